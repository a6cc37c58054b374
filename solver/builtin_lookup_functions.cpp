// The lookup reads: LOOKUP, LOOKUP$ and LOOKUPCELLEMPTY (code 244),
// LOOKUPCOL and LOOKUPCOL1 (245), LOOKUPROW, LOOKUP$ROW and LOOKUPROW1 (246).
// The compiler leaves on the stack the sub-code, the table reference, the
// fixed index or column (a column written as text is a string id, followed
// by the flag 1) and the value.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "solver/table_lookup.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

constexpr int LookupStringSubCode = 2;
constexpr int CellEmptySubCode = 3;
constexpr int LookupRowStringSubCode = 2;
constexpr int FromSecondSubCode = 3;  // LOOKUPCOL1 and LOOKUPROW1
constexpr Extended FractionTolerance = 1E-9L;

std::string MessageNumber(Extended value) { return ValueToText({Auto, 6}, value); }

// A column given as text ("#n" or a name) or as a number; 1-based.
Extended ColumnArgument(const TableContext& table, Extended column, bool named) {
  if (!named) return column;
  return ColumnNumberFromString(RoundedIndex(column), table.File, table.Ref);
}

std::string EquationText(const EvaluationFrame& frame) {
  if (!frame.Equation) return {};
  const std::string& text = frame.Equation->PEqn;
  return text.starts_with("~") ? text.substr(1) : text;
}

bool CodeSecondElementIs(const EvaluationFrame& frame, std::int32_t value) {
  return frame.Routine > 0 && frame.Equation && frame.Equation->PolArray.size() > 1 &&
         frame.Equation->PolArray[1] == value;
}

// LOOKUP(table, row, column) with its string and filled-cell forms.
void Lookup(BuiltinCall& call) {
  if (!call.Need(5)) return;
  const int sub = TruncatedIndex(call.Arg(4));
  TableContext table;
  if (!SelectTable(call.f, call.Arg(3), table)) return call.EndAtOnce(ErrorState);
  const Extended row = call.Arg(2);
  const Extended column = ColumnArgument(table, call.Arg(1), call.Arg(0) != 0);
  if (ErrorState > 0) return;
  const int kind = sub == LookupStringSubCode ? StringCell
                   : sub == CellEmptySubCode  ? FilledCell
                                              : NumberCell;

  std::int32_t r = TruncatedIndex(row);
  std::int32_t c = TruncatedIndex(column);
  if (r < 1 || r > table.Rows) {
    const bool above = r > table.Rows;
    r = above ? table.Rows : 1;
    SetErrorArg(1, MessageNumber(row));
    SetErrorArg(2, "Lookup");
    SetErrorArg(3, EquationText(call.f));
    if (FormatInfo.ShowWarnings && ErrorState <= 0 && !(above && CodeSecondElementIs(call.f, -1)))
      AddTableWarning(ErrTableRowOutOfRange);
  }
  // A column below 1 would read the name row: an error, warnings or not.
  if (c < 1) {
    SetError(ErrTableColumnOutOfRange, MessageNumber(column), "Lookup");
    return call.EndAtOnce(ErrTableColumnOutOfRange);
  }
  if (c > table.Columns) {
    c = table.Columns;
    SetErrorArg(1, MessageNumber(column));
    SetErrorArg(2, "Lookup");
    if (FormatInfo.ShowWarnings) AddTableWarning(ErrTableColumnOutOfRange);
  }

  std::string text;
  Extended value = ReadTableCell(table, c - 1, r - 1, kind, &text);
  if (ErrorState > 0) return call.Result(4, value);
  if (kind == StringCell) return call.Result(4, InternedText(text));
  if (kind == NumberCell) {
    const Extended fc = column - c;
    const Extended fr = row - r;
    auto blendColumns = [&](std::int32_t at, Extended v) {
      if (fc <= FractionTolerance || c >= table.Columns) return v;
      return v + fc * (ReadTableCell(table, c, at - 1, kind) - v);
    };
    value = blendColumns(r, value);
    if (fr > FractionTolerance && r < table.Rows && ErrorState <= 0) {
      const Extended next = blendColumns(r + 1, ReadTableCell(table, c - 1, r, kind));
      value += fr * (next - value);
    }
  }
  call.Result(4, ErrorState > 0 ? -999 : value);
}

// The position (row or column number) at which the line takes the value.
Extended LinePosition(TableContext& table, Extended value, std::int32_t first, std::int32_t last,
                      const char* lineWord, const char* function) {
  Extended d1 = ReadLineCell(table, first) - value;
  const Extended d2 = ReadLineCell(table, last) - value;
  if (ErrorState > 0) return -999;
  const Extended d1Actual = d1;
  // An exact match at the first entry must count as bracketed, for
  // increasing and decreasing data alike.
  if (d1 == 0) d1 = d2 >= 0 ? -1E-6L : 1E-6L;
  std::int32_t lo = first, hi = last;
  if ((d1 >= 0) != (d2 >= 0)) {
    while (hi - lo >= 2) {
      const std::int32_t mid = (lo + hi) / 2;
      const Extended d = ReadLineCell(table, mid) - value;
      if (ErrorState > 0) return -999;
      if ((d >= 0) == (d1 >= 0)) {
        lo = mid;
        d1 = d;
      } else {
        hi = mid;
      }
    }
  } else {
    SetErrorArg(1, MessageNumber(value));
    SetErrorArg(2, lineWord);
    SetErrorArg(3, function);
    AddTableWarning(ErrInterpolationOutOfData);
    lo = hi = std::fabs(d1Actual) < std::fabs(d2) ? first : last;
  }
  const Extended vLo = ReadLineCell(table, lo);
  const Extended vHi = ReadLineCell(table, hi);
  if (ErrorState > 0) return -999;
  Extended position = lo;
  if (std::fabs(vHi - vLo) > 1E-20L) position = lo + (hi - lo) * (value - vLo) / (vHi - vLo);
  return std::clamp<Extended>(position, 1, last);
}

// LOOKUPCOL(table, row, value) and LOOKUPCOL1.
void LookupCol(BuiltinCall& call) {
  if (!call.Need(4)) return;
  const int sub = TruncatedIndex(call.Arg(3));
  TableContext table;
  if (!SelectTable(call.f, call.Arg(2), table)) return call.EndAtOnce(ErrorState);
  const std::int32_t row = TruncatedIndex(call.Arg(1));
  if (row < 1 || row > table.Rows) return call.EndAtOnce(ErrLookupRowColumnMissing);
  table.AlongRow = true;
  table.Row = row - 1;
  const std::int32_t first = sub == FromSecondSubCode ? 2 : 1;
  if (table.Columns < first) return call.EndAtOnce(ErrLookupRowColumnMissing);
  call.Result(3, LinePosition(table, call.Arg(0), first, table.Columns, "row", "LookupCol"));
}

// LOOKUP$ROW: the first row of the column whose string equals the text, in
// any letter case.
Extended StringRow(TableContext& table, Extended id) {
  const std::int32_t wanted = static_cast<std::int32_t>(std::nearbyint(id));
  const std::string text =
      wanted >= 2 && wanted <= StringValuesCount() ? GetPoolString(wanted) : std::string();
  const std::string upper = UpperCase(text);
  for (std::int32_t r = 1; r <= table.Rows; ++r) {
    std::string cell;
    ReadTableCell(table, table.Column, r - 1, StringCell, &cell);
    if (ErrorState > 0) return -999;
    if (UpperCase(cell) == upper) return r;
  }
  std::string tableName;
  ReadTableCell(table, table.Column, TableNameRow, StringCell, &tableName);
  ErrorState = 0;
  SetError(ErrStringNotInColumn, text, std::to_string(table.Column + 1), tableName);
  return -1;
}

// LOOKUPROW(table, column, value), LOOKUP$ROW and LOOKUPROW1.
void LookupRow(BuiltinCall& call) {
  if (!call.Need(5)) return;
  const int sub = TruncatedIndex(call.Arg(4));
  TableContext table;
  if (!SelectTable(call.f, call.Arg(3), table)) return call.EndAtOnce(ErrorState);
  const Extended columnValue = ColumnArgument(table, call.Arg(2), call.Arg(1) != 0);
  if (ErrorState > 0) return;
  const std::int32_t column = TruncatedIndex(columnValue);
  if (column < 1 || column > table.Columns) return call.EndAtOnce(ErrLookupRowColumnMissing);
  table.Column = column - 1;
  if (sub == LookupRowStringSubCode) return call.Result(4, StringRow(table, call.Arg(0)));
  const std::int32_t first = sub == FromSecondSubCode ? 2 : 1;
  // A line too short to search has no position to give.
  if (table.Rows < first) return call.EndAtOnce(ErrLookupRowColumnMissing);
  call.Result(4, LinePosition(table, call.Arg(0), first, table.Rows, "column", "LookupRow"));
}

constexpr BuiltinEvaluatorRow kLookupFunctionRows[] = {
    {"LOOKUP", Lookup},
    {"LOOKUPCOL", LookupCol},
    {"LOOKUPROW", LookupRow},
};

}  // namespace

void RegisterLookupFunctions() { RegisterBuiltinEvaluators(kLookupFunctionRows); }

}  // namespace zol
