#include "core/qt/equation_qfonts.h"

#include <QFontMetrics>
#include <cstdlib>

namespace zol {

QFont ToQFont(const EquationFontSpec& spec) {
  QFont font(QString::fromLatin1(spec.Face.c_str()));
  if (spec.Height != 0) font.setPixelSize(std::abs(spec.Height));
  font.setWeight(static_cast<QFont::Weight>(spec.Weight));
  font.setItalic(spec.Italic);
  font.setStyleStrategy(QFont::PreferQuality);
  return font;
}

QFont EquationQFont(int n) {
  if (n < 1 || n > EquationFontCount) n = 1;
  return ToQFont(EquationFonts[n]);
}

void MeasureEquationFont() {
  const QFontMetrics metrics(EquationQFont(1));
  constexpr int kStandardPPI = 96;
  EquationCharWidth = metrics.averageCharWidth() * ScreenPPI / kStandardPPI;
  EquationLineHeight = (metrics.height() + metrics.leading()) * ScreenPPI / kStandardPPI;
}

void StartEquationFontMeasuring() {
  SetEquationFontMeasurer(&MeasureEquationFont);
  MeasureEquationFont();
}

}  // namespace zol
