// TABLEVALUE (a cell of a Parametric table), the sizes of Lookup tables and
// lookup files, and LOOKUPCOLNAME$.
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/windows/diagram_window.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "solver/table_lookup.h"
#include "tables/lookup_files.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int ParametricHelp = 6;
constexpr int TableValueHelp = 124;
constexpr Extended ColumnNameOffset = 32766;
constexpr Extended ColumnVariableOffset = 65532;
constexpr int EitherMode = 2;
constexpr int ColumnNumberRow = -3;

// The 1-based tab of the Parametric table of that name; 0 when none.
std::int32_t ParametricTab(const TableForm& form, const std::string& name) {
  const std::string wanted = UpperCase(name);
  for (std::size_t i = 0; i < form.Tabs.size(); ++i)
    if (UpperCase(form.Tabs[i]) == wanted) return static_cast<std::int32_t>(i + 1);
  return 0;
}

void TableValueFails(BuiltinCall& call, int error, int help) {
  ErrorHelpContext = help;
  call.EndAtOnce(error);
}

// TABLEVALUE(table, row, column): the column is a number, a name's id plus
// 32766 or a string variable's number plus 65532.
void TableValue(BuiltinCall& call) {
  if (!call.Need(3)) return;
  TableForm* form = TableWindows[ParametricKind];
  if (!form) {
    SetErrorArg(1, "Parametric");
    return TableValueFails(call, ErrTableMissing, ParametricHelp);
  }
  const std::string name = TextArgument(call.Arg(2));
  const std::int32_t tab = ParametricTab(*form, name);
  if (tab == 0) {
    SetError(ErrNoSuchTable, name, "Parametric");
    return TableValueFails(call, ErrNoSuchTable, ParametricHelp);
  }
  std::int32_t rows = 0, columns = 0;
  form->MultipleTableRowsCols(tab, rows, columns);
  const Extended rowValue = std::nearbyint(call.Arg(1));
  if (rowValue < 1) {
    SetErrorArg(1, "Parametric");
    return TableValueFails(call, ErrTableMissing, ParametricHelp);
  }
  if (rowValue > rows) {
    SetErrorArg(1, ValueToText({Auto, 6}, rowValue));
    return TableValueFails(call, ErrNoSuchTableRow, TableValueHelp);
  }
  const std::int32_t row = static_cast<std::int32_t>(rowValue);

  const Extended c = std::nearbyint(call.Arg(0));
  Extended column = c;
  bool entered = false;
  if (c > ColumnNameOffset) {
    std::string columnName =
        c > ColumnVariableOffset
            ? StringVariableValue(call.f, static_cast<std::int32_t>(c - ColumnVariableOffset))
            : TextArgument(c - ColumnNameOffset);
    column = form->GetMyCell(tab, ColumnNumberRow, EitherMode, entered, columnName, 1);
  }
  if (column < 1 || column > columns) {
    SetError(ErrColumnIndicator, "TableValue", "Parametric table");
    return TableValueFails(call, ErrColumnIndicator, TableValueHelp);
  }
  const Extended value =
      form->ReadCell(tab, row, EitherMode, entered, static_cast<std::int32_t>(column));
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  if (IsEmptyCell(value)) return TableValueFails(call, ErrTableValueCellEmpty, TableValueHelp);
  call.Result(2, value);
}

// NLOOKUPROWS and NLOOKUPCOLUMNS: a tab of the Lookup table window by its
// name, else a lookup file.
void LookupTableSize(BuiltinCall& call, bool rows) {
  const std::string name = TextArgument(call.Arg(0));
  std::int32_t nr = 0, nc = 0;
  std::int32_t tab = FindOpenLookupTab(name);
  if (tab != 0) {
    TableWindows[LookupKind]->MultipleTableRowsCols(-tab, nr, nc);
  } else {
    LookupFileRec* file = nullptr;
    FindLookupTable(name, &file);
    if (ErrorState > 0) return call.EndAtOnce(ErrorState);
    if (file) {
      nr = file->NR;
      nc = file->NC;
    }
  }
  call.Result(1, rows ? nr : nc);
}

// LOOKUPCOLNAME$(table, column): the column's name; in a routine statement
// that begins with it, the column whose title the statement assigns.
void LookupColumnName(BuiltinCall& call) {
  const Extended id = std::nearbyint(call.Arg(1));
  if (id < 2 || id > StringValuesCount()) return call.EndAtOnce(ErrNTableRowsArguments);
  const std::int32_t ref = FindLookupTable(GetPoolString(static_cast<std::int32_t>(id)));
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  TableContext table;
  if (!SelectTable(call.f, ref, table)) return call.EndAtOnce(ErrorState);
  const std::int32_t column = static_cast<std::int32_t>(std::trunc(call.Arg(0)));
  if (column < 1 || column > table.Columns) return call.EndAtOnce(ErrLookupRowColumnMissing);
  if (call.f.Routine > 0 && call.f.Equation && IsColumnTitleStatement(*call.f.Equation)) {
    DesignateLookupColumn(table, column);
    return call.Result(2, 0);
  }
  std::string name;
  ReadTableCell(table, column - 1, ColumnNameRow, StringCell, &name);
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  call.Result(2, InternedText(name));
}

// DIAGRAMWIDTH#(name) and DIAGRAMHEIGHT#(name): the client size of the
// Diagram's child window of that name ('Main' the main window), 0 for none.
void DiagramSize(BuiltinCall& call, bool height) {
  const Extended id = std::nearbyint(call.Arg(0));
  std::string name;
  if (id >= 1 && id <= StringValuesCount()) name = GetPoolString(static_cast<std::int32_t>(id));
  call.Result(1, WindowOf<DiagramWindow>().ClientSize(UpperCase(name), height));
}

constexpr BuiltinEvaluatorRow kTableFunctionRows[] = {
    {"TABLEVALUE", TableValue},
    {"NLOOKUPROWS", [](BuiltinCall& c) { LookupTableSize(c, true); }},
    {"NLOOKUPCOLUMNS", [](BuiltinCall& c) { LookupTableSize(c, false); }},
    {"DIAGRAMWIDTH#", [](BuiltinCall& c) { DiagramSize(c, false); }},
    {"DIAGRAMHEIGHT#", [](BuiltinCall& c) { DiagramSize(c, true); }},
    {"LOOKUPCOLNAME$", LookupColumnName},
};

}  // namespace

void RegisterTableFunctions() { RegisterBuiltinEvaluators(kTableFunctionRows); }

}  // namespace zol
