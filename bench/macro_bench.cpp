// A REPEAT loop of 10000 passes of "N = N + 1", each line written to the
// macro log, against the work it cannot avoid: the same statement compiled
// and evaluated 10000 times.  Goal: a macro line within 3 times that.
//
// 1000 pairs of "r = value" and SOLVE on a 3-equation model (x^2 + y^2 = r^2,
// y = x + 1, area = x*y) against the solves' own work: one run of a
// Parametric table of the same model plus one compile of its 3 equations.
// Goal: a SOLVE within 2 times that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "macros/macro_runner.h"
#include "solver/evaluator.h"
#include "compiler/table_run.h"
#include "tables/parametric_run.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"

namespace {

constexpr int Passes = 10000;

// Runs the macro once an iteration, each from a fresh program state, as the
// command line runs a macro file; a failed run ends the case as an error.
void TimeMacro(benchmark::State& state, const std::string& macro) {
  for (auto _ : state) {
    state.PauseTiming();
    zol::ResetAllGlobalState();
    zol::HiddenRun = true;
    // A set-up pass keeps the values the macro assigned only while it runs.
    zol::MacroRunning = true;
    state.ResumeTiming();
    zol::RunMacro(macro);
    zol::MacroRunning = false;
    if (zol::ErrorState != 0) {
      state.SkipWithError(("macro failed with error " + std::to_string(zol::ErrorState)).c_str());
      return;
    }
  }
}

void BM_MacroRepeatLoop(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zol_macro_bench";
  std::filesystem::create_directories(folder);
  const std::string macro = (folder / "loop.emf").string();
  std::ofstream(macro) << "N = 0\nREPEAT\nN = N + 1\nUNTIL N >= " << Passes << "\n";
  TimeMacro(state, macro);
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

constexpr int Solves = 1000;
const char* const CircleEquations = "x^2 + y^2 = r^2\r\ny = x + 1\r\narea = x*y";

void BM_MacroSolves(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zol_macro_solves";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "circle.txt") << "x^2 + y^2 = r^2\ny = x + 1\narea = x*y\n";
  const std::string macro = (folder / "solves.emf").string();
  {
    std::ofstream out(macro);
    out << "OPEN circle.txt\n";
    for (int k = 1; k <= Solves; ++k) out << "r = " << 2 + 4.0 * k / Solves << "\nSOLVE\n";
  }
  TimeMacro(state, macro);
  state.SetItemsProcessed(state.iterations() * Solves);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MacroSolves)->Unit(benchmark::kMillisecond);

// A Parametric table of Solves runs over r.
void BM_TableRuns(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    StartModel(CircleEquations);
    zol::CheckOnlyMode = true;
    zol::SetUpEquations(false, false);
    zol::CheckOnlyMode = false;
    zol::CurrentBlock = zol::MainBlock;
    zol::ParametricColumnVars.clear();
    for (const char* name : {"r", "x", "y", "area"})
      zol::ParametricColumnVars.push_back(static_cast<zol::SmallInt>(zol::FindVariable(name)));
    zol::ParametricColumnCount = 4;
    zol::CreateParametricTable(Solves, "Table 1");
    zol::TableForm& table = *zol::TableWindows[zol::ParametricKind];
    for (int k = 1; k <= Solves; ++k)
      table.SetmyCell(0, 2 + 4.0L * k / Solves, zol::ParametricKind, k, 1, 1);
    zol::ErrorState = 0;
    state.ResumeTiming();
    zol::SolveParametricTable();
    if (zol::ErrorState != 0) {
      state.SkipWithError(("table failed with error " + std::to_string(zol::ErrorState)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_TableRuns)->Unit(benchmark::kMillisecond);

// One compile of the 3 equations, without solving.
void BM_CompileThree(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    StartModel(std::string(CircleEquations) + "\r\nr = 3.5");
    zol::CheckOnlyMode = true;
    state.ResumeTiming();
    zol::SetUpEquations(false, false);
    zol::CheckOnlyMode = false;
  }
}
BENCHMARK(BM_CompileThree)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    const double loop = run.NsPerCall("BM_MacroRepeatLoop");
    // Times are in milliseconds here.
    if (loop > 0) std::printf("per macro line with its log line: %.2f us\n", loop * 1000 / Passes);
    run.PrintRatio("macro loop / compile and evaluate", "BM_MacroRepeatLoop",
                   "BM_CompileAndEvaluate", 3);
    // Times are in milliseconds, the compile's in microseconds.
    const double solve = run.NsPerCall("BM_MacroSolves") / Solves;
    const double own =
        run.NsPerCall("BM_TableRuns") / Solves + run.NsPerCall("BM_CompileThree") / 1000;
    if (solve > 0 && own > 0) {
      std::printf("per macro SOLVE: %.1f us; its own work: %.1f us; ratio %.2f (goal: at most 2)\n",
                  solve * 1000, own * 1000, solve / own);
    }
  });
  return RunBenchmarks(argc, argv, reporter);
}
