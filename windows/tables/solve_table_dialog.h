// The Solve Table dialog's model (TSolveTableDlg): which Parametric tables
// to solve, over which runs (numbers or the values of run variables) and
// with which options; OK stores the options and runs the chosen tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows/tables/table_choice.h"

namespace zol {

struct RunVariableItem {
  std::string Text;
  std::int32_t VarNo = 0;
};

class SolveTableForm {
 public:
  // The dialog exists from here (SolveTableDialogOpen, DialogActive); the
  // run-variable lists are filled.
  SolveTableForm();
  ~SolveTableForm();
  SolveTableForm(const SolveTableForm&) = delete;
  SolveTableForm& operator=(const SolveTableForm&) = delete;

  static constexpr int HelpContext = 45;

  TableChoice TableIDBox;
  std::int32_t SpinFirst = 1, SpinLast = 1;
  std::int32_t SpinMax = 1;  // both spins run from 1 to the table's runs
  bool SpinsEnabled = true;
  // 0 a run number, 1 a run variable.
  int FirstRunVar = 0, LastRunVar = 0;
  std::vector<RunVariableItem> FirstVarList, LastVarList;
  std::int32_t FirstVarIndex = -1, LastVarIndex = -1;
  bool UpdateGuessBox = false;
  bool StoponErrorBox = false;
  bool UseDiagramW = false, UseDiagramEnabled = false;
  bool ShowUnitWarningsCB = false, ShowUnitWarningsEnabled = false;
  bool BackwardsCB = false;

  void FormActivate();
  // The run kind lists: item 1 shows the variable list (its first item when
  // none is chosen), item 0 the spin edit.
  void FirstRunVarClick(int item);
  void LastRunVarClick(int item);
  // The table box's current item changed: a table is shown with its run
  // range; "All Parametric Tables" disables the spins.
  void TableIDBoxChange();
  // The choice changed by a click.
  void TableIDBoxClick(std::int32_t index, bool shift);
  bool OKEnabled() const { return TableIDBox.AllowsOK(); }

  // Closes the dialog (OK) or keeps it open after a refused run variable.
  enum class OKOutcome { Close, StayOpen };
  OKOutcome OKBtnClick();
  // After OK: warnings came during the runs and are to be offered.
  bool AskToShowWarnings = false;

 private:
  void LoadRunRange();
  // The value of a run variable rounded, and whether it lies in low..high;
  // outside, message 479 asks (when warnings show) and false ends the OK.
  bool RunFromVariable(std::int32_t varNo, std::int32_t low, std::int32_t high,
                       std::int32_t fallback, std::int32_t& run);
};

}  // namespace zol
