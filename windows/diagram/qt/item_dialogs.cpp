/*
 * Puts the diagram's text item and hot area dialogs on screen and registers them with the code
 * that asks for dialogs. The text item form is a view over its model: a user action runs Take
 * (controls to model), the model's handler, then Follow (model to controls, including visibility
 * and positions). The hot area form is simpler: it loads its controls once and reads them back on
 * OK. At the end, a runner object builds each form on the stack and runs it modally, leaving the
 * results in the model.
 */
#include "windows/diagram/qt/item_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/qt/palette_colors.h"
#include "core/symbol_font.h"
#include "core/user_interface.h"
#include "platform/qt/qt_text.h"
#include "windows/diagram/item_dialog_runs.h"
#include "windows/diagram/qt/diagram_rich_edit.h"
#include "windows/diagram/qt/diagram_strings_dialog.h"
#include "windows/diagram/text_entry_aids.h"

namespace zol {

namespace {

constexpr int TextItemHelp = 245;
constexpr int HotAreaHelp = 222;

// The colour is set through a style sheet, as "#rrggbb", because native styles may ignore a
// button's palette background.
void ShowColor(QPushButton& box, TColor color) {
  box.setStyleSheet(QStringLiteral("background-color: %1").arg(TColorToColor(color).name()));
}

// TRect holds edges while setGeometry wants a size: Left 10 and Right 110 give a width of 100.
void Place(QWidget& widget, const TRect& r) {
  widget.setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void Underline(QWidget& widget, bool on) {
  QFont font = widget.font();
  font.setUnderline(on);
  widget.setFont(font);
}

// Gives an empty string when the code has no Unicode counterpart, so nothing is drawn for it.
QString SymbolText(unsigned char code) {
  const char32_t c = SymbolFontToUnicode(code);
  return c ? QString::fromUcs4(&c, 1) : QString();
}

}  // namespace

// The grid of one symbol row: 6 × 4 cells, the cell under the pointer
// outlined.
class SymbolGrid : public QWidget {
 public:
  // Cells are drawn from pixel 1, and the 2 extra pixels leave a border on both sides. The cell
  // size comes from the same ppi that SymbolCellAt is given, so drawing and hit testing agree.
  // Mouse tracking makes the outline follow the pointer with no button held.
  SymbolGrid(TDiagTextDlgForm& form, int ppi)
      : QWidget(&form), form_(form), cell_(SymbolCellSize(ppi)), ppi_(ppi) {
    setFixedSize(SymbolGridColumns * cell_ + 2, SymbolGridRows * cell_ + 2);
    setMouseTracking(true);
    hide();
  }
  int Row = 1;
  void Open(int row) {
    Row = row;
    // Forgets the cell outlined the last time.
    hover_ = -1;
    show();
    // Needed because the grid is created before many of its sibling controls, which would
    // otherwise be stacked above it.
    raise();
    update();
  }
  // Releases of the button that opened the grid arrive here too.
  void Release(QPoint global) { form_.SymbolMouseUp(Row, mapFromGlobal(global)); }
  void Hover(QPoint global) {
    const auto cell = SymbolCellAt(mapFromGlobal(global).x(), mapFromGlobal(global).y(), ppi_);
    // Cells count from 1, so -1 matches none of them and no outline is drawn. Repainting is
    // limited to a change of cell.
    const int hover = cell ? *cell : -1;
    if (hover != hover_) {
      hover_ = hover;
      update();
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    for (int n = 1; n <= SymbolGridCells; ++n) {
      // Cells run left to right, then down. With 6 columns, n = 8 is column 1, row 1 counted from
      // 0, so its corner lies at cell_ + 1 both ways.
      const QRect r(((n - 1) % SymbolGridColumns) * cell_ + 1,
                    ((n - 1) / SymbolGridColumns) * cell_ + 1, cell_, cell_);
      // The accent cells of row 3 are drawn as shapes around the cell's centre instead of as
      // characters. The test relies on DotAccentCell being the lowest of the three numbers.
      if (Row == 3 && n >= DotAccentCell) {
        const QPoint c = r.center();
        if (n == DotAccentCell) {
          p.setBrush(Qt::black);
          p.drawEllipse(c, 2, 2);
          p.setBrush(Qt::NoBrush);
        }
        if (n == BarAccentCell) p.drawLine(c.x() - 4, c.y(), c.x() + 4, c.y());
        if (n == HatAccentCell)
          p.drawPolyline(QPolygon({c + QPoint(-4, 2), c + QPoint(0, -3), c + QPoint(4, 2)}));
      } else {
        p.drawText(r, Qt::AlignCenter, SymbolText(SymbolGridCode(Row, n)));
      }
      if (n == hover_) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
      }
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override { Hover(event->globalPosition().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    Release(event->globalPosition().toPoint());
  }

 private:
  TDiagTextDlgForm& form_;
  int cell_;
  int ppi_;
  int hover_ = -1;
};

// Creates the controls, connects them, and lets the final Follow fill and place them. The model is
// kept by reference and must outlive the form. Order matters: Take and Follow touch nearly all the
// controls, so they must exist before either runs.
TDiagTextDlgForm::TDiagTextDlgForm(TDiagTextDlg& dialog, QWidget* parent)
    : TDlgForm(TextItemHelp, parent), dialog_(dialog) {
  GroupBox1 = new QGroupBox(QStringLiteral("Type"), this);
  TextRB = new QRadioButton(QStringLiteral("Text"), GroupBox1);
  FormattedTextRB = new QRadioButton(QStringLiteral("Formatted text"), GroupBox1);
  InputRB = new QRadioButton(QStringLiteral("Input variable"), GroupBox1);
  OutputRB = new QRadioButton(QStringLiteral("Output variable"), GroupBox1);
  auto* kinds = new QVBoxLayout(GroupBox1);
  for (QRadioButton* b : {TextRB, FormattedTextRB, InputRB, OutputRB}) kinds->addWidget(b);

  VariableList = new QGroupBox(this);
  ListBox1 = new QListWidget(VariableList);
  HideArrayVarsCB = new QCheckBox(QStringLiteral("Hide array variables"), VariableList);
  auto* list = new QVBoxLayout(VariableList);
  list->addWidget(ListBox1);
  list->addWidget(HideArrayVarsCB);

  textL = new QLabel(QStringLiteral("Text"), this);
  TextEdit = new QLineEdit(this);
  TextEdit->setMaxLength(static_cast<int>(MaxItemText));
  TextFormatBox = new QGroupBox(this);
  SubscriptB = new QPushButton(QStringLiteral("x\u2082"), TextFormatBox);
  SubscriptB->setToolTip(QStringLiteral("subscript"));
  SuperscriptB = new QPushButton(QStringLiteral("x\u00B2"), TextFormatBox);
  SuperscriptB->setToolTip(QStringLiteral("superscript"));
  const char* captions[3] = {"dwq", "DWQ", "\xA5\xB6\xAB"};
  const char* hints[3] = {"lowercase Greek letters", "uppercase Greek letters", "useful symbols"};
  auto* aids = new QHBoxLayout(TextFormatBox);
  aids->setContentsMargins(6, 2, 6, 2);
  aids->addWidget(SubscriptB);
  aids->addWidget(SuperscriptB);
  for (int i = 0; i < 3; ++i) {
    QString caption;
    // Each caption byte is a symbol font code, turned into a character and separated by spaces.
    // The cast to unsigned char keeps codes from 0x80 up from becoming negative where char is
    // signed.
    for (const char* c = captions[i]; *c; ++c)
      caption += (caption.isEmpty() ? QString() : QStringLiteral(" ")) +
                 SymbolText(static_cast<unsigned char>(*c));
    SymbolB[i] = new QPushButton(caption, TextFormatBox);
    SymbolB[i]->setToolTip(QString::fromLatin1(hints[i]));
    aids->addWidget(SymbolB[i]);
  }
  grid_ = new SymbolGrid(*this, logicalDpiX());
  Grid1 = grid_;

  ShowVarNameB = new QCheckBox(QStringLiteral("Include variable name"), this);
  ShowUnitsB = new QCheckBox(QStringLiteral("Include units"), this);
  EditButton = new QPushButton(QStringLiteral("Edit"), this);
  DrawSubsB = new QCheckBox(QStringLiteral("Format display"), this);
  TabLabel = new QLabel(QStringLiteral("Tab order"), this);
  TabEdit = new QSpinBox(this);
  SliderCB = new QCheckBox(QStringLiteral("Slider input"), this);
  SliderBox = new QGroupBox(QStringLiteral("Slider Parameters"), this);
  SliderMinEdit = new QLineEdit(SliderBox);
  SliderMaxEdit = new QLineEdit(SliderBox);
  SliderWidthSpin = new QSpinBox(SliderBox);
  // Set before Follow assigns the value: a new spin box runs from 0 to 99 and would clamp a larger
  // width.
  SliderWidthSpin->setRange(TDiagTextDlg::SliderMinWidth, TDiagTextDlg::SliderMaxWidth);
  SliderIntegerCB = new QCheckBox(QStringLiteral("Integer values only"), SliderBox);
  SliderShowValueCB = new QCheckBox(QStringLiteral("Show value above slider"), SliderBox);
  auto* slider = new QGridLayout(SliderBox);
  slider->addWidget(new QLabel(QStringLiteral("Minimum"), SliderBox), 0, 0);
  slider->addWidget(SliderMinEdit, 0, 1);
  slider->addWidget(new QLabel(QStringLiteral("Maximum"), SliderBox), 1, 0);
  slider->addWidget(SliderMaxEdit, 1, 1);
  slider->addWidget(new QLabel(QStringLiteral("Width"), SliderBox), 2, 0);
  slider->addWidget(SliderWidthSpin, 2, 1);
  slider->addWidget(SliderIntegerCB, 3, 0, 1, 2);
  slider->addWidget(SliderShowValueCB, 4, 0, 1, 2);

  GroupBox3 = new QGroupBox(this);
  SFontBox = new QComboBox(GroupBox3);
  SFontBox->addItems({QStringLiteral("Default"), QStringLiteral("Arial"),
                      QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                      QStringLiteral("Symbol"), QStringLiteral("Century SchoolBk"),
                      QStringLiteral("Bookman Old Style"), QStringLiteral("MS Sans Serif")});
  SizeV = new QLineEdit(GroupBox3);
  TextColorBox = new QPushButton(GroupBox3);
  TextColorBox->setFixedSize(40, 20);
  // Without this policy a right click would not emit customContextMenuRequested, which is
  // connected below.
  TextColorBox->setContextMenuPolicy(Qt::CustomContextMenu);
  OpaqueBox = new QCheckBox(QStringLiteral("Background"), GroupBox3);
  FillColorBox = new QPushButton(GroupBox3);
  FillColorBox->setFixedSize(40, 20);
  FrameBox = new QCheckBox(QStringLiteral("Frame text"), GroupBox3);
  HideB = new QCheckBox(QStringLiteral("Hide"), GroupBox3);
  BoldBox = new QCheckBox(QStringLiteral("Bold"), GroupBox3);
  ItalicBox = new QCheckBox(QStringLiteral("Italic"), GroupBox3);
  UnderlineBox = new QCheckBox(QStringLiteral("Underline"), GroupBox3);
  // Its own box makes these two radio buttons a separate exclusive set, and lets Follow enable or
  // disable both through their parent.
  auto* orientation = new QGroupBox(QStringLiteral("Orientation"), GroupBox3);
  HorizontalB = new QRadioButton(QStringLiteral("Horizontal"), orientation);
  VerticalB = new QRadioButton(QStringLiteral("Vertical"), orientation);
  auto* orient = new QHBoxLayout(orientation);
  orient->addWidget(HorizontalB);
  orient->addWidget(VerticalB);
  ColorLabel = new QLabel(QStringLiteral("Color"), GroupBox3);
  auto* look = new QGridLayout(GroupBox3);
  look->setVerticalSpacing(2);
  look->addWidget(new QLabel(QStringLiteral("Font"), GroupBox3), 0, 0);
  look->addWidget(SFontBox, 0, 1, 1, 2);
  look->addWidget(new QLabel(QStringLiteral("Size"), GroupBox3), 1, 0);
  look->addWidget(SizeV, 1, 1);
  look->addWidget(ColorLabel, 2, 0);
  look->addWidget(TextColorBox, 2, 1);
  look->addWidget(OpaqueBox, 3, 0);
  look->addWidget(FillColorBox, 3, 1);
  look->addWidget(BoldBox, 4, 0);
  look->addWidget(ItalicBox, 4, 1);
  look->addWidget(UnderlineBox, 4, 2);
  look->addWidget(FrameBox, 5, 0);
  look->addWidget(HideB, 5, 1);
  look->addWidget(orientation, 6, 0, 1, 3);

  PositionBox = new QGroupBox(QStringLiteral("Location (pixels)"), this);
  LeftEdit = new QLineEdit(PositionBox);
  TopEdit = new QLineEdit(PositionBox);
  // At most four characters, so 9999 is the largest position that can be typed.
  for (QLineEdit* e : {LeftEdit, TopEdit}) e->setMaxLength(4);
  LeftLabel = new QLabel(QStringLiteral("Left"), PositionBox);
  TopLabel = new QLabel(QStringLiteral("Top"), PositionBox);
  auto* place = new QGridLayout(PositionBox);
  place->setVerticalSpacing(2);
  place->addWidget(LeftLabel, 0, 0);
  place->addWidget(LeftEdit, 0, 1);
  place->addWidget(TopLabel, 1, 0);
  place->addWidget(TopEdit, 1, 1);
  ObjectNameGroup = new QGroupBox(QStringLiteral("Name"), this);
  NameEdit = new QLineEdit(ObjectNameGroup);
  NameEdit->setMaxLength(static_cast<int>(TDiagTextDlg::NameEditLength));
  auto* name = new QHBoxLayout(ObjectNameGroup);
  name->setContentsMargins(6, 2, 6, 4);
  name->addWidget(NameEdit);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Apply = new QPushButton(QStringLiteral("Apply"), this);
  DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
  // The controls stand where the model's layout puts them (Follow).

  const auto handler = [this](auto* sender, auto signal, auto action) {
    // Wraps a model action in the full round: entries are taken first, so the action sees current
    // values and Follow does not overwrite unsaved ones. While Follow itself is changing controls,
    // their signals are ignored; otherwise refilling the list would start another round from
    // within.
    connect(sender, signal, this, [this, action](auto... args) {
      if (following_) return;
      Take();
      action(args...);
      Follow();
    });
  };
  handler(TextRB, &QRadioButton::clicked, [this](bool) { dialog_.TextRBClick(); });
  handler(InputRB, &QRadioButton::clicked, [this](bool) { dialog_.InputRBClick(); });
  handler(OutputRB, &QRadioButton::clicked, [this](bool) { dialog_.OutputRBClick(); });
  handler(FormattedTextRB, &QRadioButton::clicked,
          [this](bool) { dialog_.FormattedTextRBClick(); });
  // The row is handed over as an argument because Take does not read the list's selection.
  handler(ListBox1, &QListWidget::currentRowChanged,
          [this](int row) { dialog_.ListBox1Click(row); });
  handler(HideArrayVarsCB, &QCheckBox::clicked,
          [this](bool on) { dialog_.HideArrayVarsCBClick(on); });
  handler(ShowUnitsB, &QCheckBox::clicked, [this](bool on) { dialog_.ShowUnitsBClick(on); });
  handler(SliderCB, &QCheckBox::clicked, [this](bool on) { dialog_.SliderCBClick(on); });
  handler(EditButton, &QPushButton::clicked, [this](bool) { dialog_.EditButtonClick(); });
  handler(TextColorBox, &QPushButton::clicked, [this](bool) { dialog_.TextColorBoxClick(); });
  handler(TextColorBox, &QPushButton::customContextMenuRequested,
          [this](QPoint) { dialog_.TextColorBoxMouseUp(); });
  handler(FillColorBox, &QPushButton::clicked, [this](bool) { dialog_.FillColorBoxClick(); });
  // Connected directly, without Take and Follow: typing passes just the new text to the model, and
  // the other controls are neither read nor redrawn.
  connect(TextEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { dialog_.TextEditChange(FromQString(text)); });
  handler(NameEdit, &QLineEdit::textEdited,
          [this](const QString& text) { dialog_.NameEditChange(FromQString(text)); });
  handler(VerticalB, &QRadioButton::clicked, [this](bool) { dialog_.VerticalBClick(); });
  handler(HorizontalB, &QRadioButton::clicked, [this](bool) { dialog_.HorizontalBClick(); });
  // Take has just stored the text, start and length in the model. The wrapping changes the model's
  // text, and Follow shows it. The last argument is false for subscript and true for superscript.
  handler(SubscriptB, &QPushButton::clicked, [this](bool) {
    WrapSelection(dialog_.TextEdit, dialog_.TextSelStart, dialog_.TextSelLength, false);
  });
  handler(SuperscriptB, &QPushButton::clicked, [this](bool) {
    WrapSelection(dialog_.TextEdit, dialog_.TextSelStart, dialog_.TextSelLength, true);
  });
  for (int i = 0; i < 3; ++i) {
    // Uses pressed, not clicked, so that the user can press, drag onto a cell and release there.
    // The button's geometry is relative to TextFormatBox, hence the mapping into the form. Index 0
    // opens symbol row 1.
    connect(SymbolB[i], &QPushButton::pressed, this, [this, i] {
      Grid1->move(TextFormatBox->mapTo(this, SymbolB[i]->geometry().bottomLeft()));
      grid_->Open(i + 1);
    });
  }
  // When the model refuses, the focus moves to the entry at fault, and the form stays open unless
  // the model has set Closed.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    Take();
    if (!dialog_.OKBtnClick()) FocusRefused();
    CloseIfDone();
  });
  connect(Apply, &QPushButton::clicked, this, [this] {
    Take();
    dialog_.ApplyClick();
    // Follow comes before FocusRefused, because setting the text of an entry again would clear the
    // selection made there.
    Follow();
    FocusRefused();
  });
  // The entries are not taken here, as the model's delete does not get edits that were not yet
  // stored.
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    dialog_.DeleteBtnClick();
    CloseIfDone();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  // Escape and the window's close button end in rejected as well, so cancelling is handled here
  // once for all of them. The test skips the model's cancel if it has already closed.
  connect(this, &QDialog::rejected, this, [this] {
    if (!dialog_.Closed) dialog_.CancelBtnClick();
  });
  Follow();
}

// After a press on a symbol button, Qt sends the release to that button, which passes it up to the
// form if the pointer has left it. The position goes on in global coordinates because the grid has
// its own origin.
void TDiagTextDlgForm::mouseReleaseEvent(QMouseEvent* event) {
  if (Grid1->isVisible()) grid_->Release(event->globalPosition().toPoint());
  TDlgForm::mouseReleaseEvent(event);
}

// Hides the grid wherever the button was released; a release outside the cells inserts nothing.
// The position is in the grid's coordinates.
void TDiagTextDlgForm::SymbolMouseUp(int row, QPoint at) {
  Grid1->hide();
  const auto cell = SymbolCellAt(at.x(), at.y(), logicalDpiX());
  if (!cell) return;
  Take();
  const std::int32_t caret = InsertSymbolCode(dialog_.TextEdit, dialog_.TextSelStart, row, *cell);
  Follow();
  // Must follow Follow, whose setText leaves the cursor at the end of the text; the caret belongs
  // where InsertSymbolCode put it.
  TextEdit->setCursorPosition(caret);
  TextEdit->setFocus();
}

// Copies the typed and ticked entries into the model. The item kind, colours, orientation and list
// row are not read here: they reach the model through their own click handlers.
void TDiagTextDlgForm::Take() {
  TDiagTextDlg& d = dialog_;
  d.TextEdit = FromQString(TextEdit->text());
  // selectionStart is -1 with nothing selected, so the cursor position stands in. A cursor at 3
  // without a selection gives start 3, length 0.
  d.TextSelStart =
      TextEdit->hasSelectedText() ? TextEdit->selectionStart() : TextEdit->cursorPosition();
  d.TextSelLength = static_cast<std::int32_t>(TextEdit->selectedText().size());
  d.ShowVarNameB = ShowVarNameB->isChecked();
  d.ShowUnitsB = ShowUnitsB->isChecked();
  d.DrawSubsB = DrawSubsB->isChecked();
  d.TabEdit = TabEdit->value();
  d.SliderCB = SliderCB->isChecked();
  d.SliderMinEdit = FromQString(SliderMinEdit->text());
  d.SliderMaxEdit = FromQString(SliderMaxEdit->text());
  d.SliderWidthSpin = SliderWidthSpin->value();
  d.SliderIntegerCB = SliderIntegerCB->isChecked();
  d.SliderShowValueCB = SliderShowValueCB->isChecked();
  d.SFontBox = SFontBox->currentIndex();
  d.SizeV = FromQString(SizeV->text());
  d.OpaqueBox = OpaqueBox->isChecked();
  d.HideB = HideB->isChecked();
  d.BoldOn = BoldBox->isChecked();
  d.ItalicOn = ItalicBox->isChecked();
  d.UnderlineOn = UnderlineBox->isChecked();
  d.LeftEdit = FromQString(LeftEdit->text());
  d.TopEdit = FromQString(TopEdit->text());
  d.NameEdit = FromQString(NameEdit->text());
  // Until the editor has been created, the model keeps the rich text it already has.
  if (aRichEdit != nullptr) d.aRichEdit = aRichEdit->RichTextStream();
  // Frame and background also go straight to the item, when the model has one.
  if (d.DiagramTextPtr != nullptr) {
    d.DiagramTextPtr->Box = FrameBox->isChecked();
    d.DiagramTextPtr->Opaque = OpaqueBox->isChecked();
  }
}

// Shows the whole model state. following_ stays set throughout, so the signals raised by these
// setters do not run model actions. An early return added here would have to clear it, or the
// handlers would stay silent.
void TDiagTextDlgForm::Follow() {
  following_ = true;
  const TDiagTextDlg& d = dialog_;
  setWindowTitle(ToQString(d.Caption));
  GroupBox1->setVisible(d.KindVisible);
  // FormattedKind outranks Kind: a formatted item ticks that button alone, even if Kind is
  // justtext.
  TextRB->setChecked(d.Kind == DiagTextType::justtext && !d.FormattedKind);
  FormattedTextRB->setChecked(d.FormattedKind);
  InputRB->setChecked(d.Kind == DiagTextType::inputvar && !d.FormattedKind);
  OutputRB->setChecked(d.Kind == DiagTextType::outputvar && !d.FormattedKind);
  FormattedTextRB->setEnabled(d.FormattedTextRBEnabled);
  InputRB->setEnabled(d.InputRBEnabled);
  OutputRB->setEnabled(d.OutputRBEnabled);
  VariableList->setVisible(d.VariableListVisible);
  VariableList->setTitle(ToQString(d.VariableListCaption));
  ListBox1->clear();
  for (const VariableListEntry& entry : d.ListBox1) ListBox1->addItem(ToQString(entry.Text));
  // The list was cleared, so the selection has to be set again from the model.
  ListBox1->setCurrentRow(d.ItemIndex);
  HideArrayVarsCB->setChecked(d.HideArrayVarsCB);
  HideArrayVarsCB->setEnabled(d.HideArrayVarsCBEnabled);
  textL->setVisible(d.TextEditVisible);
  TextEdit->setVisible(d.TextEditVisible);
  // Set only when different, because setText moves the cursor to the end and drops the selection.
  if (FromQString(TextEdit->text()) != d.TextEdit) TextEdit->setText(ToQString(d.TextEdit));
  TextFormatBox->setVisible(d.TextFormatBoxVisible);
  ShowVarNameB->setVisible(d.ShowVarNameBVisible);
  ShowVarNameB->setChecked(d.ShowVarNameB);
  ShowUnitsB->setVisible(d.ShowUnitsBVisible);
  ShowUnitsB->setChecked(d.ShowUnitsB);
  ShowUnitsB->setText(ToQString(d.ShowUnitsBCaption));
  EditButton->setVisible(d.EditButtonVisible);
  DrawSubsB->setVisible(d.DrawSubsBVisible);
  DrawSubsB->setChecked(d.DrawSubsB);
  TabLabel->setVisible(d.TabVisible);
  TabEdit->setVisible(d.TabVisible);
  // The range precedes the value, which is clamped to it. TabMax 5 gives 1 to 5; TabMax 0 gives 0
  // to 1, so that 0 can be shown.
  TabEdit->setRange(d.TabMax > 0 ? 1 : 0, std::max(d.TabMax, 1));
  TabEdit->setValue(d.TabEdit);
  SliderCB->setVisible(d.SliderCBVisible);
  SliderCB->setChecked(d.SliderCB);
  SliderBox->setVisible(d.SliderBoxVisible);
  SliderMinEdit->setText(ToQString(d.SliderMinEdit));
  SliderMaxEdit->setText(ToQString(d.SliderMaxEdit));
  SliderWidthSpin->setValue(d.SliderWidthSpin);
  SliderIntegerCB->setChecked(d.SliderIntegerCB);
  SliderShowValueCB->setChecked(d.SliderShowValueCB);
  GroupBox3->setVisible(d.GroupBox3Visible);
  SFontBox->setCurrentIndex(d.SFontBox);
  SizeV->setText(ToQString(d.SizeV));
  ShowColor(*TextColorBox, d.TextColorBox);
  ShowColor(*FillColorBox, d.FillColorBox);
  OpaqueBox->setChecked(d.OpaqueBox);
  FrameBox->setChecked(d.FrameBox);
  HideB->setChecked(d.HideB);
  BoldBox->setChecked(d.BoldOn);
  ItalicBox->setChecked(d.ItalicOn);
  UnderlineBox->setChecked(d.UnderlineOn);
  HorizontalB->setChecked(d.HorizontalB);
  VerticalB->setChecked(!d.HorizontalB);
  // The parent is the Orientation box, so both radio buttons change together.
  HorizontalB->parentWidget()->setEnabled(d.OrientationEnabled);
  PositionBox->setVisible(d.PositionBoxVisible);
  LeftEdit->setText(ToQString(d.LeftEdit));
  TopEdit->setText(ToQString(d.TopEdit));
  ObjectNameGroup->setVisible(d.NameVisible && !d.MultiSelected);
  // NameEdit runs a full round on each keystroke; without this test the cursor would jump to the
  // end while the user types in the middle.
  if (FromQString(NameEdit->text()) != d.NameEdit) NameEdit->setText(ToQString(d.NameEdit));
  Apply->setVisible(d.ApplyVisible);
  Apply->setText(ToQString(d.ApplyCaption));
  DeleteBtn->setVisible(d.DeleteVisible);
  for (QWidget* label : {static_cast<QWidget*>(LeftLabel), static_cast<QWidget*>(TopLabel),
                         static_cast<QWidget*>(ColorLabel), static_cast<QWidget*>(HideB),
                         static_cast<QWidget*>(textL)})
    Underline(*label, d.BoundLabelsUnderlined);
  // The editor may be created here, so this must precede FollowLayout, which places it.
  FollowRichEdit();
  FollowLayout();
  following_ = false;
}

// Creates the rich-text editor the first time the model has a prepared object, and loads the
// model's text just then. Later calls only show or hide it, so switching the item type back and
// forth keeps the user's edits.
void TDiagTextDlgForm::FollowRichEdit() {
  PlotObjectRec* prepared = dialog_.theFormattedObjectPtr;
  if (prepared != nullptr && aRichEdit == nullptr) {
    aRichEdit = new TmyRichEdit(*prepared, this);
    aRichEdit->setFrameShape(QFrame::StyledPanel);
    aRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    aRichEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    aRichEdit->LoadRichText(dialog_.aRichEdit);
  }
  if (aRichEdit != nullptr) aRichEdit->setVisible(prepared != nullptr && dialog_.FormattedKind);
}

// Pairs each control with its rectangle in the model's layout. A control added to the form
// directly needs an entry here, or it stays where Qt first put it. The editor's entry is null
// until it exists, and is then skipped.
void TDiagTextDlgForm::FollowLayout() {
  const TextDialogLayout& l = dialog_.Layout;
  const std::pair<QWidget*, const TRect*> places[] = {{GroupBox1, &l.GroupBox1},
                                                      {VariableList, &l.VariableList},
                                                      {ShowVarNameB, &l.ShowVarNameB},
                                                      {ShowUnitsB, &l.ShowUnitsB},
                                                      {EditButton, &l.EditButton},
                                                      {DrawSubsB, &l.DrawSubsB},
                                                      {SliderCB, &l.SliderCB},
                                                      {TabLabel, &l.TabLabel},
                                                      {TabEdit, &l.TabEdit},
                                                      {textL, &l.textL},
                                                      {TextEdit, &l.TextEdit},
                                                      {TextFormatBox, &l.TextFormatBox},
                                                      {GroupBox3, &l.GroupBox3},
                                                      {PositionBox, &l.PositionBox},
                                                      {ObjectNameGroup, &l.ObjectNameGroup},
                                                      {SliderBox, &l.SliderBox},
                                                      {OKBtn, &l.OKBtn},
                                                      {Apply, &l.Apply},
                                                      {DeleteBtn, &l.DeleteBtn},
                                                      {CancelBtn, &l.CancelBtn},
                                                      {aRichEdit, &l.aRichEdit}};
  for (const auto& [widget, rect] : places)
    if (widget != nullptr) Place(*widget, *rect);
  // The layout sets the window size too, so the window can grow or shrink when the item type
  // changes, but not by the user's hand.
  setFixedSize(l.ClientWidth, l.ClientHeight);
}

// Moves the focus to the entry named by the model and selects its text, so that typing replaces
// it. None leaves the focus where it is.
void TDiagTextDlgForm::FocusRefused() {
  QLineEdit* entry = nullptr;
  switch (dialog_.Focus) {
    case TextDialogField::Size: entry = SizeV; break;
    case TextDialogField::Left: entry = LeftEdit; break;
    case TextDialogField::Top: entry = TopEdit; break;
    case TextDialogField::Name: entry = NameEdit; break;
    case TextDialogField::SliderMin: entry = SliderMinEdit; break;
    case TextDialogField::SliderMax: entry = SliderMaxEdit; break;
    // The list has no text to select, so it returns before the common ending, which needs a line
    // edit.
    case TextDialogField::VariableList: ListBox1->setFocus(); return;
    case TextDialogField::None: return;
  }
  entry->setFocus();
  entry->selectAll();
}

// Ends with accept even after a delete; this keeps rejected, and with it the model's cancel, from
// running.
void TDiagTextDlgForm::CloseIfDone() {
  if (dialog_.Closed) accept();
}

// The controls are filled once from the dialog model, and there is no Follow here. The edits stay
// in the controls until OKBtnClick reads them.
TModifyHotAreaDlgForm::TModifyHotAreaDlgForm(TModifyHotAreaDlg& dialog, QWidget* parent)
    : TDlgForm(HotAreaHelp, parent), dialog_(dialog) {
  setWindowTitle(QString::fromLatin1(TModifyHotAreaDlg::Caption));
  NameBox = new QLineEdit(ToQString(dialog.NameBox), this);
  AccessedFromBox = new QComboBox(this);
  // Added in the model's order, so the combo box index and AccessedFromIndex mean the same entry.
  for (const auto& [name, window] : dialog.AccessedFromBox)
    AccessedFromBox->addItem(ToQString(name));
  AccessedFromBox->setCurrentIndex(dialog.AccessedFromIndex);
  EnabledRB = new QCheckBox(QStringLiteral("Enabled"), this);
  EnabledRB->setChecked(dialog.EnabledRB);
  HomeButtonCB = new QCheckBox(ToQString(dialog.HomeButtonCaption), this);
  HomeButtonCB->setChecked(dialog.HomeButtonCB);
  auto* bounds = new QGroupBox(QStringLiteral("Location"), this);
  LeftBox = new QLineEdit(ToQString(dialog.LeftBox), bounds);
  TopBox = new QLineEdit(ToQString(dialog.TopBox), bounds);
  auto* boundsGrid = new QGridLayout(bounds);
  boundsGrid->addWidget(new QLabel(QStringLiteral("Left"), bounds), 0, 0);
  boundsGrid->addWidget(LeftBox, 0, 1);
  boundsGrid->addWidget(new QLabel(QStringLiteral("Top"), bounds), 1, 0);
  boundsGrid->addWidget(TopBox, 1, 1);
  auto* size = new QGroupBox(QStringLiteral("Size"), this);
  WidthBox = new QLineEdit(ToQString(dialog.WidthBox), size);
  HeightBox = new QLineEdit(ToQString(dialog.HeightBox), size);
  auto* sizeGrid = new QGridLayout(size);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Width"), size), 0, 0);
  sizeGrid->addWidget(WidthBox, 0, 1);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Height"), size), 1, 0);
  sizeGrid->addWidget(HeightBox, 1, 1);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Delete = new QPushButton(QStringLiteral("Delete"), this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Name:"), this), 0, 0);
  layout->addWidget(NameBox, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Accessed from:"), this), 1, 0);
  layout->addWidget(AccessedFromBox, 1, 1);
  layout->addWidget(EnabledRB, 2, 0);
  layout->addWidget(HomeButtonCB, 2, 1);
  layout->addWidget(bounds, 3, 0);
  layout->addWidget(size, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {OKBtn, Delete, CancelBtn}) buttons->addWidget(b);
  layout->addLayout(buttons, 4, 0, 1, 2);
  // Reported to the model at each click, which is why OKBtnClick does not read this box.
  connect(HomeButtonCB, &QCheckBox::clicked, this,
          [this](bool on) { dialog_.HomeButtonCBClick(on); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  connect(Delete, &QPushButton::clicked, this, [this] {
    dialog_.DeleteClick();
    accept();
  });
  EnabledRB->setFocus();
}

// Stores the entries and lets the model judge them. On refusal the form stays open with what was
// typed.
void TModifyHotAreaDlgForm::OKBtnClick() {
  dialog_.NameBox = FromQString(NameBox->text());
  dialog_.AccessedFromIndex = AccessedFromBox->currentIndex();
  dialog_.EnabledRB = EnabledRB->isChecked();
  dialog_.LeftBox = FromQString(LeftBox->text());
  dialog_.TopBox = FromQString(TopBox->text());
  dialog_.WidthBox = FromQString(WidthBox->text());
  dialog_.HeightBox = FromQString(HeightBox->text());
  if (dialog_.OKBtnClick()) {
    accept();
    return;
  }
  // Indexed by the numeric value of Focus: 0 moves nothing, 1 is LeftBox and 4 is HeightBox. The
  // order must match the enumeration, and a new value there needs an entry here.
  QLineEdit* boxes[] = {nullptr, LeftBox, TopBox, WidthBox, HeightBox};
  if (QLineEdit* box = boxes[static_cast<int>(dialog_.Focus)]) box->setFocus();
}

namespace {

// The bridge from the diagram code to the Qt forms. The text item and hot area calls ignore the
// result of exec, since the outcome is in the model; the strings dialog reports whether OK closed
// it.
class QtItemDialogs : public DiagramItemDialogs {
 public:
  QWidget* parent = nullptr;
  bool Available() override { return true; }
  void RunTextItemDialog(TDiagTextDlg& dialog) override {
    TDiagTextDlgForm form(dialog, parent);
    form.exec();
  }
  void RunHotAreaDialog(TModifyHotAreaDlg& dialog) override {
    TModifyHotAreaDlgForm form(dialog, parent);
    form.exec();
  }
  std::optional<std::string> AskNewStringVariable() override {
    return UI().InputBox("New String Variable", "Enter string variable name", "");
  }
  bool ShowStringsDialog(TGetDiagramStrings& dialog) override {
    TGetDiagramStringsForm form(dialog, parent);
    return form.exec() == QDialog::Accepted;
  }
};

}  // namespace

// Makes the Qt forms available with the given parent window, or withdraws them when it is null.
// The runner is static, so the pointer handed out stays valid after this returns. The parent is a
// plain pointer used for later dialogs, so call this with null before that window is destroyed.
void RegisterQtItemDialogs(QWidget* parent) {
  static QtItemDialogs dialogs;
  dialogs.parent = parent;
  DiagramItemDialogRunners().Set(parent ? &dialogs : nullptr);
}

}  // namespace zol
