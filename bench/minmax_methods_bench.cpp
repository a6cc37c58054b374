// The several-variable Min/Max methods on Rosenbrock's function, 2 variables
// in [-5, 5] from (-1.2, 1), against one whole solve of the same model.
//   BM_DirectSolve: compile and solve with x and y given as equations.
//   BM_Method/m: a Min/Max run by method m (1 direct search, 2 variable
//     metric with 2000 calls, 3 genetic with its default 32 x 128, 4
//     Nelder-Mead); trial_us is the time of one trial solve.
// The closing lines give the time of a trial over a whole solve: a trial
// re-solves a compiled, blocked model, so it should cost less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"
#include "compiler/compile_driver.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "solver/minmax_settings.h"
#include "solver/random_values.h"

namespace {

using namespace zol;

const std::string Rosenbrock = "f = 100*(y - x^2)^2 + (1 - x)^2";
double TrialNs[5] = {};

void BM_DirectSolve(benchmark::State& state) {
  SolveModelText(state, Rosenbrock + "\r\nx = -1.2\r\ny = 1");
}

void SetUpProblem(SmallInt method) {
  StartModel(Rosenbrock);
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CurrentBlock = MainBlock;
  MinMaxSettingsRec& s = MinMaxSettings;
  s.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
  s.NIndependent = 2;
  s.Method = method;
  s.MaxFunctionCalls = 2000;
  s.RelConvTolerance = 1E-8L;
  const char* names[] = {"x", "y"};
  const Extended guesses[] = {-1.2L, 1};
  for (int i = 0; i < 2; ++i) {
    VariableRec& v = *MainBlock->Variable[FindVariable(names[i])];
    v.Lower = -5;
    v.Upper = 5;
    v.Guess = guesses[i];
    s.IndependentVarNos[i + 1] = static_cast<SmallInt>(FindVariable(names[i]));
  }
  SetRandomSeed(1);
  CheckOnlyMode = false;
  MinMaxActive = true;
  ErrorState = 0;
}

void BM_Method(benchmark::State& state) {
  const auto method = static_cast<SmallInt>(state.range(0));
  double seconds = 0, trials = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SetUpProblem(method);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    SetUpEquations(false, false);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    trials += MinMaxSettings.FunctionCalls;
    if (ErrorState != 0) {
      state.SkipWithError(("Min/Max run failed with error " + std::to_string(ErrorState)).c_str());
      return;
    }
  }
  TrialNs[method] = seconds * 1E9 / trials;
  state.counters["trials"] = trials / static_cast<double>(state.iterations());
  state.counters["trial_us"] = seconds * 1E6 / trials;
}

BENCHMARK(BM_DirectSolve)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Method)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    const double direct = run.NsPerCall("BM_DirectSolve");
    if (direct <= 0) return;
    for (int m = 1; m <= 4; ++m)
      if (TrialNs[m] > 0)
        std::printf("method %d: one trial over one whole solve: %.2f (goal: at most 1)\n", m,
                    TrialNs[m] / direct);
  });
  return RunBenchmarks(argc, argv, reporter);
}
