// DUPLICATE loops, compiled and solved from their text in one run:
//   loop:        x[1] = 0 and DUPLICATE i=2,N / x[i] = x[i-1] + sin(i) / END;
//   written out: the same N equations, one line each;
// for N = 1,000 and 10,000.  Each copy is solved as it is unrolled, so the
// time is the set-up pass of N equations.  Closing lines: time(10000) over
// time(1000) for the loop (linear is 10) and the loop over the written-out
// model at 10,000 (goal: at most 1.2).
// A Function whose loop runs 100,000 times is evaluated once per iteration
// of the benchmark; its counter is ns per loop repetition.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/ratio_reporter.h"
#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/progress_window.h"
#include "solver/evaluator.h"

namespace {

using namespace zol;

constexpr long FunctionRepetitions = 100000;

std::string LoopModel(int n) {
  return "x[1] = 0\r\nDUPLICATE i=2," + std::to_string(n) +
         "\r\n  x[i] = x[i-1] + sin(i)\r\nEND\r\n";
}

std::string WrittenOutModel(int n) {
  std::string text = "x[1] = 0\r\n";
  for (int i = 2; i <= n; ++i) {
    const std::string index = std::to_string(i);
    text += "x[" + index + "] = x[" + std::to_string(i - 1) + "] + sin(" + index + ")\r\n";
  }
  return text;
}

void StartModel(const std::string& text, bool checkOnly) {
  ResetAllGlobalState();
  HiddenRun = true;
  EquationsText = text;
  ErrorState = 0;
  CheckOnlyMode = checkOnly;
}

void SolveModelText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    state.PauseTiming();
    StartModel(text, false);
    state.ResumeTiming();
    SetUpEquations(false, false);
    if (ErrorState != 0) {
      state.SkipWithError(("solve failed with error " + std::to_string(ErrorState)).c_str());
      return;
    }
  }
}

// One function per model, so that the closing lines find each by name.
void BM_Loop1000(benchmark::State& state) { SolveModelText(state, LoopModel(1000)); }
void BM_Loop10000(benchmark::State& state) { SolveModelText(state, LoopModel(10000)); }
void BM_WrittenOut1000(benchmark::State& state) { SolveModelText(state, WrittenOutModel(1000)); }
void BM_WrittenOut10000(benchmark::State& state) { SolveModelText(state, WrittenOutModel(10000)); }
BENCHMARK(BM_Loop1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrittenOut1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loop10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrittenOut10000)->Unit(benchmark::kMillisecond);

void BM_FunctionLoop(benchmark::State& state) {
  StartModel(
      "FUNCTION tot(n)\r\n  t := 0\r\n  DUPLICATE k=1,n\r\n    t := t + k\r\n  END\r\n"
      "  tot := t\r\nEND\r\ny = tot(" +
          std::to_string(FunctionRepetitions) + ")\r\n",
      true);
  SetUpEquations(false, false);
  EquationRec* call = MainBlock->FirstEqnHndl;
  if (ErrorState != 0 || !call) {
    state.SkipWithError("the model did not compile");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    // Each evaluation runs the body: the cache holds results of earlier solves only.
    UserFunctions[1]->NoCache = true;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(EvaluateEquation(call, 0));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (ErrorState != 0) {
      state.SkipWithError("the evaluation failed");
      return;
    }
  }
  state.counters["ns_per_repetition"] =
      seconds * 1E9 / (static_cast<double>(FunctionRepetitions) * state.iterations());
}
BENCHMARK(BM_FunctionLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    const double loop1000 = run.NsPerCall("BM_Loop1000");
    const double loop10000 = run.NsPerCall("BM_Loop10000");
    const double written10000 = run.NsPerCall("BM_WrittenOut10000");
    if (loop1000 > 0)
      std::printf("loop time(10000)/time(1000): %.2f (linear: 10)\n", loop10000 / loop1000);
    if (written10000 > 0)
      std::printf("loop over written-out at 10000: %.2f (goal: at most 1.2)\n",
                  loop10000 / written10000);
  });
  return RunBenchmarks(argc, argv, reporter);
}
