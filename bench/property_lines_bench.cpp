// Property lines solved in process, as the Solve command compiles and solves
// them from the model text: 5,000 lines
//   h[k] = Enthalpy(Steam_IAPWS, T=T_k, P=1000)
// each followed by
//   T[k] = Temperature(Steam_IAPWS, P=1000, h=h[k] + 10)
// with T_k = 150 + 0.05 k written out, so that no state repeats.  Each line
// is solved alone for its unknown, whose trials call the same state again:
// the call site's last answer serves them.  Baseline: the same 10,000 lines
// in plain algebra, h[k] = 2000 + 3*T_k + sin(k) and
// T[k] = (h[k] + 10 - 2000)/3 + cos(k).  Reports both and their ratio from
// the medians and from the minima; whole_road_bench times the same case
// through the zol process (goal there: at most 2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"

namespace {

constexpr int Lines = 5000;

std::string Number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", x);
  return text;
}

std::string PropertyModel() {
  std::string text;
  for (int k = 1; k <= Lines; ++k) {
    const std::string K = std::to_string(k), T = Number(150 + 0.05 * k);
    text += "h[" + K + "] = Enthalpy(Steam_IAPWS, T=" + T + ", P=1000)\r\n";
    text += "T[" + K + "] = Temperature(Steam_IAPWS, P=1000, h=h[" + K + "] + 10)\r\n";
  }
  return text;
}

std::string AlgebraModel() {
  std::string text;
  for (int k = 1; k <= Lines; ++k) {
    const std::string K = std::to_string(k), T = Number(150 + 0.05 * k);
    text += "h[" + K + "] = 2000 + 3*" + T + " + sin(" + K + ")\r\n";
    text += "T[" + K + "] = (h[" + K + "] + 10 - 2000)/3 + cos(" + K + ")\r\n";
  }
  return text;
}

void BM_PropertyLines(benchmark::State& state) { SolveModelText(state, PropertyModel()); }
BENCHMARK(BM_PropertyLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AlgebraLines(benchmark::State& state) { SolveModelText(state, AlgebraModel()); }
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
