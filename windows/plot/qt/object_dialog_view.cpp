/*
 * Builds the widgets that the object dialogs share and carries their values between screen and
 * model. The constructor only creates and connects them: a derived dialog places them with
 * AddCommonRows and fills them with LoadCommon. Edits registered through BindEdit are kept in one
 * list that LoadCommon, ReadCommon and FinishOK walk, so a bound edit is shown, read back and
 * focused on refusal with no further code. OK reads the widgets, runs the model's handler and
 * closes only if the model's result is OK. The free functions build captioned groups and draw the
 * sample pictures of the lists.
 */
#include "windows/plot/qt/object_dialog_view.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "plot/qt/painter_canvas.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/color/qt/color_dialog.h"

namespace zol {

namespace {

// Used both for the pictures and for the lists' icon size, so the samples are not scaled down.
constexpr int StyleSampleWidth = 90, StyleSampleHeight = 14;
constexpr TColor White = 0xFFFFFF;

}  // namespace

QIcon SampleIcon(int width, int height, const std::function<void(QPainter&, const QRect&)>& draw) {
  QPixmap sample(width, height);
  // A new pixmap has undefined pixels, and draw may leave part of the area untouched.
  sample.fill(Qt::white);
  QPainter painter(&sample);
  draw(painter, QRect(0, 0, width, height));
  return QIcon(sample);
}

// Grid is handed back so that a dialog can add rows of its own, from row 2 on. The widgets belong
// to Group, and the view holds plain pointers to them.
LineGroupView MakeLineGroup(QWidget* parent, std::span<const int> kinds) {
  LineGroupView v;
  v.Group = new QGroupBox(QStringLiteral("Line"), parent);
  v.Grid = new QGridLayout(v.Group);
  v.ColorBox = new ColorBoxButton(v.Group);
  v.TypeBox = new QComboBox(v.Group);
  FillLineKindBox(v.TypeBox, kinds);
  LabelledRow(v.Grid, 0, v.ColorLabel, "Color", v.ColorBox);
  LabelledRow(v.Grid, 1, v.TypeLabel, "Type", v.TypeBox);
  return v;
}

// StyleBox is left empty here because its samples depend on the fill colour; FillFillStyleBox
// fills it.
FillGroupView MakeFillGroup(QWidget* parent) {
  FillGroupView v;
  v.Group = new QGroupBox(QStringLiteral("Fill"), parent);
  auto* grid = new QGridLayout(v.Group);
  v.ColorBox = new ColorBoxButton(v.Group);
  v.StyleBox = new QComboBox(v.Group);
  LabelledRow(grid, 0, v.ColorLabel, "Color", v.ColorBox);
  LabelledRow(grid, 1, v.TypeLabel, "Type", v.StyleBox);
  v.Transparent = new QCheckBox(QStringLiteral("Transparent"), v.Group);
  grid->addWidget(v.Transparent, 2, 0, 1, 2);
  return v;
}

QGroupBox* MakeEditPairGroup(QWidget* parent, const char* title, QLabel*& firstLabel,
                             const char* first, QLineEdit*& firstEdit, QLabel*& secondLabel,
                             const char* second, QLineEdit*& secondEdit) {
  auto* group = new QGroupBox(QString::fromLatin1(title), parent);
  auto* grid = new QGridLayout(group);
  // Both edits must exist before LabelledRow, which takes the caption's parent from the field.
  firstEdit = new QLineEdit(group);
  secondEdit = new QLineEdit(group);
  LabelledRow(grid, 0, firstLabel, first, firstEdit);
  LabelledRow(grid, 1, secondLabel, second, secondEdit);
  return group;
}

ColorBoxButton::ColorBoxButton(QWidget* parent) : QPushButton(parent) {
  setFixedSize(48, 22);
  connect(this, &QPushButton::clicked, this, [this] {
    // A dialog left without a choice changes nothing and calls nobody. Otherwise the new colour is
    // stored first, so that onChosen already finds it in Color().
    if (const auto chosen = ColorChoosers().Get().ChooseColor(color_)) {
      SetColor(*chosen);
      if (onChosen) onChosen(*chosen);
    }
  });
}

// Does not call onChosen, so a dialog can show a model's colour without setting off its own
// handler.
void ColorBoxButton::SetColor(TColor color) {
  color_ = color;
  QPixmap swatch(36, 12);
  swatch.fill(TColorToColor(color));
  setIcon(QIcon(swatch));
  setIconSize(swatch.size());
}

// The index in the list is the position in kinds, not the kind itself: with kinds {0, 1, 3}, index
// 2 stands for kind 3. Refilling drops the current choice, which the caller has to set again.
void FillLineKindBox(QComboBox* box, std::span<const int> kinds) {
  box->clear();
  box->setIconSize(QSize(StyleSampleWidth, StyleSampleHeight));
  for (int kind : kinds) {
    if (kind == 0) {
      box->addItem(QStringLiteral("None"));
      continue;
    }
    box->addItem(SampleIcon(StyleSampleWidth, StyleSampleHeight,
                            [kind](QPainter& painter, const QRect& rect) {
                              DrawLineStyleSample(painter, kind, rect, false, 0);
                            }),
                 QString());
  }
}

// Here the index is the style number itself: 0 is "None" and 1 to 7 are cast to BrushStyle. The
// samples are painted in fillColor, so the list has to be refilled when that colour changes.
void FillFillStyleBox(QComboBox* box, TColor fillColor, int chosen) {
  box->clear();
  box->setIconSize(QSize(StyleSampleWidth, StyleSampleHeight));
  box->addItem(QStringLiteral("None"));
  for (int style = 1; style <= 7; ++style) {
    // A solid white sample could not be seen on the white picture, so a word stands in for it.
    if (style == 1 && fillColor == White) {
      box->addItem(QStringLiteral("Opaque"));
      continue;
    }
    box->addItem(
        SampleIcon(
            StyleSampleWidth, StyleSampleHeight,
            [style, fillColor](QPainter& painter, const QRect& rect) {
              PainterCanvas canvas(painter);
              canvas.SetPen(White, 1, PenStyle::Solid);
              canvas.SetBrush(static_cast<BrushStyle>(style), fillColor);
              // For a 90 by 14 sample, QRect gives right 89 and bottom 13, so the rectangle is {1,
              // 1, 89, 13}, just inside the picture.
              canvas.Rectangle({rect.left() + 1, rect.top() + 1, rect.right(), rect.bottom()});
            }),
        QString());
  }
  // Set last, because clear() dropped the earlier choice.
  box->setCurrentIndex(chosen);
}

void LabelledRow(QGridLayout* grid, int row, QLabel*& label, const char* caption, QWidget* field) {
  label = new QLabel(QString::fromLatin1(caption), field->parentWidget());
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
}

void ShowControl(QWidget* widget, const ObjectDialogControl& control) {
  widget->setVisible(control.Visible);
  widget->setEnabled(control.Enabled);
}

void ShowUnderlined(QWidget* widget, const ObjectDialogControl& control) {
  QFont font = widget->font();
  font.setUnderline(control.Underlined);
  widget->setFont(font);
}

// The model is kept by reference and must outlive the dialog. ReadControls is pure virtual here
// and is reached only from a click, when the derived dialog is complete.
ObjectDialogView::ObjectDialogView(ObjectDialogBase& model, QWidget* parent)
    : TDlgForm(model.HelpTopic, parent), model_(model) {
  AnimationGroup = new QGroupBox(QStringLiteral("Time Sequence Display"), this);
  auto* frameRow = new QHBoxLayout(AnimationGroup);
  frameRow->addWidget(new QLabel(QStringLiteral("Display if frame #"), AnimationGroup));
  EqualGreaterCB = new QComboBox(AnimationGroup);
  // The index is the model's value: 0 for "=", 1 for ">=".
  EqualGreaterCB->addItems({QStringLiteral(" ="), QStringLiteral(">=")});
  frameRow->addWidget(EqualGreaterCB);
  SpinFrame = new QSpinBox(AnimationGroup);
  SpinFrame->setRange(0, ObjectDialogBase::MaxFrame);
  frameRow->addWidget(SpinFrame);
  ObjectNameGroup = new QGroupBox(QStringLiteral("Name"), this);
  auto* nameRow = new QHBoxLayout(ObjectNameGroup);
  NameEdit = new QLineEdit(ObjectNameGroup);
  NameEdit->setMaxLength(ObjectDialogBase::MaxNameLength);
  nameRow->addWidget(NameEdit);
  LockedB = new QCheckBox(QStringLiteral("Locked"), this);
  HideB = new QCheckBox(QStringLiteral("Hide"), this);
  DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  BindEdit(NameEdit, model_.NameEdit);
  BindCue(HideB, model_.HideB);
  // textEdited comes only from the user's typing, not from setText, so LoadCommon does not run
  // NameEditChange. Only the cues are refreshed, which leaves the other widgets' unread input
  // alone.
  connect(NameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.NameEdit.Text = FromQString(text);
    model_.NameEditChange();
    ShowCues();
  });
  // Closes without reading the widgets or asking for the model's result; accept() makes
  // ShowObjectDialog return true, as after OK.
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    model_.DeleteClick();
    accept();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // The model judges its own copy of the values, so the widgets are read first.
    ReadControls();
    model_.OKBtnClick();
    FinishOK();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

// Appends to the layout, so a derived dialog adds its own rows first.
void ObjectDialogView::AddCommonRows(QBoxLayout* layout) {
  layout->addWidget(AnimationGroup);
  layout->addWidget(ObjectNameGroup);
  auto* checks = new QHBoxLayout;
  checks->addWidget(LockedB);
  checks->addWidget(HideB);
  checks->addStretch();
  layout->addLayout(checks);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DeleteBtn);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
}

// Stores the control's address: the control must stay in place for as long as the dialog lives.
void ObjectDialogView::BindEdit(QLineEdit* edit, ObjectDialogControl& control) {
  edits_.emplace_back(edit, &control);
}

void ObjectDialogView::BindCue(QWidget* caption, const ObjectDialogControl& control) {
  cues_.emplace_back(caption, &control);
}

// Overwrites whatever the widgets hold, so input not yet read into the model is lost.
void ObjectDialogView::LoadCommon() {
  setWindowTitle(ToQString(model_.Caption));
  HelpContext = model_.HelpTopic;
  ShowControl(AnimationGroup, model_.AnimationGroup);
  EqualGreaterCB->setCurrentIndex(model_.EqualGreaterCB.Value);
  SpinFrame->setValue(model_.SpinFrame.Value);
  ShowControl(ObjectNameGroup, model_.ObjectNameGroup);
  ShowControl(LockedB, model_.LockedB);
  LockedB->setChecked(model_.LockedB.Checked);
  ShowControl(HideB, model_.HideB);
  HideB->setChecked(model_.HideB.Checked);
  ShowControl(DeleteBtn, model_.DeleteBtn);
  for (const auto& [edit, control] : edits_) {
    ShowControl(edit, *control);
    edit->setText(ToQString(control->Text));
  }
  ShowCues();
}

// Takes back only what the user can change; visibility, enabling and underlining flow from model
// to screen only.
void ObjectDialogView::ReadCommon() {
  model_.EqualGreaterCB.Value = EqualGreaterCB->currentIndex();
  model_.SpinFrame.Value = SpinFrame->value();
  model_.LockedB.Checked = LockedB->isChecked();
  model_.HideB.Checked = HideB->isChecked();
  for (const auto& [edit, control] : edits_) control->Text = FromQString(edit->text());
}

void ObjectDialogView::ShowCues() {
  for (const auto& [caption, control] : cues_) ShowUnderlined(caption, *control);
}

void ObjectDialogView::FinishOK() {
  if (model_.ModalResult == ObjectDialogBase::Result::OK) {
    accept();
    return;
  }
  for (const auto& [edit, control] : edits_) {
    // The refused control is recognised by its address. If it is not among the bound edits, the
    // dialog just stays open and the focus does not move.
    if (control != model_.Refused) continue;
    edit->setFocus();
    edit->selectAll();
  }
}

void ObjectDialogView::reject() {
  // The model hears of the cancel while the dialog is still open; the base class then closes it.
  model_.CancelBtnClick();
  TDlgForm::reject();
}

}  // namespace zol
