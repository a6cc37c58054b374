/*
 * Evaluates INTERPOLATE calls by passing a polynomial through a few neighbouring rows of a lookup
 * table or file. Interpolate unpacks the call and resolves the columns, FindTableRow picks the row
 * next to x, and InterpolateInTable chooses the rows around it and returns the polynomial's value,
 * its slope or the inverse of the slope. Failures travel in ErrorState, which has to be tested
 * after table reads because the returned numbers do not show them. Message arguments are set
 * before the warning that goes with them is added.
 */
#include "solver/table_interpolation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/windows/warnings_window.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

// The polynomials pass through at most 4 rows.
constexpr std::size_t MaxPoints = 4;

std::string NumberText(Extended value) { return ValueToText({Auto, 6}, value); }

std::string ColumnName(const TableContext& table, std::int32_t column) {
  std::string name;
  ReadTableCell(table, column, ColumnNameRow, StringCell, &name);
  return name;
}

std::string TableName(const TableContext& table) {
  std::string name;
  ReadTableCell(table, 0, TableNameRow, StringCell, &name);
  return name;
}

// "table " or "file " and the name, as the messages name the source.
std::string SourceText(const TableContext& table) {
  // The parentheses matter: without them the name would be joined to "table " alone, and a file
  // would be reported with no name.
  return (table.File ? "file " : "table ") + TableName(table);
}

// Rows count from 1 throughout this code and from 0 in ReadTableCell, hence row - 1; columns are
// passed on as they are, already counted from 0.
bool Filled(const TableContext& table, std::int32_t column, std::int32_t row) {
  return ReadTableCell(table, column, row - 1, FilledCell) > 0;
}

Extended Cell(const TableContext& table, std::int32_t column, std::int32_t row) {
  return ReadTableCell(table, column, row - 1, NumberCell);
}

// The value of the polynomial through the points at x (Neville's scheme,
// started from the point nearest to x); NaN-free: a repeated x fails with
// error 488.
Extended NevilleValue(const TableContext& table, std::int32_t xColumn, std::span<const Extended> xs,
                      std::span<const Extended> ys, Extended x) {
  // The cap keeps the copies within the fixed arrays c and d.
  const std::size_t n = std::min(xs.size(), MaxPoints);
  Extended c[MaxPoints], d[MaxPoints];
  std::copy_n(ys.begin(), n, c);
  std::copy_n(ys.begin(), n, d);
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (std::fabs(x - xs[i]) < std::fabs(x - xs[nearest])) nearest = i;
  Extended y = ys[nearest];
  // ns is signed because it starts at -1 when the first point is nearest. In that case the test
  // below picks c, so d is not read at -1.
  std::ptrdiff_t ns = static_cast<std::ptrdiff_t>(nearest) - 1;
  // Each pass raises the degree by one and adds one correction to y. For points (1, 10) and (2,
  // 20) with x = 1.4, y starts at 10, w is -10, c[0] becomes -0.4 * -10 = 4, and the result is 14.
  for (std::size_t m = 1; m < n; ++m) {
    for (std::size_t i = 0; i < n - m; ++i) {
      const Extended ho = xs[i] - x;
      const Extended hp = xs[i + m] - x;
      const Extended denominator = ho - hp;
      if (denominator == 0) {
        SetError(ErrInterpolationDivisionByZero, ColumnName(table, xColumn), TableName(table),
                 NumberText(xs[i]));
        return -999;
      }
      const Extended w = (c[i + 1] - d[i]) / denominator;
      d[i] = hp * w;
      c[i] = ho * w;
    }
    // Take the path through the tableau that stays nearest the middle.
    if (2 * (ns + 1) < static_cast<std::ptrdiff_t>(n - m)) {
      y += c[static_cast<std::size_t>(ns + 1)];
    } else {
      y += d[static_cast<std::size_t>(ns)];
      --ns;
    }
  }
  return y;
}

}  // namespace

// Returns the lower row of the neighbouring pair that encloses x, or the row that x matches. If no
// pair encloses x, the end row with the nearer value is returned and an extrapolation warning is
// added. The column may ascend or descend.
std::int32_t FindTableRow(const TableContext& table, std::int32_t column, std::int32_t resultColumn,
                          Extended x, int subCode) {
  const std::int32_t n = table.Rows;
  std::int32_t firstFilled = 1;
  while (firstFilled < n && !Filled(table, column, firstFilled)) ++firstFilled;
  std::int32_t lastFilled = n;
  while (lastFilled > 1 && !Filled(table, column, lastFilled)) --lastFilled;
  // Kept within the table: a short table must never search row 0.
  const std::int32_t first = std::clamp(std::min(firstFilled, n - subCode - 1), 1, std::max(n, 1));
  // The range is widened to span subCode + 2 rows where the table has them: with n = 10, subCode =
  // 1 and only rows 9 and 10 filled, first becomes 8 and last 10.
  const std::int32_t last =
      std::clamp(std::max(lastFilled, first + subCode + 1), 1, std::max(n, 1));

  const Extended d1 = Cell(table, column, first) - x;
  if (ErrorState > 0) return first;
  if (d1 == 0) return first;
  const Extended d2 = Cell(table, column, last) - x;
  if (ErrorState > 0) return first;
  if (d2 == 0) return last;

  std::int32_t lo = first, hi = last;
  // x lies between the end values, so bisection keeps row lo on the first row's side of x and row
  // hi on the other. For 10, 20, 30, 40 and x = 25, the pair (1, 4) shrinks to (2, 4) and then to
  // (2, 3).
  if ((d1 > 0) != (d2 > 0)) {
    while (hi - lo > 1) {
      const std::int32_t mid = (lo + hi) / 2;
      const Extended d = Cell(table, column, mid) - x;
      if (ErrorState > 0) return first;
      if ((d > 0) == (d1 > 0)) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
  } else {
    // Both ends lie on the same side of x, which happens beyond the column's values but also when
    // the column turns back on itself. A scan therefore looks for the first change of side between
    // neighbouring rows.
    bool changed = false;
    for (std::int32_t r = first; r < last && !changed; ++r) {
      const Extended d = Cell(table, column, r + 1) - x;
      if (ErrorState > 0) return first;
      if ((d > 0) != (d1 > 0)) {
        lo = r;
        hi = r + 1;
        changed = true;
      }
    }
    if (!changed) lo = hi = std::fabs(d1) < std::fabs(d2) ? first : last;
    const std::string resultName = ColumnName(table, resultColumn);
    const std::string source = SourceText(table);
    const std::string xName = ColumnName(table, column);
    SetErrorArg(1, resultName);
    SetErrorArg(2, source);
    SetErrorArg(3, xName);
    SetErrorArg(4, NumberText(x));
    AddTableWarning(WarnExtrapolation);
  }
  const Extended vLo = Cell(table, column, lo);
  const Extended vHi = Cell(table, column, hi);
  if (ErrorState > 0) return lo;
  // p stays at lo when lo equals hi or both cells hold the same value, which avoids a division by
  // zero. Otherwise, rows 2 and 3 holding 20 and 30 with x = 25 give p = 2.5, cut to row 2.
  Extended p = lo;
  if (std::fabs(vHi - vLo) > 1E-20L) p = lo + (x - vLo) * (hi - lo) / (vHi - vLo);
  return TruncatedIndex(std::clamp<Extended>(p, lo, hi));
}

void ReportMissingTableData(const TableContext& table, std::int32_t row, std::int32_t resultColumn,
                            std::int32_t xColumn) {
  const std::string resultName = ColumnName(table, resultColumn);
  const std::string xName = ColumnName(table, xColumn);
  const std::string source = SourceText(table);
  // Reading the x cell may change ErrorState, so the caller's value is put back: an error already
  // set must survive, and a mere warning must not turn into an error.
  const int error = ErrorState;
  const Extended x = Cell(table, xColumn, row);
  ErrorState = error;
  SetErrorArg(1, resultName);
  SetErrorArg(2, xName);
  SetErrorArg(3, NumberText(x));
  SetErrorArg(4, source);
}

// Sums Lagrange's polynomials and returns the coefficients from the constant term upwards. For xs
// = {1, 3} and ys = {2, 6}, the shares {3, -1} and {-3, 3} add up to {0, 2}, that is y = 2x. Two
// equal xs make phi zero, which gives an error and an empty result.
std::vector<Extended> InterpolationPolynomialCoefficients(std::span<const Extended> xs,
                                                          std::span<const Extended> ys) {
  const std::size_t n = xs.size();
  std::vector<Extended> coefficients(n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    // The product of (x - xk) over the other points, and its value at xj.
    std::vector<Extended> share{1};
    Extended phi = 1;
    for (std::size_t k = 0; k < n; ++k) {
      if (k == j) continue;
      // Multiplies share by (x - xs[k]): the x part moves each coefficient up one power, the
      // constant part leaves it in place.
      std::vector<Extended> next(share.size() + 1, 0);
      for (std::size_t i = 0; i < share.size(); ++i) {
        next[i + 1] += share[i];
        next[i] -= xs[k] * share[i];
      }
      share = std::move(next);
      phi *= xs[j] - xs[k];
    }
    if (phi == 0) {
      ErrorState = ErrDivisionByZero;
      return {};
    }
    for (std::size_t i = 0; i < n; ++i) coefficients[i] += ys[j] / phi * share[i];
  }
  return coefficients;
}

Extended InterpolateInTable(const TableContext& table, std::int32_t foundRow,
                            std::int32_t resultColumn, bool inverse, Extended x, int subCode,
                            std::int32_t xColumn) {
  const std::int32_t n = table.Rows;
  // The number of points follows from the sub-code, so taking 2 off it means two points fewer in a
  // table this small.
  if (n < 5 && (subCode == InterpolateSubCode || subCode == DifferentiateSubCode)) {
    subCode -= 2;
    SetErrorArg(1, subCode <= InterpolateSubCode ? "Interpolate" : "Differentiate");
    AddTableWarning(WarnLinearInterpolation);
  }
  const bool differentiate = subCode >= Differentiate1SubCode;
  // A table shorter than the polynomial takes all its rows.
  const std::int32_t points = std::max(1, std::min((differentiate ? subCode - 3 : subCode) + 1, n));
  // The window starts one row before the found row, so four points lie evenly around the pair
  // enclosing x: with n = 10, row 5 gives rows 4 to 7. Near the end it slides back, and row 8
  // gives rows 7 to 10.
  const std::int32_t a = foundRow;
  std::int32_t s = std::max(1, a - 1);
  if (points == 2) s = a == n ? a - 1 : a;
  if (points == 3 && n - a < 2 && n > 3) s = n - 2;
  if (points == 4 && n - a < 3 && n > 4) s = n - 3;
  // Keeps the whole window in the table: three points at row 3 of a three-row table would start at
  // 2 and are moved to 1.
  s = std::clamp(s, 1, std::max(1, n - points + 1));

  Extended xPoints[MaxPoints], yPoints[MaxPoints];
  const auto count = static_cast<std::size_t>(points);
  const std::span<Extended> xs(xPoints, count), ys(yPoints, count);
  for (std::int32_t r = s; r < s + points; ++r) {
    // An empty result cell in the found row is an error. If only a neighbour is empty, a warning
    // is added and the found row's own cell is the answer.
    if (!Filled(table, resultColumn, r)) {
      if (!Filled(table, resultColumn, a)) {
        ErrorState = ErrDataNotProvidedIn;
        ReportMissingTableData(table, a, resultColumn, xColumn);
        return -999;
      }
      ReportMissingTableData(table, r, resultColumn, xColumn);
      AddTableWarning(ErrDataNotProvidedIn);
      return Cell(table, resultColumn, a);
    }
    xs[r - s] = Cell(table, xColumn, r);
    ys[r - s] = Cell(table, resultColumn, r);
    if (ErrorState > 0) return -999;
  }
  if (!differentiate) return NevilleValue(table, xColumn, xs, ys, x);

  // Equal x values are caught here so that the message can name the column, the table and the
  // value; the coefficient routine would report only a plain division by zero.
  for (std::size_t i = 0; i < xs.size(); ++i)
    for (std::size_t k = i + 1; k < xs.size(); ++k)
      if (xs[i] == xs[k]) {
        SetError(ErrInterpolationDivisionByZero, ColumnName(table, xColumn), TableName(table),
                 NumberText(xs[i]));
        return -999;
      }
  const std::vector<Extended> c = InterpolationPolynomialCoefficients(xs, ys);
  if (ErrorState > 0) return -999;
  // Sums k * c[k] * x^(k-1), leaving out the constant term: c = {1, 0, 3} at x = 2 gives 2 * 3 * 2
  // = 12.
  Extended slope = 0;
  for (std::size_t k = 1; k < c.size(); ++k)
    slope += static_cast<Extended>(k) * c[k] * std::pow(x, static_cast<Extended>(k - 1));
  if (!inverse) return slope;
  // A flat polynomial has no inverse slope, and a single point always gives slope 0.
  if (slope == 0) {
    ErrorState = ErrDivisionByZero;
    return -999;
  }
  return 1 / slope;
}

namespace {

// The compiled call leaves, deepest first: the sub-code, the table, the
// result column, the searched column, the direction marker (negative for the
// inverse) and the value.
void Interpolate(BuiltinCall& call) {
  if (!call.Need(6)) return;
  const int subCode = TruncatedIndex(call.Arg(5));
  TableContext table;
  if (!SelectTable(call.f, call.Arg(4), table)) return call.EndAtOnce(ErrorState);
  auto columnOf = [&](Extended id) {
    return ColumnNumberFromString(RoundedIndex(id), table.File, table.Ref);
  };
  const Extended resultColumn = std::trunc(columnOf(call.Arg(3)));
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  const Extended xColumn = std::trunc(columnOf(call.Arg(2)));
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  if (resultColumn < 1 || resultColumn > table.Columns)
    return call.EndAtOnce(ErrLookupRowColumnMissing);
  const bool inverse = call.Arg(1) < 0;
  const Extended x = call.Arg(0);
  // Column numbers count from 1 up to here and from 0 in the table routines, so column 3 is passed
  // on as 2.
  const std::int32_t result = static_cast<std::int32_t>(resultColumn) - 1;
  const std::int32_t given = static_cast<std::int32_t>(xColumn) - 1;
  const std::int32_t row = FindTableRow(table, given, result, x, subCode);
  // This test has to come before the interpolation, which gives up with -999 after its first reads
  // if an error is already set.
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  const Extended value = InterpolateInTable(table, row, result, inverse, x, subCode, given);
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  call.Result(5, value);
}

// Links the function's name to its evaluator; the call takes effect only once
// RegisterInterpolationFunctions has handed these rows over.
constexpr BuiltinEvaluatorRow kInterpolationFunctionRows[] = {
    {"INTERPOLATE", Interpolate},
};

}  // namespace

void RegisterInterpolationFunctions() { RegisterBuiltinEvaluators(kInterpolationFunctionRows); }

}  // namespace zol
