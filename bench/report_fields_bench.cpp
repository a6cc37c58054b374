// The Report's refresh: a report of 1,000 fields over 1,000 variables,
// refreshed after a solve that changed 10 of them and after one that changed
// all of them, and the rebuilding of the field list from the same text.  The
// refresh runs at every activation of the window (goal for 10 changed
// fields: under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "compiler/variables.h"
#include "core/model.h"
#include "core/rich_text.h"
#include "windows/report/report_fields.h"

namespace {

using namespace zol;

constexpr int Count = 1000;

// The variables and a report of one paragraph a field, every field fresh
// written once.
RichDocument Prepare(std::vector<VarInfo>& list) {
  BlockList.clear();
  CreateMainBlock();
  RichDocument report;
  for (int i = 1; i <= Count; ++i) {
    CreateVariable("x" + std::to_string(i));
    VariableRec& var = *MainBlock->Variable[MainBlock->NVars];
    var.Value = i;
    var.Units = "kPa";
    var.InUse = 1;
    RichParagraph& paragraph = report.Paragraphs.emplace_back();
    AppendText(paragraph, "Value " + std::to_string(i) + ": ", {});
    InsertField(report, {report.Paragraphs.size() - 1, paragraph.Runs.front().Text.size()},
                FieldKind::NameValueUnits, i, true, list);
  }
  return report;
}

void Refresh(benchmark::State& state, int changed) {
  std::vector<VarInfo> list;
  RichDocument report = Prepare(list);
  int step = 0;
  for (auto _ : state) {
    ++step;
    for (int i = 1; i <= changed; ++i)
      MainBlock->Variable[i * (Count / changed)]->Value = step * 1000 + i;
    const FieldRefresh refresh = UpdateFields(report, list);
    if (refresh.Rewritten != changed) state.SkipWithError("wrong number of fields rewritten");
  }
}

void BM_RefreshTenChanged(benchmark::State& state) { Refresh(state, 10); }
void BM_RefreshAllChanged(benchmark::State& state) { Refresh(state, Count); }

void BM_CreateVarInfoList(benchmark::State& state) {
  std::vector<VarInfo> list;
  const RichDocument report = Prepare(list);
  for (auto _ : state) benchmark::DoNotOptimize(CreateVarInfoList(report));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_RefreshTenChanged", BM_RefreshTenChanged)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_RefreshAllChanged", BM_RefreshAllChanged)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_CreateVarInfoList", BM_CreateVarInfoList)
      ->Unit(benchmark::kMillisecond);
  RatioReporter reporter([](const RatioReporter& r) {
    // The times are in the benchmarks' unit, milliseconds.
    const double ten = r.NsPerCall("BM_RefreshTenChanged");
    const double all = r.NsPerCall("BM_RefreshAllChanged");
    if (ten > 0)
      std::printf(
          "refresh of 10 changed fields %.3f ms (goal: under 20), of all 1,000 %.3f ms, ratio "
          "%.2f; CreateVarInfoList %.3f ms\n",
          ten, all, all / ten, r.NsPerCall("BM_CreateVarInfoList"));
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
