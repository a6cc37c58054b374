/*
 * Draws the ruler strip and lets the mouse drag its markers. marks_ holds the pixel x of each
 * marker's left edge: SetMarks replaces them all, a drag changes one in place, and painting and
 * hit testing both go through MarkerRect, so a marker is taken where it is seen. A press picks the
 * marker, moves shift it and the release hands all the places to MarkerDropped. No pixel is turned
 * into an indent here.
 */
#include "windows/report/qt/report_ruler_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace zol {

namespace {

constexpr int RulerHeight = 24;
constexpr int PixelsPerInch = 96;
// The ruler's own margin before its 0, as the drop arithmetic counts it.
constexpr int Gutter = 6;
// Three rows of this height fit the 24 pixels without touching: 0 to 6, 8 to 14 and 17 to 23.
constexpr int MarkerHeight = 7;
// The order in which a press tests the markers. The two indents share the bottom row, so where
// they overlap LeftIndent is taken.
constexpr RulerMarker TakenFirst[] = {RulerMarker::Tab, RulerMarker::FirstIndent,
                                      RulerMarker::LeftIndent, RulerMarker::RightIndent};

}  // namespace

TReportRulerBar::TReportRulerBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Ruler"));
  setFixedHeight(RulerHeight);
  setMouseTracking(false);
}

void TReportRulerBar::SetMarks(const RulerMarks& marks) {
  if (dragged_) return;  // the user's drag wins until the drop
  marks_ = marks;
  update();
}

int& TReportRulerBar::LeftOf(RulerMarker marker) {
  switch (marker) {
    case RulerMarker::FirstIndent: return marks_.First;
    case RulerMarker::LeftIndent: return marks_.Left;
    case RulerMarker::RightIndent: return marks_.Right;
    case RulerMarker::Tab: break;
  }
  // Tab leaves the switch to end here, so every path returns a reference into marks_ that the drag
  // can write through.
  return marks_.Tab;
}

int TReportRulerBar::LeftOf(RulerMarker marker) const {
  return const_cast<TReportRulerBar*>(this)->LeftOf(marker);
}

QRect TReportRulerBar::MarkerRect(RulerMarker marker) const {
  const int left = LeftOf(marker);
  switch (marker) {
    case RulerMarker::FirstIndent: return {left, 0, RulerMarkerWidth, MarkerHeight};
    case RulerMarker::Tab: return {left, MarkerHeight + 1, RulerMarkerWidth, MarkerHeight};
    default: return {left, RulerHeight - MarkerHeight, RulerMarkerWidth, MarkerHeight};
  }
}

void TReportRulerBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.fillRect(QRect(Gutter, 4, width() - 2 * Gutter, RulerHeight - 8), Qt::white);
  p.setPen(Qt::black);
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);
  // A mark every eighth of an inch, longer at the half, the inch numbered.
  for (int eighth = 1; Gutter + eighth * PixelsPerInch / 8 < width() - Gutter; ++eighth) {
    // An eighth is 96 / 8 = 12 pixels: the eighth mark lies at 6 + 96 = 102 and is numbered 1.
    const int x = Gutter + eighth * PixelsPerInch / 8;
    if (eighth % 8 == 0) {
      p.drawText(QRect(x - 10, 4, 20, RulerHeight - 8), Qt::AlignCenter,
                 QString::number(eighth / 8));
    } else {
      const int length = eighth % 4 == 0 ? 4 : 2;
      p.drawLine(x, RulerHeight / 2 - length / 2, x, RulerHeight / 2 + length / 2);
    }
  }
  p.setBrush(QColor(192, 192, 192));
  p.setRenderHint(QPainter::Antialiasing);
  for (const RulerMarker marker : TakenFirst) {
    const QRect r = MarkerRect(marker);
    const int middle = r.left() + RulerMarkerWidth / 2;
    if (marker == RulerMarker::Tab) {
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(middle, r.top(), middle, r.bottom());
      p.drawLine(middle, r.bottom(), r.right(), r.bottom());
      p.setPen(Qt::black);
    } else if (marker == RulerMarker::FirstIndent) {
      p.drawPolygon(QPolygon({{r.left(), r.top()}, {r.right(), r.top()}, {middle, r.bottom()}}));
    } else {
      p.drawPolygon(QPolygon({{middle, r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}}));
    }
  }
}

void TReportRulerBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (const RulerMarker marker : TakenFirst) {
    if (!MarkerRect(marker).contains(event->position().toPoint())) continue;
    dragged_ = marker;
    return;
  }
}

void TReportRulerBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragged_) return;
  // The marker's middle follows the mouse.
  const int left = static_cast<int>(event->position().x()) - RulerMarkerWidth / 2;
  // std::clamp requires a lower bound no greater than the upper one; the max keeps that true when
  // the widget is narrower than a marker.
  LeftOf(*dragged_) = std::clamp(left, 0, std::max(0, width() - RulerMarkerWidth));
  update();
}

void TReportRulerBar::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragged_ || event->button() != Qt::LeftButton) return;
  // Takes in the release point, which may differ from the last move.
  mouseMoveEvent(event);
  const RulerMarker marker = *dragged_;
  // Cleared before the callback, because SetMarks does nothing during a drag and the callback may
  // want to set the markers.
  dragged_.reset();
  if (MarkerDropped) MarkerDropped(marker, marks_);
}

void TReportRulerBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (Resized) Resized();
}

}  // namespace zol
