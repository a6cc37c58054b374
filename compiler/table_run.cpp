#include "compiler/table_run.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "compiler/export_directive.h"
#include "compiler/macro_assigned_variables.h"
#include "compiler/setup_pass.h"
#include "compiler/solve_model.h"
#include "compiler/solve_step_services.h"
#include "compiler/uncertainty_propagation.h"
#include "core/alerts.h"
#include "core/check_summary.h"
#include "core/error_place.h"
#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/macro_recording.h"
#include "core/macro_log.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/global_reset.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "core/variable_services.h"
#include "core/windows/debug_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/warnings_window.h"
#include "solver/blocking.h"
#include "tables/table_events.h"
#include "solver/guesses_limits.h"
#include "solver/integral_steps.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_run_state.h"
#include "solver/minmax_settings.h"
#include "solver/newton_solver.h"
#include "solver/random_values.h"
#include "solver/single_unknown.h"
#include "solver/sparse_structure.h"
#include "tables/arrays_tables.h"
#include "tables/integral_run_tabs.h"
#include "tables/parametric_run.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"

namespace zol {

std::vector<std::string> FailedRunLines;
static void ForgetFailedRunLines() { FailedRunLines.clear(); }
ZOL_RESET_HOOK(ForgetFailedRunLines)

namespace {

// The runs that failed, ended in a warning state, or had constrained
// equations: each as its number and a blank.
struct RunLists {
  std::string Errors, Warnings, Constrained;
  // Why the first failed run failed: its message and the line it names.
  std::vector<std::string> FirstFailure;
};

constexpr size_t RunListWidth = 255;
constexpr size_t ErrorArgWidth = 120;

void AppendRun(std::string& list, std::int32_t run) {
  const std::string item = std::to_string(run) + " ";
  if (list.size() + item.size() <= RunListWidth) list += item;
}

// The caption of the Parametric window's shown tab.
std::string ShownTableName() {
  TableForm* table = ParametricRunTable();
  if (!table) return {};
  if (table->TabIndex >= 0 && table->TabIndex < static_cast<std::int32_t>(table->Tabs.size()))
    return table->Tabs[table->TabIndex];
  return table->TableName;
}

void LocationOf(const EquationRec* eq, std::int32_t& selBeg, std::int32_t& selEnd,
                std::int32_t& lineNo) {
  selBeg = eq ? eq->SelBeg : 0;
  selEnd = eq ? eq->SelEnd : 0;
  lineNo = eq ? eq->LineNo : -4;
}

// A list of runs goes to the user: as an error while the Solve Table dialog
// asks to stop on errors (or runs one table), else to the Warnings window as
// the list's text, also when the user stopped the runs.  The list of failed
// runs is followed by why the first of them failed, as a Solve of that run
// would say.
void ReportRunList(const std::vector<std::string>& firstFailure) {
  const bool asError = SolveTableDialogOpen && (DialogStopOnError || SelectedTableCount < 2);
  // The alert gives each its line; the Warnings window has one a warning.
  std::string text = GetMessageText(WarnErrorsInRuns);
  for (std::size_t k = 0; k < firstFailure.size(); ++k)
    text += (asError ? (k == 0 ? "\r\n\r\n" : "\r\n") : "  ") + firstFailure[k];
  if (asError) {
    // A stop by the user says nothing more.
    if (ErrorState == WarnErrorsInRuns) SetPreparedError(text);
    ReportError(ErrorState, 0, 0, -4);
  } else {
    WindowOf<WarningsWindow>().AddWarning(text);
  }
}

void ReportLists(const RunLists& lists) {
  const bool haveWarnings = !lists.Warnings.empty() && FormatInfo.ShowWarnings;
  if (!lists.Errors.empty() || haveWarnings) {
    if (ErrorState != ErrUserCancelled) ErrorState = WarnErrorsInRuns;
    const bool errors = !lists.Errors.empty();
    SetErrorArg(1, (errors ? lists.Errors : lists.Warnings).substr(0, ErrorArgWidth));
    SetErrorArg(2, errors ? "One or more errors" : "One or more warnings");
    SetErrorArg(3, ShownTableName());
    TableRunNumber = 0;
    ReportRunList(errors ? lists.FirstFailure : std::vector<std::string>());
    ErrorState = 0;
    return;
  }
  if (ErrorState > 0 || lists.Constrained.empty()) return;
  ErrorState = WarnRunsConstrained;
  SetErrorArg(1, lists.Constrained.substr(0, ErrorArgWidth));
  SetErrorArg(2, ShownTableName());
  std::int32_t selBeg, selEnd, lineNo;
  LocationOf(CurrentBlock->LastEqnHndl, selBeg, selEnd, lineNo);
  TableRunNumber = 0;
  if (SolveTableDialogOpen && !DialogStopOnError) {
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(ErrorState));
  } else {
    if (!SolveTableDialogOpen) CloseProgressWindow();
    ReportError(ErrorState, selBeg, selEnd, lineNo);
  }
  ErrorState = 0;
}

// A failed run says why, where no Parametric window lists the failed runs:
// its message, then the line it names, to the macro log or FailedRunLines.
// The lines, for the list of failed runs.
std::vector<std::string> TellWhyRunFailed() {
  std::vector<std::string> lines{ErrorState == RunUnbalancedState ? ErrorMessageText
                                                                  : ErrorReportText(ErrorState)};
  if (const EquationRec* eq = CurrentBlock->LastEqnHndl) {
    const std::string place = EquationsLinePlace(eq->SelBeg, eq->SelEnd, eq->LineNo);
    if (!place.empty()) lines.push_back(place);
  }
  for (const std::string& line : lines) {
    if (MacroRunning || MacroWindowRun) {
      WriteMacroLogLine(line);
    } else {
      FailedRunLines.push_back(line);
    }
  }
  return lines;
}

// Step 6 of a run: the inputs are in; count what is left to solve.
void PrepareRunSolve(std::int32_t run, std::int32_t tableSetCount) {
  BlockRec& main = *MainBlock;
  std::int32_t records = 0;
  CountIntegrals(records);
  for (std::int32_t k = 1; k <= main.NEqnIntegralVars && k <= MaxIntegrals; ++k)
    RemoveVarRef(main.IntegralInfo[k].IntVarNo);
  if (!MinMaxActive && main.NEqns != main.NVarRefNo) {
    SetPreparedError("Error in Run " + std::to_string(run) + ": " +
                     CheckSummaryText(MainBlock, tableSetCount));
    ErrorState = RunUnbalancedState;
    main.LastEqnHndl = nullptr;
  } else if (CurrentBlock == MainBlock) {
    SolveSingleUnknownEquations(false);
  }
}

// Step 7: solve what is left.  False when a failed partition ends the loop.
bool SolveRun(std::int32_t run) {
  if (ErrorState > 0 || CurrentBlock->NVarRefNo < 1) return true;
  CheckAllGuessLimits();
  if (ErrorState > 0) return true;
  if (MinMaxActive) {
    CurrentBlock->FirstBlock = 0;
    RunMinMax();
  } else {
    if (RepartitionNextRun) {
      BlockEquations(nullptr);
      if (ErrorState > 0) return false;
    }
    SolveEquations();
    if (UncertaintyTableRun && ErrorState <= 0) PropagateRunUncertainty();
  }
  const bool unsolved = ErrorState == ErrBlockNotConverged || ErrorState == ErrInconsistentBlock;
  if (unsolved && StopOnErrorOption) {
    const std::string text = "Run " + std::to_string(run) + ": " + GetMessageText(ErrorState);
    if (ProgressDlg) UI().HideProgressWindow();
    UI().SetCalcCursor(CalcCursor::Arrow);
    ErrorState = 0;
    if (SkipConfirmations) {
      // A Diagram button's run asks nothing: the message without its
      // question, then the listing that OK, the default answer, shows.
      ShowAlert(WithoutResidualsQuestion(text), AlertWarning, true);
      WindowOf<ResidualsWindow>().Show();
    } else if (ShowAlert(text, AlertWarningOkCancel, true) == mrOk) {
      WindowOf<ResidualsWindow>().Show();
    }
    ErrorState = ErrUserCancelled;
  }
  return true;
}

// The referenced variables that the row's entered cells set.
std::int32_t CountRowSetVariables() {
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= MainBlock->NAlphaVar; ++i)
    if (MainBlock->Variable[MainBlock->AlphaVar[i]]->InUse == -2) ++count;
  return count;
}

// Step 4: equations that depend on the run are set up again.
void SetUpRunAgain() {
  RestoreAllGuesses();
  ModelCompiled = false;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CheckOnlyMode = false;
  CurrentBlock = MainBlock;
  SaveRunBaseState();
  RepartitionNextRun = true;
  SaveAllGuesses();
}

bool HoldsRunInputs(const TDataLink& link) {
  for (std::int32_t r = std::max(FirstRun, 0);
       r <= LastRun && r < static_cast<std::int32_t>(link.Data.size()); ++r) {
    if (link.TableConst[r] && link.Data[r] != UnsetValue) return true;
  }
  return false;
}

// Such a column is an input of each run, whatever the macro assigned: the
// passes of the run leave it unknown (see MacroAssignedTableInputs), and the
// macro's value comes back after the table.
void KeepMacroAssignedColumns() {
  MacroAssignedTableInputs.clear();
  BlockRec& main = *MainBlock;
  TableForm* table = ParametricRunTable();
  for (const TDataLink* link = table ? table->FirstDataLink : nullptr; link; link = link->Next) {
    if (link->VarNo < 1 || link->VarNo > main.NVars || !HoldsRunInputs(*link)) continue;
    const auto assigned = [&](const AssignedMacroVariable& a) { return a.VarNo == link->VarNo; };
    if (std::ranges::none_of(AssignedMacroVariables, assigned)) continue;
    const VariableRec& v = *main.Variable[link->VarNo];
    MacroAssignedTableInputs.push_back({link->VarNo, v.Value, v.HoldValue});
  }
}

void RestoreMacroAssignedColumns() {
  for (const MacroAssignedTableInput& column : MacroAssignedTableInputs) {
    if (column.VarNo > MainBlock->NVars) continue;
    VariableRec& v = *MainBlock->Variable[column.VarNo];
    v.Value = column.Value;
    v.HoldValue = column.HoldValue;
  }
  MacroAssignedTableInputs.clear();
}

// The one-time part; false when the set-up failed.
bool SetUpTableRun() {
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CheckOnlyMode = false;
  CurrentBlock = MainBlock;
  if (ErrorState > 0) {
    MainBlock->LastEqnHndl = nullptr;
    SetUpReportedError = true;
    return false;
  }
  if (ErrorState < 1) PrepareTableIntegrals();
  // The Integral table is made once for all the runs; a propagation's probe
  // solves would fill it with moved points.
  if (ErrorState < 1 && !UncertaintyTableRun) {
    SetUpPassWork().SetUpIntegralTable();
    if (ErrorState > 0) {
      SetUpReportedError = true;
      return false;
    }
    StartIntegralRunCopies();
  }
  if (ErrorState < 1) SaveAllGuesses();
  if (ErrorState < 1) SolveSingleUnknownEquations(false);
  if (ErrorState < 1) SaveRunBaseState();
  return true;
}

// The last step on every way out: the cursor back, the progress window gone.
void EndTableRun() {
  TableRunNumber = 0;
  UI().SetCalcCursor(CalcCursor::Arrow);
  CloseProgressWindow();
}

}  // namespace

TableForm* ParametricRunTable() { return TableWindows[ParametricKind]; }

void SolveTableRuns() {
  WarningEquation = nullptr;
  FailedRunLines.clear();
  std::int32_t run = SolveBackwards ? LastRun + 1 : FirstRun - 1;
  TableRunNumber = SolveBackwards ? LastRun : FirstRun;
  TableRunFirst = FirstRun;
  TableRunLast = LastRun;
  KeepMacroAssignedColumns();
  if (!SetUpTableRun()) {
    RestoreMacroAssignedColumns();
    TableRunNumber = 0;
    return;
  }
  InterruptRequested = false;
  TableForm* table = ParametricRunTable();
  // A set-up that failed changes no row.
  for (std::int32_t r = FirstRun; table && r <= LastRun && ErrorState < 1; ++r)
    table->ClearTableRun(r);
  StartCalcClock(TickCount());
  RunLists lists;
  MainBlock->FirstBlock = MainBlock->Blocks = 0;
  RepartitionNextRun = true;
  DocumentSaved = false;
  if (MinMaxActive) {
    ObjectiveSign = MinMaxSettings.Maximize ? -1 : 1;
    BestValue = UnsetValue;
  }
  // An animation draws the Diagram window instead of the progress window.
  if (!AnimationRunning) {
    OpenProgressWindow();
    if (ProgressDlg) {
      ProgressDlg->Caption =
          MinMaxActive ? "Table Optimization Progress" : "Table Solution Progress";
      ProgressDlg->ShowIt = false;
    }
  }
  AnimationCycle = 0;
  const std::int32_t startRun = SolveBackwards ? LastRun : FirstRun;
  bool partitionFailed = false;

  while (ErrorState < 1 && !InterruptRequested && NextRun(run)) {
    bool runFailed = false;
    ClearRandomValues();
    TableRunNumber = run;
    if (AnimationRunning && run == startRun) {
      PrepareTableIntegrals();
      ++AnimationCycle;
      // Each pass of an animation starts with the curves that follow the table.
      if (WindowOf<PlotWindow>().IsVisible()) TableEventHandlers().Get().CheckHotWire();
    }
    if (ProgressDlg) ProgressDlg->ForceDraw();
    PollUserInterrupt();
    RestoreRunBaseState();
    if (RecompileEachRun) {
      SetUpRunAgain();
    } else {
      ClearCallStack();
    }
    LoadRunInputs(run);
    for (std::int32_t i = 1; i <= CurrentBlock->NVarRefNo && ErrorState <= 0; ++i)
      CheckGuessLimits(CurrentBlock->VarRefNo[i], true);
    if (ErrorState <= 0) PrepareRunSolve(run, CountRowSetVariables());
    if (!SolveRun(run)) {
      partitionFailed = true;
      break;
    }
    if (ErrorState > 0 && StopOnErrorOption) {
      InterruptRequested = true;
      if (table) table->ClearTableRun(run);
      AdvanceRunIntegrals();
    }
    if (!InterruptRequested) {
      if (ErrorState < 0) {
        // A warning state: the run was solved all the same.
        AppendRun(lists.Warnings, run);
        WriteRunToTable(run);
        AdvanceRunIntegrals();
      } else if (ErrorState == 0) {
        CheckConstrainedEquations(true);
        if (ErrorState > 0) {
          AppendRun(lists.Constrained, run);
          ErrorState = 0;
        }
        WriteRunToTable(run);
        AdvanceRunIntegrals();
      } else {
        runFailed = true;
        const std::vector<std::string> why = TellWhyRunFailed();
        // A macro's log and a run without a display have every reason already.
        const bool reasonsGiven = MacroRunning || MacroWindowRun || HiddenRun;
        if (lists.Errors.empty() && !reasonsGiven) lists.FirstFailure = why;
        AppendRun(lists.Errors, run);
        if (table) table->ClearTableRun(run);
        if (ModelRaisedError) WriteRunToTable(run);
        AdvanceRunIntegrals();
        if (!AnimationRunning) {
          ErrorState = 0;
          CurrentBlock = MainBlock;
        }
      }
      if (UpdateGuessesOption && !runFailed) UpdateGuessesFromValues();
    }
    if (ErrorState > 0) {
      InterruptRequested = true;
      continue;
    }
    if (run == FirstRun) CheckInputPattern();
    if (!ExportDirectiveList.empty()) ExportDirective(run, ExportDirectiveList);
    if (!CopyToLookupList.empty()) CopyToLookupDirective(run);
    if (!PostSolveSaveList.empty()) SaveTableDirective(run);
    AnimateRun();
  }

  const int pending = ErrorState;
  FillArraysTables(false);
  ErrorState = pending;
  AnimationCycle = 0;
  CalcInProgress = false;
  UI().SetCalcCursor(CalcCursor::Arrow);
  RestoreAllGuesses();
  RestoreMacroAssignedColumns();
  if (partitionFailed) {
    ForgetTableRunState();
    return;
  }
  if (ErrorState > 0) DestroyTableWindow(IntegralKind);
  ShowIntegralRunTabs(FirstRun, LastRun, SolveBackwards);
  for (std::int32_t c = 1; table && c <= TableNC[ParametricKind]; ++c) table->FillSumAvg(c);
  ReportLists(lists);
  ForgetTableRunState();
  if (!PostSolveSaveList.empty() && (ErrorState <= 0 || TableRunNumber != startRun)) {
    const int kept = ErrorState;
    SaveTableDirective(TableRunEnd);
    if (kept > 0) ErrorState = kept;
  }
}

void SolveParametricTable() {
  // A moved integration variable of an earlier table asks for no extra solves here.
  IntegrationVariableMoved = false;
  // The run rewrites the table: an earlier snapshot would undo into it.
  if (TableForm* table = TableWindows[ParametricKind]) table->DisposeUndo();
  UI().SetCalcCursor(CalcCursor::HourGlass);
  SetUpReportedError = false;
  CalcInProgress = true;
  SolveTableRuns();
  if (DoLastPresent && DoLastLines) {
    TableRunNumber = 0;
    RunDoLastSection();
  }
  CalcInProgress = false;
  for (BlockRec* block : BlockList)
    if (block) FreeSparseStructure(block);
  CalcEndTime = TickCount();
  SolutionWindowHasValues = true;
  if (ErrorState != 0 && !SetUpReportedError) {
    std::int32_t selBeg, selEnd, lineNo;
    LocationOf(CurrentBlock->LastEqnHndl, selBeg, selEnd, lineNo);
    if (ErrorState == RunUnbalancedState) {
      SolutionWindowHasValues = false;
      if (MacroRunning) {
        ErrorState = ErrPreparedText;
        EndTableRun();
        return;
      }
      if (DebugWindowWanted(ErrorMessageText)) {
        ErrorState = 0;
        InterruptRequested = false;
        BlockEquations(nullptr);
        if (ErrorState > 0) {
          EndTableRun();
          return;
        }
        ResidualsAvailable = true;
        OpenDebugWindow().ShowBlock(MainBlock);
      }
      ErrorState = 0;
    } else {
      if (ProgressDlg) UI().HideProgressWindow();
      ReportError(ErrorState, selBeg, selEnd, lineNo);
    }
  }
  TableResultsAvailable = true;
  EndTableRun();
}

void SolveChosenTables(const std::vector<bool>& selected) {
  SelectedTableCount = 0;
  for (bool chosen : selected) SelectedTableCount += chosen ? 1 : 0;
  AllTablesSelected =
      selected.size() > 1 && SelectedTableCount == static_cast<std::int32_t>(selected.size());
  TableForm* table = ParametricRunTable();
  if (!table) return;
  if (SelectedTableCount == 1) {
    TableRunName.clear();
    for (size_t i = 0; i < selected.size(); ++i)
      if (selected[i] && static_cast<std::int32_t>(i) != table->TabIndex) table->ShowTable(i + 1);
    SolveParametricTable();
    table->MultipleTableRefresh();
    TableRunName = table->TableName;
    return;
  }
  ErrorState = 0;
  for (size_t i = 0; i < selected.size() && ErrorState <= 0 && !InterruptRequested; ++i) {
    if (!selected[i]) continue;
    table->ShowTable(static_cast<std::int32_t>(i) + 1);
    TableRunName = table->TableName;
    MacroMemoAdd("SolveTable '" + table->TableName + "' Rows=" + std::to_string(FirstRun) + ".." +
                 std::to_string(LastRun));
    SolveParametricTable();
  }
  PlaySoundNumber(FormatInfo.Sounds[CompletedSound]);
}

void AnimateRun() {
  if (!AnimationRunning || MinMaxActive || UncertaintyTableRun || InterruptRequested) return;
  const std::uint32_t start = TickCount();
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  // A stopped bar ends the run here, but a movie is saved whatever it shows.
  if (diagram.StopButtonDown() && !diagram.MovieRecording()) InterruptRequested = true;
  AnimationSpeed = ValidAnimationSpeed(AnimationSpeed);
  const RunPacing pacing = AnimationRunPacing(AnimationSpeed, TableNR[ParametricKind]);
  if (pacing.DrawEvery > 1 && TableRunNumber % pacing.DrawEvery != 0 && !diagram.MovieRecording())
    return;
  UI().ProcessMessages();
  if (ErrorState <= 0) {
    diagram.SetRunText("Run " + std::to_string(TableRunNumber));
    diagram.AnimateInvalidate();
  }
  while (TickCount() - start < static_cast<std::uint32_t>(pacing.DelayMs) && ErrorState <= 0 &&
         !diagram.StepButtonDown()) {
    UI().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace zol
