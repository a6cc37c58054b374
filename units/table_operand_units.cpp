/*
 * Turns the coded numbers that table-function calls leave on the unit stack into a table's facts,
 * a column and that column's units. ResolveTableOperand comes first: it pops the designator and
 * fills a ResolvedTable, which the lookups by column name or number then search. SetColumnResult
 * finally writes the units found over the call's stack entry. Failures show in the return value
 * and, in most cases, also in the global error state, help topic and message text.
 */
#include "units/table_operand_units.h"

#include <cmath>
#include <cstdlib>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "units/builtin_call_units.h"
#include "units/operand_unit_checks.h"
#include "units/unit_algebra.h"

namespace zol {

namespace {

constexpr long LastColumnNumber = ColumnNameOffset - 1;
constexpr std::int32_t NoLookupTableHelp = 8;

bool IsStringId(Extended value) {
  if (!std::isfinite(value)) return false;
  const long long id = std::llround(value);
  return id >= 1 && id <= StringValuesCount();
}

// The value of variable n of the current block (in a routine, of its local
// n; a negative n: variable -n of the main program); false when there is
// no such variable.
bool HeldValue(const UnitCheckRun& run, long n, Extended& value) {
  // A negative n reaches the main program even from inside a routine: -5 reads MainBlock's
  // variable 5. Index 0 is refused for a block, whose variables count from 1.
  if (n < 0 || run.RoutineNo == 0) {
    const BlockRec* block = n < 0 ? MainBlock : CurrentBlock;
    const long k = std::labs(n);
    if (!block || k < 1 || k >= static_cast<long>(block->Variable.size()) || !block->Variable[k])
      return false;
    value = block->Variable[k]->Value;
    return true;
  }
  const UserFunctionRec* routine =
      run.RoutineNo <= MaxUserFunctions ? UserFunctions[run.RoutineNo] : nullptr;
  if (!routine || n >= static_cast<long>(routine->LocalIndex.size()) || !routine->LocalIndex[n])
    return false;
  value = routine->LocalIndex[n]->Value;
  return true;
}

bool MissingLookupTable() {
  ErrorHelpContext = NoLookupTableHelp;
  ErrorState = ErrNoLookupTable;
  return false;
}

// The pointer leads into the table's own ColumnList, so it is good only while that table lives
// unchanged.
const TableColumnFacts* ColumnNumbered(const TableFacts& table, std::int32_t column) {
  for (const TableColumnFacts& facts : table.ColumnList)
    if (facts.Column == column) return &facts;
  return nullptr;
}

// A window column's name: its title up to the carriage return.
std::string TitleName(const std::string& title) { return title.substr(0, title.find('\r')); }

}  // namespace

// The entry is popped before anything can fail, so the stack is one shorter whatever is returned.
// Callers must first take off the entries above the designator.
bool ResolveTableOperand(UnitCheckRun& run, ResolvedTable& table) {
  const Extended operand = run.Right().Value;
  --run.StackTop;
  long designator = std::isfinite(operand) ? std::lround(operand) : 0;
  // With the offset 36001, 36006 gives n = 5 and -36006 gives n = -5, the main program's variable
  // 5. The name held there is turned into an ordinary designator, which then runs through the same
  // branches as one given directly.
  if (std::labs(designator) > TableVariableOffset) {
    const long n =
        designator > 0 ? designator - TableVariableOffset : designator + TableVariableOffset;
    Extended held = 0;
    if (!HeldValue(run, n, held) || !IsStringId(held)) return false;
    designator = LookupFileReader().FindTable(StringOfValue(held));
    if (ErrorState > 0) return false;
  }
  table = ResolvedTable{};
  if (designator == ParametricTableReference) {
    table.Source = TableSource::Parametric;
    if (WindowOpen<ParametricTableWindow>() &&
        WindowOf<ParametricTableWindow>().ReadTableColumns(0, table.Facts))
      return true;
    SetError(ErrTableMissing, "Parametric");
    return false;
  }
  table.Source = TableSource::LookupTab;
  LookupTableWindow& lookup = WindowOf<LookupTableWindow>();
  const bool lookupOpen = WindowOpen<LookupTableWindow>();
  if (designator == 0) {
    if (lookupOpen && lookup.ReadTableColumns(0, table.Facts)) return true;
    return MissingLookupTable();
  }
  // -3 means tab 3 if the window is open and has it; otherwise the sign is dropped and lookup file
  // 3 is tried. A positive designator goes straight to the file.
  if (designator < 0 && lookupOpen && lookup.ReadTableColumns(-designator, table.Facts))
    return true;
  table.Source = TableSource::LookupFile;
  const auto file = static_cast<std::int32_t>(std::labs(designator));
  if (LookupFileReader().ReadFileColumns(file, table.Facts)) return true;
  return MissingLookupTable();
}

// Names are compared without regard to case and the first match wins, so a later column of the
// same name is reached only by its number. Callers test ErrorState afterwards, because the error
// value is itself a number.
Extended ColumnNumberFromString(std::int32_t id, const ResolvedTable& table) {
  const std::string text = IsStringId(id) ? GetPoolString(id) : std::string();
  Extended number = 0;
  if (ColumnNumberAfterHash(text, number)) return number;
  const std::string wanted = UpperCase(text);
  for (const TableColumnFacts& column : table.Facts.ColumnList) {
    const std::string name =
        table.Source == TableSource::LookupFile ? column.Title : TitleName(column.Title);
    if (UpperCase(name) == wanted) return column.Column;
  }
  SetError(ErrColumnNameNotFound, text);
  return UnsetValue;
}

std::string ColumnUnits(const TableColumnFacts& column, TableSource source) {
  std::string units;
  switch (source) {
    case TableSource::Parametric: {
      const std::int32_t n = column.VarNo;
      if (MainBlock && n >= 1 && n < static_cast<std::int32_t>(MainBlock->Variable.size()) &&
          MainBlock->Variable[n])
        units = StringVariableUnits(MainBlock->Variable[n]->Units, 0);
      break;
    }
    case TableSource::LookupFile: units = column.Units; break;
    case TableSource::LookupTab: {
      // A window title carries both parts in one string: "Temp\rC" has the name Temp and the units
      // C. A title without a carriage return has no units.
      const size_t cr = column.Title.find('\r');
      if (cr != std::string::npos) units = column.Title.substr(cr + 1);
      break;
    }
  }
  return StripBrackets(TrimBlanks(units));
}

std::string TableColumnUnits(std::int32_t column, const ResolvedTable& table) {
  const TableColumnFacts* facts = ColumnNumbered(table.Facts, column);
  return facts ? ColumnUnits(*facts, table.Source) : std::string();
}

ColumnDesignator ReadColumnDesignator(const UnitCheckRun& run, Extended value) {
  ColumnDesignator designator;
  const long v = std::isfinite(value) ? std::lround(value) : 0;
  if (v <= LastColumnNumber) {
    designator.Column = static_cast<std::int32_t>(v);
    return designator;
  }
  // 32778 is 32766 + 12 and so names string 12; 65535 is 65532 + 3 and so reads variable 3, whose
  // value replaces the first guess in `held`.
  Extended held = v - ColumnNameOffset;
  if (v > ColumnVariableOffset && !HeldValue(run, v - ColumnVariableOffset, held)) {
    designator.Read = ColumnDesignator::NoString;
    return designator;
  }
  if (!IsStringId(held)) {
    designator.Read =
        v > ColumnVariableOffset ? ColumnDesignator::NotAString : ColumnDesignator::NoString;
    return designator;
  }
  designator.Read = ColumnDesignator::Name;
  designator.UpperName = UpperCase(StringOfValue(held));
  return designator;
}

bool SetColumnResult(UnitStackEntry& result, const std::string& units, const std::string& text,
                     std::int32_t column, bool columnHelp) {
  // The entry is cleared before the strings are copied in, so `units` and `text` must not refer to
  // fields of `result`. When the units cannot be read, the old entry is already gone.
  result = UnitStackEntry{};
  result.Units = ShortUnitText(units);
  result.Text = text;
  if (ReadEntryUnits(result)) return true;
  if (columnHelp) ErrorHelpContext = UnitsHelpTopic;
  ErrorMessageText =
      AppendToFirstArg(" appearing in column " + std::to_string(column) + " of the table");
  return false;
}

}  // namespace zol
