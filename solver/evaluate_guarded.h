// Evaluation of a block equation for the solvers, with the processor's
// floating-point faults turned into errors.
#pragma once

#include "core/model.h"
#include "core/types.h"

namespace zol {

// EvaluateEquation of the equation as a block equation.  A floating-point
// fault during it replaces ErrorState by 319 (overflow), 318 (division by
// zero) or 317 (invalid operation) and gives the result 1.0; so does a
// result at or beyond UnsetValue, as an overflow (319), when the evaluation
// reported no error of its own.
Extended EvaluateGuarded(EquationRec* equation);

}  // namespace zol
