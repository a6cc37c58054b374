/*
 * Shows a table in an MDI sub-window made of a tab strip, a cell grid with one shared line editor,
 * and scroll bars. The TableForm holds the data, selection and scroll position, and TableGrid
 * works out geometry and hit tests; the widgets here turn events into changes of those two and
 * then repaint. TTableForm joins them and fits the window to its columns and rows. Maker creates
 * and removes the windows. Its RemoveView sets table_ to null before the deferred deletion, so
 * methods test the table on entry and again after calls that may remove it.
 */
#include "windows/tables/qt/table_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMoveEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

#include "core/desktop.h"
#include "core/help_topic.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/qt/accent_strokes.h"
#include "core/symbol_font.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/windows/window_slots.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/color/qt/color_dialog.h"
#include "windows/dialogs/tab_info/qt/tab_info_dialog.h"
#include "windows/tables/table_commands.h"
#include "windows/tables/table_editing.h"
#include "windows/tables/table_size_rule.h"
#include "windows/tables/table_window_commands.h"

namespace zol {

namespace {

// Help topics of the four kinds.
int HelpTopic(int kind) {
  switch (kind) {
    case ParametricKind: return 6;
    case LookupKind: return 8;
    case ArraysKind: return 4;
    default: return 319;
  }
}

QFont TableQFont(const TableFont& font) {
  // Symbol text is drawn in Arial because RunText has already turned its characters into Unicode.
  QFont q(QString::fromStdString(font.Face == "Symbol" ? "Arial" : font.Face));
  // Points become pixels at 96 per inch: 9 points give 12 pixels. Very small sizes stop at 6, so 3
  // points give 6 and not 4.
  q.setPixelSize(std::max(font.Points * 4 / 3, 6));
  q.setBold(font.Bold);
  q.setItalic(font.Italic);
  return q;
}

QString RunText(std::string_view text, bool symbol) {
  if (symbol) {
    const std::u32string wide = SymbolTextToUnicode(text);
    return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
  }
  return ToQString(std::string(text));
}

// Measures with the same font and text conversion that PaintCell draws with. If the two differed,
// runs laid out by TableGrid would overlap or leave gaps.
class QtTableMetrics : public TableMetrics {
 public:
  int TextWidth(std::string_view text, const TableFont& font) const override {
    return QFontMetrics(TableQFont(font)).horizontalAdvance(RunText(text, font.Symbol));
  }
  int TextHeight(const TableFont& font) const override {
    return QFontMetrics(TableQFont(font)).height();
  }
};

bool EditsInPlace(int kind) { return kind == ParametricKind || kind == LookupKind; }

}  // namespace

// --- the tab strip

TableTabBar::TableTabBar(TTableForm& form) : QTabBar(&form), form_(form) {
  // Clicking a tab does not take the keyboard focus from the grid.
  setFocusPolicy(Qt::NoFocus);
  setExpanding(false);
  // Without tracking, moves would arrive only while a button is held, and the hints need them all
  // the time.
  setMouseTracking(true);
  setDrawBase(true);
}

void TableTabBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const TableForm* table = form_.Table();
  if (!table) return;
  const auto& list = TableLists[table->TN];
  for (int i = 0; i < count(); ++i) {
    const QRect r = tabRect(i);
    // The strip can briefly hold more tabs than the list has tables, so the index is checked
    // before the colour is read.
    const std::uint32_t color =
        static_cast<std::size_t>(i) < list.size() && table->TN != IntegralKind ? list[i]->TabColor
                                                                               : ButtonFaceTColor;
    painter.fillRect(r.adjusted(1, 1, -1, 0), TColorToColor(color));
    painter.setPen(palette().color(i == currentIndex() ? QPalette::Dark : QPalette::Mid));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::ButtonText));
    const QString caption = tabText(i);
    // The caption is centred: a 100-pixel tab with a 60-pixel caption has 40 free, and the text
    // starts 20 pixels in.
    const int free = r.width() - painter.fontMetrics().horizontalAdvance(caption);
    painter.drawText(r.left() + free / 2, r.top() + 4 + painter.fontMetrics().ascent(), caption);
  }
}

// The first left press on a tab selects it and remembers it in OnTab; a press on that same current
// tab then begins a drag. The base class is not called, so the visible tab changes through
// SelectTab and SyncTabs.
void TableTabBar::mousePressEvent(QMouseEvent* event) {
  const int p = tabAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton) {
    if (p >= 0 && p == OnTab && p == currentIndex()) {
      dragging_ = true;
      return;
    }
    dragging_ = false;
    OnTab = p;
    if (p >= 0) form_.SelectTab(p);
  } else if (event->button() == Qt::RightButton) {
    dragging_ = false;
    // Forgetting the tab means that the next left press selects again instead of starting a drag.
    OnTab = -1;
    if (p < 0) return;
    form_.SelectTab(p);
    form_.OpenTabInfo(p);
  }
}

void TableTabBar::mouseMoveEvent(QMouseEvent* event) {
  const TableForm* table = form_.Table();
  const int p = tabAt(event->position().toPoint());
  if (!table || p < 0 || DistributableMode || TableLists[table->TN].empty() ||
      static_cast<std::size_t>(p) >= TableLists[table->TN].size())
    return;
  const std::string& hint = TableLists[table->TN][p]->Description;
  // The hint is shown again only when its text changed or it has vanished, so small moves over one
  // tab do not restart it.
  if (hint != LastTabHint || !QToolTip::isVisible())
    QToolTip::showText(event->globalPosition().toPoint(), ToQString(hint), this);
  LastTabHint = hint;
}

void TableTabBar::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  dragging_ = false;
  const QPoint at = event->position().toPoint();
  // The drop must lie on the row of tabs.
  if (at.y() < 0 || at.y() > 25) return;
  const int a = tabAt(at);
  if (a >= 0 && a != OnTab) form_.DropTab(a);
  // A drop can reorder the tabs, so the remembered number is taken afresh.
  OnTab = currentIndex();
}

// --- the grid

TableGridView::TableGridView(TTableForm& form) : QAbstractScrollArea(&form), form_(form) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  // Both bars stay off until FitSize decides which ones the window needs.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Editor = new QLineEdit(viewport());
  Editor->setMaxLength(255);
  Editor->setFrame(false);
  Editor->setAlignment(Qt::AlignRight);
  Editor->hide();
  // textEdited is sent for the user's typing but not for setText, so OpenEditor has to pass a
  // typed first character to the table itself.
  connect(Editor, &QLineEdit::textEdited, this, [this](const QString& text) {
    TableForm* table = form_.Table();
    if (!table) return;
    const TRect& s = table->Grid.Selection;
    table->GridSetEditText(s.Left, s.Top, FromQString(text));
  });
  Editor->installEventFilter(this);
}

// Copies the table's scroll position into the bars. While syncing_ is set, scrollContentsBy
// ignores the changes this causes; otherwise it would close the editor and write half-updated
// values back into the table.
void TableGridView::SyncScrollBars() {
  TableForm* table = form_.Table();
  if (!table) return;
  syncing_ = true;
  const GridState& g = table->Grid;
  // Bar values are column numbers, starting at 1 because column 0 is the fixed row header. With
  // ColCount 10 and 4 columns visible the range is 1 to 6, and at 6 the columns 6 to 9 are shown.
  horizontalScrollBar()->setRange(1, std::max(g.ColCount - VisibleCols(), 1));
  horizontalScrollBar()->setPageStep(std::max(VisibleCols(), 1));
  horizontalScrollBar()->setValue(g.LeftCol);
  verticalScrollBar()->setRange(1, std::max(g.RowCount - VisibleRows(), 1));
  verticalScrollBar()->setPageStep(std::max(VisibleRows(), 1));
  verticalScrollBar()->setValue(g.TopRow);
  syncing_ = false;
}

std::int32_t TableGridView::VisibleCols() const {
  return form_.layout_->FullyVisibleCols(viewport()->width());
}

std::int32_t TableGridView::VisibleRows() const {
  return form_.layout_->FullyVisibleRows(viewport()->height());
}

// The pixel distances are ignored: the bars count columns and rows, so the new position is read
// from their values and everything is redrawn.
void TableGridView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  TableForm* table = form_.Table();
  if (syncing_ || !table) return;
  CloseEditor();
  table->Grid.LeftCol = horizontalScrollBar()->value();
  table->Grid.TopRow = verticalScrollBar()->value();
  viewport()->update();
}

// Scrolls just far enough to show the cell; a row or column below 1 leaves that direction alone.
// With TopRow 1 and 10 visible rows, row 15 gives TopRow 15 - 10 + 1 = 6.
void TableGridView::ShowCell(std::int32_t row, std::int32_t col) {
  TableForm* table = form_.Table();
  if (!table) return;
  GridState& g = table->Grid;
  if (row >= 1) {
    if (row < g.TopRow) g.TopRow = row;
    const std::int32_t rows = std::max(VisibleRows(), 1);
    if (row >= g.TopRow + rows) g.TopRow = row - rows + 1;
  }
  if (col >= 1) {
    if (col < g.LeftCol) g.LeftCol = col;
    // Columns differ in width, so the grid moves one column at a time until the right edge fits.
    // It stops when the wanted column is itself the first, even if that one is wider than the
    // view.
    while (g.LeftCol < col &&
           form_.layout_->ColumnX(col) + form_.layout_->ColWidth(col) > viewport()->width())
      ++g.LeftCol;
  }
  SyncScrollBars();
  viewport()->update();
}

// Paints one cell from the description that TableGrid made. The selection's colour wins over the
// cell's own fill, and the button colour is the fallback. Marks go under the text runs, and the
// dotted frame of the current cell comes last.
void TableGridView::PaintCell(QPainter& painter, const TableCellDrawing& cell, bool current) {
  const QRect r(cell.Rect.Left, cell.Rect.Top, cell.Rect.Right - cell.Rect.Left,
                cell.Rect.Bottom - cell.Rect.Top);
  if (cell.SelectionColors) {
    painter.fillRect(r, palette().color(QPalette::Highlight));
  } else if (cell.Filled) {
    painter.fillRect(r, ToQColor(cell.Fill));
  } else {
    painter.fillRect(r, palette().color(QPalette::Button));
  }
  // Clipping keeps long text and marks out of the neighbouring cells; restore() then drops the
  // clip, font and pens together.
  painter.save();
  painter.setClipRect(r);
  for (const TableMark& mark : cell.Marks) {
    const TRect& m = mark.Rect;
    switch (mark.Kind) {
      case TableMarkKind::BottomBorder:
        painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), Qt::black);
        break;
      case TableMarkKind::Triangle: {
        QPainterPath path;
        path.moveTo(m.Left, m.Top);
        path.lineTo(m.Left, m.Bottom);
        path.lineTo(m.Right, m.Top + (m.Bottom - m.Top) / 2);
        path.closeSubpath();
        painter.setPen(Qt::black);
        painter.setBrush(ToQColor(mark.Color));
        painter.drawPath(path);
        painter.setBrush(Qt::NoBrush);
        break;
      }
      case TableMarkKind::Frame:
        painter.setPen(ToQColor(mark.Color));
        painter.drawRect(m.Left, m.Top, m.Right - m.Left, m.Bottom - m.Top);
        break;
      case TableMarkKind::AlterIcon: {
        // A small pencil over a column of figures.
        const QRect icon(m.Left, m.Top + 2, 12, 10);
        painter.fillRect(icon, QColor(255, 255, 224));
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(icon);
        painter.setPen(QColor(0, 0, 160));
        for (int y = icon.top() + 3; y < icon.bottom(); y += 3)
          painter.drawLine(icon.left() + 2, y, icon.right() - 2, y);
        break;
      }
      case TableMarkKind::Bar:
      case TableMarkKind::Hat:
      case TableMarkKind::Dot: {
        painter.setPen(ToQColor(mark.Color));
        const int w = m.Right - m.Left;
        if (mark.Kind == TableMarkKind::Bar) {
          painter.drawLine(m.Left, m.Bottom, m.Left + w, m.Bottom);
        } else if (mark.Kind == TableMarkKind::Hat) {
          // The hat rises from a quarter of the width to the middle and falls to three quarters:
          // with w = 8 it runs over offsets 2, 4 and 6.
          painter.drawLine(m.Left + w / 4, m.Bottom, m.Left + w / 2, m.Top - 1);
          painter.drawLine(m.Left + w / 2, m.Top - 1, m.Left + 3 * w / 4, m.Bottom);
        } else {
          painter.setBrush(ToQColor(mark.Color));
          painter.drawEllipse(QPoint(m.Left + w / 2, m.Bottom), 1, 1);
          painter.setBrush(Qt::NoBrush);
        }
        break;
      }
    }
  }
  for (const TableRun& run : cell.Runs) {
    const QFont font = TableQFont(run.Font);
    painter.setFont(font);
    painter.setPen(cell.SelectionColors ? palette().color(QPalette::HighlightedText)
                                        : ToQColor(run.Color));
    // run.Y is the top of the text while drawText wants the baseline, hence the added ascent.
    painter.drawText(run.X, run.Y + QFontMetrics(font).ascent(),
                     RunText(run.Text, run.Font.Symbol));
  }
  painter.restore();
  if (current) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void TableGridView::Render(QPainter& painter) {
  TableForm* table = form_.Table();
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
  if (!table) return;
  TableGrid& layout = *form_.layout_;
  // The layout reads the key and clipboard state from these fields, so they must be set before any
  // cell is drawn.
  layout.ShiftHeld = ShiftKeyDown();
  layout.ClipboardHasText = table->TN == LookupKind && UI().ClipboardHasText();
  table->ManageRowInfo();
  const GridState& g = table->Grid;
  const int w = viewport()->width(), h = viewport()->height();
  const std::int32_t lastCol = layout.LastVisibleCol(w);
  const std::int32_t lastRow = layout.LastVisibleRow(h);
  const TRect& s = g.Selection;
  const bool multi = layout.MultiCellSelection();
  painter.setPen(palette().color(QPalette::Mid));
  // The header column and row are drawn whatever the scroll position. With LeftCol 3 and last
  // visible column 5 the list is 0, 3, 4, 5.
  std::vector<std::int32_t> cols{0};
  for (std::int32_t c = g.LeftCol; c <= lastCol && c >= 1; ++c) cols.push_back(c);
  std::vector<std::int32_t> rows{0};
  for (std::int32_t r = g.TopRow; r <= lastRow && r >= 1; ++r) rows.push_back(r);
  // The pass object lives until the end of the method and so spans all the DrawCell calls.
  const TableGrid::DrawingPass pass(layout);
  for (std::int32_t r : rows) {
    for (std::int32_t c : cols) {
      if (c >= g.ColCount || r >= g.RowCount) continue;
      const bool selected =
          c >= s.Left && c <= s.Right && r >= s.Top && r <= s.Bottom && c > 0 && r > 0;
      const TableCellDrawing cell = layout.DrawCell(c, r, selected);
      const bool current = selected && !multi && hasFocus() && !Editor->isVisible();
      PaintCell(painter, cell, current);
      // The grid lines right of and below each cell.
      painter.setPen(palette().color(c == 0 || r == 0 ? QPalette::Dark : QPalette::Mid));
      painter.drawLine(cell.Rect.Right, cell.Rect.Top, cell.Rect.Right, cell.Rect.Bottom);
      painter.drawLine(cell.Rect.Left, cell.Rect.Bottom, cell.Rect.Right, cell.Rect.Bottom);
    }
  }
}

void TableGridView::paintEvent(QPaintEvent* /*event*/) {
  // A table run switches tables at its poll points: the grid shows what it
  // drew before the run until the run ends.
  const bool deferred = CalcInProgress && !AnimationRunning;
  if (deferred && !cache_.isNull()) {
    QPainter(viewport()).drawPixmap(0, 0, cache_);
    // The timer started here repaints the grid once CalcInProgress is cleared.
    form_.deferred_ = true;
    form_.deferTimer_.start();
    return;
  }
  // The cache is sized in device pixels: a 400 x 300 viewport at ratio 2 needs an 800 x 600
  // pixmap. It is remade when the size or the ratio changes.
  if (cache_.size() != viewport()->size() * viewport()->devicePixelRatio()) {
    cache_ = QPixmap(viewport()->size() * viewport()->devicePixelRatio());
    cache_.setDevicePixelRatio(viewport()->devicePixelRatio());
  }
  {
    // The inner block ends this painter before the pixmap is drawn onto the viewport.
    QPainter painter(&cache_);
    Render(painter);
  }
  QPainter(viewport()).drawPixmap(0, 0, cache_);
}

// Opens the line editor over the selected cell. With typed set, that text replaces the cell's
// content; with null, the present text is loaded and selected. Nothing opens unless exactly one
// data cell is selected, its row is within the table's rows and its column has a data link.
void TableGridView::OpenEditor(const QString* typed) {
  TableForm* table = form_.Table();
  if (!table || !form_.layout_->Editing) return;
  const TRect& s = table->Grid.Selection;
  if (s.Left < 1 || s.Top < 1 || s.Left != s.Right || s.Top != s.Bottom) return;
  if (s.Top > TableNR[table->TN] || !table->theDataLink(s.Left)) return;
  // Scrolling must come before CellRect, since it moves the cell.
  ShowCell(s.Top, s.Left);
  const TRect r = form_.layout_->CellRect(s.Left, s.Top);
  Editor->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  Editor->setFont(TableQFont(TableFont{form_.layout_->FontName, form_.layout_->FontSize}));
  if (typed) {
    Editor->setText(*typed);
    table->GridSetEditText(s.Left, s.Top, FromQString(*typed));
  } else {
    Editor->setText(ToQString(table->GridGetEditText(s.Left, s.Top)));
    Editor->selectAll();
  }
  Editor->show();
  Editor->setFocus();
}

// Hides the editor without checking the text; each keystroke has already gone to the table, and
// CommitEdit is the caller's business. The focus is noted before hiding, because hiding a focused
// widget takes the focus from it.
void TableGridView::CloseEditor() {
  if (!Editor->isVisible()) return;
  const bool hadFocus = Editor->hasFocus();
  Editor->hide();
  if (hadFocus) setFocus();
}

// Finds the column whose right border lies within 2 pixels of x, or -1. A border at 100 answers
// for x from 98 to 102. Only the header height counts, and the search starts at LeftCol.
int TableGridView::ResizeBorderAt(int x, int y) const {
  TableForm* table = form_.Table();
  if (!table || y >= form_.layout_->HeaderHeight) return -1;
  const TableGrid& layout = *form_.layout_;
  for (std::int32_t c = table->Grid.LeftCol; c < table->Grid.ColCount; ++c) {
    const int right = layout.ColumnX(c) + layout.ColWidth(c);
    if (std::abs(x - right) <= 2) return c;
    // Borders grow to the right, so once one is past the point the later ones cannot match.
    if (right > x + 3) break;
  }
  return -1;
}

void TableGridView::MoveSelection(int dCol, int dRow) {
  TableForm* table = form_.Table();
  if (!table) return;
  // The selection is copied because SelectCell changes it. A left or top below 1 counts as 1, and
  // the target is held inside the data cells: from row 3 of RowCount 5, a page of 10 ends at row
  // 4.
  const TRect s = table->Grid.Selection;
  const std::int32_t col = std::clamp(std::max(s.Left, 1) + dCol, 1, table->Grid.ColCount - 1);
  const std::int32_t row = std::clamp(std::max(s.Top, 1) + dRow, 1, table->Grid.RowCount - 1);
  CloseEditor();
  if (form_.layout_->SelectCell(col, row, false)) ShowCell(row, col);
  viewport()->update();
}

// Handles a press in a fixed order: column borders first, then the open edit, then the part of the
// grid that was hit. A rejected edit stops the press and keeps the editor, so the selection cannot
// leave a cell whose text was not accepted.
void TableGridView::mousePressEvent(QMouseEvent* event) {
  TableForm* table = form_.Table();
  if (!table || event->button() == Qt::MiddleButton) return;
  TableGrid& layout = *form_.layout_;
  if (layout.TooSoonAfterActivation(TickCount())) return;
  const QPoint at = event->position().toPoint();
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  const TableHit hit = layout.HitTest(at.x(), at.y());
  // mouseMoveEvent checks this row later: a drag extends the selection only if it began on row 1
  // or below.
  layout.LastRow = hit.Row;
  if (event->button() == Qt::LeftButton) {
    form_.LeftButtonDown = true;
    if (const int border = ResizeBorderAt(at.x(), at.y()); border >= 0) {
      resizing_ = border;
      // The distance kept is the pointer less the width, so the border follows the grip point. A
      // press at 180 on a 60-pixel column stores 120; moving to 200 makes it 80 wide.
      resizeStart_ = at.x() - layout.ColWidth(border);
      widthsBefore_ = table->Grid.ColWidths;
      return;
    }
  }
  if (Editor->isVisible() && !CommitEdit(*table)) {
    Editor->setFocus();
    return;
  }
  if (!table->EditErr) CloseEditor();
  switch (hit.Kind) {
    case TableHitKind::RowHeader:
      if (event->button() == Qt::RightButton) {
        const TRect& s = table->Grid.Selection;
        // When whole rows are already selected, a right click keeps them, so that the menu applies
        // to all of them and not just to the row under the pointer.
        if (!(s.Left == 1 && s.Right == table->Grid.ColCount - 1)) layout.SelectRow(hit.Row, false);
      } else {
        layout.SelectRow(hit.Row, shift);
      }
      break;
    case TableHitKind::GoSquare:
      if (event->button() == Qt::LeftButton) {
        SolveTableFromCorner(*table, layout.FirstTableRun, layout.LastTableRun);
      }
      break;
    case TableHitKind::HeaderIcon:
      if (event->button() == Qt::LeftButton) {
        form_.AlterValues1Click(hit.Col);
        // The dialog can take the button's release, so the flag is cleared here. Returning at once
        // also avoids using the table after a dialog that may have removed it.
        form_.LeftButtonDown = false;
        return;
      }
      break;
    case TableHitKind::ColumnHeader:
      if (event->button() == Qt::LeftButton && CommitEdit(*table)) {
        layout.SelectColumn(hit.Col, shift);
        // Arms a column drag; mouseReleaseEvent drops it if the button comes up over another
        // header.
        dragCol_ = hit.Col;
      }
      break;
    case TableHitKind::PasteSpecial:
      if (event->button() == Qt::LeftButton) {
        form_.LeftButtonDown = false;
        form_.PasteSpecialClick();
        return;
      }
      break;
    case TableHitKind::DataCell:
      if (event->button() == Qt::LeftButton && shift) {
        TRect& s = table->Grid.Selection;
        if (s.Left >= 1 && s.Top >= 1) {
          // The selection grows to take in the clicked cell and never shrinks: columns 2 to 3 and
          // rows 2 to 4, with a click on column 5, row 1, become columns 2 to 5 and rows 1 to 4.
          s = {std::min(s.Left, hit.Col), std::min(s.Top, hit.Row), std::max(s.Left, hit.Col),
               std::max(s.Top, hit.Row)};
        }
      } else if (event->button() == Qt::LeftButton) {
        layout.SelectCell(hit.Col, hit.Row, event->modifiers().testFlag(Qt::ControlModifier));
      }
      break;
    default: break;
  }
  layout.FollowSelection(false);
  viewport()->update();
}

void TableGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  TableForm* table = form_.Table();
  if (!table) return;
  const QPoint at = event->position().toPoint();
  if (form_.layout_->HitTest(at.x(), at.y()).Kind == TableHitKind::DataCell) OpenEditor();
}

void TableGridView::mouseMoveEvent(QMouseEvent* event) {
  TableForm* table = form_.Table();
  if (!table) return;
  TableGrid& layout = *form_.layout_;
  const QPoint at = event->position().toPoint();
  if (resizing_ >= 0) {
    // A column cannot be dragged narrower than 4 pixels, which leaves its border within reach of
    // the mouse.
    table->Grid.SetColWidth(resizing_, std::max(at.x() - resizeStart_, 4));
    viewport()->update();
    return;
  }
  const TableHit hit = layout.HitTest(at.x(), at.y());
  if (ResizeBorderAt(at.x(), at.y()) >= 0) {
    viewport()->setCursor(Qt::SplitHCursor);
  } else {
    viewport()->setCursor(hit.Kind == TableHitKind::DataCell ? Qt::IBeamCursor : Qt::ArrowCursor);
  }
  const std::string hint = layout.HintAt(at.x(), at.y());
  if (hint.empty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(event->globalPosition().toPoint(), ToQString(hint), viewport());
  }
  viewport()->setToolTip(ToQString(hint));
  if (form_.LeftButtonDown && event->buttons().testFlag(Qt::LeftButton)) {
    layout.DragOverHeaders(hit);
    if (hit.Kind == TableHitKind::DataCell) {
      TRect& s = table->Grid.Selection;
      if (s.Left >= 1 && s.Top >= 1 && layout.LastRow >= 1) {
        // A drag over data cells selects the range from the pressed cell.
        s.Right = std::max(hit.Col, s.Left);
        s.Bottom = std::max(hit.Row, s.Top);
        layout.FollowSelection(false);
      }
    }
    viewport()->update();
  }
}

void TableGridView::mouseReleaseEvent(QMouseEvent* event) {
  TableForm* table = form_.Table();
  if (!table || event->button() != Qt::LeftButton) return;
  form_.LeftButtonDown = false;
  // The drag is cleared before GridDragDrop runs, as that executes a whole command and may remove
  // the table.
  const std::int32_t dragged = dragCol_;
  dragCol_ = 0;
  if (dragged > 0 && resizing_ < 0) {
    // A header dropped on another column's header moves its column there.
    const QPoint at = event->position().toPoint();
    const TableHit hit = form_.layout_->HitTest(at.x(), at.y());
    const bool onHeader =
        hit.Kind == TableHitKind::ColumnHeader || hit.Kind == TableHitKind::HeaderIcon;
    if (onHeader && hit.Col != dragged) form_.GridDragDrop(dragged, hit.Col);
    return;
  }
  if (resizing_ < 0) return;
  resizing_ = -1;
  // The widths saved at the press let CommitColumnWidths compare; the window is refitted when it
  // answers true.
  if (CommitColumnWidths(*table, widthsBefore_)) form_.FitSize(form_.size(), true);
  SyncScrollBars();
  viewport()->update();
}

void TableGridView::wheelEvent(QWheelEvent* event) {
  TableForm* table = form_.Table();
  if (!table) return;
  TableGrid& layout = *form_.layout_;
  const QPoint at = event->position().toPoint();
  // Over the row headers the wheel moves the selection by rows; elsewhere it scrolls the view as
  // usual.
  if (at.x() >= layout.ColWidth(0)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
  const bool down = event->angleDelta().y() < 0;
  if (!layout.WheelStep(down, event->modifiers().testFlag(Qt::ShiftModifier), TickCount())) return;
  const TRect& s = table->Grid.Selection;
  // The end of the selection that moves is kept in view: the bottom going down, the top going up.
  ShowCell(down ? s.Bottom : s.Top, -1);
  viewport()->update();
}

// Movement keys are handled first, even with the editor open, and close it. Then come the Ctrl
// commands when no cell is being edited. With the editor open the remaining keys are forwarded to
// it; otherwise a printable character starts an edit.
void TableGridView::keyPressEvent(QKeyEvent* event) {
  TableForm* table = form_.Table();
  if (!table) return;
  TableGrid& layout = *form_.layout_;
  const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  switch (event->key()) {
    case Qt::Key_Shift:
      if (layout.ShiftChanged(true)) viewport()->update();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      CloseEditor();
      layout.KeyEnter();
      ShowCell(table->Grid.Selection.Top, table->Grid.Selection.Left);
      viewport()->update();
      return;
    case Qt::Key_Home:
      CloseEditor();
      layout.KeyHome(ctrl);
      SyncScrollBars();
      viewport()->update();
      return;
    case Qt::Key_End:
      CloseEditor();
      layout.KeyEnd(ctrl, VisibleCols(), VisibleRows());
      SyncScrollBars();
      viewport()->update();
      return;
    case Qt::Key_Left: MoveSelection(-1, 0); return;
    case Qt::Key_Right:
    case Qt::Key_Tab: MoveSelection(1, 0); return;
    case Qt::Key_Backtab: MoveSelection(-1, 0); return;
    case Qt::Key_Up: MoveSelection(0, -1); return;
    case Qt::Key_Down: MoveSelection(0, 1); return;
    case Qt::Key_PageDown: MoveSelection(0, std::max(VisibleRows(), 1)); return;
    case Qt::Key_PageUp: MoveSelection(0, -std::max(VisibleRows(), 1)); return;
    case Qt::Key_F2: OpenEditor(); return;
    case Qt::Key_F1: ShowHelpTopic(HelpTopic(table->TN)); return;
    case Qt::Key_Delete:
      // With a cell being edited, Delete belongs to the text and goes on to the forwarding below.
      if (Editor->isVisible()) break;
      // The key clears and keeps the selection (the Edit menu's Delete
      // removes it too).
      if (form_.layout_->MultiCellSelection()) form_.Command([table] { Clear(*table); });
      return;
    default: break;
  }
  if (ctrl && !Editor->isVisible()) {
    switch (event->key()) {
      case Qt::Key_C: form_.Edit(EditCommand::Copy); return;
      case Qt::Key_H: form_.Edit(EditCommand::CopyWithHeaders); return;
      case Qt::Key_X: form_.Edit(EditCommand::Cut); return;
      case Qt::Key_V: form_.Edit(EditCommand::Paste); return;
      case Qt::Key_Z: form_.Edit(EditCommand::Undo); return;
      default: break;
    }
  }
  const QString text = event->text();
  if (Editor->isVisible()) {
    // A key the editor leaves (Escape) comes back to the grid: it stops here.
    if (forwarding_) return;
    forwarding_ = true;
    QApplication::sendEvent(Editor, event);
    forwarding_ = false;
    return;
  }
  if (!text.isEmpty() && text[0].isPrint() && !ctrl) {
    // The typed character replaces the cell's old content; F2 and a double click keep it.
    OpenEditor(&text);
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void TableGridView::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift && form_.Table() && form_.layout_->ShiftChanged(false))
    viewport()->update();
  QAbstractScrollArea::keyReleaseEvent(event);
}

// Names the keys that keyPressEvent answers itself, so the two lists must agree. The modifiers
// must be exactly Ctrl: Ctrl+Shift+C is left to the menus. While a cell is edited none is taken,
// which leaves copy and paste to the editor.
bool TableGridView::TakesKey(const QKeyEvent& event) const {
  if (Editor->isVisible()) return false;
  if (event.key() == Qt::Key_Delete) return true;
  if (event.modifiers() != Qt::ControlModifier) return false;
  switch (event.key()) {
    case Qt::Key_C:
    case Qt::Key_H:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_Z: return true;
    default: return false;
  }
}

bool TableGridView::event(QEvent* event) {
  // The grid answers its editing keys itself, before the Edit menu's
  // shortcuts of the main window.
  if (event->type() == QEvent::ShortcutOverride && TakesKey(*static_cast<QKeyEvent*>(event))) {
    // Accepting this event makes Qt deliver the key as an ordinary press instead of running a
    // shortcut.
    event->accept();
    return true;
  }
  // Tab moves between cells, not to the next control.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      // The base class would use these keys to change the focus before keyPressEvent saw them.
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void TableGridView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  form_.GridContextPopup(event->pos(), event->reason() == QContextMenuEvent::Keyboard);
}

bool TableGridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return true;  // the hints show at once on moves
  return QAbstractScrollArea::viewportEvent(event);
}

void TableGridView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  TableForm* table = form_.Table();
  // Leaving the grid commits the edit; a rejected one keeps the focus.
  if (!table || Editor->hasFocus() || event->reason() == Qt::PopupFocusReason) return;
  if (!CommitEdit(*table)) setFocus();
  viewport()->update();
}

bool TableGridView::eventFilter(QObject* watched, QEvent* event) {
  // Tab and Shift+Tab in a cell take what was typed and move to the next
  // cell or back, as in the grid itself, rather than to another control.
  if (watched == Editor && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      MoveSelection(key == Qt::Key_Tab ? 1 : -1, 0);
      return true;
    }
  }
  if (watched == Editor && event->type() == QEvent::FocusOut) {
    TableForm* table = form_.Table();
    QWidget* next = QApplication::focusWidget();
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The focus moving to another control of this window (the tab strip)
    // commits the edit; a rejected one keeps the focus in the editor.
    // Leaving the window is the deactivation's business.
    if (table && next && next != this && form_.isAncestorOf(next) &&
        reason != Qt::PopupFocusReason && !CommitEdit(*table)) {
      // The focus change is still under way, so the focus is taken back once the event loop runs
      // again.
      QTimer::singleShot(0, Editor, [this] { Editor->setFocus(); });
      viewport()->update();
    }
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

// --- the window

TTableForm::TTableForm(TableForm& table, QWidget* parent)
    : TGForm(table.WindowNo(), ToQString(TableKindName(table.TN)), parent),
      TabControl1(nullptr),
      table_(&table),
      metrics_(std::make_unique<QtTableMetrics>()),
      layout_(std::make_unique<TableGrid>(table, *metrics_)) {
  // The window takes its model first; the tab strip and grid built below reach the table through
  // this form.
  SetModel(*table.Window());
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  TabControl1 = new TableTabBar(*this);
  column->addWidget(TabControl1);
  Grid = new TableGridView(*this);
  column->addWidget(Grid, 1);
  SortButton = new QPushButton(QStringLiteral("Sort"), Grid->viewport());
  SortButton->hide();
  connect(SortButton, &QPushButton::clicked, this, [this] { SortButtonMouseUp(); });
  setWidget(body);
  Grid->Editor->installEventFilter(Grid);
  connect(Grid->Editor, &QLineEdit::returnPressed, this, [this] {
    // The editor closes before KeyEnter moves the selection, and the grid then scrolls to the cell
    // it moved to.
    Grid->CloseEditor();
    layout_->KeyEnter();
    Grid->ShowCell(table_->Grid.Selection.Top, table_->Grid.Selection.Left);
    Grid->viewport()->update();
  });
  // Looks every 50 milliseconds whether a calculation has ended. However many repaints were put
  // off meanwhile, one is made.
  deferTimer_.setInterval(50);
  connect(&deferTimer_, &QTimer::timeout, this, [this] {
    if (CalcInProgress) return;
    deferTimer_.stop();
    if (deferred_) {
      deferred_ = false;
      Repaint();
    }
  });
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            // The old and new states are compared so that a change such as maximising an active
            // window does not count as another activation.
            if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
              FormActivate();
            if (!now.testFlag(Qt::WindowActive) && before.testFlag(Qt::WindowActive))
              FormDeactivate();
          });
  layout_->SetFont(true);
  layout_->Editing = EditsInPlace(table.TN);
  SyncTabs();
  setWindowTitle(ToQString(TableKindName(table.TN)));
}

TTableForm::~TTableForm() = default;

// Makes the strip match the table's tabs by removing extras from the end, renaming those that
// differ and adding the missing ones. While syncingTabs_ is set, SelectTab returns at once, so
// updating the strip cannot switch tables.
void TTableForm::SyncTabs() {
  if (!table_) return;
  syncingTabs_ = true;
  // The Integral window shows tabs only for the runs of a table run.
  const bool show = table_->TN != IntegralKind || table_->Tabs.size() > 1;
  while (TabControl1->count() > static_cast<int>(table_->Tabs.size()))
    TabControl1->removeTab(TabControl1->count() - 1);
  for (std::size_t i = 0; i < table_->Tabs.size(); ++i) {
    const QString caption = ToQString(table_->Tabs[i]);
    if (static_cast<int>(i) < TabControl1->count()) {
      if (TabControl1->tabText(static_cast<int>(i)) != caption)
        TabControl1->setTabText(static_cast<int>(i), caption);
    } else {
      TabControl1->addTab(caption);
    }
  }
  if (table_->TabIndex >= 0 && table_->TabIndex < TabControl1->count())
    TabControl1->setCurrentIndex(table_->TabIndex);
  TabControl1->setVisible(show);
  syncingTabs_ = false;
}

void TTableForm::SelectTab(int index) {
  if (!table_ || syncingTabs_) return;
  Grid->CloseEditor();
  // The switch itself applies the table's window size.
  zol::SelectTab(*table_, index);
  if (!table_) return;
  SyncTabs();
  Repaint();
}

void TTableForm::OpenTabInfo(int index) {
  if (!table_) return;
  const std::optional<TabInfo> info = zol::OpenTabInfo(*table_, index);
  if (!info) return;
  TTabInfoDlg dialog(*info, this);
  // Called while the dialog is still open, so the table is tested at that moment.
  dialog.SaveTable = [this](const std::string& title) {
    if (table_) SaveTableFromTabInfo(*table_, title);
  };
  const int result = dialog.exec();
  if (!table_) return;
  // When CloseTabInfo answers true, or the table is gone, nothing here is redrawn.
  if (CloseTabInfo(*table_, index, dialog.Fields(), result) || !table_) return;
  SyncTabs();
  Repaint();
}

void TTableForm::DropTab(int to) {
  if (!table_) return;
  zol::DropTab(*table_, to);
  SyncTabs();
  Repaint();
}

void TTableForm::Repaint() {
  if (!table_) return;
  // During a calculation without animation the repaint is only noted, and the timer does it
  // afterwards.
  if (CalcInProgress && !AnimationRunning) {
    deferred_ = true;
    deferTimer_.start();
    return;
  }
  SyncTabs();
  Grid->SyncScrollBars();
  Grid->viewport()->update();
}

void TTableForm::FontChanged() {
  layout_->SetFont(false);
  Repaint();
}

void TTableForm::DrawNow() {
  if (!table_) return;
  SyncTabs();
  Grid->SyncScrollBars();
  // repaint() draws before returning, where update() would wait for the event loop. paintEvent
  // still shows the cached picture if a run is in progress.
  Grid->viewport()->repaint();
}

void TTableForm::Hide() { TGForm::Hide(); }

void TTableForm::ShowFocus() {
  ShowInFront();
  Grid->setFocus();
  Repaint();
}

void TTableForm::BringToFront() {
  Show();
  raise();
  Repaint();
}

void TTableForm::ShowCell(std::int32_t row, std::int32_t col) { Grid->ShowCell(row, col); }

void TTableForm::FormActivate() {
  if (!table_) return;
  ActivateTime = TickCount();
  layout_->Activate(ActivateTime);
  // Qt may activate a sub-window the program has hidden; it is hidden again and does not become
  // FrontWindow.
  if (IsVisible) {
    FrontWindow = this;
  } else {
    TGForm::Hide();
    return;
  }
  // The Arrays window's Sort button sits in the grid's corner.
  SortButton->setVisible(table_->TN == ArraysKind);
  // The button leaves 5 pixels on either side of column 0: a width of 70 gives a 60-pixel button,
  // and 20 is the least.
  if (table_->TN == ArraysKind)
    SortButton->setGeometry(5, 10, std::max(table_->Grid.ColWidth(0) - 10, 20), 22);
  if (!ReadingModel) FitSize(size() - QSize(0, 1), false);
  Repaint();
}

void TTableForm::FormDeactivate() {
  if (!table_) return;
  if (CommitEdit(*table_)) {
    table_->MultipleTableRefresh();
    return;
  }
  // The rejected text waits in its cell's editor; the window comes back
  // once the activation of the other window is over.
  QTimer::singleShot(0, this, [this] {
    if (!table_ || !table_->EditErr) return;
    // The cell and its text are copied first, because showing the window activates it and
    // OpenEditor hands the text to the table again. EditErr is set last, so the edit still counts
    // as rejected.
    const std::int32_t row = table_->EditRow, col = table_->EditCol;
    const QString typed = ToQString(table_->EditS);
    ShowInFront();
    table_->Grid.Selection = {col, row, col, row};
    Grid->OpenEditor(&typed);
    table_->EditErr = true;
  });
}

// Asks FormCanResize what size and scroll bars suit the proposed size, then applies the answer.
// fitting_ blocks the nested call that resize() causes through resizeEvent.
void TTableForm::FitSize(QSize proposed, bool growing) {
  if (!table_ || fitting_) return;
  TableSizeProposal p;
  p.Width = proposed.width();
  p.Height = proposed.height();
  p.Growing = growing;
  p.AcceptAny = ReadingModel || isMaximized() || isMinimized() || !mdiArea();
  // The sub-window keeps its frame and caption as contents margins.
  const QMargins margins = contentsMargins();
  p.Frame = margins.left();
  p.NonClientHeight = margins.top() + margins.bottom();
  p.HScrollHeight = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  p.VScrollWidth = p.HScrollHeight;
  p.OnTabControl = !TabControl1->isHidden();
  p.TabStripHeight = p.OnTabControl ? TabControl1->sizeHint().height() : 0;
  p.ColWidths.assign(table_->Grid.ColWidths.begin(), table_->Grid.ColWidths.end());
  // The list is brought to exactly ColCount entries: with 4 stored widths and 6 columns, the last
  // two get the default width.
  p.ColWidths.resize(std::max(table_->Grid.ColCount, 1), layout_->DefaultColWidth);
  p.LeftCol = table_->Grid.LeftCol;
  p.DefaultRowHeight = layout_->DefaultRowHeight;
  p.HeaderHeight = layout_->HeaderHeight;
  p.RowCount = table_->Grid.RowCount;
  // The window may reach from its top edge to the bottom of the area: 800 high with y = 100 leaves
  // 700.
  if (const QMdiArea* area = mdiArea()) p.MaxHeight = area->viewport()->height() - y();
  const TableSize fit = FormCanResize(p);
  if (fit.LeftColToFirst) table_->Grid.LeftCol = 1;
  if (fit.TopRowToFirst) table_->Grid.TopRow = 1;
  Grid->setHorizontalScrollBarPolicy(fit.HorizontalBar ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
  Grid->setVerticalScrollBarPolicy(fit.VerticalBar ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
  fitting_ = true;
  // A maximised or minimised window keeps its size; only its bars and scroll position are
  // adjusted.
  if (!isMaximized() && !isMinimized() && QSize(fit.Width, fit.Height) != size())
    resize(fit.Width, fit.Height);
  fitting_ = false;
  Grid->SyncScrollBars();
}

void TTableForm::TakeTableSize() {
  if (!table_ || isMaximized()) return;
  // The stored width is proposed with 20 pixels added, so 500 becomes 520. A table with no stored
  // size is offered the whole MDI area, or 600 x 400 outside one.
  QSize proposed(table_->WindowWidth + 20, table_->WindowHeight);
  if (table_->WindowWidth <= 0 || table_->WindowHeight <= 0) {
    const QMdiArea* area = mdiArea();
    proposed = area ? area->viewport()->size() : QSize(600, 400);
  }
  FitSize(proposed, false);
}

void TTableForm::TakeWindowPlace() {
  if (!table_ || isMaximized()) return;
  move(table_->WindowLeft, table_->WindowTop);
  if (table_->WindowWidth > 0 && table_->WindowHeight > 0)
    FitSize(QSize(table_->WindowWidth, table_->WindowHeight), false);
}

// The place goes with the table into a stored Parametric table.
void TTableForm::moveEvent(QMoveEvent* event) {
  TGForm::moveEvent(event);
  // Places of a maximised or minimised window are not stored, so the table keeps its normal one.
  if (!table_ || isMaximized() || isMinimized()) return;
  table_->WindowLeft = x();
  table_->WindowTop = y();
}

void TTableForm::resizeEvent(QResizeEvent* event) {
  TGForm::resizeEvent(event);
  if (!table_ || fitting_) return;
  // Growing is judged by the width alone. FitSize may resize the window once more, so the size is
  // stored after it and is the fitted one.
  FitSize(size(), event->size().width() > event->oldSize().width());
  table_->WindowWidth = width();
  table_->WindowHeight = height();
}

void TTableForm::changeEvent(QEvent* event) {
  TGForm::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && table_) Repaint();
}

void TTableForm::closeEvent(QCloseEvent* event) {
  // Closing only hides the window; the form and its table live on until RemoveView.
  event->ignore();
  // Both facts are read before hiding, which may change them.
  const bool wasFront = FrontWindow == this;
  const bool maximised = isMaximized();
  TGForm::Hide();
  if (!wasFront) return;
  FrontWindow = nullptr;
  if (maximised) return;
  // The document window just below takes over, activated once.
  if (QMdiArea* area = mdiArea()) {
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    // The stacking order ends with the topmost window, so it is walked backwards to the first
    // other visible one.
    for (auto other = stack.rbegin(); other != stack.rend(); ++other) {
      if (*other == this || !(*other)->isVisible()) continue;
      area->setActiveSubWindow(*other);
      return;
    }
  }
}

TableScreen* TTableForm::Maker::MakeView(TableForm& table) {
  auto* form = new TTableForm(table);
  const bool maximised = FrontWindow && FrontWindow->isMaximized();
  if (host_) host_->addSubWindow(form);
  // Window numbers start at 1 and slots at 0: window 3 goes into slot 2.
  if (forms_) (*forms_)[table.WindowNo() - 1] = form;
  form->TGForm::Hide();
  if (maximised) form->setWindowState(form->windowState() | Qt::WindowMaximized);
  // The size is taken after the form has joined its host, because fitting needs the MDI area; a
  // maximised form skips it.
  form->TakeTableSize();
  return form;
}

void TTableForm::Maker::RemoveView(TableForm& table, TableScreen* view) {
  auto* form = dynamic_cast<TTableForm*>(view);
  if (!form) return;
  // The slot is emptied only if it still holds this form, so a newer window in it stays.
  if (forms_ && (*forms_)[table.WindowNo() - 1] == form) (*forms_)[table.WindowNo() - 1] = nullptr;
  if (FrontWindow == form) FrontWindow = nullptr;
  // From here on, handlers and timers still waiting find no table and return. The form is deleted
  // later because this call can come from one of its own methods.
  form->table_ = nullptr;
  form->ForgetModel();
  form->TGForm::Hide();
  form->deleteLater();
}

}  // namespace zol
