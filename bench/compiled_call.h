// A property call compiled into "y = CALL" and evaluated as the solver
// evaluates it, its input x taking another value on every call.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/allocation_counter.h"
#include "compiler/compile_state.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"

namespace zol {

// 1024 inputs spread evenly over [low, high], all inside the correlations'
// ranges so that no call warns.
inline std::array<Extended, 1024> Spread(Extended low, Extended high) {
  std::array<Extended, 1024> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = low + (high - low) * static_cast<Extended>((i * 389) % values.size()) / 1023;
  }
  return values;
}

// The statement compiled into a fresh main block, as the one equation of a
// model, after prepare (when given) has set up what the reset cleared; a
// compile error ends the run.
inline EquationRec* CompileAlone(const std::string& statement, void (*prepare)() = nullptr) {
  ResetAllGlobalState();
  if (prepare) prepare();
  SetUpPassNo = 2;
  CompileStatement(statement, 0, static_cast<std::int32_t>(statement.size()), 1);
  if (ErrorState != 0) {
    std::fprintf(stderr, "%s: error %d\n", statement.c_str(), ErrorState);
    std::exit(1);
  }
  return CurrentEquation;
}

// "y = CALL" compiled into a fresh main block in the factory units (C, kPa,
// kJ, per kg), with z = zValue (101.325 unless given), then evaluated with x
// taking the next of the inputs on every call.
inline void Evaluate(benchmark::State& state, const std::string& call, Extended low, Extended high,
                     void (*prepare)() = nullptr, Extended zValue = 101.325L) {
  EquationRec* eqn = CompileAlone("y = " + call, prepare);
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  if (const std::int32_t z = FindVariable("z")) MainBlock->Variable[z]->Value = zValue;
  MainBlock->Variable[FindVariable("y")]->Value = 1;
  const std::array<Extended, 1024> inputs = Spread(low, high);
  x.Value = inputs[0];
  EvaluateEquation(eqn, 0);  // anything done once on the first call is done
  size_t next = 0;
  const long before = Allocations.load();
  for (auto _ : state) {
    x.Value = inputs[next++ % inputs.size()];
    benchmark::DoNotOptimize(EvaluateEquation(eqn, 0));
  }
  state.counters["allocations_per_call"] =
      static_cast<double>(Allocations.load() - before) / static_cast<double>(state.iterations());
  if (ErrorState != 0) state.SkipWithError("the evaluation failed");
}

}  // namespace zol
