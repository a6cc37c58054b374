/*
 * Builds the Print dialog's controls in code and keeps them in step with Model, which holds the
 * choices. Values reach the controls through ShowRange and ShowBoxes and come back through
 * TakeControls, which must run before the job is started. The window boxes are the exception: a
 * click on one goes to the model at once, so TakeControls does not read them. The model is
 * activated when the dialog is shown and again after a preview, and the range and boxes are
 * redrawn each time.
 */
#include "windows/dialogs/print/qt/print_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/printer_orientation.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/print/qt/print_select_dialog.h"

namespace zol {

namespace {

constexpr int PrintHelpTopic = 18;

Qt::CheckState CheckStateOf(PrintBoxState state) {
  switch (state) {
    case BoxChecked: return Qt::Checked;
    case BoxGrey: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
  }
}

}  // namespace

TPrintDlg::TPrintDlg(QWidget* parent) : TDlgForm(PrintHelpTopic, parent) {
  setWindowTitle(QStringLiteral("Print"));
  auto* windows = new QGroupBox(this);
  auto* grid = new QGridLayout(windows);
  for (int b = 0; b < PrintBoxCount; ++b) {
    const PrintBoxFacts& facts = Model.Boxes[static_cast<std::size_t>(b)];
    QCheckBox* box = new QCheckBox(ToQString(facts.Caption), windows);
    box->setTristate(facts.GreyAllowed);
    Boxes[static_cast<std::size_t>(b)] = box;
    // Six boxes to a column, filled downwards: box 7 lands in row 1 of column 1.
    grid->addWidget(box, b % 6, b / 6);
    // The clicked signal comes from the user, not from setCheckState, so ShowBoxes cannot lead
    // back into the model.
    connect(box, &QCheckBox::clicked, this, [this, b] {
      Model.Click(static_cast<PrintBox>(b), [this](PrintSelection& selection) {
        TPrintSelectDlg dialog(selection, this);
        dialog.exec();
      });
      // Qt has already moved the box to its next state by itself; this puts the model's answer in
      // its place.
      ShowBoxes();
    });
  }
  PrinterListBox = new QLineEdit(this);
  PrinterListBox->setReadOnly(true);
  PrinterListBox->installEventFilter(this);
  auto* range = new QGroupBox(QStringLiteral("Page Range"), this);
  AllRB = new QRadioButton(QStringLiteral("All"), range);
  PagesRB = new QRadioButton(QStringLiteral("Pages"), range);
  PageRangeEdit = new QLineEdit(QStringLiteral("1-99"), range);
  PageRangeEdit->installEventFilter(this);
  auto* rangeLayout = new QGridLayout(range);
  rangeLayout->addWidget(AllRB, 0, 0);
  rangeLayout->addWidget(PagesRB, 1, 0);
  rangeLayout->addWidget(PageRangeEdit, 1, 1);
  SpinCopy = new QSpinBox(this);
  SpinCopy->setRange(1, 999);
  PrintColorCB = new QCheckBox(QStringLiteral("Print in color"), this);
  PageB = new QCheckBox(QStringLiteral("Page breaks"), this);
  PreviewButton = new QPushButton(QStringLiteral("Preview"), this);
  OKBtn = new QPushButton(QStringLiteral("Print"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* printer = new QHBoxLayout;
  printer->addWidget(new QLabel(QStringLiteral("Printer"), this));
  printer->addWidget(PrinterListBox, 1);
  auto* copies = new QHBoxLayout;
  copies->addWidget(new QLabel(QStringLiteral("Copies"), this));
  copies->addWidget(SpinCopy);
  copies->addStretch();
  auto* options = new QVBoxLayout;
  options->addWidget(range);
  options->addLayout(copies);
  options->addWidget(PrintColorCB);
  options->addWidget(PageB);
  auto* middle = new QHBoxLayout;
  middle->addWidget(windows, 1);
  middle->addLayout(options);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {PreviewButton, OKBtn, CancelBtn}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(printer);
  layout->addLayout(middle);
  layout->addLayout(buttons);
  KeepContentSize(*this);

  // The spin box holds 1 to 999, so a count of 0 in the model would show as 1 and go back as 1
  // through TakeControls.
  SpinCopy->setValue(Model.CopyCount);
  PrintColorCB->setChecked(Model.PrintColor);
  connect(PreviewButton, &QPushButton::clicked, this, [this] { PreviewButtonClick(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

void TPrintDlg::showEvent(QShowEvent* event) {
  Model.Activate();
  ShowRange();
  ShowBoxes();
  TDlgForm::showEvent(event);
}

// The two buttons share a parent and exclude each other, and Qt ignores unchecking the checked one
// of such a group. The call that passes true does the switching, whichever of the two it is.
void TPrintDlg::ShowRange() {
  AllRB->setChecked(Model.AllPagesChosen);
  PagesRB->setChecked(!Model.AllPagesChosen);
  PageRangeEdit->setText(ToQString(Model.PageRangeEdit));
  PrinterListBox->setText(ToQString(CurrentPrinter().PrinterName()));
}

void TPrintDlg::ShowBoxes() {
  for (int b = 0; b < PrintBoxCount; ++b) {
    const PrintBoxFacts& facts = Model.Boxes[static_cast<std::size_t>(b)];
    QCheckBox* box = Boxes[static_cast<std::size_t>(b)];
    box->setText(ToQString(facts.Caption));
    box->setEnabled(facts.Enabled);
    box->setCheckState(CheckStateOf(facts.State));
  }
}

void TPrintDlg::TakeControls() {
  Model.AllPagesChosen = AllRB->isChecked();
  Model.PageRangeEdit = FromQString(PageRangeEdit->text());
  Model.CopyCount = SpinCopy->value();
  Model.PrintColor = PrintColorCB->isChecked();
  Model.PageBreaksChecked = PageB->isChecked();
}

void TPrintDlg::PreviewButtonClick() {
  TakeControls();
  // The dialog stays open whatever Run answers.
  Model.Run(true);
  Model.Activate();
  ShowRange();
  ShowBoxes();
}

void TPrintDlg::OKBtnClick() {
  TakeControls();
  // A false result keeps the dialog open with the user's entries still in the controls.
  if (Model.Run(false)) accept();
}

void TPrintDlg::reject() {
  Model.Cancel();
  TDlgForm::reject();
}

bool TPrintDlg::eventFilter(QObject* watched, QEvent* event) {
  // Entering the range edit selects Pages; the event is passed on, so the edit still gets its
  // focus.
  if (watched == PageRangeEdit && event->type() == QEvent::FocusIn) PagesRB->setChecked(true);
  // The read-only edit serves as a button here. With no RunPrinterSetup assigned the release goes
  // on to the edit; otherwise it is consumed, and the printer's name is read again whatever the
  // set-up answered.
  if (watched == PrinterListBox && event->type() == QEvent::MouseButtonRelease && RunPrinterSetup) {
    RunPrinterSetup();
    PrinterListBox->setText(ToQString(CurrentPrinter().PrinterName()));
    return true;
  }
  return TDlgForm::eventFilter(watched, event);
}

}  // namespace zol
