// Compiling a model of n chained equations, x[i] = f(x[i-1]) written out
// line by line: the time should grow about linearly, so time(12000) is
// about 12 times time(1000).  A recompile of the unchanged text takes the
// compiled equations over.  Each reports its heap allocations per equation.
// And 5,000 lines that each call an IAPWS-95 property against 5,000 lines of
// plain algebra: the time ratio, and the allocations and bytes per line
// (the call site's property object among them).  R134a's lines show what a
// fluid whose reference state is not its equation's own costs a call site.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/ratio_reporter.h"
#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"

namespace {

std::string ChainModel(int n) {
  std::string text = "x[1] = 1\r\n";
  for (int i = 2; i <= n; ++i) {
    const std::string previous = "x[" + std::to_string(i - 1) + "]";
    text += "x[" + std::to_string(i) + "] = 0.5*" + previous + " + " + std::to_string(i) +
            "/(1 + " + previous + "^2)\r\n";
  }
  return text;
}

void Compile() {
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
  if (zol::ErrorState != 0) std::abort();
}

// The heap use of the compilations of a benchmark.
struct HeapUse {
  long allocations = 0;
  long bytes = 0;
};

// Compiles text afresh on every iteration; the reset is not timed.
HeapUse CompileAfresh(benchmark::State& state, const std::string& text) {
  HeapUse use;
  for (auto _ : state) {
    state.PauseTiming();
    zol::ResetAllGlobalState();
    zol::EquationsText = text;
    state.ResumeTiming();
    const long before = Allocations.load();
    const long bytesBefore = AllocatedBytes.load();
    Compile();
    use.allocations += Allocations.load() - before;
    use.bytes += AllocatedBytes.load() - bytesBefore;
  }
  return use;
}

void CountAllocations(benchmark::State& state, long allocations) {
  state.counters["allocs_per_eqn"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
}

void BM_CompileChain(benchmark::State& state) {
  const HeapUse use = CompileAfresh(state, ChainModel(static_cast<int>(state.range(0))));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  CountAllocations(state, use.allocations);
}
BENCHMARK(BM_CompileChain)->Arg(1000)->Arg(4000)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_RecompileUnchangedChain(benchmark::State& state) {
  zol::ResetAllGlobalState();
  zol::EquationsText = ChainModel(static_cast<int>(state.range(0)));
  Compile();
  long allocations = 0;
  for (auto _ : state) {
    const long before = Allocations.load();
    Compile();
    allocations += Allocations.load() - before;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  CountAllocations(state, allocations);
}
BENCHMARK(BM_RecompileUnchangedChain)->Arg(1000)->Arg(12000)->Unit(benchmark::kMillisecond);

constexpr int PropertyLines = 5000;

// h[k] = Enthalpy(substance, T=T_k, P=1000), or with no substance the same
// line of plain algebra, with T_k = 150 + 0.05 k written out.
std::string PropertyLinesModel(const std::string& substance) {
  std::string text;
  for (int k = 1; k <= PropertyLines; ++k) {
    const std::string T = std::to_string(150 + 0.05 * k);
    const std::string h = "h[" + std::to_string(k) + "] = ";
    text += !substance.empty() ? h + "Enthalpy(" + substance + ", T=" + T + ", P=1000)\r\n"
                               : h + "2000 + 3*" + T + " + sin(" + std::to_string(k) + ")\r\n";
  }
  return text;
}

void CompileLines(benchmark::State& state, const std::string& substance) {
  const HeapUse use = CompileAfresh(state, PropertyLinesModel(substance));
  const double lines = static_cast<double>(state.iterations()) * PropertyLines;
  state.counters["allocs_per_line"] = static_cast<double>(use.allocations) / lines;
  state.counters["bytes_per_line"] = static_cast<double>(use.bytes) / lines;
}

void BM_CompilePropertyLines(benchmark::State& state) { CompileLines(state, "Steam_IAPWS"); }
BENCHMARK(BM_CompilePropertyLines)->Unit(benchmark::kMillisecond);

void BM_CompileR134aLines(benchmark::State& state) { CompileLines(state, "R134a"); }
BENCHMARK(BM_CompileR134aLines)->Unit(benchmark::kMillisecond);

void BM_CompilePlainLines(benchmark::State& state) { CompileLines(state, ""); }
BENCHMARK(BM_CompilePlainLines)->Unit(benchmark::kMillisecond);

void Summary(const RatioReporter& times) {
  const double plain = times.NsPerCall("BM_CompilePlainLines");
  if (plain > 0) {
    std::printf("5,000 IAPWS-95 call lines / 5,000 plain lines: %.2f\n",
                times.NsPerCall("BM_CompilePropertyLines") / plain);
    const double r134a = times.NsPerCall("BM_CompileR134aLines");
    if (r134a > 0) std::printf("5,000 R134a call lines / 5,000 plain lines: %.2f\n", r134a / plain);
  }
}

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter(Summary);
  return RunBenchmarks(argc, argv, reporter);
}
