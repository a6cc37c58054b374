#include "windows/warnings/qt/lines_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>
#include <algorithm>

namespace zol {

namespace {

// Room between the frame and the text.
constexpr int Margin = 4;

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
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
}

LinesView::~LinesView() = default;

void LinesView::SetText(const QString& text) {
  text_ = text;
  starts_.assign(1, 0);
  const int size = static_cast<int>(text_.size());
  for (int start = 0; start < size;) {
    const qsizetype lineEnd = text_.indexOf(QLatin1Char('\n'), start);
    const int end = lineEnd < 0 ? size : static_cast<int>(lineEnd);
    for (start += MaxLineLength; start < end; start += MaxLineLength) starts_.push_back(start);
    if (lineEnd < 0) break;
    start = end + 1;
    starts_.push_back(start);
  }
  anchor_ = caret_ = 0;
  Invalidate();
  UpdateScrollBar();
  verticalScrollBar()->setValue(0);
  if (OnSelectionChanged) OnSelectionChanged();
}

QString LinesView::LineText(int line) const {
  const int start = LineStart(line);
  return text_.mid(start, LineEnd(line) - start);
}

int LinesView::LineEnd(int line) const {
  if (line + 1 >= LineCount()) return static_cast<int>(text_.size());
  const int next = LineStart(line + 1);
  return text_[next - 1] == QLatin1Char('\n') ? next - 1 : next;
}

int LinesView::LineOf(int position) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<int>(after - starts_.begin()) - 1;
}

void LinesView::ScrollToLine(int line) {
  verticalScrollBar()->setValue(std::clamp(line, 0, LineCount() - 1));
}

int LinesView::TopLine() const { return verticalScrollBar()->value(); }

QString LinesView::SelectedText() const {
  const int from = std::min(anchor_, caret_);
  return text_.mid(from, std::max(anchor_, caret_) - from);
}

void LinesView::Select(int from, int to) {
  const int size = static_cast<int>(text_.size());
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
  return layout;
}

const std::vector<LinesView::ShownLine>& LinesView::Shown() const {
  if (shownValid_) return shown_;
  shown_.clear();
  qreal top = Margin;
  for (int line = verticalScrollBar()->value(); line < LineCount() && top < viewport()->height();
       ++line) {
    std::unique_ptr<QTextLayout> layout = LayOutLine(line);
    const qreal height = LayoutHeight(*layout);
    shown_.push_back({line, top, std::move(layout)});
    top += height;
  }
  shownValid_ = true;
  return shown_;
}

void LinesView::Invalidate() {
  shownValid_ = false;
  viewport()->update();
}

void LinesView::UpdateScrollBar() {
  // The last lines that fill the viewport end the scrolling.
  const qreal room = viewport()->height() - 2 * Margin;
  int first = LineCount();
  for (qreal used = 0; first > 0;) {
    used += LayoutHeight(*LayOutLine(first - 1));
    if (used > room && first < LineCount()) break;
    --first;
  }
  QScrollBar& bar = *verticalScrollBar();
  bar.setRange(0, std::max(first, 0));
  bar.setPageStep(std::max(static_cast<int>(Shown().size()) - 1, 1));
}

int LinesView::PositionAt(QPoint point) const {
  for (const ShownLine& shown : Shown()) {
    const qreal y = point.y() - shown.top;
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
  const int from = std::min(anchor_, caret_);
  const int to = std::max(anchor_, caret_);
  for (const ShownLine& shown : Shown()) {
    const int start = LineStart(shown.line);
    const int end = start + static_cast<int>(shown.layout->text().size());
    QList<QTextLayout::FormatRange> selection;
    if (from < end && to > start) {
      QTextLayout::FormatRange range;
      range.start = std::max(from, start) - start;
      range.length = std::min(to, end) - start - range.start;
      range.format.setBackground(palette().brush(QPalette::Highlight));
      range.format.setForeground(palette().brush(QPalette::HighlightedText));
      selection.append(range);
    }
    shown.layout->draw(&painter, QPointF(Margin, shown.top), selection);
  }
}

void LinesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Invalidate();
  UpdateScrollBar();
}

void LinesView::scrollContentsBy(int, int) { Invalidate(); }

void LinesView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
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

void LinesView::mouseMoveEvent(QMouseEvent* event) {
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  const QPoint point = event->position().toPoint();
  // Dragging past an edge scrolls a line at a time.
  if (point.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (point.y() > viewport()->height())
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  const int at = PositionAt(QPoint(point.x(), std::max(point.y(), 0)));
  MoveCaret(at < 0 ? static_cast<int>(text_.size()) : at, true);
}

void LinesView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int at = PositionAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || at < 0) return;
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
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

}  // namespace zol
