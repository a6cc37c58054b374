// Factorising and solving one Jacobian: our sparse LU against Eigen's SparseLU
// with its COLAMD ordering on the same systems (banded with half-bandwidth 3
// and 20, and random with about 5 entries a row), both in 80-bit reals.
// Before each of our iterations the values are refilled (untimed), as the
// Jacobian pass of a Newton iteration does.  Ours and EigenLU order the
// columns afresh every time (a block's first iteration); OursKept keeps the
// column order, and EigenRefactor the pattern analysis, from the first
// iteration (the later iterations).  "entries" counts the factors' entries.
#include <benchmark/benchmark.h>

#include <Eigen/SparseLU>
#include <map>
#include <random>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "solver/sparse_analysis.h"
#include "solver/sparse_lu.h"
#include "tests/solver/sparse_fixture.h"

namespace {

using zol::Extended;
using zol::test::MatrixEntry;

enum Shape { Band3, Band20, Random5 };

std::vector<MatrixEntry> MakeSystem(Shape shape, int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> value(-1, 1);
  std::map<std::pair<int, int>, Extended> cells;
  for (int r = 1; r <= n; ++r) {
    if (shape == Random5) {
      cells[{r, r}] = 4 + value(rng);
      for (int k = 0; k < 4; ++k) cells[{r, 1 + static_cast<int>(rng() % n)}] = value(rng);
      continue;
    }
    const int half = shape == Band3 ? 3 : 20;
    for (int c = std::max(1, r - half); c <= std::min(n, r + half); ++c) {
      cells[{r, c}] = c == r ? 2.0 * half + value(rng) : value(rng);
    }
  }
  std::vector<MatrixEntry> entries;
  for (const auto& [rc, v] : cells) entries.push_back({rc.first, rc.second, v});
  return entries;
}

void Ours(benchmark::State& state, Shape shape, bool keepAnalysis) {
  zol::ResetAllGlobalState();
  const int n = static_cast<int>(state.range(0));
  const auto entries = MakeSystem(shape, n);
  zol::test::LoadMatrix(n, entries);
  std::vector<std::pair<zol::SparseMatrixRecordType*, Extended>> jacobian;
  for (int r = 1; r <= n; ++r) {
    for (auto* e = zol::MainBlock->RowHead[r]; e; e = e->RowNext)
      jacobian.emplace_back(e, e->Value);
  }
  std::vector<Extended> rhs(n + 1, 1);
  for (auto _ : state) {
    state.PauseTiming();  // the Jacobian pass, not part of the solve
    for (auto& [element, value] : jacobian) element->Value = value;
    if (!keepAnalysis) zol::ForgetSparseAnalyses(nullptr);
    state.ResumeTiming();
    std::fill(rhs.begin(), rhs.end(), Extended(1));
    zol::SparseLUSolve(rhs);
    benchmark::DoNotOptimize(rhs.data());
  }
  if (zol::ErrorState != 0) state.SkipWithError("singular");
  state.counters["entries"] = static_cast<double>(zol::LastFactorEntries);
}

void EigenLU(benchmark::State& state, Shape shape, bool keepAnalysis) {
  const int n = static_cast<int>(state.range(0));
  const auto entries = MakeSystem(shape, n);
  std::vector<Eigen::Triplet<Extended>> triplets;
  for (const auto& e : entries) triplets.emplace_back(e.row - 1, e.col - 1, e.value);
  Eigen::SparseMatrix<Extended> a(n, n);
  a.setFromTriplets(triplets.begin(), triplets.end());
  a.makeCompressed();
  Eigen::Matrix<Extended, Eigen::Dynamic, 1> b =
      Eigen::Matrix<Extended, Eigen::Dynamic, 1>::Ones(n);
  Eigen::SparseLU<Eigen::SparseMatrix<Extended>, Eigen::COLAMDOrdering<int>> lu;
  lu.analyzePattern(a);
  for (auto _ : state) {
    if (keepAnalysis) {
      lu.factorize(a);
    } else {
      lu.compute(a);
    }
    Eigen::Matrix<Extended, Eigen::Dynamic, 1> x = lu.solve(b);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["entries"] = static_cast<double>(lu.nnzL() + lu.nnzU());
}

}  // namespace

// Ours and Eigen's side by side for each size, so that one run compares them.
#define SHAPE_BENCH(shape, size)                                                               \
  BENCHMARK_CAPTURE(Ours, shape, shape, false)->Arg(size)->Unit(benchmark::kMillisecond);      \
  BENCHMARK_CAPTURE(EigenLU, shape, shape, false)->Arg(size)->Unit(benchmark::kMillisecond);   \
  BENCHMARK_CAPTURE(Ours, shape##Kept, shape, true)->Arg(size)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(EigenLU, shape##Refactor, shape, true)                                     \
      ->Arg(size)                                                                              \
      ->Unit(benchmark::kMillisecond);
#define SHAPE_SIZES(shape) \
  SHAPE_BENCH(shape, 1000) SHAPE_BENCH(shape, 4000) SHAPE_BENCH(shape, 12000)

SHAPE_SIZES(Band3)
SHAPE_SIZES(Band20)
SHAPE_SIZES(Random5)

BENCHMARK_MAIN();
