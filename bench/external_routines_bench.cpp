// Calls of external routines through the evaluator, with entries that are
// functions of the benchmark (a call through the pointer costs what a call
// into a shared object costs), in one run:
//  a. "y = P(x, 1, 2, 3)", an external function computing 1 + 2x + 3x^2,
//     against the same polynomial written in the equation, x changing on
//     every evaluation;
//  b. one three-output CALL of a routine that does about 1 us of work, list
//     and array interface, its three equations evaluated per pass with the
//     inputs changed every pass, against the same with the cache forced to
//     miss.
// Counters: ns per evaluation (a) or per pass (b), and the ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"
#include "solver/external_routines.h"

namespace {

using namespace zol;

constexpr long Passes = 200000;

long double Polynomial(char*, std::int32_t, ParamRec* inputs) {
  const double x = inputs->value;
  long double sum = 0, power = 1;
  for (ParamRec* c = inputs->next; c; c = c->next) {
    sum += c->value * power;
    power *= x;
  }
  return sum;
}

// About a microsecond of work: a loop of exp calls.
double Work(double seed) {
  double sum = 0;
  for (int k = 0; k < 60; ++k) sum += std::exp(seed * 1E-3 + k * 1E-2);
  return sum;
}

void ListWork(char*, std::int32_t, ParamRec* inputs, ParamRec* outputs) {
  const double w = Work(inputs->value);
  outputs->value = w;
  outputs->next->value = w + inputs->next->value;
  outputs->next->next->value = w * 2;
}

void ArrayWork(char*, std::int32_t, std::int32_t*, std::int32_t*, double* inputs, std::int32_t*,
               double* outputs) {
  const double w = Work(inputs[0]);
  outputs[0] = w;
  outputs[1] = w + inputs[1];
  outputs[2] = w * 2;
}

std::vector<EquationRec*> Compile(const std::string& text) {
  ResetAllGlobalState();
  ExternalFunctionRec p;
  p.Name = "P";
  p.RoutineNo = 1;
  p.Folder = "/tmp";
  p.Entry = Polynomial;
  ExternalFunctions.push_back(p);
  for (int k = 0; k < 2; ++k) {
    ExternalProcedureRec q;
    q.Name = k == 0 ? "QLIST" : "QARRAY";
    q.RoutineNo = k + 1;
    q.Folder = "/tmp";
    q.Interface = k == 0 ? ProcedureInterface::List : ProcedureInterface::Array;
    q.ListEntry = k == 0 ? ListWork : nullptr;
    q.ArrayEntry = k == 0 ? nullptr : ArrayWork;
    ExternalProcedures.push_back(q);
  }
  EquationsText = text;
  ErrorState = 0;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  if (ErrorState != 0) std::abort();
  std::vector<EquationRec*> equations;
  for (EquationRec* e = MainBlock->FirstEqnHndl; e; e = e->NextEqn) equations.push_back(e);
  CurrentBlock = MainBlock;
  for (const char* name : {"y", "z", "a", "b", "c"})
    if (const std::int32_t n = FindVariable(name)) MainBlock->Variable[n]->Value = 0.5L;
  return equations;
}

template <class Pass>
double Time(Pass pass) {
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < Passes; ++i) pass(i);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (ErrorState != 0) std::abort();
  return elapsed.count() * 1E9 / Passes;
}

void BM_ExternalFunction(benchmark::State& state) {
  const std::vector<EquationRec*> eq = Compile("y = P(x, 1, 2, 3)\r\nz = 1 + x*(2 + 3*x)");
  VariableRec* x = MainBlock->Variable[FindVariable("x")];
  double external = 0, inlined = 0;
  for (auto _ : state) {
    for (int which = 0; which < 2; ++which) {
      const double ns = Time([&](long i) {
        x->Value = 1.25L + static_cast<Extended>(i) * 1E-6L;
        benchmark::DoNotOptimize(EvaluateEquation(eq[which], 0));
      });
      (which == 0 ? external : inlined) += ns;
    }
    state.SetIterationTime((external + inlined) * Passes * 1E-9);
  }
  state.counters["function_ns"] = external / state.iterations();
  state.counters["inline_ns"] = inlined / state.iterations();
  state.counters["ratio"] = external / inlined;
}
BENCHMARK(BM_ExternalFunction)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ProcedureCall(benchmark::State& state) {
  const std::string name = state.range(0) == 0 ? "QLIST" : "QARRAY";
  const std::vector<EquationRec*> eq = Compile("CALL " + name + "(x, 2 : a, b, c)");
  ExternalProcedureRec& procedure = ExternalProcedures[state.range(0)];
  VariableRec* x = MainBlock->Variable[FindVariable("x")];
  double cached = 0, missed = 0;
  for (auto _ : state) {
    for (bool forceMiss : {false, true}) {
      const double ns = Time([&](long i) {
        x->Value = 1.25L + static_cast<Extended>(i) * 1E-6L;
        for (EquationRec* e : eq) {
          if (forceMiss) procedure.HasCache = false;
          benchmark::DoNotOptimize(EvaluateEquation(e, 0));
        }
      });
      (forceMiss ? missed : cached) += ns;
    }
    state.SetIterationTime((cached + missed) * Passes * 1E-9);
  }
  state.counters["pass_ns"] = cached / state.iterations();
  state.counters["missing_pass_ns"] = missed / state.iterations();
  state.counters["ratio"] = cached / missed;
}
BENCHMARK(BM_ProcedureCall)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("array")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
