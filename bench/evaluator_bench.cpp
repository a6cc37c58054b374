// Speed of the evaluator on one equation of 20 operators, evaluated ten
// million times as the solver's residual passes do.
#include <benchmark/benchmark.h>

#include <cctype>
#include <sstream>
#include <string>

#include "core/global_reset.h"
#include "core/model.h"
#include "solver/evaluate_guarded.h"
#include "solver/evaluator.h"

namespace {

using namespace zol;

// y = a*b + c/d - e*f + g^2 + (-h) - j/k + l*m - n*o + p/q + t*u
const char* const kEquation =
    "y a b * c d / + e f * - g 2 ^ + h neg + j k / - l m * + n o * - p q / + t u * + =";

// Turns the postfix text of kEquation into the evaluator's code array. A variable becomes -2 and
// its number, the constant becomes -1 with its value in ConArray, and an operator becomes its own
// code. The 19 variables, one constant and 20 operators make 19 * 2 + 1 + 20 = 59 entries. The
// reset comes first because the variables are added to the global CurrentBlock.
struct BenchModel {
  EquationRec equation;
  int operators = 0;

  BenchModel() {
    ResetAllGlobalState();
    std::istringstream words(kEquation);
    std::string w;
    while (words >> w) {
      // Each letter makes a new variable without a lookup, so no letter may occur twice in
      // kEquation. "neg" is longer than one character and falls through to the operators.
      if (w.size() == 1 && std::isalpha(static_cast<unsigned char>(w[0]))) {
        auto* v = new VariableRec;
        v->Name = w;
        // NVars is still the old count here: y gets 1.5, a 2.5 and u 19.5, so no divisor is zero.
        v->Value = 1.5L + CurrentBlock->NVars;
        CurrentBlock->Variable.push_back(std::unique_ptr<VariableRec>(v));
        equation.PolArray.push_back(-2);
        equation.PolArray.push_back(++CurrentBlock->NVars);
      } else if (w == "2") {
        equation.PolArray.push_back(-1);
        equation.ConArray.push_back(2);
      } else {
        static const std::pair<const char*, int> kOps[] = {
            {"+", 5}, {"-", 6}, {"=", 7}, {"*", 8}, {"/", 9}, {"neg", 10}, {"^", 11}};
        // A word outside this table would add no code but would still be counted below.
        for (const auto& [word, code] : kOps) {
          if (w == word) equation.PolArray.push_back(code);
        }
        ++operators;
      }
    }
    equation.NPols = static_cast<std::int32_t>(equation.PolArray.size());
  }
};

void ReportPerOperator(benchmark::State& state, int operators) {
  // A rate inverted is seconds per operator, which the console shows with an SI prefix: 200
  // million operators in one second give 5n.
  state.counters["ns_per_operator"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * operators,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["operators"] = operators;
}

void BM_EvaluateEquation(benchmark::State& state) {
  BenchModel model;
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateEquation(&model.equation, 0));
  ReportPerOperator(state, model.operators);
}
BENCHMARK(BM_EvaluateEquation)->Iterations(10000000)->Unit(benchmark::kNanosecond);

void BM_EvaluateGuarded(benchmark::State& state) {
  BenchModel model;
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateGuarded(&model.equation));
  ReportPerOperator(state, model.operators);
}
BENCHMARK(BM_EvaluateGuarded)->Iterations(10000000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
