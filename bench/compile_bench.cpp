// Compiling a model of n chained equations, x[i] = f(x[i-1]) written out
// line by line: the time should grow about linearly, so time(12000) is
// about 12 times time(1000).  A recompile of the unchanged text takes the
// compiled equations over.  Each reports its heap allocations per equation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/allocation_counter.h"
#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"

namespace {

std::string ChainModel(int n) {
  std::string text = "x[1] = 1\r\n";
  for (int i = 2; i <= n; ++i) {
    const std::string previous = "x[" + std::to_string(i - 1) + "]";
    text += "x[" + std::to_string(i) + "] = 0.5*" + previous + " + " + std::to_string(i) +
            "/(1 + " + previous + "^2)\r\n";
  }
  return text;
}

void Compile() {
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
  if (zol::ErrorState != 0) std::abort();
}

void CountAllocations(benchmark::State& state, long allocations) {
  state.counters["allocs_per_eqn"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
}

void BM_CompileChain(benchmark::State& state) {
  const std::string text = ChainModel(static_cast<int>(state.range(0)));
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    zol::ResetAllGlobalState();
    zol::EquationsText = text;
    state.ResumeTiming();
    const long before = Allocations.load();
    Compile();
    allocations += Allocations.load() - before;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  CountAllocations(state, allocations);
}
BENCHMARK(BM_CompileChain)->Arg(1000)->Arg(4000)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_RecompileUnchangedChain(benchmark::State& state) {
  zol::ResetAllGlobalState();
  zol::EquationsText = ChainModel(static_cast<int>(state.range(0)));
  Compile();
  long allocations = 0;
  for (auto _ : state) {
    const long before = Allocations.load();
    Compile();
    allocations += Allocations.load() - before;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  CountAllocations(state, allocations);
}
BENCHMARK(BM_RecompileUnchangedChain)->Arg(1000)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
