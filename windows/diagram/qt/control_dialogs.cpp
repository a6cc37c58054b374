/*
 * Puts the check-box and radio-group dialogs on screen and carries entries between their widgets
 * and the models. The check-box form fills its widgets once and writes most entries back on OK.
 * The radio form instead sends most edits to its model at once and then redraws itself from the
 * model, with a flag that keeps the redraw from counting as an edit. In both, OK copies the
 * remaining entries and lets the model decide: the form closes if it accepts, otherwise the
 * refused entry gets the focus.
 */
#include "windows/diagram/qt/control_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/qt/dialog_controls.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/diagram/qt/diagram_controls_view.h"

namespace zol {

namespace {

constexpr int CheckBoxHelp = 480;
constexpr int RadioHelp = 481;

// The memos hold CR LF line breaks in the model.
std::string MemoText(const QPlainTextEdit& memo) {
  std::string text;
  for (char c : FromQString(memo.toPlainText())) {
    // The memo gives bare LF line ends, so "a", LF, "b" becomes "a", CR, LF, "b".
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

// The reverse of MemoText: dropping each CR leaves the LF that the memo needs as its line break.
QString MemoShown(const std::string& text) {
  std::string shown;
  for (char c : text)
    if (c != '\r') shown += c;
  return ToQString(shown);
}

void ShowColor(QPushButton& box, TColor color) {
  // name() writes the color as #RRGGBB, a form that style sheets read. Each call replaces the
  // box's former style sheet.
  box.setStyleSheet(QStringLiteral("background-color: %1").arg(TColorToColor(color).name()));
}

void Underline(QWidget& widget, bool on) {
  // Starting from the widget's own font keeps its face, size and weight; only the underline
  // changes.
  QFont font = widget.font();
  font.setUnderline(on);
  widget.setFont(font);
}

// The box has no color until the caller passes it to ShowColor.
QPushButton* ColorBox(QWidget* parent) {
  auto* box = new QPushButton(parent);
  box->setFixedSize(40, 20);
  return box;
}

// Focuses and selects the entry that refused OK.
void FocusRefusedField(ControlDialogField field, QLineEdit* left, QLineEdit* top,
                       QLineEdit* caption, QLineEdit* name) {
  QLineEdit* entry = nullptr;
  switch (field) {
    case ControlDialogField::Left: entry = left; break;
    case ControlDialogField::Top: entry = top; break;
    case ControlDialogField::Caption: entry = caption; break;
    case ControlDialogField::Name: entry = name; break;
    case ControlDialogField::None: break;
  }
  // No entry is found for None, or when the form passed null for the refused field; the focus then
  // stays where it is.
  if (entry == nullptr) return;
  entry->setFocus();
  entry->selectAll();
}

// OK, Delete (not for a new control) and Cancel in a row at the right.
QHBoxLayout* ButtonRow(QDialog& form, bool isNew, QPushButton*& ok, QPushButton*& remove,
                       QPushButton*& cancel) {
  const OKDeleteCancel buttons = OKDeleteCancelRow(form);
  // The references are the form's own button fields, so they hold nothing usable until this
  // function has run. OK is left unconnected for the form to handle.
  ok = buttons.ok;
  remove = buttons.remove;
  cancel = buttons.cancel;
  remove->setVisible(!isNew);
  QObject::connect(remove, &QPushButton::clicked, &form,
                   [&form] { form.done(ControlDialogDelete); });
  QObject::connect(cancel, &QPushButton::clicked, &form,
                   [&form] { form.done(ControlDialogCancel); });
  return buttons.row;
}

}  // namespace

// Edits stay in the widgets until OK, except the name and the text color, which reach the model as
// soon as they change.
TCheckBoxDlgForm::TCheckBoxDlgForm(TCheckBoxDlg& dialog, QWidget* parent)
    : TDlgForm(CheckBoxHelp, parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Check Box Characteristics"));
  myCaption = new QLineEdit(ToQString(dialog.myCaption), this);
  // A longer caption from the model is cut to this length here.
  myCaption->setMaxLength(static_cast<int>(MaxItemText));
  auto* location = new QGroupBox(QStringLiteral("Location"), this);
  LeftLabel = new QLabel(QStringLiteral("Left"), location);
  TopLabel = new QLabel(QStringLiteral("Top"), location);
  LeftE = new QLineEdit(ToQString(dialog.LeftE), location);
  TopE = new QLineEdit(ToQString(dialog.TopE), location);
  auto* locationGrid = new QGridLayout(location);
  locationGrid->addWidget(LeftLabel, 0, 0);
  locationGrid->addWidget(LeftE, 0, 1);
  locationGrid->addWidget(TopLabel, 1, 0);
  locationGrid->addWidget(TopE, 1, 1);

  auto* font = new QGroupBox(QStringLiteral("Font"), this);
  SpinSize = new QSpinBox(font);
  // The range is set before the value, because a spin box clamps each value to the range it has at
  // that moment.
  SpinSize->setRange(TCheckBoxDlg::MinSize, TCheckBoxDlg::MaxSize);
  SpinSize->setValue(dialog.SpinSize);
  TextColorBox = ColorBox(font);
  ShowColor(*TextColorBox, dialog.TextColorBox);
  BoldB = new QCheckBox(QStringLiteral("Bold"), font);
  BoldB->setChecked(dialog.BoldB);
  ItalicB = new QCheckBox(QStringLiteral("Italic"), font);
  ItalicB->setChecked(dialog.ItalicB);
  auto* fontGrid = new QGridLayout(font);
  fontGrid->addWidget(new QLabel(QStringLiteral("Size"), font), 0, 0);
  fontGrid->addWidget(SpinSize, 0, 1);
  fontGrid->addWidget(new QLabel(QStringLiteral("Color"), font), 1, 0);
  fontGrid->addWidget(TextColorBox, 1, 1);
  fontGrid->addWidget(BoldB, 2, 0);
  fontGrid->addWidget(ItalicB, 2, 1);

  auto* name = new QGroupBox(QStringLiteral("Name"), this);
  NameEdit = new QLineEdit(ToQString(dialog.NameEdit), name);
  NameEdit->setMaxLength(TCheckBoxDlg::NameEditLength);
  HideB = new QCheckBox(QStringLiteral("Hide"), name);
  HideB->setChecked(dialog.HideB);
  auto* nameRow = new QHBoxLayout(name);
  nameRow->addWidget(NameEdit);
  nameRow->addWidget(HideB);

  Memo1 = new QPlainTextEdit(MemoShown(dialog.Memo1), this);
  Memo2 = new QPlainTextEdit(MemoShown(dialog.Memo2), this);
  ExecuteB =
      new QCheckBox(QStringLiteral("Execute ZOL commands when check status is changed"), this);
  ExecuteB->setChecked(dialog.ExecuteB);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Caption"), this), 0, 0);
  layout->addWidget(myCaption, 0, 1, 1, 2);
  layout->addWidget(location, 1, 0);
  layout->addWidget(font, 1, 1);
  layout->addWidget(name, 1, 2);
  layout->addWidget(
      new QLabel(QStringLiteral("Include the following ZOL statements when unchecked"), this), 2, 0,
      1, 3);
  layout->addWidget(Memo1, 3, 0, 1, 3);
  layout->addWidget(
      new QLabel(QStringLiteral("Include the following ZOL statements when checked"), this), 4, 0,
      1, 3);
  layout->addWidget(Memo2, 5, 0, 1, 3);
  layout->addWidget(ExecuteB, 6, 0, 1, 3);
  // ButtonRow sets OKBtn, so this must come before OKBtn is connected below.
  layout->addLayout(ButtonRow(*this, dialog.isNew, OKBtn, DeleteBtn, CancelBtn), 7, 0, 1, 3);

  connect(TextColorBox, &QPushButton::clicked, this, [this] {
    // The model handles the click itself; the box is then repainted from whatever color the model
    // holds.
    dialog_.TextColorBoxClick();
    ShowColor(*TextColorBox, dialog_.TextColorBox);
  });
  connect(NameEdit, &QLineEdit::textChanged, this, [this] { FollowName(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  // The name was filled in before textChanged was connected, so the first underlining has to be
  // asked for.
  FollowName();
}

void TCheckBoxDlgForm::FollowName() {
  // NameUnderlined takes no argument and answers for the model's name, so the typed name is stored
  // first.
  dialog_.NameEdit = FromQString(NameEdit->text());
  const bool named = dialog_.NameUnderlined();
  for (QWidget* widget : {static_cast<QWidget*>(LeftLabel), static_cast<QWidget*>(TopLabel),
                          static_cast<QWidget*>(HideB)})
    Underline(*widget, named);
}

void TCheckBoxDlgForm::OKBtnClick() {
  // Everything is copied before the model's own OKBtnClick judges it. The text color is missing
  // here because its click already changed the model.
  dialog_.myCaption = FromQString(myCaption->text());
  dialog_.LeftE = FromQString(LeftE->text());
  dialog_.TopE = FromQString(TopE->text());
  dialog_.SpinSize = SpinSize->value();
  dialog_.BoldB = BoldB->isChecked();
  dialog_.ItalicB = ItalicB->isChecked();
  dialog_.HideB = HideB->isChecked();
  dialog_.ExecuteB = ExecuteB->isChecked();
  dialog_.NameEdit = FromQString(NameEdit->text());
  dialog_.Memo1 = MemoText(*Memo1);
  dialog_.Memo2 = MemoText(*Memo2);
  if (dialog_.OKBtnClick()) {
    done(ControlDialogOK);
    return;
  }
  // On a refusal the form stays open with the typed entries as they were.
  FocusRefusedField(dialog_.ErrorField, LeftE, TopE, myCaption, NameEdit);
}

// Edits that affect the preview go through act to the model and come back by FollowModel. Left,
// Top, Hide and the execute choice wait for OK.
TRadioDlgForm::TRadioDlgForm(TRadioDlg& dialog, QWidget* parent)
    : TDlgForm(RadioHelp, parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Radio Button Characteristics"));
  GroupCaption = new QLineEdit(this);
  SpinButtons = new QSpinBox(this);
  // The upper limit belongs to this dialog's model, unlike the fixed limits of the other spin
  // boxes.
  SpinButtons->setRange(TRadioDlg::MinButtons, dialog.SpinButtonsMax);
  SpinColumns = new QSpinBox(this);
  SpinColumns->setRange(1, TRadioDlg::MaxColumns);
  ColorLabel = new QLabel(QStringLiteral("Color"), this);
  BackColorBox = ColorBox(this);

  auto* location = new QGroupBox(QStringLiteral("Location"), this);
  LeftLabel = new QLabel(QStringLiteral("Left"), location);
  TopLabel = new QLabel(QStringLiteral("Top"), location);
  LeftE = new QLineEdit(location);
  TopE = new QLineEdit(location);
  WidthE = new QLineEdit(location);
  HeightE = new QLineEdit(location);
  auto* locationGrid = new QGridLayout(location);
  locationGrid->addWidget(LeftLabel, 0, 0);
  locationGrid->addWidget(LeftE, 0, 1);
  locationGrid->addWidget(TopLabel, 0, 2);
  locationGrid->addWidget(TopE, 0, 3);
  locationGrid->addWidget(new QLabel(QStringLiteral("Width"), location), 1, 0);
  locationGrid->addWidget(WidthE, 1, 1);
  locationGrid->addWidget(new QLabel(QStringLiteral("Height"), location), 1, 2);
  locationGrid->addWidget(HeightE, 1, 3);

  auto* font = new QGroupBox(QStringLiteral("Font"), this);
  SpinSize = new QSpinBox(font);
  SpinSize->setRange(TRadioDlg::MinSize, TRadioDlg::MaxSize);
  TextColorBox = ColorBox(font);
  BoldB = new QCheckBox(QStringLiteral("Bold"), font);
  ItalicB = new QCheckBox(QStringLiteral("Italic"), font);
  auto* fontRow = new QHBoxLayout(font);
  fontRow->addWidget(new QLabel(QStringLiteral("Size"), font));
  fontRow->addWidget(SpinSize);
  fontRow->addWidget(TextColorBox);
  fontRow->addWidget(BoldB);
  fontRow->addWidget(ItalicB);

  auto* name = new QGroupBox(QStringLiteral("Name"), this);
  NameEdit = new QLineEdit(name);
  NameEdit->setMaxLength(TCheckBoxDlg::NameEditLength);
  HideB = new QCheckBox(QStringLiteral("Hide"), name);
  auto* nameRow = new QHBoxLayout(name);
  nameRow->addWidget(NameEdit);
  nameRow->addWidget(HideB);
  ExecuteB =
      new QCheckBox(QStringLiteral("Execute ZOL commands when check status is changed"), this);

  // The preview group shows the buttons as the model describes them, and a click in it is also an
  // input: it reports the button's index to the model.
  RadioGroup1 = new RadioButtonsBox(this);
  GroupBox1 = new QGroupBox(this);
  ButtonCaption = new QLineEdit(GroupBox1);
  Memo1 = new QPlainTextEdit(GroupBox1);
  auto* buttonColumn = new QVBoxLayout(GroupBox1);
  buttonColumn->addWidget(ButtonCaption);
  buttonColumn->addWidget(Memo1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Caption"), this), 0, 0);
  layout->addWidget(GroupCaption, 0, 1, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("Number of Radio Buttons"), this), 1, 0);
  layout->addWidget(SpinButtons, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("Number of Columns"), this), 1, 2);
  layout->addWidget(SpinColumns, 1, 3);
  layout->addWidget(ColorLabel, 2, 0);
  layout->addWidget(BackColorBox, 2, 1);
  layout->addWidget(location, 3, 0, 1, 2);
  layout->addWidget(font, 3, 2, 1, 2);
  layout->addWidget(name, 4, 0, 1, 2);
  layout->addWidget(ExecuteB, 4, 2, 1, 2);
  layout->addWidget(RadioGroup1, 5, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(GroupBox1, 6, 0, 1, 4);
  layout->addLayout(ButtonRow(*this, dialog.isNew, OKBtn, DeleteBtn, CancelBtn), 7, 0, 1, 4);

  // Each change first takes the statements typed so far.
  const auto act = [this](auto step) {
    // FollowModel sets spin boxes and check boxes, whose valueChanged and toggled signals also
    // fire for changes made by code. Without this return they would enter the model again and
    // start another refresh.
    if (following_) return;
    // Typing in Memo1 has no signal connected, so the text is stored before the step. Otherwise
    // FollowModel would find the model's older text and put it over what was typed.
    dialog_.Memo1 = MemoText(*Memo1);
    step();
    FollowModel();
  };
  // textEdited fires for typing but not for setText. The outer lambda copies act, which is local
  // to the constructor; the inner one may use references because act runs it at once.
  connect(GroupCaption, &QLineEdit::textEdited, this, [=, this](const QString& t) {
    act([&] { dialog_.GroupCaptionChange(FromQString(t)); });
  });
  connect(ButtonCaption, &QLineEdit::textEdited, this, [=, this](const QString& t) {
    act([&] { dialog_.ButtonCaptionChange(FromQString(t)); });
  });
  connect(SpinButtons, &QSpinBox::valueChanged, this,
          [=, this](int n) { act([&] { dialog_.SpinButtonsChange(n); }); });
  connect(SpinColumns, &QSpinBox::valueChanged, this,
          [=, this](int n) { act([&] { dialog_.SpinColumnsChange(n); }); });
  connect(SpinSize, &QSpinBox::valueChanged, this,
          [=, this](int n) { act([&] { dialog_.SpinSizeChange(n); }); });
  connect(BoldB, &QCheckBox::toggled, this,
          [=, this](bool on) { act([&] { dialog_.BoldBClick(on); }); });
  connect(ItalicB, &QCheckBox::toggled, this,
          [=, this](bool on) { act([&] { dialog_.ItalicBClick(on); }); });
  connect(WidthE, &QLineEdit::textEdited, this,
          [=, this](const QString& t) { act([&] { dialog_.WidthEChange(FromQString(t)); }); });
  connect(HeightE, &QLineEdit::textEdited, this,
          [=, this](const QString& t) { act([&] { dialog_.HeightEChange(FromQString(t)); }); });
  connect(TextColorBox, &QPushButton::clicked, this,
          [=, this] { act([&] { dialog_.TextColorBoxClick(); }); });
  connect(BackColorBox, &QPushButton::clicked, this,
          [=, this] { act([&] { dialog_.BackColorBoxClick(); }); });
  // With button 0 shown, a click on button 1 first stores the memo, then calls
  // RadioGroup1Click(1), then shows the caption and statements the model now holds.
  connect(RadioGroup1->Buttons(), &QButtonGroup::idClicked, this,
          [=, this](int index) { act([&] { dialog_.RadioGroup1Click(index); }); });
  // The name skips act because it changes only underlines, not the preview. textChanged also fires
  // for setText, so filling in a name below sets the first underlines.
  connect(NameEdit, &QLineEdit::textChanged, this, [this](const QString& t) {
    dialog_.NameEdit = FromQString(t);
    const bool named = dialog_.NameUnderlined();
    for (QWidget* widget : {static_cast<QWidget*>(LeftLabel), static_cast<QWidget*>(TopLabel),
                            static_cast<QWidget*>(HideB), static_cast<QWidget*>(ColorLabel)})
      Underline(*widget, named);
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  // The fields filled after this call are ones FollowModel does not touch, so later refreshes
  // cannot overwrite what the user typed in them.
  FollowModel();
  NameEdit->setText(ToQString(dialog.NameEdit));
  HideB->setChecked(dialog.HideB);
  ExecuteB->setChecked(dialog.ExecuteB);
  LeftE->setText(ToQString(dialog.LeftE));
  TopE->setText(ToQString(dialog.TopE));
}

void TRadioDlgForm::FollowModel() {
  // Set for the whole refresh, so that act ignores the signals the setters below cause.
  following_ = true;
  const RadioPreview& preview = dialog_.RadioGroup1;
  // setText moves the cursor to the end, so it is skipped when the text already matches; otherwise
  // typing in the middle of a caption would jump after each letter.
  if (GroupCaption->text() != ToQString(dialog_.GroupCaption))
    GroupCaption->setText(ToQString(dialog_.GroupCaption));
  SpinButtons->setValue(dialog_.SpinButtons);
  SpinColumns->setValue(dialog_.SpinColumns);
  SpinSize->setValue(dialog_.SpinSize);
  BoldB->setChecked(dialog_.BoldB);
  ItalicB->setChecked(dialog_.ItalicB);
  ShowColor(*TextColorBox, dialog_.TextColorBox);
  ShowColor(*BackColorBox, dialog_.BackColorBox);
  if (WidthE->text() != ToQString(dialog_.WidthE)) WidthE->setText(ToQString(dialog_.WidthE));
  if (HeightE->text() != ToQString(dialog_.HeightE)) HeightE->setText(ToQString(dialog_.HeightE));
  RadioGroup1->setTitle(ToQString(preview.Caption));
  // The two style flags are joined in one value: bold and italic together give ControlBold |
  // ControlItalic, neither gives 0.
  RadioGroup1->SetLook(preview.FontSize,
                       static_cast<std::uint8_t>((preview.Bold ? ControlBold : 0) |
                                                 (preview.Italic ? ControlItalic : 0)),
                       preview.FontColor, preview.Color);
  RadioGroup1->SetButtons(preview.Items, preview.Columns, preview.ItemIndex);
  // A width or height of 0 or less becomes 1, so the preview keeps a valid size; 120 stays 120.
  RadioGroup1->setFixedSize(std::max(1, preview.Width), std::max(1, preview.Height));
  GroupBox1->setTitle(ToQString(dialog_.GroupBox1));
  if (ButtonCaption->text() != ToQString(dialog_.ButtonCaption))
    ButtonCaption->setText(ToQString(dialog_.ButtonCaption));
  // The comparison is made with CR LF on both sides. An unchanged memo is left alone, since
  // setPlainText resets its cursor and undo history.
  if (MemoText(*Memo1) != dialog_.Memo1) Memo1->setPlainText(MemoShown(dialog_.Memo1));
  // An early return above this line would leave the flag set and make act ignore every later edit.
  following_ = false;
}

// Only entries that act has not already passed on are copied. The memo is among them, because
// statements typed since the last step are still in the widget alone.
void TRadioDlgForm::OKBtnClick() {
  dialog_.LeftE = FromQString(LeftE->text());
  dialog_.TopE = FromQString(TopE->text());
  dialog_.HideB = HideB->isChecked();
  dialog_.ExecuteB = ExecuteB->isChecked();
  dialog_.NameEdit = FromQString(NameEdit->text());
  dialog_.Memo1 = MemoText(*Memo1);
  if (dialog_.OKBtnClick()) {
    done(ControlDialogOK);
    return;
  }
  // Null stands for the caption, so a refusal that names Caption moves no focus in this form.
  FocusRefusedField(dialog_.ErrorField, LeftE, TopE, nullptr, NameEdit);
}

// exec returns the code given to done. The form and its widgets end with this call, while the
// entries live on in the caller's model.
int QtControlDialogs::ShowCheckBoxDialog(TCheckBoxDlg& dialog) {
  TCheckBoxDlgForm form(dialog, parent_);
  return form.exec();
}

int QtControlDialogs::ShowRadioDialog(TRadioDlg& dialog) {
  TRadioDlgForm form(dialog, parent_);
  return form.exec();
}

}  // namespace zol
