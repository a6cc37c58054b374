// The Equations section of a LaTeX report against the compile of the same
// model (the set-up pass without a solve), for 1,000 and 10,000 lines of
// subscripts, Greek names, quotients, calls, units and comments (one new
// variable a line, below the limit of variables at 10,000 lines).  Goals: the
// time per line at 10,000 lines at most 1.5 times that at 1,000 (no pass
// grows with the text), and the report at most 5 times the compile.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/ratio_reporter.h"
#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "reports/latex_report.h"

namespace {

std::string GeneratedModel(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 5) {
      case 0: text += "T_in_" + n + " = 300 + " + n + " [K]"; break;
      case 1: text += "DELTAP_" + n + " = alpha_1*rho_2"; break;
      case 2: text += "q_" + n + " = (a_1 + b_2)/(c_3 - " + n + ")"; break;
      case 3: text += "y_" + n + " = sin(x_1) + sqrt(z_" + std::to_string(i % 7) + ")"; break;
      default: text += "\"! Section " + n + "\" m_dot_" + n + " = 1.5E-03*" + n; break;
    }
    text += "\r\n";
  }
  return text;
}

void Compile(benchmark::State& state, int lines) {
  const std::string text = GeneratedModel(lines);
  for (auto _ : state) {
    state.PauseTiming();
    zol::ResetAllGlobalState();
    zol::EquationsText = text;
    zol::ErrorState = 0;
    zol::CheckOnlyMode = true;
    state.ResumeTiming();
    zol::SetUpEquations(false, false);
    if (zol::ErrorState != 0) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * lines);
}

void Report(benchmark::State& state, int lines) {
  zol::ResetAllGlobalState();
  const std::string text = GeneratedModel(lines);
  const zol::LatexReportOptions options;
  for (auto _ : state) {
    std::string out;
    zol::WriteEquationsSection(text, options, false, false, out);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * lines);
}

void BM_Compile1000(benchmark::State& state) { Compile(state, 1000); }
void BM_Compile10000(benchmark::State& state) { Compile(state, 10000); }
void BM_Report1000(benchmark::State& state) { Report(state, 1000); }
void BM_Report10000(benchmark::State& state) { Report(state, 10000); }
BENCHMARK(BM_Compile1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compile10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    // The times are in the benchmarks' unit, milliseconds: per line in µs.
    const double perLine1000 = times.NsPerCall("BM_Report1000") * 1000 / 1000;
    const double perLine10000 = times.NsPerCall("BM_Report10000") * 1000 / 10000;
    if (perLine1000 > 0) {
      std::printf("report per line: %.1f us at 1,000 lines, %.1f us at 10,000 lines\n", perLine1000,
                  perLine10000);
      std::printf("per line, 10,000 against 1,000 lines: %.2f (goal: at most 1.5)\n",
                  perLine10000 / perLine1000);
    }
    times.PrintRatio("report against compile, 1,000 lines", "BM_Report1000", "BM_Compile1000", 5);
    times.PrintRatio("report against compile, 10,000 lines", "BM_Report10000", "BM_Compile10000",
                     5);
  });
  return RunBenchmarks(argc, argv, reporter);
}
