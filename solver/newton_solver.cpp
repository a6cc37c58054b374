// The Newton iteration of a solver block, the walk over the blocks of the
// blocked system, and the whole solve of a program block.
#include "solver/newton_solver.h"

#include <chrono>
#include <cmath>
#include <new>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "solver/evaluator.h"
#include "solver/guesses_limits.h"
#include "solver/integral_system.h"
#include "solver/newton_work.h"
#include "solver/solve_summary.h"
#include "solver/solver_state.h"
#include "solver/sparse_structure.h"

namespace zol {

Extended JacobianZeroThreshold = 1E-99L;
bool BlockConverged = false;
bool ConvergenceFailed = false;
std::int32_t JacobianDepth = 0;

namespace {

constexpr Extended StartZeroThreshold = 1E-99L;
// The zero thresholds of the first and the second restart after a singular Jacobian.
constexpr Extended RestartZeroThreshold[] = {1E-16L, 1E-6L};
constexpr int MaxRestarts = 2;
constexpr std::int32_t AllBlocksFirst = -1;
constexpr std::int32_t AllBlocksLast = 32766;

void ResetNewtonState() {
  JacobianZeroThreshold = StartZeroThreshold;
  BlockConverged = false;
  ConvergenceFailed = false;
  JacobianDepth = 0;
}
ZOL_RESET_HOOK(ResetNewtonState)

// Min/Max searches, uncertainty propagation and table runs solve the model
// again and again: they keep the progress window and the sparse structure
// between solves.
bool RepeatedSolveRunning() { return TableRunNumber >= 1 || MinMaxActive || UncertaintyActive; }

// Macro runs (unless the macro asked for the window), hidden runs and
// diagram animations show no progress window of a solve's own.
bool ProgressWindowSuppressed() {
  return (MacroRunning && !MacroShowsProgress) || HiddenRun || AnimationRunning;
}

// One full Newton update of every variable of the block by the step in W.
void ApplyNewtonStep() {
  BlockRec& block = *CurrentBlock;
  std::vector<Extended>& w = ActiveWork().W;
  block.MaxChange = 0;
  for (std::int32_t k = block.RowStart; k <= block.RowStop && ErrorState <= 0; ++k) {
    const std::int32_t varNo = ColumnVariable(k);
    if (varNo == 0) {
      ReportInconsistentBlock();
      return;
    }
    if (block.Iteration == 1) CheckGuessLimits(varNo, false);
    VariableRec& v = *block.Variable[varNo];
    const Extended old = v.Value;
    v.Value = old - w[k];
    RecordVariableChange(k, varNo, old);
  }
  if (ErrorState <= 0) PullBackStep();
}

// The values of the variables of the solver block in rows RowStart..RowStop,
// by column.
std::vector<Extended> BlockValues() {
  const BlockRec& block = *CurrentBlock;
  std::vector<Extended> values;
  values.reserve(static_cast<std::size_t>(block.N));
  for (std::int32_t k = block.RowStart; k <= block.RowStop; ++k) {
    const std::int32_t varNo = ColumnVariable(k);
    values.push_back(varNo == 0 ? 0 : block.Variable[varNo]->Value);
  }
  return values;
}

void SetBlockValues(const std::vector<Extended>& values) {
  BlockRec& block = *CurrentBlock;
  for (std::int32_t k = block.RowStart; k <= block.RowStop; ++k) {
    const std::int32_t varNo = ColumnVariable(k);
    if (varNo != 0)
      block.Variable[varNo]->Value = values[static_cast<std::size_t>(k - block.RowStart)];
  }
}

// The scaling of a final division makes a = b/c vanish wherever c does, so
// the iterations may walk onto a point where b/c divides by zero.  Solved
// again from its start values without the scaling, the block has no such
// pull.  A division by zero at the start values stays: it has no other cause.
// True when it solved the block again.
bool RetryDivisionByZero(std::int32_t b, const std::vector<Extended>& startValues) {
  if (ErrorState != ErrDivisionByZero || FormatInfo.DontEnhanceConvergence ||
      CurrentBlock->Iteration == 0) {
    return false;
  }
  ErrorState = 0;
  ErrorHelpContext = 0;
  SetBlockValues(startValues);
  ActiveWork().thrown = false;
  FormatInfo.DontEnhanceConvergence = true;
  SolveBlock(b);
  FormatInfo.DontEnhanceConvergence = false;
  return true;
}

}  // namespace

void SolveBlock(std::int32_t b) {
  BlockRec& block = *CurrentBlock;
  NewtonWork& work = ActiveWork();
  SolvingBlockNo = b;
  BlockConverged = false;
  block.Iteration = 0;
  block.Block = b;
  const auto blockStart = std::chrono::steady_clock::now();

  bool converged = false;
  int restarts = 0;
  BlockResiduals(true);
  if (ErrorState <= 0) {
    block.MaxChange = 0;
    if (ProgressDlg) ProgressDlg->ShowIt = false;
    do {
      work.clamped = false;
      ++block.Iteration;
      InJacobian = true;
      ComputeJacobian();
      InJacobian = false;
      if (ErrorState <= 0) SolveNewtonStep();
      // A restart that ends singular again is followed by the next one.
      while (ErrorState == ErrInconsistentBlock && restarts < MaxRestarts) {
        JacobianZeroThreshold = RestartZeroThreshold[restarts];
        ++restarts;
        ++block.Iteration;
        RestartFromRandomValues();
      }
      if (ErrorState <= 0) ApplyNewtonStep();
      if (ErrorState <= 0) NoteAppliedStep();
      if (ErrorState <= 0) converged = BlockHasConverged();
    } while (!InterruptRequested && ErrorState <= 0 && block.Iteration <= StopCriteria.Iterations &&
             !converged && !TimeLimitExceeded());
  }

  const BlockSolveSummary summary = SummariseBlock(converged, restarts, blockStart);
  KeepBlockSummary(summary);
  if (converged) {
    BlockConverged = true;
    SolutionValid = true;
    WarnAboutTinyChange();
  } else {
    SolutionValid = false;
    ConvergenceFailed = true;
    ReportNonConvergence(summary);
  }
}

void SolveBlockRange(std::int32_t first, std::int32_t last) {
  BlockRec& block = *CurrentBlock;
  const bool enhanceOff = FormatInfo.DontEnhanceConvergence;
  if (ProgressDlg && !ProgressDlg->Integrating && !MinMaxActive && block.Tag == 0) {
    ProgressDlg->ForceDraw();
  }

  for (std::int32_t i = 1; i <= block.Blocks; ++i) {
    block.RowStart = static_cast<SmallInt>(i == 1 ? 1 : block.StartElem[i - 1] + 1);
    block.RowStop = block.StartElem[i];
    block.N = block.RowStop - block.RowStart + 1;
    if (i < first || i > last) continue;
    // Values thrown far stay under suspicion through the retry below.
    ActiveWork().thrown = false;
    const std::vector<Extended> startValues = BlockValues();
    SolveBlock(i);
    const bool retried = RetryDivisionByZero(i, startValues);
    // Without the scaling of a final division the block may still converge.
    if (!retried && ErrorState == ErrBlockNotConverged && !FormatInfo.DontEnhanceConvergence) {
      FormatInfo.DontEnhanceConvergence = true;
      ErrorState = 0;
      SolveBlock(i);
    }
    if (ErrorState > 0 || InterruptRequested) break;
  }

  if (block.Blocks == 0) {
    block.Iteration = 1;
    block.MaxRes = 0;
    block.MaxChange = 0;
    if (ProgressDlg && !ProgressDlg->Integrating) {
      ProgressDlg->ShowIt = false;
      ProgressDlg->Draw();
    }
  }
  FormatInfo.DontEnhanceConvergence = enhanceOff;
}

void BlockMaxResidual() {
  BlockRec& block = *CurrentBlock;
  block.MaxRes = 0;
  for (EquationRec* e = block.FirstEqnHndl; e; e = e->NextEqn) {
    if (e->Res != UnsetValue && std::fabs(e->Res) > std::fabs(block.MaxRes)) block.MaxRes = e->Res;
  }
}

void SolveEquations() {
  JacobianZeroThreshold = StartZeroThreshold;
  if (ErrorState > 0) return;
  WarningEquation = nullptr;
  if (CurrentBlock->Tag == 0) ClearSolveSummaries();
  if (CurrentBlock->NVarRefNo > MaxVariables) {
    SetError(ErrTooManyEquations);
    return;
  }

  NewtonWork work;
  try {
    if (!AllocationAllowed()) throw std::bad_alloc();
    work.W.assign(static_cast<std::size_t>(CurrentBlock->NVarRefNo) + 1, 0);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    return;
  }
  NewtonWork* callersWork = SwapActiveWork(&work);
  PropertyMessageFormat = {FloatDecimal, 5};

  const bool interactive = CurrentBlock->Tag == 0 && !RepeatedSolveRunning();
  if (interactive && !ProgressDlg && !ProgressWindowSuppressed()) OpenProgressWindow();

  // Blocks with integral equations are stepped along their integration variables.
  if (ProgressDlg) ProgressDlg->Integrating = false;
  if (CurrentBlock->NEqnIntegralVars > 0) {
    SolveIntegralSystem();
  } else {
    SolveBlockRange(AllBlocksFirst, AllBlocksLast);
  }

  if (interactive) StopCalcClock();
  if (!InterruptRequested && ErrorState <= 0 && interactive && ProgressDlg) {
    ProgressDlg->ShowIt = true;
    ProgressDlg->AllDone = true;
    BlockMaxResidual();
    ProgressDlg->Draw();
    ProgressDlg->WaitEvent();
  }

  if ((CurrentBlock->Tag == 0 || ErrorState > 0) && !RepeatedSolveRunning()) {
    CloseProgressWindow();
    BlockRec* solved = CurrentBlock;
    FreeSparseStructure(nullptr);
    if (ErrorState > 0) CurrentBlock = solved;
  }
  SwapActiveWork(callersWork);
}

}  // namespace zol
