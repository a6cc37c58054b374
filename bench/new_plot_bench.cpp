// The New Plot set-up's curve and automatic limits over a Parametric table of
// 32,766 rows and two columns: NewPlotLine (the curve of both columns) and
// ScaleMinMax (the scan of one column), each against a plain loop reading
// the same cells through the table's value read without text.  The closing
// lines give the ratios; the targets are the curve within 2 times its loop
// and the scan within 1.5 times its loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/tables/table_fixture.h"
#include "windows/plot/plot_setup.h"

namespace {

using namespace zol;

constexpr std::int32_t Rows = 32766;

TableForm* Table = nullptr;

void BuildTable() {
  ResetAllGlobalState();
  test::AddMainVariable("x");
  test::AddMainVariable("y");
  ParametricColumnVars = {1, 2};
  ParametricColumnCount = 2;
  CreateParametricTable(Rows, "Table 1");
  Table = TableWindows[ParametricKind];
  for (TDataLink* link = Table->FirstDataLink; link; link = link->Next)
    for (std::int32_t r = 1; r <= Rows; ++r) link->Data[r] = r * 0.001L * link->Column;
}

// A hidden set-up whose template reads x and y over every row.
std::unique_ptr<PlotSetupForm> Setup() {
  auto setup = std::make_unique<PlotSetupForm>();
  setup->DrivenByMacro = true;
  setup->TN = ParametricKind;
  setup->aPlotInfo.TableNo = ParametricKind;
  setup->aPlotInfo.AxisVar = {0, 1, 2};
  setup->aPlotInfo.FirstRun = 1;
  setup->aPlotInfo.LastRun = Rows;
  return setup;
}

void BM_NewPlotLine(benchmark::State& state) {
  BuildTable();
  auto setup = Setup();
  setup->MPRPtr = CreateMPRPtr();
  ShowPlot(1);
  for (auto _ : state) {
    if (!setup->NewPlotLine(*setup->MPRPtr)) state.SkipWithError("no curve");
    benchmark::DoNotOptimize(WorkingPlot.PlotWInfo.FirstPlotInfo->NPts);
  }
  state.SetItemsProcessed(state.iterations() * 2 * Rows);
}
BENCHMARK(BM_NewPlotLine)->Unit(benchmark::kMicrosecond);

void BM_ScaleMinMax(benchmark::State& state) {
  BuildTable();
  auto setup = Setup();
  for (auto _ : state) {
    Extended min = 0, max = 0;
    int ticks = 0, digits = 0;
    DecForm form;
    setup->ScaleMinMax(2, 1, min, max, ticks, digits, form);
    benchmark::DoNotOptimize(max);
  }
  state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ScaleMinMax)->Unit(benchmark::kMicrosecond);

// The baselines: the cells of both columns, and of one.
void ReadColumns(benchmark::State& state, int columns) {
  BuildTable();
  for (auto _ : state) {
    Extended sum = 0;
    bool entered = false;
    for (std::int32_t col = 1; col <= columns; ++col)
      for (std::int32_t r = 1; r <= Rows; ++r) sum += Table->ReadCell(0, r, 0, entered, col);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * columns * Rows);
}
void BM_ReadTwoColumns(benchmark::State& state) { ReadColumns(state, 2); }
void BM_ReadOneColumn(benchmark::State& state) { ReadColumns(state, 1); }
BENCHMARK(BM_ReadTwoColumns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadOneColumn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    std::printf(
        "NewPlotLine: %.0f us, ScaleMinMax: %.0f us, reading two columns: %.0f us, "
        "one column: %.0f us\n",
        times.NsPerCall("BM_NewPlotLine"), times.NsPerCall("BM_ScaleMinMax"),
        times.NsPerCall("BM_ReadTwoColumns"), times.NsPerCall("BM_ReadOneColumn"));
    times.PrintRatio("NewPlotLine / reading two columns (target 2)", "BM_NewPlotLine",
                     "BM_ReadTwoColumns", 2);
    times.PrintRatio("ScaleMinMax / reading one column (target 1.5)", "BM_ScaleMinMax",
                     "BM_ReadOneColumn", 1.5);
  });
  return RunBenchmarks(argc, argv, reporter);
}
