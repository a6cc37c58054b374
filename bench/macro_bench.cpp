// A REPEAT loop of 10000 passes of "N = N + 1", each line written to the
// macro log, against the work it cannot avoid: the same statement compiled
// and evaluated 10000 times.  Goal: a macro line within 3 times that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/ratio_reporter.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "macros/macro_runner.h"
#include "solver/evaluator.h"

namespace {

constexpr int Passes = 10000;

void BM_MacroRepeatLoop(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zol_macro_bench";
  std::filesystem::create_directories(folder);
  const std::string macro = (folder / "loop.emf").string();
  std::ofstream(macro) << "N = 0\nREPEAT\nN = N + 1\nUNTIL N >= " << Passes << "\n";
  for (auto _ : state) {
    state.PauseTiming();
    zol::ResetAllGlobalState();
    state.ResumeTiming();
    zol::RunMacro(macro);
    if (zol::ErrorState != 0) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * Passes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MacroRepeatLoop)->Unit(benchmark::kMillisecond);

void BM_CompileAndEvaluate(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    zol::ResetAllGlobalState();
    state.ResumeTiming();
    zol::CompilingDetached = true;
    zol::CurrentBlock = zol::MainBlock;
    zol::CompileStatement("N = 0", 0, 0, 0);
    zol::MainBlock->Variable[zol::FindVariable("N")]->Value = 0;
    for (int i = 0; i < Passes; ++i) {
      zol::CompileStatement("N = N + 1", 0, 0, 0);
      zol::DirectEvaluation = true;
      zol::EvaluateEquation(zol::DetachedEquation, 0);
      zol::MainBlock->Variable[zol::FindVariable("N")]->Value = zol::DetachedEquation->LHS;
    }
    zol::CompilingDetached = false;
    if (zol::ErrorState != 0) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * Passes);
}
BENCHMARK(BM_CompileAndEvaluate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    const double loop = run.NsPerCall("BM_MacroRepeatLoop");
    // Times are in milliseconds here.
    if (loop > 0) std::printf("per macro line with its log line: %.2f us\n", loop * 1000 / Passes);
    run.PrintRatio("macro loop / compile and evaluate", "BM_MacroRepeatLoop",
                   "BM_CompileAndEvaluate", 3);
  });
  return RunBenchmarks(argc, argv, reporter);
}
