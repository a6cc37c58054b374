// Cost of one Martin-Hou state from (T, P), (T, x), (P, h) and (h, s),
// against the IAPWS-95 state routine's T-P and P-h calls for water over the
// same reduced ranges: 0.70 to 0.95 Tc, at 0.3 to 0.9 times the vapour
// pressure (vapour) and 1.5 to 4 times it (compressed liquid).  R11 and
// R22_mh, about 1000 states in all (the P-h and h-s pairs: R11's 512); the
// inputs change on every call, so no state is reused.  Goals: the
// Martin-Hou T-P call at most the IAPWS-95 one, and Martin-Hou P-h at most
// the IAPWS-95 P-h; h-s (a two-dimensional Newton above the dome) is
// reported on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/iapws95_water.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_state.h"

namespace {

using namespace zol;

struct Point {
  std::int32_t type;  // Martin-Hou type; 0 for water
  Extended T, P;      // user's units (C, kPa)
  Extended h = 0, s = 0;
};

constexpr int TemperatureSteps = 64;
constexpr Extended PressureFactors[] = {0.3L, 0.5L, 0.7L, 0.9L, 1.5L, 2, 3, 4};

const std::vector<Point>& GridOf(bool martinHou);

std::vector<Point> MartinHouGrid() {
  std::vector<Point> points;
  for (std::int32_t type : {1, 5}) {
    MakeMHCurrent(*GetMHCoefficients(type), type);
    for (int i = 0; i < TemperatureSteps; ++i) {
      const Extended TR = (0.70L + 0.25L * i / (TemperatureSteps - 1)) * MHCurrent[TCrit];
      for (Extended factor : PressureFactors) {
        Extended T = TR, P = factor * MHSatPressure(TR);
        PropResultFromEnglish(1, T, 0);
        PropResultFromEnglish(2, P, 0);
        points.push_back({type, T, P});
      }
    }
  }
  return points;
}

std::vector<Point> WaterGrid() {
  SteamIapws95 water;
  std::vector<Point> points;
  for (int i = 0; i < TemperatureSteps; ++i) {
    const Extended T = (0.70L + 0.25L * i / (TemperatureSteps - 1)) * water.Tcrit;
    for (Extended factor : PressureFactors) {
      points.push_back({0, T - KelvinAtZeroCelsius, factor * water.SatPressureAnc(T, 0)});
    }
  }
  return points;
}

// R11's grid points with their h and s.
std::vector<Point> R11EnergyGrid() {
  std::vector<Point> points;
  for (Point p : GridOf(true)) {
    if (p.type != 1) continue;
    MakeMHCurrent(*GetMHCoefficients(1), 1);
    MHSolveState(15, false, false, 137.38L, -999, 2, 4, 1, 2, p.T, p.P);
    p.h = MHStateResults[MHResultH];
    p.s = MHStateResults[MHResultS];
    points.push_back(p);
  }
  return points;
}

std::vector<Point> WaterEnergyGrid() {
  SteamIapws95 water;
  std::vector<Point> points;
  for (Point p : GridOf(false)) {
    HelmholtzStateFromPair(water, 2, IndicatorH, 1, 2, p.T, p.P);
    p.h = HelmholtzState[StateH];
    points.push_back(p);
  }
  return points;
}

const std::vector<Point>& EnergyGridOf(bool martinHou) {
  static const std::vector<Point> mh = R11EnergyGrid();
  static const std::vector<Point> steam = WaterEnergyGrid();
  return martinHou ? mh : steam;
}

const std::vector<Point>& GridOf(bool martinHou) {
  // No warnings of the compressed liquids: only the states are timed.
  static const std::vector<Point> mh =
      (ResetAllGlobalState(), FormatInfo.ShowWarnings = false, MartinHouGrid());
  static const std::vector<Point> steam = WaterGrid();
  return martinHou ? mh : steam;
}

void BM_MartinHouTP(benchmark::State& state) {
  const auto& grid = GridOf(true);
  for (auto _ : state) {
    for (const Point& p : grid) {
      MakeMHCurrent(*GetMHCoefficients(p.type), p.type);
      MHSolveState(15, false, false, 100, -999, 2, 3, 1, 2, p.T, p.P);
    }
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
  state.SetItemsProcessed(state.iterations() * grid.size());
}
BENCHMARK(BM_MartinHouTP)->Unit(benchmark::kMicrosecond);

void BM_MartinHouTX(benchmark::State& state) {
  const auto& grid = GridOf(true);
  for (auto _ : state) {
    int k = 0;
    for (const Point& p : grid) {
      MakeMHCurrent(*GetMHCoefficients(p.type), p.type);
      MHSolveState(15, false, false, 100, -999, 2, 3, 1, 7, p.T, (k++ % 11) / 10.0L);
    }
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
  state.SetItemsProcessed(state.iterations() * grid.size());
}
BENCHMARK(BM_MartinHouTX)->Unit(benchmark::kMicrosecond);

void BM_Iapws95TP(benchmark::State& state) {
  SteamIapws95 water;
  const auto& grid = GridOf(false);
  for (auto _ : state) {
    for (const Point& p : grid) HelmholtzStateFromPair(water, 2, IndicatorV, 1, 2, p.T, p.P);
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
  state.SetItemsProcessed(state.iterations() * grid.size());
}
BENCHMARK(BM_Iapws95TP)->Unit(benchmark::kMicrosecond);

void BM_MartinHouPH(benchmark::State& state) {
  const auto& grid = EnergyGridOf(true);
  for (auto _ : state) {
    for (const Point& p : grid) {
      MakeMHCurrent(*GetMHCoefficients(1), 1);
      MHSolveState(15, false, false, 137.38L, -999, 2, 1, 2, 3, p.P, p.h);
    }
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
  state.SetItemsProcessed(state.iterations() * grid.size());
}
BENCHMARK(BM_MartinHouPH)->Unit(benchmark::kMicrosecond);

void BM_MartinHouHS(benchmark::State& state) {
  const auto& grid = EnergyGridOf(true);
  for (auto _ : state) {
    for (const Point& p : grid) {
      MakeMHCurrent(*GetMHCoefficients(1), 1);
      MHSolveState(15, false, false, 137.38L, -999, 2, 1, 3, 5, p.h, p.s);
    }
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
  state.SetItemsProcessed(state.iterations() * grid.size());
}
BENCHMARK(BM_MartinHouHS)->Unit(benchmark::kMicrosecond);

void BM_Iapws95PH(benchmark::State& state) {
  SteamIapws95 water;
  const auto& grid = EnergyGridOf(false);
  for (auto _ : state) {
    for (const Point& p : grid) HelmholtzStateFromPair(water, 2, IndicatorT, 2, 3, p.P, p.h);
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
  state.SetItemsProcessed(state.iterations() * grid.size());
}
BENCHMARK(BM_Iapws95PH)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter([](const RatioReporter& r) {
    // The times are in the benchmarks' unit, microseconds.
    const double mh = r.NsPerCall("BM_MartinHouTP") / GridOf(true).size();
    const double tx = r.NsPerCall("BM_MartinHouTX") / GridOf(true).size();
    const double steam = r.NsPerCall("BM_Iapws95TP") / GridOf(false).size();
    std::printf("us per call: Martin-Hou T-P %.3f, T-x %.3f; IAPWS-95 T-P %.3f\n", mh, tx, steam);
    if (steam > 0) {
      std::printf("Martin-Hou T-P / IAPWS-95 T-P: %.2f (goal: at most 1)\n", mh / steam);
      std::printf("Martin-Hou T-x / IAPWS-95 T-P: %.2f\n", tx / steam);
    }
    const double ph = r.NsPerCall("BM_MartinHouPH") / EnergyGridOf(true).size();
    const double hs = r.NsPerCall("BM_MartinHouHS") / EnergyGridOf(true).size();
    const double steamPh = r.NsPerCall("BM_Iapws95PH") / EnergyGridOf(false).size();
    std::printf("us per call: Martin-Hou P-h %.3f, h-s %.3f; IAPWS-95 P-h %.3f\n", ph, hs, steamPh);
    if (steamPh > 0) {
      std::printf("Martin-Hou P-h / IAPWS-95 P-h: %.2f (goal: at most 1)\n", ph / steamPh);
      std::printf("Martin-Hou h-s / IAPWS-95 P-h: %.2f\n", hs / steamPh);
    }
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
