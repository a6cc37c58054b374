// The raising rule of units shown typeset (the Solution window, Diagram
// items): an exponent that follows a letter is marked to be raised.
#pragma once

#include <string>

namespace zol {

// Inserts "^" after every letter that is followed by a digit, or by "-" and a
// digit, when that digit ends the number (the end of the text, another
// digit, "-", a blank or "]" follows).  "m2" and "s-1" are raised; in "m2/s"
// the 2 stays on the line.
void MarkUnitExponents(std::string& units);

}  // namespace zol
