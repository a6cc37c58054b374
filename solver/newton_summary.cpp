// The record of how a solver block's Newton iterations ended, taken once
// where the block's solve ends.
#include <chrono>
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "solver/newton_solver.h"
#include "solver/newton_work.h"
#include "solver/solve_summary.h"

namespace zol {

namespace {

constexpr int SingularBlockError = 19;
constexpr int IllConditionedError = 53;

// Why a block stopped; the order is that of the messages a failure gets.
BlockStop StopReason(bool converged, double solveSeconds) {
  const BlockRec& block = *CurrentBlock;
  // Both tests may hold at once; the residual then gives the reason, so Change means the residual
  // is still at or above its tolerance.
  if (converged) {
    return std::fabs(block.MaxRes) < StopCriteria.ResidTol ? BlockStop::Residual
                                                           : BlockStop::Change;
  }
  // A cancel is a positive ErrorState too, so it and the singular codes must be tested before the
  // general error. Errors come ahead of the limits: a block that fails beyond the iteration limit
  // still reports its error.
  if (ErrorState == ErrUserCancelled) return BlockStop::Cancelled;
  if (ErrorState == SingularBlockError || ErrorState == IllConditionedError)
    return BlockStop::Singular;
  if (ErrorState > 0) return BlockStop::Error;
  if (block.Iteration > StopCriteria.Iterations) return BlockStop::Iterations;
  if (solveSeconds > static_cast<double>(StopCriteria.Time)) return BlockStop::Time;
  // A stop request that has not become an error yet; ReportNonConvergence calls CheckStopRequest
  // for it.
  if (InterruptRequested) return BlockStop::Cancelled;
  return BlockStop::Error;
}

}  // namespace

BlockSolveSummary SummariseBlock(bool converged, int restarts,
                                 std::chrono::steady_clock::time_point blockStart) {
  const BlockRec& block = *CurrentBlock;
  const auto now = std::chrono::steady_clock::now();
  BlockSolveSummary s;
  s.Block = block.Block;
  if (block.Tag != 0) s.Program = block.Name;
  // The time limit counts from the start of the active work, Seconds below from the start of this
  // block, so this must run before the caller's work is swapped back.
  s.Reason = StopReason(converged, std::chrono::duration<double>(now - ActiveWork().start).count());
  s.Iterations = block.Iteration;
  s.Restarts = restarts;
  s.Seconds = std::chrono::duration<double>(now - blockStart).count();
  s.MaxResidual = block.MaxRes;
  if (block.MaxRes != 0) {
    for (std::int32_t k = block.RowStart; k <= block.RowStop; ++k) {
      const EquationRec* equation = RowEquation(k);
      // Equality is exact, sign included: the first matching row gives line and text, and without
      // a match neither is set.
      if (equation && equation->RelRes == block.MaxRes) {
        s.MaxResidualLine = equation->LineNo;
        s.MaxResidualEquation = equation->PEqn;
        break;
      }
    }
  }
  // Before its first iteration a block has changed nothing yet.
  if (block.Iteration > 0) s.MaxChange = block.MaxChange;
  // Number 0 stands for no variable and must not index Variable.
  if (s.MaxChange != 0 && block.MaxChangeVarNo > 0) {
    s.MaxChangeVariable = block.Variable[block.MaxChangeVarNo]->Name;
  }
  return s;
}

}  // namespace zol
