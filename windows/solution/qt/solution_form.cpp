/*
 * Shows the Solution window: a SolutionView computes positioned items from the gathered facts, and
 * a canvas inside a scroll area paints them. Relayout is the central step: it runs View.Display,
 * fits the canvas to the result and asks for a repaint; Paint runs Display again for the current
 * scroll position. Mouse and key events pass from the canvas to the form, which works with View
 * and Selection and opens the format dialog for a chosen target. FormActivate rebuilds the tabs
 * and must run before a newly shown window is used. SolutionModel gives the rest of the program
 * its access to tabs, printing and edit commands.
 */
#include "windows/solution/qt/solution_form.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include <QBuffer>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/clipboard_formats.h"
#include "windows/solution/uncertainty_results.h"
#include "plot/qt/emf_writer.h"
#include "core/equation_fonts.h"
#include "core/macro_recording.h"
#include "core/user_interface.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/qt/accent_strokes.h"
#include "core/qt/equation_qfonts.h"
#include "core/qt/palette_colors.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/symbol_font.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/solution_window.h"
#include "core/windows/warnings_window.h"
#include "windows/solution/format_variables_dialog.h"
#include "windows/solution/qt/format_variables_dialog.h"
#include "platform/qt/qt_text.h"
#include "windows/solution/key_variables.h"
#include "windows/solution/solution_copy.h"
#include "windows/solution/solution_facts.h"

namespace zol {

namespace {

constexpr int PanelHeight = SolutionPanelHeight;
constexpr int MinEquationFontSize = 8;

// Symbol falls to the default and SmallSymbol to the small font: RunText has already turned symbol
// codes into Unicode, so no separate symbol font is chosen here.
QFont SolutionQFont(SolutionFont font) {
  switch (font) {
    case SolutionFont::Bold: return EquationQFont(2);
    case SolutionFont::Small:
    case SolutionFont::SmallSymbol: return EquationQFont(4);
    case SolutionFont::Italic: {
      QFont italic = EquationQFont(1);
      italic.setItalic(true);
      return italic;
    }
    default: return EquationQFont(1);
  }
}

// Measuring and painting both go through this conversion, so a width computed for the layout fits
// the text that is drawn.
QString RunText(const std::string& text, SolutionFont font) {
  if (font == SolutionFont::Symbol || font == SolutionFont::SmallSymbol) {
    const std::u32string wide = SymbolTextToUnicode(text);
    return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
  }
  return ToQString(text);
}

// The fonts of the result windows measure the texts; each font's metrics
// are made once a pass.
class QtSolutionMetrics : public SolutionMetrics {
 public:
  int TextWidth(std::string_view text, SolutionFont font) const override {
    // Filled on first use, hence mutable in a const method. The array is sized by Italic, so a
    // font value added after Italic needs a larger array.
    std::optional<QFontMetrics>& metrics = fonts_[static_cast<std::size_t>(font)];
    if (!metrics) metrics.emplace(SolutionQFont(font));
    return metrics->horizontalAdvance(RunText(std::string(text), font));
  }
  // Keeps the reported size at 8 or more: a setting of 6 points gives 8, one of 12 stays 12.
  int FontSize() const override { return std::max(EquationFontPoints, MinEquationFontSize); }

 private:
  mutable std::array<std::optional<QFontMetrics>,
                     static_cast<std::size_t>(SolutionFont::Italic) + 1>
      fonts_;
};

}  // namespace

// The canvas is the scrolled widget itself, so event positions are already in the coordinates of
// the drawing and need no scroll offset.
class TSolutionForm::CanvasWidget : public QWidget {
 public:
  CanvasWidget(TSolutionForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    form_.Paint(painter, event->rect());
  }
  void mousePressEvent(QMouseEvent* event) override {
    setFocus();
    form_.FormMouseDown(event->button(), event->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    form_.FormMouseMove(event->buttons(), event->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) form_.FormMouseUp(event->position().toPoint());
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // Qt sends the second press as a double-click event rather than a press, so FormMouseDown does
    // not see it.
    if (event->button() != Qt::LeftButton) return;
    // The point of the double click, also when its first press was ignored.
    form_.Selection.HitX = event->position().toPoint().x();
    form_.Selection.HitY = event->position().toPoint().y();
    form_.FormDblClick();
  }
  void keyPressEvent(QKeyEvent* event) override { form_.FormKeyDown(event->key()); }
  void wheelEvent(QWheelEvent* event) override {
    // A usual wheel notch is 120 units. Accepting the event keeps the scroll area from handling
    // the same turn again.
    form_.FormMouseWheel(event->angleDelta().y());
    event->accept();
  }

 private:
  TSolutionForm& form_;
};

TSolutionForm::TSolutionForm(QWidget* parent)
    : TGForm(SolutionWindowSlot + 1, QStringLiteral("Solution"), parent) {
  SetModel(model_);
  auto* body = new QWidget(this);
  body->setAutoFillBackground(true);
  Panel1 = new QWidget(body);
  Panel1->setFixedHeight(PanelHeight);
  TabControl = new QTabBar(Panel1);
  TabControl->setFocusPolicy(Qt::NoFocus);
  TabControl->setExpanding(false);
  TabControl->setFixedHeight(PanelHeight - 1);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(2, 0, 2, 0);
  panelLayout->addWidget(TabControl);
  Scroller = new QScrollArea(body);
  Scroller->setFrameShape(QFrame::NoFrame);
  // The scroll area must not size the canvas; ApplyLayout does that from the computed scroll
  // ranges.
  Scroller->setWidgetResizable(false);
  Canvas = new CanvasWidget(*this, Scroller);
  Canvas->setFocusPolicy(Qt::ClickFocus);
  Scroller->setWidget(Canvas);
  // A child of the canvas, so the button scrolls along with the drawing it is placed in.
  ChkUnitsButton = new QPushButton(QStringLiteral("Check Units"), Canvas);
  QFont bold = ChkUnitsButton->font();
  bold.setBold(true);
  ChkUnitsButton->setFont(bold);
  ChkUnitsButton->setFixedSize(87, 25);
  ChkUnitsButton->hide();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  // Panel1 stays out of the layout; FormActivate and resizeEvent set its geometry by hand.
  layout->addWidget(Scroller);
  // The tab strip lies over the top of the drawing, which leaves it room.
  Panel1->setAutoFillBackground(true);
  Panel1->raise();
  Panel1->hide();
  setWidget(body);
  setGeometry(10, 25, 427 + 8, 273 + 30);
  View.WWidth[1] = width();
  View.WHeight[1] = height();

  connect(TabControl, &QTabBar::currentChanged, this, [this] {
    // Removing, adding or selecting tabs in code also fires currentChanged; without this test it
    // would overwrite View.TabIndex and switch tabs halfway through a rebuild.
    if (syncingTabs_) return;
    View.TabIndex = TabControl->currentIndex();
    TabControlChange();
  });
  PopupMenu2 = new QMenu(this);
  QAction* underline = PopupMenu2->addAction(QStringLiteral("Underline comments"));
  underline->setCheckable(true);
  // Reacts to triggered, not toggled, so the setChecked call in FormDblClick does not come back
  // here.
  connect(underline, &QAction::triggered, this, [this](bool on) {
    DoUnderlineKeyVars = on;
    Relayout();
  });
  connect(ChkUnitsButton, &QPushButton::clicked, this, [this] { ChkUnitsButtonClick(); });
  connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { FormActivate(); });
  // Items are computed for the visible part, so the whole canvas is repainted; a scroll by itself
  // would repaint just the strip that came into view.
  connect(Scroller->verticalScrollBar(), &QScrollBar::valueChanged, Canvas,
          [this] { Canvas->update(); });
}

bool TSolutionForm::VarinSolution() {
  // The zol:: qualifier reaches the free function, which the member of the same name hides.
  return zol::VarinSolution(UncertaintyResultsShown(), ArraysTableShown());
}

void TSolutionForm::FormActivate() {
  // Starts the 100 ms in which FormMouseDown ignores presses.
  activateTime_ = std::chrono::steady_clock::now();
  ForgetUnitProblems(unitProblems_);
  View.Activate();
  setWindowTitle(ToQString(View.Caption));
  // The strip is emptied and refilled from View.Tabs with its signal muted, then set to the tab
  // that View.Activate left selected; a negative index means there is none to select.
  syncingTabs_ = true;
  while (TabControl->count() > 0) TabControl->removeTab(0);
  for (const SolutionTab& tab : View.Tabs) TabControl->addTab(ToQString(tab.Caption));
  if (View.TabIndex >= 0) TabControl->setCurrentIndex(View.TabIndex);
  syncingTabs_ = false;
  Panel1->setGeometry(0, 0, Scroller->viewport()->width(), PanelHeight);
  // Scrolling back to the start precedes Relayout, which reads the scroll position for its display
  // pass.
  Scroller->horizontalScrollBar()->setValue(0);
  Scroller->verticalScrollBar()->setValue(0);
  Relayout();
}

bool TSolutionForm::ShowsMaximizedOrMinimized() const {
  return windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
}

// Callers set View.TabIndex first. The resize can trigger resizeEvent, which saves the size under
// the index that is current by then.
void TSolutionForm::TabControlChange() {
  ChkUnitsButton->hide();
  int w = 0;
  int h = 0;
  // A maximized (or minimized) window keeps filling its place: each tab's
  // own size is for the window as the user sized it.
  if (!ShowsMaximizedOrMinimized() && View.SavedSize(View.TabIndex, w, h)) resize(w, h);
  Relayout();
}

void TSolutionForm::ChkUnitsButtonClick() {
  if (CheckUnitsCommand) CheckUnitsCommand();
  // Stored unit problems are dropped after the command has run, so the new layout does not show
  // those found before it.
  ForgetUnitProblems(unitProblems_);
  Relayout();
}

SolutionFacts TSolutionForm::GatherFacts() {
  SolutionFacts facts = GatherSolutionFacts(unitProblems_);
  facts.ArraysTableShown = ArraysTableShown();
  // Holding Shift turns colour off for as long as it is down at a layout or paint.
  facts.Color = !(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
  return facts;
}

// ApplyLayout can change the viewport, for instance when a scroll bar appears, so an invalidated
// view is laid out once more with the new measures. There is no loop: two passes are the limit,
// even if the view stays invalidated.
void TSolutionForm::Relayout() {
  const QtSolutionMetrics metrics;
  const SolutionFacts facts = GatherFacts();
  const int scrollY = Scroller->verticalScrollBar()->value();
  View.Display(metrics, facts, Scroller->viewport()->width(), 0, scrollY,
               Scroller->viewport()->height());
  ApplyLayout();
  if (View.Invalidated) {
    View.Display(metrics, facts, Scroller->viewport()->width(), 0, scrollY,
                 Scroller->viewport()->height());
    ApplyLayout();
  }
  Canvas->update();
}

void TSolutionForm::ApplyLayout() {
  // A step of at least 1 keeps the scroll arrows working before a line height is known.
  Scroller->verticalScrollBar()->setSingleStep(std::max(View.LineHeight, 1));
  Scroller->horizontalScrollBar()->setSingleStep(std::max(EquationCharWidth, 1));
  // The canvas is never smaller than the viewport: a drawing 300 wide in a 427 viewport gives 427,
  // while one of 800 gives 800 and scrolls.
  const QSize size(std::max(View.HScrollRange, Scroller->viewport()->width()),
                   std::max(View.VScrollRange, Scroller->viewport()->height()));
  if (Canvas->size() != size) Canvas->resize(size);
  // The strip keeps its tabs while local values are not shown, but hides:
  // the drawing then starts at its top (SolnTopMargin 10).
  Panel1->setVisible(View.PanelVisible);
  ChkUnitsButton->move(View.ButtonLeft, View.ButtonTop);
  // Needs both the view's wish to show it and the automatic unit check setting.
  ChkUnitsButton->setVisible(View.ButtonVisible && FormatInfo.AutoCheckUnits);
}

void TSolutionForm::Paint(QPainter& painter, const QRect& area) {
  // During a calculation the results may be changing, so the canvas keeps its plain white
  // background.
  if (CalcInProgress) return;
  const QtSolutionMetrics metrics;
  const int scrollY = Scroller->verticalScrollBar()->value();
  // Computed again here because the scroll position or the facts may differ from those at the last
  // Relayout.
  View.Display(metrics, GatherFacts(), Scroller->viewport()->width(), 0, scrollY,
               Scroller->viewport()->height());
  // Resizing widgets inside a paint event could start another paint, so the fitting waits for the
  // event loop. With this window as context, the call is dropped if the window is destroyed first.
  if (View.Invalidated || Canvas->width() < View.HScrollRange ||
      Canvas->height() < View.VScrollRange)
    QTimer::singleShot(0, this, [this] { ApplyLayout(); });
  painter.setClipRect(area);
  PaintSolutionItems(painter, View.Items);
  // Drawn after the items, so that the outline of the dragged cell lies over them.
  if (Selection.DraggingKeyVar && !LastFocusRect.isNull()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(LastFocusRect);
  }
}

// Paints in list order, later items over earlier ones, which matters for fills and inversions. The
// window, the metafile and the bitmap share this routine, so it works from the items alone.
void PaintSolutionItems(QPainter& painter, const std::vector<SolutionItem>& items) {
  for (const SolutionItem& item : items) {
    // Right and Bottom are exclusive: Left 10 and Right 50 give a width of 40, filling pixels 10
    // to 49.
    const QRect rect(item.Rect.Left, item.Rect.Top, item.Rect.Right - item.Rect.Left,
                     item.Rect.Bottom - item.Rect.Top);
    switch (item.Kind) {
      case SolutionItemKind::Text: {
        const QFont font = SolutionQFont(item.Font);
        painter.setFont(font);
        painter.setPen(ToQColor(item.Color));
        // Item.Y is the top of the text while drawText wants the baseline: Y 20 with an ascent of
        // 14 draws at 34.
        painter.drawText(item.X, item.Y + QFontMetrics(font).ascent(),
                         RunText(item.Text, item.Font));
        break;
      }
      case SolutionItemKind::Fill: painter.fillRect(rect, ToQColor(item.Color)); break;
      case SolutionItemKind::Underline:
        painter.setPen(Qt::black);
        painter.drawLine(item.X, item.Y, item.X + item.W, item.Y);
        break;
      case SolutionItemKind::Frame:
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        break;
      case SolutionItemKind::Bar:
      case SolutionItemKind::Hat: {
        const QFont font = SolutionQFont(SolutionFont::Normal);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The strokes stand just over a capital (and lower over a small
        // letter), one pixel per unit on the screen.
        const QFontMetrics fm(font);
        // The top of a capital is ascent minus cap height below item.Y, and the stroke stands 2
        // higher: Y 20, ascent 14 and cap height 10 give 22.
        const int over = item.Y + fm.ascent() - fm.capHeight() - 2;
        constexpr double ScreenScale = 1.0;
        if (item.Kind == SolutionItemKind::Bar)
          DrawOverBar(painter, ToQString(item.Text), item.X, ScreenScale, item.W, over);
        else
          DrawHatAccent(painter, ToQString(item.Text), item.X, ScreenScale, item.W, over);
        break;
      }
      // Exclusive-or with white flips the colour bits of what is already painted, turning black on
      // white into white on black. The restore brings back normal drawing for the items that
      // follow.
      case SolutionItemKind::Invert:
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(rect, Qt::white);
        painter.restore();
        break;
      case SolutionItemKind::Dot: {
        const QFontMetrics fm(SolutionQFont(SolutionFont::Normal));
        // The centre lies 4 pixels above the letter's top: with Y 20, ascent 14, cap height 10 and
        // x-height 7 that is 20 for a capital and 23 for a small letter.
        const int y = item.Y + fm.ascent() - (item.Capital ? fm.capHeight() : fm.xHeight()) - 4;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // W is the radius here, not the width, so the dot is about twice W across.
        painter.drawEllipse(QPoint(item.X, y), item.W, item.W);
        painter.setBrush(Qt::NoBrush);
        break;
      }
    }
  }
}

void TSolutionForm::FormMouseMove(Qt::MouseButtons buttons, QPoint pos) {
  // Qt reports moves without a pressed button just to widgets with mouse tracking, which the
  // canvas does not turn on; this ends a drag when another button is held instead.
  if (!(buttons & Qt::LeftButton)) {
    Selection.DraggingKeyVar = false;
    return;
  }
  const bool deselected = DragKeyVariable(View, Selection, pos.y());
  if (Selection.DraggingKeyVar) {
    // The dragged cell follows the pointer as a focus rectangle.
    const TRect& r = MainBlock->Var(Selection.KeyVarHit)->SolnRect;
    // The cell's rectangle moves vertically by the distance from the press: pressed at 100 and now
    // at 130, a cell with top 90 is outlined at 120. Its left edge and size stay.
    LastFocusRect =
        QRect(r.Left, r.Top + pos.y() - Selection.HitY, r.Right - r.Left, r.Bottom - r.Top);
  }
  // Repaint draws at once, so a dropped selection disappears immediately; otherwise the update is
  // queued and several moves can share one paint.
  if (deselected)
    Canvas->repaint();
  else
    Canvas->update();
}

void TSolutionForm::FormMouseUp(QPoint pos) {
  // Cleared first, so a later paint has no old outline to draw.
  LastFocusRect = QRect();
  if (DropKeyVariable(Selection, pos.y())) Relayout();
}

void TSolutionForm::FormMouseDown(Qt::MouseButton button, QPoint pos) {
  using namespace std::chrono;
  // Keeps a press that arrives with the activation, or just after the format dialog closes, from
  // also changing the selection.
  if (steady_clock::now() - activateTime_ < milliseconds(100)) return;
  if (QMdiArea* area = mdiArea(); area != nullptr && area->activeSubWindow() != this) return;
  // The press point is stored before anything acts on it: the right-button path reads it, and a
  // drag measures its distance from it.
  Selection.HitX = pos.x();
  Selection.HitY = pos.y();
  // The right button does what a double click does, at the point just stored.
  if (button == Qt::RightButton) {
    FormDblClick();
    return;
  }
  switch (ClickSolution(View, Selection, pos.x(), pos.y(), UncertaintyResultsShown())) {
    case SolutionClickResult::Warnings: WindowOf<WarningsWindow>().ShowFocus(); return;
    case SolutionClickResult::Arrays: ShowArraysTab(); return;
    case SolutionClickResult::Toggled:
    case SolutionClickResult::Unselected: Canvas->update(); return;
  }
}

void TSolutionForm::ShowArraysTab() {
  ArraysTableWindow& arrays = WindowOf<ArraysTableWindow>();
  std::int32_t position = arrays.ArrayTablePosition(View.TabName);
  // Tries the plain tab name first, then the name with a backslash and 1 appended: for "Tank" that
  // is "Tank\1". Positions count from 1, and if neither is found nothing is shown.
  if (position < 1) position = arrays.ArrayTablePosition(View.TabName + "\\1");
  if (position >= 1) arrays.ShowTab(position);
}

void TSolutionForm::FormDblClick() {
  const SolutionFormatTarget target =
      DoubleClickTarget(View, Selection, Selection.HitX, Selection.HitY);
  if (!target.Found() && IsKeyVariablesTab(View)) {
    QAction* underline = PopupMenu2->actions().front();
    // Read from the global at each opening, so the check mark matches it even if it was changed
    // elsewhere.
    underline->setChecked(DoUnderlineKeyVars);
    // Popup returns at once. The call to OpenFormatDialog below then has no target and merely
    // clears the selection.
    PopupMenu2->popup(Canvas->mapToGlobal(QPoint(Selection.HitX, Selection.HitY)));
  }
  OpenFormatDialog(target);
  // Stamped again because the dialog may have been open for long, and the press that ended it must
  // not count as a new click.
  activateTime_ = std::chrono::steady_clock::now();
}

void TSolutionForm::OpenFormatDialog(const SolutionFormatTarget& target) {
  if (target.Found()) {
    // Painted at once so that the current selection is visible behind the modal dialog; the
    // selection is cleared afterwards whatever the answer.
    Canvas->repaint();
    FormatSolutionVariable(*this, target);
  }
  Unselect();
}

void TSolutionForm::FormKeyDown(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    OpenFormatDialog(EnterTarget(Selection));
    return;
  }
  static const std::pair<int, SolutionScrollKey> keys[] = {
      {Qt::Key_PageUp, SolutionScrollKey::PageUp}, {Qt::Key_PageDown, SolutionScrollKey::PageDown},
      {Qt::Key_Home, SolutionScrollKey::Home},     {Qt::Key_End, SolutionScrollKey::End},
      {Qt::Key_Up, SolutionScrollKey::Up},         {Qt::Key_Down, SolutionScrollKey::Down},
      {Qt::Key_Left, SolutionScrollKey::Left},     {Qt::Key_Right, SolutionScrollKey::Right}};
  for (const auto& [qtKey, scrollKey] : keys) {
    if (qtKey != key) continue;
    QScrollBar* h = Scroller->horizontalScrollBar();
    QScrollBar* v = Scroller->verticalScrollBar();
    // The page step comes from the viewport height and the line step from the view's line height.
    // Setting the values clamps them to the scroll bars' ranges.
    const SolutionScroll to =
        ScrollForKey(scrollKey, {h->value(), v->value()}, Scroller->viewport()->height(),
                     View.LineHeight, std::max(EquationCharWidth, 1), v->maximum());
    h->setValue(to.X);
    v->setValue(to.Y);
    return;
  }
}

void TSolutionForm::FormMouseWheel(int delta) {
  QScrollBar* v = Scroller->verticalScrollBar();
  // Turning the wheel away gives a positive delta and so a smaller value, which moves towards the
  // top; the scroll bar stops at its ends.
  v->setValue(v->value() - delta);
}

void TSolutionForm::Unselect() {
  UnselectSolution(Selection);
  Canvas->update();
}

void TSolutionForm::SelectAll() {
  UnselectSolution(Selection);
  // The flag is meant for the display passes of this one Relayout. The paint it queues runs after
  // the flag is down, so later clicks are not overruled by a repeated selection.
  View.doSelectAll = true;
  Relayout();
  View.doSelectAll = false;
}

void TSolutionForm::doUndo() {
  SwapFormatBackups();
  Relayout();
}

void TSolutionForm::CopytoClip() {
  const bool tabbed = !View.Tabs.empty();
  std::string text;
  try {
    // Without tabs the text is that of "Main" at index 0; a tab index of -1 is also raised to 0.
    text = SolutionClipboardText(tabbed ? View.TabName : "Main",
                                 tabbed ? std::max(View.TabIndex, 0) : 0);
  } catch (const std::bad_alloc&) {
    // No room for the text: nothing is copied.
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    return;
  }
  const QByteArray utf8 = ToQString(text).toUtf8();
  std::vector<std::pair<std::string, std::string>> formats{
      {TextClipboardFormat, std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()))}};
  // With Ctrl held only the text goes.
  if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)) {
    // Drawn before Unselect at the end, and after the text, so a failed text copy leaves without
    // making pictures.
    const SolutionPicture picture = DrawPicture();
    formats.emplace_back(MetafileClipboardFormat, picture.Metafile);
    formats.emplace_back(BitmapClipboardFormat, picture.Png);
  }
  UI().CopyFormatsToClipboard(formats);
  MacroMemoAdd("COPY SolutionWindow");
  Unselect();
}

TSolutionForm::SolutionPicture TSolutionForm::DrawPicture() {
  // The pass that draws the picture: every line of the tab from 5 pixels
  // down, at most a window high.
  const QtSolutionMetrics metrics;
  const int width = Scroller->viewport()->width();
  // Raised for one display pass and lowered right after it, so the Relayout at the end computes
  // normal window items.
  View.toClip = true;
  View.Display(metrics, GatherFacts(), width, 0, 0, Scroller->viewport()->height());
  View.toClip = false;
  // With LastLine 9 and a line height of 18 this is 10 * 18 + 4 = 184, cut to the viewport height
  // if that is less.
  const int height = std::min((View.LastLine + 1) * View.LineHeight + 4,
                              std::max(Scroller->viewport()->height(), 1));
  const QSize size(std::max(width, 1), std::max(height, 1));
  SolutionPicture picture;
  {
    // One logical unit a pixel: the picture keeps the window's size.
    EmfDevice metafile(size, PictureFudge, ScreenDpi(), "ZOL", "Solution window");
    {
      // The inner scope ends the painter before Finish collects the bytes; painting has to be over
      // by then.
      QPainter painter(&metafile);
      PaintSolutionItems(painter, View.Items);
    }
    const std::vector<std::uint8_t> bytes = metafile.Finish();
    picture.Metafile.assign(bytes.begin(), bytes.end());
  }
  QImage image(size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it needs a white ground before the items are painted.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintSolutionItems(painter, View.Items);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  picture.Png.assign(png.constData(), static_cast<std::size_t>(png.size()));
  // The window's cells again for its hit tests.
  Relayout();
  return picture;
}

void TSolutionForm::closeEvent(QCloseEvent* event) {
  // Closing just hides the window, which keeps its tabs and sizes for the next showing.
  // CurrentBlock goes back to the main block, since a tab may have left it on another.
  event->ignore();
  CurrentBlock = MainBlock;
  Hide();
}

void TSolutionForm::resizeEvent(QResizeEvent* event) {
  TGForm::resizeEvent(event);
  Panel1->setGeometry(0, 0, Scroller->viewport()->width(), PanelHeight);
  // Maximized and minimized sizes are not saved, or they would replace the size the user gave the
  // tab. Without a selected tab the size goes to index 0.
  if (!ShowsMaximizedOrMinimized())
    View.SaveSize(View.TabIndex < 0 ? 0 : View.TabIndex, width(), height());
  if (isVisible()) Relayout();
}

std::vector<SolutionTabChoice> TSolutionForm::SolutionModel::ReportTabs() {
  const SolutionView& view = Form().View;
  std::vector<SolutionTabChoice> tabs;
  // PrintSelected may be shorter than Tabs; a tab without an entry counts as not selected.
  for (std::size_t i = 0; i < view.Tabs.size(); ++i)
    tabs.push_back({view.Tabs[i].Object, view.Tabs[i].Caption,
                    i < view.PrintSelected.size() && view.PrintSelected[i]});
  return tabs;
}

void TSolutionForm::SolutionModel::Print(std::int32_t index) {
  // The view works on its current tab, so the tab is switched before printing. The canvas update
  // afterwards lays the items out for the screen again.
  SelectTab(index);
  TSolutionForm& form = Form();
  form.View.Print(form.GatherFacts());
  form.Canvas->update();
}

void TSolutionForm::SolutionModel::SetPrintSelected(std::int32_t index, bool on) {
  SolutionView& view = Form().View;
  if (index >= 0 && index < static_cast<std::int32_t>(view.PrintSelected.size()))
    view.PrintSelected[static_cast<std::size_t>(index)] = on;
}

void TSolutionForm::SolutionModel::ClearLaterPrintSelected() {
  std::fill(Form().View.PrintSelected.begin() + 1, Form().View.PrintSelected.end(), false);
}

void TSolutionForm::SolutionModel::Repaint() {
  // A hidden window is skipped, as it is laid out when it is activated.
  if (Form().IsVisible) Form().Relayout();
}

void TSolutionForm::SolutionModel::Edit(EditCommand command) {
  switch (command) {
    case EditCommand::Undo: Form().doUndo(); break;
    case EditCommand::SelectAll: Form().SelectAll(); break;
    case EditCommand::Copy: Form().CopytoClip(); break;
    default: break;
  }
}

std::int32_t TSolutionForm::SolutionModel::ShownTabIndex() {
  const SolutionView& view = Form().View;
  // Tells "no tabs" (-1) apart from "tabs but none selected", which is reported as the first one,
  // 0.
  return view.Tabs.empty() ? -1 : std::max(view.TabIndex, 0);
}

void TSolutionForm::SolutionModel::SelectTab(std::int32_t index) {
  TSolutionForm& form = Form();
  if (index < 0 || index >= static_cast<std::int32_t>(form.View.Tabs.size())) return;
  form.View.TabIndex = index;
  // The strip follows without a second change; the change itself runs once
  // even when the tab was selected already.
  form.syncingTabs_ = true;
  // The strip can hold fewer tabs than the view until FormActivate refills it, hence the separate
  // bound.
  if (index < form.TabControl->count()) form.TabControl->setCurrentIndex(index);
  form.syncingTabs_ = false;
  form.TabControlChange();
}

void TSolutionForm::SolutionModel::ShowFocus() {
  TSolutionForm& form = Form();
  QMdiArea* area = form.mdiArea();
  // A hidden window that is still the area's active one is not activated
  // again as it shows: its tabs are made all the same.
  const bool activatesItself =
      form.isVisible() || area == nullptr || area->activeSubWindow() != &form;
  // What the window was before is worked out above, because showing it changes isVisible and may
  // change the active window.
  form.ShowInFront();
  if (!activatesItself) form.FormActivate();
}

void TSolutionForm::SolutionModel::ClearForNewModel() {
  // The strip keeps its old tabs while the window is hidden; FormActivate replaces them when it is
  // shown again.
  Form().View.Tabs.clear();
  Form().View.TabIndex = -1;
  Form().Hide();
}

}  // namespace zol
