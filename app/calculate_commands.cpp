#include "app/calculate_commands.h"

#include <vector>

#include "compiler/comments.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/solve_command.h"
#include "compiler/window_directives.h"
#include "diagram/diagram_input_lines.h"
#include "core/alerts.h"
#include "core/held_value.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interrupt.h"
#include "core/variable_services.h"
#include "core/windows/debug_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/formatted_equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/warnings_window.h"
#include "solver/single_unknown.h"
#include "tables/table_events.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tables/trace_table.h"
#include "units/model_unit_check.h"
#include "windows/solution/solution_facts.h"
#include "windows/tables/table_commands.h"
#include "windows/tables/table_editing.h"

namespace zol {

namespace {

void HideWindowIn(WindowSlot slot) {
  if (WindowModel* window = WindowTable[slot]) window->Hide();
}

}  // namespace

bool CalculateStopRequested() {
  if (!CalcInProgress && !AnimationRunning) return false;
  ErrorState = ErrUserCancelled;
  return true;
}

bool StartSolve() {
  // A refused pending input of the Diagram window ends the command.
  if (!WindowOf<DiagramWindow>().UnloadHide()) return false;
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

void SolveArrangingWindows(CalculateWindows& windows) {
  // With every document window closed the Equations are solved all the same.
  const int front = windows.FrontSlot();

  windows.Hide(SolutionWindowSlot);
  // A closed Residuals window lists the new solve when it opens again.
  windows.CloseResiduals();
  const bool report = front == ReportWindowSlot;
  if (report) windows.Hide(ReportWindowSlot);
  // The Lookup table window keeps its shown table and returns to its tab.
  const LookupTabHold lookup = HoldLookupTab(windows.Visible(LookupTableSlot));
  HideWindowIn(LookupTableSlot);
  HideWindowIn(ArraysTableSlot);
  if (TableWindows[IntegralKind]) DestroyTableWindow(IntegralKind);
  SolveCommand();
  CalcInProgress = true;
  // A solve the user stopped (Esc, Abort) says where it stopped: in the
  // set-up or in the solve.  (A command's stop request stays silent.)
  if (SetUpStopped || (InterruptRequested && ErrorState == ErrUserCancelled && ModelCompiled))
    ShowAlert(CancelledWhileText(SetUpStopped), AlertError, false);

  if (SolveSucceeded) {
    WindowOf<EquationsWindow>().ClearUndo();
    windows.SetSolutionCaption("Solution");
    DiagramWindow& diagram = WindowOf<DiagramWindow>();
    if (diagram.IsVisible()) diagram.Repaint();
    // A diagram window in front with inputs or outputs stays in front.
    if (front == DiagramWindowSlot && diagram.HasInputOrOutput()) {
      diagram.BringToFront();
    } else if (VarinSolution(UncertaintyActive, ArraysTableShown())) {
      windows.Show(IntegralTableSlot);
      windows.ShowInFront(SolutionWindowSlot);
    } else {
      // Without values to show, the Arrays table comes forward.
      windows.ShowInFront(ArraysTableSlot);
    }
    ShowRequestedWindows(windows);
    if (WarningsExist && AlwaysDisplayWarnings && !MacroRunning && !MacroWindowRun)
      WindowOf<WarningsWindow>().ShowFocus();
  } else {
    windows.SetSolutionCaption(GetMessageText(MsgLastIterationValues));
  }
  CalcInProgress = false;
  // A tab that "$SHOWWINDOW" chose stays shown.
  const bool tabRequested =
      ShowWindowRequests[LookupTableSlot] && !ShowWindowNames[LookupTableSlot].empty();
  if (!tabRequested && RestoreLookupTab(lookup)) windows.Show(LookupTableSlot);
  // The iterations that "$TRACE" recorded become the TRACE table.
  if (BuildTraceTableFromSolve()) windows.ShowInFront(LookupTableSlot);
  if (report) windows.ShowInFront(ReportWindowSlot);
  HideRequestedWindows();
}

void CheckFormatArrangingWindows(CalculateWindows& windows) {
  if (!WindowOf<DiagramWindow>().UnloadHide()) return;
  StartCheckFormat();
  windows.Hide(FormattedEquationsSlot);
  FrontWindow = nullptr;
  ClearForCheckFormat();
  windows.ResetEquationsLineSpacing();
  FinishCheckFormat();
  if (SetUpStopped) ShowAlert(CancelledWhileText(true), AlertError, false);
  RetitleParametricColumns();
}

void CheckUnitsArrangingWindows() {
  const bool listed = CheckUnitsOfModel();
  WindowOf<EquationsWindow>().ClearUndo();
  if (listed) OpenDebugWindow().ShowUnitChecks();
}

void ShowRequestedWindows(CalculateWindows& windows) {
  for (int slot = 0; slot < WindowSlotCount; ++slot) {
    if (!ShowWindowRequests[slot] || WindowTable[slot] == nullptr) continue;
    const auto requested = static_cast<WindowSlot>(slot);
    windows.ShowInFront(requested);
    // A table window shows the tab that ShowWindowNames gives.
    const int kind = WindowNoToTableKind(slot + 1);
    if (kind >= ParametricKind && kind <= ArraysKind && TableWindows[kind] &&
        !ShowWindowNames[slot].empty() &&
        ShowTableTabNamed(*TableWindows[kind], ShowWindowNames[slot]))
      windows.ShowInFront(requested);
  }
}

void HideRequestedWindows() {
  for (int slot = 0; slot < WindowSlotCount; ++slot)
    if (HideWindowRequests[slot] && WindowTable[slot] != nullptr) WindowTable[slot]->Hide();
}

bool SolveTableAllowed() {
  if (!WindowOpen<ParametricTableWindow>()) {
    SetErrorArg(1, "Parametric");
    ShowAlert(GetMessageText(ErrTableMissing), AlertError, true);
    return false;
  }
  return !CalculateStopRequested();
}

bool PrepareSolveTable() {
  if (!WindowOf<DiagramWindow>().UnloadHide()) return false;
  TableForm* table = TableWindows[ParametricKind];
  table->DisposeUndo();
  UncertaintyActive = false;
  ReleaseDebugWindow();
  if (!table->RegisterEdit()) return false;
  DisposeUncertainty(*table);
  WindowOf<FormattedEquationsWindow>().Hide();
  MinMaxActive = false;
  return true;
}

void FinishSolveTable(bool showUnitWarnings, CalculateWindows& windows) {
  CalcInProgress = false;
  TableForm* table = TableWindows[ParametricKind];
  if (table->Screen) table->Screen->Repaint();
  if (showUnitWarnings) {
    // The runs leave SolveSucceeded to single solves; for the warnings a
    // table run that ended without error has solved the model.
    const bool solved = SolveSucceeded || (TableResultsAvailable && ErrorState <= 0);
    if (HasUnitErrors(solved)) {
      ShowAlert(GetMessageText(WarnUnitProblems), AlertWarning, true);
    } else if (const std::string names = HasAutoSetUnits(solved); !names.empty()) {
      SetErrorArg(1, names);
      ShowAlert(GetMessageText(MsgUnitsSetAutomatically), AlertWarning, true);
    }
  }
  table->ShowTable(table->TabIndex + 1);
  EndSolveTable(windows);
}

void EndSolveTable(CalculateWindows& windows) {
  if (ErrorState == 0) TableEventHandlers().Get().CheckHotWire();
  HideRequestedWindows();
  ShowRequestedWindows(windows);
  WindowOf<EquationsWindow>().ClearUndo();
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
  const Held<bool> updateOnly(DiagramUpdateOnly, true);
  CompileIfChanged(true);
  // The set-up pass marks the model compiled, so the compile leaves the
  // equations that the controls' new values made solvable: every value
  // that follows from them alone is found here.
  if (ErrorState <= 0) {
    ErrorState = 0;
    CurrentBlock = MainBlock;
    SolveSingleUnknownEquations(true);
  }
  if (ErrorState > 0) ModelCompiled = false;
  ErrorState = 0;
  return true;
}

}  // namespace zol
