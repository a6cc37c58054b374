// Program-wide state that the block solver and the factorisation share.
#pragma once

#include "core/types.h"

namespace zol {

// Number of the solver block being solved (1 to the block's Blocks).
extern int SolvingBlockNo;
// Magnitude of the last pivot candidate of the last factorisation.
extern Extended LastPivotMagnitude;
// The solver block that was factorised last.
extern int LastFactorBlock;
// The last solve converged; cleared by a failed block and by a constrained
// equation.
extern bool SolutionValid;

}  // namespace zol
