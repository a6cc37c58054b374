/*
 * Holds the settings of the two insert-or-delete dialogs and carries them out on the table
 * windows. Both turn the chosen place into a row or column number "after" and a count that is
 * negative for a deletion, then pass these to InsertTableRows or InsertTableColumns. A deletion
 * that would leave nothing goes to DeleteWholeTable instead. DialogActive is set for the lifetime
 * of each form object, and OK acts through the window found in TableWindows at that moment.
 */
#include "windows/tables/insert_rows_dialog.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "tables/table_events.h"
#include "tables/table_form.h"
#include "tables/table_insert.h"
#include "tables/table_store.h"
#include "windows/tables/table_editing.h"

namespace zol {

bool DeleteWholeTable(TableForm& table) {
  if (ShowAlert(GetMessageText(MsgDeleteTable), AlertWarningOkCancel, true) != mrOk) return false;
  // The only table takes its window with it, so the caller must not use the reference after a true
  // result without knowing how many tables there were.
  if (table.Tabs.size() <= 1) {
    ReleaseTableWindow(table);
    return true;
  }
  table.DeleteSingleTable(table.MultipleTableID);
  table.ShowTable(1);
  DocumentSaved = false;
  return true;
}

InsertRunsForm::InsertRunsForm(int kind) : TN(kind == LookupKind ? LookupKind : ParametricKind) {
  DialogActive = true;
  if (TableForm* table = TableWindows[TN]) {
    MakeUndo(*table);
    // OKBtnClick switches tabs as it works; the destructor uses this number to return to the table
    // shown at the start.
    holdTableID_ = table->MultipleTableID;
  }
  TableIDBox.Fill(TN);
}

InsertRunsForm::InsertRunsForm(const TableForm& table, bool insert) : InsertRunsForm(table.TN) {
  FromRowMenu(table, insert);
}

InsertRunsForm::~InsertRunsForm() {
  DialogActive = false;
  TableForm* table = TableWindows[TN];
  // The range check matters because tables may have been deleted since the number was stored; 0
  // means there is nothing to return to.
  if (table && holdTableID_ >= 1 && holdTableID_ <= static_cast<std::int32_t>(table->Tabs.size()) &&
      holdTableID_ != table->MultipleTableID)
    table->ShowTable(holdTableID_);
}

bool InsertRunsForm::WindowExists() const { return TableWindows[TN] != nullptr; }

int InsertRunsForm::HelpContext() const { return TN == LookupKind ? 60 : 54; }

std::string InsertRunsForm::Caption() const {
  return TN == LookupKind ? "Insert or Delete Lookup Table Rows"
                          : "Insert or Delete Parametric Table Runs";
}

std::string InsertRunsForm::ModeText(bool insert) const {
  return std::string(insert ? "Insert " : "Delete ") + (TN == LookupKind ? "Rows" : "Runs");
}

std::string InsertRunsForm::PlaceText(InsertPlace place) const {
  switch (place) {
    case InsertPlace::AtTop: return doInsert ? "At top" : "From the top";
    case InsertPlace::AtBottom: return doInsert ? "At bottom" : "From the bottom";
    case InsertPlace::After: break;
  }
  return TN == LookupKind ? "After row" : "After run";
}

std::string InsertRunsForm::CountLabel() const {
  return TN == LookupKind ? "No. of rows" : "No. of runs";
}

void InsertRunsForm::FromRowMenu(const TableForm& table, bool insert) {
  doInsert = insert;
  InsertEnabled = insert;
  DeleteEnabled = !insert;
  TableIDBox.Enabled = false;
  const TRect& s = table.Grid.Selection;
  Row = s.Top;
  // A deletion starts below Row, so Row moves up by one: with rows 4 to 6 selected, Row becomes 3
  // and NRows 3. An insertion keeps Row at 4 and places its rows below it.
  if (!insert && Row > 1) --Row;
  NRows = std::max(s.Bottom - s.Top + 1, 1);
  Where = InsertPlace::After;
  const bool oneCellOfRowOne = s.Top == 1 && s.Bottom == 1 && s.Left == s.Right;
  if (Row <= 0 || oneCellOfRowOne) Where = InsertPlace::AtTop;
  // The grid's rows less the heading and the extra rows at the end, which are not data.
  const std::int32_t lastRow = table.Grid.RowCount - 1 - table.NExtraRows;
  if (s.Bottom >= lastRow) Where = InsertPlace::AtBottom;
}

void InsertRunsForm::OKBtnClick() {
  TableForm* table = TableWindows[TN];
  if (!table) return;
  const std::vector<bool> chosen = TableIDBox.ChosenTables();
  for (std::size_t t = 0; t < chosen.size(); ++t) {
    if (!chosen[t]) continue;
    // The table must be shown first, since the row and column counts below are read from the grid.
    table->ShowTable(static_cast<std::int32_t>(t) + 1);
    DisposeUncertainty(*table);
    TableNR[TN] = table->Grid.RowCount - 1 - table->NExtraRows;
    TableNC[TN] = table->Grid.ColCount - 1;
    const std::int32_t rows = TableNR[TN];
    std::int32_t count = NRows;
    std::int32_t after = 0;
    // Deleting 3 of 10 rows from the bottom gives after = 7, so rows 8 to 10 go; a count above the
    // row total gives 0.
    if (Where == InsertPlace::AtBottom) after = doInsert ? rows : std::max(0, rows - count);
    if (Where == InsertPlace::After) after = Row = std::clamp(Row, 0, rows);
    // Limits the deletion to the rows below "after": with 10 rows, after = 8 and count 5, only 2
    // go and count becomes -2.
    if (!doInsert) count = -std::min(count, rows - after);
    if (!doInsert && after == 0 && -count >= rows) {
      // The table would lose every row: it goes as a whole, or stays.
      const bool released = table->Tabs.size() <= 1;
      // The tab count was read beforehand because the call may release the window. Clearing
      // holdTableID_ stops the destructor from switching tabs in a window opened later. The loop
      // ends in either case, as the numbers in chosen may no longer match the tabs.
      if (DeleteWholeTable(*table) && released) holdTableID_ = 0;
      break;
    }
    InsertTableRows(TN, count, after);
    if (doInsert) LastInsertedRow = after + count;
    if (doInsert && TN == LookupKind)
      MacroMemoAdd("InsertLookupRows '" + table->Tabs[t] + "' " + std::to_string(after) + " " +
                   std::to_string(count));
  }
  DocumentSaved = false;
  TableEventHandlers().Get().CheckHotWire();
}

void InsertRunsForm::CancelBtnClick() {
  if (TableForm* table = TableWindows[TN]) table->DisposeUndo();
}

InsertColsForm::InsertColsForm() {
  DialogActive = true;
  ErrorState = 0;
  if (const TableForm* table = TableWindows[LookupKind]) {
    Tables = table->Tabs;
    // TabIndex may be negative, so the choice falls back to the first table.
    TableIndex = std::max(table->TabIndex, 0);
  }
}

InsertColsForm::~InsertColsForm() { DialogActive = false; }

std::string InsertColsForm::PlaceText(InsertPlace place) const {
  switch (place) {
    case InsertPlace::AtTop: return doInsert ? "At left" : "From left";
    case InsertPlace::AtBottom: return doInsert ? "At right" : "From right";
    case InsertPlace::After: break;
  }
  return "After column";
}

void InsertColsForm::SetInsert(bool insert) {
  doInsert = insert;
  if (!insert && Where == InsertPlace::AtBottom) Where = InsertPlace::AtTop;
}

bool InsertColsForm::OKBtnClick() {
  TableForm* table = TableWindows[LookupKind];
  if (!table) return true;
  table->ShowTable(TableIndex + 1);
  const std::int32_t columns = TableNC[LookupKind];
  std::int32_t count = NCols;
  std::int32_t after = 0;
  if (Where == InsertPlace::AtBottom) after = doInsert ? columns : std::max(0, columns - count);
  if (Where == InsertPlace::After) after = Col;
  // Col may lie beyond the chosen table's last column; clamping keeps the difference in the next
  // line from going negative.
  after = std::clamp(after, 0, columns);
  if (!doInsert) count = -std::min(count, columns - after);
  // Deleting all of 4 columns gives 4 - 4 = 0 and asks about the whole table; refusing returns
  // false, which keeps the dialog open.
  if (columns + count <= 0) return DeleteWholeTable(*table);
  std::string name;
  const std::int32_t result = InsertTableColumns(after, count, name, 255, "", true);
  // Only the insertion of a single column is recorded, as the macro line has room for one name.
  if (result == 1 && doInsert && count == 1)
    MacroMemoAdd("InsertLookupColumn '" + table->Tabs[static_cast<std::size_t>(TableIndex)] + "' " +
                 std::to_string(after) + " " + name);
  if (result == 1) {
    DocumentSaved = false;
    TableEventHandlers().Get().CheckHotWire();
  }
  return result == 1;
}

}  // namespace zol
