/*
 * Checks how scattered samples become a regular grid of heights: first thinning to one sample a
 * cell, then a radial basis surface or a least squares quadratic. The samples come from known
 * functions, so the grid can be compared with the function at its nodes. Failures are told apart
 * by the return value, the shared ErrorState and the last alert of the fake user interface, and
 * these do not always go together. The linear solver is tested last, by itself.
 */
#include "plot/xyz_gridding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/error_state.h"
#include "core/gauss_jordan.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

const GridLimits Unit{0, 1, 0, 1};

// Never aborts; counts the calls.
struct CountingProgress : GriddingProgress {
  // With abortAfterPolls at -1 the polls are neither counted nor answered with an abort. At 3, the
  // fourth poll aborts.
  int reports = 0, polls = 0, abortAfterPolls = -1;
  void Progress(int) override { ++reports; }
  bool Aborted() override { return abortAfterPolls >= 0 && ++polls > abortAfterPolls; }
};

// Samples include both edges of the unit square, so side must be at least 2. With x outermost,
// sample (i, j) has index side * i + j.
XYZSamples Lattice(int side, double (*f)(double, double)) {
  XYZSamples s;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      const double u = static_cast<double>(i) / (side - 1), v = static_cast<double>(j) / (side - 1);
      s.Add(u, v, f(u, v));
    }
  return s;
}

std::string LastAlert() {
  return test::FakeUI().alerts.empty() ? "" : test::FakeUI().alerts.back().text;
}

TEST(XYZGridding, GridIntervalsFollowTheResolution) {
  for (auto [position, intervals] : {std::pair{25, 62}, {100, 99}, {101, 100}, {0, 50}})
    EXPECT_EQ(GridIntervalsOf(position), intervals) << position;
}

TEST(XYZGridding, ThinningKeepsOneSampleACellInCellOrder) {
  XYZSamples s;
  for (int i = 0; i <= 99; ++i)
    for (int j = 0; j <= 99; ++j) s.Add(i / 99.0L, j / 99.0L, i * 1000 + j);
  ASSERT_TRUE(ThinSamples(s, Unit, 62));
  // 62 * 62 = 3844. The samples are 1/99 apart, closer than the cell width of 1/62, so no cell is
  // empty. Those at exactly 1 would fall in cell 62, beyond the last, and are not kept.
  ASSERT_EQ(s.Count(), 3844);
  // Each kept sample lies in its own cell, cells ascending x outermost.
  for (int k = 0; k < s.Count(); ++k) {
    EXPECT_LT(s.X[k], 1);
    EXPECT_LT(s.Y[k], 1);
    // Cells are numbered with x outermost: the place (0.5, 0.5) is in cell 31 * 62 + 31 = 1953.
    const int cell =
        static_cast<int>(std::trunc(s.X[k] * 62)) * 62 + static_cast<int>(std::trunc(s.Y[k] * 62));
    if (k > 0) {
      const int before = static_cast<int>(std::trunc(s.X[k - 1] * 62)) * 62 +
                         static_cast<int>(std::trunc(s.Y[k - 1] * 62));
      EXPECT_LT(before, cell);
    }
  }
  // One sample fewer than t * t - 6 is left as it is, crowded or not.
  XYZSamples below;
  for (int k = 0; k < 3837; ++k) below.Add(0.001L, 0.001L, k);
  ASSERT_TRUE(ThinSamples(below, Unit, 62));
  EXPECT_EQ(below.Count(), 3837);
  // 10000 samples at t = 100 (9994 or more are thinned) keep more than the
  // radial basis system carries; they are thinned again on 64 x 64 cells.
  XYZSamples dense;
  for (int i = 0; i <= 99; ++i)
    for (int j = 0; j <= 99; ++j) dense.Add(i / 99.0L, j / 99.0L, 0);
  ASSERT_TRUE(ThinSamples(dense, Unit, 100));
  // Makes sure that the first thinning leaves an excess, since otherwise the second would have
  // nothing to do.
  EXPECT_GT(dense.Count(), MaxRBFSamples);
  PrepareRBFSamples(dense, Unit);
  EXPECT_LE(dense.Count(), MaxRBFSamples);
}

TEST(XYZGridding, SmallSetsAreNotThinnedButAThinnedSetOf19Fails) {
  XYZSamples few = Lattice(3, [](double u, double v) { return u + v; });
  EXPECT_TRUE(ThinSamples(few, Unit, 62));
  EXPECT_EQ(few.Count(), 9);
  // 3838 samples all in one cell but 18 others: 19 kept.
  XYZSamples crowded;
  for (int k = 0; k < 3838; ++k) crowded.Add(0.001L, 0.001L, k);
  // Steps of 1/20 are 3.1 cells wide, so these 18 lie in cells of their own and the crowd adds one
  // more.
  for (int k = 1; k <= 18; ++k) crowded.Add(k / 20.0L, 0.5L, k);
  EXPECT_FALSE(ThinSamples(crowded, Unit, 62));
  EXPECT_EQ(ErrorState, 100);
  EXPECT_EQ(LastAlert(), "There is not enough data to prepare the contour plot.");
}

TEST(XYZGridding, RadialBasisInterpolatesSamplesOnNodes) {
  // A 5 x 5 lattice on nodes of the 100-interval grid (every 25th node).
  const auto f = [](double u, double v) { return std::sin(3 * u) + v * v; };
  const XYZSamples s = Lattice(5, f);
  CountingProgress progress;
  XYZGrid grid;
  // With smoothing 0 the surface must pass through the samples. The tolerance has an absolute part
  // because the function is 0 at the origin, where a relative one would allow nothing.
  ASSERT_TRUE(GridByRBF(s, Unit, 100, 0, progress, grid));
  ASSERT_EQ(grid.Z.size(), 101u * 101u);
  for (int i = 0; i <= 100; i += 25)
    for (int j = 0; j <= 100; j += 25)
      EXPECT_NEAR(grid.At(i, j), f(i / 100.0, j / 100.0),
                  1E-9 * std::fabs(f(i / 100.0, j / 100.0)) + 1E-12);
  EXPECT_GT(progress.reports, 0);
  // Smoothing lets the surface leave the samples.
  ASSERT_TRUE(GridByRBF(s, Unit, 100, 0.1L, progress, grid));
  double largest = 0;
  for (int i = 0; i <= 100; i += 25)
    for (int j = 0; j <= 100; j += 25)
      largest = std::max(largest,
                         std::fabs(static_cast<double>(grid.At(i, j)) - f(i / 100.0, j / 100.0)));
  EXPECT_GT(largest, 1E-6);
}

TEST(XYZGridding, RadialBasisFailures) {
  CountingProgress progress;
  XYZGrid grid;
  XYZSamples one;
  one.Add(0.5L, 0.5L, 1);
  EXPECT_FALSE(GridByRBF(one, Unit, 50, 0, progress, grid));
  EXPECT_EQ(ErrorState, 384);
  EXPECT_EQ(LastAlert(), "Singularity encountered.");

  // The error state stays set until it is cleared, so it is reset by hand between the cases. The
  // alert count is taken now because an empty set must fail with 75 and show nothing.
  ErrorState = 0;
  const auto shown = test::FakeUI().alerts.size();
  EXPECT_FALSE(GridByRBF(XYZSamples{}, Unit, 50, 0, progress, grid));
  EXPECT_EQ(ErrorState, 75);
  EXPECT_EQ(test::FakeUI().alerts.size(), shown);
  ErrorState = 0;

  // Abort during the decomposition: no grid, no error.
  CountingProgress aborting;
  // An abort returns false like a failure; only the untouched error state tells the two apart.
  aborting.abortAfterPolls = 3;
  EXPECT_FALSE(
      GridByRBF(Lattice(6, [](double u, double) { return u; }), Unit, 50, 0, aborting, grid));
  EXPECT_EQ(ErrorState, 0);
}

TEST(XYZGridding, EqualPlacesMergeAndCollinearSamplesGrid) {
  XYZSamples s = Lattice(3, [](double u, double v) { return 2.0 + 0 * u * v; });
  s.Add(0.5L, 0.5L, 1);
  // Index 3 * 1 + 1 = 4 is the centre. Unmerged, two heights at one place would ask the surface
  // for two values at once; merged they give (3 + 1) / 2 = 2, which is expected at node (25, 25).
  s.Z[4] = 3;  // the lattice sample at (0.5, 0.5): heights 3 and 1 there
  CountingProgress progress;
  XYZGrid grid;
  ASSERT_TRUE(GridByRBF(s, Unit, 50, 0, progress, grid));
  EXPECT_NEAR(grid.At(25, 25), 2, 1E-9);

  XYZSamples line;
  // All places lie on the line y = x, which must not count as singular.
  for (int k = 0; k < 25; ++k) line.Add(k / 24.0L, k / 24.0L, k);
  EXPECT_TRUE(GridByRBF(line, Unit, 50, 0, progress, grid));
  EXPECT_EQ(ErrorState, 0);
}

TEST(XYZGridding, BiQuadraticReproducesAQuadratic) {
  // The function takes places scaled to 0..1, while the samples are stored in data units: u = 0.5
  // is stored as x = 15. The fit has six coefficients, so 30 samples determine it and the
  // quadratic comes back at every node.
  const auto f = [](Extended u, Extended v) {
    return 1 + 2 * u + 3 * v + 4 * u * u + 5 * v * v + 6 * u * v;
  };
  // Scattered samples in data units over limits 10..20 and -1..1, and two
  // outside the limits that must not count.
  const GridLimits limits{10, 20, -1, 1};
  // A fixed seed makes the run repeatable.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  XYZSamples s;
  for (int k = 0; k < 30; ++k) {
    const Extended u = unit(random), v = unit(random);
    s.Add(10 + 10 * u, -1 + 2 * v, f(u, v));
  }
  s.Add(25, 0, 1E6);
  s.Add(15, -3, -1E6);
  CountingProgress progress;
  XYZGrid grid;
  ASSERT_TRUE(GridByQuadratic(s, limits, 50, progress, grid));
  for (int i = 0; i <= 50; ++i)
    for (int j = 0; j <= 50; ++j)
      ASSERT_NEAR(grid.At(i, j), f(i / 50.0L, j / 50.0L), 1E-9) << i << " " << j;
}

TEST(XYZGridding, BiQuadraticOnTheLowerYLimitIsSingular) {
  XYZSamples s;
  // With y on its lower limit the scaled v is 0, so the terms in v, v * v and u * v vanish and
  // their coefficients cannot be found. This failure shows an alert but leaves the error state at
  // 0, unlike the radial basis one.
  for (int k = 0; k < 30; ++k) s.Add(k / 29.0L, 0, k);
  CountingProgress progress;
  XYZGrid grid;
  EXPECT_FALSE(GridByQuadratic(s, Unit, 50, progress, grid));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(LastAlert(),
            "Singularity encountered while preparing the plot - try using a higher resolution or "
            "the Radial Basis Method.");
}

TEST(XYZGridding, NormalEquationsSolveByFullPivoting) {
  // A permuted, well-conditioned system of the quadratic's size with a
  // known solution.
  FitMatrix n = ZeroFitMatrix(6);
  const std::array<Extended, 6> x = {1, -2, 3, -4, 5, -6};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) n[i][j] = (i + 2 * j) % 6 == 0 ? 10 : 1.0L / (1 + i + j);
  // The right side is the matrix times the chosen x, so the solver has to return x.
  std::vector<Extended> b(6, 0), solved;
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) b[i] += n[i][j] * x[j];
  // Copied before the solve, so that the singular case starts from the original matrix. Its row of
  // zeros leaves no pivot for one unknown.
  FitMatrix singular = n;
  ASSERT_TRUE(GaussJordan(0, n, 6, b, solved));
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(solved[i], x[i], 1E-15);
  singular[2].assign(6, 0);
  EXPECT_FALSE(GaussJordan(0, singular, 6, b, solved));
  EXPECT_EQ(ErrorState, 384);
}

}  // namespace
}  // namespace zol
