// The Variable Information dialog's core without windows.
// - BM_RenameScan: the scan that finds a renamed name's occurrences in the
//   Equations text, over 40,000 lines holding the name 10,000 times and over
//   400 lines holding it 100 times, both in every round; "ratio" is the time
//   per occurrence of the long text over that of the short one, about 1
//   when the scan is linear in the text.
// - BM_VarInfoOK: OK on a model of 12,000 variables with nothing changed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "bench/rounds.h"
#include "windows/dialogs/var_info/var_info_model.h"
#include "windows/dialogs/var_info/var_rename.h"

namespace {

// Four lines for every occurrence of X: one names it, among names that hold
// it (XX, X_1), a CONVERT call and a comment.
std::string RenameText(int occurrences) {
  std::string text;
  for (int i = 0; i < occurrences; ++i) {
    const std::string n = std::to_string(i);
    text += "a" + n + " = X*2 + XX\r\n";
    text += "b" + n + " = CONVERT(X, ft) + X_1\r\n";
    text += "c" + n + " = b" + n + " + 1  {X stays}\r\n";
    text += "d" + n + " = a" + n + "/2\r\n";
  }
  return text;
}

// The comments of the text, as the compiler lists them.
std::vector<zol::CommentSpan> Comments(const std::string& text) {
  std::vector<zol::CommentSpan> comments;
  for (std::size_t open = text.find('{'); open != std::string::npos;
       open = text.find('{', open + 1))
    comments.push_back(
        {static_cast<std::int32_t>(open), static_cast<std::int32_t>(text.find('}', open))});
  return comments;
}

double ScanSeconds(const std::string& text, const std::vector<zol::CommentSpan>& comments,
                   std::size_t expected) {
  const zol::RenameRequest request{"X", "Height", false};
  const auto start = std::chrono::steady_clock::now();
  const std::vector<std::size_t> found = zol::RenameOccurrences(
      text, 0, static_cast<std::int32_t>(text.size()) - 1, comments, request);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(found.data());
  if (found.size() != expected) std::abort();
  return elapsed.count();
}

void BM_RenameScan(benchmark::State& state) {
  const std::string longText = RenameText(10000);
  const std::string shortText = RenameText(100);
  const std::vector<zol::CommentSpan> longComments = Comments(longText);
  const std::vector<zol::CommentSpan> shortComments = Comments(shortText);
  std::vector<double> longPer, shortPer;
  for (auto _ : state) {
    const double s = ScanSeconds(shortText, shortComments, 100);
    const double l = ScanSeconds(longText, longComments, 10000);
    shortPer.push_back(s / 100);
    longPer.push_back(l / 10000);
    state.SetIterationTime(s + l);
  }
  state.counters["long_ns_per_occurrence"] = 1e9 * Median(longPer);
  state.counters["short_ns_per_occurrence"] = 1e9 * Median(shortPer);
  state.counters["ratio"] = Median(RoundRatios(longPer, shortPer));
}
BENCHMARK(BM_RenameScan)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_VarInfoOK(benchmark::State& state) {
  zol::ResetAllGlobalState();
  std::string text;
  for (int i = 1; i <= 12000; ++i) text += "v" + std::to_string(i) + " = 1\r\n";
  zol::EquationsText = text;
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
  if (zol::ErrorState != 0 || zol::MainBlock->NVars < 12000) std::abort();
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<zol::VarInfoModel>();
    state.ResumeTiming();
    if (!model->ApplyChanges(false)) std::abort();
    state.PauseTiming();
    model->Close();
    model.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VarInfoOK)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
