// Cost of steam states on the NBS/NRC equation: a temperature-pressure state
// over a grid of single-phase states (300 to 1000 K, 1 to 50000 kPa, off the
// saturation line, the inputs changing on every call so that the state cache
// never answers), the saturation pressure at changing temperatures, a
// cache hit, and the searches of P-h and h-s over the enthalpies and
// entropies of the same grid, against the baseline of one evaluation of the equation (reduced
// properties and pressure at a fixed density and temperature, the memo
// caches defeated).  Reports ns per call, the ratios (goals: a T-P state at
// most 10 baselines, a cache hit below 1 % of a T-P state) and the mean
// number of residual-function evaluations per T-P state; for the P-h and
// h-s pairs the ratios to the baseline (goals: at most 20 each), the mean
// number of Newton steps, of Newton iterations left to the search and of
// search steps; and the derived and transport operations of the object at
// changing T-P states against Enthalpy at the same states (goals: SpecHeat
// at most 4, SoundSpeed at most 2, Viscosity and Conductivity at most 1.3
// times, a Viscosity answered from the cache after Enthalpy below 5 %).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "properties/idealgas_steam_air/steam_nbs_fluid.h"
#include "properties/idealgas_steam_air/steam_newton.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_secant_search.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"

namespace {

using namespace zol;

struct StatePoint {
  Extended T, P;  // C, kPa
};

// Single-phase states, none within 2 % of the saturation pressure.
std::vector<StatePoint> SinglePhaseGrid() {
  std::vector<StatePoint> grid;
  for (int i = 0; i <= 70; ++i) {
    const Extended T = 300 + 10 * i + 0.37L * (i % 3);
    for (int j = 0; j <= 30; ++j) {
      const Extended P = std::pow(50000.0L, j / 30.0L);
      if (T < SteamHighestSaturationT &&
          std::fabs(P / (1000 * SteamVapourPressure(T)) - 1) < 0.02L) {
        continue;
      }
      grid.push_back({T - 273.15L, P});
    }
  }
  return grid;
}

SteamStateRequest Request(std::int32_t a, Extended inputA, std::int32_t b, Extended inputB,
                          std::int32_t output) {
  return {false, false, 2, output, {a, b}, {inputA, inputB}};
}

void Check(benchmark::State& state) {
  if (ErrorState > 0) state.SkipWithError(("error " + std::to_string(ErrorState)).c_str());
}

void BM_SteamStateTP(benchmark::State& state) {
  ResetAllGlobalState();
  const std::vector<StatePoint> grid = SinglePhaseGrid();
  const std::int64_t before = SteamResidualEvaluations;
  size_t k = 0;
  for (auto _ : state) {
    const StatePoint& p = grid[k];
    k = k + 1 == grid.size() ? 0 : k + 1;
    StateFromPair(Request(IndicatorT, p.T, IndicatorP, p.P, IndicatorH));
    if (ErrorState > 0) break;
  }
  Check(state);
  state.counters["residual_evaluations_per_call"] =
      static_cast<double>(SteamResidualEvaluations - before) /
      static_cast<double>(state.iterations());
  state.counters["grid_states"] = static_cast<double>(grid.size());
}
BENCHMARK(BM_SteamStateTP)->Iterations(20000)->Unit(benchmark::kNanosecond);

struct PairPoint {
  Extended P, h, s;  // kPa, kJ/kg, kJ/kg-K
};

// P, h and s of the grid's states, from their T-P solutions.
std::vector<PairPoint> PairGrid() {
  std::vector<PairPoint> points;
  for (const StatePoint& p : SinglePhaseGrid()) {
    StateFromPair(Request(IndicatorT, p.T, IndicatorP, p.P, IndicatorH));
    points.push_back({p.P, SteamStateCache[IndicatorH], SteamStateCache[IndicatorS]});
  }
  return points;
}

// Times StateFromPair on the pair that pick gives for each grid state.
template <class Pick>
void TimePairs(benchmark::State& state, Pick pick) {
  ResetAllGlobalState();
  const std::vector<PairPoint> grid = PairGrid();
  const std::int64_t searchSteps = SteamSearchStepsTaken;
  const std::int64_t newtonSteps = SteamNewtonStepsTaken;
  const std::int64_t newtonFailures = SteamNewtonFailures;
  size_t k = 0;
  for (auto _ : state) {
    StateFromPair(pick(grid[k]));
    k = k + 1 == grid.size() ? 0 : k + 1;
    if (ErrorState > 0) break;
  }
  Check(state);
  const auto perCall = [&](std::int64_t count) {
    return static_cast<double>(count) / static_cast<double>(state.iterations());
  };
  state.counters["search_steps_per_call"] = perCall(SteamSearchStepsTaken - searchSteps);
  state.counters["newton_steps_per_call"] = perCall(SteamNewtonStepsTaken - newtonSteps);
  state.counters["newton_failures_per_call"] = perCall(SteamNewtonFailures - newtonFailures);
}

void BM_SteamStatePH(benchmark::State& state) {
  TimePairs(state, [](const PairPoint& p) {
    return Request(IndicatorP, p.P, IndicatorH, p.h, IndicatorT);
  });
}
BENCHMARK(BM_SteamStatePH)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_SteamStateHS(benchmark::State& state) {
  TimePairs(state, [](const PairPoint& p) {
    return Request(IndicatorH, p.h, IndicatorS, p.s, IndicatorT);
  });
}
BENCHMARK(BM_SteamStateHS)->Iterations(2000)->Unit(benchmark::kNanosecond);

// Times one operation of a steam object at the grid's T-P states, a new
// state on every call; with cached, Enthalpy solves the state first, outside
// the timing.
void TimeOperation(benchmark::State& state, PropertyOperation op, bool cached = false) {
  ResetAllGlobalState();
  const std::vector<StatePoint> grid = SinglePhaseGrid();
  PropertyObjectPtr obj = InitSteamNbs();
  obj->NInputs = 2;
  obj->Indicator = {IndicatorT, IndicatorP, 0};
  size_t k = 0;
  for (auto _ : state) {
    const PropertyInputs in = {grid[k].T, grid[k].P, 0};
    k = k + 1 == grid.size() ? 0 : k + 1;
    if (cached) {
      state.PauseTiming();
      obj->Enthalpy(in);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(CallPropertyOperation(*obj, op, in));
    if (ErrorState > 0) break;
  }
  Check(state);
}

void BM_SteamEnthalpy(benchmark::State& state) {
  TimeOperation(state, PropertyOperation::Enthalpy);
}
BENCHMARK(BM_SteamEnthalpy)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_SteamSpecHeat(benchmark::State& state) {
  TimeOperation(state, PropertyOperation::SpecHeat);
}
BENCHMARK(BM_SteamSpecHeat)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_SteamSoundSpeed(benchmark::State& state) {
  TimeOperation(state, PropertyOperation::SoundSpeed);
}
BENCHMARK(BM_SteamSoundSpeed)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_SteamViscosity(benchmark::State& state) {
  TimeOperation(state, PropertyOperation::Viscosity);
}
BENCHMARK(BM_SteamViscosity)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_SteamConductivity(benchmark::State& state) {
  TimeOperation(state, PropertyOperation::Conductivity);
}
BENCHMARK(BM_SteamConductivity)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_SteamViscosityAfterEnthalpy(benchmark::State& state) {
  TimeOperation(state, PropertyOperation::Viscosity, true);
}
BENCHMARK(BM_SteamViscosityAfterEnthalpy)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_SteamSaturationPressure(benchmark::State& state) {
  ResetAllGlobalState();
  int k = 0;
  for (auto _ : state) {
    const Extended T = 0.01L + 0.37L * k;  // C, up to 370
    k = k == 1000 ? 0 : k + 1;
    StateFromPair(Request(IndicatorT, T, IndicatorX, 0.5L, IndicatorP));
    if (ErrorState > 0) break;
  }
  Check(state);
}
BENCHMARK(BM_SteamSaturationPressure)->Iterations(20000)->Unit(benchmark::kNanosecond);

void BM_SteamCacheHit(benchmark::State& state) {
  ResetAllGlobalState();
  const SteamStateRequest request = Request(IndicatorT, 300, IndicatorP, 1000, IndicatorH);
  StateFromPair(request);
  for (auto _ : state) {
    StateFromPair(request);
    benchmark::DoNotOptimize(SteamStateCache[IndicatorH]);
  }
  Check(state);
}
BENCHMARK(BM_SteamCacheHit)->Iterations(5000000)->Unit(benchmark::kNanosecond);

void BM_SteamEquationBaseline(benchmark::State& state) {
  ResetAllGlobalState();
  for (auto _ : state) {
    ResetSteamEquationCaches();
    benchmark::DoNotOptimize(SteamPressure(0.01L, 600).P);
    benchmark::DoNotOptimize(SteamReducedProperties(0.01L, 600).H);
  }
  Check(state);
}
BENCHMARK(BM_SteamEquationBaseline)->Iterations(1000000)->Unit(benchmark::kNanosecond);

// The ratios at the end of the report.
void Summary(const RatioReporter& times) {
  const double tp = times.NsPerCall("BM_SteamStateTP");
  const double psat = times.NsPerCall("BM_SteamSaturationPressure");
  const double hit = times.NsPerCall("BM_SteamCacheHit");
  const double baseline = times.NsPerCall("BM_SteamEquationBaseline");
  if (baseline > 0 && tp > 0) {
    std::printf(
        "T-P state %.0f ns = %.1f baselines (goal: at most 10); P_sat %.0f ns = %.1f "
        "baselines; cache hit %.1f ns = %.3f %% of a T-P state (goal: below 1 %%); "
        "baseline %.0f ns\n",
        tp, tp / baseline, psat, psat / baseline, hit, 100 * hit / tp, baseline);
  }
  times.PrintRatio("T-P state / baseline", "BM_SteamStateTP", "BM_SteamEquationBaseline", 10);
  times.PrintRatio("P-h state / baseline", "BM_SteamStatePH", "BM_SteamEquationBaseline", 20);
  times.PrintRatio("h-s state / baseline", "BM_SteamStateHS", "BM_SteamEquationBaseline", 20);
  times.PrintRatio("SpecHeat / Enthalpy", "BM_SteamSpecHeat", "BM_SteamEnthalpy", 4);
  times.PrintRatio("SoundSpeed / Enthalpy", "BM_SteamSoundSpeed", "BM_SteamEnthalpy", 2);
  times.PrintRatio("Viscosity / Enthalpy", "BM_SteamViscosity", "BM_SteamEnthalpy", 1.3);
  times.PrintRatio("Conductivity / Enthalpy", "BM_SteamConductivity", "BM_SteamEnthalpy", 1.3);
  times.PrintRatio("cached Viscosity / Enthalpy", "BM_SteamViscosityAfterEnthalpy",
                   "BM_SteamEnthalpy", 0.05);
}

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter(Summary);
  return RunBenchmarks(argc, argv, reporter);
}
