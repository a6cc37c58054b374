// Cost of the default T-s diagram as the property-plot dialog asks for it:
// the critical constants (mode 1), the default isobars (10) and isochores
// (15), the two saturation lines, the four isobars, the six isochores and
// the quality lines 0.2, 0.4, 0.6 and 0.8, for Steam_IAPWS, Steam, R11 and
// Air.  Baseline: the P-s flash Temperature(Steam_IAPWS, P, s) at the 30
// states of the 100 kPa isobar; the isobar's own cost per point is set
// against it (goal: at most 1.3).  Each diagram should take under 0.5 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/property_object.h"
#include "core/property_units.h"
#include "core/substance_table.h"
#include "properties/property_factory.h"

namespace {

using namespace zol;

const char* const kFluids[] = {"STEAM_IAPWS", "STEAM", "R11", "AIR"};

PropertyObjectPtr Make(const char* name) {
  return AllocatePropertyObject(FindSubstanceEntry(name, 0));
}

// Every curve of the default T-s diagram; the number of points drawn.
std::int32_t DrawDiagram(PropertyObject& fluid) {
  std::array<Extended, 10> values{};
  std::vector<Extended> x, y;
  std::int32_t which = 0, n = 0, points = 0;
  auto curve = [&](std::int32_t mode, Extended value) {
    std::array<Extended, 10> line{};
    std::int32_t one = 1;
    line[0] = value;
    fluid.PlotPoints(mode, one, line, n, x, y);
    points += n;
  };
  fluid.PlotPoints(1, which, values, n, x, y);
  values = {0.125L, 0.375L, 0.625L, 0.875L};  // fractions, as the dialog passes them
  fluid.PlotPoints(10, which, values, n, x, y);
  const std::array<Extended, 10> isobars = values;
  fluid.PlotPoints(15, which, values, n, x, y);
  const std::array<Extended, 10> isochores = values;
  curve(11, 0);
  curve(12, 0);
  for (int i = 0; i < 4; ++i) curve(13, isobars[i]);
  for (int i = 0; i < 6; ++i) curve(16, isochores[i]);
  for (Extended q : {0.2L, 0.4L, 0.6L, 0.8L}) curve(14, q);
  return points;
}

void BM_Diagram(benchmark::State& state, const char* name) {
  ResetAllGlobalState();
  PropertyObjectPtr fluid = Make(name);
  std::int32_t points = 0;
  for (auto _ : state) points = DrawDiagram(*fluid);
  state.counters["points"] = points;
}

void BM_Isobar(benchmark::State& state) {
  ResetAllGlobalState();
  PropertyObjectPtr water = Make("STEAM_IAPWS");
  std::array<Extended, 10> values{100};
  std::vector<Extended> x, y;
  std::int32_t which = 1, n = 0;
  for (auto _ : state) {
    water->PlotPoints(13, which, values, n, x, y);
    benchmark::DoNotOptimize(y.data());
  }
  state.counters["points"] = n;
}

void BM_FlashPs(benchmark::State& state) {
  ResetAllGlobalState();
  PropertyObjectPtr water = Make("STEAM_IAPWS");
  std::array<Extended, 10> values{100};
  std::vector<Extended> x, y;
  std::int32_t which = 1, n = 0;
  water->PlotPoints(13, which, values, n, x, y);
  water->NInputs = 2;
  water->Indicator = {IndicatorP, IndicatorS, 0};
  PropUnitConversion = true;
  for (auto _ : state) {
    for (Extended s : x) benchmark::DoNotOptimize(water->Temperature({100, s, 0}));
  }
  state.counters["points"] = static_cast<double>(x.size());
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* name : kFluids) {
    benchmark::RegisterBenchmark((std::string("BM_Diagram_") + name).c_str(), BM_Diagram, name)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("BM_Isobar", BM_Isobar)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_FlashPs", BM_FlashPs)->Unit(benchmark::kMicrosecond);
  RatioReporter reporter([](const RatioReporter& times) {
    for (const char* name : kFluids) {
      // The reporter keeps times in the runs' unit, microseconds here.
      const double us = times.NsPerCall(std::string("BM_Diagram_") + name);
      std::printf("%-12s %8.2f ms per diagram (goal: under 500)\n", name, us / 1E3);
    }
    // Both runs cover the same 30 states.
    times.PrintRatio("isobar point / P-s flash", "BM_Isobar", "BM_FlashPs", 1.3);
  });
  return RunBenchmarks(argc, argv, reporter);
}
