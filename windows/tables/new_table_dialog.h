// The New Parametric Table dialog's model (TNewTableDlg) in both its modes:
// a new table (name, runs and column variables), or the column variables of
// one, several or all Parametric tables changed ("Insert/Delete Variables"),
// with Apply and a Cancel that puts back every table as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows/tables/table_choice.h"

namespace zol {

struct UndoInfoRec;

struct VariableItem {
  std::string Text;
  std::int32_t VarNo = 0;
  bool Selected = false;
};

// The two lists of the dialog.
enum class VariableListId { Equations, Table };

class NewTableForm {
 public:
  NewTableForm();
  ~NewTableForm();
  NewTableForm(const NewTableForm&) = delete;
  NewTableForm& operator=(const NewTableForm&) = delete;

  // Set by the opener.
  bool InsertVars = false;
  bool TableNameBoxEnabled = true;
  // New columns go to this position (from 0); -1 appends them.
  std::int32_t AddAfterColumn = -1;

  // The controls.
  std::string TableNameEdit;
  std::int32_t SpinRuns = 10;
  bool ShowArrayVars = true;
  std::vector<VariableItem> VarList;    // "Variables in equations"
  std::vector<VariableItem> TableList;  // "Variables in table"
  TableChoice TableIDBox;

  static constexpr std::int32_t MaxRuns = 999999;
  static constexpr int HelpContext = 51;
  // Snapshots are taken of at most this many tables.
  static constexpr std::int32_t MaxSnapshots = 100;
  std::string Caption() const {
    return InsertVars ? "Insert/Delete Variables" : "New Parametric Table";
  }

  // The lists and the mode's fields; insert mode snapshots every table.
  void FormActivate();
  // "Show Array Variables" clicked: the list is filled again.
  void SetShowArrayVars(bool on);
  void FillVarList();

  bool OKEnabled() const { return !TableList.empty(); }
  bool ApplyEnabled() const { return OKEnabled() && TableIDBox.AllowsOK(); }
  bool IncludeEnabled() const;
  bool ExcludeEnabled() const;

  // A click on item index: it toggles; the other list loses its selection.
  // Shift in "Variables in equations" selects from the nearest selected
  // item above (else below) to the clicked one.
  void ClickItem(VariableListId list, std::int32_t index, bool shift);
  void IncludeBtnClick();  // Add
  void ExcludeBtnClick();  // Remove
  // A drag from one list dropped on the other (or on itself at row).
  void DropOn(VariableListId target, VariableListId source, std::int32_t row);

  // The table choice's current item changed to table n (from 1): it is
  // shown and its columns listed.
  void ShowChosenTable(std::int32_t n);

  // Apply: every chosen table takes the list's columns.  False when an
  // item has no variable (the dialog stays open).
  bool ApplyClick();

  enum class OKOutcome { Close, StayOpen, NameMissing };
  OKOutcome OKBtnClick();
  // Cancel in insert mode puts back what was snapshotted.
  void CancelBtnClick();
  // The dialog goes: the snapshots are freed and the table to keep shown is
  // shown.
  void FormDestroy();

  // The Parametric table number kept shown when the dialog closes, -1 none.
  std::int32_t HoldTableID = -1;

 private:
  void ListShownColumns();
  void MoveItems(std::vector<VariableItem>& from, std::vector<VariableItem>& to, bool intoTable);
  void TakeSnapshots();
  void RestoreSnapshots();
  void FreeSnapshots();
  bool ApplyToShownTable();
  void CommonEnd();
  std::vector<std::unique_ptr<UndoInfoRec>> snapshots_;
};

}  // namespace zol

namespace zol {

// The model compiled for the dialog (when it is not): true when the main
// block has variables to offer.
bool CompileForNewTable();

}  // namespace zol
