/*
 * Puts two animation bar dialogs on screen as Qt widgets over model objects that hold the state
 * and the decisions. Each constructor copies the model's values into its widgets and then connects
 * the signals. User actions call the model's handlers, and the view shows what the model's fields
 * say afterwards. The models are held by reference, so they must outlive their views, and the
 * caller finds the accepted entries there once the dialog has closed.
 */
#include "windows/diagram/qt/animation_dialogs_view.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "windows/diagram/animation_dialogs.h"

namespace zol {

// Builds the dialog at fixed pixel positions. FormActivate has to come before the widgets, because
// the list, the chosen action and the place boxes are filled from the model's fields after it.
AnimButtonDialogView::AnimButtonDialogView(TAnimButtonDlg& dialog,
                                           const std::vector<std::string>& captions, int currentTab,
                                           QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Animation Bar Characteristics"));
  dialog_.FormActivate(captions, currentTab);
  // The list lies beside the actions, its top 3 pixels above "Solve Table".
  auto* action = new QGroupBox(QStringLiteral("Action"), this);
  action->setGeometry(8, 8, 330, 110);
  solve_ = new QRadioButton(QStringLiteral("Solve"), action);
  solve_->setGeometry(12, 28, 100, 22);
  solveTable_ = new QRadioButton(QStringLiteral("Solve Table"), action);
  solveTable_->setGeometry(12, 60, 110, 22);
  tables_ = new QListWidget(action);
  // The top is 60 - 3 = 57 and the bottom 57 + 44 = 101, which stays inside the group's height of
  // 110.
  tables_->setGeometry(126, solveTable_->y() - 3, 192, 44);
  for (const std::string& entry : dialog_.TableEntries) tables_->addItem(ToQString(entry));
  tables_->setCurrentRow(dialog_.TableIndex);
  tables_->setEnabled(dialog_.TableListEnabled);
  (dialog_.theAction == 1 ? solveTable_ : solve_)->setChecked(true);
  // The clicked signal comes from the user, not from setChecked, so showing the initial choice
  // does not run ActionClick.
  connect(solve_, &QRadioButton::clicked, this, [this] {
    dialog_.ActionClick(0);
    FollowAction();
  });
  connect(solveTable_, &QRadioButton::clicked, this, [this] {
    dialog_.ActionClick(1);
    FollowAction();
  });

  auto* location = new QGroupBox(QStringLiteral("Location"), this);
  location->setGeometry(8, 124, 330, 60);
  auto* place = new QHBoxLayout(location);
  left_ = new QLineEdit(ToQString(dialog_.LeftText), location);
  top_ = new QLineEdit(ToQString(dialog_.TopText), location);
  // The mask takes up to four digits, so letters and signs cannot be typed into either box.
  for (QLineEdit* edit : {left_, top_}) edit->setInputMask(QStringLiteral("9999"));
  place->addWidget(new QLabel(QStringLiteral("Left"), location));
  place->addWidget(left_);
  place->addWidget(new QLabel(QStringLiteral("Top"), location));
  place->addWidget(top_);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* remove = new QPushButton(QStringLiteral("Delete"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  ok->setGeometry(20, 194, 90, 28);
  remove->setGeometry(128, 194, 90, 28);
  cancel->setGeometry(236, 194, 90, 28);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &AnimButtonDialogView::accept);
  // Leaves through done and not accept, so a delete never runs the model's check of the entries.
  connect(remove, &QPushButton::clicked, this, [this] { done(DeleteCode); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(346, 232);
  FollowAction();
}

// Only the visibility is followed after a click. Whether the list is enabled is read once, in the
// constructor.
void AnimButtonDialogView::FollowAction() { tables_->setVisible(dialog_.TableListVisible); }

// Closes the dialog only if the model takes the entries. Otherwise the model returns the number of
// the refused box, 0 for Left and anything else for Top, and that box gets the focus with its text
// selected for retyping. A list without a chosen row passes -1.
void AnimButtonDialogView::accept() {
  const auto refused = dialog_.OKBtnClick(tables_->currentRow(), FromQString(left_->text()),
                                          FromQString(top_->text()));
  if (refused) {
    QLineEdit* field = *refused == 0 ? left_ : top_;
    field->setFocus();
    field->selectAll();
    return;
  }
  QDialog::accept();
}

SaveMovieDialogView::SaveMovieDialogView(TSaveMovieDlg& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle(QString::fromLatin1(TSaveMovieDlg::Caption));
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(ToQString(dialog_.Label), this);
  label_->setWordWrap(true);
  layout->addWidget(label_);
  auto* folderRow = new QHBoxLayout;
  directory_ = new QLineEdit(ToQString(dialog_.DirectoryName), this);
  auto* browse = new QPushButton(QStringLiteral("Browse"), this);
  folderRow->addWidget(directory_, 1);
  folderRow->addWidget(browse);
  layout->addLayout(folderRow);
  auto* options = new QHBoxLayout;
  options->addWidget(new QLabel(QStringLiteral("File Type"), this));
  type_ = new QComboBox(this);
  type_->addItems({QStringLiteral(".EMF"), QStringLiteral(".JPG"), QStringLiteral(".BMP")});
  // Set before the signal is connected below, so the initial type does not reach
  // MovieTypeDDChange.
  type_->setCurrentIndex(dialog_.MovieType);
  options->addWidget(type_);
  options->addStretch(1);
  options->addWidget(new QLabel(QStringLiteral("Save every "), this));
  frames_ = new QSpinBox(this);
  // The spin box clamps to this range, so a model value of 0 is shown as 1, and OK then writes 1
  // back.
  frames_->setRange(1, 999);
  frames_->setValue(dialog_.NFrames);
  options->addWidget(frames_);
  options->addWidget(new QLabel(QStringLiteral("frames"), this));
  layout->addLayout(options);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  ok->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // The model hears of a new type at once, since the label text may depend on it. Cancel therefore
  // does not undo a type change in this view.
  connect(type_, &QComboBox::currentIndexChanged, this, [this](int type) {
    dialog_.MovieTypeDDChange(type);
    label_->setText(ToQString(dialog_.Label));
  });
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), directory_->text());
    // A cancelled folder dialog returns an empty string, and the typed folder then stays.
    if (!folder.isEmpty()) directory_->setText(folder);
  });
  connect(ok, &QPushButton::clicked, this, &SaveMovieDialogView::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(460, sizeHint().height());
}

// Runs the model's FormDestroy however the dialog was closed, so the model must still exist at
// this point.
SaveMovieDialogView::~SaveMovieDialogView() { dialog_.FormDestroy(); }

// Writes the folder and the frame count to the model on OK only. The file type is not copied here
// because its handler has already passed on each change.
void SaveMovieDialogView::accept() {
  dialog_.DirectoryName = FromQString(directory_->text());
  dialog_.NFrames = frames_->value();
  QDialog::accept();
}

}  // namespace zol
