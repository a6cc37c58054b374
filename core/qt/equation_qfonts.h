// The Equations window's fonts as Qt font objects.
#pragma once

#include <QFont>

#include "core/equation_fonts.h"

namespace zol {

// A Qt font of the given face, pixel height, weight and slant.
QFont ToQFont(const EquationFontSpec& spec);

// Equation font n (1..6) as last created by CreateEquationFonts.
QFont EquationQFont(int n);

// The font with the face and point size chosen for the Equations window,
// each where one is chosen.
QFont WithEquationFace(QFont font);

// Sets EquationCharWidth to equation font 1's average character width and
// EquationLineHeight to its height plus its external and internal leading,
// both times ScreenPPI / 96.
void MeasureEquationFont();
// Measures now and after every CreateEquationFonts; the windows' start-up
// calls it once.
void StartEquationFontMeasuring();

}  // namespace zol
