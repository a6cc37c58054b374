#include "solver/interpolate_2d.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/heap_sort_with_index.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/windows/warnings_window.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

constexpr int Interpolate2DHelp = 399;
constexpr std::int32_t MinimumPoints = 8;

using Matrix = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;
using Vector = Eigen::Matrix<Extended, Eigen::Dynamic, 1>;

struct Points {
  std::vector<Extended> X, Y, Z;
};

std::string ColumnName(const TableContext& table, std::int32_t column) {
  std::string name;
  ReadTableCell(table, column - 1, ColumnNameRow, StringCell, &name);
  return name.substr(0, std::min(name.find('\r'), std::size_t{30}));
}

bool RowComplete(const TableContext& table, std::int32_t row, const std::int32_t (&columns)[3]) {
  for (std::int32_t c : columns)
    if (ReadTableCell(table, c - 1, row - 1, FilledCell) <= 0) return false;
  return true;
}

void TooFewPoints() {
  SetErrorArg(1, "8");
  SetErrorArg(2, "Interpolate2D");
}

// The rows to use, nearest to (x, y) first; false with ErrorState set.
bool SelectNearestPoints(const TableContext& table, std::int32_t n,
                         const std::int32_t (&columns)[3], Extended x, Extended y, Points& points) {
  std::int32_t rows = table.Rows;
  if (rows < MinimumPoints) {
    TooFewPoints();
    ErrorState = ErrTooFewPoints;
    ErrorHelpContext = Interpolate2DHelp;
    return false;
  }
  std::int32_t m = std::min(std::abs(n), rows);
  while (rows > 3 && !RowComplete(table, rows, columns)) --rows;
  for (std::int32_t r = 1; r <= rows; ++r) {
    if (RowComplete(table, r, columns)) {
      points.X.push_back(ReadTableCell(table, columns[0] - 1, r - 1, NumberCell));
      points.Y.push_back(ReadTableCell(table, columns[1] - 1, r - 1, NumberCell));
      points.Z.push_back(ReadTableCell(table, columns[2] - 1, r - 1, NumberCell));
      if (ErrorState > 0) return false;
      continue;
    }
    SetError(ErrMissingDataInRow, std::to_string(r), "");
    return false;
  }
  const auto [xMin, xMax] = std::minmax_element(points.X.begin(), points.X.end());
  const auto [yMin, yMax] = std::minmax_element(points.Y.begin(), points.Y.end());
  const Extended xRange = *xMax - *xMin, yRange = *yMax - *yMin;
  if (xRange == 0 || yRange == 0) {
    SetError(ErrNoVariability, ColumnName(table, xRange == 0 ? columns[0] : columns[1]));
    return false;
  }
  if (m < MinimumPoints) {
    m = MinimumPoints;
    TooFewPoints();
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(ErrTooFewPoints));
  }
  if (m > rows) return true;
  std::vector<Extended> distances(points.X.size());
  std::vector<std::int32_t> order(points.X.size());
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const Extended dx = (x - points.X[i]) / xRange, dy = (y - points.Y[i]) / yRange;
    distances[i] = dx * dx + dy * dy;
    order[i] = static_cast<std::int32_t>(i);
  }
  HeapSortWithIndex(distances, order);
  Points nearest;
  for (std::int32_t k = 0; k < m; ++k) {
    nearest.X.push_back(points.X[order[k]]);
    nearest.Y.push_back(points.Y[order[k]]);
    nearest.Z.push_back(points.Z[order[k]]);
  }
  points = std::move(nearest);
  return true;
}

// Solves the 6 by 6 system a c = b in place (b becomes c) by Gauss-Jordan
// elimination with full pivoting; false on a zero pivot.
bool GaussJordanSurface(Extended (&a)[6][6], Extended (&b)[6]) {
  bool used[6] = {};
  for (int step = 0; step < 6; ++step) {
    int row = -1, column = -1;
    Extended largest = 0;
    for (int j = 0; j < 6; ++j)
      if (!used[j])
        for (int k = 0; k < 6; ++k)
          if (!used[k] && std::fabs(a[j][k]) > largest) {
            largest = std::fabs(a[j][k]);
            row = j;
            column = k;
          }
    if (row < 0) return false;
    used[column] = true;
    if (row != column) {
      std::swap(a[row], a[column]);
      std::swap(b[row], b[column]);
    }
    const Extended inverse = 1 / a[column][column];
    for (Extended& v : a[column]) v *= inverse;
    b[column] *= inverse;
    for (int j = 0; j < 6; ++j) {
      if (j == column) continue;
      const Extended factor = a[j][column];
      for (int k = 0; k < 6; ++k) a[j][k] -= a[column][k] * factor;
      b[j] -= b[column] * factor;
    }
  }
  return true;
}

// The least-squares quadratic through the points, valued at (x, y).  The
// basis 1, u, u^2, v, v^2, u v is taken in coordinates centred on (x, y)
// and scaled by the spread of the points: it spans the same surfaces as
// the plain powers of X and Y, the value sought is its constant term, and
// the normal equations stay well conditioned far from the origin.
Extended QuadraticSurface(const Points& p, Extended x, Extended y) {
  const auto [xMin, xMax] = std::minmax_element(p.X.begin(), p.X.end());
  const auto [yMin, yMax] = std::minmax_element(p.Y.begin(), p.Y.end());
  // Nearest points all in one line leave a zero spread: the system is then
  // singular whatever the scale.
  const Extended xScale = *xMax > *xMin ? *xMax - *xMin : 1;
  const Extended yScale = *yMax > *yMin ? *yMax - *yMin : 1;
  Extended a[6][6] = {}, c[6] = {};
  for (std::size_t i = 0; i < p.X.size(); ++i) {
    const Extended u = (p.X[i] - x) / xScale, v = (p.Y[i] - y) / yScale;
    const Extended basis[6] = {1, u, u * u, v, v * v, u * v};
    for (int j = 0; j < 6; ++j) {
      for (int k = 0; k < 6; ++k) a[j][k] += basis[j] * basis[k];
      c[j] += basis[j] * p.Z[i];
    }
  }
  if (!GaussJordanSurface(a, c)) {
    ErrorState = ErrSingularity;
    return -999;
  }
  return c[0];
}

Extended RadialSurface(const Points& p, Extended x, Extended y) {
  const Eigen::Index n = static_cast<Eigen::Index>(p.X.size());
  Matrix d(n, n);
  for (Eigen::Index i = 0; i < n; ++i)
    for (Eigen::Index j = 0; j < n; ++j) d(i, j) = std::hypot(p.X[i] - p.X[j], p.Y[i] - p.Y[j]);
  const Eigen::PartialPivLU<Matrix> lu(d);
  // A duplicated row makes two rows of the distances equal: a zero pivot.
  if ((lu.matrixLU().diagonal().array() == 0).any()) {
    ErrorState = ErrInterpolate2DInvalidOperation;
    return -999;
  }
  const Vector z = Eigen::Map<const Vector>(p.Z.data(), n);
  const Vector w = lu.solve(z);
  Extended result = 0;
  for (Eigen::Index i = 0; i < n; ++i) result += w(i) * std::hypot(p.X[i] - x, p.Y[i] - y);
  return result;
}

}  // namespace

Extended Interpolate2D(const TableContext& table, std::int32_t n, std::int32_t xColumn,
                       std::int32_t yColumn, std::int32_t zColumn, Extended x, Extended y) {
  Points points;
  if (!SelectNearestPoints(table, n, {xColumn, yColumn, zColumn}, x, y, points)) return -999;
  const Extended result = n < 0 ? QuadraticSurface(points, x, y) : RadialSurface(points, x, y);
  return ErrorState > 0 ? -999 : result;
}

namespace {

// The compiled call leaves, deepest first: the sub-code, the table, the three columns,
// the positions (1-3) of the two given columns, their values and n.
void CallInterpolate2D(BuiltinCall& call) {
  if (!call.Need(10)) return;
  TableContext table;
  if (!SelectTable(call.f, call.Arg(8), table)) return call.EndAtOnce(ErrorState);
  const int first = static_cast<int>(call.Arg(4)), second = static_cast<int>(call.Arg(3));
  const int result = 6 - first - second;
  if (first < 1 || second < 1 || result < 1 || first == second || result > 3)
    return call.EndAtOnce(ErrSyntaxOrUnknownFunction);
  // The first given column is X, the second Y, the other Z; looked up in
  // that order, so that the first missing of them is the one reported.
  std::int32_t columns[3];  // X, Y, Z
  const int positions[3] = {first, second, result};
  for (int k = 0; k < 3; ++k) {
    const std::int32_t id = static_cast<std::int32_t>(std::nearbyint(call.Arg(8 - positions[k])));
    const Extended column = ColumnNumberFromString(id, table.File, table.Ref);
    if (ErrorState > 0 || column < 1 || column > table.Columns) {
      SetError(ErrTableColumnOutOfRange, TextArgument(id), "Lookup");
      return call.EndAtOnce(ErrTableColumnOutOfRange);
    }
    columns[k] = static_cast<std::int32_t>(column);
  }
  const std::int32_t n = static_cast<std::int32_t>(std::nearbyint(call.Arg(0)));
  const Extended value =
      Interpolate2D(table, n, columns[0], columns[1], columns[2], call.Arg(2), call.Arg(1));
  if (ErrorState > 0) return call.EndAtOnce(ErrorState);
  call.Result(9, value);
}

constexpr BuiltinEvaluatorRow kInterpolation2DRows[] = {
    {"INTERPOLATE2D", CallInterpolate2D},
};

}  // namespace

void RegisterInterpolation2D() { RegisterBuiltinEvaluators(kInterpolation2DRows); }

}  // namespace zol
