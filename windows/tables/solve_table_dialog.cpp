/*
 * Holds the choices for solving Parametric tables and carries them out. FormActivate copies the
 * program's options and the table's run variables into the members; the user's edits stay there
 * until OKBtnClick writes them back, settles FirstRun and LastRun and calls SolveChosenTables.
 * Choosing another table is the exception, as it shows that table at once. The constructor and
 * destructor bracket the dialog's life with two global flags, so the object should live just as
 * long as the dialog.
 */
#include "windows/tables/solve_table_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "compiler/compile_driver.h"
#include "compiler/table_run.h"
#include "core/alerts.h"
#include "core/dialog_state.h"
#include "core/distributable_switches.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "core/warning_list.h"
#include "core/windows/diagram_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/solution_window.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

namespace {

// A variable that is not in the list gives 0, the first item, not -1. That happens when a
// remembered variable no longer qualifies. An empty list gives 0 too, which is why OKBtnClick
// checks the index against the list size.
std::int32_t ItemOf(const std::vector<RunVariableItem>& list, std::int32_t varNo) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].VarNo == varNo) return static_cast<std::int32_t>(i);
  return 0;
}

// The runs may have shown table windows that a distributable program's
// model does not offer: they go out of sight again.
void HideTablesNotAllowed() {
  if (!DistributableMode) return;
  const std::pair<SwitchRow, WindowSlot> tables[] = {
      {SwitchRow::LookupTables, LookupTableSlot},
      {SwitchRow::TablesMenu, ParametricTableSlot},
      {SwitchRow::ArraysIntegral, ArraysTableSlot},
      {SwitchRow::ArraysIntegral, IntegralTableSlot}};
  // The Arrays and Integral windows hang on one switch, so it hides both.
  for (const auto& [row, slot] : tables)
    if (!DistributableSwitch(row) && WindowTable[slot]) WindowTable[slot]->Hide();
}

}  // namespace

// The flags are set before the early return, so the destructor's reset fits even without a main
// block; the variable lists then stay empty.
SolveTableForm::SolveTableForm() {
  DialogActive = true;
  SolveTableDialogOpen = true;
  if (!MainBlock) return;
  // Variables that no solve computes (and no strings) can give a run number.
  const BlockRec& block = *MainBlock;
  for (std::int32_t i = 1; i <= block.NAlphaVar; ++i) {
    const std::int32_t varNo = block.AlphaVar[i];
    // AlphaVar is read as a list of variable numbers from 1; a number outside the block must not
    // index Variable.
    if (varNo < 1 || varNo > block.NVars) continue;
    const VariableRec& var = *block.Variable[varNo];
    if (var.InUse > 0 || var.isStringVar) continue;
    FirstVarList.push_back({var.Name, varNo});
  }
  // Both lists hold the same items in the same order, but each keeps its own chosen index.
  LastVarList = FirstVarList;
}

SolveTableForm::~SolveTableForm() {
  HideTablesNotAllowed();
  DialogActive = false;
  SolveTableDialogOpen = false;
}

void SolveTableForm::FormActivate() {
  TableIDBox.Fill(ParametricKind);
  // Choosing all makes sense only with more than one table; with a single one the choice that Fill
  // made stands.
  if (TableIDBox.TableCount() > 1 && AllTablesSelected) TableIDBox.ChooseAll();
  LoadRunRange();
  UpdateGuessBox = UpdateGuessesOption;
  StoponErrorBox = StopOnErrorOption;
  ShowUnitWarningsEnabled = FormatInfo.AutoCheckUnits;
  // The tick shows the stored option only while unit checking is on; the diagram box below follows
  // the same pattern with the diagram's shown input items.
  ShowUnitWarningsCB = ShowUnitWarningsEnabled && ShowUnitWarningsOption;
  UseDiagramEnabled = WindowOf<DiagramWindow>().ShownInputItems() > 0;
  UseDiagramW = UseDiagramEnabled && UseDiagramInputOption;
  BackwardsCB = SolveBackwards;
  // A run variable remembered in the table brings back both the variable mode and its item in the
  // list.
  const TableForm* table = ParametricWindow();
  if (table && table->FirstVarNo > 0) {
    FirstRunVar = 1;
    FirstVarIndex = ItemOf(FirstVarList, table->FirstVarNo);
  }
  if (table && table->LastVarNo > 0) {
    LastRunVar = 1;
    LastVarIndex = ItemOf(LastVarList, table->LastVarNo);
  }
}

// With 10 runs, FirstRun 0 and LastRun 0 give 1 to 10, and LastRun 25 is cut to 10. A table
// without runs still gets a maximum of 1, which keeps the clamp's bounds in order.
void SolveTableForm::LoadRunRange() {
  SpinMax = std::max(TableNR[ParametricKind], 1);
  SpinFirst = std::clamp(FirstRun, 1, SpinMax);
  SpinLast = LastRun < 1 ? SpinMax : std::min(LastRun, SpinMax);
}

// An earlier choice is kept when the user switches back and forth. With an empty list the index
// stays -1, and OKBtnClick then falls back on the spin value.
void SolveTableForm::FirstRunVarClick(int item) {
  FirstRunVar = item;
  if (item == 1 && FirstVarIndex < 0 && !FirstVarList.empty()) FirstVarIndex = 0;
}

void SolveTableForm::LastRunVarClick(int item) {
  LastRunVar = item;
  if (item == 1 && LastVarIndex < 0 && !LastVarList.empty()) LastVarIndex = 0;
}

// The range is loaded after ShowTable so that it is read for the table now shown.
void SolveTableForm::TableIDBoxChange() {
  TableForm* table = ParametricWindow();
  SpinsEnabled = TableIDBox.Current > 0;
  if (!SpinsEnabled || !table) return;
  table->ShowTable(TableIDBox.Current);
  LoadRunRange();
}

void SolveTableForm::TableIDBoxClick(std::int32_t index, bool shift) {
  const std::int32_t before = TableIDBox.Current;
  TableIDBox.Click(index, shift);
  // A click can change which tables are chosen without moving the current item; then the table and
  // the spins, perhaps already edited, are left alone.
  if (TableIDBox.Current != before) TableIDBoxChange();
}

// With low 1 and high 10, a value of 3.6 gives run 4. A value of 12 leads to the question, and yes
// takes the fallback. With warnings switched off the fallback is taken without asking. On false,
// run keeps its old value.
bool SolveTableForm::RunFromVariable(std::int32_t varNo, std::int32_t low, std::int32_t high,
                                     std::int32_t fallback, std::int32_t& run) {
  const VariableRec* var =
      MainBlock && varNo >= 1 && varNo <= MainBlock->NVars ? MainBlock->Variable[varNo] : nullptr;
  const Extended value = var ? var->Value : 0;
  // A value that is not finite has no integer form, so low - 1 stands in for it and fails the
  // range test below. A missing variable counts as 0, which is also outside because the callers
  // pass a low of at least 1.
  const std::int64_t c = std::isfinite(static_cast<double>(value))
                             ? static_cast<std::int64_t>(std::nearbyint(value))
                             : std::int64_t{low} - 1;
  if (c >= low && c <= high) {
    run = static_cast<std::int32_t>(c);
    return true;
  }
  if (FormatInfo.ShowWarnings) {
    SetErrorArg(1, var ? var->Name : "");
    SetErrorArg(2, std::to_string(low));
    SetErrorArg(3, std::to_string(high));
    SetErrorArg(4, std::to_string(c));
    if (ShowAlert(GetMessageText(MsgUseDefaultValue), AlertWarningYesNo, true) != mrYes)
      return false;
  }
  run = fallback;
  return true;
}

// The options are stored first, then the run range is settled, then the tables run. A refused run
// variable therefore keeps the dialog open with the options already stored, and each such exit
// must call restoreWindow, since the table window is hidden by then.
SolveTableForm::OKOutcome SolveTableForm::OKBtnClick() {
  TableForm* table = ParametricWindow();
  if (!table || !OKEnabled()) return OKOutcome::StayOpen;
  SetupForWarnings();
  // Compared after the runs to tell whether they gave new warnings.
  const std::uint64_t warningsBefore = WarningsGiven;
  InterruptRequested = false;
  WindowOf<SolutionWindow>().Hide();
  WindowOf<ResidualsWindow>().Hide();
  table->MultipleTableRefresh();
  // The window stays out of sight while its tables run; it comes back on
  // the tab it showed, also when a refused run variable keeps the dialog.
  const std::int32_t heldTab = table->TabIndex;
  const bool wasVisible = table->Screen && table->Screen->Visible();
  if (table->Screen) table->Screen->Hide();
  const auto restoreWindow = [table, heldTab, wasVisible] {
    // The runs may have replaced the table window or changed its tabs, so the pointer and the held
    // tab are checked again before use.
    if (TableWindows[ParametricKind] != table) return;
    if (heldTab >= 0 && heldTab < static_cast<std::int32_t>(table->Tabs.size()))
      table->ShowTable(heldTab + 1);
    if (wasVisible && table->Screen) table->Screen->BringToFront();
  };

  UpdateGuessesOption = UpdateGuessBox;
  StopOnErrorOption = StoponErrorBox;
  ShowUnitWarningsOption = ShowUnitWarningsCB;
  UseDiagramInputOption = UseDiagramW;
  const std::vector<bool> chosen = TableIDBox.ChosenTables();
  SelectedTableCount = TableIDBox.ChosenCount();
  AllTablesSelected = TableIDBox.AllChosen();
  // Run variables need their values: the model is compiled first.
  if (FirstRunVar == 1 || LastRunVar == 1) {
    // CalcInProgress gets back its value from before the compile, and the check-only and
    // compile-only modes are off for the runs that follow.
    const bool calculating = CalcInProgress;
    ErrorState = 0;
    CompileIfChanged(true);
    CheckOnlyMode = false;
    CompileOnlyMode = false;
    CalcInProgress = calculating;
  }
  ErrorState = 0;
  SolveBackwards = BackwardsCB;
  // The run range applies to a single chosen table; with several, FirstRun, LastRun and the run
  // variables are not touched here.
  if (SelectedTableCount == 1) {
    // Ends because exactly one table is chosen.
    std::int32_t tab = 1;
    while (!TableIDBox.Chosen(tab)) ++tab;
    table->ShowTable(tab);
    const std::int32_t nr = TableNR[ParametricKind];
    MacroMemoAdd("SolveTable '" + table->Tabs[tab - 1] + "' Rows=" + std::to_string(SpinFirst) +
                 ".." + std::to_string(SpinLast));
    if (FirstRunVar == 1 && FirstVarIndex >= 0 &&
        FirstVarIndex < static_cast<std::int32_t>(FirstVarList.size())) {
      table->FirstVarNo = FirstVarList[FirstVarIndex].VarNo;
      if (!RunFromVariable(table->FirstVarNo, 1, nr, 1, FirstRun)) {
        restoreWindow();
        return OKOutcome::StayOpen;
      }
    } else {
      table->FirstVarNo = 0;
      FirstRun = SpinFirst >= 1 && SpinFirst <= nr ? SpinFirst : 1;
    }
    if (LastRunVar == 1 && LastVarIndex >= 0 &&
        LastVarIndex < static_cast<std::int32_t>(LastVarList.size())) {
      table->LastVarNo = LastVarList[LastVarIndex].VarNo;
      // FirstRun is settled by now and serves as the lower bound, so the last run cannot come
      // before it. With FirstRun 4 and 10 runs, a variable worth 2 is outside and the default is
      // 10.
      if (!RunFromVariable(table->LastVarNo, FirstRun, nr, nr, LastRun)) {
        restoreWindow();
        return OKOutcome::StayOpen;
      }
    } else {
      table->LastVarNo = 0;
      // SpinLast 3 with FirstRun 5 gives 5; SpinLast 12 with 10 runs gives 10.
      LastRun = SpinLast < FirstRun ? FirstRun : std::min(SpinLast, nr);
    }
    table->MultipleTableRefresh();
  }
  // A diagram animation runs the table from its own controls.
  if (!AnimationRunning) SolveChosenTables(chosen);
  restoreWindow();
  // Warnings are offered only when the runs ended without an error and the count has moved since
  // OK was pressed.
  AskToShowWarnings =
      ErrorState == 0 && WarningsGiven != warningsBefore && WarningsExist && AlwaysDisplayWarnings;
  DocumentSaved = false;
  return OKOutcome::Close;
}

}  // namespace zol
