// Cost of a property call in the evaluator: "y = Enthalpy(F, T=x, P=z)" on a
// family whose operation returns a constant, against the baseline
// "y = max(x, z)", both compiled by the compiler and evaluated as the
// solver's residual passes do.  Reports ns per call, the ratio of the two
// (goal: at most 3) and the heap allocations per property call once the
// equation is compiled (goal: 0), counted by bench/allocation_counter.h.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/ratio_reporter.h"
#include "compiler/compile_state.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/substance_table.h"
#include "core/variable_lookup.h"
#include "properties/property_factory.h"
#include "tests/support/fake_families.h"
#include "solver/evaluator.h"

namespace {

using namespace zol;

// The family of the benchmark: every state answers the same enthalpy.
struct ConstantFluid : PropertyObject {
  Extended Enthalpy(const PropertyInputs&) override { return 2500; }
};

// The statement compiled into a fresh main block, with x and z set.
EquationRec* CompileBenchEquation(const std::string& statement) {
  ResetAllGlobalState();
  const std::int32_t f = AppendNasaSpecies("F", 1);
  test::InstallFakeFamily(f, [] { return std::make_unique<ConstantFluid>(); });
  SetUpPassNo = 2;
  CompileStatement(statement, 0, static_cast<std::int32_t>(statement.size()), 1);
  if (ErrorState != 0) {
    std::fprintf(stderr, "%s: error %d\n", statement.c_str(), ErrorState);
    std::exit(1);
  }
  MainBlock->Variable[FindVariable("x")]->Value = 300;
  MainBlock->Variable[FindVariable("z")]->Value = 100;
  MainBlock->Variable[FindVariable("y")]->Value = 1;
  return CurrentEquation;
}

void Evaluate(benchmark::State& state, const std::string& statement) {
  EquationRec* eqn = CompileBenchEquation(statement);
  EvaluateEquation(eqn, 0);  // anything done once on the first call is done
  const long before = Allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateEquation(eqn, 0));
  state.counters["allocations_per_call"] =
      static_cast<double>(Allocations.load() - before) / static_cast<double>(state.iterations());
  if (ErrorState != 0) state.SkipWithError("the evaluation failed");
}

void BM_PropertyCall(benchmark::State& state) { Evaluate(state, "y = Enthalpy(F, T=x, P=z)"); }
BENCHMARK(BM_PropertyCall)->Iterations(5000000)->Unit(benchmark::kNanosecond);

void BM_MaxBaseline(benchmark::State& state) { Evaluate(state, "y = max(x, z)"); }
BENCHMARK(BM_MaxBaseline)->Iterations(5000000)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    const double property = times.NsPerCall("BM_PropertyCall");
    const double baseline = times.NsPerCall("BM_MaxBaseline");
    if (baseline > 0) {
      std::printf("property call %.1f ns, max(x, z) %.1f ns, ratio %.2f (goal: at most 3)\n",
                  property, baseline, property / baseline);
    }
  });
  return RunBenchmarks(argc, argv, reporter);
}
