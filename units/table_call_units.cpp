// Table-function calls on the unit stack: the result takes the units of the
// table column the call reads.  Tables and columns are found from the call's
// arguments (units/table_operand_units.h); nothing here changes a table or
// the tab a window shows.
#include <cmath>
#include <string>
#include <utility>

#include "core/builtin_codes.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "units/builtin_call_units.h"
#include "units/table_operand_units.h"
#include "units/unit_algebra.h"

namespace zol {

namespace {

constexpr long ProbabilitySub = 101;
constexpr long TableValueSub = 99;
constexpr long FirstDerivativeSub = 4;
constexpr long CellEmptySub = 3;
constexpr Extended WholeNumberTolerance = 1E-6;

// The Parametric-table statistics by sub-code; the others read a Lookup
// table.
bool ReadsParametricTable(long sub) {
  return sub == 1 || sub == 2 || sub == 5 || sub == 7 || sub == 8 || sub == ProbabilitySub ||
         sub == TableValueSub;
}

TableTabs& TabsOf(bool parametric) {
  if (parametric) return WindowOf<ParametricTableWindow>();
  return WindowOf<LookupTableWindow>();
}

bool TableWindowOpen(bool parametric) {
  return parametric ? WindowOpen<ParametricTableWindow>() : WindowOpen<LookupTableWindow>();
}

std::int32_t RoundedColumn(Extended column) {
  return std::isfinite(column) ? static_cast<std::int32_t>(std::lround(column)) : 0;
}

// INTERPOLATE and DIFFERENTIATE: from the top the given value, the
// direction, the searched column, the result column, the table and the
// sub-code entry, which becomes the result.
UnitCheckStep CheckInterpolation(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 6)) return UnitCheckStep::EndLoop;
  const Extended direction = run.FromTop(1).Value;
  const auto searchedId = static_cast<std::int32_t>(std::lround(run.FromTop(2).Value));
  const auto resultId = static_cast<std::int32_t>(std::lround(run.FromTop(3).Value));
  run.StackTop -= 4;
  ResolvedTable table;
  if (!ResolveTableOperand(run, table)) return UnitCheckStep::EndAtOnce;
  std::int32_t searched = RoundedColumn(ColumnNumberFromString(searchedId, table));
  if (ErrorState > 0) return UnitCheckStep::EndAtOnce;
  std::int32_t result = RoundedColumn(ColumnNumberFromString(resultId, table));
  if (ErrorState > 0) return UnitCheckStep::EndAtOnce;

  UnitStackEntry& entry = run.Right();
  const bool derivative = std::lround(entry.Value) >= FirstDerivativeSub;
  if (derivative && direction < 0) std::swap(searched, result);
  const std::string resultUnits = TableColumnUnits(result, table);
  if (!SetColumnResult(entry, resultUnits, "Interpolate()", result, true))
    return UnitCheckStep::EndAtOnce;
  if (!derivative) return UnitCheckStep::Next;
  const std::string searchedUnits = TableColumnUnits(searched, table);
  if (!SetColumnResult(entry, searchedUnits, "", searched, true)) return UnitCheckStep::EndAtOnce;
  const std::string units = "(" + resultUnits + ")/(" + searchedUnits + ")";
  const std::string text = "Differentiate(" + resultUnits + ", " + searchedUnits + ")";
  SetColumnResult(entry, units, text, result, true);
  return UnitCheckStep::Next;
}

// LOOKUP, LOOKUP$ and LOOKUPCELLEMPTY: from the top the by-name flag, the
// column, the row, the table and the sub-code entry.
UnitCheckStep CheckLookup(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 5)) return UnitCheckStep::EndLoop;
  const bool byName = run.FromTop(0).Value != 0;
  Extended column = run.FromTop(1).Value;
  run.StackTop -= 3;
  ResolvedTable table;
  if (!ResolveTableOperand(run, table)) return UnitCheckStep::EndAtOnce;
  if (byName)
    column = ColumnNumberFromString(static_cast<std::int32_t>(std::lround(column)), table);
  if (ErrorState > 0) return UnitCheckStep::EndAtOnce;

  UnitStackEntry& entry = run.Right();
  if (std::lround(entry.Value) == CellEmptySub) {
    entry = UnitStackEntry{};
    entry.Value = CellEmptySub;
    entry.IsConstant = true;
    entry.Text = "LookupCellEmpty()";
    return UnitCheckStep::Next;
  }
  const bool whole = std::fabs(column - std::round(column)) <= WholeNumberTolerance;
  if (!whole) {
    entry = UnitStackEntry{};
    entry.IsConstant = true;
    entry.Text = "Lookup()";
    return UnitCheckStep::Next;
  }
  const std::int32_t n = RoundedColumn(column);
  if (!SetColumnResult(entry, TableColumnUnits(n, table), "Lookup()", n, true))
    return UnitCheckStep::EndAtOnce;
  return UnitCheckStep::Next;
}

// LOOKUPCOL (245): from the top the value, the row, the table and the
// sub-code entry.  LOOKUPROW (246): the value, the by-name flag, the column,
// the table and the sub-code entry.  The result is a row or column number.
UnitCheckStep CheckRowOrColumnNumber(UnitCheckRun& run, std::int32_t code) {
  const int aboveTable = code == LookupRowCode ? 3 : 2;
  if (!HasUnitEntries(run, aboveTable + 2)) return UnitCheckStep::EndLoop;
  run.StackTop -= aboveTable;
  ResolvedTable table;
  if (!ResolveTableOperand(run, table)) return UnitCheckStep::EndAtOnce;
  UnitStackEntry& result = run.Right();
  result = UnitStackEntry{};
  result.Text = code == LookupRowCode ? "LookupRow()" : "LookupCol()";
  return UnitCheckStep::Next;
}

// The column of a tab that a statistic or TABLEVALUE names; nullptr when
// there is none.  A Parametric column is named by its variable; the search
// stops at a column beyond the main program's variables.
const TableColumnFacts* FindTabColumn(const TableFacts& table, const ColumnDesignator& designator,
                                      bool parametric) {
  const std::int32_t mainVariables = MainBlock ? MainBlock->NVars : 0;
  for (const TableColumnFacts& column : table.ColumnList) {
    if (designator.Read == ColumnDesignator::Number) {
      if (column.Column == designator.Column) return &column;
      continue;
    }
    if (!parametric) {
      const std::string name = column.Title.substr(0, column.Title.find('\r'));
      if (UpperCase(name) == designator.UpperName) return &column;
      continue;
    }
    if (column.VarNo > mainVariables) return nullptr;
    const VariableRec* var =
        column.VarNo >= 1 && column.VarNo < static_cast<std::int32_t>(MainBlock->Variable.size())
            ? MainBlock->Variable[column.VarNo]
            : nullptr;
    if (var && UpperCase(var->Name) == designator.UpperName) return &column;
  }
  return nullptr;
}

const char* StatisticText(long sub) {
  switch (sub) {
    case 1: return "SumParametric( )";
    case 2: return "AvgParametric( )";
    case 3: return "SumLookup( )";
    case 4: return "AvgLookup( )";
    case 5: return "StdDevParametric( )";
    case 6: return "StdDevLookup( )";
    case 7: return "MinParametric( )";
    case 8: return "MaxParametric( )";
    case 9: return "MinLookup( )";
    case 10: return "MaxLookup( )";
    default: return "Probability( )";
  }
}

// SUMPARAMETRIC .. MAXLOOKUP and Probability: from the top two rows, the
// column, the table's name and the sub-code entry.
UnitCheckStep CheckTableStatistics(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 5)) return UnitCheckStep::EndLoop;
  const long sub = std::lround(run.FromTop(4).Value);
  const bool parametric = ReadsParametricTable(sub);
  if (!TableWindowOpen(parametric)) return UnitCheckStep::EndAtOnce;
  const Extended nameId = run.FromTop(3).Value;
  if (!(nameId >= 1)) return UnitCheckStep::EndAtOnce;
  const ColumnDesignator designator = ReadColumnDesignator(run, run.FromTop(2).Value);
  if (designator.Read == ColumnDesignator::NoString ||
      designator.Read == ColumnDesignator::NotAString) {
    ReportTableColumnArgument(sub);
    return UnitCheckStep::EndAtOnce;
  }
  TableTabs& tabs = TabsOf(parametric);
  const std::int32_t tab = tabs.FindTab(StringOfValue(nameId));
  TableFacts table;
  if (tab == 0 || !tabs.ReadTableColumns(tab, table)) return UnitCheckStep::EndAtOnce;
  const TableColumnFacts* column = FindTabColumn(table, designator, parametric);
  if (!column) {
    ReportTableColumnArgument(sub);
    return UnitCheckStep::EndAtOnce;
  }
  run.StackTop -= 4;
  if (!SetColumnResult(
          run.Right(),
          ColumnUnits(*column, parametric ? TableSource::Parametric : TableSource::LookupTab),
          StatisticText(sub), column->Column, false))
    return UnitCheckStep::EndAtOnce;
  return UnitCheckStep::Next;
}

// TABLEVALUE: from the top the column, the row and the Parametric table's
// name, whose entry becomes the result.
UnitCheckStep CheckTableValue(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 3)) return UnitCheckStep::EndLoop;
  if (!WindowOpen<ParametricTableWindow>()) {
    ErrorState = ErrTableRunOutsideTable;
    return UnitCheckStep::EndLoop;
  }
  const Extended nameId = run.FromTop(2).Value;
  if (!(nameId >= 1)) return UnitCheckStep::EndAtOnce;
  const ColumnDesignator designator = ReadColumnDesignator(run, run.FromTop(0).Value);
  if (designator.Read == ColumnDesignator::NoString) {
    ReportTableColumnArgument(TableValueSub);
    return UnitCheckStep::EndAtOnce;
  }
  if (designator.Read == ColumnDesignator::NotAString) return UnitCheckStep::EndAtOnce;
  // Without a tab of that name the table shown is searched.
  TableTabs& tabs = WindowOf<ParametricTableWindow>();
  TableFacts table;
  if (!tabs.ReadTableColumns(tabs.FindTab(StringOfValue(nameId)), table))
    return UnitCheckStep::EndAtOnce;
  const TableColumnFacts* column = FindTabColumn(table, designator, true);
  if (!column) {
    ReportTableColumnArgument(TableValueSub);
    return UnitCheckStep::EndAtOnce;
  }
  run.StackTop -= 2;
  UnitStackEntry& result = run.Right();
  if (!SetColumnResult(result, ColumnUnits(*column, TableSource::Parametric), "TableValue( )",
                       column->Column, false))
    return UnitCheckStep::EndAtOnce;
  result.Value = column->FirstValue == UnsetValue ? 1 : column->FirstValue;
  return UnitCheckStep::Next;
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
    case InterpolateCode: return CheckInterpolation(run);
    case LookupCode: return CheckLookup(run);
    case LookupColCode:
    case LookupRowCode: return CheckRowOrColumnNumber(run, code);
    case TableStatisticsCode: return CheckTableStatistics(run);
    case TableValueCode: return CheckTableValue(run);
    default: return UnitCheckStep::NotChecked;
  }
}

}  // namespace zol
