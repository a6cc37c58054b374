// The property road solved in process (bench/property_road_models.h), as the
// Solve command compiles and solves it from the model text, against its
// plain-algebra baseline.  Each line is solved alone for its unknown, whose
// trials call the same state again: the call site's last answer serves them.
// Reports both and their ratio from the medians and from the minima;
// whole_road_bench times the same case through the zol process (goal there:
// at most 1.6).  The unit check that the Solve command of a run without a
// display makes after the solve is timed apart, on each solved model.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/model_solve.h"
#include "bench/property_road_models.h"
#include "bench/ratio_reporter.h"
#include "units/model_unit_check.h"
#include "units/units_table.h"

namespace {

void BM_PropertyLines(benchmark::State& state) { SolveModelText(state, PropertyRoadModel("\r\n")); }
BENCHMARK(BM_PropertyLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AlgebraLines(benchmark::State& state) { SolveModelText(state, AlgebraRoadModel("\r\n")); }
BENCHMARK(BM_AlgebraLines)->Unit(benchmark::kMillisecond)->Iterations(1);

// The unit check of every equation of the solved text, with the units table
// the program ships.
void CheckUnitsOfText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    state.PauseTiming();
    StartModel(text);
    zol::LoadUnitsTable(ZOL_BINARY_DIR "/data");
    zol::CheckOnlyMode = false;
    zol::SetUpEquations(false, false);
    state.ResumeTiming();
    zol::ClearUnitsCheck();
    benchmark::DoNotOptimize(zol::CheckModelUnits());
  }
}

void BM_PropertyLinesUnits(benchmark::State& state) {
  CheckUnitsOfText(state, PropertyRoadModel("\r\n"));
}
BENCHMARK(BM_PropertyLinesUnits)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AlgebraLinesUnits(benchmark::State& state) {
  CheckUnitsOfText(state, AlgebraRoadModel("\r\n"));
}
BENCHMARK(BM_AlgebraLinesUnits)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    // The times are in the benchmarks' unit, ms.
    std::printf("property lines %.0f ms, plain algebra %.0f ms (least %.0f and %.0f)\n",
                times.NsPerCall("BM_PropertyLines"), times.NsPerCall("BM_AlgebraLines"),
                times.LeastNsPerCall("BM_PropertyLines"), times.LeastNsPerCall("BM_AlgebraLines"));
    times.PrintRatio("property lines / plain algebra, in process", "BM_PropertyLines",
                     "BM_AlgebraLines", 1.6);
    if (times.NsPerCall("BM_AlgebraLinesUnits") > 0)
      std::printf(
          "their unit checks, property lines / plain algebra: %.2f\n",
          times.NsPerCall("BM_PropertyLinesUnits") / times.NsPerCall("BM_AlgebraLinesUnits"));
  });
  return RunBenchmarks(argc, argv, reporter);
}
