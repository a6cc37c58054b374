// Cost of the ideal-gas property calls in compiled equations, their input
// changed on every call as in the solver's iterations: Enthalpy(Air, T),
// Entropy(Air, T, P), the temperature searches Temperature(Air, h) and
// Temperature(Air, s, P), Enthalpy(CO2, T) and Viscosity(Air, T).  Reports
// ns and heap allocations per call (goal: 0; bench/allocation_counter.h
// counts them) and the ratios: each temperature search at most 12 times the
// call it inverts, Enthalpy(CO2, T) at most 1.5 times Enthalpy(Air, T).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/ratio_reporter.h"
#include "compiler/compile_state.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"

namespace {

using namespace zol;

// 1024 inputs spread evenly over [low, high], all inside the correlations'
// ranges so that no call warns.
std::array<Extended, 1024> Spread(Extended low, Extended high) {
  std::array<Extended, 1024> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = low + (high - low) * static_cast<Extended>((i * 389) % values.size()) / 1023;
  }
  return values;
}

// "y = CALL" compiled into a fresh main block in the factory units (C, kPa,
// kJ, per kg), with z = 101.325, then evaluated with x taking the next of
// the inputs on every call.
void Evaluate(benchmark::State& state, const std::string& call, Extended low, Extended high) {
  ResetAllGlobalState();
  const std::string statement = "y = " + call;
  SetUpPassNo = 2;
  CompileStatement(statement, 0, static_cast<std::int32_t>(statement.size()), 1);
  if (ErrorState != 0) {
    std::fprintf(stderr, "%s: error %d\n", statement.c_str(), ErrorState);
    std::exit(1);
  }
  EquationRec* eqn = CurrentEquation;
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  if (const std::int32_t z = FindVariable("z")) MainBlock->Variable[z]->Value = 101.325L;
  MainBlock->Variable[FindVariable("y")]->Value = 1;
  const std::array<Extended, 1024> inputs = Spread(low, high);
  x.Value = inputs[0];
  EvaluateEquation(eqn, 0);  // anything done once on the first call is done
  size_t next = 0;
  const long before = Allocations.load();
  for (auto _ : state) {
    x.Value = inputs[next++ % inputs.size()];
    benchmark::DoNotOptimize(EvaluateEquation(eqn, 0));
  }
  state.counters["allocations_per_call"] =
      static_cast<double>(Allocations.load() - before) / static_cast<double>(state.iterations());
  if (ErrorState != 0) state.SkipWithError("the evaluation failed");
}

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
