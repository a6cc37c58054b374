/*
 * Defines the solver's shared globals and puts them back to their initial values when the
 * program-wide reset runs.
 */
#include "solver/solver_state.h"

#include "core/global_reset.h"

namespace zol {

int SolvingBlockNo = 0;
Extended LastPivotMagnitude = 0;
int LastFactorBlock = 0;
bool SolutionValid = false;

namespace {
void ResetSolverState() {
  SolvingBlockNo = 0;
  LastPivotMagnitude = 0;
  LastFactorBlock = 0;
  SolutionValid = false;
}
ZOL_RESET_HOOK(ResetSolverState)
}  // namespace

}  // namespace zol
