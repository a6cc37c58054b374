// Cost of the moist-air calls in compiled equations, their input changed on
// every call as in the solver's iterations: HumRat(T, P, R), the closed-form
// baseline, against WetBulb(T, P, R), Temperature(h, P, R), DewPoint(T, P, R)
// and Entropy(T, P, R).  Goals: WetBulb and Temperature(h, P, R) at most 30
// times HumRat, DewPoint at most 10 times; Entropy, which solves a steam
// state on temporary objects, is reported without a goal.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/compiled_call.h"
#include "bench/ratio_reporter.h"

namespace {

using namespace zol;

constexpr int Calls = 200000;

// Temperatures from 5 C to 45 C at 101.325 kPa, half saturated.
void BM_HumRat(benchmark::State& state) {
  Evaluate(state, "HumRat(AirH2O, T=x, P=z, R=0.5)", 5, 45);
}
BENCHMARK(BM_HumRat)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void BM_WetBulb(benchmark::State& state) {
  Evaluate(state, "WetBulb(AirH2O, T=x, P=z, R=0.5)", 5, 45);
}
BENCHMARK(BM_WetBulb)->Iterations(Calls / 10)->Unit(benchmark::kNanosecond);

// The enthalpies of 5 C to 45 C.
void BM_TemperatureH(benchmark::State& state) {
  Evaluate(state, "Temperature(AirH2O, h=x, P=z, R=0.5)", 12.6L, 129.5L);
}
BENCHMARK(BM_TemperatureH)->Iterations(Calls / 10)->Unit(benchmark::kNanosecond);

void BM_DewPoint(benchmark::State& state) {
  Evaluate(state, "DewPoint(AirH2O, T=x, P=z, R=0.5)", 5, 45);
}
BENCHMARK(BM_DewPoint)->Iterations(Calls / 4)->Unit(benchmark::kNanosecond);

void BM_Entropy(benchmark::State& state) {
  Evaluate(state, "Entropy(AirH2O, T=x, P=z, R=0.5)", 5, 45);
}
BENCHMARK(BM_Entropy)->Iterations(Calls / 100)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("WetBulb(T, P, R) / HumRat(T, P, R)", "BM_WetBulb", "BM_HumRat", 30);
    times.PrintRatio("Temperature(h, P, R) / HumRat(T, P, R)", "BM_TemperatureH", "BM_HumRat", 30);
    times.PrintRatio("DewPoint(T, P, R) / HumRat(T, P, R)", "BM_DewPoint", "BM_HumRat", 10);
    if (times.NsPerCall("BM_HumRat") > 0) {
      std::printf("Entropy(T, P, R) / HumRat(T, P, R): %.2f (no goal)\n",
                  times.NsPerCall("BM_Entropy") / times.NsPerCall("BM_HumRat"));
    }
  });
  return RunBenchmarks(argc, argv, reporter);
}
