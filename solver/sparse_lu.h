// Solving J d = r for one solver block: J is the Jacobian held in the Value
// fields of CurrentBlock's sparse structure over RowStart..RowStop, r the
// block's residuals.  The factorisation works in place, picks pivots for
// sparsity (rows with the fewest entries first) and size (at least 0.1 of the
// row's largest entry), and keeps the fill-in it creates in the structure.
#pragma once

#include <vector>

#include "core/types.h"

namespace zol {

// Factorises the Jacobian and overwrites rhs (indexed by row, 1-based) with
// the solution d (indexed by column).  Errors: 55 (a singular block of one
// row), 19 (a singular larger block), 75 (no memory).  On return the
// structure has the row and column numbering it had on entry.
void SparseLUSolve(std::vector<Extended>& rhs);

}  // namespace zol
