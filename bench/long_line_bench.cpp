// Compiling one very long line, at length n and at length 2n: "ratio" is
// time(2n) / time(n), about 2 when the set-up pass, the blank cleaning and
// the sign rewriting take time linear in the line's length (4 would mean
// quadratic).  Three lines: n sign pairs "1++1++...", n terms
// "1 + 1 + ...", and n empty statements ";;;...".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"

namespace {

enum LineKind { SignPairs, Terms, EmptyStatements };

std::string LongLine(LineKind kind, long n) {
  std::string text;
  switch (kind) {
    case SignPairs:
      text = "q = 1";
      for (long i = 0; i < n; ++i) text += "++1";
      break;
    case Terms:
      text = "x = 1";
      for (long i = 0; i < n; ++i) text += " + 1";
      break;
    case EmptyStatements:
      text.assign(n, ';');
      text += "x = 1";
      break;
  }
  return text + "\r\n";
}

// Seconds to compile the text (check only, no solve).
double CompileSeconds(const std::string& text) {
  zol::ResetAllGlobalState();
  zol::EquationsText = text;
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  const auto start = std::chrono::steady_clock::now();
  zol::SetUpEquations(false, false);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (zol::ErrorState != 0) std::abort();
  return elapsed.count();
}

void BM_LongLine(benchmark::State& state) {
  const auto kind = static_cast<LineKind>(state.range(0));
  const long n = state.range(1);
  const std::string single = LongLine(kind, n);
  const std::string doubled = LongLine(kind, 2 * n);
  double timeN = 0, time2N = 0;
  for (auto _ : state) {
    const double t1 = CompileSeconds(single);
    const double t2 = CompileSeconds(doubled);
    timeN += t1;
    time2N += t2;
    state.SetIterationTime(t1 + t2);
  }
  state.counters["n_ms"] = 1000 * timeN / static_cast<double>(state.iterations());
  state.counters["2n_ms"] = 1000 * time2N / static_cast<double>(state.iterations());
  state.counters["ratio"] = time2N / timeN;
}
// Arguments: the kind of line and n (the sizes of the slow cases once seen).
BENCHMARK(BM_LongLine)
    ->ArgNames({"kind", "n"})
    ->Args({SignPairs, 50000})
    ->Args({Terms, 400000})
    ->Args({EmptyStatements, 100000})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
