// The operations on whole tables through their tabs: switching the shown
// table, deleting, duplicating and the lookups by number and name.
#include <algorithm>

#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tables/table_events.h"
#include "tables/table_form.h"

namespace zol {

void TableForm::ShowTable(std::int32_t n) {
  // Table numbers count from 1 and tab indexes from 0. Setting TabIndex alone loads nothing; the
  // change handler does the switch.
  TabIndex = n - 1;
  TabControl1Change();
}

void TableForm::TabControl1Change() {
  TabHint.clear();
  if (TN == IntegralKind) return SwitchIntegral();
  if (TN == ArraysKind) return SwitchArrays();
  // Stores the live state in the record of the table being left, before the switch overwrites it.
  // While a calculation runs this is skipped.
  if (!CalcInProgress) MultipleTableRefresh();
  // An invalid entry keeps the user on its table.
  const std::int32_t editCol = EditCol, editRow = EditRow;
  if (!RegisterEdit()) {
    // MultipleTableID still names the old table, so the tab goes back to it and nothing has been
    // loaded yet.
    TabIndex = MultipleTableID - 1;
    return;
  }
  // TabIndex is -1 when no table is shown, so it is tested before the cast to an unsigned type.
  if (TabIndex < 0 || static_cast<std::size_t>(TabIndex) >= TableLists[TN].size()) return;
  // A snapshot belongs to the table it was taken of.
  DisposeUndo();
  SwitchParametricOrLookup(*TableLists[TN][TabIndex]);
  // A still open editor shows the new table's cell.
  if (editCol > 0 && editRow > 0 && TableNC[TN] >= editCol) {
    GridSetEditText(editCol, editRow, GridGetEditText(editCol, editRow));
  }
  if (!CalcInProgress && Screen) {
    Screen->TakeTableSize();
    Screen->Repaint();
  }
}

// Makes the record q the live table: the globals, the grid and the form's fields are overwritten
// from it. The columns are not copied; FirstDataLink points into the record's own list, so edits
// to cells reach the record at once, whereas the name and row information are copies that need a
// refresh to be stored.
void TableForm::SwitchParametricOrLookup(const MultipleTableRec& q) {
  TabHint = q.Description;
  MultipleTableID = q.ID;
  TableNR[TN] = q.NR;
  TableNC[TN] = q.NC;
  if (Grid.ColCount != q.NC + 1) Grid.SetColCount(q.NC + 1);
  NExtraRows = TN == ParametricKind && FormatInfo.ShowSum ? 1 : 0;
  // One row is added for the header: 10 runs with the sum row shown give 10 + 1 + 1 = 12 grid
  // rows.
  Grid.RowCount = q.NR + NExtraRows + 1;
  FirstDataLink = q.FirstLink;
  // During a calculation the sums, widths, selection and window size are left alone; just the data
  // the runs need is switched.
  if (!CalcInProgress) {
    std::int32_t i = 0;
    for (TDataLink* link = FirstDataLink; link; link = link->Next) {
      ++i;
      if (TN == ParametricKind && NExtraRows > 0) FillSumAvg(i);
      Grid.SetColWidth(i, link->ColWidth);
    }
    Grid.Selection = q.SelRect;
  }
  TableName = q.Name;
  RowInfo = q.RowInfo;
  if (!CalcInProgress) TakeWindowSize(q);
  if (TN != ParametricKind) return;
  ShowUncertainty = q.ShowMTRUncertainty;
  FirstRun = q.FirstR;
  LastRun = q.LastR;
  FirstVarNo = q.FirstRunVarNo;
  LastVarNo = q.LastRunVarNo;
  // The vector grows but never shrinks here, so after a switch from 8 columns to 5 the entries 6
  // to 8 keep their old variables. Use TableNC for the number of valid entries.
  ParametricColumnVars.resize(std::max<std::size_t>(ParametricColumnVars.size(), q.NC));
  std::int32_t i = 0;
  for (TDataLink* link = FirstDataLink; link && i < q.NC; link = link->Next)
    ParametricColumnVars[i++] = static_cast<SmallInt>(link->VarNo);
}

void TableForm::TakeWindowSize(const MultipleTableRec& q) {
  WindowHeight = q.WH;
  WindowWidth = q.WW;
  Grid.TopRow = q.TopRow;
  Grid.LeftCol = q.LeftCol;
  Grid.Selection = q.SelRect;
}

void TableForm::SwitchArrays() {
  // The refresh comes before LoadArrays, which replaces the live state that it stores.
  MultipleTableRefresh();
  if (TabIndex >= 0 && static_cast<std::size_t>(TabIndex) < TableLists[TN].size())
    LoadArrays(*TableLists[TN][TabIndex]);
  ManageRowInfo();
}

// Unlike SwitchParametricOrLookup this does no refresh, edit check or calculation test of its own,
// so ShowTableBeforeSetup can call it when the live state must not be stored.
void TableForm::LoadArrays(const MultipleTableRec& q) {
  TabHint = q.Description;
  MultipleTableID = q.ID;
  TableNR[TN] = q.NR;
  NExtraRows = 0;
  Grid.RowCount = q.NR + 1;
  TableNC[TN] = q.NC;
  Grid.SetColCount(q.NC + 1);
  TableName = q.Name;
  FirstDataLink = q.FirstLink;
  RowInfo = q.RowInfo;
  MinArrayNumber = q.MinArrayNumber;
  // The grid's column 0 is the row header, so the first link sets the width of column 1.
  std::int32_t i = 0;
  for (TDataLink* link = FirstDataLink; link; link = link->Next)
    Grid.SetColWidth(++i, link->ColWidth);
  TakeWindowSize(q);
}

// The live state still describes the unfinished table; refreshing would
// write it into the record of the table shown before, so that record is
// loaded instead and the unfinished columns are freed.  A window without a
// shown table keeps them.
void TableForm::ShowTableBeforeSetup() {
  if (MultipleTableID < 1 || static_cast<std::size_t>(MultipleTableID) > TableLists[TN].size())
    return;
  // Must come before the load, which points FirstDataLink at the columns of the stored table and
  // so loses the unfinished ones.
  FreeUnownedColumns();
  const MultipleTableRec& q = *TableLists[TN][MultipleTableID - 1];
  if (TN == ArraysKind)
    LoadArrays(q);
  else
    SwitchParametricOrLookup(q);
}

// An Integral tab is a run: each column takes that run's values.
void TableForm::SwitchIntegral() {
  const std::int32_t t = TabIndex;
  bool firstColumn = true;
  for (TDataLink* link = FirstDataLink; link; link = link->Next) {
    // A column without stored runs keeps the values it has.
    if (link->IntegralDataList.empty()) continue;
    if (t < 0 || static_cast<std::size_t>(t) >= link->IntegralDataList.size()) return;
    // A copy: later changes to Data do not reach IntegralDataList.
    link->Data = link->IntegralDataList[t];
    link->SizeData = static_cast<std::int32_t>(link->Data.size()) * 10;
    // Flags added by the growth are set to 1; those already there keep their value.
    link->TableConst.resize(link->Data.size(), 1);
    link->SizeTableConst = static_cast<std::int32_t>(link->TableConst.size());
    if (!firstColumn) continue;
    firstColumn = false;
    // The first column with stored runs sets the row count for the table. Entry 0 stands for the
    // header, so 11 values give a RowCount of 11 and a TableNR of 10.
    Grid.RowCount = static_cast<std::int32_t>(link->Data.size());
    TableNR[IntegralKind] = Grid.RowCount - 1;
    ManageRowInfo();
  }
}

// Removes table N, counted from 1, with its columns and tab. Numbers above N move down by one, so
// a caller that deletes several must go from the highest to the lowest, as DisposeAll does.
void TableForm::DeleteSingleTable(std::int32_t N) {
  auto& list = TableLists[TN];
  if (N < 1 || static_cast<std::size_t>(N) > list.size()) return;
  // The live state moves to another table before the shown one is freed; table 1 gives way to
  // table 2, any other to table 1.
  if (N == MultipleTableID && list.size() >= 2) ShowTable(N == 1 ? 2 : 1);
  // Covers the last table and a switch that an invalid entry refused: erasing the record frees
  // these columns, and FirstDataLink would be left dangling.
  if (list[N - 1]->FirstLink == FirstDataLink) FirstDataLink = nullptr;
  list.erase(list.begin() + (N - 1));
  if (static_cast<std::size_t>(N - 1) < Tabs.size()) Tabs.erase(Tabs.begin() + (N - 1));
  // With table 2 shown, deleting table 1 makes it table 1; deleting table 3 changes nothing.
  // Deleting the sole table gives 0, and TabIndex becomes -1.
  if (MultipleTableID >= N) --MultipleTableID;
  TabIndex = MultipleTableID - 1;
  RenumberTableIDs();
  // Sent after the renumbering, with the number the table had before it went.
  TableEventHandlers().Get().TableRemoved(TN, N);
}

void TableForm::MoveTable(std::int32_t from, std::int32_t to) {
  auto& list = TableLists[TN];
  const auto n = static_cast<std::int32_t>(list.size());
  if (from == to || from < 0 || to < 0 || from >= n || to >= n) return;
  // The refresh finds its record through MultipleTableID, so it has to run before the order
  // changes.
  MultipleTableRefresh();
  auto record = std::move(list[from]);
  list.erase(list.begin() + from);
  // The target index counts in the list after the removal: moving 0 to 2 in A, B, C gives B, C, A.
  list.insert(list.begin() + to, std::move(record));
  // The captions are a separate list, so both positions are checked against its own length.
  if (static_cast<std::size_t>(std::max(from, to)) < Tabs.size()) {
    std::string caption = Tabs[from];
    Tabs.erase(Tabs.begin() + from);
    Tabs.insert(Tabs.begin() + to, caption);
  }
  MultipleTableID = to + 1;
  TabIndex = to;
  RenumberTableIDs();
  // The handler gets table numbers counted from 1, not the indexes used above.
  TableEventHandlers().Get().TableMoved(TN, from + 1, to + 1);
  DocumentSaved = false;
}

void TableForm::DisposeAll() {
  if (TableLists[TN].empty()) return;
  MultipleTableRefresh();
  for (auto n = static_cast<std::int32_t>(TableLists[TN].size()); n >= 1; --n) DeleteSingleTable(n);
  FirstDataLink = nullptr;
  RowInfo.clear();
  DestroyTableWindow(TN);  // frees this window: nothing may follow
}

void TableForm::ManageRowInfo() {
  const auto rows = static_cast<std::size_t>(std::max(Grid.RowCount, 0));
  // A first fill needs no refresh; a later change of size does, so that the record takes the new
  // row information.
  if (RowInfo.empty()) {
    RowInfo.assign(rows, TRowInfoItem{});
    return;
  }
  if (RowInfo.size() == rows) return;
  RowInfo.resize(rows, TRowInfoItem{});
  MultipleTableRefresh();
}

void TableForm::MultipleTableRowsCols(std::int32_t ID, std::int32_t& NRows,
                                      std::int32_t& NCols) const {
  // For the shown table the live counts are used, as its record may lag behind until the next
  // refresh. ID 0 means the shown table, and a number out of range also gets the live counts.
  if (ID == 0 || ID == MultipleTableID || static_cast<std::size_t>(ID) > TableLists[TN].size()) {
    NRows = TableNR[TN];
    NCols = TableNC[TN];
    return;
  }
  NRows = TableLists[TN][ID - 1]->NR;
  NCols = TableLists[TN][ID - 1]->NC;
}

bool TableForm::ExistingName(const std::string& S, std::int32_t& N) const {
  // Compares the tab captions, not the record names, without regard to case. The first match wins,
  // and N stays untouched when there is none.
  const std::string wanted = UpperCase(S);
  for (std::size_t i = 0; i < Tabs.size(); ++i) {
    if (UpperCase(Tabs[i]) != wanted) continue;
    N = static_cast<std::int32_t>(i) + 1;
    return true;
  }
  return false;
}

std::int32_t TableForm::TableRecordCount() const {
  return static_cast<std::int32_t>(TableLists[TN].size());
}

std::string TableForm::TableRecordName(std::int32_t ID) const {
  return ID >= 1 && ID <= TableRecordCount() ? TableLists[TN][ID - 1]->Name : "";
}

std::int32_t TableForm::TabNumber(const std::string& name) const {
  std::int32_t n = 0;
  return ExistingName(name, n) ? n : 0;
}

bool TableForm::ReadColumnFacts(std::int32_t ID, TableFacts& table) const {
  // ID 0 is allowed and stands for the shown table, as in MultipleTableRowsCols.
  if (ID < 0 || ID > TableRecordCount()) return false;
  table = TableFacts{};
  MultipleTableRowsCols(ID, table.Rows, table.Columns);
  const MultipleTableRec* record = nullptr;
  for (const TDataLink* link = ColumnsOf(ID, record); link; link = link->Next) {
    TableColumnFacts column;
    column.Column = link->Column;
    column.Title = link->Title;
    column.VarNo = link->VarNo;
    // Entry 1 is the first row; a column without rows leaves FirstValue at its default.
    if (link->Data.size() > 1) column.FirstValue = link->Data[1];
    table.ColumnList.push_back(std::move(column));
  }
  return true;
}

void TableForm::RenumberTableIDs() {
  std::int32_t id = 0;
  // Keeps the rule that a record's ID is its list position plus 1, on which the lookups by
  // MultipleTableID rest.
  for (const auto& record : TableLists[TN]) record->ID = ++id;
}

void TableForm::DuplicateTable() {
  // Stores the shown table, then lets MultipleTableSetup make a new one and copies the old
  // contents into it. Whatever the set-up replaces in the live state is saved in locals first.
  MultipleTableRefresh();
  if (MultipleTableID < 1 || static_cast<std::size_t>(MultipleTableID) > TableLists[TN].size())
    return;
  const MultipleTableRec& shown = *TableLists[TN][MultipleTableID - 1];
  const std::string description = shown.Description;
  const bool printDescription = shown.PrintDescription;
  const std::uint32_t tabColor = shown.TabColor;
  const std::int32_t height = WindowHeight, width = WindowWidth;
  // Still points at the old table's columns after the set-up, since the old record keeps owning
  // them.
  const TDataLink* source = FirstDataLink;
  const std::vector<TRowInfoItem> rowInfo = RowInfo;
  const std::string name = TableName + " (copy)";
  FirstRun = 1;
  LastRun = TableNR[TN];
  NewTableKind = TN;
  const std::size_t tablesBefore = TableLists[TN].size();
  MultipleTableSetup();
  // No record was added, so the set-up stopped and FirstDataLink may not belong to a copy.
  if (TableLists[TN].size() == tablesBefore) return;
  MultipleTableRec& copy = *TableLists[TN].back();
  copy.Description = description;
  copy.PrintDescription = printDescription;
  copy.TabColor = tabColor;
  // Changes just the live name; the refresh at the end brings it, the window size and the row
  // information into the new record.
  TableName = name;
  const std::int32_t nr = TableNR[TN];
  // Both lists are walked in step and the shorter one ends the copy.
  for (TDataLink* link = FirstDataLink; link && source; link = link->Next, source = source->Next) {
    link->ColWidth = source->ColWidth;
    Grid.SetColWidth(link->Column, source->ColWidth);
    link->Title = source->Title;
    // Bounded by both vectors, as the two columns may have been allocated with different lengths.
    for (std::int32_t r = 1; r <= nr && r < static_cast<std::int32_t>(link->Data.size()) &&
                             r < static_cast<std::int32_t>(source->Data.size());
         ++r) {
      link->Data[r] = source->Data[r];
      link->TableConst[r] = source->TableConst[r];
    }
    link->LForm = source->LForm;
    link->BackColorIndex = source->BackColorIndex;
    link->isStrVar = source->isStrVar;
    link->MaxColWidth = source->MaxColWidth;
    link->theIncType = source->theIncType;
    link->RepeatApplyChecked = source->RepeatApplyChecked;
    link->RepeatApplyItemIndex = source->RepeatApplyItemIndex;
    link->RepeatApplyRows = source->RepeatApplyRows;
    link->FirstValueField = source->FirstValueField;
    link->IncorLastValueField = source->IncorLastValueField;
    link->SumUncertainty = source->SumUncertainty;
  }
  for (std::int32_t r = 1; r <= nr && static_cast<std::size_t>(r) < RowInfo.size() &&
                           static_cast<std::size_t>(r) < rowInfo.size();
       ++r)
    RowInfo[r - 1] = rowInfo[r - 1];
  WindowHeight = height;
  WindowWidth = width;
  MultipleTableRefresh();
  DocumentSaved = false;
}

}  // namespace zol
