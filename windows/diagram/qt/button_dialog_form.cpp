/*
 * Builds the widgets shared by the button dialogs and moves values between them and a
 * ButtonDialogFields. Most commands go through Run, which takes the entries, calls the model and
 * shows the result, and the following_ flag keeps Run from starting while the widgets are being
 * filled. Derived forms add rows and can extend FollowModel and TakeEntries. The runner opens the
 * help, link, print and load or save forms modally, and for its lifetime it also registers the
 * object that measures picture files.
 */
#include "windows/diagram/qt/button_dialog_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>

#include "core/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "windows/diagram/qt/help_button_dialog_view.h"
#include "windows/diagram/qt/link_button_dialog_view.h"
#include "windows/diagram/qt/load_save_button_dialog_view.h"
#include "windows/diagram/qt/print_button_dialog_view.h"

namespace zol {

namespace {

// A widget's font changes only through setFont, so a copy is altered and set back.
void Underline(QWidget* widget, bool on) {
  QFont font = widget->font();
  font.setUnderline(on);
  widget->setFont(font);
}

}  // namespace

// Builds and connects the widgets but does not fill them. A virtual FollowModel called from here
// would not reach a derived form's override, whose widgets do not exist yet either. Filling is
// left to Start, which the derived form calls once its own widgets are there.
ButtonDialogForm::ButtonDialogForm(ButtonDialogFields& dialog, int helpContext,
                                   const QString& caption, int deleteResult, QWidget* parent)
    : TDlgForm(helpContext, parent), dialog_(dialog) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  // The dialog follows its content as parts of it are shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // An empty layout that holds the place above the caption, so a derived form can still add rows
  // there after this constructor has ended.
  above_ = new QVBoxLayout;
  layout->addLayout(above_);
  FacePanel = new QWidget(this);
  auto* face = new QGridLayout(FacePanel);
  face->setContentsMargins(0, 0, 0, 0);
  Label1 = new QLabel(FacePanel);
  Edit1 = new QLineEdit(FacePanel);
  Edit1->setMaxLength(255);
  // Lets eventFilter see presses and focus changes in the caption box without a subclass of
  // QLineEdit.
  Edit1->installEventFilter(this);
  GlyphIndB = new QComboBox(FacePanel);
  GlyphIndB->addItems({QStringLiteral("Plain button (no icon)"),
                       QStringLiteral("Button with standard icon"),
                       QStringLiteral("Button with picture")});
  face->addWidget(Label1, 0, 0);
  face->addWidget(Edit1, 0, 1);
  face->addWidget(GlyphIndB, 1, 1);
  layout->addWidget(FacePanel);
  extras_ = new QVBoxLayout;
  layout->addLayout(extras_);

  const auto pair = [this](const QString& title, QLabel*& firstLabel, QLineEdit*& firstEdit,
                           QLabel*& secondLabel, QLineEdit*& secondEdit, const char* first,
                           const char* second) {
    auto* group = new QGroupBox(title, this);
    auto* row = new QHBoxLayout(group);
    firstLabel = new QLabel(QString::fromLatin1(first), group);
    secondLabel = new QLabel(QString::fromLatin1(second), group);
    firstEdit = new QLineEdit(group);
    secondEdit = new QLineEdit(group);
    for (QLineEdit* edit : {firstEdit, secondEdit}) edit->setMaximumWidth(60);
    row->addWidget(firstLabel);
    row->addWidget(firstEdit);
    row->addWidget(secondLabel);
    row->addWidget(secondEdit);
    return group;
  };
  QLabel* widthLabel = nullptr;
  QLabel* heightLabel = nullptr;
  auto* places = new QHBoxLayout;
  places->addWidget(
      pair(QStringLiteral("Location"), LeftLabel, LeftE, TopLabel, TopE, "Left", "Top"));
  places->addWidget(
      pair(QStringLiteral("Size"), widthLabel, WidthE, heightLabel, HeightE, "Width", "Height"));
  layout->addLayout(places);
  auto* nameGroup = new QGroupBox(QStringLiteral("Name"), this);
  auto* nameRow = new QHBoxLayout(nameGroup);
  NameEdit = new QLineEdit(nameGroup);
  NameEdit->setMaxLength(ButtonDialogFields::NameEditLength);
  HideB = new QCheckBox(QStringLiteral("Hide"), nameGroup);
  nameRow->addWidget(NameEdit, 1);
  nameRow->addWidget(HideB);
  layout->addWidget(nameGroup);

  const OKDeleteCancel buttons = OKDeleteCancelRow(*this);
  OKBtn = buttons.ok;
  DeleteBtn = buttons.remove;
  CancelBtn = buttons.cancel;
  layout->addLayout(buttons.row);

  // The activated signal comes from the user's choice, even of the face already shown, and not
  // from setCurrentIndex. The index is handed over as an argument because TakeEntries does not
  // copy the face.
  connect(GlyphIndB, &QComboBox::activated, this, [this](int face) {
    Run([this, face] { dialog_.GlyphIndBChange(static_cast<std::uint8_t>(face)); });
  });
  // Passes on just the name and redraws the underlines. A full FollowModel would set the text
  // again and move the cursor while the user types.
  connect(NameEdit, &QLineEdit::textEdited, this, [this] {
    dialog_.NameEdit = FromQString(NameEdit->text());
    FollowUnderline();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  // The model gets the current entries before its delete handler runs, and the form then closes
  // with the code its creator gave.
  connect(DeleteBtn, &QPushButton::clicked, this, [this, deleteResult] {
    TakeEntries();
    dialog_.DeleteBtnClick();
    done(deleteResult);
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(ButtonDialogCancel); });
}

// Appended after the three standard faces, so it has index 3. The index is the face number passed
// to the model, so the order of the list must not change.
void ButtonDialogForm::AddTransparentFace() {
  GlyphIndB->addItem(QStringLiteral("Transparent button"));
}

// To be called when the derived form is complete, so that the virtual call reaches its override.
void ButtonDialogForm::Start() { FollowModel(); }

// Entering or clicking the caption box with the picture face asks for the
// picture.
bool ButtonDialogForm::eventFilter(QObject* watched, QEvent* event) {
  // Valid for focus events only. The test below calls it just after FocusIn has been confirmed.
  const auto reason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
  // A click counts once, through the press, so focus gained by mouse is left out. Focus that
  // returns with the window is left out too, or closing another window over the form would count
  // as a new entry. Moving in with Tab does count.
  const bool entered =
      event->type() == QEvent::MouseButtonPress ||
      (event->type() == QEvent::FocusIn && reason() != Qt::ActiveWindowFocusReason &&
       reason() != Qt::MouseFocusReason);
  // Run ignores this while the widgets are being filled. The event then goes on to the base class,
  // so a click is still handled as usual.
  if (watched == Edit1 && entered) Run([this] { dialog_.Edit1Enter(); });
  return TDlgForm::eventFilter(watched, event);
}

// Everything set between the two changes of following_ may emit signals, and Run returns at once
// for them. Without the flag, half-filled widgets could be copied back into the model.
void ButtonDialogForm::FollowModel() {
  following_ = true;
  Label1->setText(ToQString(dialog_.Label1));
  Edit1->setText(ToQString(dialog_.Edit1));
  GlyphIndB->setCurrentIndex(dialog_.GlyphIndB);
  LeftE->setText(ToQString(dialog_.LeftE));
  TopE->setText(ToQString(dialog_.TopE));
  WidthE->setText(ToQString(dialog_.WidthE));
  HeightE->setText(ToQString(dialog_.HeightE));
  NameEdit->setText(ToQString(dialog_.NameEdit));
  HideB->setChecked(dialog_.HideB);
  FollowUnderline();
  following_ = false;
}

// One state from the model drives the Left and Top labels and the Hide box together.
void ButtonDialogForm::FollowUnderline() {
  const bool named = dialog_.NameUnderlined();
  for (QWidget* widget : {static_cast<QWidget*>(LeftLabel), static_cast<QWidget*>(TopLabel),
                          static_cast<QWidget*>(HideB)})
    Underline(widget, named);
}

// The face is missing here on purpose of the flow: GlyphIndBChange receives it directly when the
// user picks one.
void ButtonDialogForm::TakeEntries() {
  dialog_.Edit1 = FromQString(Edit1->text());
  dialog_.LeftE = FromQString(LeftE->text());
  dialog_.TopE = FromQString(TopE->text());
  dialog_.WidthE = FromQString(WidthE->text());
  dialog_.HeightE = FromQString(HeightE->text());
  dialog_.NameEdit = FromQString(NameEdit->text());
  dialog_.HideB = HideB->isChecked();
}

void ButtonDialogForm::OKBtnClick() {
  TakeEntries();
  // Cleared first, so that a field refused at an earlier press does not draw the focus this time.
  dialog_.ErrorField = ButtonDialogField::None;
  if (dialog_.OKBtnClick()) {
    done(ButtonDialogOK);
    return;
  }
  QLineEdit* field = nullptr;
  switch (dialog_.ErrorField) {
    case ButtonDialogField::Left: field = LeftE; break;
    case ButtonDialogField::Top: field = TopE; break;
    case ButtonDialogField::Width: field = WidthE; break;
    case ButtonDialogField::Height: field = HeightE; break;
    case ButtonDialogField::Name: field = NameEdit; break;
    case ButtonDialogField::None: break;
  }
  // The model refused without naming a box, so the form stays open and the focus stays where it
  // is.
  if (field == nullptr) return;
  field->setFocus();
  field->selectAll();
}

// Asks the reader for the size alone and does not load the picture. A file that is missing,
// unreadable or gives no size yields an invalid QSize, which becomes an empty result.
std::optional<PictureDimensions> QtButtonPictureMeasurer::Measure(const std::string& fileName) {
  const QSize size = QImageReader(ToQString(fileName)).size();
  if (!size.isValid()) return std::nullopt;
  return PictureDimensions{size.width(), size.height()};
}

// Registers the address of a member, so the runner must stay at one place in memory while it is
// registered.
QtButtonDialogRunner::QtButtonDialogRunner(QWidget* parent) : parent_(parent) {
  ButtonPictureMeasurers().Set(&measurer_);
}

// Takes the pointer back before measurer_ is destroyed, since members go after the destructor's
// body.
QtButtonDialogRunner::~QtButtonDialogRunner() { ButtonPictureMeasurers().Set(nullptr); }

namespace {

// Opens any of the forms modally. The form lives only for this call, so what the user entered
// survives in the dialog object alone. Escape and the close button give QDialog::Rejected, which
// is returned as ButtonDialogCancel like the Cancel button.
template <class Form, class Dialog>
int Run(Dialog& dialog, QWidget* parent) {
  Form form(dialog, parent);
  const int result = form.exec();
  return result == QDialog::Rejected ? ButtonDialogCancel : result;
}

}  // namespace

int QtButtonDialogRunner::ShowHelpDialog(THelpButtonInfoDlg& dialog) {
  return Run<THelpButtonInfoDlgForm>(dialog, parent_);
}

int QtButtonDialogRunner::ShowLinkDialog(TDiagLinkButtonDlg& dialog) {
  return Run<TDiagLinkButtonDlgForm>(dialog, parent_);
}

int QtButtonDialogRunner::ShowPrintDialog(TPrintButtonDlg& dialog) {
  return Run<TPrintButtonDlgForm>(dialog, parent_);
}

int QtButtonDialogRunner::ShowLoadSaveDialog(TLoadSaveButtonInfoDlg& dialog) {
  return Run<TLoadSaveButtonInfoDlgForm>(dialog, parent_);
}

}  // namespace zol
