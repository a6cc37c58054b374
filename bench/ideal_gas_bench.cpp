// Cost of the ideal-gas property calls in compiled equations, their input
// changed on every call as in the solver's iterations: Enthalpy(Air, T),
// Entropy(Air, T, P), the temperature searches Temperature(Air, h) and
// Temperature(Air, s, P), Enthalpy(CO2, T) and Viscosity(Air, T).  Reports
// ns and heap allocations per call (goal: 0; bench/allocation_counter.h
// counts them) and the ratios: each temperature search at most 12 times the
// call it inverts, Enthalpy(CO2, T) at most 1.5 times Enthalpy(Air, T).
// The gases of NASA.DAT and of user files: Enthalpy and Entropy of OH and
// the searches Temperature(OH, h) and Temperature(TestGas, h), each against
// the T-P call Enthalpy(Steam_IAPWS, T, P) (goal: at most 0.2 times).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/compiled_call.h"
#include "bench/ratio_reporter.h"
#include "core/folders.h"
#include "core/substance_table.h"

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

// The generated NASA.DAT of the build tree.
void UseBuildNasaDat() { ProgramFolder = ZOL_BINARY_DIR; }

void BM_EnthalpyOH(benchmark::State& state) {
  Evaluate(state, "Enthalpy(OH, T=x)", -70, 1500, UseBuildNasaDat);
}
BENCHMARK(BM_EnthalpyOH)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void BM_EntropyOH(benchmark::State& state) {
  Evaluate(state, "Entropy(OH, T=x, P=z)", -70, 1500, UseBuildNasaDat);
}
BENCHMARK(BM_EntropyOH)->Iterations(Calls)->Unit(benchmark::kNanosecond);

// The enthalpies of -70 C to 1500 C.
void BM_TemperatureOHH(benchmark::State& state) {
  Evaluate(state, "Temperature(OH, h=x)", 2023.4L, 4895.6L, UseBuildNasaDat);
}
BENCHMARK(BM_TemperatureOHH)->Iterations(Calls / 4)->Unit(benchmark::kNanosecond);

// A user library holding TestGas, a constant cp of 29.1 kJ/kmol-K.
void UseTestGasLibrary() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zol_bench_gases";
  std::filesystem::create_directories(folder / "USERLIB");
  std::ofstream file(folder / "USERLIB" / "TestGas.IDG", std::ios::trunc);
  file << "TestGas\n28\n100\n200\n2000\n29.1 0\n";
  for (int pair = 2; pair <= 10; ++pair) file << "0 0\n";
  file << "298.15\n100\n1000\n200\n";
  file.close();
  DataFolder = folder.string();
  BuildSubstanceTable();
}

// The enthalpies of -70 C to 1500 C.
void BM_TemperatureTestGasH(benchmark::State& state) {
  Evaluate(state, "Temperature(TestGas, h=x)", -63.0L, 1568.7L, UseTestGasLibrary);
}
BENCHMARK(BM_TemperatureTestGasH)->Iterations(Calls / 4)->Unit(benchmark::kNanosecond);

// The baseline: a T-P state of water vapour by the IAPWS-95 equation.
void BM_EnthalpySteamIapwsTP(benchmark::State& state) {
  Evaluate(state, "Enthalpy(Steam_IAPWS, T=x, P=z)", 110, 1000);
}
BENCHMARK(BM_EnthalpySteamIapwsTP)->Iterations(Calls / 40)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("Temperature(Air, h) / Enthalpy(Air, T)", "BM_TemperatureAirH",
                     "BM_EnthalpyAir", 12);
    times.PrintRatio("Temperature(Air, s, P) / Entropy(Air, T, P)", "BM_TemperatureAirSP",
                     "BM_EntropyAir", 12);
    times.PrintRatio("Enthalpy(CO2, T) / Enthalpy(Air, T)", "BM_EnthalpyCO2", "BM_EnthalpyAir",
                     1.5);
    const char* baseline = "BM_EnthalpySteamIapwsTP";
    times.PrintRatio("Enthalpy(OH, T) / Enthalpy(Steam_IAPWS, T, P)", "BM_EnthalpyOH", baseline,
                     0.2);
    times.PrintRatio("Entropy(OH, T, P) / Enthalpy(Steam_IAPWS, T, P)", "BM_EntropyOH", baseline,
                     0.2);
    times.PrintRatio("Temperature(OH, h) / Enthalpy(Steam_IAPWS, T, P)", "BM_TemperatureOHH",
                     baseline, 0.2);
    times.PrintRatio("Temperature(TestGas, h) / Enthalpy(Steam_IAPWS, T, P)",
                     "BM_TemperatureTestGasH", baseline, 0.2);
  });
  return RunBenchmarks(argc, argv, reporter);
}
