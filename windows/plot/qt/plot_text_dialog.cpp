/*
 * Puts a PlotTextDialog model on screen and carries the user's input to it. Most signals end in
 * Run, which reads the widgets into the model, calls one handler there, shows the model again with
 * Sync and lets Finish act on the focus and result the handler asked for. Sync holds syncing_
 * while it writes to the widgets, so that the signals this raises start no further Run. The symbol
 * buttons use the same path for press and release, but a pointer move goes straight to the model.
 * The model has to be prepared before the dialog is built, as the constructor activates it.
 */
#include "windows/plot/qt/plot_text_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "core/qt/font_selection.h"
#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "plot/qt/painter_canvas.h"

namespace zol {

namespace {

// The accent mark (byte 1) has no place in code page 1252: the edit shows it
// as a triangular bullet.
constexpr char16_t AccentMarkShown = 0x2023;

// The swap is one character for one, so it shifts no cursor or selection position.
QString EditText(const std::string& bytes) {
  QString text = ToQString(bytes);
  text.replace(QChar(1), QChar(AccentMarkShown));
  return text;
}

// The way back from EditText. The bullet has to become character 1 before the conversion, as the
// code page has no bullet of this shape. A bullet typed or pasted by the user turns into an accent
// mark as well.
std::string EditBytes(QString shown) {
  shown.replace(QChar(AccentMarkShown), QChar(1));
  return FromQString(shown);
}

void Show(QWidget* widget, const TextDialogControl& control) {
  widget->setVisible(control.Visible);
  widget->setEnabled(control.Enabled);
}

void ShowChecked(QAbstractButton* button, const TextDialogControl& control) {
  Show(button, control);
  button->setChecked(control.Checked);
}

// The list is filled again when its entries changed, not only their number
// (a switch between variables and curves may keep the count).
void ShowTextChoiceList(QComboBox* box, const std::vector<std::string>& items, int index) {
  bool same = box->count() == static_cast<int>(items.size());
  // The texts are compared in their shown form, as EditText made them, and the first difference
  // ends the loop. An unchanged list is not rebuilt, which also keeps any icons its entries have.
  for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == EditText(items[i]);
  if (!same) {
    box->clear();
    for (const std::string& item : items) box->addItem(EditText(item));
  }
  // Set after the filling, because clear() loses the current entry and the first item added
  // becomes current. An index of -1 shows no entry as chosen.
  box->setCurrentIndex(index);
}

QToolButton* StyleButton(const QString& caption, const QString& hint, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setToolTip(hint);
  button->setFixedSize(24, 22);
  return button;
}

QSpinBox* Spin(int low, int high, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(low, high);
  return spin;
}

// The legend entries: "None", then each curve's line sample and symbol
// (3-D points draw their own symbols).
void FillLegendBox(QComboBox* box, const PlotTextDialog& model) {
  // The entries read "None", "1", "2" and so on, and the index equals the curve number. Sync
  // compares these texts with the model's LegendItems; if they differed, it would refill the box
  // with plain text and the samples would be gone.
  box->clear();
  box->addItem(QStringLiteral("None"));
  const QSize size(72, 16);
  box->setIconSize(size);
  for (int k = 1; k <= model.NPlots; ++k) {
    QPixmap sample(size);
    sample.fill(Qt::white);
    {
      // The inner block ends the painter before the pixmap is made into an icon; a pixmap should
      // not be copied while it is still painted on.
      QPainter painter(&sample);
      painter.setPen(ColorNoToColor(model.LegendColorNo(k)));
      DrawLineStyleSample(painter, model.LegendLineKind(k), sample.rect(), false, 0);
      PainterCanvas canvas(painter);
      // With the 72 by 16 sample the symbol may use 4 to 68 across and 2 to 14 down, and its
      // centre is at 36, 8.
      const TRect cell{4, 2, size.width() - 4, size.height() - 2};
      model.DrawLegendSymbol(canvas, k, size.width() / 2, size.height() / 2, cell);
    }
    box->addItem(QIcon(sample), QString::number(k));
  }
}

}  // namespace

SymbolGridView::SymbolGridView(PlotTextDialog& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  // The size follows the screen's resolution, with two pixels added for the outline's edges. A
  // cell size of 20 and six columns, for example, give a width of 122.
  const int c = PlotTextDialog::GridCellSize(logicalDpiX());
  setFixedSize(c * PlotTextDialog::GridColumns + 2, c * PlotTextDialog::GridRows + 2);
  setAutoFillBackground(true);
}

void SymbolGridView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int dpi = logicalDpiX();
  const int c = PlotTextDialog::GridCellSize(dpi);
  painter.fillRect(rect(), palette().button());
  QFont font(QStringLiteral("Symbol"));
  font.setPointSize(10);
  painter.setFont(font);
  // The characters come from the set of the button pressed last, as SymbolTag holds it, so one
  // view serves all three buttons.
  const std::string set = PlotTextDialog::SymbolSet(model_.SymbolTag);
  for (int cell = 0; cell < static_cast<int>(set.size()); ++cell) {
    // The cells run row by row: with six columns, cell 21 is in column 3 of row 3, both counted
    // from 0.
    const int i = cell % PlotTextDialog::GridColumns, j = cell / PlotTextDialog::GridColumns;
    const QRect box(i * c + 2, j * c + 1, c, c);
    painter.drawText(box.adjusted(0, 0, -2, -2), Qt::AlignCenter,
                     DrawingText(std::string(1, set[cell]), true));
    // The last three cells handled here get a mark over their character: a dot, a bar and a caret.
    // The comma joins setBrush and drawEllipse into one statement, so that both depend on the
    // condition; braces are needed if it is split.
    if (model_.SymbolTag == 3 && cell == 21)
      painter.setBrush(Qt::black),
          painter.drawEllipse(QPoint(box.center().x() - 1, box.top() + 2), 1, 1);
    // Half the bar's length scales with the resolution: 5 pixels at 96 dpi, and 7 at 144 dpi after
    // integer division.
    if (model_.SymbolTag == 3 && cell == 22)
      painter.drawLine(box.center().x() - 5 * dpi / 96, box.top() + 1,
                       box.center().x() + 5 * dpi / 96, box.top() + 1);
    if (model_.SymbolTag == 3 && cell == 23) {
      const int x = box.center().x() - 1, y = box.top() + 2;
      painter.drawLine(x - 3, y + 2, x, y);
      painter.drawLine(x, y, x + 3, y + 2);
    }
  }
  const TRect r = model_.aRect;
  // An empty rectangle, or one starting left of -1, draws no outline. The test allows -1 because
  // the outline is drawn one pixel further right.
  if (r.Left >= -1 && r.Right > r.Left) {
    // The dot above leaves a black brush in the painter, which would fill the outlined cell and
    // hide its character.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(r.Left + 1, r.Top), QPoint(r.Right + 1, r.Bottom)));
  }
}

SymbolButton::SymbolButton(TPlotTextDlg& dialog, int tag, QWidget* parent)
    : QToolButton(parent), dialog_(dialog), tag_(tag) {
  setFixedHeight(22);
}

void SymbolButton::mousePressEvent(QMouseEvent* event) {
  QToolButton::mousePressEvent(event);
  // The Run shows the grid through Sync if the model made it visible. The tag tells the model
  // which set of symbols is wanted.
  dialog_.Run([this](PlotTextDialog& m) { m.SymbolButtonDown(tag_); });
  dialog_.Grid1->raise();
  dialog_.Grid1->update();
}

// Without mouse tracking, moves arrive only while a mouse button is held, and they come to this
// button even when the pointer is over the grid. The position is therefore mapped into the grid by
// way of the screen. Run is left out, so that a move neither reads the widgets nor writes them
// again; only the grid is repainted.
void SymbolButton::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = dialog_.Grid1->mapFromGlobal(event->globalPosition().toPoint());
  dialog_.Model().SymbolGridMove(at.x(), at.y(), dialog_.Grid1->logicalDpiX());
  dialog_.Grid1->update();
}

void SymbolButton::mouseReleaseEvent(QMouseEvent* event) {
  QToolButton::mouseReleaseEvent(event);
  const QPoint at = dialog_.Grid1->mapFromGlobal(event->globalPosition().toPoint());
  const int dpi = dialog_.Grid1->logicalDpiX();
  // The position is that of the release itself, not of the last move. Run reads the text and the
  // selection of TextEdit first, so SymbolButtonUp works on what the edit shows now.
  dialog_.Run([&](PlotTextDialog& m) { m.SymbolButtonUp(at.x(), at.y(), dpi); });
  // The focus returns to the edit, so that typing can go on after the symbol.
  dialog_.TextEdit->setFocus();
}

namespace {

// The preview: the item as the plot would draw it.
class PreviewBox : public QWidget {
 public:
  PreviewBox(PlotTextDialog& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFixedSize(342, 82);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    PainterCanvas canvas(painter);
    model_.DrawPreview(canvas, width(), height());
  }
  // A click on the preview leaves no control active.
  void mousePressEvent(QMouseEvent*) override {
    // Taking the focus from SizeV also ends an edit in progress there, which runs SizeVExit.
    if (QWidget* active = window()->focusWidget()) active->clearFocus();
  }

 private:
  PlotTextDialog& model_;
};

}  // namespace

// Builds the widgets from top to bottom, connects their signals, and then activates and shows the
// model. The widgets belong to their Qt parents, so the dialog deletes none of them itself. The
// model is held by reference and has to outlive the dialog.
TPlotTextDlg::TPlotTextDlg(PlotTextDialog& model, QWidget* parent)
    : TDlgForm(PlotTextDialog::HelpTopic, parent), model_(model) {
  auto* top = new QVBoxLayout(this);
  PaintText = new PreviewBox(model_, this);
  top->addWidget(PaintText, 0, Qt::AlignHCenter);

  TextInputBox = new QGroupBox(this);
  auto* input = new QGridLayout(TextInputBox);
  TextRB = new QRadioButton(QStringLiteral("Text item"), TextInputBox);
  ZOLVarRB = new QRadioButton(QStringLiteral("ZOL variable"), TextInputBox);
  IntegralRB = new QRadioButton(QStringLiteral("Integral"), TextInputBox);
  input->addWidget(TextRB, 0, 0);
  input->addWidget(ZOLVarRB, 0, 1);
  input->addWidget(IntegralRB, 0, 2);
  TextEdit = new QLineEdit(TextInputBox);
  TextEdit->setMaxLength(static_cast<int>(PlotTextDialog::MaxTextLength));
  input->addWidget(TextEdit, 1, 0, 1, 3);
  // This box and TextEdit take turns: Sync shows the box for a variable or an integral and hides
  // the edit then.
  VariableBox = new QComboBox(TextInputBox);
  VariableBox->setMaxVisibleItems(20);
  input->addWidget(VariableBox, 2, 0, 1, 3);
  AutoUpdateCB = new QCheckBox(QStringLiteral("Auto Update"), TextInputBox);
  ShowVarNameCB = new QCheckBox(QStringLiteral("Show  name"), TextInputBox);
  ShowVarUnitsCB = new QCheckBox(QStringLiteral("Show units"), TextInputBox);
  input->addWidget(AutoUpdateCB, 3, 0);
  input->addWidget(ShowVarNameCB, 3, 1);
  input->addWidget(ShowVarUnitsCB, 3, 2);
  top->addWidget(TextInputBox);

  auto* format = new QGroupBox(this);
  // A click on the format group's free space takes the focus there.
  format->setFocusPolicy(Qt::ClickFocus);
  auto* grid = new QGridLayout(format);
  // The model receives the position in this list, not the name, so the order of the entries must
  // agree with the model's font numbers.
  SFontBox = new QComboBox(format);
  for (const char* name : {"Default", "Arial", "Times New Roman", "Courier New", "Symbol",
                           "Century SchoolBk", "Bookman Old Style", "MS Sans Serif"})
    SFontBox->addItem(QString::fromLatin1(name));
  grid->addWidget(SFontBox, 0, 0, 1, 3);
  SizeL = new QLabel(QStringLiteral("Size"), format);
  SizeV = new QLineEdit(format);
  SizeV->setFixedWidth(36);
  SizeUpDown = Spin(-5, 15, format);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(SizeL);
  sizeRow->addWidget(SizeV);
  sizeRow->addWidget(SizeUpDown);
  grid->addLayout(sizeRow, 0, 3, 1, 2);
  ColorBox = new QComboBox(format);
  // Entry i shows colour number i, so the index of the box serves as the colour number in the
  // model.
  for (int i = 0; i < 16; ++i) {
    QPixmap swatch(40, 12);
    swatch.fill(ColorNoToColor(i));
    ColorBox->addItem(QIcon(swatch), QString());
  }
  ColorBox->setIconSize(QSize(40, 12));
  grid->addWidget(ColorBox, 1, 0, 1, 2);
  OpaqueBox = new QCheckBox(QStringLiteral("Opaque background"), format);
  FrameBox = new QCheckBox(QStringLiteral("Frame text"), format);
  grid->addWidget(OpaqueBox, 1, 2, 1, 3);
  Label1 = new QLabel(QStringLiteral("Legend symbol"), format);
  LegendBox = new QComboBox(format);
  auto* legendRow = new QHBoxLayout;
  legendRow->addWidget(Label1);
  legendRow->addWidget(LegendBox);
  grid->addLayout(legendRow, 2, 0, 1, 3);
  grid->addWidget(FrameBox, 2, 3, 1, 2);
  auto* styleRow = new QHBoxLayout;
  BoldButton = StyleButton(QStringLiteral("B"), QStringLiteral("bold"), format);
  ItalicButton = StyleButton(QStringLiteral("I"), QStringLiteral("italic"), format);
  UnderlineButton = StyleButton(QStringLiteral("U"), QStringLiteral("underline"), format);
  SubscriptB = StyleButton(QStringLiteral("x₂"), QStringLiteral("subscript"), format);
  SuperscriptB = StyleButton(QStringLiteral("x²"), QStringLiteral("superscript"), format);
  NewLineB = StyleButton(QStringLiteral("↵"), QStringLiteral("new line"), format);
  for (QToolButton* b :
       {BoldButton, ItalicButton, UnderlineButton, SubscriptB, SuperscriptB, NewLineB})
    styleRow->addWidget(b);
  // The row holds both buttons and check boxes for the three styles. Sync sets the visibility of
  // each from the model, so either kind can be shown.
  BoldCB = new QCheckBox(QStringLiteral("Bold"), format);
  ItalicCB = new QCheckBox(QStringLiteral("Italic"), format);
  UnderlineCB = new QCheckBox(QStringLiteral("Underline"), format);
  for (QCheckBox* b : {BoldCB, ItalicCB, UnderlineCB}) styleRow->addWidget(b);
  Symbol1B = new SymbolButton(*this, 1, format);
  Symbol2B = new SymbolButton(*this, 2, format);
  Symbol3B = new SymbolButton(*this, 3, format);
  Symbol1B->setText(DrawingText("d w q", true));
  Symbol1B->setToolTip(QStringLiteral("lowercase Greek letters"));
  Symbol2B->setText(DrawingText("D W Q", true));
  Symbol2B->setToolTip(QStringLiteral("uppercase Greek letters"));
  Symbol3B->setText(DrawingText("\xA5 \xB6 \xAB", true));
  Symbol3B->setToolTip(QStringLiteral("useful symbols"));
  for (QToolButton* b : {Symbol1B, Symbol2B, Symbol3B}) styleRow->addWidget(b);
  styleRow->addStretch();
  grid->addLayout(styleRow, 3, 0, 1, 5);
  HorizontalBox = new QRadioButton(QStringLiteral("Horizontal"), format);
  VerticalBox = new QRadioButton(QStringLiteral("Vertical"), format);
  AngleRB = new QRadioButton(format);
  OrientationEdit = Spin(-90, 90, format);
  auto* angleRow = new QHBoxLayout;
  angleRow->addWidget(HorizontalBox);
  angleRow->addWidget(VerticalBox);
  angleRow->addWidget(AngleRB);
  angleRow->addWidget(OrientationEdit);
  angleRow->addWidget(new QLabel(QStringLiteral("deg"), format));
  angleRow->addStretch();
  grid->addLayout(angleRow, 4, 0, 1, 5);
  top->addWidget(format);
  // The grid floats over the orientation row while a symbol button is held.
  Grid1 = new SymbolGridView(model_, this);
  // No layout holds the grid, so it takes up no space. Sync moves it to its place and shows or
  // hides it by the model's SymbolGrid.
  Grid1->hide();

  PointIndexGroup = new QGroupBox(QStringLiteral("Link Text to Data Point in Plot"), this);
  auto* point = new QGridLayout(PointIndexGroup);
  PlotListBox = new QComboBox(PointIndexGroup);
  point->addWidget(PlotListBox, 0, 0, 1, 6);
  // This upper limit is only a start; Sync replaces it with the model's SpinIndexMax.
  SpinIndex = Spin(0, 9999999, PointIndexGroup);
  SpinX = Spin(-9999, 9999, PointIndexGroup);
  SpinY = Spin(-9999, 9999, PointIndexGroup);
  point->addWidget(new QLabel(QStringLiteral("Point No:"), PointIndexGroup), 1, 0);
  point->addWidget(SpinIndex, 1, 1);
  point->addWidget(new QLabel(QStringLiteral("Offset   X: "), PointIndexGroup), 1, 2);
  point->addWidget(SpinX, 1, 3);
  point->addWidget(new QLabel(QStringLiteral("Y:"), PointIndexGroup), 1, 4);
  point->addWidget(SpinY, 1, 5);
  top->addWidget(PointIndexGroup);

  AnimationGroup = new QGroupBox(QStringLiteral("Time Series Display"), this);
  auto* animation = new QHBoxLayout(AnimationGroup);
  animation->addWidget(new QLabel(QStringLiteral("Display if frame #"), AnimationGroup));
  EqualGreaterCB = new QComboBox(AnimationGroup);
  EqualGreaterCB->addItems({QStringLiteral(" ="), QStringLiteral(">=")});
  animation->addWidget(EqualGreaterCB);
  SpinFrame = Spin(0, 100000, AnimationGroup);
  animation->addWidget(SpinFrame);
  top->addWidget(AnimationGroup);

  auto* buttons = new QHBoxLayout;
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  ApplyBtn = new QPushButton(QStringLiteral("Apply"), this);
  DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
  OKBtn->setDefault(true);
  for (QPushButton* b : {OKBtn, CancelBtn, ApplyBtn, DeleteBtn}) buttons->addWidget(b);
  top->addLayout(buttons);
  setFixedWidth(PlotTextDialog::ClientWidth);

  // Ties a button to a model handler without arguments. The inner lambda copies the handler
  // pointer, because the parameter is gone by the time the button is clicked.
  const auto click = [this](QAbstractButton* b, void (PlotTextDialog::*handler)()) {
    connect(b, &QAbstractButton::clicked, this, [this, handler] {
      if (!syncing_) Run([handler](PlotTextDialog& m) { (m.*handler)(); });
    });
  };
  click(TextRB, &PlotTextDialog::TextRBClick);
  click(ZOLVarRB, &PlotTextDialog::ZOLVarRBClick);
  click(IntegralRB, &PlotTextDialog::IntegralRBClick);
  // The three check boxes share one handler. ReadWidgets has stored all three states in the model
  // before it is called.
  click(ShowVarNameCB, &PlotTextDialog::ShowVarNameCBClick);
  click(ShowVarUnitsCB, &PlotTextDialog::ShowVarNameCBClick);
  click(AutoUpdateCB, &PlotTextDialog::ShowVarNameCBClick);
  click(BoldButton, &PlotTextDialog::BoldButtonClick);
  click(ItalicButton, &PlotTextDialog::ItalicButtonClick);
  click(UnderlineButton, &PlotTextDialog::UnderlineButtonClick);
  click(SubscriptB, &PlotTextDialog::SubscriptBClick);
  click(SuperscriptB, &PlotTextDialog::SuperscriptBClick);
  click(NewLineB, &PlotTextDialog::NewLineBClick);
  click(OKBtn, &PlotTextDialog::OKBtnClick);
  click(ApplyBtn, &PlotTextDialog::ApplyBtnClick);
  click(CancelBtn, &PlotTextDialog::CancelBtnClick);
  click(DeleteBtn, &PlotTextDialog::DeleteBtnClick);
  // These have no handler of their own. The empty Run still reads their states into the model and
  // repaints the preview. The casts give the list one common element type, which the loop needs.
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(OpaqueBox), static_cast<QAbstractButton*>(FrameBox),
        static_cast<QAbstractButton*>(HorizontalBox), static_cast<QAbstractButton*>(VerticalBox),
        static_cast<QAbstractButton*>(AngleRB), static_cast<QAbstractButton*>(BoldCB),
        static_cast<QAbstractButton*>(ItalicCB), static_cast<QAbstractButton*>(UnderlineCB)})
    connect(b, &QAbstractButton::clicked, this, [this] {
      if (!syncing_) Run([](PlotTextDialog&) {});
    });
  const auto choice = [this](QComboBox* box, void (PlotTextDialog::*handler)()) {
    // The activated signal comes from a choice by the user, even of the entry already shown, and
    // not from setCurrentIndex.
    connect(box, &QComboBox::activated, this, [this, handler] {
      if (!syncing_) Run([handler](PlotTextDialog& m) { (m.*handler)(); });
    });
  };
  choice(VariableBox, &PlotTextDialog::VariableBoxChange);
  choice(SFontBox, &PlotTextDialog::SFontBoxChange);
  choice(ColorBox, &PlotTextDialog::ColorBoxChange);
  choice(LegendBox, &PlotTextDialog::LegendBoxChange);
  choice(PlotListBox, &PlotTextDialog::PlotListBoxChange);
  connect(TextEdit, &QLineEdit::textEdited, this, [this] {
    if (!syncing_) Run([](PlotTextDialog& m) { m.TextEditChange(); });
  });
  // The handler waits until Return is pressed or the edit loses the focus, so a half-typed size
  // does not set off SizeVExit.
  connect(SizeV, &QLineEdit::editingFinished, this, [this] {
    if (!syncing_) Run([](PlotTextDialog& m) { m.SizeVExit(); });
  });
  // A spin box emits valueChanged for setValue as well, so here the syncing_ test is essential:
  // without it, Sync would start another Run from inside itself. The new value is passed along,
  // since ReadWidgets does not read this box.
  connect(SizeUpDown, &QSpinBox::valueChanged, this, [this](int value) {
    if (!syncing_) Run([value](PlotTextDialog& m) { m.SizeUpDownClick(value); });
  });
  for (QSpinBox* spin : {SpinIndex, SpinX, SpinY, SpinFrame, OrientationEdit})
    connect(spin, &QSpinBox::valueChanged, this, [this] {
      if (!syncing_) Run([](PlotTextDialog&) {});
    });

  // The order counts: the model is activated before its state is shown, and the legend samples are
  // in place before Sync compares the entries.
  model_.FormActivate();
  FillLegendBox(LegendBox, model_);
  Label1->setMinimumWidth(Label1->sizeHint().width());
  Sync();
  // The first focus is set here and not by Finish, which gives no focus to VariableBox. The
  // request is then cleared, so the first Run does not repeat it.
  if (model_.FocusRequest == PlotTextDialog::Focus::TextEdit) TextEdit->setFocus();
  if (model_.FocusRequest == PlotTextDialog::Focus::VariableBox) VariableBox->setFocus();
  model_.FocusRequest = PlotTextDialog::Focus::None;
}

// Copies into the model what the user may have changed since the last Sync. The three radio
// buttons for the kind of text and SizeUpDown are left out; the model learns of those through
// their own handlers. A new input widget has to be added both here and in Sync, or the next Sync
// puts back the model's old value.
void TPlotTextDlg::ReadWidgets() {
  PlotTextDialog& m = model_;
  m.TextEdit.Text = EditBytes(TextEdit->text());
  // Without a selection selectionStart() gives -1, so the cursor position stands in for it with a
  // length of 0.
  if (TextEdit->hasSelectedText()) {
    m.TextEdit.SelStart = TextEdit->selectionStart();
    m.TextEdit.SelLength = TextEdit->selectionLength();
  } else {
    m.TextEdit.SelStart = TextEdit->cursorPosition();
    m.TextEdit.SelLength = 0;
  }
  m.VariableBox.Value = VariableBox->currentIndex();
  m.AutoUpdateCB.Checked = AutoUpdateCB->isChecked();
  m.ShowVarNameCB.Checked = ShowVarNameCB->isChecked();
  m.ShowVarUnitsCB.Checked = ShowVarUnitsCB->isChecked();
  m.SFontBox.Value = SFontBox->currentIndex();
  m.SizeV.Text = EditBytes(SizeV->text());
  m.ColorBox.Value = ColorBox->currentIndex();
  m.OpaqueBox.Checked = OpaqueBox->isChecked();
  m.FrameBox.Checked = FrameBox->isChecked();
  // An empty box has the index -1, which becomes 0 here, the entry "None". PlotListBox is treated
  // alike below.
  m.LegendBox.Value = std::max(0, LegendBox->currentIndex());
  m.BoldCB.Checked = BoldCB->isChecked();
  m.ItalicCB.Checked = ItalicCB->isChecked();
  m.UnderlineCB.Checked = UnderlineCB->isChecked();
  m.HorizontalBox.Checked = HorizontalBox->isChecked();
  m.VerticalBox.Checked = VerticalBox->isChecked();
  m.AngleRB.Checked = AngleRB->isChecked();
  m.OrientationEdit.Value = OrientationEdit->value();
  m.PlotListBox.Value = std::max(0, PlotListBox->currentIndex());
  m.SpinIndex.Value = SpinIndex->value();
  m.SpinX.Value = SpinX->value();
  m.SpinY.Value = SpinY->value();
  m.EqualGreaterCB.Value = EqualGreaterCB->currentIndex();
  m.SpinFrame.Value = SpinFrame->value();
}

// The widgets must be read before the handler runs; otherwise it would work on old values and Sync
// would then overwrite the user's input. Finish comes last, as it may close the dialog. The symbol
// buttons above use this template too, so its definition has to stay in this source file.
template <class Handler>
void TPlotTextDlg::Run(Handler handler) {
  ReadWidgets();
  handler(model_);
  Sync();
  Finish();
}

void TPlotTextDlg::Finish() {
  using Focus = PlotTextDialog::Focus;
  if (model_.FocusRequest == Focus::SizeV) {
    SizeV->setFocus();
    SizeV->selectAll();
  } else if (model_.FocusRequest == Focus::TextEdit) {
    TextEdit->setFocus();
  }
  // Cleared so that a later Run, which may ask for no focus, does not move it again.
  model_.FocusRequest = Focus::None;
  // Any other result leaves the dialog open.
  if (model_.ModalResult == PlotTextDialog::Result::OK) accept();
  if (model_.ModalResult == PlotTextDialog::Result::Cancel) reject();
}

void TPlotTextDlg::reject() {
  // Finish also arrives here after the Cancel button, with the result already set. The test keeps
  // the model's cancel handler from running a second time then.
  if (model_.ModalResult != PlotTextDialog::Result::Cancel) model_.CancelBtnClick();
  TDlgForm::reject();
}

// Writes the model's state to the widgets. A return added before the end would leave syncing_ set,
// and the widgets' signals would be ignored from then on.
void TPlotTextDlg::Sync() {
  syncing_ = true;
  const PlotTextDialog& m = model_;
  setWindowTitle(QString::fromLatin1(m.Caption.c_str()));
  // With several items there is no one text to preview.
  PaintText->setVisible(m.Count <= 1);
  TextInputBox->setVisible(m.TextInputBox.Visible);
  Show(TextEdit, m.TextEdit.Visible ? TextDialogControl{} : TextDialogControl{"", false, false});
  TextEdit->setEnabled(m.TextEdit.Enabled);
  const QString shown = EditText(m.TextEdit.Text);
  // Setting the text moves the cursor to the end and drops the edit's undo steps, so an unchanged
  // text is left alone.
  if (TextEdit->text() != shown) TextEdit->setText(shown);
  // The model's selection is put back either way, as a handler may have moved it. For "abc", a
  // start of 1 and a length of 2 select "bc".
  if (m.TextEdit.SelLength > 0)
    TextEdit->setSelection(m.TextEdit.SelStart, m.TextEdit.SelLength);
  else
    TextEdit->setCursorPosition(m.TextEdit.SelStart);
  ShowChecked(TextRB, m.TextRB);
  ShowChecked(ZOLVarRB, m.ZOLVarRB);
  ShowChecked(IntegralRB, m.IntegralRB);
  // The variable list and its three check boxes need both the panel visible in the model and a
  // kind other than plain text.
  const bool varInfo = m.VarInfoPanel.Visible && !m.TextRB.Checked;
  VariableBox->setVisible(varInfo);
  ShowTextChoiceList(VariableBox, m.VariableItems, m.VariableBox.Value);
  for (auto [box, control] :
       {std::pair{AutoUpdateCB, &m.AutoUpdateCB}, std::pair{ShowVarNameCB, &m.ShowVarNameCB},
        std::pair{ShowVarUnitsCB, &m.ShowVarUnitsCB}}) {
    ShowChecked(box, *control);
    // Narrows what ShowChecked has just set: a box the model calls visible still stays hidden for
    // plain text.
    box->setVisible(varInfo && control->Visible);
  }
  // Has the last word on the edit's visibility, after the Show above, which did not know of
  // varInfo.
  TextEdit->setVisible(m.TextEdit.Visible && !varInfo);
  SFontBox->setCurrentIndex(m.SFontBox.Value);
  SizeL->setText(QString::fromLatin1(m.SizeL.Text.c_str()));
  // While the user is in this edit, an equal text is not written again, because that would move
  // the cursor.
  if (!SizeV->hasFocus() || SizeV->text() != EditText(m.SizeV.Text))
    SizeV->setText(EditText(m.SizeV.Text));
  Show(SizeUpDown, m.SizeUpDown);
  SizeUpDown->setValue(m.SizeUpDown.Value);
  ColorBox->setCurrentIndex(m.ColorBox.Value);
  ShowChecked(OpaqueBox, m.OpaqueBox);
  ShowChecked(FrameBox, m.FrameBox);
  Show(Label1, m.Label1);
  Show(LegendBox, m.LegendBox);
  ShowTextChoiceList(LegendBox, m.LegendItems, m.LegendBox.Value);
  Show(BoldButton, m.BoldButton);
  Show(ItalicButton, m.ItalicButton);
  Show(UnderlineButton, m.UnderlineButton);
  Show(SubscriptB, m.SubscriptB);
  Show(SuperscriptB, m.SuperscriptB);
  Show(NewLineB, m.NewLineB);
  ShowChecked(BoldCB, m.BoldCB);
  ShowChecked(ItalicCB, m.ItalicCB);
  ShowChecked(UnderlineCB, m.UnderlineCB);
  Show(Symbol1B, m.Symbol1B);
  Show(Symbol2B, m.Symbol2B);
  Show(Symbol3B, m.Symbol3B);
  ShowChecked(HorizontalBox, m.HorizontalBox);
  ShowChecked(VerticalBox, m.VerticalBox);
  ShowChecked(AngleRB, m.AngleRB);
  Show(OrientationEdit, m.OrientationEdit);
  OrientationEdit->setValue(m.OrientationEdit.Value);
  PointIndexGroup->setVisible(m.PointIndexGroup.Visible);
  ShowTextChoiceList(PlotListBox, m.PlotListItems, m.PlotListBox.Value);
  // The limit goes before the value, because a spin box clips to its range: with an old maximum of
  // 10, a new value of 50 would end up as 10.
  SpinIndex->setMaximum(m.SpinIndexMax);
  for (auto [spin, control] : {std::pair{SpinIndex, &m.SpinIndex}, std::pair{SpinX, &m.SpinX},
                               std::pair{SpinY, &m.SpinY}}) {
    Show(spin, *control);
    spin->setValue(control->Value);
  }
  AnimationGroup->setVisible(m.AnimationGroup.Visible);
  EqualGreaterCB->setCurrentIndex(m.EqualGreaterCB.Value);
  SpinFrame->setValue(m.SpinFrame.Value);
  ApplyBtn->setVisible(m.ApplyBtn.Visible);
  DeleteBtn->setVisible(m.DeleteBtn.Visible);
  if (m.SymbolGrid.Visible) {
    // Over the orientation row, below the symbol buttons.
    const QPoint at = Symbol1B->mapTo(this, QPoint(0, Symbol1B->height() + 2));
    Grid1->move(at);
    Grid1->show();
    // The groups and buttons created after the grid lie above it until it is raised.
    Grid1->raise();
  } else {
    Grid1->hide();
  }
  PaintText->update();
  syncing_ = false;
}

// The model is declared before the dialog and so outlives it, as the dialog's reference needs. The
// call to exec returns when the dialog closes, and FinishOpening then runs for OK and Cancel
// alike, told by its argument which it was.
void OpenPlotTextDialog(bool forNewItem, QWidget* parent) {
  PlotTextDialog model;
  model.PrepareOpening(forNewItem);
  TPlotTextDlg dialog(model, parent);
  PlotTextDialog::FinishOpening(dialog.exec() == QDialog::Accepted);
}

}  // namespace zol
