// The state the solve step leaves for the windows and the next commands.
#include "compiler/solve_model.h"

#include "core/global_reset.h"

namespace zol {

SolveStepWindows SolveWindows;

namespace {

void ResetSolveStep() {
  SolveWindows = {};
}
ZOL_RESET_HOOK(ResetSolveStep)

}  // namespace

}  // namespace zol
