// The property road solved in process (bench/property_road_models.h), as the
// Solve command compiles and solves it from the model text, against its
// plain-algebra baseline.  Each line is solved alone for its unknown, whose
// trials call the same state again: the call site's last answer serves them.
// Reports both and their ratio from the medians and from the minima;
// whole_road_bench times the same case through the zol process (goal there:
// at most 2).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/model_solve.h"
#include "bench/property_road_models.h"
#include "bench/ratio_reporter.h"

namespace {

void BM_PropertyLines(benchmark::State& state) { SolveModelText(state, PropertyRoadModel("\r\n")); }
BENCHMARK(BM_PropertyLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AlgebraLines(benchmark::State& state) { SolveModelText(state, AlgebraRoadModel("\r\n")); }
BENCHMARK(BM_AlgebraLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    // The times are in the benchmarks' unit, ms.
    std::printf("property lines %.0f ms, plain algebra %.0f ms (least %.0f and %.0f)\n",
                times.NsPerCall("BM_PropertyLines"), times.NsPerCall("BM_AlgebraLines"),
                times.LeastNsPerCall("BM_PropertyLines"), times.LeastNsPerCall("BM_AlgebraLines"));
    times.PrintRatio("property lines / plain algebra, in process", "BM_PropertyLines",
                     "BM_AlgebraLines", 2);
  });
  return RunBenchmarks(argc, argv, reporter);
}
