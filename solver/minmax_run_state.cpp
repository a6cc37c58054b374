/*
 * Defines the variables through which the searches, the trial solves and the log share one run's
 * state, and registers their common reset.
 */
#include "solver/minmax_run_state.h"

#include "core/global_reset.h"

namespace zol {

Extended BestValue = UnsetValue;
MinMaxPoint BestPoint{};
Extended ObjectiveSign = 1;
std::filesystem::path MinMaxLog;
std::int32_t GenerationNo = 0;
bool TrialFailed = false;
bool CancelFlag = false;
bool MoreCallsDeclined = false;
int GeneticStatus = 0;
Extended SearchStartValue = 0;
MinMaxPoint LineBase{};
MinMaxPoint LineDirection{};

namespace {

// Repeats the initial values of the definitions above; a variable added there needs its line here
// too.
void ResetMinMaxRunState() {
  BestValue = UnsetValue;
  BestPoint = {};
  ObjectiveSign = 1;
  MinMaxLog.clear();
  GenerationNo = 0;
  TrialFailed = CancelFlag = MoreCallsDeclined = false;
  GeneticStatus = 0;
  SearchStartValue = 0;
  LineBase = LineDirection = {};
}
ZOL_RESET_HOOK(ResetMinMaxRunState)

}  // namespace

}  // namespace zol
