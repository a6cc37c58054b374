// The state the solve step leaves for the windows and the next commands.
#include "compiler/solve_model.h"

#include "core/global_reset.h"

namespace zol {

std::int32_t DegreesOfFreedom = 0;
bool ResidualsAvailable = false;
bool ModelReady = false;
bool SolvingStarted = false;
std::uint32_t CompileStartTick = 0;
std::uint32_t CompileEndTick = 0;
std::uint32_t BlockSolveStartTick = 0;
SolveStepWindows SolveWindows;

namespace {

void ResetSolveStep() {
  DegreesOfFreedom = 0;
  ResidualsAvailable = ModelReady = SolvingStarted = false;
  CompileStartTick = CompileEndTick = BlockSolveStartTick = 0;
  SolveWindows = {};
}
ZOL_RESET_HOOK(ResetSolveStep)

}  // namespace

}  // namespace zol
