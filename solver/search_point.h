// Where the line-search methods of several variables start and end: the
// start point taken from the independent variables, and the final solve at
// the best point found, so that the model holds the best solution.
#pragma once

#include "solver/minmax_run_state.h"

namespace zol {

// The independent variables' values (1..NIndependent); a value of exactly 0
// is replaced by 0.34 Lower + 0.66 Upper of its variable, which keeps the
// relative steps of the line searches away from zero.
MinMaxPoint SearchStartPoint();

// Sets the independent variables to BestPoint and solves the model there,
// even after a stop request (which stays pending afterwards).
void SolveAtBestPoint();

}  // namespace zol
