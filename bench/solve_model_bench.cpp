// Solving a model from its text through the whole road: the set-up pass
// compiles it, the solve step solves the single-unknown equations, blocks the
// rest and solves the blocks by Newton iterations.  Two generated shapes:
//   chain:   x0 = 1 and x_i^3 + x_i = x_(i-1) + 1, each equation single-unknown
//            once the one before it is solved;
//   coupled: x_(i-1) - 3 x_i + x_(i+1) + 0.1 x_i^2 = -1 with x_0 = x_(N+1) = 0,
//            one tridiagonal block of N unknowns.
// "Road" times SetUpEquations in solve mode; the counters split one further
// run into its steps: compile (the set-up pass alone), single (the
// single-unknown pass), blocking (limits check and blocking) and newton.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/model_solve.h"
#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/progress_window.h"
#include "solver/blocking.h"
#include "solver/guesses_limits.h"
#include "solver/newton_solver.h"
#include "solver/single_unknown.h"

namespace {

using namespace zol;

enum Shape { Chain, Coupled };

std::string Name(int i) { return "x" + std::to_string(i); }

std::string ModelText(Shape shape, int n) {
  std::string text;
  auto line = [&](const std::string& statement) { text += statement + "\r\n"; };
  if (shape == Chain) {
    line("x0 = 1");
    for (int i = 1; i <= n; ++i) line(Name(i) + "^3 + " + Name(i) + " = " + Name(i - 1) + " + 1");
  } else {
    line("x0 = 0");
    line(Name(n + 1) + " = 0");
    for (int i = 1; i <= n; ++i) {
      line(Name(i - 1) + " - 3*" + Name(i) + " + " + Name(i + 1) + " + 0.1*" + Name(i) + "^2 = -1");
    }
  }
  return text;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_SolveModel(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  const std::string text = ModelText(shape, n);
  SolveModelText(state, text);
  if (state.error_occurred()) return;

  // One more run, step by step, for where the time goes.
  StartModel(text);
  CheckOnlyMode = true;
  auto start = std::chrono::steady_clock::now();
  SetUpEquations(false, false);
  state.counters["compile_s"] = Seconds(start);
  CheckOnlyMode = false;
  CurrentBlock = MainBlock;
  start = std::chrono::steady_clock::now();
  SolveSingleUnknownEquations(false);
  state.counters["single_s"] = Seconds(start);
  start = std::chrono::steady_clock::now();
  CheckAllGuessLimits();
  BlockEquations(nullptr);
  state.counters["blocking_s"] = Seconds(start);
  start = std::chrono::steady_clock::now();
  SolveEquations();
  state.counters["newton_s"] = Seconds(start);
  if (ErrorState != 0) state.SkipWithError("the step-by-step solve failed");
}

BENCHMARK(BM_SolveModel)
    ->ArgNames({"coupled", "n"})
    ->Args({Chain, 1000})
    ->Args({Chain, 10000})
    ->Args({Coupled, 1000})
    ->Args({Coupled, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
