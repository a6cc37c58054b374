// Solving a Parametric table run by run against one direct solve of the same
// model.  The model: x^2 + y^2 = r^2 and y = x + 1 (a Newton block of two
// unknowns) and area = x*y (explicit), with r entered as 2 + 4k/N in run k.
//   BM_DirectSolve: the whole road of zol MODEL /SOLVE with "r = 3.5" as an
//     equation (set-up, single-unknown pass, blocking, Newton; no printing).
//   BM_TableRun/N: SolveParametricTable over N runs; per_run_s is the time of
//     one run.  One more table run is then taken apart step by step: the
//     counters restore_s, single_s, newton_s and write_s are the time per run
//     of restoring the base state (with loading the row), the single-unknown
//     pass, Newton and writing the row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/model_solve.h"
#include "bench/table_run_model.h"
#include "compiler/compile_driver.h"
#include "compiler/table_run.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "solver/blocking.h"
#include "solver/newton_solver.h"
#include "solver/single_unknown.h"
#include "tables/parametric_run.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tables/table_windows.h"

namespace {

using namespace zol;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_DirectSolve(benchmark::State& state) {
  SolveModelText(state, TableRunEquations + "\r\nr = 3.5");
}

TableForm& MakeTable(std::int32_t runs) {
  StartModel(TableRunEquations);
  return MakeRunTable(runs);
}

void BM_TableRun(benchmark::State& state) {
  const auto runs = static_cast<std::int32_t>(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MakeTable(runs);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    SolveParametricTable();
    seconds += Seconds(start);
    if (ErrorState != 0) {
      state.SkipWithError(("table run failed with error " + std::to_string(ErrorState)).c_str());
      return;
    }
  }
  state.counters["per_run_s"] = seconds / static_cast<double>(state.iterations()) / runs;

  // One more table run, step by step.
  MakeTable(runs);
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CheckOnlyMode = false;
  CurrentBlock = MainBlock;
  TableRunFirst = FirstRun = 1;
  TableRunLast = LastRun = runs;
  SaveAllGuesses();
  SolveSingleUnknownEquations(false);
  SaveRunBaseState();
  double restore = 0, single = 0, newton = 0, write = 0;
  RepartitionNextRun = true;
  for (std::int32_t k = 1; k <= runs && ErrorState <= 0; ++k) {
    TableRunNumber = k;
    auto start = std::chrono::steady_clock::now();
    RestoreRunBaseState();
    LoadRunInputs(k);
    restore += Seconds(start);
    start = std::chrono::steady_clock::now();
    SolveSingleUnknownEquations(false);
    single += Seconds(start);
    start = std::chrono::steady_clock::now();
    if (RepartitionNextRun) BlockEquations(nullptr);
    RepartitionNextRun = false;
    SolveEquations();
    newton += Seconds(start);
    start = std::chrono::steady_clock::now();
    WriteRunToTable(k);
    write += Seconds(start);
  }
  RestoreAllGuesses();
  TableRunNumber = 0;
  if (ErrorState > 0)
    state.SkipWithError(("step run failed with error " + std::to_string(ErrorState)).c_str());
  state.counters["restore_s"] = restore / runs;
  state.counters["single_s"] = single / runs;
  state.counters["newton_s"] = newton / runs;
  state.counters["write_s"] = write / runs;
}

BENCHMARK(BM_DirectSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
