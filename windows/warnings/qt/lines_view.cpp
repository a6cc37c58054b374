/*
 * Shows a long text wrapped to the viewport's width, with selection and scrolling by row, and lays
 * out little more than the lines in sight. SetText cuts the text into lines, and CountRows
 * estimates their rows; LayOutLine replaces an estimate with the true count once a line is laid
 * out. A Fenwick tree over the counts converts between lines and scroll bar values. The top in
 * sight is topLine_ and topRow_, and the bar is set from them. A change of text, font, size or top
 * must call Invalidate, or Shown returns old layouts.
 */
#include "windows/warnings/qt/lines_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>
#include <QTimerEvent>
#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace zol {

namespace {

// Room between the frame and the text.
constexpr int Margin = 4;
// How often a drag held past an edge scrolls a row, in milliseconds.
constexpr int DragScrollInterval = 50;

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

qreal LayoutHeight(const QTextLayout& layout) {
  qreal height = 0;
  for (int i = 0; i < layout.lineCount(); ++i) height += layout.lineAt(i).height();
  return height;
}

}  // namespace

LinesView::LinesView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A bar that came and went would change the viewport's width, and with it the wrapping.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
  CountRows();
}

LinesView::~LinesView() = default;

void LinesView::SetText(const QString& text) {
  text_ = text;
  // There is at least one line, even for an empty text, so the last line's index is never
  // negative.
  starts_.assign(1, 0);
  const int size = static_cast<int>(text_.size());
  for (int start = 0; start < size;) {
    const qsizetype lineEnd = text_.indexOf(QLatin1Char('\n'), start);
    const int end = lineEnd < 0 ? size : static_cast<int>(lineEnd);
    // A long line is cut into pieces of MaxLineLength characters. Were that 1000, a line of 2500
    // would start pieces at 0, 1000 and 2000, and one of exactly 1000 would stay whole. A text
    // that ends in a line end gets an empty last line below.
    for (start += MaxLineLength; start < end; start += MaxLineLength) starts_.push_back(start);
    if (lineEnd < 0) break;
    start = end + 1;
    starts_.push_back(start);
  }
  anchor_ = caret_ = 0;
  topLine_ = topRow_ = 0;
  // WrapWidth is at least 1, so -1 never equals it and UpdateScrollBar recounts the rows for the
  // new lines before any is laid out.
  rowsWidth_ = -1;
  Invalidate();
  UpdateScrollBar();
  if (OnSelectionChanged) OnSelectionChanged();
}

QString LinesView::LineText(int line) const {
  const int start = LineStart(line);
  return text_.mid(start, LineEnd(line) - start);
}

int LinesView::LineEnd(int line) const {
  if (line + 1 >= LineCount()) return static_cast<int>(text_.size());
  const int next = LineStart(line + 1);
  // The line end is left out. A piece cut at MaxLineLength has none, so it runs right up to the
  // next start.
  return text_[next - 1] == QLatin1Char('\n') ? next - 1 : next;
}

int LinesView::LineOf(int position) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<int>(after - starts_.begin()) - 1;
}

void LinesView::ScrollToLine(int line) {
  topLine_ = std::clamp(line, 0, LineCount() - 1);
  topRow_ = 0;
  Invalidate();
  SyncScrollBar();
}

QString LinesView::SelectedText() const {
  const int from = std::min(anchor_, caret_);
  return text_.mid(from, std::max(anchor_, caret_) - from);
}

void LinesView::Select(int from, int to) {
  const int size = static_cast<int>(text_.size());
  // The anchor may lie after the caret; code that needs the range takes the smaller of the two as
  // its start.
  anchor_ = std::clamp(from, 0, size);
  MoveCaret(std::clamp(to, 0, size), true);
}

void LinesView::Copy() const {
  if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

qreal LinesView::WrapWidth() const { return std::max(viewport()->width() - 2 * Margin, 1); }

std::unique_ptr<QTextLayout> LinesView::LayOutLine(int line) const {
  auto layout = std::make_unique<QTextLayout>(LineText(line), font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  const qreal width = WrapWidth();
  qreal y = 0;
  layout->beginLayout();
  for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
    row.setLineWidth(width);
    row.setPosition(QPointF(0, y));
    y += row.height();
  }
  layout->endLayout();
  // An empty line still takes one row.
  const int rows = std::max(layout->lineCount(), 1);
  // Corrects the estimate in the tree too. The bar's range is then out of date, but it is only
  // marked here, because layouts are also made while painting.
  if (rows != rows_[static_cast<std::size_t>(line)]) {
    SetRows(line, rows);
    barPending_ = true;
  }
  exact_[static_cast<std::size_t>(line)] = 1;
  return layout;
}

void LinesView::CountRows() {
  rowsWidth_ = WrapWidth();
  const std::size_t count = starts_.size();
  // A line's rows estimated from its length at the font's average width.
  const qreal average = std::max(QFontMetricsF(font()).averageCharWidth(), 1.0);
  // At a width of 400 and an average character of 8 a row holds 50, so 120 characters count as
  // (120 + 49) / 50 = 3 rows.
  const int perRow = std::max(static_cast<int>(rowsWidth_ / average), 1);
  rows_.resize(count);
  exact_.assign(count, 0);
  rowSums_.assign(count + 1, 0);
  for (std::size_t line = 0; line < count; ++line) {
    const int length = LineEnd(static_cast<int>(line)) - starts_[line];
    rows_[line] = std::max((length + perRow - 1) / perRow, 1);
  }
  // The Fenwick tree built in one pass.
  for (std::size_t i = 1; i <= count; ++i) {
    // Node i holds the sum of a run of lines ending at line i - 1. It is complete when the loop
    // reaches it, and is passed on to the node found by adding i's lowest set bit, as from 6 to 8.
    rowSums_[i] += rows_[i - 1];
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= count) rowSums_[parent] += rowSums_[i];
  }
}

void LinesView::SetRows(int line, int rows) const {
  const int change = rows - rows_[static_cast<std::size_t>(line)];
  rows_[static_cast<std::size_t>(line)] = rows;
  for (std::size_t i = static_cast<std::size_t>(line) + 1; i < rowSums_.size(); i += i & (~i + 1))
    rowSums_[i] += change;
}

int LinesView::RowsOf(int line) const {
  // Laid out only for its side effect, which puts the true count in rows_.
  if (!exact_[static_cast<std::size_t>(line)]) LayOutLine(line);
  return rows_[static_cast<std::size_t>(line)];
}

int LinesView::RowsBefore(int line) const {
  int sum = 0;
  for (std::size_t i = static_cast<std::size_t>(line); i > 0; i -= i & (~i + 1)) sum += rowSums_[i];
  return sum;
}

std::pair<int, int> LinesView::RowAt(int value) const {
  const std::size_t count = rows_.size();
  std::size_t step = 1;
  while (step * 2 <= count) step *= 2;
  // The most lines whose rows together do not pass value.
  std::size_t lines = 0;
  int rest = std::max(value, 0);
  for (; step > 0; step /= 2) {
    if (lines + step <= count && rowSums_[lines + step] <= rest) {
      lines += step;
      rest -= rowSums_[lines];
    }
  }
  if (lines >= count) return {LineCount() - 1, rows_.back() - 1};
  return {static_cast<int>(lines), rest};
}

// Moves the top by rows, down when positive, and stops at the first or last row of the text. It
// asks RowsOf for true counts, since an estimate would make a single step jump or stall.
void LinesView::MoveTop(int rows) {
  while (rows > 0) {
    const int inLine = RowsOf(topLine_);
    if (topRow_ + rows < inLine) {
      topRow_ += rows;
      break;
    }
    if (topLine_ + 1 >= LineCount()) {
      topRow_ = inLine - 1;
      break;
    }
    // From row 1 of a 3-row line, a move of 4 spends 2 rows to reach the next line and has 2 left.
    rows -= inLine - topRow_;
    ++topLine_;
    topRow_ = 0;
  }
  while (rows < 0) {
    if (topRow_ + rows >= 0) {
      topRow_ += rows;
      break;
    }
    if (topLine_ == 0) {
      topRow_ = 0;
      break;
    }
    // Going from row 1 to the last row of the line above spends 2 rows.
    rows += topRow_ + 1;
    --topLine_;
    topRow_ = RowsOf(topLine_) - 1;
  }
}

const std::vector<LinesView::ShownLine>& LinesView::Shown() const {
  if (shownValid_) return shown_;
  shown_.clear();
  shownValid_ = true;
  int line = std::min(topLine_, LineCount() - 1);
  std::unique_ptr<QTextLayout> layout = LayOutLine(line);
  const int row = std::clamp(topRow_, 0, std::max(layout->lineCount() - 1, 0));
  // The first line starts above the viewport when its upper rows are scrolled off, so that row
  // topRow_ lies at the margin.
  qreal top = Margin - (layout->lineCount() > 0 ? layout->lineAt(row).y() : 0);
  for (;;) {
    // The height is taken before the layout is moved into shown_.
    const qreal height = LayoutHeight(*layout);
    shown_.push_back({line, top, std::move(layout)});
    top += height;
    if (++line >= LineCount() || top >= viewport()->height()) break;
    layout = LayOutLine(line);
  }
  return shown_;
}

void LinesView::Invalidate() {
  shownValid_ = false;
  viewport()->update();
}

void LinesView::SyncScrollBar() {
  barPending_ = false;
  // The last screenful ends the scrolling: 100 rows with 20 in the tail give a maximum of 80.
  const int maximum = std::max(TotalRows() - tailRows_, 0);
  int value = RowsBefore(topLine_) + topRow_;
  // A top past that point, as after ScrollToLine near the end, is drawn back.
  if (value > maximum) {
    std::tie(topLine_, topRow_) = RowAt(maximum);
    value = maximum;
    Invalidate();
  }
  QScrollBar& bar = *verticalScrollBar();
  // Setting the range and value calls scrollContentsBy, which must not move the top again.
  syncing_ = true;
  bar.setRange(0, maximum);
  // A page keeps one row of the last view in sight.
  bar.setPageStep(std::max(tailRows_ - 1, 1));
  bar.setValue(value);
  syncing_ = false;
}

void LinesView::UpdateScrollBar() {
  if (WrapWidth() != rowsWidth_) {
    CountRows();
    // The top line may wrap into fewer rows at the new width.
    topRow_ = std::min(topRow_, RowsOf(topLine_) - 1);
  }
  // The last rows that fill the viewport end the scrolling.
  const qreal room = viewport()->height() - 2 * Margin;
  int rows = 0;
  qreal used = 0;
  for (int line = LineCount() - 1; line >= 0 && used <= room; --line) {
    const std::unique_ptr<QTextLayout> layout = LayOutLine(line);
    for (int i = layout->lineCount() - 1; i >= 0; --i) {
      used += layout->lineAt(i).height();
      // A row that does not fit is left out, unless it is the very last one, so the tail has at
      // least one row.
      if (used > room && rows > 0) break;
      ++rows;
    }
  }
  tailRows_ = std::max(rows, 1);
  SyncScrollBar();
}

// The text position nearest to a point in the viewport, or -1 below the last line. A press or drag
// takes -1 as the end of the text; a double click ignores it.
int LinesView::PositionAt(QPoint point) const {
  // The top margin belongs to the first row in sight.
  const qreal at = std::max<qreal>(point.y(), Margin);
  for (const ShownLine& shown : Shown()) {
    const qreal y = at - shown.top;
    for (int i = 0; i < shown.layout->lineCount(); ++i) {
      const QTextLine row = shown.layout->lineAt(i);
      if (y < row.y() + row.height())
        return LineStart(shown.line) + row.xToCursor(point.x() - Margin);
    }
  }
  return -1;
}

void LinesView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  // Rows scrolled above the first one in sight stay out of the margin.
  const QRect inside = viewport()->rect().adjusted(0, Margin, 0, 0);
  painter.setClipRect(inside);
  const int from = std::min(anchor_, caret_);
  const int to = std::max(anchor_, caret_);
  for (const ShownLine& shown : Shown()) {
    const int start = LineStart(shown.line);
    const int end = start + static_cast<int>(shown.layout->text().size());
    QList<QTextLayout::FormatRange> selection;
    if (from < end && to > start) {
      QTextLayout::FormatRange range;
      // The range counts from the line's own start: for a line from 20 to 40 and a selection from
      // 10 to 30 it starts at 0 with length 10.
      range.start = std::max(from, start) - start;
      range.length = std::min(to, end) - start - range.start;
      range.format.setBackground(palette().brush(QPalette::Highlight));
      range.format.setForeground(palette().brush(QPalette::HighlightedText));
      selection.append(range);
    }
    shown.layout->draw(&painter, QPointF(Margin, shown.top), selection, inside);
  }
  // Laying out corrected estimated rows: the scroll bar follows.
  if (barPending_)
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Another sync may have run since this call was queued, and then there is nothing left
          // to do.
          if (barPending_) SyncScrollBar();
        },
        Qt::QueuedConnection);
}

void LinesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Invalidate();
  // Needed even at the same width, since the height decides how many rows make up the tail.
  UpdateScrollBar();
}

void LinesView::scrollContentsBy(int, int dy) {
  if (syncing_) return;
  // A step or a page moves row by row from the top in sight; a longer
  // move (the slider dragged, Home, End) goes to the row at the value.
  if (std::abs(dy) <= verticalScrollBar()->pageStep()) {
    // dy is the old value minus the new one, so scrolling down by 3 arrives as -3.
    MoveTop(-dy);
  } else {
    std::tie(topLine_, topRow_) = RowAt(verticalScrollBar()->value());
  }
  Invalidate();
  // Layouts made by the move may have corrected row counts, so the bar's value is set again from
  // the top.
  SyncScrollBar();
}

void LinesView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // The width is unchanged but the rows per line are not, so a recount is forced.
  rowsWidth_ = -1;
  Invalidate();
  UpdateScrollBar();
}

void LinesView::MoveCaret(int position, bool keepAnchor) {
  const int oldAnchor = anchor_;
  const int oldCaret = caret_;
  caret_ = position;
  if (!keepAnchor) anchor_ = position;
  if (anchor_ == oldAnchor && caret_ == oldCaret) return;
  viewport()->update();
  if (OnSelectionChanged) OnSelectionChanged();
}

void LinesView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int at = PositionAt(event->position().toPoint());
  MoveCaret(at < 0 ? static_cast<int>(text_.size()) : at,
            event->modifiers().testFlag(Qt::ShiftModifier));
}

void LinesView::DragTo(QPoint point) {
  // A point outside is brought to the nearest edge, so the drag selects up to the row there.
  const QPoint inside(std::clamp(point.x(), 0, std::max(viewport()->width() - 1, 0)),
                      std::clamp(point.y(), 0, std::max(viewport()->height() - 1, 0)));
  const int at = PositionAt(inside);
  MoveCaret(at < 0 ? static_cast<int>(text_.size()) : at, true);
}

void LinesView::mouseMoveEvent(QMouseEvent* event) {
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  dragPoint_ = event->position().toPoint();
  // Held past the top or bottom edge, the drag scrolls a row at a time.
  const bool outside = dragPoint_.y() < 0 || dragPoint_.y() >= viewport()->height();
  if (!outside) {
    dragScroll_.stop();
  } else if (!dragScroll_.isActive()) {
    // The timer is started once, since restarting it at each mouse move would hold the scrolling
    // back.
    dragScroll_.start(DragScrollInterval, this);
  }
  DragTo(dragPoint_);
}

void LinesView::mouseReleaseEvent(QMouseEvent* event) {
  dragScroll_.stop();
  QAbstractScrollArea::mouseReleaseEvent(event);
}

void LinesView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != dragScroll_.timerId()) return QAbstractScrollArea::timerEvent(event);
  verticalScrollBar()->triggerAction(dragPoint_.y() < 0 ? QAbstractSlider::SliderSingleStepSub
                                                        : QAbstractSlider::SliderSingleStepAdd);
  // After the scroll, the kept drag point lies over a new row, and the selection grows to it even
  // though the mouse stands still.
  DragTo(dragPoint_);
}

void LinesView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int at = PositionAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || at < 0) return;
  // Widens both ways over letters, digits and underscores. Between two other characters nothing is
  // widened, and the selection is empty.
  int from = at;
  int to = at;
  while (from > 0 && IsWordCharacter(text_[from - 1])) --from;
  while (to < text_.size() && IsWordCharacter(text_[to])) ++to;
  Select(from, to);
}

void LinesView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
  } else if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
    // These keys move the view only; the caret and the selection stay.
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

}  // namespace zol
