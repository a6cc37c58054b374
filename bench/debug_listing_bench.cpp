// One paint of the Debug window's listing of a banded model of 10,000
// unknowns, one equation short and one equation over.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/global_reset.h"
#include "solver/blocking.h"
#include "tests/solver/equation_system_fixture.h"
#include "windows/debug/debug_listing.h"

namespace {

// Builds a banded system by hand, runs BlockEquations on it once, then times nothing but repeated
// Paint calls on one listing. Text is measured at a fixed 8 units per character, so no font is
// needed. The counters report what the last paint left in the listing.
void DebugListingPaint(benchmark::State& state) {
  zol::ResetAllGlobalState();
  const int n = 10000;
  const int equations = static_cast<int>(state.range(0));
  zol::test::AddUnknowns(n);
  zol::BlockRec& block = *zol::MainBlock;
  for (int k = 1; k <= equations; ++k) {
    // Equation k holds its centre and up to two neighbours on each side: 1 to 3 for k = 1, 9998 to
    // 10000 for k = 10000. The clamp gives the surplus k = 10001 that same last set.
    const int centre = std::min(k, n);
    std::vector<int> vars;
    for (int v = std::max(1, centre - 2); v <= std::min(n, centre + 2); ++v) vars.push_back(v);
    zol::EquationRec* eqn = zol::test::AddEquation(vars);
    eqn->PEqn = "equation " + std::to_string(k);
    eqn->LineNo = k;
  }
  block.NAlphaVar = static_cast<zol::SmallInt>(n);
  for (int v = 1; v <= n; ++v)
    block.AlphaVar[static_cast<size_t>(v)] = static_cast<zol::SmallInt>(v);
  zol::BlockEquations(nullptr);
  const zol::DebugTextWidth width = [](const std::string& text, int) {
    return static_cast<std::int32_t>(text.size()) * 8;
  };
  zol::DebugListingServices services;
  zol::DebugListing listing;
  for (auto _ : state) {
    listing.Paint(block, width, services);
    benchmark::DoNotOptimize(listing.Rows);
  }
  state.counters["rows"] = listing.Rows;
  state.counters["listed"] = static_cast<double>(listing.OverDefinedEqnList.size());
}

}  // namespace

BENCHMARK(DebugListingPaint)->Arg(9999)->Arg(10001)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
