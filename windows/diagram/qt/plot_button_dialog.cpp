#include "windows/diagram/qt/plot_button_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int PlotButtonHelp = 246;

}  // namespace

TDiagPlotButtonDlgForm::TDiagPlotButtonDlgForm(TDiagPlotButtonDlg& dialog, QWidget* parent)
    : TDlgForm(PlotButtonHelp, parent),
      Parts(*this, TDiagPlotButtonDlg::NameEditLength, TDiagPlotButtonDlg::DeleteResult,
            TDiagPlotButtonDlg::CancelResult),
      dialog_(dialog) {
  setWindowTitle(QStringLiteral("Show Plot Window Button"));
  GroupBox3 = new QGroupBox(QStringLiteral("Select Plot"), this);
  PlotNameList = new QComboBox(GroupBox3);
  (new QVBoxLayout(GroupBox3))->addWidget(PlotNameList);

  GroupBox2 = new QGroupBox(this);
  showPlotRB = new QRadioButton(QStringLiteral("Show plot in Diagram window"), GroupBox2);
  doLinkRB = new QRadioButton(QStringLiteral("Add button to link to Plot window"), GroupBox2);
  auto* kinds = new QVBoxLayout(GroupBox2);
  kinds->addWidget(showPlotRB);
  kinds->addWidget(doLinkRB);

  ButtonGroupBox = new QGroupBox(this);
  Label1 = new QLabel(ButtonGroupBox);
  Edit1 = new QLineEdit(ButtonGroupBox);
  Edit1->setMaxLength(255);
  Edit1->installEventFilter(this);
  Parts.GlyphIndB->setParent(ButtonGroupBox);
  auto* buttonGrid = new QGridLayout(ButtonGroupBox);
  buttonGrid->addWidget(Label1, 0, 0);
  buttonGrid->addWidget(Edit1, 0, 1);
  buttonGrid->addWidget(Parts.GlyphIndB, 1, 1);

  PlotGroupBox = new QGroupBox(this);
  MaintainAspectCB =
      new QCheckBox(QStringLiteral("Maintain aspect ratio of plot rectangle"), PlotGroupBox);
  (new QVBoxLayout(PlotGroupBox))->addWidget(MaintainAspectCB);

  auto* layout = new QGridLayout(this);
  layout->addWidget(GroupBox3, 0, 0);
  layout->addWidget(GroupBox2, 0, 1);
  layout->addWidget(ButtonGroupBox, 1, 0, 1, 2);
  layout->addWidget(PlotGroupBox, 2, 0, 1, 2);
  layout->addWidget(Parts.BoundsG, 3, 0);
  layout->addWidget(Parts.NameGroup, 3, 1);
  layout->addLayout(Parts.ButtonRow(), 4, 0, 1, 2);

  FollowModel();
  Parts.DeleteBtn->setVisible(dialog_.DeleteVisible);
  showPlotRB->setEnabled(dialog_.KindEnabled);
  doLinkRB->setEnabled(dialog_.KindEnabled);

  connect(doLinkRB, &QRadioButton::clicked, this,
          [this] { Run([this] { dialog_.doLinkRBClick(); }); });
  connect(showPlotRB, &QRadioButton::clicked, this,
          [this] { Run([this] { dialog_.showPlotRBClick(); }); });
  connect(PlotNameList, &QComboBox::activated, this,
          [this](int index) { Run([this, index] { dialog_.PlotNameListChange(index); }); });
  connect(Parts.WidthE, &QLineEdit::editingFinished, this,
          [this] { Run([this] { dialog_.WidthEExit(); }); });
  connect(Parts.HeightE, &QLineEdit::editingFinished, this,
          [this] { Run([this] { dialog_.HeightEExit(); }); });
  connect(Parts.GlyphIndB, &QComboBox::activated, this,
          [this](int face) { Run([this, face] { dialog_.GlyphIndBChange(face); }); });
  connect(Parts.NameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    dialog_.NameEdit = FromQString(text);
    Parts.UnderlineNamed(dialog_.NameUnderlined());
  });
  connect(Parts.OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

template <typename Command>
void TDiagPlotButtonDlgForm::Run(Command command) {
  if (following_) return;
  TakeEntries();
  command();
  FollowModel();
}

// Entering or clicking the caption box with the picture face asks for the
// picture.
bool TDiagPlotButtonDlgForm::eventFilter(QObject* watched, QEvent* event) {
  const bool entered = event->type() == QEvent::MouseButtonPress ||
                       (event->type() == QEvent::FocusIn &&
                        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason);
  if (watched == Edit1 && entered) Run([this] { dialog_.Edit1Enter(); });
  return TDlgForm::eventFilter(watched, event);
}

void TDiagPlotButtonDlgForm::FollowModel() {
  following_ = true;
  PlotNameList->clear();
  for (const std::string& name : dialog_.PlotNameList) PlotNameList->addItem(ToQString(name));
  PlotNameList->setCurrentIndex(dialog_.PlotNameIndex);
  showPlotRB->setChecked(dialog_.showPlotRB);
  doLinkRB->setChecked(dialog_.doLinkRB);
  ButtonGroupBox->setVisible(dialog_.ButtonGroupVisible);
  PlotGroupBox->setVisible(dialog_.PlotGroupVisible);
  MaintainAspectCB->setChecked(dialog_.MaintainAspectCB);
  Label1->setText(ToQString(dialog_.Label1));
  Edit1->setText(ToQString(dialog_.Edit1));
  Parts.Show(dialog_);
  following_ = false;
}

void TDiagPlotButtonDlgForm::TakeEntries() {
  dialog_.PlotNameIndex = PlotNameList->currentIndex();
  dialog_.MaintainAspectCB = MaintainAspectCB->isChecked();
  dialog_.Edit1 = FromQString(Edit1->text());
  Parts.Take(dialog_);
}

void TDiagPlotButtonDlgForm::OKBtnClick() {
  TakeEntries();
  if (dialog_.OKBtnClick()) {
    done(TDiagPlotButtonDlg::OKResult);
    return;
  }
  Parts.FocusRefused(dialog_.ErrorField);
}

int QtPlotButtonDialogs::ShowPlotButtonDialog(TDiagPlotButtonDlg& dialog) {
  TDiagPlotButtonDlgForm form(dialog, parent_);
  const int result = form.exec();
  return result == QDialog::Rejected ? TDiagPlotButtonDlg::CancelResult : result;
}

}  // namespace zol
