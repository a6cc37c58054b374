/*
 * Shows the axis form's controls and carries the user's entries back to it. Choices that have a
 * handler in the form run it through Act; the other boxes and spin edits just keep their state
 * until ReadControls collects it. Typed limits and the interval also reach the form at each
 * keystroke, so that it can tell typed text from shown text. OK reads everything and asks the
 * form, which either ends the dialog or names the refused control. Cancel goes through reject,
 * which tells the form before the dialog closes.
 */
#include "windows/plot/qt/modify_axis_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/plot/qt/setup_controls.h"

namespace zol {

namespace {

// A template because QLabel and the buttons each have their own setText, with no common base class
// that declares it.
template <class Captioned>
void ShowCaption(Captioned* widget, const AxisDialogControl& control) {
  ShowControl(widget, control);
  widget->setText(ToQString(control.Text));
}

template <class Box>
void ShowCaptionedBox(Box* box, const AxisDialogControl& control) {
  ShowCaption(box, control);
  // Qt ignores setChecked(false) on the checked button of an exclusive group. A radio choice
  // therefore moves when the newly chosen button is shown checked, which clears the old one,
  // whatever order they are shown in.
  box->setChecked(control.Checked);
}

void ShowSpin(QSpinBox* spin, const AxisDialogControl& control) {
  ShowControl(spin, control);
  // The spin box holds the value to its range: 40 for SpinScale, which ends at 30, would show as
  // 30, and ReadControls would then store 30 in the form.
  spin->setValue(control.Value);
}

QIcon ColorSwatch(int colorNo) {
  QPixmap swatch(28, 12);
  // Colour number 0 is painted black here and not looked up in the palette.
  swatch.fill(colorNo == 0 ? QColor(Qt::black) : ColorNoToColor(colorNo));
  return QIcon(swatch);
}

}  // namespace

TModAxisDlg::TModAxisDlg(ModifyAxisForm& form, QWidget* parent)
    : TDlgForm(ModifyAxisForm::HelpTopic, parent), form_(form) {
  // Comes first because the caption, the polar plot flag and all control states used below are
  // read from the form.
  form_.FormActivate();
  auto* scale = new QGroupBox(QStringLiteral("Scale"), this);
  auto* axes = new QButtonGroup(this);
  auto* scaleLayout = new QVBoxLayout(scale);
  // The index is the one used by the form's AxisRadio, and the loop order is only the order on
  // screen: X axis, first Y axis, second X axis, second Y axis. The handlers further down are
  // matched by index, not by position.
  for (int a : {1, 2, 0, 3}) {
    AxisRadio[a] = new QRadioButton(scale);
    axes->addButton(AxisRadio[a]);
    scaleLayout->addWidget(AxisRadio[a]);
  }
  ReverseCB = new QCheckBox(scale);
  scaleLayout->addWidget(ReverseCB);
  AutoRescaleCB = new QCheckBox(this);
  ScaleLabel = new QLabel(QStringLiteral("Scale by 10^"), this);
  SpinScale = new QSpinBox(this);
  SpinScale->setRange(-30, 30);
  MinL = new QLabel(QStringLiteral("Minimum"), this);
  MaxL = new QLabel(QStringLiteral("Maximum"), this);
  MinVE = new QLineEdit(this);
  MaxVE = new QLineEdit(this);
  IntervalL = new QLabel(this);
  IntervalV = new QLineEdit(this);
  LogTicks = new QCheckBox(this);
  SpinSegments = new QSpinBox(this);
  SpinSegments->setRange(2, 36);
  // The step applies to the arrows and the wheel only; a typed odd number such as 7 is still taken
  // by the box.
  SpinSegments->setSingleStep(2);
  auto* kinds = new QButtonGroup(this);
  LinearBox = new QRadioButton(this);
  LogBox = new QRadioButton(this);
  kinds->addButton(LinearBox);
  kinds->addButton(LogBox);
  GridBox = new QCheckBox(this);
  ZeroBox = new QCheckBox(this);
  GridsorTicksC = new QPushButton(this);
  MinorTicksV = new QLineEdit(this);
  MinorTicksV->setMaximumWidth(40);
  ClockwiseCB = new QCheckBox(this);
  ShowScaleBox = new QCheckBox(this);

  DisplayBox = new QGroupBox(QStringLiteral("Display"), this);
  Stylebox = new QPushButton(DisplayBox);
  DigitBox = new QPushButton(DisplayBox);
  for (QPushButton* box : {Stylebox, DigitBox}) box->setMaximumWidth(28);
  SFontBox = new QComboBox(DisplayBox);
  // The form stores the chosen row number, not the face name, so the order of this list has to
  // stay in step with the form.
  for (const char* face : {"Default", "Arial", "Times New Roman", "Courier New", "Symbol",
                           "Century SchoolBk", "Bookman Old Style", "MS Sans Serif"})
    SFontBox->addItem(QString::fromLatin1(face));
  SizeV = new QLineEdit(DisplayBox);
  SizeV->setMaximumWidth(40);
  ColorBox = new QComboBox(DisplayBox);
  // Row i stands for colour number i, since Reload and ReadControls pass the row number as the
  // colour's value.
  for (int i = 0; i < PaletteSize; ++i) ColorBox->addItem(ColorSwatch(i), QString());
  BoldBox = new QCheckBox(QStringLiteral("Bold"), DisplayBox);
  ItalicBox = new QCheckBox(QStringLiteral("Italic"), DisplayBox);
  SameFontCB = new QCheckBox(DisplayBox);
  AngleL = new QLabel(DisplayBox);
  OrientationEdit = new QSpinBox(DisplayBox);
  OrientationEdit->setRange(-90, 90);
  auto* display = new QGridLayout(DisplayBox);
  display->addWidget(Stylebox, 0, 0);
  display->addWidget(DigitBox, 0, 1);
  display->addWidget(SFontBox, 0, 2, 1, 2);
  display->addWidget(SizeV, 1, 0, 1, 2);
  display->addWidget(ColorBox, 1, 2);
  display->addWidget(BoldBox, 2, 0, 1, 2);
  display->addWidget(ItalicBox, 2, 2);
  display->addWidget(SameFontCB, 3, 0, 1, 3);
  display->addWidget(AngleL, 4, 0, 1, 2);
  display->addWidget(OrientationEdit, 4, 2);

  StylePopUp = new QMenu(this);
  // These texts are also keys: they are compared with StylePopUpChecked to set the mark, and again
  // after the choice to pick the handler. A changed text must be changed in all of these places.
  for (const char* item : {"Automatic", "Fixed decimal", "Exponential"})
    StylePopUp->addAction(QString::fromLatin1(item))->setCheckable(true);
  DigitPopUp = new QMenu(this);
  for (int d = 0; d <= 9; ++d) {
    QAction* item = DigitPopUp->addAction(QString::number(d));
    item->setCheckable(true);
    // The digit is kept as data, so the mark and the handler work with the number and not with the
    // item's text.
    item->setData(d);
  }
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* limits = new QGridLayout;
  limits->addWidget(MinL, 0, 0);
  limits->addWidget(MinVE, 0, 1);
  limits->addWidget(MaxL, 1, 0);
  limits->addWidget(MaxVE, 1, 1);
  limits->addWidget(IntervalL, 2, 0);
  limits->addWidget(IntervalV, 2, 1);
  // LogTicks covers the cells of IntervalL and IntervalV, and SpinSegments shares a cell with both
  // LogTicks and IntervalV. Controls that overlap here must not be visible at the same time; the
  // form's state shown by Reload decides which one appears.
  limits->addWidget(LogTicks, 2, 0, 1, 2);
  limits->addWidget(SpinSegments, 2, 1);
  auto* spin = new QHBoxLayout;
  spin->addWidget(ScaleLabel);
  spin->addWidget(SpinScale);
  auto* right = new QVBoxLayout;
  right->addWidget(AutoRescaleCB);
  right->addLayout(spin);
  right->addLayout(limits);
  auto* upper = new QHBoxLayout;
  upper->addWidget(scale);
  upper->addLayout(right);
  auto* ticks = new QHBoxLayout;
  ticks->addWidget(GridsorTicksC);
  ticks->addWidget(MinorTicksV);
  auto* choices = new QGridLayout;
  choices->addWidget(LinearBox, 0, 0);
  choices->addWidget(LogBox, 1, 0);
  choices->addWidget(GridBox, 0, 1);
  choices->addWidget(ZeroBox, 1, 1);
  choices->addWidget(ClockwiseCB, 2, 1);
  choices->addLayout(ticks, 2, 0);
  choices->addWidget(ShowScaleBox, 3, 0);
  auto* lower = new QHBoxLayout;
  lower->addLayout(choices);
  lower->addWidget(DisplayBox);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addLayout(lower);
  layout->addLayout(buttons);
  setWindowTitle(ToQString(form_.Caption));
  // Fills the widgets before the handlers are connected and before the size is set, so the first
  // display runs none of the connections below.
  Reload();
  // For a polar plot the dialog opens 30 pixels lower in height.
  resize(ModifyAxisForm::FormWidth, ModifyAxisForm::FormHeight - (form_.isPolarPlot ? 30 : 0));

  // What the user types is the model's, marked modified.
  for (auto [edit, control] : {std::pair{MinVE, &form_.MinVE}, std::pair{MaxVE, &form_.MaxVE},
                               std::pair{IntervalV, &form_.IntervalV}})
    connect(edit, &QLineEdit::textEdited, this, [control](const QString& text) {
      // The textEdited signal comes from typing only, not from setText, so a value shown by Reload
      // is not marked as modified. The captured pointer leads into the form, which must outlive
      // the dialog.
      ModifyAxisForm::TypeText(*control, FromQString(text));
    });
  using Handler = void (ModifyAxisForm::*)();
  // Only the buttons whose click has a handler in the form are listed. Others, such as ReverseCB,
  // ZeroBox and BoldBox, run nothing when clicked and are picked up by ReadControls.
  const std::pair<QAbstractButton*, Handler> clicks[] = {
      {AxisRadio[1], &ModifyAxisForm::XaxisClick},
      {AxisRadio[2], &ModifyAxisForm::YAxis1Click},
      {AxisRadio[3], &ModifyAxisForm::YAxis2Click},
      {AxisRadio[0], &ModifyAxisForm::XAxis2Click},
      {LinearBox, &ModifyAxisForm::LinearBoxClick},
      {LogBox, &ModifyAxisForm::LogBoxClick},
      {GridBox, &ModifyAxisForm::GridBoxClick},
      {GridsorTicksC, &ModifyAxisForm::GridsorTicksCClick},
      {AutoRescaleCB, &ModifyAxisForm::AutoRescaleCBClick},
      {ShowScaleBox, &ModifyAxisForm::ShowScaleBoxClick}};
  for (auto [button, handler] : clicks)
    connect(button, &QAbstractButton::clicked, this, [this, handler] {
      ModifyAxisForm& form = form_;
      Act([&form, handler] { (form.*handler)(); });
    });
  connect(Stylebox, &QPushButton::clicked, this, [this] {
    const QString checked = ToQString(form_.StylePopUpChecked());
    // Choosing a checkable item flips its own mark, so the marks are set from the form each time
    // before the menu opens.
    for (QAction* item : StylePopUp->actions()) item->setChecked(item->text() == checked);
    QAction* chosen = StylePopUp->exec(Stylebox->mapToGlobal(QPoint(0, Stylebox->height())));
    // The menu returns null when it is dismissed without a choice; the form and the widgets then
    // stay as they are.
    if (!chosen) return;
    Act([this, chosen] {
      if (chosen->text() == QLatin1String("Automatic")) form_.A1Click();
      if (chosen->text() == QLatin1String("Fixed decimal")) form_.F1Click();
      if (chosen->text() == QLatin1String("Exponential")) form_.E1Click();
    });
  });
  connect(DigitBox, &QPushButton::clicked, this, [this] {
    const int checked = form_.DigitPopUpChecked();
    // Marks the item whose digit equals the form's; a number outside 0 to 9 leaves all ten
    // unmarked.
    for (QAction* item : DigitPopUp->actions()) item->setChecked(item->data().toInt() == checked);
    QAction* chosen = DigitPopUp->exec(DigitBox->mapToGlobal(QPoint(0, DigitBox->height())));
    if (chosen) Act([this, chosen] { form_.N01Click(chosen->data().toInt()); });
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

// Copies the form to the widgets and changes nothing in the form, so it can be run again at any
// time. Whatever was typed or ticked since the last ReadControls is overwritten, so that has to be
// read first.
void TModAxisDlg::Reload() {
  const ModifyAxisForm& f = form_;
  for (int a = 0; a < 4; ++a) ShowCaptionedBox(AxisRadio[a], f.AxisRadio[a]);
  ShowCaptionedBox(ReverseCB, f.ReverseCB);
  ShowCaptionedBox(AutoRescaleCB, f.AutoRescaleCB);
  ShowControl(ScaleLabel, f.ScaleLabel);
  ShowSpin(SpinScale, f.SpinScale);
  ShowEdit(MinVE, f.MinVE);
  // The caption has no state of its own here and follows the visibility of its edit.
  MinL->setVisible(f.MinVE.Visible);
  ShowEdit(MaxVE, f.MaxVE);
  // "2p" in the Symbol font reads 2 pi.
  if (f.MaxVESymbolFont && f.MaxVE.Text == "2p") MaxVE->setText(QString::fromUtf8("2\u03C0"));
  ShowEdit(IntervalV, f.IntervalV);
  ShowCaption(IntervalL, f.IntervalL);
  ShowCaptionedBox(LogTicks, f.LogTicks);
  ShowSpin(SpinSegments, f.SpinSegments);
  ShowCaptionedBox(LinearBox, f.LinearBox);
  ShowCaptionedBox(LogBox, f.LogBox);
  ShowCaptionedBox(GridBox, f.GridBox);
  ShowCaptionedBox(ZeroBox, f.ZeroBox);
  ShowCaption(GridsorTicksC, f.GridsorTicksC);
  // A sunken panel while grid lines are on.
  GridsorTicksC->setFlat(!f.GridsorTicksC.Checked);
  ShowEdit(MinorTicksV, f.MinorTicksV);
  ShowCaptionedBox(ClockwiseCB, f.ClockwiseCB);
  ShowCaptionedBox(ShowScaleBox, f.ShowScaleBox);
  ShowControl(DisplayBox, f.DisplayBox);
  ShowCaption(Stylebox, f.Stylebox);
  ShowCaption(DigitBox, f.DigitBox);
  SFontBox->setCurrentIndex(f.SFontBox.Value);
  ShowEdit(SizeV, f.SizeV);
  ColorBox->setCurrentIndex(f.ColorBox.Value);
  ShowCaptionedBox(BoldBox, f.BoldBox);
  ShowCaptionedBox(ItalicBox, f.ItalicBox);
  ShowCaptionedBox(SameFontCB, f.SameFontCB);
  ShowCaption(AngleL, f.AngleL);
  ShowSpin(OrientationEdit, f.OrientationEdit);
}

// The four axis radio buttons are not read: the chosen axis reaches the form through their click
// handlers. Everything else the user can set is copied, including hidden controls, which return
// what Reload last put into them.
void TModAxisDlg::ReadControls() {
  ModifyAxisForm& f = form_;
  f.ReverseCB.Checked = ReverseCB->isChecked();
  f.AutoRescaleCB.Checked = AutoRescaleCB->isChecked();
  f.SpinScale.Value = SpinScale->value();
  f.MinVE.Text = FromQString(MinVE->text());
  // While the edit shows the two-pi sign that Reload put there, the form keeps its own "2p".
  // Storing the shown text would replace it, and the comparison in Reload would no longer match.
  // Any other text, such as 90, is stored as usual.
  if (!(f.MaxVESymbolFont && MaxVE->text() == QString::fromUtf8("2\u03C0")))
    f.MaxVE.Text = FromQString(MaxVE->text());
  f.IntervalV.Text = FromQString(IntervalV->text());
  f.LogTicks.Checked = LogTicks->isChecked();
  f.SpinSegments.Value = SpinSegments->value();
  f.LinearBox.Checked = LinearBox->isChecked();
  f.LogBox.Checked = LogBox->isChecked();
  f.GridBox.Checked = GridBox->isChecked();
  f.ZeroBox.Checked = ZeroBox->isChecked();
  f.MinorTicksV.Text = FromQString(MinorTicksV->text());
  f.ClockwiseCB.Checked = ClockwiseCB->isChecked();
  f.ShowScaleBox.Checked = ShowScaleBox->isChecked();
  f.SFontBox.Value = SFontBox->currentIndex();
  f.SizeV.Text = FromQString(SizeV->text());
  f.ColorBox.Value = ColorBox->currentIndex();
  f.BoldBox.Checked = BoldBox->isChecked();
  f.ItalicBox.Checked = ItalicBox->isChecked();
  f.SameFontCB.Checked = SameFontCB->isChecked();
  f.OrientationEdit.Value = OrientationEdit->value();
}

// Finds the edit by the address of its control in the form. Null, or a control that is not one of
// these five, gives null, and the caller then moves no focus.
QLineEdit* TModAxisDlg::EditOf(const AxisDialogControl* control) {
  if (control == &form_.MinVE) return MinVE;
  if (control == &form_.MaxVE) return MaxVE;
  if (control == &form_.IntervalV) return IntervalV;
  if (control == &form_.MinorTicksV) return MinorTicksV;
  if (control == &form_.SizeV) return SizeV;
  return nullptr;
}

void TModAxisDlg::OKBtnClick() {
  ReadControls();
  form_.OKBtnClick();
  if (form_.ModalResult == ModifyAxisForm::Result::OK) {
    accept();
    return;
  }
  // A refusal may have changed the form, so it is shown again. This has to come before the
  // selection below, because setText clears a selection.
  Reload();
  // A hidden edit cannot take the focus, so only one on screen is selected for retyping.
  if (QLineEdit* refused = EditOf(form_.Refused); refused && refused->isVisible()) {
    refused->setFocus();
    refused->selectAll();
  }
}

// The Cancel button, the Escape key and the caption bar's close button all end here in Qt, so the
// form's cancel handler runs for each of them, before the dialog closes.
void TModAxisDlg::reject() {
  form_.CancelBtnClick();
  TDlgForm::reject();
}

bool ShowModifyAxisDialog(int axisNo, QWidget* parent) {
  ModifyAxisForm form;
  // Set before the dialog is built, as its constructor activates the form. The form is also
  // declared first, so it is destroyed after the dialog that refers to it.
  form.AxisNo = axisNo;
  TModAxisDlg dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
