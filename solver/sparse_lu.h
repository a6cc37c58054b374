// Solving J d = r for one solver block: J is the Jacobian held in the Value
// fields of CurrentBlock's sparse structure over RowStart..RowStop, r the
// block's residuals.  The columns are factorised in a fill-reducing order
// (kept from one Newton iteration to the next while the structure stays the
// same); each takes its pivot from the rows within 0.1 of its largest entry,
// preferring the diagonal, then the sparsest row.  The factors live apart
// from the structure, which the solve leaves as it found it.
#pragma once

#include <cstddef>
#include <vector>

#include "core/types.h"

namespace zol {

// Factorises the Jacobian and overwrites rhs (indexed by row, 1-based) with
// the solution d (indexed by column).  Errors: 55 (a singular block of one
// row), 19 (a singular larger block), 75 (no memory); rhs is then left as
// it was.  LastPivotMagnitude and LastFactorBlock tell the block solver
// about the factorisation.
void SparseLUSolve(std::vector<Extended>& rhs);

// Entries of the last successful factorisation's L and U, pivots included
// (tests and benchmarks watch the fill-in).
extern std::size_t LastFactorEntries;

}  // namespace zol
