// A user Function of ten arithmetic statements called from an equation, one
// million times with new inputs (each call runs the statements) and one
// million times with the same inputs (the result cache answers), against the
// same arithmetic written inline in one equation, all in one run.  Counters:
// ns per evaluation of each equation, and the ratio of each call case to the
// inline equation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"

namespace {

using namespace zol;

constexpr long Calls = 1000000;

const char* const kModel =
    "FUNCTION g(a, b)\r\n"
    "  t1 := a*b\r\n"
    "  t2 := t1 + a\r\n"
    "  t3 := t2/b\r\n"
    "  t4 := t3 - a\r\n"
    "  t5 := t4*1.5\r\n"
    "  t6 := t5 + b\r\n"
    "  t7 := t6/(a + 1)\r\n"
    "  t8 := t7*b\r\n"
    "  t9 := t8 - a\r\n"
    "  g := t9 + 2\r\n"
    "END\r\n"
    "y = g(a, b)\r\n"
    "z = ((((((((a*b + a)/b - a)*1.5 + b)/(a + 1))*b - a) + 2)))\r\n";

struct CompiledModel {
  EquationRec* call = nullptr;     // y = g(a, b)
  EquationRec* inlined = nullptr;  // z = the same arithmetic
  VariableRec* a = nullptr;

  CompiledModel() {
    ResetAllGlobalState();
    EquationsText = kModel;
    ErrorState = 0;
    CheckOnlyMode = true;
    SetUpEquations(false, false);
    if (ErrorState != 0) std::abort();
    call = MainBlock->FirstEqnHndl;
    inlined = call ? call->NextEqn : nullptr;
    if (!inlined) std::abort();
    CurrentBlock = MainBlock;
    for (const char* name : {"y", "z", "b"}) MainBlock->Variable[FindVariable(name)]->Value = 0.75L;
    a = MainBlock->Variable[FindVariable("a")];
  }
};

// Seconds for the evaluations; newInputs gives a another value each time.
double TimeCalls(const CompiledModel& model, EquationRec* equation, bool newInputs) {
  model.a->Value = 1.25L;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < Calls; ++i) {
    if (newInputs) model.a->Value = 1.25L + static_cast<Extended>(i) * 1E-6L;
    benchmark::DoNotOptimize(EvaluateEquation(equation, 0));
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (ErrorState != 0) std::abort();
  return elapsed.count();
}

void BM_RoutineCall(benchmark::State& state) {
  CompiledModel model;
  double inlineTime = 0, missTime = 0, hitTime = 0;
  for (auto _ : state) {
    const double inlined = TimeCalls(model, model.inlined, true);
    const double misses = TimeCalls(model, model.call, true);
    const double hits = TimeCalls(model, model.call, false);
    inlineTime += inlined;
    missTime += misses;
    hitTime += hits;
    state.SetIterationTime(inlined + misses + hits);
  }
  const double perCall =
      1E9 / (static_cast<double>(Calls) * static_cast<double>(state.iterations()));
  state.counters["inline_ns"] = inlineTime * perCall;
  state.counters["miss_ns"] = missTime * perCall;
  state.counters["hit_ns"] = hitTime * perCall;
  state.counters["miss_ratio"] = missTime / inlineTime;
  state.counters["hit_ratio"] = hitTime / inlineTime;
}
BENCHMARK(BM_RoutineCall)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
