/*
 * Resolves the table that a lookup call refers to and reads its cells. SelectTable must run first:
 * it fills a TableContext with the reference, the size and, for a lookup file, its record, and
 * ReadTableCell then sends each read to the tab reader or the file reader by that context.
 * Failures travel through the global ErrorState, with -999 as the value. Column titles take a
 * separate two-step path, in which one call designates a column and a later one assigns its title
 * through shared state.
 */
#include "solver/table_lookup.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "solver/builtin_call.h"
#include "solver/newton_solver.h"
#include "tables/lookup_files.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr std::int32_t LastLookupTab = 1000;
constexpr int FormatMismatchHelp = 190;
// GetMyCell's modes.
constexpr int NumberMode = 0;
constexpr int StringMode = 1;
constexpr int EitherMode = 2;

// A string variable holds the id of its text in the string pool as its value. Ids below 2 or past
// the pool's count give an empty string instead of a pool read.
std::string VariableText(const VariableRec* v) {
  if (!v) return {};
  const Extended id = std::nearbyint(v->Value);
  return id >= 2 && id <= StringValuesCount() ? GetPoolString(static_cast<std::int32_t>(id)) : "";
}

// Variables are numbered from 1, so NVars itself is a valid number; a null block or a number out
// of range gives null.
const VariableRec* BlockVariable(const BlockRec* block, std::int32_t n) {
  if (!block || n < 1 || n > block->NVars) return nullptr;
  return block->Variable[n];
}

// Inside a Function or Procedure whose code has a negative second element
// a failed read answers -999 without an error.
bool ForgivesFailedReads(const EvaluationFrame* frame) {
  if (!frame || frame->Routine <= 0 || !frame->Equation) return false;
  const std::vector<std::int32_t>& code = frame->Equation->PolArray;
  return code.size() > 1 && code[1] < 0;
}

// The table of a reference written as a string variable.
std::int32_t StringVariableTable(EvaluationFrame& frame, std::int32_t ref, LookupFileRec*& file) {
  // Takes the offset off while keeping the sign: with an offset of 36001, 36004 gives 3 and -36004
  // gives -3. In a routine the sign matters, because StringVariableValue reads a negative number
  // from the main block.
  const auto n =
      static_cast<std::int32_t>(ref > 0 ? ref - TableStringOffset : ref + TableStringOffset);
  if (frame.Routine > 0) return FindLookupTable(StringVariableValue(frame, n), &file);
  const VariableRec* v = BlockVariable(CurrentBlock, n);
  if (v && v->CommonVarNo > 0) v = BlockVariable(MainBlock, v->CommonVarNo);
  const std::int32_t found = FindLookupTable(VariableText(v), &file);
  // Only a name that was not found leads to a second try, with the main block's variable of the
  // same number. The error must be cleared first, or it would outlive a successful second search.
  if (ErrorState != ErrLookupTableNotFound || CurrentBlock == MainBlock) return found;
  ErrorState = 0;
  return FindLookupTable(VariableText(BlockVariable(MainBlock, n)), &file);
}

bool NoLookupTable() {
  ErrorHelpContext = LookupTableHelp;
  ErrorState = ErrNoLookupTable;
  return false;
}

// Turns the 0-based indices into the 1-based ones of the message, unless the error is a missing
// column name, whose arguments stay as they are. In a routine that forgives failed reads the
// caller sees -999 with ErrorState at 0.
Extended FailedRead(const TableContext& table, std::int32_t column, std::int32_t row) {
  if (ErrorState != ErrColumnNameNotFound) {
    SetErrorArg(1, std::to_string(row + 1));
    SetErrorArg(2, std::to_string(column + 1));
    SetErrorArg(3, "Lookup");
  }
  if (ForgivesFailedReads(table.Frame)) ErrorState = 0;
  return -999;
}

Extended ReadLookupTabCell(const TableContext& table, std::int32_t column, std::int32_t row,
                           int kind, std::string* text) {
  TableForm* form = TableWindows[LookupKind];
  if (!form) {
    NoLookupTable();
    return -999;
  }
  const std::int32_t id = -table.Ref;
  // The name goes back through text alone; the return value is -999 here even when a name was
  // read.
  if (row == ColumnNameRow || row == TableNameRow) {
    bool entered = false;
    std::string name;
    form->GetMyCell(id, row == ColumnNameRow ? -1 : -2, EitherMode, entered, name, column + 1);
    if (text) *text = name;
    return -999;
  }
  int mode = kind == StringCell ? StringMode : NumberMode;
  // A routine statement that begins with LOOKUP(, after an optional ~, reads in EitherMode
  // whichever kind the caller asked for.
  if (table.Frame && table.Frame->Routine > 0 && table.Frame->Equation) {
    std::string equation = UpperCase(table.Frame->Equation->PEqn);
    if (equation.starts_with("~")) equation.erase(0, 1);
    if (equation.starts_with("LOOKUP(")) mode = EitherMode;
  }
  bool entered = false;
  Extended value = form->ReadCell(id, row + 1, mode, entered, column + 1);
  // Asked before an empty cell reads as 0 for the Jacobian: the derivatives
  // must see the answer that the residuals see.
  if (kind == FilledCell) {
    // A failed read answers -1, an empty cell 0 and a filled one 1. The error is cleared, so the
    // caller has only this answer to go by.
    const bool failed = ErrorState > 0;
    ErrorState = 0;
    return failed ? -1 : (IsEmptyCell(value) ? 0 : 1);
  }
  // While a Jacobian is being built an empty cell counts as 0 and raises no error; at other times
  // the next check turns it into one.
  if (IsEmptyCell(value) && JacobianDepth > 0) value = 0;
  if (ErrorState == 0 && IsEmptyCell(value)) ErrorState = ErrNonNumericTableValue;
  if (ErrorState > 0) return FailedRead(table, column, row);
  if (text && kind == StringCell) *text = GetPoolString(static_cast<std::int32_t>(value));
  return value;
}

Extended ReadLookupFileCell(const TableContext& table, std::int32_t column, std::int32_t row,
                            int kind, std::string* text) {
  const LookupFileRec& file = *table.File;
  // Column n is the n-th of the list unless the file's columns are sparse.
  const LookupFileColumnRec* found = nullptr;
  if (column >= 0 && static_cast<std::size_t>(column) < file.Columns.size() &&
      file.Columns[column].Column == column + 1) {
    found = &file.Columns[column];
  } else {
    // The scan runs to the end, so if two entries share a number the later one is used.
    for (const LookupFileColumnRec& c : file.Columns)
      if (c.Column == column + 1) found = &c;
  }
  if (!found) {
    ErrorState = ErrLookupRowColumnMissing;
    return kind == FilledCell ? -999 : FailedRead(table, column, row);
  }
  if (row == ColumnNameRow || row == TableNameRow) {
    if (text) *text = row == ColumnNameRow ? found->Name : file.FileName;
    return 0;
  }
  // A number asked of a string column fails, and so does a string asked of a numeric one.
  // FilledCell is exempt because it applies to both.
  if (kind != FilledCell && (kind == StringCell) != found->IsString) {
    ErrorHelpContext = FormatMismatchHelp;
    ErrorState = ErrFormatMismatch;
    return FailedRead(table, column, row);
  }
  // A row outside the stored data counts as an empty cell, so a column shorter than the file's row
  // count is never read past its end.
  const Extended value = row >= 0 && row < static_cast<std::int32_t>(found->Data.size())
                             ? found->Data[row]
                             : UnsetValue;
  if (kind == FilledCell) return IsEmptyCell(value) ? 0 : 1;
  if (IsEmptyCell(value)) {
    ErrorState = ErrNonNumericTableValue;
    return FailedRead(table, column, row);
  }
  if (text && kind == StringCell) *text = GetPoolString(static_cast<std::int32_t>(value));
  return value;
}

struct DesignatedColumn {
  std::int32_t Ref = 0;
  std::int32_t Column = 0;  // 0: none
};
// The one pending designation, kept between DesignateLookupColumn and AssignDesignatedColumnTitle;
// a second designation before the assignment replaces the first.
DesignatedColumn Designated;

void ResetDesignatedColumn() { Designated = {}; }
ZOL_RESET_HOOK(ResetDesignatedColumn)

}  // namespace

bool IsColumnTitleStatement(const EquationRec& statement) {
  std::string text = UpperCase(statement.PEqn);
  if (text.starts_with("~")) text.erase(0, 1);
  return text.starts_with("LOOKUPCOLNAME$(");
}

void DesignateLookupColumn(const TableContext& table, std::int32_t column) {
  Designated = {table.Ref, column};
}

void AssignDesignatedColumnTitle(Extended value) {
  // Copied and cleared before anything can return, so a designation serves one assignment at most
  // and cannot leak into a later statement.
  const DesignatedColumn target = Designated;
  Designated = {};
  if (target.Column < 1) return;
  const Extended id = std::nearbyint(-value);
  std::string title = id >= 2 && id <= StringValuesCount()
                          ? GetPoolString(static_cast<std::int32_t>(id))
                          : std::string("???");
  // A backslash in the text marks a line break in the title. A lookup file's column keeps just the
  // part before the first break, while a tab's column keeps all of it.
  std::replace(title.begin(), title.end(), '\\', '\r');
  if (target.Ref > 0) {
    LookupFileRec* file = LookupFileNumbered(target.Ref);
    if (!file) return;
    for (LookupFileColumnRec& column : file->Columns)
      if (column.Column == target.Column) column.Name = CutName(title.substr(0, title.find('\r')));
    return;
  }
  TableForm* form = TableWindows[LookupKind];
  const std::int32_t k = -target.Ref;
  if (!form || k < 0 || k > static_cast<std::int32_t>(TableLists[LookupKind].size())) return;
  // The tab being shown has its columns in the form itself, the others in TableLists, which counts
  // from 0: reference -3 gives k = 3 and entry 2.
  TDataLink* first = k == 0 || k == form->MultipleTableID
                         ? form->FirstDataLink
                         : TableLists[LookupKind][k - 1]->FirstLink;
  for (TDataLink* link = first; link; link = link->Next)
    if (link->Column == target.Column) link->Title = title;
}

std::string StringVariableValue(const EvaluationFrame& frame, std::int32_t n) {
  if (frame.Routine <= 0) {
    const VariableRec* v = BlockVariable(CurrentBlock, n);
    // A variable with a CommonVarNo stands for the main-block variable of that number, so the text
    // is read from there.
    if (v && v->CommonVarNo > 0) v = BlockVariable(MainBlock, v->CommonVarNo);
    return VariableText(v);
  }
  if (n < 0) return VariableText(BlockVariable(MainBlock, -n));
  const UserFunctionRec* routine = UserFunctions[frame.Routine];
  for (const ParRec* par = routine ? routine->FirstParHndl.get() : nullptr; par; par = par->next) {
    if (par->ParVarNo != n) continue;
    const Extended id = std::nearbyint(par->Value);
    return id >= 2 && id <= StringValuesCount() ? GetPoolString(static_cast<std::int32_t>(id)) : "";
  }
  return {};
}

bool SelectTable(EvaluationFrame& frame, Extended refValue, TableContext& table) {
  table = TableContext{};
  table.Frame = &frame;
  std::int32_t ref = RoundedIndex(refValue);
  if (std::abs(ref) > TableStringOffset) {
    ref = StringVariableTable(frame, ref, table.File);
    if (ErrorState > 0) return false;
  }
  table.Ref = ref;
  TableForm* lookup = TableWindows[LookupKind];
  const std::int32_t k = -ref;
  // Tabs have negative references, -1 being the first. File is reset because the search by name
  // may have set it.
  if (ref < 0 && lookup && k <= static_cast<std::int32_t>(TableLists[LookupKind].size())) {
    table.File = nullptr;
    lookup->MultipleTableRowsCols(k, table.Rows, table.Columns);
    // TabIndex counts from 0 and k from 1, hence the k - 1.
    if (lookup->TabIndex != k - 1) lookup->ShowTable(k);
    return true;
  }
  // A negative reference beyond the last tab also comes here and is looked up as a file number.
  if (ref != 0) {
    table.File = LookupFileNumbered(ref);
    if (ErrorState > 0) return false;
    if (!table.File) return NoLookupTable();
    table.Rows = table.File->NR;
    table.Columns = table.File->NC;
    return true;
  }
  if (!lookup) return NoLookupTable();
  lookup->MultipleTableRowsCols(0, table.Rows, table.Columns);
  return true;
}

Extended ReadTableCell(const TableContext& table, std::int32_t column, std::int32_t row, int kind,
                       std::string* text) {
  // Without a file, references from 0 down to -1000 are read as tabs; others end in the no-table
  // error.
  const bool lookupTab = !table.File && table.Ref <= 0 && table.Ref >= -LastLookupTab;
  if (lookupTab) return ReadLookupTabCell(table, column, row, kind, text);
  if (!table.File) {
    NoLookupTable();
    return -999;
  }
  return ReadLookupFileCell(table, column, row, kind, text);
}

void AddTableWarning(int message) {
  WindowOf<WarningsWindow>().AddWarning(GetMessageText(message));
}

Extended ReadLineCell(TableContext& table, std::int32_t position) {
  // The position is stored back into the context as a 0-based index, so each read moves it. The
  // other index must be set beforehand and stays fixed along the line.
  if (table.AlongRow) {
    table.Column = position - 1;
  } else {
    table.Row = position - 1;
  }
  return ReadTableCell(table, table.Column, table.Row, NumberCell);
}

}  // namespace zol
