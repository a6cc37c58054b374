// Table-function calls on the unit stack.  What the check can tell without
// reading a table's columns: a table that does not exist, the functions that
// end without a report when their window is missing, and the row and column
// numbers of LOOKUPCOL and LOOKUPROW.  Calls that need a column's units
// answer NotChecked until the check can read the table store.
#include <cmath>
#include <string>

#include "core/builtin_codes.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/window_table.h"
#include "units/builtin_call_units.h"

namespace zol {

namespace {

constexpr long ParametricDesignator = -1001;
constexpr long CurrentLookupDesignator = 0;
constexpr std::int32_t NoLookupTableHelp = 8;
constexpr long ProbabilitySub = 101;
constexpr long TableValueSub = 99;

bool WindowExists(WindowSlot slot) { return WindowTable[slot] != nullptr; }

// The Parametric-table statistics by sub-code; the others read a Lookup
// table.
bool ReadsParametricTable(long sub) {
  return sub == 1 || sub == 2 || sub == 5 || sub == 7 || sub == 8 || sub == ProbabilitySub ||
         sub == TableValueSub;
}

enum class TableOperand { Found, Missing, NotReachable };

// Reads and removes the table designator on top of the stack.  Missing sets
// 66 or 304; NotReachable: a Lookup tab, a lookup file or a string variable,
// which the check cannot look into yet.
TableOperand ResolveTableOperand(UnitCheckRun& run) {
  const long designator = std::lround(run.Right().Value);
  --run.StackTop;
  if (designator == ParametricDesignator) {
    if (WindowExists(ParametricTableSlot)) return TableOperand::Found;
    SetError(ErrTableMissing, "Parametric");
    return TableOperand::Missing;
  }
  if (designator != CurrentLookupDesignator) return TableOperand::NotReachable;
  if (WindowExists(LookupTableSlot)) return TableOperand::Found;
  ErrorHelpContext = NoLookupTableHelp;
  ErrorState = ErrNoLookupTable;
  return TableOperand::Missing;
}

// INTERPOLATE and DIFFERENTIATE: sub-code, table, two columns, direction,
// value.  LOOKUP: sub-code, table, row, column, by-name flag.
UnitCheckStep CheckColumnValueCall(UnitCheckRun& run, int aboveTable) {
  if (!HasUnitEntries(run, aboveTable + 2)) return UnitCheckStep::EndLoop;
  run.StackTop -= aboveTable;
  if (ResolveTableOperand(run) == TableOperand::Missing) return UnitCheckStep::EndAtOnce;
  return UnitCheckStep::NotChecked;  // the column's units are in the table store
}

// LOOKUPCOL (245): result, two entries, table.  LOOKUPROW (246): one more
// entry on top.
UnitCheckStep CheckRowOrColumnNumber(UnitCheckRun& run, std::int32_t code) {
  const int extra = code == LookupRowCode ? 1 : 0;
  if (!HasUnitEntries(run, 4 + extra)) return UnitCheckStep::EndLoop;
  run.StackTop -= extra;
  const TableOperand table = ResolveTableOperand(run);
  if (table == TableOperand::Missing) return UnitCheckStep::EndAtOnce;
  if (table == TableOperand::NotReachable) return UnitCheckStep::NotChecked;
  run.StackTop -= 2;
  UnitStackEntry& result = run.Right();
  result = UnitStackEntry{};
  result.Text = code == LookupRowCode ? "LookupRow()" : "LookupCol()";
  return UnitCheckStep::Next;
}

// SUMPARAMETRIC .. MAXLOOKUP and Probability: sub-code, table name, column,
// two rows.
UnitCheckStep CheckTableStatistics(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 5)) return UnitCheckStep::EndLoop;
  const long sub = std::lround(run.FromTop(4).Value);
  const WindowSlot slot = ReadsParametricTable(sub) ? ParametricTableSlot : LookupTableSlot;
  if (!WindowExists(slot)) return UnitCheckStep::EndAtOnce;
  if (std::lround(run.FromTop(3).Value) < 1) return UnitCheckStep::EndAtOnce;
  return UnitCheckStep::NotChecked;  // the tab's columns are in the table store
}

// TABLEVALUE: table name, row, column.
UnitCheckStep CheckTableValue(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 3)) return UnitCheckStep::EndLoop;
  if (!WindowExists(ParametricTableSlot)) {
    ErrorState = ErrTableRunOutsideTable;
    return UnitCheckStep::EndLoop;
  }
  if (std::lround(run.FromTop(2).Value) < 1) return UnitCheckStep::EndAtOnce;
  return UnitCheckStep::NotChecked;
}

}  // namespace

void ReportTableColumnArgument(long sub) {
  if (sub == ProbabilitySub) return;
  static const char* const names[] = {"",
                                      "SumParametric",
                                      "AvgParametric",
                                      "SumLookup",
                                      "AvgLookup",
                                      "StdDevParametric",
                                      "StdDevLookup",
                                      "MinParametric",
                                      "MaxParametric",
                                      "MinLookup",
                                      "MaxLookup"};
  const std::string function =
      sub == TableValueSub ? "TableValue" : (sub >= 1 && sub <= 10 ? names[sub] : "");
  ErrorHelpContext = 0;
  SetError(ErrColumnIndicator, function,
           ReadsParametricTable(sub) ? "Parametric Table" : "Lookup Table");
}

UnitCheckStep CheckTableCallUnits(UnitCheckRun& run, std::int32_t code) {
  switch (code) {
    case InterpolateCode: return CheckColumnValueCall(run, 4);
    case LookupCode: return CheckColumnValueCall(run, 3);
    case LookupColCode:
    case LookupRowCode: return CheckRowOrColumnNumber(run, code);
    case TableStatisticsCode: return CheckTableStatistics(run);
    case TableValueCode: return CheckTableValue(run);
    default: return UnitCheckStep::NotChecked;
  }
}

}  // namespace zol
