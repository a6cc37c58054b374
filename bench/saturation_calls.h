// The saturation calls of a Helmholtz fluid, each with inputs that change on
// every call: P_sat and a (T, x) state over 0.6 Tcrit (or the triple point,
// or the equation's lowest temperature, where higher) to 0.95 Tcrit, T_sat
// and a (P, x) state over the saturation pressures of that range.  Each solves
// the phase equilibrium of the fluid's equation afresh.  The goals are
// multiples of a single-phase (T, v) call of the same fluid: at most 10 for
// P_sat and (T, x), at most 25 for T_sat and (P, x).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/compiled_call.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/phase_equilibrium.h"

namespace zol {

struct SaturationCall {
  const char* label;
  const char* pattern;  // %s the fluid; x the stepping input, z a quality
  bool byPressure;
  double goal;
};

inline constexpr SaturationCall kSaturationCalls[] = {
    {"P_sat", "P_sat(%s, T=x)", false, 10},
    {"(T, x)", "Enthalpy(%s, T=x, x=z)", false, 10},
    {"T_sat", "T_sat(%s, P=x)", true, 25},
    {"(P, x)", "Enthalpy(%s, P=x, x=z)", true, 25},
};

inline std::string SaturationBenchmarkName(const std::string& fluid, int call) {
  return "BM_Saturation" + std::to_string(call) + fluid;
}

// Registers the four calls of the fluid; its object gives the range.
inline void RegisterSaturationCalls(const std::string& fluid, HelmholtzFluid& object,
                                    int iterations) {
  constexpr Extended Kelvin = 273.15L;
  // From 0.6 Tcrit, or the lowest temperature of the equation or the
  // triple point where that lies higher: T_sat refuses pressures below it.
  const Extended T0 =
      std::max({0.6L * object.Tcrit, 1.001L * object.Tmin, 1.001L * object.Ttriple});
  const Extended T1 = 0.95L * object.Tcrit;
  const Extended P0 = EquilibriumAt(object, T0).P, P1 = EquilibriumAt(object, T1).P;
  for (int k = 0; k < static_cast<int>(std::size(kSaturationCalls)); ++k) {
    const SaturationCall& c = kSaturationCalls[k];
    char call[160];
    std::snprintf(call, sizeof call, c.pattern, fluid.c_str());
    const Extended low = c.byPressure ? P0 : T0 - Kelvin;
    const Extended high = c.byPressure ? P1 : T1 - Kelvin;
    benchmark::RegisterBenchmark(
        SaturationBenchmarkName(fluid, k).c_str(),
        [=](benchmark::State& state) { Evaluate(state, call, low, high, nullptr, 0.5L); })
        ->Iterations(iterations)
        ->Unit(benchmark::kNanosecond);
  }
}

// The ratios of the four calls to the baseline benchmark, with the time
// per call of a benchmark by name.
inline void PrintSaturationRatios(const std::function<double(const std::string&)>& nsPerCall,
                                  const std::string& fluid, const std::string& baseline) {
  const double base = nsPerCall(baseline);
  if (base <= 0) return;
  std::printf("%-15s baseline (T, v) %.0f ns:", fluid.c_str(), base);
  for (int k = 0; k < static_cast<int>(std::size(kSaturationCalls)); ++k) {
    const SaturationCall& c = kSaturationCalls[k];
    const double ns = nsPerCall(SaturationBenchmarkName(fluid, k));
    std::printf(" %s %.1f (at most %g)", c.label, ns / base, c.goal);
  }
  std::printf("\n");
}

}  // namespace zol
