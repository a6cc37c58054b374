/*
 * Holds the global flags, counts and tick readings that tell how far the open model has got; one
 * function, registered with two reset hooks, puts them back to their starting values.
 */
#include "core/model_status.h"

#include "core/global_reset.h"

namespace zol {

bool ModelCompiled = false;
std::int32_t DegreesOfFreedom = 0;
bool ModelReady = false;
bool ResidualsAvailable = false;
std::vector<std::string> UncheckedEquations;
bool SolvingStarted = false;
bool SolveSucceeded = false;
bool CalcsDone = false;
bool SolutionWindowHasValues = false;
bool TableResultsAvailable = false;
bool DoLastPresent = false;
bool DoLastPassRunning = false;
std::uint32_t CompileStartTick = 0;
std::uint32_t CompileEndTick = 0;
std::uint32_t BlockSolveStartTick = 0;

bool SolutionCommandEnabled() { return SolveSucceeded || SolutionWindowHasValues; }

// True whenever the Solution command is offered, so ResidualsAvailable decides only while both
// solution flags are false.
bool ResidualsCommandEnabled() { return SolutionCommandEnabled() || ResidualsAvailable; }

static void ResetModelStatus() {
  // A flag missing here would carry over into the next model.
  ModelCompiled = ModelReady = ResidualsAvailable = SolvingStarted = SolveSucceeded = false;
  CalcsDone = false;
  SolutionWindowHasValues = TableResultsAvailable = false;
  DegreesOfFreedom = 0;
  DoLastPresent = DoLastPassRunning = false;
  CompileStartTick = CompileEndTick = BlockSolveStartTick = 0;
}
ZOL_RESET_HOOK(ResetModelStatus)
// A new model starts uncompiled: its first Solve or Check sets it up.
ZOL_MODEL_RESET_HOOK(ResetModelStatus)

}  // namespace zol
