// Gauss-Jordan elimination with full pivoting, the linear solver of the
// least-squares fits (the table regression, CURVEFIT1D and the plot's curve
// fit).  It solves a.x = b in place, leaving the inverse of a in a, so that
// the callers read their standard errors from its diagonal.
#pragma once

#include <vector>

#include "core/types.h"

namespace zol {

using FitMatrix = std::vector<std::vector<Extended>>;

// Fit kinds whose first solution component is a logarithm: GaussJordan
// returns e^x[0] for them.
inline constexpr int ExponentialFitKind = 2;
inline constexpr int PowerFitKind = 3;

// A square matrix of n rows of n zeros.
FitMatrix ZeroFitMatrix(int n);

// Solves the n x n system a.x = b (rows and columns 0..n-1 of a) by
// elimination with full pivoting.  The pivot is the element of largest
// magnitude among the rows and columns not yet used, scanning rows and then
// columns in ascending order; on equal magnitudes the last one found wins.
// On success a holds the inverse of the input matrix and x[0..n-1] the
// solution (e^x[0] for the exponential and power kinds); a pivot of exactly 0
// leaves x alone, sets ErrorState 384 and answers false.  No sound plays:
// each caller reports the singularity its own way.
bool GaussJordan(int kind, FitMatrix& a, int n, std::vector<Extended> b, std::vector<Extended>& x);

}  // namespace zol
