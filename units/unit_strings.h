// Reading a unit text such as kJ/kg-K, (ft/s)/(ft3/lbm), m^2 or W/m2-C into
// its factor to the base units of the units table and its dimensions.
//
// "-", "*", the middle dot and the internal minus (0xC0) separate the names
// of a product; "/" starts the denominator of its term; "^" (or digits right
// after a name) give an exponent, "^(a/b)" a fraction; parentheses group,
// one level deep.
#pragma once

#include <string>

#include "core/types.h"
#include "units/dimension_vector.h"

namespace zol {

// The degree sign of code page 1252, as it stands before C and F in unit texts.
inline constexpr char UnitDegreeSign = '\xB0';

// The factor of the unit text and, through dimensions, what it measures.  On
// an error ErrorState is set (343 to 351, 376, 1 or 3) and 1 is returned;
// dimensions then hold what was read so far.
Extended ParseUnitString(std::string text, DimensionVector& dimensions);

// Every "*" but the first and the last character becomes "-", unless it
// stands between ")" and "(".
std::string StarsToHyphens(std::string text);

// A text that begins with "[" and ends with "]" without them.
std::string StripUnitBrackets(const std::string& text);

}  // namespace zol
