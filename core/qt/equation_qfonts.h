// The Equations window's fonts as Qt font objects.
#pragma once

#include <QFont>

#include "core/equation_fonts.h"

namespace zol {

// A Qt font of the given face, pixel height, weight and slant.
QFont ToQFont(const EquationFontSpec& spec);

// Equation font n (1..6) as last created by CreateEquationFonts.
QFont EquationQFont(int n);

}  // namespace zol
