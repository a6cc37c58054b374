/*
 * Prepares a QPainter for text chosen by font number and style bits, then draws and measures with
 * whatever font the painter holds. SelectFontNo must therefore come before the drawing and
 * measuring calls. Its Symbol and Angle results are not kept in the painter: the caller passes
 * them on to DrawingText and DrawTextAt.
 */
#include "core/qt/font_selection.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "core/drawing_state.h"
#include "core/font_numbers.h"
#include "core/qt/palette_colors.h"
#include "core/settings.h"
#include "core/symbol_font.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {
constexpr double kReducedHeight = 0.98;
constexpr int kVertical = 1;
constexpr int kAngled = 2;

// Pixels between Symbol-font letters that stand for an italic style.
int SymbolItalicSpacing(int size) {
  // Size 12 gives 4 pixels and size 4 gives 1; sizes below 3 stay at 1, since size 1 would round
  // to no spacing.
  return size >= 3 ? static_cast<int>(std::lround(size / 3.0)) : 1;
}
}  // namespace

SelectedFont SelectFontNo(QPainter& painter, int fontNo, double scale, int size, double angle,
                          int orientation, int colorNo, int style) {
  SelectedFont selected;
  const bool greekLetters = fontNo == SymbolFontNo || (style & SymbolStyleBit) != 0;
  // The style bit overrides the font number asked for.
  if (greekLetters) fontNo = SymbolFontNo;

  int pixels;
  if (Printing || size > 1) {
    // Size 12 at scale 1.5 gives 18 * 0.98 = 17.64, cut to 17; on the screen, size 1 at scale 14.6
    // is rounded to 15 instead.
    pixels = static_cast<int>(size * scale * kReducedHeight);
    painter.setBackgroundMode(Qt::TransparentMode);
  } else {
    pixels = static_cast<int>(std::lround(size * scale));
  }
  std::string face = "Arial";  // numbers without a face of their own
  FontNoToName(fontNo, face);
  selected.Symbol = face == "Symbol";
  // Symbol-font bytes are drawn as their Unicode letters, which the serif
  // face has; an installed "Symbol" face keeps its own encoding without them.
  QFont& font = selected.Font;
  font.setFamily(QString::fromLatin1(selected.Symbol ? "Times New Roman" : face.c_str()));
  // Qt takes only pixel sizes above zero, so text scaled down to nothing keeps 1 pixel.
  font.setPixelSize(std::max(pixels, 1));
  font.setStyleStrategy(QFont::PreferOutline);

  const TextStyle textStyle = UnpackTextStyle(style);
  // Tests the number and style bit, not the face: another font number whose face is Symbol still
  // gets its weight, slant and underline.
  if (greekLetters) {
    font.setWeight(QFont::Normal);
    if (textStyle.Italic) font.setLetterSpacing(QFont::AbsoluteSpacing, SymbolItalicSpacing(size));
  } else {
    font.setWeight(textStyle.Bold ? QFont::Bold : QFont::Normal);
    font.setItalic(textStyle.Italic);
    font.setUnderline(textStyle.Underline);
  }

  const bool blackPrint = (Printing || PrintCanvasMode) && !FormatInfo.PrintColor;
  selected.Color = blackPrint ? QColor(Qt::black) : ColorNoToColor(colorNo);
  selected.Angle = orientation == kVertical ? 90 : orientation == kAngled ? angle : 0;

  painter.setFont(font);
  // Only the colour changes; the pen keeps its width and style.
  QPen pen = painter.pen();
  pen.setColor(selected.Color);
  painter.setPen(pen);
  return selected;
}

QString DrawingText(const std::string& text, bool symbolFont) {
  return symbolFont ? QString::fromStdU32String(SymbolTextToUnicode(text)) : ToQString(text);
}

void DrawTextAt(QPainter& painter, QPoint origin, const QString& text, double angle) {
  // drawText places the baseline, so the ascent is added to bring the top of the line to origin.
  const int ascent = QFontMetrics(painter.font(), painter.device()).ascent();
  if (angle == 0) {
    painter.drawText(origin.x(), origin.y() + ascent, text);
    return;
  }
  painter.save();
  // Moving before turning makes the corner the centre of the turn; the other way round, the text
  // would swing about the painter's own origin.
  painter.translate(origin);
  painter.rotate(-angle);  // the painter's y axis points down
  painter.drawText(0, ascent, text);
  painter.restore();
}

int DrawTextWidth(const QPainter& painter, const QString& text, int count) {
  // A count beyond the text's length, or a negative one, measures the whole text.
  return QFontMetrics(painter.font(), painter.device()).horizontalAdvance(text.left(count));
}

int DrawTextHeight(const QPainter& painter) {
  return QFontMetrics(painter.font(), painter.device()).height();
}

}  // namespace zol
