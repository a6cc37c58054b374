// Cost of the Error bars dialog's table source: the plus values of a curve
// of 32,766 points from a Parametric table that holds uncertainty values.
// Baseline: a loop that reads the same cells with the table's value-only
// read.  Goal: at most 2 times the loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "plot/plot_records.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/error_bar_dialog.h"

namespace {

using namespace zol;

constexpr std::int32_t Points = MaxCurvePoints;

TableForm* Table = nullptr;

// One column u of Points rows whose every other row holds an uncertainty.
void BuildTable() {
  ResetAllGlobalState();
  CreateMainBlock();
  BlockRec& block = *MainBlock;
  block.NVars = 1;
  block.Variable.resize(2);
  VariableRec* v = block.Variable.Replace(1, std::make_unique<VariableRec>());
  v->Name = "u";
  v->UCName = "U";
  ParametricColumnVars = {1};
  ParametricColumnCount = 1;
  CreateParametricTable(Points, "Table 1");
  Table = TableWindows[ParametricKind];
  TDataLink& column = *Table->FirstDataLink;
  column.UncertaintyPos = 0;
  column.UncertData.assign(column.Data.size(), UnsetValue);
  for (std::int32_t r = 1; r <= Points; ++r) {
    column.Data[r] = r * 0.001L;
    if (r % 2 == 0) column.UncertData[r] = r * 0.0001L;
  }
}

void BM_TableSource(benchmark::State& state) {
  BuildTable();
  PlotInfoRec curve;
  curve.NPts = static_cast<SmallInt>(Points);
  curve.FirstRun = 1;
  curve.TableNo = ParametricKind;
  for (auto _ : state) {
    ErrorBarForm form;
    form.NPts = curve.NPts;
    form.Axis = 2;
    form.aPlotInfoPtr = &curve;
    form.FormActivate();
    form.SourceClick(form.Upper, ErrorBarForm::Source::Table);
    form.OKBtnClick();
    benchmark::DoNotOptimize(curve.Uncertainty[2]);
  }
  ResetAllGlobalState();
}

void BM_ValueReads(benchmark::State& state) {
  BuildTable();
  for (auto _ : state) {
    Extended sum = 0;
    bool entered = false;
    for (std::int32_t r = 1; r <= Points; ++r) sum += Table->ReadCell(0, r, 2, entered, 1);
    benchmark::DoNotOptimize(sum);
  }
  ResetAllGlobalState();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_TableSource", BM_TableSource)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_ValueReads", BM_ValueReads)->Unit(benchmark::kMicrosecond);
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("table source / value reads", "BM_TableSource", "BM_ValueReads", 2);
  });
  return RunBenchmarks(argc, argv, reporter);
}
