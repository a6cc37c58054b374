// The stop criteria of the Newton iteration and the reports of a block that
// stopped without converging or converged on a change too small to trust.
#include <chrono>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "core/windows/warnings_window.h"
#include "solver/newton_solver.h"
#include "solver/newton_work.h"

namespace zol {

namespace {

// The change test only counts once the iteration had time to settle.
constexpr std::int32_t ChangeTestFromIteration = 10;

std::string NumberText(Extended value) { return ValueToText(MessageDecForm, value); }

void AddSolverWarning(int number) { WindowOf<WarningsWindow>().AddWarning(GetMessageText(number)); }

// The integration that steps solver block b: of the records whose blocks
// take b in, the innermost, which comes last in the stepping order.
const IntegralInfoRec* SteppingRecord(const BlockRec& block, std::int32_t b) {
  const IntegralInfoRec* found = nullptr;
  for (int k = 1; k <= block.NEqnIntegralVars && k <= MaxIntegrals; ++k) {
    const IntegralInfoRec& record = block.IntegralInfo[k];
    if (record.FirstIntBlock <= b && b <= record.LastIntBlock) found = &record;
  }
  return found;
}

}  // namespace

bool BlockHasConverged() {
  const BlockRec& block = *CurrentBlock;
  const NewtonWork& work = ActiveWork();
  const bool residualMet = std::fabs(block.MaxRes) < StopCriteria.ResidTol;
  if (residualMet && work.step.singular) {
    ReportSingularStep();
    return false;
  }
  if (work.thrown) return false;
  if (block.MaxChange < StopCriteria.VarChangeTol && block.Iteration > ChangeTestFromIteration) {
    return true;
  }
  // After a huge step a small relative residual may only reflect the
  // inflated values; from a true solution the next step is small.
  return residualMet && !work.step.huge;
}

bool TimeLimitExceeded() {
  const std::chrono::duration<double> elapsed =
      std::chrono::steady_clock::now() - ActiveWork().start;
  return elapsed.count() > static_cast<double>(StopCriteria.Time);
}

void ReportNonConvergence(const BlockSolveSummary& summary) {
  if (ErrorState > 0) return;  // the first error wins
  switch (summary.Reason) {
    case BlockStop::Iterations: {
      std::string where = std::to_string(summary.Block);
      if (!summary.Program.empty()) where += " in " + summary.Program;
      SetError(ErrBlockNotConverged, where, MessageTableText(MsgPossibleCauses),
               std::to_string(StopCriteria.Iterations));
      ErrorHelpContext = 418;
      return;
    }
    case BlockStop::Time: SetError(ErrTimeLimitExceeded); return;
    case BlockStop::Cancelled:
      // A stop asked for between two polls: the block is not solved either.
      CheckStopRequest();
      return;
    default: SetError(ErrDiverged);
  }
}

void WarnAboutTinyChange() {
  const BlockRec& block = *CurrentBlock;
  if (!FormatInfo.ShowWarnings || block.MaxChange == 0 ||
      std::fabs(block.MaxChange) >= StopCriteria.VarChangeTol * 0.01L ||
      std::fabs(block.MaxRes) <= StopCriteria.ResidTol) {
    return;
  }
  // The first step of an integration changes its integrals by next to nothing.
  const IntegralInfoRec* stepping = SteppingRecord(block, block.Block);
  if (stepping &&
      std::fabs(stepping->IntCurrent - stepping->IntStart) <= std::fabs(stepping->IntStep)) {
    return;
  }
  if (block.MaxChangeVarNo == 0) {
    SetErrorArg(1, std::to_string(block.Block));
    AddSolverWarning(WarnResidualUnaffected);
    return;
  }
  const VariableRec& v = *block.Variable[block.MaxChangeVarNo];
  SetErrorArg(1, v.Name + " (" + NumberText(v.Value) + ")");
  SetErrorArg(2, NumberText(StopCriteria.VarChangeTol));
  AddSolverWarning(WarnSmallChange);
}

}  // namespace zol
