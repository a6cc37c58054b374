/*
 * Turns scattered heights into a square grid by one of two routes. GridByRBF thins and merges its
 * samples in data units, maps them to the unit square, then builds, factorises and solves one
 * dense system, whose solution vector starts as the heights and ends as the weights summed at the
 * nodes. GridByQuadratic instead sorts the samples by distance and solves a new six-term fit at
 * each node. Abort ends a run with false and no message, and may leave the grid partly filled;
 * errors of the solver travel in the shared ErrorState.
 */
#include "plot/xyz_gridding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/gauss_jordan.h"
#include "core/heap_sort_with_index.h"
#include "core/message_ids.h"
#include "core/messages.h"

namespace zol {

namespace {

// A pivot of exactly 0 is taken as this, as Crout's method does.
constexpr double TinyPivot = 1E-20;
// Progress is reported after every so many rows or columns.
constexpr int ProgressEvery = 11;
// 64 x 64 cells keep at most 4096 samples, exactly MaxRBFSamples, so a set thinned on them fits
// the dense system's limit.
constexpr int SecondThinningCells = 64;

int Percent(Extended v) { return static_cast<int>(std::nearbyint(v)); }

Extended U(const GridLimits& l, Extended x) { return (x - l.XMin) / (l.XMax - l.XMin); }
Extended V(const GridLimits& l, Extended y) { return (y - l.YMin) / (l.YMax - l.YMin); }

// Keeps the first sample of each of the t x t cells, cell by cell.
void KeepOneACell(XYZSamples& samples, const GridLimits& limits, int t) {
  std::vector<std::int32_t> cell(static_cast<std::size_t>(t) * static_cast<std::size_t>(t), -1);
  for (int s = 0; s < samples.Count(); ++s) {
    const Extended cu = std::trunc(U(limits, samples.X[static_cast<std::size_t>(s)]) * t);
    const Extended cv = std::trunc(V(limits, samples.Y[static_cast<std::size_t>(s)]) * t);
    // A sample at XMax gives cu = t, one past the last cell, and is dropped. The test is negated
    // so that a NaN, which fails every comparison, is dropped before the casts to an index.
    if (!(cu >= 0 && cu <= t - 1 && cv >= 0 && cv <= t - 1)) continue;
    auto& kept = cell[static_cast<std::size_t>(cu) * static_cast<std::size_t>(t) +
                      static_cast<std::size_t>(cv)];
    if (kept < 0) kept = s;
  }
  XYZSamples thinned;
  for (const std::int32_t s : cell) {
    if (s < 0) continue;
    const auto k = static_cast<std::size_t>(s);
    thinned.Add(samples.X[k], samples.Y[k], samples.Z[k]);
  }
  samples = std::move(thinned);
}

// Samples at one place become one at their mean height.
void MergeEqualPlaces(XYZSamples& samples) {
  std::vector<std::size_t> order(static_cast<std::size_t>(samples.Count()));
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return samples.X[a] < samples.X[b] ||
           (samples.X[a] == samples.X[b] && samples.Y[a] < samples.Y[b]);
  });
  XYZSamples merged;
  // Only the inner loop advances k, past a whole run of equal places; heights 2 and 4 at one place
  // leave one sample at 3.
  for (std::size_t k = 0; k < order.size();) {
    const std::size_t first = order[k];
    Extended sum = 0;
    std::size_t count = 0;
    for (; k < order.size() && samples.X[order[k]] == samples.X[first] &&
           samples.Y[order[k]] == samples.Y[first];
         ++k, ++count)
      sum += samples.Z[order[k]];
    merged.Add(samples.X[first], samples.Y[first], sum / static_cast<Extended>(count));
  }
  if (merged.Count() < samples.Count()) samples = std::move(merged);
}

void ShowMessage(int number) { ShowAlert(GetMessageText(number), AlertError, true); }

}  // namespace

void XYZSamples::Add(Extended x, Extended y, Extended z) {
  X.push_back(x);
  Y.push_back(y);
  Z.push_back(z);
}

// Integer division: position 50 of 101 gives 2500 / 101 = 24, so 74 intervals.
int GridIntervalsOf(int resolution, int resolutionMax) {
  return resolution * 50 / resolutionMax + 50;
}

bool ThinSamples(XYZSamples& samples, const GridLimits& limits, int t) {
  t = std::min(t, 100);
  // With t at its cap of 100, a set needs 9994 samples to be thinned. A smaller set returns true
  // however few samples it has, since the minimum of 20 is tested only after thinning.
  if (samples.Count() < t * t - 6) return true;
  KeepOneACell(samples, limits, t);
  if (samples.Count() >= MinContourSamples) return true;
  SetPreparedError(GetMessageText(ErrContourPlotData));
  ShowMessage(ErrContourPlotData);
  return false;
}

void PrepareRBFSamples(XYZSamples& samples, const GridLimits& limits) {
  // Samples at one place share a cell, so this thinning leaves no equal places; the averaging
  // matters for sets of up to 4096 samples.
  if (samples.Count() > MaxRBFSamples) KeepOneACell(samples, limits, SecondThinningCells);
  MergeEqualPlaces(samples);
}

void BuildRBFSystem(const XYZSamples& s, Extended sigma, DenseMatrix& a, std::vector<double>& rhs) {
  const int n = s.Count();
  a.N = n;
  a.A.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
  rhs.resize(static_cast<std::size_t>(n));
  const auto sg = static_cast<double>(sigma);
  for (int i = 0; i < n; ++i) {
    const auto ui = static_cast<double>(s.X[static_cast<std::size_t>(i)]);
    const auto vi = static_cast<double>(s.Y[static_cast<std::size_t>(i)]);
    for (int j = 0; j <= i; ++j) {
      const double du = ui - static_cast<double>(s.X[static_cast<std::size_t>(j)]);
      const double dv = vi - static_cast<double>(s.Y[static_cast<std::size_t>(j)]);
      // On the diagonal du and dv are 0, so sigma 0.04 gives 0.2, lowered to 0.16 below. With
      // sigma 0 the whole diagonal is 0 and the decomposition depends on its row exchanges.
      a(i, j) = a(j, i) = std::sqrt(sg + du * du + dv * dv);
    }
    // The kernel alone interpolates for any sigma: lowering the diagonal by
    // sigma lets a smoothed surface leave the samples.
    a(i, i) -= sg;
    rhs[static_cast<std::size_t>(i)] = static_cast<double>(s.Z[static_cast<std::size_t>(i)]);
  }
}

// Leaves the upper factor on and above the diagonal and the multipliers of the unit lower factor
// below it. Whole rows are exchanged, earlier multipliers included, so SolveLU must repeat the
// same exchanges from pivots.
bool DecomposeLU(DenseMatrix& a, std::vector<std::int32_t>& pivots, GriddingProgress& progress) {
  const int n = a.N;
  std::vector<double> scale(static_cast<std::size_t>(n));
  pivots.assign(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    double largest = 0;
    for (int j = 0; j < n; ++j) largest = std::max(largest, std::fabs(a(i, j)));
    if (largest == 0) {
      SetError(ErrSingularity);
      return false;
    }
    scale[static_cast<std::size_t>(i)] = 1 / largest;
    if (i % ProgressEvery == 0) progress.Progress(Percent(20.0L / n * i));
  }
  // Column j is worked on in a copy of its own, so that every sum runs
  // along contiguous memory; the sums are those of Crout's method, in the
  // same order.
  std::vector<double> column(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    if (progress.Aborted()) return false;
    if (j % ProgressEvery == 0) progress.Progress(Percent(70.0L / n * j) + 20);
    for (int k = 0; k < n; ++k) column[static_cast<std::size_t>(k)] = a(k, j);
    double largest = -1;
    int pivotRow = j;
    // i must rise, as each sum uses entries of the column that this pass has already finished.
    // Above the diagonal the sum runs to i and gives the upper factor; from the diagonal down it
    // runs to j and gives a pivot candidate.
    for (int i = 0; i < n; ++i) {
      const double* row = &a(i, 0);
      double sum = column[static_cast<std::size_t>(i)];
      for (int k = 0, last = std::min(i, j); k < last; ++k)
        sum -= row[k] * column[static_cast<std::size_t>(k)];
      column[static_cast<std::size_t>(i)] = sum;
      if (i < j) continue;
      const double merit = scale[static_cast<std::size_t>(i)] * std::fabs(sum);
      // largest starts at -1, so a column of zeros still picks a row; on a tie the later row wins.
      if (merit >= largest) {
        largest = merit;
        pivotRow = i;
      }
    }
    // The column must be back in the matrix before the exchange, which swaps rows there and not in
    // the copy.
    for (int k = 0; k < n; ++k) a(k, j) = column[static_cast<std::size_t>(k)];
    if (pivotRow != j) {
      std::swap_ranges(&a(pivotRow, 0), &a(pivotRow, 0) + n, &a(j, 0));
      // A one-way copy is enough: row j is finished and its scale is not read again.
      scale[static_cast<std::size_t>(pivotRow)] = scale[static_cast<std::size_t>(j)];
    }
    pivots[static_cast<std::size_t>(j)] = pivotRow;
    // Keeps the division below finite: a zero pivot does not end the decomposition, only a row of
    // zeros does.
    if (a(j, j) == 0) a(j, j) = TinyPivot;
    const double inverse = 1 / a(j, j);
    for (int i = j + 1; i < n; ++i) a(i, j) *= inverse;
  }
  return true;
}

bool SolveLU(const DenseMatrix& a, const std::vector<std::int32_t>& pivots, std::vector<double>& b,
             GriddingProgress& progress) {
  const int n = a.N;
  int firstNonZero = -1;
  for (int i = 0; i < n; ++i) {
    // Exchanges the right side in step with the forward substitution. firstNonZero skips products
    // with leading zeros: for 0, 0, 5 the sums start at element 2.
    const auto p = static_cast<std::size_t>(pivots[static_cast<std::size_t>(i)]);
    double sum = b[p];
    b[p] = b[static_cast<std::size_t>(i)];
    if (firstNonZero >= 0) {
      for (int j = firstNonZero; j < i; ++j) sum -= a(i, j) * b[static_cast<std::size_t>(j)];
    } else if (sum != 0) {
      firstNonZero = i;
    }
    b[static_cast<std::size_t>(i)] = sum;
  }
  for (int i = n - 1; i >= 0; --i) {
    if (progress.Aborted()) return false;
    if (i % ProgressEvery == 0) progress.Progress(90 + (5 * n + 1 - i) / n);
    double sum = b[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < n; ++j) sum -= a(i, j) * b[static_cast<std::size_t>(j)];
    b[static_cast<std::size_t>(i)] = sum / a(i, i);
  }
  return true;
}

// The kernel here lacks the lowered diagonal of the system, so at sample k the solved surface
// differs from the height by sigma * w[k].
Extended EvalRBF(const XYZSamples& s, const std::vector<double>& w, Extended sigma, Extended u,
                 Extended v) {
  Extended sum = 0;
  for (int k = 0; k < s.Count(); ++k) {
    const Extended du = s.X[static_cast<std::size_t>(k)] - u;
    const Extended dv = s.Y[static_cast<std::size_t>(k)] - v;
    sum += w[static_cast<std::size_t>(k)] * std::sqrt(sigma + du * du + dv * dv);
  }
  return sum;
}

bool GridByRBF(XYZSamples samples, const GridLimits& limits, int n, Extended sigma,
               GriddingProgress& progress, XYZGrid& grid) {
  PrepareRBFSamples(samples, limits);
  if (samples.Count() == 0) {
    SetError(ErrOutOfMemory);
    return false;
  }
  for (int k = 0; k < samples.Count(); ++k) {
    auto& x = samples.X[static_cast<std::size_t>(k)];
    auto& y = samples.Y[static_cast<std::size_t>(k)];
    x = U(limits, x);
    y = V(limits, y);
  }
  DenseMatrix a;
  std::vector<double> weights;
  std::vector<std::int32_t> pivots;
  BuildRBFSystem(samples, sigma, a, weights);
  const bool solved = DecomposeLU(a, pivots, progress) && SolveLU(a, pivots, weights, progress);
  // Tells an error from Abort, which leaves ErrorState alone and returns silently below.
  // ErrorState must be 0 on entry, or an old error would be shown as this run's.
  if (ErrorState != 0) {
    ShowAlert(ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState),
              AlertError, true);
    return false;
  }
  if (!solved) return false;
  // Frees the matrix before the grid is filled; for 4096 samples it takes 4096 * 4096 * 8 bytes,
  // 128 MiB.
  a = {};
  grid.N = n;
  grid.Z.assign(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1), 0);
  for (int i = 0; i <= n; ++i) {
    progress.Progress(Percent(5.0L * i / n) + 95);
    if (progress.Aborted()) return false;
    for (int j = 0; j <= n; ++j)
      grid.At(i, j) = EvalRBF(samples, weights, sigma, static_cast<Extended>(i) / n,
                              static_cast<Extended>(j) / n);
  }
  return true;
}

bool FitQuadratic(const XYZSamples& s, const std::vector<std::int32_t>& order, int k,
                  const std::vector<Extended>& d, std::array<Extended, 6>& c) {
  constexpr int Terms = 6;
  FitMatrix normal = ZeroFitMatrix(Terms);
  std::vector<Extended> rhs(Terms, 0), solution;
  for (int m = 0; m < k; ++m) {
    const auto sample = static_cast<std::size_t>(order[static_cast<std::size_t>(m)]);
    const Extended u = s.X[sample], v = s.Y[sample];
    const std::array<Extended, Terms> mono = {1, u, v, u * u, v * v, u * v};
    // d is read by position in order, not by sample number, so the two must have been sorted
    // together.
    const Extended w = 1 / d[static_cast<std::size_t>(m)];
    for (std::size_t p = 0; p < Terms; ++p) {
      for (std::size_t q = 0; q < Terms; ++q) normal[p][q] += mono[p] * mono[q] * w;
      rhs[p] += s.Z[sample] * mono[p] * w;
    }
  }
  c = {};
  // Kind 0: the coefficients as they are, none taken as a logarithm.
  if (!GaussJordan(0, normal, Terms, std::move(rhs), solution)) return false;
  std::copy_n(solution.begin(), Terms, c.begin());
  return true;
}

bool GridByQuadratic(const XYZSamples& samples, const GridLimits& limits, int n,
                     GriddingProgress& progress, XYZGrid& grid) {
  XYZSamples inside;
  for (int s = 0; s < samples.Count(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    const Extended u = U(limits, samples.X[k]), v = V(limits, samples.Y[k]);
    // Unlike the thinning, this keeps samples on the upper edges, where u or v is 1.
    if (u >= 0 && u <= 1 && v >= 0 && v <= 1) inside.Add(u, v, samples.Z[k]);
  }
  const int count = inside.Count();
  // n = 100 fits 150 samples a node and n = 10 the floor of 25; a smaller set is used whole.
  const int k = std::min(std::max(n * 3 / 2, 25), count);
  grid.N = n;
  grid.Z.assign(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1), 0);
  std::vector<Extended> d;
  std::vector<std::int32_t> order;
  std::array<Extended, 6> c{};
  for (int i = 0; i <= n; ++i) {
    progress.Progress(Percent(100.0L * i / n));
    if (progress.Aborted()) return false;
    const Extended p = static_cast<Extended>(i) / n;
    for (int j = 0; j <= n; ++j) {
      const Extended q = static_cast<Extended>(j) / n;
      d.resize(static_cast<std::size_t>(count));
      order.resize(static_cast<std::size_t>(count));
      for (int m = 0; m < count; ++m) {
        const auto mm = static_cast<std::size_t>(m);
        const Extended du = p - inside.X[mm], dv = q - inside.Y[mm];
        // The added 1 keeps the weight 1 / d finite when a node meets a sample: 1 there, down to
        // 1/3 at the opposite corner, where the squared distance is 2.
        d[mm] = du * du + dv * dv + 1;
        order[mm] = m;
      }
      HeapSortWithIndex(d, order);
      if (!FitQuadratic(inside, order, k, d, c)) {
        ShowMessage(ErrPlotSingularity);
        // Cleared once the message is shown, so the caller learns of the failure from false alone,
        // unlike after GridByRBF.
        ErrorState = 0;
        return false;
      }
      // The terms must keep the order of mono in FitQuadratic: c[4] goes with v * v and c[5] with
      // u * v.
      grid.At(i, j) = c[0] + c[1] * p + c[2] * q + c[3] * p * p + c[4] * q * q + c[5] * p * q;
    }
  }
  return true;
}

}  // namespace zol
