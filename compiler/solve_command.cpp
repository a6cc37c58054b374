/*
 * Runs a solve or a guess reset, with CalcInProgress as the shared guard: SolveCommand holds it
 * for the whole of SetUpEquations, and meanwhile either command only sets ErrUserCancelled and
 * returns.
 */
#include "compiler/solve_command.h"

#include "compiler/compile_driver.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "core/variable_services.h"
#include "solver/solver_state.h"

namespace zol {

bool BeginSolve() {
  ErrorState = 0;
  if (CalcInProgress) {
    ErrorState = ErrUserCancelled;
    return false;
  }
  UncertaintyActive = false;
  UseDiagramInput = true;
  return true;
}

bool SolveCommand() {
  if (!BeginSolve()) return false;
  CalcInProgress = true;
  MinMaxActive = false;
  // FinishPass goes on to SolveModel only while this is false.
  CheckOnlyMode = false;
  CompileOnlyMode = false;
  MacroMemoAdd("Solve");
  // SolveModel can end a failed solve with ErrorState 0, so a number left here by an earlier run
  // would pass for this one's failure.
  LastReportedError = 0;
  SetUpEquations(false, true);  // a solve sets up the Integral table
  // A pass that ends in an error never reaches the loop that clears this, and ResetGuessesCommand
  // refuses to run while it is set.
  AnimationRunning = false;
  if (SolveSucceeded && ErrorState == 0) AutoUpdateGuesses();
  CalcInProgress = false;
  // The failure was reported; the caller (a macro, a client) still needs
  // to know it failed and why.
  if (!SolveSucceeded && ErrorState <= 0 && LastReportedError > 0) ErrorState = LastReportedError;
  return SolveSucceeded && ErrorState <= 0;
}

// settingUp is tested first because SolvingBlockNo may keep the previous solve's block until
// SolveModel zeroes it.
std::string CancelledWhileText(bool settingUp) {
  std::string doing = "solving the equations";
  if (settingUp) {
    doing = "setting up the equations";
  } else if (SolvingBlockNo > 0) {
    doing = "solving Block " + std::to_string(SolvingBlockNo) + " (iteration " +
            std::to_string(MainBlock->Iteration) + ")";
  }
  SetErrorArg(1, doing);
  return GetMessageText(ErrCancelledWhile);
}

void ResetGuessesCommand() {
  if (CalcInProgress || AnimationRunning) {
    ErrorState = ErrUserCancelled;
    return;
  }
  constexpr std::int32_t AllVariables = 0;
  if (!MacroRunning && !MacroWindowRun) {
    SetErrorArg(1, "guess values");
    if (ShowAlert(GetMessageText(MsgResetToDefaults), AlertInformationYesNo, false) != mrYes)
      return;
    MacroMemoAdd("ResetGuesses");
  }
  ResetGuesses(AllVariables);
}

}  // namespace zol
