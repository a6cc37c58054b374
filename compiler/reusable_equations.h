// The equations of the previous compile that a set-up pass may take over
// (ReusableEquations, in core/model.h): pruned at the start of a pass and
// freed at the end of a pass that ended without error.
#pragma once

#include "core/model_disposal.h"  // DropLeftoverReusableEquations

namespace zol {

// Drops and frees the equations whose text begins with "~" (they must be
// compiled afresh); at most MaxVariables equations are examined.  The current
// block's chain then starts at ReusableEquations.
void PruneReusableEquations();

// Frees every old equation that no statement took over; ReusableEquations
// becomes nil (and so does the block's chain when nothing was compiled).
void FreeReusableEquations();

}  // namespace zol
