#include "core/qt/line_drawing.h"

#include <QPainter>
#include <QPolygon>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "core/qt/palette_colors.h"

namespace zol {

namespace {
QPoint pen_position;

int Rounded(double v) { return static_cast<int>(std::lround(v)); }

struct ArrowPoints {
  QPoint Wing1, Wing2, Notch;
};

ArrowPoints ArrowGeometry(QPoint start, QPoint tip, int length, int halfWidth) {
  if (start.y() == tip.y()) {  // a zero-length line counts as horizontal
    const int back = tip.x() >= start.x() ? -1 : 1;
    const int baseX = tip.x() + back * length;
    return {{baseX, tip.y() - halfWidth},
            {baseX, tip.y() + halfWidth},
            {tip.x() + back * (length / 2), tip.y()}};
  }
  if (start.x() == tip.x()) {
    const int back = tip.y() >= start.y() ? -1 : 1;
    const int baseY = tip.y() + back * length;
    return {{tip.x() - halfWidth, baseY},
            {tip.x() + halfWidth, baseY},
            {tip.x(), tip.y() + back * (length / 2)}};
  }
  const double dx = tip.x() - start.x();
  const double dy = tip.y() - start.y();
  const double norm = std::hypot(dx, dy);
  const double ux = dx / norm;
  const double uy = dy / norm;
  const double baseX = tip.x() - length * ux;
  const double baseY = tip.y() - length * uy;
  constexpr double kNotchDepth = 0.7;
  return {
      {Rounded(baseX + halfWidth * uy), Rounded(baseY - halfWidth * ux)},
      {Rounded(baseX - halfWidth * uy), Rounded(baseY + halfWidth * ux)},
      {Rounded(tip.x() - kNotchDepth * length * ux), Rounded(tip.y() - kNotchDepth * length * uy)}};
}

struct LineStyle {
  int Width;
  QVector<qreal> Dashes;  // pixels on, off, ...; empty for a solid line
};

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
  if (kind < ArrowHeadType::Filled || kind > ArrowHeadType::Stick) return;
  width = std::max(width, 1);
  const int length = Rounded(3 * width * scale);
  const int halfWidth = Rounded(scale * width);
  const ArrowPoints arrow = ArrowGeometry(start, end, length, halfWidth);

  painter.save();
  painter.setPen(QPen(color, 1));
  painter.setBrush(kind == ArrowHeadType::Open ? QColor(Qt::white) : color);
  switch (kind) {
    case ArrowHeadType::Filled:
    case ArrowHeadType::Open: painter.drawPolygon(QPolygon({end, arrow.Wing1, arrow.Wing2})); break;
    case ArrowHeadType::Stick:
      painter.drawPolygon(QPolygon({end, arrow.Wing1, arrow.Notch, arrow.Wing2}));
      break;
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
    if (itemState == kSelectedAndFocused) pen.setColor(Qt::black);
    LineStyle line;
    if (SampleStyle(style, line)) {
      pen.setWidth(line.Width);
      pen.setCapStyle(Qt::FlatCap);
      if (line.Dashes.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
      } else {
        // Qt counts dashes in pen widths.
        QVector<qreal> pattern;
        for (qreal pixels : line.Dashes) pattern << pixels / line.Width;
        pen.setDashPattern(pattern);
      }
      painter.setPen(pen);
      const int y = rect.top() + rect.height() / 2;
      painter.drawLine(rect.left() + kSampleInset, y, rect.left() + rect.width() - kSampleInset, y);
    }
  }
  painter.restore();
}

}  // namespace zol
