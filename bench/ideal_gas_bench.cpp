// Cost of the ideal-gas property calls in compiled equations, their input
// changed on every call as in the solver's iterations: Enthalpy(Air, T),
// Entropy(Air, T, P), the temperature searches Temperature(Air, h) and
// Temperature(Air, s, P), Enthalpy(CO2, T) and Viscosity(Air, T).  Reports
// ns and heap allocations per call (goal: 0; bench/allocation_counter.h
// counts them) and the ratios: each temperature search at most 12 times the
// call it inverts, Enthalpy(CO2, T) at most 1.5 times Enthalpy(Air, T).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/compiled_call.h"
#include "bench/ratio_reporter.h"

namespace {

using namespace zol;

constexpr int Calls = 2000000;

void BM_EnthalpyAir(benchmark::State& state) { Evaluate(state, "Enthalpy(Air, T=x)", -150, 1500); }
BENCHMARK(BM_EnthalpyAir)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void BM_EntropyAir(benchmark::State& state) {
  Evaluate(state, "Entropy(Air, T=x, P=z)", -150, 1500);
}
BENCHMARK(BM_EntropyAir)->Iterations(Calls)->Unit(benchmark::kNanosecond);

// The enthalpies and entropies of -150 C to 1500 C at 101.325 kPa.
void BM_TemperatureAirH(benchmark::State& state) {
  Evaluate(state, "Temperature(Air, h=x)", 123.1L, 1970.2L);
}
BENCHMARK(BM_TemperatureAirH)->Iterations(Calls / 4)->Unit(benchmark::kNanosecond);

void BM_TemperatureAirSP(benchmark::State& state) {
  Evaluate(state, "Temperature(Air, s=x, P=z)", 4.81L, 7.64L);
}
BENCHMARK(BM_TemperatureAirSP)->Iterations(Calls / 4)->Unit(benchmark::kNanosecond);

void BM_EnthalpyCO2(benchmark::State& state) { Evaluate(state, "Enthalpy(CO2, T=x)", -70, 1500); }
BENCHMARK(BM_EnthalpyCO2)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void BM_ViscosityAir(benchmark::State& state) {
  Evaluate(state, "Viscosity(Air, T=x)", -150, 1500);
}
BENCHMARK(BM_ViscosityAir)->Iterations(Calls)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("Temperature(Air, h) / Enthalpy(Air, T)", "BM_TemperatureAirH",
                     "BM_EnthalpyAir", 12);
    times.PrintRatio("Temperature(Air, s, P) / Entropy(Air, T, P)", "BM_TemperatureAirSP",
                     "BM_EntropyAir", 12);
    times.PrintRatio("Enthalpy(CO2, T) / Enthalpy(Air, T)", "BM_EnthalpyCO2", "BM_EnthalpyAir",
                     1.5);
  });
  return RunBenchmarks(argc, argv, reporter);
}
