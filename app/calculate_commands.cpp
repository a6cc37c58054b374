#include "app/calculate_commands.h"

#include <vector>

#include "compiler/comments.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/solve_command.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/variable_services.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/parametric_table_window.h"

namespace zol {

bool CalculateStopRequested() {
  if (!CalcInProgress && !AnimationRunning) return false;
  ErrorState = ErrUserCancelled;
  return true;
}

bool StartSolve() {
  if (!BeginSolve()) return false;
  ReleaseDebugWindow();
  return true;
}

void StartCheckFormat() {
  AnimationRunning = false;
  CalcInProgress = true;
  UncertaintyActive = false;
  UseDiagramInput = true;
  ReleaseDebugWindow();

  KeepCommentOffsets();
  WindowOf<EquationsWindow>().HideSolution();
}

void ClearForCheckFormat() {
  ClearCompiledModel(1);
  CheckOnlyMode = true;
}

void FinishCheckFormat() {
  SetUpEquations(true, false);
  CalcInProgress = false;
}

bool SolveTableAllowed() {
  if (!WindowOpen<ParametricTableWindow>()) {
    SetErrorArg(1, "Parametric");
    ShowAlert(GetMessageText(ErrTableMissing), AlertError, true);
    return false;
  }
  return !CalculateStopRequested();
}

bool CheckUnitsOfModel() {
  ErrorState = 0;
  const bool solved = SolveSucceeded;
  const bool compiled = ModelCompiled;
  ModelCompiled = false;
  CompileOnlyMode = true;
  std::vector<SmallInt> calls;
  for (const BlockRec* block : BlockList) calls.push_back(block ? block->NCalls : 0);
  if (!solved) CompileIfChanged(true);
  for (size_t b = 0; b < calls.size() && b < BlockList.size(); ++b)
    if (BlockList[b]) BlockList[b]->NCalls = calls[b];
  CompileOnlyMode = false;
  CalcInProgress = false;
  SolveSucceeded = solved;
  ModelCompiled = compiled;
  return ErrorState <= 0;
}

void UpdateGuessesCommand() {
  if (!MacroRunning && !MacroWindowRun &&
      ShowAlert(GetMessageText(MsgSetGuessesToCurrent), AlertInformationYesNo, false) != mrYes)
    return;
  UpdateGuesses(-1);
  MacroMemoAdd("UpdateGuesses");
}

void ResetLimitsCommand() {
  constexpr std::int32_t AllVariables = 0;
  if (!MacroRunning) {
    SetErrorArg(1, "limits");
    if (ShowAlert(GetMessageText(MsgResetToDefaults), AlertInformationYesNo, false) != mrYes)
      return;
  }
  ResetLimits(AllVariables);
}

bool UpdateDiagramValues() {
  if (ReadingModel) return false;
  ErrorState = 0;
  CompileOnlyMode = true;
  ModelCompiled = false;
  UseDiagramInput = true;
  // The compile with evaluation solves the single-unknown equations too.
  CompileIfChanged(true);
  if (ErrorState > 0) ModelCompiled = false;
  ErrorState = 0;
  return true;
}

}  // namespace zol
