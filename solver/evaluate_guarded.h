// Evaluation of a block equation for the solvers, with the processor's
// floating-point faults turned into errors.
#pragma once

#include "core/model.h"
#include "core/types.h"

namespace zol {

// EvaluateEquation of the equation as a block equation.  A floating-point
// fault during it replaces ErrorState by 319 (overflow), 318 (division by
// zero) or 317 (invalid operation) and gives the result 1.0.
Extended EvaluateGuarded(EquationRec* equation);

// EvaluateGuarded at the point where a solver starts.  A result at or beyond
// UnsetValue there, when the evaluation reported no error of its own, is an
// overflow too (319, result 1.0): a term lies beyond the largest value a
// variable holds, as in abs(-1E4000).  Trial points later on may pass that
// far and come back, so only the start is held to it.
Extended EvaluateGuardedAtStart(EquationRec* equation);

}  // namespace zol
