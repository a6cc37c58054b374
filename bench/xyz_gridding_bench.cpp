// The gridding and tracing of X-Y-Z plots against the work they cannot
// avoid:
// - the decomposition of the radial basis system of 1,000 and 2,000 samples
//   against a plain triple-loop product of two dense matrices of the same
//   size (Crout's method does about a third of the product's operations:
//   goal at most 1), and the whole gridding of 2,000 against 1,000 samples
//   (cubic: about 8);
// - tracing 50 levels on a 200 x 200 grid of a smooth surface against a
//   loop that reads the three heights of every triangle for each level
//   (goal: within 3 times that, and under 0.2 s).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/error_state.h"
#include "plot/xyz_curves.h"
#include "plot/xyz_gridding.h"

namespace {

using namespace zol;

constexpr int TraceGrid = 200, TraceLevels = 50;

XYZSamples Scattered(int n) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  XYZSamples s;
  for (int k = 0; k < n; ++k) {
    const double u = unit(random), v = unit(random);
    s.Add(u, v, std::sin(4 * u) * std::cos(3 * v));
  }
  return s;
}

void BM_RBFGridding(benchmark::State& state) {
  const XYZSamples samples = Scattered(static_cast<int>(state.range(0)));
  GriddingProgress quiet;
  for (auto _ : state) {
    XYZGrid grid;
    if (!GridByRBF(samples, {0, 1, 0, 1}, GridIntervalsOf(25), 0, quiet, grid)) std::abort();
    benchmark::DoNotOptimize(grid.Z.data());
  }
}
BENCHMARK(BM_RBFGridding)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RBFDecomposition(benchmark::State& state) {
  XYZSamples samples = Scattered(static_cast<int>(state.range(0)));
  GriddingProgress quiet;
  DenseMatrix built;
  std::vector<double> rhs;
  BuildRBFSystem(samples, 0, built, rhs);
  for (auto _ : state) {
    state.PauseTiming();
    DenseMatrix a = built;
    std::vector<std::int32_t> pivots;
    state.ResumeTiming();
    if (!DecomposeLU(a, pivots, quiet)) std::abort();
    benchmark::DoNotOptimize(a.A.data());
  }
}
BENCHMARK(BM_RBFDecomposition)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// C = A B by the textbook loop, row by row.
void BM_DenseProduct(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<double> a(n * n, 1.0 / 3), b(n * n, 2.0 / 3), c(n * n);
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        double sum = 0;
        for (std::size_t k = 0; k < n; ++k) sum += a[i * n + k] * b[k * n + j];
        c[i * n + j] = sum;
      }
    benchmark::DoNotOptimize(c.data());
  }
}
BENCHMARK(BM_DenseProduct)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

XYZGrid SmoothGrid() {
  XYZGrid g;
  g.N = TraceGrid;
  g.Z.resize(static_cast<std::size_t>((TraceGrid + 1) * (TraceGrid + 1)));
  for (int i = 0; i <= TraceGrid; ++i)
    for (int j = 0; j <= TraceGrid; ++j)
      g.At(i, j) = std::sin(6.0L * i / TraceGrid) + std::cos(5.0L * j / TraceGrid);
  return g;
}

void BM_TraceLevels(benchmark::State& state) {
  const XYZGrid g = SmoothGrid();
  for (auto _ : state) {
    std::size_t points = 0;
    for (int l = 0; l < TraceLevels; ++l)
      points += TraceIsoline(g, {0, 1, 0, 1}, -2 + 4.0L * l / TraceLevels).size();
    benchmark::DoNotOptimize(points);
  }
}
BENCHMARK(BM_TraceLevels)->Unit(benchmark::kMillisecond);

// Reads the three heights of both triangles of every cell for each level.
void BM_ReadTriangles(benchmark::State& state) {
  const XYZGrid g = SmoothGrid();
  for (auto _ : state) {
    Extended sum = 0;
    for (int l = 0; l < TraceLevels; ++l)
      for (int i = 0; i < TraceGrid; ++i)
        for (int j = 0; j < TraceGrid; ++j) {
          const Extended a = g.At(i, j), b = g.At(i + 1, j + 1);
          sum += a + b + g.At(i + 1, j);
          sum += a + b + g.At(i, j + 1);
        }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadTriangles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    for (const char* n : {"1000", "2000"})
      run.PrintRatio("radial basis decomposition / dense product",
                     std::string("BM_RBFDecomposition/") + n, std::string("BM_DenseProduct/") + n,
                     1);
    run.PrintRatio("radial basis gridding, 2000 / 1000 samples", "BM_RBFGridding/2000",
                   "BM_RBFGridding/1000", 8);
    run.PrintRatio("tracing 50 levels / reading the triangles", "BM_TraceLevels",
                   "BM_ReadTriangles", 3);
  });
  return RunBenchmarks(argc, argv, reporter);
}
