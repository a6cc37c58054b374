// One step of the bracketed secant search used to invert property equations
// and to solve single-unknown equations.  The caller owns the search state
// and passes it in on every step.
#pragma once

#include "core/types.h"

namespace zol {

// On entry x is the current estimate and f its residual; on exit x is the
// next estimate.  The other arguments are the caller's search state: the
// bisecting flag, the bracket ends (f_neg, x_neg) with f < 0 and (f_pos,
// x_pos) with f >= 0 (a residual of 0 means that end is unknown), and the
// previous point.  firstCall starts a new search.  A user interrupt shows as
// ErrorState 58 after the step.
void SafeSecantStep(bool firstCall, Extended& x, Extended& f, bool& bisecting, Extended& fNeg,
                    Extended& xNeg, Extended& fPos, Extended& xPos, Extended& fPrev,
                    Extended& xPrev);

}  // namespace zol
