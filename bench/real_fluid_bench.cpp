// The real fluids Ammonia to Neon and Ethylene to Benzene: the residual part with both first
// derivatives at the three check states of each fluid (tests/fixtures/
// check_values.csv), against the one-pass IAPWS-95 residual with all six
// derivatives at water states of the same reduced ranges; and one
// Pressure(F, T, v) and one T-P Density(F, T, P) call per fluid through the
// evaluator, against the same calls of Steam_IAPWS.  Goals: time per term at
// most 2 times water's, the T-P call at most 3 times water's, no allocation
// per call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/compiled_call.h"
#include "bench/ratio_reporter.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/real_fluid_tables.h"
#include "properties/helmholtz/residual_evaluator.h"

namespace {

using namespace zol;

const char* const kFluids[] = {
    "Ammonia", "Methane", "Helium", "Air_ha", "Nitrogen", "Argon", "Oxygen", "CarbonDioxide",
    "Ethane", "R134a", "R22", "R32", "R152a", "Neon",
    // Ethylene to Benzene
    "Ethylene", "n-Pentane", "Isopentane", "Propylene", "RC318", "Methanol", "Hydrogen",
    "CarbonMonoxide", "n-Hexane", "Xenon", "n-Octane", "SulfurHexafluoride", "n-Heptane", "Krypton",
    "n-Dodecane", "Fluorine", "Toluene", "R227ea", "n-Nonane", "n-Decane", "ParaHydrogen",
    "Acetone", "SulfurDioxide", "Benzene"};
// Reported again on their own: the substitutes of the regional equations,
// and the one equation with double-exponential terms.
const char* const kNotedFluids[] = {"Xenon", "Krypton", "Methanol"};

struct ReducedPoint {
  Extended tau = 0, delta = 0;
};

// A check row: its reduced state, and the state in the factory units.
struct CheckRow {
  std::string fluid, point;
  ReducedPoint reduced;
  Extended T = 0, v = 0, P = 0;  // C, m3/kg, kPa
};

std::vector<CheckRow> ReadCheckRows() {
  std::ifstream in(std::string(ZOL_SOURCE_DIR) + "/tests/fixtures/check_values.csv");
  std::string line;
  std::getline(in, line);
  std::vector<CheckRow> rows;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
    if (cells.size() < 15) continue;
    CheckRow row;
    row.fluid = cells[0];
    row.point = cells[1];
    row.reduced = {std::stold(cells[5]), std::stold(cells[6])};
    row.T = std::stold(cells[2]) - 273.15L;
    row.v = 1 / std::stold(cells[4]);
    row.P = std::stold(cells[14]);
    rows.push_back(row);
  }
  return rows;
}

const std::vector<CheckRow> kRows = ReadCheckRows();

std::vector<ReducedPoint> PointsOf(const std::string& fluid) {
  std::vector<ReducedPoint> points;
  for (const CheckRow& row : kRows) {
    if (row.fluid == fluid) points.push_back(row.reduced);
  }
  return points;
}

const CheckRow& GasRow(const std::string& fluid) {
  for (const CheckRow& row : kRows) {
    if (row.fluid == fluid && row.point == "gas") return row;
  }
  std::fprintf(stderr, "no gas row of %s\n", fluid.c_str());
  std::exit(1);
}

void Residual(benchmark::State& state, const std::string& fluid) {
  const ResidualEquation* equation = FindResidualEquation(fluid);
  const std::vector<ReducedPoint> points = PointsOf(fluid);
  for (auto _ : state) {
    for (const ReducedPoint& p : points) {
      benchmark::DoNotOptimize(
          SumResidualTerms(equation->terms, p.tau, p.delta, WantValue | WantDelta | WantTau));
    }
  }
  state.SetItemsProcessed(state.iterations() * points.size());
  state.counters["terms"] = static_cast<double>(equation->terms.size());
}

// Water at 0.7, 1.5 and 1.1 times its critical temperature: compressed
// liquid, dilute gas and dense supercritical, as the check states.
void BM_WaterResidual(benchmark::State& state) {
  const ReducedPoint points[] = {{1 / 0.7L, 2.8L}, {1 / 1.5L, 0.2L}, {1 / 1.1L, 0.9L}};
  for (auto _ : state) {
    for (const ReducedPoint& p : points) {
      benchmark::DoNotOptimize(Iapws95Residual(p.tau, p.delta, WantAllTerms));
    }
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_WaterResidual)->Unit(benchmark::kNanosecond);
constexpr double WaterTerms = 56;

// y = CALL with x the temperature (C) stepping over [low, high], and z the
// second input.
void Call(benchmark::State& state, const std::string& call, Extended low, Extended high,
          Extended z) {
  Evaluate(state, call, low, high, nullptr, z);
}

// The temperatures (C) of the calls about a check row's gas state: 2 % of
// the absolute temperature either side, kept above Tcrit and at most Tmax
// (several gas rows lie at Tmax or just above Tcrit), so that every call is
// the single-phase state the row is, and none builds a range warning.
std::pair<Extended, Extended> GasWindow(const CheckRow& row) {
  constexpr std::size_t TcritColumn = 3;
  constexpr std::size_t TmaxColumn = 9;
  const Extended T = row.T + 273.15L;
  Extended low = 0.98L * T, high = 1.02L * T;
  const std::span<const Extended> constants = FluidCoefficients("constants", row.fluid);
  if (constants.size() > TmaxColumn) {
    high = std::min(high, constants[TmaxColumn]);
    low = std::max(low, std::min(1.001L * constants[TcritColumn], high));
  }
  return {low - 273.15L, high - 273.15L};
}

constexpr int Calls = 20000;

// Water about 550 C, 2 % of the absolute temperature either side.
constexpr Extended WaterLow = 550 - 0.02L * 823.15L, WaterHigh = 550 + 0.02L * 823.15L;

void BM_WaterPressureTv(benchmark::State& state) {
  Call(state, "Pressure(Steam_IAPWS, T=x, v=z)", WaterLow, WaterHigh, 0.1L);
}
BENCHMARK(BM_WaterPressureTv)->Iterations(Calls)->Unit(benchmark::kNanosecond);
void BM_WaterDensityTP(benchmark::State& state) {
  Call(state, "Density(Steam_IAPWS, T=x, P=z)", WaterLow, WaterHigh, 3000);
}
BENCHMARK(BM_WaterDensityTP)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void RegisterFluids() {
  for (const char* fluid : kFluids) {
    const std::string name = fluid;
    benchmark::RegisterBenchmark(("BM_Residual" + name).c_str(), Residual, name)
        ->Unit(benchmark::kNanosecond);
    const CheckRow& gas = GasRow(name);
    const auto [low, high] = GasWindow(gas);
    benchmark::RegisterBenchmark(("BM_PressureTv" + name).c_str(), Call,
                                 "Pressure(" + name + ", T=x, v=z)", low, high, gas.v)
        ->Iterations(Calls)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("BM_DensityTP" + name).c_str(), Call,
                                 "Density(" + name + ", T=x, P=z)", low, high, gas.P)
        ->Iterations(Calls)
        ->Unit(benchmark::kNanosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterFluids();
  RatioReporter reporter([](const RatioReporter& times) {
    const double waterPerTerm = times.NsPerCall("BM_WaterResidual") / 3 / WaterTerms;
    std::printf("water: %.1f ns per state, %.2f ns per term\n",
                times.NsPerCall("BM_WaterResidual") / 3, waterPerTerm);
    auto report = [&](const char* fluid) {
      const std::string name = fluid;
      const double perState = times.NsPerCall("BM_Residual" + name) / 3;
      const double terms = static_cast<double>(FindResidualEquation(name)->terms.size());
      std::printf(
          "%-14s %6.1f ns per state, %5.2f ns per term, %.2f of water's per term "
          "(goal: at most 2)\n",
          fluid, perState, perState / terms, perState / terms / waterPerTerm);
      times.PrintRatio(("  Pressure(T, v) " + name).c_str(), "BM_PressureTv" + name,
                       "BM_WaterPressureTv", 3);
      times.PrintRatio(("  Density(T, P)  " + name).c_str(), "BM_DensityTP" + name,
                       "BM_WaterDensityTP", 3);
    };
    for (const char* fluid : kFluids) report(fluid);
    std::printf("The regional substitutes and the double-exponential terms:\n");
    for (const char* fluid : kNotedFluids) report(fluid);
  });
  return RunBenchmarks(argc, argv, reporter);
}
