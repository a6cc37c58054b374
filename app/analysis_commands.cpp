/*
 * Runs the Min/Max and uncertainty calculations, each for a single solve or for the runs of the
 * Parametric table. The commands set global mode flags, have the Diagram window take its pending
 * input, hide old results, then call SetUpEquations and read the outcome from ErrorState, where a
 * value above zero means failure. The single Min/Max command solves within that call; the other
 * three open a dialog after it and stop early when the set-up fails. Both table commands set up in
 * check-only mode and leave the solving to SolveParametricTable.
 */
#include "app/analysis_commands.h"

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/copy_to_lookup.h"
#include "compiler/export_directive.h"
#include "compiler/solve_step_services.h"
#include "compiler/table_run.h"
#include "compiler/uncertainty_propagation.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/variable_services.h"
#include "core/windows/debug_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_settings.h"
#include "solver/single_unknown.h"
#include "solver/uncertainty_of.h"
#include "tables/arrays_tables.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "windows/solution/solution_facts.h"
#include "windows/tables/table_editing.h"

namespace zol {

namespace {

// The windows a Min/Max or uncertainty calculation replaces with its own.
void HideResultWindows(CalculateWindows& windows) {
  windows.Hide(SolutionWindowSlot);
  windows.CloseResiduals();
  windows.Hide(ArraysTableSlot);
  if (TableWindows[IntegralKind]) DestroyTableWindow(IntegralKind);
}

void ClearUncertaintyFlags() {
  UncertaintyActive = false;
  UncertaintyTableRun = false;
}

// The state both Min/Max commands start from; false when the Diagram
// window refuses its pending input.
bool StartMinMax(CalculateWindows& windows) {
  windows.Hide(FormattedEquationsSlot);
  ClearUncertaintyFlags();
  UseDiagramInput = true;
  MinMaxActive = true;
  ReleaseDebugWindow();
  if (!WindowOf<DiagramWindow>().UnloadHide()) {
    // The flag was raised before the Diagram was asked, so a refusal must lower it again or later
    // solves would still run as Min/Max.
    MinMaxActive = false;
    return false;
  }
  // Hidden only once the Diagram has accepted its input, so a refused command leaves the earlier
  // results on screen.
  HideResultWindows(windows);
  return true;
}

}  // namespace

void MinMaxArrangingWindows(CalculateWindows& windows, CommandSender sender) {
  ErrorState = 0;
  if (sender != CommandSender::Diagram) SkipProgressWait = false;
  // Read before StartMinMax hides windows, since hiding can change which one is in front.
  const int front = windows.FrontSlot();
  if (!StartMinMax(windows)) return;
  CheckOnlyMode = false;
  CompileOnlyMode = false;
  SetUpEquations(false, true);
  if (SolveSucceeded) {
    WindowOf<EquationsWindow>().ClearUndo();
    windows.SetSolutionCaption("Solution");
    if (ErrorState == 0) AutoUpdateGuesses();
    DiagramWindow& diagram = WindowOf<DiagramWindow>();
    if (diagram.IsVisible()) diagram.AnimateInvalidate();
    if (front == DiagramWindowSlot && diagram.HasInputOrOutput())
      windows.ShowInFront(DiagramWindowSlot);
    else if (VarinSolution(false, ArraysTableShown()))
      windows.ShowInFront(SolutionWindowSlot);
    ShowRequestedWindows(windows);
  } else {
    windows.SetSolutionCaption(GetMessageText(MsgLastIterationValues));
  }
  // Runs after a failed solve too, and last, so a window asked to be both shown and hidden ends up
  // hidden.
  HideRequestedWindows();
}

void MinMaxTableArrangingWindows(CalculateWindows& windows, AnalysisDialogs& dialogs) {
  TableForm* table = TableWindows[ParametricKind];
  table->DisposeUndo();
  if (!StartMinMax(windows)) return;
  ErrorState = 0;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CheckOnlyMode = false;
  // The order matters: SetUpMinMax runs only after an error-free set-up, and the dialog opens only
  // if SetUpMinMax succeeds. A failure or a cancel at any of the three ends Min/Max mode.
  if (ErrorState > 0 || !SetUpMinMax(true) || !dialogs.ShowMinMaxTable()) {
    MinMaxActive = false;
    return;
  }
  DisposeUncertainty(*table);
  // Read after the dialog closes, so that a choice made there counts for these runs.
  StopOnErrorOption = MinMaxSettings.StopOnError != 0;
  SolveParametricTable();
  // Looked up again because the table window may be gone after the runs, and FinishSolveTable uses
  // it without a test.
  if (TableWindows[ParametricKind]) FinishSolveTable(true, windows);
}

void UncertaintyArrangingWindows(CalculateWindows& windows, AnalysisDialogs& dialogs,
                                 CommandSender sender) {
  ErrorState = 0;
  UseDiagramInput = true;
  ReleaseDebugWindow();
  AnimationRunning = false;
  if (!WindowOf<DiagramWindow>().UnloadHide()) return;
  MinMaxActive = false;
  windows.Hide(FormattedEquationsSlot);
  HideResultWindows(windows);
  CheckOnlyMode = false;
  UncertaintyActive = true;
  UncertaintyTableRun = false;
  UncertaintyOfUsed = false;
  ClearUncertaintyMarks();
  SetUpEquations(false, false);
  if (sender != CommandSender::Diagram) SkipProgressWait = false;
  // Propagation needs a fully determined model, so any nonzero count ends the command before the
  // dialog.
  if (ErrorState > 0 || DegreesOfFreedom != 0) {
    UncertaintyActive = false;
    return;
  }
  WindowOf<EquationsWindow>().ClearUndo();
  const bool chosen = dialogs.ShowUncertainty(false);
  if (chosen) MacroMemoAdd(UncertaintyMacroLine());
  // Entered after a cancelled dialog as well; only the caption and the Solution window depend on
  // the choice.
  if (ErrorState <= 0) {
    // Turns a negative, non-error state into 0, so the test for nonzero below reacts only to what
    // the directives or the table filling set.
    ErrorState = 0;
    if (!ExportDirectiveList.empty()) ExportDirective(0, ExportDirectiveList);
    if (!CopyToLookupList.empty() && ErrorState <= 0) CopyToLookupDirective();
    FillArraysTables(!WindowOf<DiagramWindow>().HasInputOrOutput());
    if (ErrorState != 0) windows.Hide(ArraysTableSlot);
    if (chosen && ErrorState <= 0 && SolveSucceeded) {
      windows.SetSolutionCaption("Solution");
      windows.ShowInFront(SolutionWindowSlot);
    }
  }
  ShowRequestedWindows(windows);
  HideRequestedWindows();
  AutoUpdateGuesses();
}

void UncertaintyTableArrangingWindows(CalculateWindows& windows, AnalysisDialogs& dialogs) {
  TableForm* table = TableWindows[ParametricKind];
  if (!table) return;
  table->DisposeUndo();
  UncertaintyActive = true;
  UncertaintyTableRun = true;
  UseDiagramInput = WindowOf<DiagramWindow>().IsVisible();
  ReleaseDebugWindow();
  if (!WindowOf<DiagramWindow>().UnloadHide()) return;
  windows.Hide(FormattedEquationsSlot);
  HideResultWindows(windows);
  ErrorState = 0;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CheckOnlyMode = false;
  if (ErrorState > 0) {
    ClearUncertaintyFlags();
    return;
  }
  // Freed before the dialog opens, so cancelling does not bring the table's earlier uncertainty
  // data back.
  DisposeUncertainty(*table);
  if (dialogs.ShowUncertainty(true)) {
    SolveParametricTable();
    if (ErrorState > 0) ClearUncertaintyFlags();
    // The grid measures the results as it draws them; then the columns widen.
    if (TableForm* shown = TableWindows[ParametricKind]) {
      if (shown->Screen) shown->Screen->DrawNow();
      SetUncertColWidths(*shown);
    }
  } else {
    ClearUncertaintyFlags();
  }
  if (TableForm* shown = TableWindows[ParametricKind]; shown && shown->Screen)
    shown->Screen->Repaint();
  EndSolveTable(windows);
}

std::string UncertaintyMacroLine() {
  std::string line = "UNCERTAINTY ";
  bool first = true;
  // Shares one first flag between both loops, so the comma is right even when no calculated
  // variable is chosen. X and Y calculated, with A measured at a relative 0.05, give "UNCERTAINTY
  // X, Y, A=R0.05" if the display format writes 0.05.
  const auto add = [&line, &first](const std::string& entry) {
    line += (first ? "" : ", ") + entry;
    first = false;
  };
  // Both lists count from 1 and hold indexes into the main block's variables.
  for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i)
    add(MainBlock->Variable[UncertaintyCalcVars[i]]->Name);
  for (std::int32_t j = 1; j <= UncertaintyMeasCount; ++j) {
    const VariableRec& v = *MainBlock->Variable[UncertaintyMeasVars[j]];
    add(v.Name + "=" + (v.RelativeUC ? "R" : "A") + ValueToText(v.DisplayF, v.Uncertainty));
  }
  return line;
}

}  // namespace zol
