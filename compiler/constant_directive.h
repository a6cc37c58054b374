// "$CONSTANT name value [units [English value [English units]]]": a named
// constant of the model (ConstantDirective, compiler/settings_directives.h).
// A value may be a small expression of numbers and named constants.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// The value of numbers and named constants joined by + - * /, with the usual
// precedence; a sign may start each operand, and a sign behind a number's
// "E" belongs to its exponent.  A named constant counts in the current unit
// system.  Errors: 771 for parentheses, 245 for a string name, 3 for a
// missing operand, 4 for a division by 0, 319 for an overflow, 326 with the
// operand that is neither a number nor a constant's name, 378 for an unknown
// constant.  In a first pass that a second pass may follow, an unknown
// constant gives UnsetValue without error (the second pass is requested).
Extended EvaluateConstantExpression(const std::string& text);

}  // namespace zol
