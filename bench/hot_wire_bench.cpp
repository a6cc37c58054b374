// Curves that follow a table: CheckHotWire on a plot of 10 curves over a
// Parametric table of 10,000 rows and 20 columns, with automatic scaling of
// the X and left Y axes, against reading the same 200,000 cells (two
// columns a curve) through the table's value read without text.  The
// closing line gives the ratio; the target is CheckHotWire under 30 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace {

using namespace zol;

constexpr std::int32_t Rows = 10000;
constexpr int Columns = 20;
constexpr int Curves = 10;

TableForm* Table = nullptr;

void AddVariable(const std::string& name) {
  BlockRec& block = *MainBlock;
  ++block.NVars;
  block.Variable.resize(static_cast<std::size_t>(block.NVars) + 1);
  VariableRec* v = block.Variable.Replace(static_cast<std::size_t>(block.NVars),
                                          std::make_unique<VariableRec>());
  v->Name = name;
  v->UCName = UpperCase(name);
}

// The table, and the plot whose curve k draws column k + 1 against column 1.
void BuildPlot() {
  ResetAllGlobalState();
  CreateMainBlock();
  ParametricColumnVars.clear();
  for (int c = 1; c <= Columns; ++c) {
    AddVariable("v" + std::to_string(c));
    ParametricColumnVars.push_back(static_cast<SmallInt>(c));
  }
  ParametricColumnCount = Columns;
  CreateParametricTable(Rows, "Table 1");
  Table = TableWindows[ParametricKind];
  for (TDataLink* link = Table->FirstDataLink; link; link = link->Next)
    for (std::int32_t r = 1; r <= Rows; ++r) link->Data[r] = r * 0.001L * link->Column;
  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  PlotInfoRec** next = &WorkingPlot.PlotWInfo.FirstPlotInfo;
  for (int k = 1; k <= Curves; ++k, next = &(*next)->next) {
    *next = new PlotInfoRec;
    PlotInfoRec& curve = **next;
    curve.PlotNo = static_cast<SmallInt>(k);
    curve.TableNo = ParametricKind;
    curve.PlotTableID = 1;
    curve.NoTable = false;
    curve.AxisVar = {0, 1, static_cast<SmallInt>(k + 1)};
    curve.HotWire = true;
    curve.FirstRun = 1;
    curve.LastRun = curve.NPts = Rows;
    curve.XYData[1] = std::vector<Extended>(Rows, 0);
    curve.XYData[2] = std::vector<Extended>(Rows, 0);
  }
  WorkingPlot.PlotWInfo.AutoAxisScaling[1] = true;
  WorkingPlot.PlotWInfo.AutoAxisScaling[2] = true;
  MPRFreshen(1);
}

void BM_CheckHotWire(benchmark::State& state) {
  BuildPlot();
  for (auto _ : state) {
    CheckHotWire();
    benchmark::DoNotOptimize(WorkingPlot.PlotWInfo.FirstPlotInfo->MaxV[2]);
  }
  state.SetItemsProcessed(state.iterations() * Curves * 2 * Rows);
}
BENCHMARK(BM_CheckHotWire)->Unit(benchmark::kMillisecond);

void BM_ReadCells(benchmark::State& state) {
  BuildPlot();
  for (auto _ : state) {
    Extended sum = 0;
    bool entered = false;
    for (int k = 1; k <= Curves; ++k)
      for (std::int32_t col : {1, k + 1})
        for (std::int32_t r = 1; r <= Rows; ++r) sum += Table->ReadCell(0, r, 0, entered, col);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * Curves * 2 * Rows);
}
BENCHMARK(BM_ReadCells)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    // Both report in milliseconds, the unit they were given.
    std::printf("CheckHotWire: %.2f ms, reading the cells: %.2f ms (target: under 30 ms)\n",
                times.NsPerCall("BM_CheckHotWire"), times.NsPerCall("BM_ReadCells"));
    times.PrintRatio("CheckHotWire / reading the cells", "BM_CheckHotWire", "BM_ReadCells", 1);
  });
  return RunBenchmarks(argc, argv, reporter);
}
