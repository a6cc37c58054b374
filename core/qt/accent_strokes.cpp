#include "core/qt/accent_strokes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <algorithm>
#include <cmath>

namespace zol {

namespace {

int Rounded(double v) { return static_cast<int>(std::lround(v)); }

bool StartsWithCapital(const QString& letter) {
  return !letter.isEmpty() && letter[0] >= QChar('A') && letter[0] <= QChar('Z');
}

// Runs draw with a pen of the accent's width and puts the old width back.
template <typename Draw>
void WithPenWidth(QPainter& canvas, double s, Draw draw) {
  QPen pen = canvas.pen();
  const qreal oldWidth = pen.widthF();
  pen.setWidth(Rounded(s / 2));
  canvas.setPen(pen);
  draw();
  pen.setWidthF(oldWidth);
  canvas.setPen(pen);
}

}  // namespace

void DrawOverBar(QPainter& canvas, const QString& letter, int x, double s, int w, int y) {
  const int minimum = Rounded(5 * s);
  int width = w;
  int start = x;
  if (w < minimum) {
    width = minimum;
    start = x - std::max((minimum - w) / 2, 1);
  }
  const int height = StartsWithCapital(letter) ? y : y + Rounded(s);
  WithPenWidth(canvas, s, [&] { canvas.drawLine(start, height, x + width, height); });
}

void DrawHatAccent(QPainter& canvas, const QString& letter, int x, double s, int w, int y) {
  const int r = std::max(Rounded(s), 1);
  const int offset = ((w / r) - 6) * r / 2;
  if (!StartsWithCapital(letter)) y += r;
  const int textHeight = QFontMetrics(canvas.font()).height();
  const QPoint points[] = {
      {x + offset, y}, {x + offset + 3 * r, y - textHeight / 5}, {x + offset + 6 * r + 1, y + 1}};
  WithPenWidth(canvas, s, [&] { canvas.drawPolyline(points, 3); });
}

}  // namespace zol
