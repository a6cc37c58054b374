// Searches for the minimum of the signed objective along one abscissa: the
// independent variable itself when there is one, or a step along the current
// search line.  Every evaluation goes through ObjectiveAlongLine, so it counts
// as a function call, looks for a stop request and stops at the call limit.
// A positive ErrorState or a pending interrupt ends the loops at once.
#pragma once

#include "core/types.h"

namespace zol {

inline constexpr Extended GoldenFraction = 0.61803399L;

// Golden section search of the interval between a and b (x, the start, is
// not used).  Never evaluates the ends.  Answers the best value; best gets
// its abscissa, where the model is left solved.
Extended GoldenSectionSearch(Extended a, Extended b, Extended x, Extended& best);

// Quadratic approximations (Brent's method) inside the bracket a..b from
// x; the ends themselves are tried at the end.  Answers the best value;
// best gets its abscissa, where the model is left solved.
Extended QuadraticSearch(Extended a, Extended b, Extended x, Extended& best);

// abs(a) with the sign of b (b >= 0 counts as positive).
Extended SignOf(Extended a, Extended b);

}  // namespace zol
