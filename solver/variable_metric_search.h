// The variable metric method of several independent variables: quasi-Newton
// minimisation with the BFGS update of the inverse Hessian, numerical
// gradients, and line minimisations along -H g.
#pragma once

#include <array>

#include "solver/minmax_run_state.h"

namespace zol {

using InverseHessian = std::array<MinMaxPoint, MaxIndependentVars + 1>;  // rows 1..n

// The point of a gradient step from value v by the fraction h: v (1 + h),
// or h itself when v is within 1E-10 of zero; a point beyond a limit is
// put 1E-20 inside it.
Extended FiniteDifferenceStep(Extended v, Extended h, Extended lower, Extended upper);

// Central differences of the signed objective at point (clamped to the
// limits), 2n trials that count as function calls but are neither logged nor
// compared with BestValue; each variable gets its value back.
void NumericalGradient(const MinMaxPoint& point, MinMaxPoint& gradient);

// H becomes the n x n identity.
void ResetInverseHessian(InverseHessian& h, int n);

// Searches from SearchStartPoint() until an iteration improves the objective
// by less than 1E-7 relative, a positive ErrorState or a stop request.  H
// restarts from the identity after n + 1 iterations that improved.  Leaves
// the model solved at BestPoint.
void VariableMetricSearch(int n);

}  // namespace zol
