// The column statistics of the Parametric and Lookup tables and of lookup
// files (code 243: SUMPARAMETRIC .. MAXLOOKUP) and Probability.  The
// compiled call leaves, deepest first: the sub-code, the table name, the
// column (a number, a name's id plus 32766 or a string variable's number
// plus 65532) and the first and last row.
#include "solver/table_statistics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "solver/higher_functions.h"
#include "solver/table_lookup.h"
#include "tables/lookup_files.h"
#include "tables/table_form.h"

namespace zol {

namespace {

constexpr int ProbabilitySubCode = 101;
constexpr int ParametricHelp = 6;
constexpr Extended NoMinimum = 1E999L;

struct StatisticRow {
  const char* Name;
  int Kind;  // ParametricKind or LookupKind
  Statistic What;
};
// By sub-code 1..10.
constexpr StatisticRow kStatistics[] = {
    {"SumParametric", ParametricKind, Statistic::Sum},
    {"AvgParametric", ParametricKind, Statistic::Average},
    {"SumLookup", LookupKind, Statistic::Sum},
    {"AvgLookup", LookupKind, Statistic::Average},
    {"StdDevParametric", ParametricKind, Statistic::StdDev},
    {"StdDevLookup", LookupKind, Statistic::StdDev},
    {"MinParametric", ParametricKind, Statistic::Minimum},
    {"MaxParametric", ParametricKind, Statistic::Maximum},
    {"MinLookup", LookupKind, Statistic::Minimum},
    {"MaxLookup", LookupKind, Statistic::Maximum},
};

// Sum, count, minimum and maximum of the values taken so far.  The minimum
// and maximum start from the first value, so that values beyond +-1E+999
// count too.
struct Tally {
  Extended Sum = 0;
  std::int32_t Count = 0;
  Extended Min = NoMinimum;
  Extended Max = -NoMinimum;

  void Add(Extended v) {
    Min = Count == 0 ? v : std::min(Min, v);
    Max = Count == 0 ? v : std::max(Max, v);
    Sum += v;
    ++Count;
  }
  Extended Average() const { return Count == 0 ? Sum : Sum / Count; }
};

// The statistic of the values: fewer than two give a standard deviation of
// tooFew.
template <typename Values>
Extended Result(const Tally& tally, const Values& values, Statistic what, Extended tooFew) {
  switch (what) {
    case Statistic::Sum: return tally.Sum;
    case Statistic::Average: return tally.Average();
    case Statistic::Minimum: return tally.Min;
    case Statistic::Maximum: return tally.Max;
    case Statistic::StdDev: break;
  }
  if (tally.Count < 2) return tooFew;
  const Extended average = tally.Average();
  Extended squares = 0;
  for (Extended v : values) squares += (v - average) * (v - average);
  return std::sqrt(squares / (tally.Count - 1));
}

// Rows first..last of the arguments kept within 1..rows, in order.
void RowRange(Extended firstArgument, Extended lastArgument, std::int32_t rows, std::int32_t& first,
              std::int32_t& last) {
  const Extended top = std::max(rows, 1);
  Extended a = std::clamp<Extended>(std::nearbyint(firstArgument), 1, top);
  Extended b = std::clamp<Extended>(std::nearbyint(lastArgument), 1, top);
  if (b < a) std::swap(a, b);
  first = static_cast<std::int32_t>(a);
  last = static_cast<std::int32_t>(b);
}

// The column argument as text: a name or a string variable's text.  A
// number (at most 32766) gives its digits and sets number.  False when a
// name's id or the variable's text is no string.
bool ColumnArgumentText(const EvaluationFrame& frame, Extended argument, std::string& text,
                        std::int32_t& number) {
  const Extended a = std::nearbyint(argument);
  number = 0;
  if (a <= ColumnNameOffset) {
    number = a < 1 ? -1 : static_cast<std::int32_t>(a);  // -1: no column
    text = ValueToText({Auto, 6}, a);
    return true;
  }
  if (a > ColumnVariableOffset) {
    text = StringVariableValue(frame, static_cast<std::int32_t>(a - ColumnVariableOffset));
    return !text.empty();
  }
  return PoolText(a - ColumnNameOffset, text);
}

// "#n" names column n.
bool HashColumn(const std::string& text, std::int32_t& number) {
  Extended n = 0;
  const int pending = ErrorState;
  if (!ColumnNumberAfterHash(text, n)) return false;
  ErrorState = pending;
  if (n == UnsetValue) return false;
  number = static_cast<std::int32_t>(std::trunc(n));
  return true;
}

// --- lookup files

void ReportBadLookupColumn(const char* function) {
  SetError(ErrColumnIndicator, function, "Lookup file");
}

void FileStatistic(BuiltinCall& call, LookupFileRec& file, const StatisticRow& row) {
  std::string text;
  std::int32_t number = 0;
  if (!ColumnArgumentText(call.f, call.Arg(2), text, number)) {
    ReportBadLookupColumn(row.Name);
    return call.EndAtOnce(ErrorState);
  }
  if (number == 0) HashColumn(text, number);
  const LookupFileColumnRec* column = nullptr;
  for (const LookupFileColumnRec& c : file.Columns) {
    const bool byNumber = number != 0 && c.Column == number;
    if (byNumber || (number == 0 && UpperCase(c.Name) == UpperCase(text))) column = &c;
  }
  if (!column) {
    SetError(ErrColumnNotFoundIn, text, "external lookup table " + file.FileName);
    return call.EndAtOnce(ErrorState);
  }
  call.Result(4, LookupFileColumnStatistic(*column, file.NR, call.Arg(1), call.Arg(0), row.What));
}

// --- Parametric and Lookup tables

// The column of the tab: by position, "#n" or name (a Parametric column by
// its variable's name, a Lookup column by its title up to the line break).
TDataLink* FindStatisticColumn(TDataLink* first, int kind, const std::string& text,
                               std::int32_t number) {
  if (number == 0) HashColumn(text, number);
  const std::string wanted = UpperCase(text);
  for (TDataLink* link = first; link; link = link->Next) {
    if (number != 0) {
      if (link->Column == number) return link;
      continue;
    }
    std::string name = DataLinkColumnName(link);
    if (kind == ParametricKind && MainBlock && link->VarNo >= 1 && link->VarNo <= MainBlock->NVars)
      name = MainBlock->Variable[link->VarNo]->Name;
    if (UpperCase(name) == wanted) return link;
  }
  return nullptr;
}

void WindowTableStatistic(BuiltinCall& call, const std::string& tableName,
                          const StatisticRow& row) {
  const bool parametric = row.Kind == ParametricKind;
  const char* kindWord = parametric ? "Parametric" : "Lookup";
  TableForm* form = TableWindows[row.Kind];
  if (!form) {
    SetError(ErrTableMissing, kindWord);
    return call.EndAtOnce(ErrTableMissing, parametric ? ParametricHelp : LookupTableHelp);
  }
  const std::int32_t tab = form->TabNumber(tableName);
  if (tab == 0) {
    SetError(ErrNoSuchTable, tableName, kindWord);
    return call.EndAtOnce(ErrNoSuchTable);
  }
  std::int32_t rows = 0, columns = 0;
  form->MultipleTableRowsCols(tab, rows, columns);
  const bool shown = tab == form->MultipleTableID;
  TDataLink* first = shown ? form->FirstDataLink : TableLists[row.Kind][tab - 1]->FirstLink;

  std::string text;
  std::int32_t number = 0;
  TDataLink* column = nullptr;
  if (ColumnArgumentText(call.f, call.Arg(2), text, number))
    column = FindStatisticColumn(first, row.Kind, text, number);
  if (!column || column->Column > columns) {
    SetError(ErrTableColumnOutOfRange, text, std::string(kindWord) + " " + tableName);
    return call.EndAtOnce(ErrTableColumnOutOfRange);
  }
  std::int32_t firstRow = 0, lastRow = 0;
  RowRange(call.Arg(1), call.Arg(0), rows, firstRow, lastRow);
  call.Result(4, TableColumnStatistic(row.Kind, *column, firstRow, lastRow, row.What, row.Name));
}

void TableStatistic(BuiltinCall& call) {
  if (!call.Need(5)) return;
  const int subCode = static_cast<int>(call.Arg(4));
  if (subCode == ProbabilitySubCode) {
    const Extended p = NormalProbability(call.Arg(3), call.Arg(2), call.Arg(1), call.Arg(0));
    if (ErrorState > 0) return call.EndAtOnce(ErrorState);
    return call.Result(4, p);
  }
  if (subCode < 1 || subCode > static_cast<int>(std::size(kStatistics))) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const StatisticRow& row = kStatistics[subCode - 1];
  const std::string name = TextArgument(call.Arg(3));
  if (row.Kind == LookupKind) {
    // A lookup file of that name first; a name that is no file names a tab.
    LookupFileRec* file = nullptr;
    const int pending = ErrorState;
    FindLookupTable(name, &file);
    if (file && ErrorState <= 0) return FileStatistic(call, *file, row);
    if (ErrorState > 0 && ErrorState != ErrLookupTableNotFound) return call.EndAtOnce(ErrorState);
    ErrorState = pending;
  }
  WindowTableStatistic(call, name, row);
}

constexpr BuiltinEvaluatorRow kTableStatisticsRows[] = {
    {"SUMLOOKUP", TableStatistic},
};

}  // namespace

bool StatisticsPastCurrentRun = false;

static void ResetTableStatistics() { StatisticsPastCurrentRun = false; }
ZOL_RESET_HOOK(ResetTableStatistics)

Extended TableColumnStatistic(int kind, TDataLink& column, std::int32_t first, std::int32_t last,
                              Statistic what, const std::string& function) {
  if (column.isStrVar || column.LForm.Style == StrVar) return 0;
  const bool parametric = kind == ParametricKind;
  std::vector<Extended> values;
  Tally tally;
  bool warned = false;  // one warning for all the empty cells
  const auto size = static_cast<std::int32_t>(column.Data.size());
  for (std::int32_t r = first; r <= last; ++r) {
    Extended v = r >= 0 && r < size ? column.Data[r] : UnsetValue;
    if (IsEmptyCell(v)) {
      if (!parametric) continue;
      if (r == TableRunNumber) {
        // The run being solved: its variable's value as it stands now.
        column.LastSumRow = r - 1;
        column.LastSum = tally.Sum;
        v = MainBlock && column.VarNo >= 1 && column.VarNo <= MainBlock->NVars
                ? MainBlock->Variable[column.VarNo]->Value
                : UnsetValue;
      } else {
        if (r < TableRunNumber) continue;
        if (!warned) {
          SetErrorArg(1, function);
          AddTableWarning(ErrEmptyCell);
          warned = true;
        }
        if (TableRunNumber > 0 && !StatisticsPastCurrentRun) break;
        continue;
      }
    }
    tally.Add(v);
    values.push_back(v);
  }
  if (what == Statistic::StdDev && tally.Count < 2)
    AddTableWarning(ErrStandardDeviationTooFewValues);
  return Result(tally, values, what, -999);
}

Extended LookupFileColumnStatistic(const LookupFileColumnRec& column, std::int32_t rows,
                                   Extended firstRow, Extended lastRow, Statistic what) {
  if (column.IsString) return 0;
  std::int32_t first = 0, last = 0;
  RowRange(firstRow, lastRow, rows, first, last);
  std::vector<Extended> values;
  Tally tally;
  for (std::int32_t r = first; r <= last; ++r) {
    const Extended v =
        r - 1 < static_cast<std::int32_t>(column.Data.size()) ? column.Data[r - 1] : UnsetValue;
    if (IsEmptyCell(v)) continue;
    tally.Add(v);
    values.push_back(v);
  }
  if (tally.Count == 0 && what == Statistic::Average) return 0;
  return Result(tally, values, what, 0);
}

void RegisterTableStatistics() { RegisterBuiltinEvaluators(kTableStatisticsRows); }

}  // namespace zol
