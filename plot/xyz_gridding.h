// The gridding of X-Y-Z plots: scattered table samples (x, y, z) turned into
// a square grid of heights over the plot's limits, either by a multiquadric
// radial basis interpolant (GridByRBF) or by local bi-quadratic polynomials
// fitted to the nearest samples (GridByQuadratic).  Dense samples are thinned
// to one a grid cell first (ThinSamples).
//
// Both methods work in normalised coordinates u = (x - XMin) / (XMax - XMin),
// v = (y - YMin) / (YMax - YMin); node (i, j) of an N-interval grid lies at
// u = i / N, v = j / N.  They report failures through ErrorState and their
// messages, and progress and Abort through a GriddingProgress.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

// The samples of one X-Y-Z plot, in data units.
struct XYZSamples {
  std::vector<Extended> X, Y, Z;
  int Count() const { return static_cast<int>(X.size()); }
  void Add(Extended x, Extended y, Extended z);
};

struct GridLimits {
  Extended XMin = 0, XMax = 1, YMin = 0, YMax = 1;
};

// The heights of the nodes (i, j), i and j = 0 .. N, column by column: node
// (i, j) at Z[i * (N + 1) + j], the order the band curve stores them in.
struct XYZGrid {
  int N = 0;
  std::vector<Extended> Z;
  Extended At(int i, int j) const {
    return Z[static_cast<std::size_t>(i) * static_cast<std::size_t>(N + 1) +
             static_cast<std::size_t>(j)];
  }
  Extended& At(int i, int j) {
    return Z[static_cast<std::size_t>(i) * static_cast<std::size_t>(N + 1) +
             static_cast<std::size_t>(j)];
  }
};

// What the gridding tells the dialog on the way: the percentage done, and
// whether the user pressed Abort.  The defaults show nothing and never
// abort (a headless run).
class GriddingProgress {
 public:
  virtual ~GriddingProgress() = default;
  virtual void Progress(int /*percent*/) {}
  virtual bool Aborted() { return false; }
};

// The grid intervals a side for a resolution track-bar position (0 .. 101):
// 50 to 100.
int GridIntervalsOf(int resolution, int resolutionMax = 101);

// The radial basis method solves a dense system of the samples: more than
// this many are thinned again on cells of a side of 64.
inline constexpr int MaxRBFSamples = 4096;
// Fewer samples than this cannot make a contour plot.
inline constexpr int MinContourSamples = 20;

// Keeps one sample a cell of a t x t grid over the limits, the first that
// falls into it, reordered cell by cell (x cell outermost); samples on the
// upper edges or outside the limits go.  Only sets of at least t * t - 6
// samples are thinned.  False, after message 433 with ErrorState 100, when
// fewer than 20 remain of a thinned set.
bool ThinSamples(XYZSamples& samples, const GridLimits& limits, int t);

// The same rule on cells of a side of 64 when more than MaxRBFSamples
// samples are given; samples with equal coordinates then become one whose
// height is their mean (two equal rows would make the system singular).
void PrepareRBFSamples(XYZSamples& samples, const GridLimits& limits);

// The grid of n intervals a side by radial basis functions of smoothing
// sigma (0: the surface passes through every sample).  False when there
// are no samples (ErrorState 75, nothing shown), when the system is
// singular (message 384 shown, ErrorState 384) or on Abort.
bool GridByRBF(XYZSamples samples, const GridLimits& limits, int n, Extended sigma,
               GriddingProgress& progress, XYZGrid& grid);

// The grid by weighted least-squares quadratics through the nearest samples
// of each node; samples outside the limits are left out.  False, after
// message 453 with ErrorState 0, when a node's normal equations are
// singular, and on Abort.
bool GridByQuadratic(const XYZSamples& samples, const GridLimits& limits, int n,
                     GriddingProgress& progress, XYZGrid& grid);

// --- the steps, for the tests and the benchmark

// A dense matrix of doubles, row by row.
struct DenseMatrix {
  int N = 0;
  std::vector<double> A;
  double& operator()(int i, int j) {
    return A[static_cast<std::size_t>(i) * static_cast<std::size_t>(N) +
             static_cast<std::size_t>(j)];
  }
  double operator()(int i, int j) const {
    return A[static_cast<std::size_t>(i) * static_cast<std::size_t>(N) +
             static_cast<std::size_t>(j)];
  }
};

// The multiquadric matrix sqrt(sigma + du^2 + dv^2) of the samples in
// normalised coordinates (u in X, v in Y), its diagonal lowered by sigma so
// that smoothing lets the surface leave the samples, and their heights.
void BuildRBFSystem(const XYZSamples& normalised, Extended sigma, DenseMatrix& a,
                    std::vector<double>& rhs);
// Crout's decomposition with implicit row scaling and partial pivoting, in
// place; pivots gets the row taken at each step.  False on a row of zeros
// (ErrorState 384) or on Abort.
bool DecomposeLU(DenseMatrix& a, std::vector<std::int32_t>& pivots, GriddingProgress& progress);
// Solves the decomposed system for rhs, in place.  False on Abort.
bool SolveLU(const DenseMatrix& a, const std::vector<std::int32_t>& pivots,
             std::vector<double>& rhs, GriddingProgress& progress);
// The interpolant of weights w at the normalised samples, at node (u, v).
Extended EvalRBF(const XYZSamples& normalised, const std::vector<double>& w, Extended sigma,
                 Extended u, Extended v);

// The coefficients c0 .. c5 of c0 + c1 u + c2 v + c3 u^2 + c4 v^2 + c5 uv
// fitted to the first k of the samples in order, sample s weighted 1 / d[s].
// The normal equations are solved by GaussJordan: false (ErrorState 384)
// when they are singular.
bool FitQuadratic(const XYZSamples& normalised, const std::vector<std::int32_t>& order, int k,
                  const std::vector<Extended>& d, std::array<Extended, 6>& c);

}  // namespace zol
