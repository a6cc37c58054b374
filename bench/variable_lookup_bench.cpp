// Time of one FindVariable as a block fills: the name hash should keep it
// flat from a hundred variables to the 12000 a block may hold.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "compiler/variables.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_lookup.h"

namespace {

std::vector<std::string> FillBlock(int count) {
  zol::ResetAllGlobalState();
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    // A mix of plain names and array elements, as models have them.
    names.push_back(i % 3 == 0 ? "T[" + std::to_string(i) + "]" : "VAR_" + std::to_string(i));
    zol::CreateVariable(names.back());
  }
  return names;
}

void BM_FindVariable(benchmark::State& state) {
  const std::vector<std::string> names = FillBlock(static_cast<int>(state.range(0)));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zol::FindVariable(names[next]));
    next = (next + 7919) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindVariable)->Arg(100)->Arg(1000)->Arg(12000);

void BM_CreateBlockOf(benchmark::State& state) {
  for (auto _ : state) FillBlock(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CreateBlockOf)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
