/*
 * Creates and destroys the table windows and answers questions about their tables through the
 * per-kind forms. CreateTableWindow builds the form for NewTableKind, enters it in TableWindows,
 * sets up its first table and then asks the registered view maker for a screen; DestroyTableWindow
 * undoes this. NewTable adds a table to an existing window or makes the window. For Integral
 * tables, rows_ buffers the values and RowCountChanged copies them into the columns, with
 * rowsCopied_ marking where the next copy starts.
 */
#include "tables/table_windows.h"

#include <algorithm>

#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "tables/arrays_tables.h"
#include "tables/lookup_file_io.h"
#include "tables/table_view.h"

namespace zol {

namespace {

// The shown table's column of a variable; 0 when none.
std::int32_t ColumnOfVariable(const TableForm& table, std::int32_t varNo) {
  // Returns the first match, so a variable that stands in two columns is found in the earlier one.
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next)
    if (link->VarNo == varNo) return link->Column;
  return 0;
}

// The block of that name; null when there is none (a routine's name).
const BlockRec* BlockNamed(const std::string& name) {
  const std::string wanted = UpperCase(name);
  for (const BlockRec* block : BlockList)
    if (block && UpperCase(block->Name) == wanted) return block;
  return nullptr;
}

}  // namespace

std::string ParametricTableForm::RunCell(std::int32_t varNo) {
  const std::int32_t column = ColumnOfVariable(*this, varNo);
  if (column == 0) return {};
  bool entered = false;
  std::string text;
  GetMyCell(0, TableRunNumber, 2, entered, text, column);
  return text;
}

void ParametricTableForm::ShowSumRow(bool on) {
  NExtraRows = on ? 1 : 0;
  // TableNR does not count the sum row: 10 runs give 11 grid rows without it and 12 with it.
  Grid.RowCount = TableNR[ParametricKind] + 1 + NExtraRows;
  ManageRowInfo();
  if (!on) return;
  // Runs after the grid and RowInfo have their new size, so the sum row exists when it is filled.
  for (const TDataLink* link = FirstDataLink; link; link = link->Next) FillSumAvg(link->Column);
}

std::int32_t ParametricTableForm::VariableColumn(std::int32_t varNo) {
  return ColumnOfVariable(*this, varNo);
}

bool ParametricTableForm::CellEntered(std::int32_t column, std::int32_t row) {
  bool entered = false;
  ReadCell(0, row, 2, entered, column);
  return entered;
}

Extended ParametricTableForm::CellValue(std::int32_t column, std::int32_t row) {
  bool entered = false;
  return ReadCell(0, row, 2, entered, column);
}

std::string LookupTableForm::TableFileName(std::int32_t n) {
  return n >= 1 && n <= TableCount() ? TableLists[LookupKind][n - 1]->CopyLookupName : "";
}

double LookupTableForm::TableFileTime(std::int32_t n) {
  return n >= 1 && n <= TableCount() ? TableLists[LookupKind][n - 1]->DateTime : 0;
}

void LookupTableForm::DeleteLookupTable(std::int32_t n) {
  DeleteSingleTable(n);
  // Destroying the window deletes this object, so the method must return at once and touch no
  // member afterwards.
  if (TableLists[LookupKind].empty()) return DestroyTableWindow(LookupKind);
  ShowTable(1);
}

std::string LookupTableForm::OpenLookupFile(const std::string& fileName,
                                            const std::string& formatFile) {
  // The qualifier picks the free function; without it the name would mean this class's own method.
  zol::OpenLookupFile(fileName, formatFile, true);
  // The window is looked up after the opening, and its live TableName is the name of the table it
  // shows.
  const TableForm* lookup = TableWindows[LookupKind];
  return ErrorState > 0 || !lookup ? std::string() : lookup->TableName;
}

void LookupTableForm::RenameOpenedLookupTable(const std::string& newName) {
  // The refresh below stores the new live name in the shown table's record.
  TableForm::TableName = newName;
  MultipleTableRefresh();
}

std::int32_t ArraysTableForm::ArrayTablePosition(const std::string& name) {
  // A Module expanded into the main program has one tab per call, "B\1" ...
  return zol::ArrayTablePosition(name, BlockNamed(name));
}

void ArraysTableForm::ShowTab(std::int32_t position) {
  if (position < 1 || position > static_cast<std::int32_t>(TableLists[ArraysKind].size())) return;
  TableForm::TabIndex = position - 1;
  TabControl1Change();
  ShowFocus();
}

std::int32_t IntegralTableForm::VariableColumn(std::int32_t varNo) {
  return ColumnOfVariable(*this, varNo);
}

void IntegralTableForm::StartRows(std::int32_t record) {
  rows_ = {};
  // The buffer is new, so the next RowCountChanged has to copy from row 0.
  rowsCopied_ = 0;
  rows_.Record = record;
  // TableNR is NoTableRows (-10) without a window; the limit keeps the cell count from going
  // negative.
  rows_.RowCount = std::max(TableNR[IntegralKind], 0);
  // Cells are indexed by row number, so 5 rows need 6 cells and cell 0 holds no row.
  const auto cells = static_cast<std::size_t>(rows_.RowCount) + 1;
  for (const TDataLink* link = FirstDataLink; link; link = link->Next) {
    IntegralTableColumn column;
    column.VarNo = link->VarNo;
    column.Data.assign(cells, UnsetValue);
    column.Entered.assign(cells, false);
    rows_.Columns.push_back(std::move(column));
  }
}

// Fills the buffer from the columns, the opposite direction to RowCountChanged. Cells beyond a
// column's data stay unset and not entered.
void IntegralTableForm::RowsFromGrid() {
  StartRows(0);
  std::size_t c = 0;
  for (const TDataLink* link = FirstDataLink; link && c < rows_.Columns.size(); link = link->Next) {
    IntegralTableColumn& column = rows_.Columns[c++];
    for (std::size_t r = 1; r < column.Data.size() && r < link->Data.size(); ++r) {
      column.Data[r] = link->Data[r];
      column.Entered[r] = r < link->TableConst.size() && link->TableConst[r] != 0;
    }
  }
}

// Brings the columns, TableNR, the grid and RowInfo into line with rows_.RowCount. Each call
// resizes the columns but copies just the rows from the mark on while the table grows.
void IntegralTableForm::RowCountChanged() {
  const std::int32_t rows = rows_.RowCount;
  const auto cells = static_cast<std::size_t>(rows) + 2;
  // While the table grows, the rows copied before stay (a copy of every row
  // at every growth would make a long integration quadratic); the final cut
  // copies the whole table.
  const bool grows = FirstDataLink && cells > FirstDataLink->Data.size();
  // For example, 10 rows need 12 cells; if the columns hold 7 and rowsCopied_ is 5, rows 5 to 11
  // are copied. Without growth the copy starts at 0.
  const std::size_t from = grows ? std::min(rowsCopied_, FirstDataLink->Data.size()) : 0;
  std::size_t c = 0;
  for (TDataLink* link = FirstDataLink; link && c < rows_.Columns.size(); link = link->Next) {
    const IntegralTableColumn& column = rows_.Columns[c++];
    link->Data.resize(cells, UnsetValue);
    link->TableConst.resize(cells, 0);
    // Cells that the buffer does not reach are set to unset and not entered, which also clears old
    // contents.
    for (std::size_t r = std::min(from, link->Data.size()); r < cells; ++r) {
      const bool written = r < column.Data.size();
      link->Data[r] = written ? column.Data[r] : UnsetValue;
      link->TableConst[r] = written && r < column.Entered.size() && column.Entered[r];
    }
    link->SizeData = static_cast<std::int32_t>(cells) * 10;
    link->SizeTableConst = static_cast<std::int32_t>(cells);
  }
  // Rows before the last one written are settled (that one is copied again);
  // the search goes back over the rows copied now only.
  rowsCopied_ = from;
  if (!rows_.Columns.empty()) {
    // The first column stands for the whole row: its entered flag tells whether the row was
    // written.
    const std::vector<bool>& entered = rows_.Columns.front().Entered;
    // The test comes before the decrement, so the search starts at the last cell and ends with
    // from itself. If row 9 is the last one entered, the next growth copies from 9; if none is
    // found the mark stays at from.
    for (std::size_t r = std::min(cells, entered.size()); r-- > from;) {
      if (entered[r]) {
        rowsCopied_ = r;
        break;
      }
    }
  }
  TableNR[IntegralKind] = rows;
  Grid.RowCount = rows + 1;
  TableForm::ManageRowInfo();
}

void IntegralTableForm::ManageRowInfo() {
  // The buffer's row count overrides the grid's before the base method sizes RowInfo by it. With
  // no buffered columns the grid's own count stands.
  if (!rows_.Columns.empty()) Grid.RowCount = rows_.RowCount + 1;
  TableForm::ManageRowInfo();
}

void ArraysTableForm::DeleteArraysTable(std::int32_t position) { zol::DeleteArraysTable(position); }

bool ArraysTableForm::MainColumnFormat(std::int32_t column, DecForm& form, std::string& units) {
  // The main program's own tab: another tab's columns number other arrays.
  const std::int32_t tab = ArrayTablePosition("Main");
  if (tab < 1 || tab > static_cast<std::int32_t>(TableLists[ArraysKind].size())) return false;
  // Reads the stored record, so the answer does not depend on which tab is shown.
  for (const TDataLink* link = TableLists[ArraysKind][tab - 1]->FirstLink; link;
       link = link->Next) {
    if (link->Column != column) continue;
    std::string name;
    HeaderInfo(*link, name, form, units);
    return true;
  }
  return false;
}

namespace {

// A new window of that form behind its kind's interface.
template <class Form, class Kind>
TableForm* OpenWindow() {
  auto* window = new Form;
  // Registers the window under its kind's interface; DestroyTableWindow clears the WindowTable
  // entry again and deletes the form.
  SetWindow<Kind>(window);
  return window;
}

}  // namespace

HandlerSlot<TablePrinter>& TablePrinters() {
  // A local static is built at the first call, so the slot exists even when another file's static
  // initializer asks for it.
  static HandlerSlot<TablePrinter> printers;
  return printers;
}

HandlerSlot<TableViewMaker>& TableViewMakers() {
  static HandlerSlot<TableViewMaker> makers;
  return makers;
}

TableForm* CreateTableWindow() {
  TableForm* table = nullptr;
  switch (NewTableKind) {
    case ParametricKind: table = OpenWindow<ParametricTableForm, ParametricTableWindow>(); break;
    case LookupKind: table = OpenWindow<LookupTableForm, LookupTableWindow>(); break;
    case ArraysKind: table = OpenWindow<ArraysTableForm, ArraysTableWindow>(); break;
    case IntegralKind: table = OpenWindow<IntegralTableForm, IntegralTableWindow>(); break;
    default: return nullptr;
  }
  // Entered before the set-up, so that code reached from there finds the window through
  // TableWindows.
  TableWindows[NewTableKind] = table;
  table->MultipleTableSetup();
  // The view is made last and so meets a form whose set-up has already run.
  table->Screen = TableViewMakers().Get().MakeView(*table);
  return table;
}

TableForm& NewTable(int kind) {
  // The kind must be 1 to 4: CreateTableWindow returns null for others, and the result is
  // dereferenced here.
  NewTableKind = kind;
  TableForm* table = TableWindows[kind];
  if (!table) return *CreateTableWindow();
  table->MultipleTableSetup();
  return *table;
}

void DestroyTableWindow(int kind) {
  // The window goes first: it frees the columns that no record holds.
  if (TableForm* table = TableWindows[kind]) {
    // The global entries are cleared before the view and form go, so code called meanwhile finds
    // no half-destroyed window.
    TableWindows[kind] = nullptr;
    WindowTable[TableKindToWindowNo(kind) - 1] = nullptr;
    // The view maker receives the form itself, so this has to happen before the delete.
    if (table->Screen) TableViewMakers().Get().RemoveView(*table, table->Screen);
    table->Screen = nullptr;
    delete table;
  }
  // Done even when no window exists, so the call always leaves the kind with no records and its
  // start counts.
  TableLists[kind].clear();
  TableNR[kind] = NoTableRows;
  TableNC[kind] = 0;
}

void CreateParametricTable(std::int32_t Runs, const std::string& Name) {
  // The run range and the table size are set before NewTable, as the set-up happens inside that
  // call.
  FirstRun = 1;
  LastRun = Runs;
  TableNR[ParametricKind] = Runs;
  TableNC[ParametricKind] = ParametricColumnCount;
  const std::size_t tablesBefore = TableLists[ParametricKind].size();
  TableForm* table = &NewTable(ParametricKind);
  // A set-up that stopped made no table to name.
  if (TableLists[ParametricKind].size() == tablesBefore) return;
  table->TableName = Name;
  // Stores the name in the new record; until then it is just the form's live state.
  table->MultipleTableRefresh();
  ParametricColumnCount = TableNC[ParametricKind];
  DocumentSaved = false;
}

void TableFontsChanged() {
  // Entry 0 belongs to no kind and, like kinds without a window or a view, is passed over by the
  // null tests.
  for (TableForm* table : TableWindows)
    if (table != nullptr && table->Screen != nullptr) table->Screen->FontChanged();
}

}  // namespace zol
