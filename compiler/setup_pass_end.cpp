// The end of the set-up pass: sections left open are errors, the old
// equations no statement took over are freed, and a pass without errors
// shows the Check summary or goes on to the solve step.
#include <cstdint>
#include <string>

#include "compiler/alpha_order.h"
#include "compiler/comments.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "compiler/duplicate_loops.h"
#include "compiler/reusable_equations.h"
#include "compiler/routine_statements.h"
#include "compiler/setup_pass.h"
#include "compiler/setup_pass_state.h"
#include "compiler/solve_model.h"
#include "core/alerts.h"
#include "core/check_summary.h"
#include "core/equations_text.h"
#include "core/integral_records.h"
#include "core/windows/diagram_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/window_slots.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"
#include "core/compiling_window.h"
#include "solver/random_values.h"

namespace zol::setup_pass {

namespace {

constexpr int HelpDuplicate = 102;
constexpr int HelpConditionalText = 432;

void ReportPassError(int number, int helpContext) {
  ErrorState = number;
  ErrorHelpContext = helpContext;
  HandleSetUpError();
}

void ShowCheckSummary() {
  std::int32_t integrationVariables = 0;
  CountIntegrals(integrationVariables);
  const std::string text = CheckSummaryText(CurrentBlock, 0);
  if (MacroRunning) {
    SetPreparedError(text);
  } else if (!HiddenRun) {
    // A run without a display prints the summary itself, on standard output.
    ShowAlert(text, AlertInformation, false);
  }
}

// The Diagram's animation repeats the solve while its loop button is down,
// each pass with new random values.
void SolveAnimatedModel() {
  if (!AnimationRunning) {
    SolveModel();
    return;
  }
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  std::int32_t pass = 0;
  do {
    ++pass;
    diagram.SetLoopText("#" + std::to_string(pass));
    ClearRandomValues();
    SolveModel();
    if (ErrorState == 0) diagram.AnimateInvalidate();
  } while (ErrorState == 0 && diagram.LoopButtonDown());
  AnimationRunning = false;
}

// Nothing to check or solve: no equation and no variable in the main program.
bool ModelIsEmpty() { return MainBlock->NEqns == 0 && MainBlock->NAlphaVar == 0; }

}  // namespace

void FinishPass(bool showSummary, bool setUpIntegrals) {
  CompileEndTick = TickCount();
  HideCompilingWindow();
  // A stop the user asked for ended the reading.  The errors that end it
  // were reported as they arose; a command's stop request stays silent.
  if (InterruptRequested && !Pass.errorStopped &&
      (ErrorState == 0 || ErrorState == ErrUserCancelled))
    SetUpStopped = true;
  if (!IfStack.empty() && ErrorState == 0) {
    SetErrorArg(1, IfStack.back().Text);
    ReportPassError(ErrMissingEndIfDirective, HelpConditionalText);
    return;
  }
  if (InDoLastSection && ErrorState == 0) {
    ReportPassError(ErrMissingEndDoLast, HelpDoLast);
    return;
  }
  const bool stopped = InterruptRequested;
  if (ErrorState == 0 && !stopped && DuplicateLoopOpen()) {
    StatementSelBeg = StatementSelEnd = LastStatementStart;
    ReportPassError(ErrDuplicateWithoutEnd, HelpDuplicate);
  }
  if (CloseRoutineLeftOpen(ErrorState == 0 && !stopped)) ReportPassError(ErrRoutineNotClosed, 0);
  if (ErrorState == 0) FreeReusableEquations();
  FreeRoutineCallCaches();
  if (!CheckOnlyMode)
    for (EquationRec* eqn = CurrentBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
      if (!eqn->Skip) eqn->Res = UnsetValue;
  DisposeDuplicateLoops();

  if (ErrorState == 0 && !InterruptRequested) {
    if (SecondPassMayFollow() && NeedSecondPass) return;
    if (CommentDepth > 0) {
      StatementSelBeg = CommentStart;
      StatementSelEnd = static_cast<std::int32_t>(EquationsText.size());
      ReportPassError(ErrUnmatchedComment, 0);
    } else {
      if (!CheckOnlyMode) ModelReady = true;
      if (CurrentBlock->NAlphaVar > 0) {
        SortAlphaVar(1, CurrentBlock->NAlphaVar);
        // The "$DOLAST" pass keeps the table its solve has filled.
        if (setUpIntegrals && !(DoLastPassRunning && WindowOpen<IntegralTableWindow>())) {
          SetUpPassWork().SetUpIntegralTable();
          if (ErrorState != 0) {
            StatementSelBeg = StatementSelEnd = 0;
            HandleSetUpError();
            ModelReady = false;
            return;
          }
        }
      }
      // Check with its summary and every solve say so of an empty model;
      // a compile for other work (a library, the Diagram) stays silent.
      const bool checking = CheckOnlyMode && showSummary;
      const bool solving = !CheckOnlyMode && !LoadingLibrary;
      // A "$DOLAST" section has equations of its own, set up after the solve.
      if ((checking || solving) && !DoLastPresent && ModelIsEmpty()) {
        ErrorState = ErrNoEquationsInModel;
        ReportError(ErrorState, 0, 0, 0);
      } else if (checking) {
        ShowCheckSummary();
      } else if (solving) {
        SolveAnimatedModel();
      }
    }
  }
  if (ErrorState != 0) {
    ModelReady = false;
    ModelCompiled = false;
  } else {
    ModelCompiled = true;
  }
  // The routines have been rebuilt with the constants this pass defined.
  RebuildRoutines = ConstantValueChanged = false;
}

}  // namespace zol::setup_pass
