// The user-equation fit of y = a0*exp(a1*x) on 10,000 points from guesses
// 1 and 1, against the work it cannot avoid: a plain loop making the same
// number of evaluations of the same compiled equation.  Goal: at most 1.5
// times that, and the fit under a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/curve_fit_info.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/headless_user_interface.h"
#include "core/model.h"
#include "core/user_interface.h"
#include "solver/evaluator.h"
#include "windows/plot/curve_fit.h"

namespace {

using namespace zol;

constexpr int Points = 10000;
CurveValues xs, ys;
std::int64_t evaluationsPerFit = 0;

// A fresh model with the equation checked, the points set and the guesses 1.
void Prepare(CurveFitState& fit) {
  ResetAllGlobalState();
  CreateMainBlock();
  xs.resize(Points);
  ys.resize(Points);
  for (int p = 0; p < Points; ++p) {
    xs[p] = p * 5.0L / Points;
    ys[p] = 0.96L * std::exp(0.51L * xs[p]) * (1 + 0.01L * std::sin(p * 1.0L));
  }
  CurveFitInfo.Button = UserEquationFit;
  CurveFitInfo.UserEqn = "Y=a0*exp(a1*X)";
  fit.XAxisName = "X";
  fit.YAxisName = "Y";
  if (!CheckUserEqn(fit)) std::abort();
  fit.X = &xs;
  fit.Y = &ys;
  fit.N = Points;
}

void BM_UserEquationFit(benchmark::State& state) {
  HeadlessUserInterface ui;
  SetUserInterface(&ui);
  for (auto _ : state) {
    state.PauseTiming();
    CurveFitState fit;
    Prepare(fit);
    state.ResumeTiming();
    FitCurvePoints(fit);
    if (ErrorState != 0) std::abort();
    evaluationsPerFit = fit.Evaluations;
  }
  state.counters["evaluations"] = static_cast<double>(evaluationsPerFit);
  SetUserInterface(nullptr);
}
BENCHMARK(BM_UserEquationFit)->Unit(benchmark::kMillisecond);

void BM_PlainEvaluations(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CurveFitState fit;
    Prepare(fit);
    VariableRec& x = *MainBlock->Variable[fit.XVarNo];
    VariableRec& y = *MainBlock->Variable[fit.YVarNo];
    for (int k = 0; k < fit.NPars; ++k) FitParameterVariable(fit, k).Value = 1;
    CurrentBlock = MainBlock;
    state.ResumeTiming();
    Extended sum = 0;
    for (std::int64_t i = 0; i < evaluationsPerFit; ++i) {
      x.Value = xs[i % Points];
      y.Value = 0;
      sum += EvaluateEquation(fit.UserEquation.get(), 0);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainEvaluations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    run.PrintRatio("user-equation fit / plain evaluations", "BM_UserEquationFit",
                   "BM_PlainEvaluations", 1.5);
  });
  return RunBenchmarks(argc, argv, reporter);
}
