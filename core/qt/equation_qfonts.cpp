/*
 * Turns equation font records into Qt fonts and works out the character width and line height from
 * font 1, leaving both in globals. StartEquationFontMeasuring registers the measurer and then
 * measures once itself, so the globals are set when it returns.
 */
#include "core/qt/equation_qfonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_text.h"

namespace zol {

QFont ToQFont(const EquationFontSpec& spec) {
  QFont font(QString::fromLatin1(spec.Face.c_str()));
  // The sign is dropped, so -16 and 16 both give 16 pixels; 0 keeps Qt's default size.
  if (spec.Height != 0) font.setPixelSize(std::abs(spec.Height));
  font.setWeight(static_cast<QFont::Weight>(spec.Weight));
  font.setItalic(spec.Italic);
  font.setStyleStrategy(QFont::PreferQuality);
  return font;
}

QFont EquationQFont(int n) {
  // Numbers outside the range fall back to font 1.
  if (n < 1 || n > EquationFontCount) n = 1;
  return ToQFont(EquationFonts[n]);
}

QFont WithEquationFace(QFont font) {
  if (!EquationFontName.empty()) font.setFamily(ToQString(EquationFontName));
  if (EquationFontPoints > 0) font.setPointSize(EquationFontPoints);
  return font;
}

void MeasureEquationFont() {
  const QFont font = EquationQFont(1);
  const QFontMetrics metrics(font);
  // A line gets the room between lines and, once more, the room above the
  // letters that the font's height already holds (height less the em size).
  const int internalLeading = std::max(0, metrics.height() - QFontInfo(font).pixelSize());
  constexpr int kStandardPPI = 96;
  EquationCharWidth = metrics.averageCharWidth() * ScreenPPI / kStandardPPI;
  // Height 19, em size 16 and leading 2 at 120 PPI give (19 + 2 + 3) * 120 / 96 = 30.
  EquationLineHeight =
      (metrics.height() + metrics.leading() + internalLeading) * ScreenPPI / kStandardPPI;
}

void StartEquationFontMeasuring() {
  class QtMeasurer : public EquationFontMeasurer {
    void MeasureEquationFont() override { zol::MeasureEquationFont(); }
  };
  // Static, because the registered pointer is used after this function has returned.
  static QtMeasurer measurer;
  SetEquationFontMeasurer(&measurer);
  MeasureEquationFont();
}

}  // namespace zol
