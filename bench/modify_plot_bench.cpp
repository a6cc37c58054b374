// Cost of opening the Modify Plot dialog and pressing Cancel on a plot of 20
// curves of 32,766 points: the dialog copies the plot once (its undo copies)
// and gives it back from them.  Baseline: one deep copy of the same curves.
// Goal: at most 3 times the copy, and under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/plot_curves.h"
#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "plot/plot_list.h"
#include "windows/plot/modify_plot_dialog.h"

namespace {

using namespace zol;

constexpr int Curves = 20;
constexpr int Points = MaxCurvePoints;

void BM_OpenAndCancel(benchmark::State& state) {
  ShowPlotOfCurves(Curves, Points);
  for (auto _ : state) {
    ModifyPlotForm form;
    form.FormActivate();
    form.CancelBtnClick();
    benchmark::DoNotOptimize(WorkingPlot.PlotWInfo.FirstPlotInfo);
  }
  ResetAllGlobalState();
}

void BM_DeepCopy(benchmark::State& state) {
  PlotInfoRec* chain = NewCurveChain(Curves, Points);
  for (auto _ : state) {
    PlotInfoRec* copy = CopyCurveChain(chain);
    benchmark::DoNotOptimize(copy);
    FreeCurveChain(copy);
  }
  FreeCurveChain(chain);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_OpenAndCancel", BM_OpenAndCancel)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_DeepCopy", BM_DeepCopy)->Unit(benchmark::kMicrosecond);
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("open and cancel / deep copy", "BM_OpenAndCancel", "BM_DeepCopy", 3);
    std::printf("open and cancel: %.2f ms (goal: under 50)\n",
                times.NsPerCall("BM_OpenAndCancel") / 1E3);
  });
  return RunBenchmarks(argc, argv, reporter);
}
