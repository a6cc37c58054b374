/*
 * Draws the formatted view through a QPainter: text, accents and dots take the current colour,
 * while lines and half ellipses are black. The face, font, symbol flag and colour are kept between
 * calls. SelectFace only stores a face name and TextSizeStyle builds the font from it, so the face
 * has to be chosen first. Measuring and drawing both pass text through Shown, so a width belongs
 * to the characters really painted.
 */
#include "windows/formatted/qt/formatted_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <string>

#include "core/font_numbers.h"
#include "core/qt/accent_strokes.h"
#include "core/qt/font_selection.h"

namespace zol {

PainterFormattedCanvas::PainterFormattedCanvas(QPainter& painter) : painter_(painter) {
  font_ = QFont(QStringLiteral("Arial"));
  font_.setPixelSize(13);
  painter_.setFont(font_);
  painter_.setPen(color_);
}

void PainterFormattedCanvas::SelectFace(int fontNo) {
  std::string name = "Arial";
  FontNoToName(fontNo, name);
  face_ = QString::fromStdString(name);
}

void PainterFormattedCanvas::TextSizeStyle(int size, int style) {
  font_ = QFont(face_);
  // Qt does not accept a pixel size of zero or less, so a size of 0 becomes 1.
  font_.setPixelSize(std::max(size, 1));
  font_.setBold(style == item_style::Bold || style == item_style::BoldSymbol);
  font_.setItalic(style == item_style::Italic);
  font_.setUnderline(style == item_style::Underlined);
  symbol_ = style == item_style::Symbol || style == item_style::BoldSymbol;
  painter_.setFont(font_);
}

QString PainterFormattedCanvas::Shown(std::string_view text) const {
  return DrawingText(std::string(text), symbol_);
}

int PainterFormattedCanvas::StringWidth(std::string_view text) {
  return QFontMetrics(font_, painter_.device()).horizontalAdvance(Shown(text));
}

int PainterFormattedCanvas::GetFontHeight(std::string_view) {
  return QFontMetrics(font_, painter_.device()).height();
}

void PainterFormattedCanvas::DrawText(int x, int y, std::string_view text) {
  painter_.setFont(font_);
  // DrawLine and DrawHalfEllipse leave a black pen on the painter, so the pen is set again for
  // each text.
  painter_.setPen(color_);
  DrawTextAt(painter_, QPoint(x, y), Shown(text));
}

void PainterFormattedCanvas::SetColor(RgbColor color) {
  color_ = QColor(color.Red, color.Green, color.Blue);
}

void PainterFormattedCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  painter_.setPen(QPen(Qt::black, 1));
  painter_.drawLine(x1, y1, x2, y2);
}

// The left half starts at twelve o'clock and sweeps 180 degrees through nine; the right half
// starts at six and sweeps through three.
void PainterFormattedCanvas::DrawHalfEllipse(const TRect& box, bool leftHalf) {
  painter_.setPen(QPen(Qt::black, 1));
  painter_.setBrush(Qt::NoBrush);
  const QRect rect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
  // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
  painter_.drawArc(rect, leftHalf ? 90 * 16 : -90 * 16, 180 * 16);
}

void PainterFormattedCanvas::FillCircle(int centreX, int centreY, int radius) {
  painter_.save();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(color_);
  painter_.drawEllipse(QPoint(centreX, centreY), radius, radius);
  painter_.restore();
}

void PainterFormattedCanvas::DrawOverBar(std::string_view letter, int x, int, int width, int y) {
  painter_.setPen(color_);
  // The stroke's scale: one screen pixel.
  zol::DrawOverBar(painter_, Shown(letter), x, 1.0, width, y);
}

void PainterFormattedCanvas::DrawHatAccent(std::string_view letter, int x, int, int width, int y) {
  painter_.setPen(color_);
  zol::DrawHatAccent(painter_, Shown(letter), x, 1.0, width, y);
}

void PainterFormattedCanvas::InvertRect(const TRect& rect) {
  painter_.save();
  // XOR with white flips every colour bit, so 1A3C6E becomes E5C391, and inverting the same
  // rectangle again brings the old pixels back.
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                    Qt::white);
  painter_.restore();
}

}  // namespace zol
