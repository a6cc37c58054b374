/*
 * Two list dialogs for textbook menus, each a view on a model that the caller owns and that must
 * outlive the dialog. TIndexDlg sends row changes, heading clicks and buttons to its model, then
 * Refresh sets the buttons from the model's flags. TSelTXB is simpler: it writes the chosen row
 * straight into its model. In both, the dialog's result tells whether the choice was confirmed.
 */
#include "windows/dialogs/textbook/qt/textbook_dialogs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// The stretch comes first and takes the spare width, pushing the buttons to the right edge.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

}  // namespace

TIndexDlg::TIndexDlg(SelectProblemModel& model, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  setWindowTitle(ToQString(model.Caption));
  auto* layout = new QVBoxLayout(this);
  for (int k = 0; k < 3; ++k) {
    QLabel* label = Labels[k] = new QLabel(ToQString(model.Headings[k]), this);
    if (k == 0) {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
    }
    // A plain QLabel reports no clicks for this, so link headings are watched through eventFilter;
    // the others get no filter and stay inert.
    if (model.HeadingIsLink(k)) {
      label->setStyleSheet(QStringLiteral("color: blue;"));
      label->setCursor(Qt::PointingHandCursor);
      label->installEventFilter(this);
    }
    layout->addWidget(label);
  }
  theList = new QListWidget(this);
  // Rows are added in the order of Problems(), so a row number can be passed to Select unchanged.
  for (const TextbookProblem& problem : model.Problems()) theList->addItem(ToQString(problem.text));
  layout->addWidget(theList);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
  layout->addLayout(ButtonRow({HelpBtn, OKBtn, CancelBtn}));
  OKBtn->setDefault(true);
  connect(theList, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.Select(row);
    Refresh();
  });
  // Goes through the OK button rather than accept(): click() does nothing while OK is disabled,
  // and otherwise Accept() runs before the dialog closes.
  connect(theList, &QListWidget::itemDoubleClicked, this, [this] { OKBtn->click(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    model_.Accept();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { model_.HelpClick(); });
  // Set after the connection above, so the starting row passes through Select like a user's
  // choice. The Refresh that follows covers the case of no selection, where no signal comes.
  if (model.Selected >= 0) theList->setCurrentRow(model.Selected);
  Refresh();
  resize(460, 320);
}

void TIndexDlg::Refresh() {
  OKBtn->setEnabled(model_.OkEnabled);
  HelpBtn->setVisible(model_.HelpShown);
  HelpBtn->setEnabled(model_.HelpShown);
}

bool TIndexDlg::eventFilter(QObject* watched, QEvent* event) {
  // The filter also sees other events of the labels; only a mouse release counts as a click. It is
  // still passed on to the base class afterwards.
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int k = 0; k < 3; ++k)
      if (watched == Labels[k]) model_.HeadingClick(k);
  }
  return TDlgForm::eventFilter(watched, event);
}

TSelTXB::TSelTXB(SelectTextbookModel& model, QWidget* parent) : TDlgForm(0, parent), model_(model) {
  setWindowTitle(ToQString(model.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral("The following textbook menu (.txb) files are in the USERLIB folder."), this));
  layout->addWidget(
      new QLabel(QStringLiteral("Select the file you wish to automatically load."), this));
  ListBox1 = new QListWidget(this);
  for (const std::string& name : model.Names) ListBox1->addItem(ToQString(name));
  // Set before the connection below, so filling the dialog does not write back to the model.
  ListBox1->setCurrentRow(model.Selected);
  layout->addWidget(ListBox1);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);
  layout->addLayout(ButtonRow({OKBtn, CancelBtn}));
  // Selected follows the current row at once and Cancel does not put it back, so callers must
  // check the dialog's result before using it.
  connect(ListBox1, &QListWidget::currentRowChanged, this,
          [this](int row) { model_.Selected = row; });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace zol
