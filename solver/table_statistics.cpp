// The column statistics of Lookup tables and lookup files (code 243:
// SUMLOOKUP, AVGLOOKUP, STDDEVLOOKUP, MinLOOKUP, MAXLOOKUP) and Probability.
// The compiled call leaves, deepest first: the sub-code, the table name, the
// column (a number, a name's id plus 32766 or a string variable's number
// plus 65532) and the first and last row.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/window_table.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "solver/higher_functions.h"
#include "solver/table_lookup.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

constexpr Extended ColumnNameOffset = 32766;
constexpr Extended ColumnVariableOffset = 65532;
constexpr int ProbabilitySubCode = 101;
constexpr Extended NoMinimum = 1E999L;

enum class Statistic { Sum, Average, StdDev, Minimum, Maximum };

Statistic StatisticOf(int subCode) {
  switch (subCode) {
    case 4: return Statistic::Average;
    case 6: return Statistic::StdDev;
    case 9: return Statistic::Minimum;
    case 10: return Statistic::Maximum;
    default: return Statistic::Sum;
  }
}

bool IsLookupStatistic(int subCode) {
  return subCode == 3 || subCode == 4 || subCode == 6 || subCode == 9 || subCode == 10;
}

// The 1-based column of the argument; 0 with the error set when there is none.
std::int32_t StatisticColumn(BuiltinCall& call, const TableContext& table, Extended argument) {
  const Extended a = std::nearbyint(argument);
  std::string name;
  if (a <= ColumnNameOffset) {
    const std::int32_t column = static_cast<std::int32_t>(a);
    if (column >= 1 && column <= table.Columns) return column;
    name = std::to_string(column);
  } else {
    name = a > ColumnVariableOffset
               ? StringVariableValue(call.f, static_cast<std::int32_t>(a - ColumnVariableOffset))
               : TextArgument(a - ColumnNameOffset);
    const std::int32_t column = FindTableColumn(name, table.File, table.Ref);
    ErrorState = 0;
    if (column >= 1) return column;
  }
  if (table.File) {
    SetError(ErrColumnNotFoundIn, name, "external lookup table " + table.File->FileName);
  } else {
    SetError(ErrTableColumnOutOfRange, name, "Lookup");
  }
  return 0;
}

bool IsStringColumn(const TableContext& table, std::int32_t column) {
  if (!table.File) return false;
  for (const LookupFileColumnRec& c : table.File->Columns)
    if (c.Column == column) return c.IsString;
  return false;
}

// The statistic over the filled cells of rows first..last.  Fewer than two
// values give a standard deviation of 0 in a file, -999 with a warning in a
// table.
Extended ColumnStatistic(const TableContext& table, std::int32_t column, std::int32_t first,
                         std::int32_t last, Statistic statistic) {
  if (IsStringColumn(table, column)) return 0;
  std::vector<Extended> values;
  for (std::int32_t r = first; r <= last; ++r) {
    if (ReadTableCell(table, column - 1, r - 1, FilledCell) <= 0) continue;
    values.push_back(ReadTableCell(table, column - 1, r - 1, NumberCell));
    if (ErrorState > 0) return -999;
  }
  Extended sum = 0;
  for (Extended v : values) sum += v;
  const Extended count = static_cast<Extended>(values.size());
  const Extended average = values.empty() ? sum : sum / count;
  switch (statistic) {
    case Statistic::Sum: return sum;
    case Statistic::Average: return average;
    case Statistic::Minimum:
      return values.empty() ? NoMinimum : *std::min_element(values.begin(), values.end());
    case Statistic::Maximum:
      return values.empty() ? -NoMinimum : *std::max_element(values.begin(), values.end());
    case Statistic::StdDev: break;
  }
  if (values.size() < 2) {
    if (table.File) return 0;
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(ErrStandardDeviationTooFewValues));
    return -999;
  }
  Extended squares = 0;
  for (Extended v : values) squares += (v - average) * (v - average);
  return std::sqrt(squares / (count - 1));
}

void LookupStatistic(BuiltinCall& call, int subCode) {
  const std::string name = TextArgument(call.Arg(3));
  const std::int32_t ref = FindLookupTable(name);
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  TableContext table;
  if (!SelectTable(call.f, ref, table)) return call.EndAtOnce(ErrorState);
  const std::int32_t column = StatisticColumn(call, table, call.Arg(2));
  if (column == 0) return call.EndAtOnce(ErrorState);
  // Rows kept within the table, so that a one-row table reads its row.
  const Extended rows = std::max(table.Rows, 1);
  Extended first = std::clamp<Extended>(std::nearbyint(call.Arg(1)), 1, rows);
  Extended last = std::min<Extended>(std::nearbyint(call.Arg(0)), table.Rows);
  if (last < first) std::swap(first, last);
  const Extended value = ColumnStatistic(table, column, static_cast<std::int32_t>(first),
                                         static_cast<std::int32_t>(last), StatisticOf(subCode));
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  call.Result(4, value);
}

void TableStatistic(BuiltinCall& call) {
  if (!call.Need(5)) return;
  const int subCode = static_cast<int>(call.Arg(4));
  if (subCode == ProbabilitySubCode) {
    const Extended p = NormalProbability(call.Arg(3), call.Arg(2), call.Arg(1), call.Arg(0));
    if (ErrorState > 0) return call.EndAtOnce(ErrorState);
    return call.Result(4, p);
  }
  if (IsLookupStatistic(subCode)) return LookupStatistic(call, subCode);
  ErrorState = ErrSyntaxOrUnknownFunction;
}

constexpr BuiltinEvaluatorRow kRows[] = {
    {"SUMLOOKUP", TableStatistic},
};

}  // namespace

void RegisterTableStatistics() { RegisterBuiltinEvaluators(kRows); }

}  // namespace zol
