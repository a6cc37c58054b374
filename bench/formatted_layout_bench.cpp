// The formatted layout of a model of 10,000 equations (fractions, powers,
// roots, calls, property calls, units, Greek and subscripted names), measured
// with the fixed fake metrics, against compiling the same model without a
// solve.  The Formatted Equations window lays out every equation on its first
// paint, so the layout should take less than the compile.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/formatted_model.h"
#include "bench/ratio_reporter.h"
#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "tests/support/formatted_metrics_fake.h"
#include "windows/formatted/formatted_walk.h"

namespace {

constexpr int Equations = FormattedBenchEquations;

void Compile() {
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
  if (zol::ErrorState != 0) {
    std::fprintf(stderr, "compile error %d\n", zol::ErrorState);
    std::abort();
  }
}

void BM_CompileModel(benchmark::State& state) {
  const std::string text = FormattedBenchModel();
  for (auto _ : state) {
    state.PauseTiming();
    zol::ResetAllGlobalState();
    zol::EquationsText = text;
    state.ResumeTiming();
    Compile();
  }
  state.SetItemsProcessed(state.iterations() * Equations);
}
BENCHMARK(BM_CompileModel)->Unit(benchmark::kMillisecond);

void BM_LayOutModel(benchmark::State& state) {
  zol::ResetAllGlobalState();
  zol::EquationsText = FormattedBenchModel();
  Compile();
  zol::test::FakeFormattedMetrics metrics;
  zol::CurrentBlock = zol::MainBlock;
  long items = 0;
  for (auto _ : state) {
    // A fresh layout each time, as on a window's first paint: nothing it
    // remembers from an earlier pass helps.
    zol::FormattedLayout layout(metrics);
    zol::FormatPassState pass;
    for (zol::EquationRec* eqn = zol::MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      const zol::ItemList list = zol::doFormatEqn(layout, pass, *eqn, 0, 0);
      if (zol::ErrorState != 0) std::abort();
      items += static_cast<long>(list.size());
      benchmark::DoNotOptimize(list.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * Equations);
  state.counters["items_per_eqn"] =
      static_cast<double>(items) / static_cast<double>(state.iterations() * Equations);
}
BENCHMARK(BM_LayOutModel)->Unit(benchmark::kMillisecond);

void Summary(const RatioReporter& times) {
  times.PrintRatio("layout / compile of 10,000 equations", "BM_LayOutModel", "BM_CompileModel", 1);
}

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter(Summary);
  return RunBenchmarks(argc, argv, reporter);
}
