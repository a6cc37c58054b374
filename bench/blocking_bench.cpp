// Blocking a model's equations: banded systems (each equation uses its own
// variable and its neighbours within 2) and random sparse ones (its own
// variable, hidden by a shuffle, and 4 others), of 1,000 to 12,000 unknowns.
// Growth from 1,000 to 12,000 should stay near linear.
// Blocking one structure again and again lets the processor learn it: a
// 1,000-equation blocking fits in the first-level cache, and its branches
// repeat exactly, which a 12,000 one cannot match.  The random systems are
// therefore measured eight different ones blocked in turn, as a model's
// blocks come.
// Goals: 12,000 equations blocked in at most 5 ms, banded and random (the
// random ones in turn), and t(12,000)/t(1,000) of the random systems in
// turn at most 36 (three times linear).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "bench/ratio_reporter.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "solver/blocking.h"
#include "tests/solver/equation_system_fixture.h"

namespace {

enum Shape { Banded, RandomSparse };

void AddSystem(zol::BlockRec* block, int n, Shape shape, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> perm(n + 1);
  for (int i = 0; i <= n; ++i) perm[i] = i;
  std::shuffle(perm.begin() + 1, perm.end(), rng);
  zol::test::AddUnknowns(n, block);
  for (int k = 1; k <= n; ++k) {
    std::vector<int> vars;
    if (shape == Banded) {
      for (int v = std::max(1, k - 2); v <= std::min(n, k + 2); ++v) vars.push_back(v);
    } else {
      vars.push_back(perm[k]);
      for (int j = 0; j < 4; ++j) vars.push_back(1 + static_cast<int>(rng() % n));
    }
    zol::test::AddEquation(vars, block);
  }
}

void Blocking(benchmark::State& state, Shape shape) {
  zol::ResetAllGlobalState();
  AddSystem(zol::MainBlock, static_cast<int>(state.range(0)), shape, 11);
  for (auto _ : state) {
    zol::BlockEquations(nullptr);
    benchmark::DoNotOptimize(zol::MainBlock->Blocks);
  }
  if (zol::ErrorState != 0) state.SkipWithError("blocking failed");
  state.counters["blocks"] = zol::MainBlock->Blocks;
}

// Eight random systems of the size, each in a block of its own (the main
// block and seven more), blocked in turn.
void BlockingInTurn(benchmark::State& state) {
  zol::ResetAllGlobalState();
  std::vector<zol::BlockRec*> blocks{zol::MainBlock};
  while (blocks.size() < 8) {
    zol::BlockRec* block = zol::NewBlock();
    zol::AllocateSparseArrays(block);
    blocks.push_back(block);
  }
  for (std::size_t k = 0; k < blocks.size(); ++k)
    AddSystem(blocks[k], static_cast<int>(state.range(0)), RandomSparse, 11 + k);
  std::size_t next = 0;
  for (auto _ : state) {
    zol::BlockEquations(blocks[next]);
    next = (next + 1) % blocks.size();
  }
  if (zol::ErrorState != 0) state.SkipWithError("blocking failed");
}

}  // namespace

BENCHMARK_CAPTURE(Blocking, Banded, Banded)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(12000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Blocking, RandomSparse, RandomSparse)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(12000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BlockingInTurn)->Arg(1000)->Arg(12000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    // Times are in milliseconds here.
    const auto printTime = [&run](const char* what, const std::string& name) {
      const double median = run.NsPerCall(name), least = run.LeastNsPerCall(name);
      if (median > 0)
        std::printf("%s 12,000: %.2f ms median, %.2f ms least (goal: at most 5 ms)\n", what, median,
                    least);
    };
    printTime("Banded", "Blocking/Banded/12000");
    printTime("Random, eight in turn,", "BlockingInTurn/12000");
    run.PrintRatio("random, eight in turn, t(12,000)/t(1,000)", "BlockingInTurn/12000",
                   "BlockingInTurn/1000", 36);
    const double repeated = run.NsPerCall("Blocking/RandomSparse/1000");
    if (repeated > 0) {
      std::printf(
          "for comparison, one random system repeated: 12,000 in %.2f ms, t(12,000)/t(1,000) "
          "%.2f from the medians, %.2f from the minima\n",
          run.NsPerCall("Blocking/RandomSparse/12000"),
          run.NsPerCall("Blocking/RandomSparse/12000") / repeated,
          run.LeastNsPerCall("Blocking/RandomSparse/12000") /
              run.LeastNsPerCall("Blocking/RandomSparse/1000"));
    }
  });
  return RunBenchmarks(argc, argv, reporter);
}
