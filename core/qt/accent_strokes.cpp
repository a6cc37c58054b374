/*
 * Draws accents over letters with the painter's current pen and font; the stroke geometry comes
 * from elsewhere, and only its width changes the pen.
 */
#include "core/qt/accent_strokes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "core/accent_geometry.h"

namespace zol {

namespace {

// Draws the stroke with a pen of its width and puts the old width back.
void DrawStroke(QPainter& canvas, const AccentStroke& stroke) {
  // The pen is a copy, so it must be set again after each width change; colour and style stay the
  // painter's own.
  QPen pen = canvas.pen();
  const qreal oldWidth = pen.widthF();
  pen.setWidth(stroke.Width);
  canvas.setPen(pen);
  QPolygon line;
  for (const AccentPoint& p : stroke.Points) line << QPoint(p.X, p.Y);
  canvas.drawPolyline(line);
  pen.setWidthF(oldWidth);
  canvas.setPen(pen);
}

// Looks at the first character only; empty text and letters outside A to Z count as small.
bool Capital(const QString& letter) {
  return !letter.isEmpty() && letter[0] >= QChar('A') && letter[0] <= QChar('Z');
}

}  // namespace

void DrawOverBar(QPainter& canvas, const QString& letter, int x, double s, int w, int y) {
  DrawStroke(canvas, OverBarStroke(Capital(letter), x, s, w, y));
}

void DrawHatAccent(QPainter& canvas, const QString& letter, int x, double s, int w, int y) {
  const int textHeight = QFontMetrics(canvas.font()).height();
  DrawStroke(canvas, HatStroke(Capital(letter), x, s, w, y, textHeight));
}

}  // namespace zol
