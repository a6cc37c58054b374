#include "compiler/solve_model.h"

#include <string>

#include "compiler/block_headers.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/compiling_window.h"
#include "compiler/directive_parser.h"
#include "compiler/export_directive.h"
#include "compiler/minmax_dialog_handler.h"
#include "compiler/solve_step_services.h"
#include "tables/arrays_tables.h"
#include "core/alerts.h"
#include "core/check_summary.h"
#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "core/text_helpers.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "core/variable_services.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/residuals_window.h"
#include "solver/blocking.h"
#include "solver/guesses_limits.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_settings.h"
#include "solver/newton_solver.h"
#include "solver/random_values.h"
#include "solver/single_unknown.h"
#include "solver/solver_state.h"

namespace zol {

std::string WithoutResidualsQuestion(const std::string& text) {
  const size_t question = text.find("Show Residuals window?");
  return question == std::string::npos ? text : TrimBlanks(text.substr(0, question));
}

bool DebugWindowWanted(const std::string& text) {
  if (!SkipConfirmations)
    return ShowAlert(text + GetMessageText(MsgShowDebugInformation), AlertErrorYesNo, true) ==
           mrYes;
  ShowAlert(text, AlertError, true);
  return false;
}

namespace {

// The block solver gave up: offer the Residuals window (a distributable
// program only says so), then nothing else reports the failure.  The text
// shown, without its question, stays the command's error (ErrorState 58
// until the solve step ends), so that a macro or a client that must say why
// the solve failed says this.
void OfferResiduals() {
  std::string text = GetMessageText(ErrorState);
  std::string failure = WithoutResidualsQuestion(text);
  if (DistributableMode) {
    const size_t cut = text.find("The Residuals");
    if (cut != std::string::npos) text.resize(cut);
    failure = TrimBlanks(text);
    ErrorHelpContext = 0;
    ShowAlert(text, AlertError, true);
  } else if (HiddenRun || SkipConfirmations) {
    // Nobody to ask, or a Diagram button that asks nothing: the message
    // without its question, then the listing.
    ShowAlert(failure, AlertError, true);
    WindowOf<ResidualsWindow>().Show();
  } else if (ShowAlert(text, AlertErrorYesNo, true) == mrYes) {
    WindowOf<ResidualsWindow>().Show();
  }
  NeedSecondPass = false;
  ErrorMessageText = failure;
  LastReportedError = ErrPreparedText;
  ErrorState = ErrUserCancelled;
}

// Offers the Debug window on a block whose equations and variables do not
// balance; text is its Check summary.
void OfferDebugWindow(BlockRec* block, const std::string& text) {
  if (!DebugWindowWanted(text)) {
    ClearCompiledModel(1);
    ErrorState = ErrUserCancelled;
    return;
  }
  ErrorState = 0;
  BlockEquations(nullptr);
  ResidualsAvailable = true;
  OpenDebugWindow().ShowBlock(block);
}

// A Min/Max problem solves when as many independent variables are chosen as
// it has degrees of freedom; otherwise the error says how many to choose.
bool IndependentCountMatches() {
  if (MinMaxSettings.NIndependent == DegreesOfFreedom) return true;
  const std::string n = std::to_string(DegreesOfFreedom);
  SetPreparedError("Select " + n + " independent variable" + (DegreesOfFreedom > 1 ? "s" : ""));
  ReportError(ErrorState, 0, 0, 0);
  MinMaxActive = false;
  return false;
}

// The balanced model (or a Min/Max problem): solve it.  False when the step
// ends here, without the post-solve work.
bool SolveBalanced(BlockRec* main) {
  InterruptRequested = false;
  main->Blocks = 0;
  if (ErrorState <= 0) {
    TableRunNumber = 0;
    if (UncertaintyActive || UncertaintyTableRun) {
      // The propagation solves the model itself, except for a "$DOLAST" section.
      if (!DoLastPresent || DoLastPassRunning) return false;
    } else {
      SolveSingleUnknownEquations(false);
      SolvingStarted = true;
    }
  }
  if (ErrorState <= 0 && !InterruptRequested) {
    if (MinMaxActive) {
      ModelReady = SolvingStarted = true;
      TableRunNumber = 0;
      if (!SetUpMinMax()) return false;
      const MinMaxDialogResult choice = MinMaxDialogWork().ChooseMinMaxSettings();
      if (choice == MinMaxDialogResult::Cancelled) {
        MinMaxActive = false;
        SolvingStarted = false;
        return false;
      }
      if (choice == MinMaxDialogResult::NoDialog && !IndependentCountMatches()) return false;
      if (choice == MinMaxDialogResult::Chosen) CheckAllGuessLimits();
      if (ErrorState > 0) {
        ReportError(ErrorState, 0, 0, 0);
        return false;
      }
      RunMinMax();
    } else {
      BlockSolveStartTick = TickCount();
      if (main->NVarRefNo == 0) {
        ModelReady = true;
      } else {
        CheckAllGuessLimits();
        // Limits that cross concern a variable, not an equation: no place.
        if (ErrorState > 0) {
          ReportError(ErrorState, 0, 0, 0);
          return false;
        }
        BlockEquations(nullptr);
        if (ErrorState > 0) return false;  // reported as found
        TableRunNumber = 0;
        SolveEquations();
        // A solved model is ready too, so that its "$DOLAST" section runs.
        if (ErrorState <= 0 && !InterruptRequested) ModelReady = true;
      }
    }
    StopCalcClock();
    if (ErrorState == ErrBlockNotConverged || ErrorState == ErrInconsistentBlock) {
      OfferResiduals();
      return true;
    }
  }
  StopCalcClock();
  if (ErrorState <= 0) CheckConstrainedEquations(false);
  if (ErrorState > 0) ReportEquationError();
  return true;
}

// Equations and variables do not balance: say so and offer the Debug window.
void ReportUnbalanced(BlockRec* main) {
  CurrentBlock = main;
  TableRunNumber = 0;
  // Single-unknown equations first, so that the Debug window shows what was solved.
  SolveSingleUnknownEquations(false);
  StopCalcClock();
  if (ErrorState > 0) {
    ReportEquationError();
    return;
  }
  const std::string text = CheckSummaryText(main, 0);
  if (MacroRunning) {
    SetPreparedError(text);
    return;
  }
  OfferDebugWindow(main, text);
}

}  // namespace

void SolveModel() {
  ClearRandomValues();
  ErrorHelpContext = 0;
  UI().SetCalcCursor(CalcCursor::HourGlass);
  // The clock counts the set-up pass that just ended.
  StartCalcClock(TickCount() - (CompileEndTick - CompileStartTick));

  // No block of this solve is under way yet: a stop says so.
  SolvingBlockNo = 0;

  BlockRec* main = MainBlock;
  CurrentBlock = main;
  std::int32_t integrationVariables = 0;
  CountIntegrals(integrationVariables);
  for (int k = 1; k <= main->NEqnIntegralVars && k <= MaxIntegrals; ++k) {
    RemoveVarRef(main->IntegralInfo[k].IntVarNo);
  }
  DegreesOfFreedom = main->NVarRefNo - main->NEqns;
  ModelReady = false;
  SolveSucceeded = false;

  const bool solving = (MinMaxActive && !UncertaintyActive) || DegreesOfFreedom == 0;
  if (solving) {
    if (!SolveBalanced(main)) return;
  } else {
    ReportUnbalanced(main);
  }
  StopCalcClock();
  // Under a macro the unbalanced counts wait, unreported, for the macro.
  const bool preparedForMacro = !solving && ErrorState == ErrPreparedText;

  const int solveError = ErrorState;
  ErrorState = 0;
  const bool solved =
      (DegreesOfFreedom == 0 && !MinMaxActive) || (DegreesOfFreedom > 0 && MinMaxActive);
  SolveSucceeded = solved && solveError <= 0;
  if (SolveSucceeded) CalcsDone = true;
  // A failed solve still shows the values of its last iteration.
  if (SolveSucceeded || SolvingStarted) SolutionWindowHasValues = true;
  // Files get the values of a solve that ended without error only: never
  // those of an unconverged or unbalanced model.
  if (!ExportDirectiveList.empty() && solved && solveError <= 0)
    ExportDirective(0, ExportDirectiveList);
  if (!CopyToLookupList.empty() && ErrorState <= 0) CopyToLookupDirective();
  const bool directiveFailed = ErrorState > 0;
  if (!AnimationRunning && solved) FillArraysTables(true);
  if (directiveFailed) {
    ShowAlert(ErrorReportText(ErrorState), AlertError, true);
  } else if (!AnimationRunning) {
    SaveTableDirective();
  }
  if (AnimationRunning || preparedForMacro) {
    ErrorState = solveError;
  } else if (!directiveFailed) {
    ErrorState = 0;
  }
}

void ReportEquationError() {
  const EquationRec* eq = CurrentBlock->LastEqnHndl;
  ReportError(ErrorState, eq ? eq->SelBeg : 0, eq ? eq->SelEnd : 0, eq ? eq->LineNo : 0);
}

void HandleSetUpError() {
  HideCompilingWindow();
  // The pass marked every main variable unset; give back the values from before it.
  for (int n = 1; n <= MainBlock->NVars; ++n) {
    VariableRec& v = *MainBlock->Variable[n];
    if (v.Value == UnsetGuess) v.Value = v.HoldValue;
  }
  if (ErrorState == ErrUnbalancedBlock) {
    WindowOf<EquationsWindow>().ShowErrorPlace(StatementSelBeg, StatementSelEnd, SetUpLineNo);
    BlockRec* block = UnbalancedBlock ? UnbalancedBlock : CurrentBlock;
    UnbalancedBlock = nullptr;
    const std::string text = CheckSummaryText(block, 0);
    NeedSecondPass = false;
    OfferDebugWindow(block, text);
    if (ErrorState == ErrUserCancelled) ErrorState = ErrUnbalancedBlock;
  } else {
    ReportError(ErrorState, StatementSelBeg, StatementSelEnd + 1, SetUpLineNo);
  }
  if (CurrentEquation != nullptr) CurrentEquation->PEqn.clear();
}

}  // namespace zol
