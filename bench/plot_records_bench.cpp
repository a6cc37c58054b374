// Cost of the plot records' byte codecs and of one undo step, on a plot of
// 10 curves of 10,000 points each.  Baseline: copying the same bytes with
// memcpy into a buffer made beforehand; the codecs' round trip (writing
// every curve record with its X and Y values and reading them back) is set
// against it (goal: at most 10).  One undo step (the copies made, then the
// plot restored from them) should take under 10 ms.
//
// The round trip runs with the allocator's defaults.  Its writer is sized
// for the plot before it writes, as the document writer sizes the plots
// section: a buffer grown array by array climbs the heap in steps that the
// allocator hands back to the system after every round, and the next round
// pays a page fault for each 4 KiB again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/plot_curves.h"
#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "plot/plot_list.h"
#include "plot/plot_record_codecs.h"
#include "plot/plot_undo.h"

namespace {

using namespace zol;

constexpr int Curves = 10;
constexpr int Points = 10000;
constexpr std::size_t PlotBytes =
    static_cast<std::size_t>(Curves) * (PlotInfoRecSize + 2 * ExtendedFileSize * Points);

void BM_CodecRoundTrip(benchmark::State& state) {
  ShowPlotOfCurves(Curves, Points);
  for (auto _ : state) {
    ByteWriter out;
    out.Reserve(PlotBytes);
    for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next) {
      WritePlotInfoRec(out, *c);
      for (int axis = 1; axis <= 2; ++axis) WriteValueArray(out, *c->XYData[axis]);
    }
    ByteReader in(out.Bytes());
    for (int n = 0; n < Curves; ++n) {
      PlotInfoRec curve;
      ReadPlotInfoRec(in, curve);
      for (int axis = 1; axis <= 2; ++axis)
        ReadValueArray(in, curve.XYData[axis].emplace(), curve.NPts);
      benchmark::DoNotOptimize(curve.XYData[2]->data());
    }
  }
  state.counters["bytes"] = static_cast<double>(PlotBytes);
}

void BM_Memcpy(benchmark::State& state) {
  const std::vector<std::uint8_t> from(PlotBytes, 7);
  std::vector<std::uint8_t> to(PlotBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), PlotBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void BM_UndoStep(benchmark::State& state) {
  ShowPlotOfCurves(Curves, Points);
  for (auto _ : state) {
    ClearUndo();
    MakeUndo(UPlotPlots);
    doUndo();
  }
  ResetAllGlobalState();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_CodecRoundTrip", BM_CodecRoundTrip)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_Memcpy", BM_Memcpy)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_UndoStep", BM_UndoStep)->Unit(benchmark::kMicrosecond);
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("codec round trip / memcpy", "BM_CodecRoundTrip", "BM_Memcpy", 10);
    std::printf("undo step: %.2f ms (goal: under 10)\n", times.NsPerCall("BM_UndoStep") / 1E3);
  });
  return RunBenchmarks(argc, argv, reporter);
}
