/*
 * Draws figure lines, arrow heads and line-style samples with a QPainter. DrawMoveTo and
 * DrawLineTo share one pen position that belongs to the program and not to the painter, so a
 * figure must be finished before the next begins, even on another painter. Arrow heads and samples
 * leave that position alone and restore the painter's state when done.
 */
#include "core/qt/line_drawing.h"

#include <QPainter>
#include <QPolygon>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "core/arrow_head_geometry.h"
#include "core/qt/palette_colors.h"

namespace zol {

namespace {
QPoint pen_position;

struct LineStyle {
  int Width;
  QVector<qreal> Dashes;  // pixels on, off, ...; empty for a solid line
};

// Dash lengths are in pixels for both line widths. An unknown style returns false and leaves line
// as it was, so the caller draws no line.
bool SampleStyle(int style, LineStyle& line) {
  const QVector<qreal> dots{5, 3};
  const QVector<qreal> dashes{12, 4};
  const QVector<qreal> dashDots{12, 4, 4, 4};
  switch (style) {
    case 1: line = {1, {}}; return true;
    case 3: line = {2, {}}; return true;
    case 2: line = {1, dots}; return true;
    case 5: line = {2, dots}; return true;
    case 4: line = {1, dashes}; return true;
    case 6: line = {2, dashes}; return true;
    case 7: line = {1, dashDots}; return true;
    case 8: line = {2, dashDots}; return true;
    default: return false;
  }
}

constexpr int kSampleInset = 5;
constexpr int kNoneInset = 10;
constexpr int kSelectedAndFocused = 17;
}  // namespace

void DrawMoveTo(QPainter& /*painter*/, int x, int y) { pen_position = {x, y}; }

void DrawLineTo(QPainter& painter, int x, int y) {
  painter.drawLine(pen_position, QPoint(x, y));
  pen_position = {x, y};
}

void DrawArrowHead(QPainter& painter, QPoint start, QPoint end, int width, int colorNo,
                   ArrowHeadType kind, double scale) {
  DrawArrowHead(painter, start, end, width, ColorNoToColor(colorNo), kind, scale);
}

void DrawArrowHead(QPainter& painter, QPoint start, QPoint end, int width, const QColor& color,
                   ArrowHeadType kind, double scale) {
  // Compares by the order of the enumeration's values, so a kind outside Filled to Stick returns
  // before the geometry is worked out.
  if (kind < ArrowHeadType::Filled || kind > ArrowHeadType::Stick) return;
  const ArrowHeadPoints arrow =
      ArrowHeadGeometry({start.x(), start.y()}, {end.x(), end.y()}, width, scale);
  const auto at = [](ArrowPoint p) { return QPoint(p.X, p.Y); };
  const int halfWidth = arrow.HalfWidth;

  painter.save();
  painter.setPen(QPen(color, 1));
  // The outline has the line's colour for each kind, so an Open head is a coloured frame whose
  // white inside hides what was drawn beneath it.
  painter.setBrush(kind == ArrowHeadType::Open ? QColor(Qt::white) : color);
  switch (kind) {
    case ArrowHeadType::Filled:
    case ArrowHeadType::Open:
      painter.drawPolygon(QPolygon({end, at(arrow.Wing1), at(arrow.Wing2)}));
      break;
    case ArrowHeadType::Stick:
      // The notch must stand between the wings: in another order the edges would cross or the
      // notch would be lost.
      painter.drawPolygon(QPolygon({end, at(arrow.Wing1), at(arrow.Notch), at(arrow.Wing2)}));
      break;
    // The circle is centred on the line's end and so reaches halfWidth beyond it.
    case ArrowHeadType::Simple: painter.drawEllipse(end, halfWidth, halfWidth); break;
    case ArrowHeadType::none: break;
  }
  painter.restore();
}

void DrawLineStyleSample(QPainter& painter, int style, const QRect& rect, bool showNone,
                         int itemState) {
  painter.save();
  if (style == 0) {
    // "None" keeps the list item's own text colour.
    if (showNone) {
      const QRect text(rect.left() + kNoneInset, rect.top(), rect.width() - kNoneInset,
                       rect.height());
      painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("None"));
    }
  } else if (style > 0) {
    // The sample sits on white, so a selected item's line is drawn black.
    painter.fillRect(rect, Qt::white);
    QPen pen = painter.pen();
    // Compared as a whole, not bit by bit: a state with a further flag set keeps the painter's pen
    // colour.
    if (itemState == kSelectedAndFocused) pen.setColor(Qt::black);
    LineStyle line;
    if (SampleStyle(style, line)) {
      pen.setWidth(line.Width);
      // Qt's default square cap would lengthen each dash by half the pen width at both ends: at
      // width 2, 5 on and 3 off would look like 7 and 1.
      pen.setCapStyle(Qt::FlatCap);
      if (line.Dashes.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
      } else {
        // Qt counts dashes in pen widths.
        QVector<qreal> pattern;
        // Style 5 is 2 pixels wide, so 5 on and 3 off become 2.5 and 1.5.
        for (qreal pixels : line.Dashes) pattern << pixels / line.Width;
        pen.setDashPattern(pattern);
      }
      painter.setPen(pen);
      const int y = rect.top() + rect.height() / 2;
      // A rectangle 100 wide with its left edge at 0 gets a line from x = 5 to x = 95.
      painter.drawLine(rect.left() + kSampleInset, y, rect.left() + rect.width() - kSampleInset, y);
    }
  }
  painter.restore();
}

}  // namespace zol
