// The Parametric dialog of Alter Values (TAlterValuesDlg): clears or fills
// one column, chosen by its variable's name, over a range of runs of one or
// several Parametric tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/table_store.h"
#include "windows/tables/column_snapshot.h"
#include "windows/tables/table_change_dialog.h"
#include "windows/tables/table_choice.h"

namespace zol {

// The opening of the Parametric dialog: no calculation runs, the Parametric
// window exists and its pending edit is committed.
bool PrepareAlterValues();

class AlterValuesForm {
 public:
  // Snapshots of every column of every Parametric table; the shown table's
  // columns listed.  The Parametric window must exist.
  AlterValuesForm();
  // The table shown at the opening is shown again.
  ~AlterValuesForm();
  AlterValuesForm(const AlterValuesForm&) = delete;
  AlterValuesForm& operator=(const AlterValuesForm&) = delete;

  static constexpr int HelpContext = 52;
  static constexpr const char* Caption = "Alter Parametric Table Values";
  static constexpr std::int32_t MaxFirstRun = 99999;
  static constexpr std::int32_t MaxLastRun = 999999;

  // The titles of the shown table's columns and the one chosen (from 0).
  std::vector<std::string> ListBox;
  std::int32_t ItemIndex = 0;
  std::string FirstValue, IncorLast;
  IncType theIncType = LastValue;
  bool SetValues = true;  // else "Clear Values"
  bool SetValuesEnabled = true;
  std::int32_t SpinFirst = 1, SpinLast = 1;
  TableChoice TableIDBox;
  ChangeField Focus = ChangeField::None;

  // The first cell of the chosen column as the first value; a string
  // column can only be cleared.
  void FillFirstValue();
  void ListBoxClick(std::int32_t index);
  // After a click in the table box: its current table is shown, listed and
  // offered over all its runs.
  void TableIDBoxChange();

  // Each chosen table in turn; false when an entry was refused (Focus says
  // which, the error sound played).
  bool FillTable();
  // OK closes when the fill completed; the document counts as changed.
  bool OKBtnClick();
  void ApplyClick() { FillTable(); }
  // Every column of every table as at the opening.
  void CancelBtnClick();

 private:
  std::int32_t ID_ = 0;
  std::vector<std::vector<ColumnSnapshot>> snapshots_;  // per table, per column
  void ListColumns();
  bool Refuse(ChangeField field);
  bool FillShownTable(const std::string& name, Extended a, Extended b);
};

}  // namespace zol
