// The column equation "#1*#2+#3[#R-1]" filled over 10,000 rows of column 4
// of a Lookup table, against the work it cannot avoid: the same 10,000
// translated lines compiled and evaluated directly.  Goal: at most 1.5
// times that.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "compiler/equation_records.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "solver/evaluator.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/tables/column_equation.h"

namespace {

using namespace zol;

// Times two ways of computing the same 10,000 cells, and main prints their ratio. Both benchmarks
// rebuild the table and translate the equation with the timer paused, so each iteration starts
// from the same data. One then hands the translated text to FillColumnByEquation; the other sends
// ready-made lines one by one through CompileStatement and EvaluateEquation. Both rely on the
// global ErrorState and abort if it is set once the work is done.
constexpr std::int32_t Rows = 10001;  // rows 2 .. 10001 are filled
const char* const Equation = "#1*#2+#3[#R-1]";

// NewTable is given only the kind, so the size goes into TableNR and TableNC, after the reset and
// before the call.
TableForm& FreshTable() {
  ResetAllGlobalState();
  CreateMainBlock();
  TableNR[LookupKind] = Rows;
  TableNC[LookupKind] = 4;
  TableForm& table = NewTable(LookupKind);
  table.TableName = "Data";
  table.MultipleTableRefresh();
  // Inputs stay between 1 and 9. Row 2 gives 3*4 + 4 = 16, the last 4 being column 3 of row 1; row
  // 1 has no row above it to read.
  for (std::int32_t c = 1; c <= 3; ++c)
    for (std::int32_t r = 1; r <= Rows; ++r) table.theDataLink(c)->Data[r] = r % 7 + c;
  return table;
}

void BM_ColumnEquationFill(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TableForm& table = FreshTable();
    const std::string translated = TranslateColumnEquation(Equation, "Data", 4, 4);
    state.ResumeTiming();
    FillColumnByEquation(table, 4, translated, 2, Rows);
    if (ErrorState != 0) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * (Rows - 1));
}
BENCHMARK(BM_ColumnEquationFill)->Unit(benchmark::kMillisecond);

void BM_CompileAndEvaluateLines(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FreshTable();
    const std::string translated = TranslateColumnEquation(Equation, "Data", 4, 4);
    std::vector<std::string> lines;
    for (std::int32_t r = 2; r <= Rows; ++r) lines.push_back(ColumnEquationLine(translated, r));
    CurrentBlock = MainBlock;
    CompilingDetached = true;
    state.ResumeTiming();
    // Each line is evaluated before the next is compiled, since every compilation here delivers
    // its result through the one DetachedEquation.
    for (const std::string& line : lines) {
      CompileStatement(line, 0, 0, 0);
      DirectEvaluation = true;
      EvaluateEquation(DetachedEquation, 0);
      benchmark::DoNotOptimize(DetachedEquation->LHS);
    }
    CompilingDetached = false;
    if (ErrorState != 0) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * (Rows - 1));
}
BENCHMARK(BM_CompileAndEvaluateLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    run.PrintRatio("column equation fill / compile and evaluate", "BM_ColumnEquationFill",
                   "BM_CompileAndEvaluateLines", 1.5);
  });
  return RunBenchmarks(argc, argv, reporter);
}
