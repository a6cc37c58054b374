// Cost of the default T-s diagram of Steam_IAPWS through the Property Plot
// dialog's model: the defaults of the substance, OK, the curves and the
// layout (axes, titles, labels).  Baseline: the property object's own
// plot-point calls for the same content alone, in the same order (the
// default values, the basic values, the two saturation lines, the four
// isobars, the six isochores and the four quality lines).  The model's share
// on top of them should be small (goal: at most 1.2); opening the dialog
// (the first substance's defaults, then a click on Steam_IAPWS) should take
// under 0.2 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/property_plot_mode.h"
#include "core/substance_table.h"
#include "plot/plot_list.h"
#include "properties/property_factory.h"
#include "windows/plot/property_plot_dialog.h"

namespace {

using namespace zol;

constexpr const char* Steam = "Steam_IAPWS";

std::int32_t SteamIndex(const PropertyPlotDialogModel& dialog) {
  const auto found = std::find_if(dialog.items.begin(), dialog.items.end(),
                                  [](const auto& item) { return item.name == Steam; });
  return static_cast<std::int32_t>(found - dialog.items.begin());
}

void BM_DialogDefaults(benchmark::State& state) {
  ResetAllGlobalState();
  for (auto _ : state) {
    PropertyPlotDialogModel dialog;
    dialog.FormActivate();
    dialog.Select(SteamIndex(dialog));
    benchmark::DoNotOptimize(dialog.first[0].text.data());
  }
}

void BM_DialogDiagram(benchmark::State& state) {
  ResetAllGlobalState();
  PropertyPlotDialogModel dialog;
  dialog.FormActivate();
  const std::int32_t steam = SteamIndex(dialog);
  for (auto _ : state) {
    dialog.Select(steam);
    benchmark::DoNotOptimize(dialog.OKBtnClick().plot);
    state.PauseTiming();
    DisposeAll();
    state.ResumeTiming();
  }
}

void BM_PlotPointsAlone(benchmark::State& state) {
  ResetAllGlobalState();
  PropertyObjectPtr water = AllocatePropertyObject(FindSubstanceEntry("STEAM_IAPWS", 0));
  std::vector<Extended> x, y;
  std::int32_t n = 0;
  auto ask = [&](PlotItem item, std::int32_t count, std::array<Extended, 10>& values) {
    water->PlotPoints(PlotModeCode(PropertyPlotType::TS, item), count, values, n, x, y);
    benchmark::DoNotOptimize(y.data());
    return count;
  };
  for (auto _ : state) {
    std::array<Extended, 10> info{};
    for (int i = 0; i < 6; ++i) info[i] = (i + 1) / 7.0L;
    const std::int32_t isobars = std::min(ask(PlotItem::FirstFamilyValues, 0, info), 6);
    std::array<Extended, 10> infoS{};
    const std::int32_t isochores = std::min(ask(PlotItem::SecondFamilyValues, 6, infoS), 6);
    std::array<Extended, 10> scratch{};
    ask(PlotItem::BasicValues, 0, scratch);
    ask(PlotItem::SaturatedLiquid, 0, info);
    ask(PlotItem::SaturatedVapour, 0, info);
    for (int r = 1; r <= isobars; ++r) ask(PlotItem::FirstFamilyLine, r, info);
    for (int s = 1; s <= isochores; ++s) ask(PlotItem::SecondFamilyLine, s, infoS);
    std::array<Extended, 10> infoQ{0.2L, 0.4L, 0.6L, 0.8L};
    for (int q = 1; q <= 4; ++q) ask(PlotItem::QualityLine, q, infoQ);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_DialogDefaults", BM_DialogDefaults)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_DialogDiagram", BM_DialogDiagram)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PlotPointsAlone", BM_PlotPointsAlone)
      ->Unit(benchmark::kMillisecond);
  RatioReporter reporter([](const RatioReporter& times) {
    // The reporter keeps times in the runs' unit, milliseconds here.
    std::printf("dialog defaults: %.1f ms (goal: under 200)\n",
                times.NsPerCall("BM_DialogDefaults"));
    times.PrintRatio("dialog diagram / plot points alone", "BM_DialogDiagram", "BM_PlotPointsAlone",
                     1.2);
  });
  return RunBenchmarks(argc, argv, reporter);
}
