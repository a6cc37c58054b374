// The real fluids Ammonia to Neon and Ethylene to Benzene: the residual part
// with both first derivatives at the three check states of each fluid
// (tests/fixtures/check_values.csv), in double, against the one-pass IAPWS-95
// residual in double with all six derivatives at water states of the same
// reduced ranges; and one
// Pressure(F, T, v) and one T-P Density(F, T, P) call per fluid through the
// evaluator, against the same calls of Steam_IAPWS.  Goals: time per term at
// most 2 times water's, the T-P call at most 3 times water's, no allocation
// per call.  The further fluids (Cyclohexane to Dimethylether, Propane and
// the butanes) are timed through their objects' slots, numerical ones
// included, at their check states (or water's reduced states where the
// data hold none), and called at their gas states of 1.5 Tcrit; R1234ze's
// mapped equation and the light alkanes' instance-held tables are reported
// on their own lines.  The transport correlations of their own: one
// Viscosity and one Conductivity call of Nitrogen, CarbonDioxide, Ammonia
// and R125 at their liquid check states, against Steam_IAPWS's at a
// compressed-liquid state; goal at most 3 times water's for the
// correlations without a critical enhancement (Nitrogen's and
// CarbonDioxide's ratios are reported).  A Pressure call at each state
// shows what the state fix alone costs.  The saturation calls of a dozen
// fluids of every kind (bench/saturation_calls.h) against the fluid's
// Pressure(F, T, v) call at its gas state.  R134a's and CarbonDioxide's T-P
// and P-h calls against Steam_IAPWS's at states of the same reduced ranges
// (goal: at most 1.5 times water's).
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
#include "bench/saturation_calls.h"
#include "core/property_units.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/real_fluid.h"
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

// The further fluids: substance name, constructor, and the gas state of
// 1.5 Tcrit and 0.2 rho_c (C, m3/kg, kPa).
struct FurtherFluid {
  const char* name;
  PropertyObjectPtr (*init)();
  Extended T, v, P;
};
const FurtherFluid kFurtherFluids[] = {
    {"Cyclohexane", InitHelmholtzCyclohexane, 426.85L, 0.0184277337069L, 3259.106775L},
    {"Deuterium", InitHelmholtzDeuterium, -215.64L, 0.0720399996046L, 1497.064413L},
    {"Ethanol", InitHelmholtzEthanol, 376.85L, 0.0183025585499L, 5803.993847L},
    {"R142b", InitHelmholtzR142b, 196.85L, 0.0112108391703L, 2883.920593L},
    {"R143a", InitHelmholtzR143a, 245.6355L, 0.0116009262857L, 4061.411432L},
    {"R116", InitHelmholtzR116, 151.85L, 0.00815229095052L, 2908.108651L},
    {"R218", InitHelmholtzR218, 166.85L, 0.00796197916472L, 2165.065765L},
    {"R245fa", InitHelmholtzR245fa, 166.85L, 0.00968833462641L, 2218.635367L},
    {"R41", InitHelmholtzR41, 151.85L, 0.0157974810449L, 5663.864008L},
    {"HydrogenSulfide", InitHelmholtzHydrogenSulfide, 286.5L, 0.0143974314761L, 8753.817839L},
    {"R23", InitHelmholtzR23, 175.7895L, 0.00949660127277L, 5163.177855L},
    {"R123", InitHelmholtzR123, 326.85L, 0.00909084879007L, 3192.645182L},
    {"R124", InitHelmholtzR124, 196.85L, 0.00892857142857L, 2728.398558L},
    {"R125", InitHelmholtzR125, 226.85L, 0.0087171453099L, 3675.165498L},
    {"n-Butane", InitHelmholtzNButane, 364.5375L, 0.0219452247191L, 3853.396503L},
    {"Isobutane", InitHelmholtzIsobutane, 338.5755L, 0.0222856124086L, 3630.570515L},
    {"Propane", InitHelmholtzPropane, 281.5875L, 0.0228832951945L, 4215.288978L},
    {"Siloxane_1", InitHelmholtzSiloxane1, 399.85L, 0.0164255187624L, 1897.342835L},
    {"Siloxane_2", InitHelmholtzSiloxane2, 399.85L, 0.0162848631286L, 993.2728074L},
    {"Siloxane_3", InitHelmholtzSiloxane3, 399.85L, 0.0194749621258L, 1051.05072L},
    {"R1234ze", InitHelmholtzR1234ze, 300.615L, 0.0102880658436L, 3786.306046L},
    {"Dimethylether", InitHelmholtzDimethylether, 251.85L, 0.0182717461618L, 4541.409199L},
};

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

// Water's reduced states: compressed liquid, dilute gas, dense
// supercritical.
const ReducedPoint kWaterPoints[] = {{1 / 0.7L, 2.8L}, {1 / 1.5L, 0.2L}, {1 / 1.1L, 0.9L}};

// The residual part and its first derivatives through the object's slots.
void SlotResidual(benchmark::State& state, const FurtherFluid& fluid) {
  PropertyObjectPtr object = fluid.init();
  auto& f = static_cast<RealFluid&>(*object);
  std::vector<ReducedPoint> points = PointsOf(fluid.name);
  if (points.empty()) points.assign(std::begin(kWaterPoints), std::end(kWaterPoints));
  for (ReducedPoint& p : points) {  // the file's reduction to the fluid's
    p.tau *= f.Tcrit / f.Equation->T_red;
    p.delta *= f.vcrit * f.Equation->rho_red;
  }
  for (auto _ : state) {
    for (const ReducedPoint& p : points) {
      benchmark::DoNotOptimize(f.AlphaR(p.tau, p.delta));
      benchmark::DoNotOptimize(f.AlphaR_delta(p.tau, p.delta));
      benchmark::DoNotOptimize(f.AlphaR_tau(p.tau, p.delta));
    }
  }
  state.SetItemsProcessed(state.iterations() * points.size());
}

double TermsOf(const FurtherFluid& fluid) {
  PropertyObjectPtr object = fluid.init();
  return static_cast<double>(static_cast<RealFluid&>(*object).Equation->terms.size());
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
// liquid, dilute gas and dense supercritical, as the check states.  In
// double, as the real fluids' sums and water's states run.
void BM_WaterResidual(benchmark::State& state) {
  for (auto _ : state) {
    for (const ReducedPoint& p : kWaterPoints) {
      benchmark::DoNotOptimize(
          Iapws95ResidualInDouble(double(p.tau), double(p.delta), WantAllTerms));
    }
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_WaterResidual)->Unit(benchmark::kNanosecond);

// The same in 80-bit arithmetic, for information.
void BM_WaterResidualExtended(benchmark::State& state) {
  for (auto _ : state) {
    for (const ReducedPoint& p : kWaterPoints) {
      benchmark::DoNotOptimize(Iapws95Residual(p.tau, p.delta, WantAllTerms));
    }
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_WaterResidualExtended)->Unit(benchmark::kNanosecond);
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

// The liquid check states of the transport calls (C, m3/kg), and
// whether the conductivity has a critical enhancement; each call
// steps T over 0.1 % of the absolute temperature either side.
struct TransportState {
  const char* name;
  Extended T, v;
  bool enhanced;
};
const TransportState kTransportStates[] = {
    {"Nitrogen", -184.8156L, 0.00128990424669L, true},
    {"CarbonDioxide", -50.475436L, 0.000843311400614L, true},
    {"Ammonia", 10.63L, 0.00156353876005L, false},
    {"R125", -35.7289L, 0.000669361877161L, false},
};
const TransportState kWaterTransport{"Steam_IAPWS", 50, 0.00101L, false};
const char* const kTransportCalls[] = {"Viscosity", "Conductivity", "Pressure"};

void RegisterTransport(const TransportState& s) {
  const Extended halfWidth = 0.001L * (s.T + 273.15L);
  for (const char* call : kTransportCalls) {
    benchmark::RegisterBenchmark(("BM_" + std::string(call) + s.name).c_str(), Call,
                                 std::string(call) + "(" + s.name + ", T=x, v=z)", s.T - halfWidth,
                                 s.T + halfWidth, s.v)
        ->Iterations(Calls)
        ->Unit(benchmark::kNanosecond);
  }
}

void PrintTransport(const RatioReporter& times) {
  std::printf("Transport at the liquid states, against Steam_IAPWS's:\n");
  for (const TransportState& s : kTransportStates) {
    for (const char* call : kTransportCalls) {
      const std::string name = "BM_" + std::string(call) + s.name;
      const std::string what = "  " + std::string(call) + " " + s.name;
      if (times.NsPerCall(name) <= 0) {
        std::printf("%s: not measured (the call failed)\n", what.c_str());
        continue;
      }
      const bool enhanced = s.enhanced && std::string(call) == "Conductivity";
      const bool stateFix = std::string(call) == "Pressure";
      const std::string water = "BM_" + std::string(call) + kWaterTransport.name;
      std::printf("%s: %.0f ns against %.0f ns, %.2f from the medians, %.2f from the minima%s\n",
                  what.c_str(), times.NsPerCall(name), times.NsPerCall(water),
                  times.NsPerCall(name) / times.NsPerCall(water),
                  times.LeastNsPerCall(name) / times.LeastNsPerCall(water),
                  stateFix   ? " (the state fix alone, for comparison)"
                  : enhanced ? " (critical enhancement: reported)"
                             : " (goal: at most 3)");
    }
  }
}

// R134a and CarbonDioxide against Steam_IAPWS at states of the same reduced
// ranges: compressed liquid (P = 0.5 Pcrit, T from 0.75 to 0.85 Tcrit),
// superheated vapour (P = 0.1 Pcrit, T from 0.95 to 1.05 Tcrit) and
// supercritical fluid (P = 1.5 Pcrit, T from 1.1 to 1.3 Tcrit).  The T-P call
// is Enthalpy(F, T=x, P=z) and the P-h call Temperature(F, P=z, h=x) over the
// enthalpies of the same temperatures; goals at most 1.5 times water's.
struct ReducedRange {
  const char* name;
  Extended Pr, TrLow, TrHigh;
};
const ReducedRange kReducedRanges[] = {
    {"Liquid", 0.5L, 0.75L, 0.85L},
    {"Vapour", 0.1L, 0.95L, 1.05L},
    {"Supercritical", 1.5L, 1.1L, 1.3L},
};
struct ComparedFluid {
  const char* name;
  PropertyObjectPtr (*init)();
};
const ComparedFluid kComparedFluids[] = {{"Steam_IAPWS", InitHelmholtzSteamIAPWS},
                                         {"R134a", InitHelmholtzR134a},
                                         {"CarbonDioxide", InitHelmholtzCarbonDioxide}};

void RegisterComparedCalls(const ComparedFluid& fluid) {
  PropertyObjectPtr object = fluid.init();
  auto& f = static_cast<HelmholtzFluid&>(*object);
  f.NInputs = 2;
  f.Indicator = {IndicatorT, IndicatorP, 0};
  PropUnitConversion = true;  // C and kPa in, kJ/kg out
  const std::string name = fluid.name;
  for (const ReducedRange& range : kReducedRanges) {
    const Extended P = range.Pr * f.Pcrit;
    const Extended low = range.TrLow * f.Tcrit - 273.15L, high = range.TrHigh * f.Tcrit - 273.15L;
    const Extended hLow = f.Enthalpy({low, P, 0}), hHigh = f.Enthalpy({high, P, 0});
    if (ErrorState != 0) {
      std::fprintf(stderr, "no enthalpy of %s at %s states\n", fluid.name, range.name);
      std::exit(1);
    }
    const std::string suffix = std::string(range.name) + name;
    benchmark::RegisterBenchmark(("BM_ComparedTP" + suffix).c_str(), Call,
                                 "Enthalpy(" + name + ", T=x, P=z)", low, high, P)
        ->Iterations(Calls)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("BM_ComparedPh" + suffix).c_str(), Call,
                                 "Temperature(" + name + ", P=z, h=x)", hLow, hHigh, P)
        ->Iterations(Calls)
        ->Unit(benchmark::kNanosecond);
  }
}

void PrintComparedCalls(const RatioReporter& times) {
  std::printf("T-P and P-h calls against Steam_IAPWS's at the same reduced states:\n");
  for (const ComparedFluid& fluid : kComparedFluids) {
    if (std::string(fluid.name) == "Steam_IAPWS") continue;
    for (const ReducedRange& range : kReducedRanges) {
      for (const char* kind : {"TP", "Ph"}) {
        const std::string what =
            std::string("  ") + (kind[0] == 'T' ? "T-P " : "P-h ") + fluid.name + " " + range.name;
        const std::string call = std::string("BM_Compared") + kind + range.name;
        if (times.NsPerCall(call + fluid.name) <= 0) continue;  // not run
        std::printf("%s: %.0f ns against %.0f ns; ", what.c_str(),
                    times.NsPerCall(call + fluid.name), times.NsPerCall(call + "Steam_IAPWS"));
        times.PrintRatio("ratio", call + fluid.name, call + "Steam_IAPWS", 1.5);
      }
    }
  }
}

// The fluids whose saturation calls are timed: analytic and numerical
// derivatives, the short forms, the mapped equation, the instance-held
// tables and the equations with special terms.
struct SaturatedFluid {
  const char* name;
  PropertyObjectPtr (*init)();
};
const SaturatedFluid kSaturatedFluids[] = {
    {"Nitrogen", InitHelmholtzNitrogen},    {"CarbonDioxide", InitHelmholtzCarbonDioxide},
    {"Ethane", InitHelmholtzEthane},        {"R134a", InitHelmholtzR134a},
    {"Methanol", InitHelmholtzMethanol},    {"Fluorine", InitHelmholtzFluorine},
    {"Benzene", InitHelmholtzBenzene},      {"n-Decane", InitHelmholtzNDecane},
    {"Propane", InitHelmholtzPropane},      {"R1234ze", InitHelmholtzR1234ze},
    {"Siloxane_1", InitHelmholtzSiloxane1}, {"Dimethylether", InitHelmholtzDimethylether},
};
constexpr int SaturationCalls = 2000;

void RegisterFluids() {
  ResetAllGlobalState();  // the objects' reference states read the substance table
  for (const SaturatedFluid& fluid : kSaturatedFluids) {
    PropertyObjectPtr object = fluid.init();
    RegisterSaturationCalls(fluid.name, static_cast<HelmholtzFluid&>(*object), SaturationCalls);
  }
  for (const ComparedFluid& fluid : kComparedFluids) RegisterComparedCalls(fluid);
  RegisterTransport(kWaterTransport);
  for (const TransportState& s : kTransportStates) RegisterTransport(s);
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
  for (const FurtherFluid& fluid : kFurtherFluids) {
    const std::string name = fluid.name;
    // 2 % of the absolute temperature either side of the gas state at 1.5 Tcrit.
    const Extended low = fluid.T - 0.02L * (fluid.T + 273.15L);
    const Extended high = fluid.T + 0.02L * (fluid.T + 273.15L);
    benchmark::RegisterBenchmark(("BM_Residual" + name).c_str(), SlotResidual, fluid)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("BM_PressureTv" + name).c_str(), Call,
                                 "Pressure(" + name + ", T=x, v=z)", low, high, fluid.v)
        ->Iterations(Calls)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(("BM_DensityTP" + name).c_str(), Call,
                                 "Density(" + name + ", T=x, P=z)", low, high, fluid.P)
        ->Iterations(Calls)
        ->Unit(benchmark::kNanosecond);
  }
}

// A fluid's time per term against water's, from the medians and from the
// minima of the repetitions (the same figure without repetitions).
void PrintFluid(const RatioReporter& times, const std::string& name, double terms,
                const char* note) {
  const std::string residual = "BM_Residual" + name;
  const double perState = times.NsPerCall(residual) / 3;
  const double perTermRatio =
      times.NsPerCall(residual) / terms / (times.NsPerCall("BM_WaterResidual") / WaterTerms);
  const double leastPerTermRatio = times.LeastNsPerCall(residual) / terms /
                                   (times.LeastNsPerCall("BM_WaterResidual") / WaterTerms);
  if (perState > 0 && times.NsPerCall("BM_WaterResidual") > 0) {  // both ran
    std::printf(
        "%-15s %6.1f ns per state, %5.2f ns per term, %.2f of water's per term from the "
        "medians, %.2f from the minima (goal: at most 2)%s\n",
        name.c_str(), perState, perState / terms, perTermRatio, leastPerTermRatio, note);
  }
  times.PrintRatio(("  Pressure(T, v) " + name).c_str(), "BM_PressureTv" + name,
                   "BM_WaterPressureTv", 3);
  times.PrintRatio(("  Density(T, P)  " + name).c_str(), "BM_DensityTP" + name, "BM_WaterDensityTP",
                   3);
}

}  // namespace

int main(int argc, char** argv) {
  RegisterFluids();
  RatioReporter reporter([](const RatioReporter& times) {
    std::printf("water: %.1f ns per state, %.2f ns per term (in 80-bit arithmetic %.1f ns)\n",
                times.NsPerCall("BM_WaterResidual") / 3,
                times.NsPerCall("BM_WaterResidual") / 3 / WaterTerms,
                times.NsPerCall("BM_WaterResidualExtended") / 3);
    auto report = [&](const char* fluid) {
      PrintFluid(times, fluid, static_cast<double>(FindResidualEquation(fluid)->terms.size()), "");
    };
    for (const char* fluid : kFluids) report(fluid);
    std::printf("The regional substitutes and the double-exponential terms:\n");
    for (const char* fluid : kNotedFluids) report(fluid);
    std::printf("The further fluids, through their slots (numerical ones included):\n");
    for (const FurtherFluid& fluid : kFurtherFluids) {
      const std::string name = fluid.name;
      const char* note = name == "R1234ze" ? "; mapped equation, numerical slots"
                         : name == "Propane" || name == "n-Butane" || name == "Isobutane"
                             ? "; 19-term tables held in the instance"
                             : "";
      PrintFluid(times, name, TermsOf(fluid), note);
    }
    PrintTransport(times);
    PrintComparedCalls(times);
    std::printf("Saturation calls against the gas-state Pressure(F, T, v) call:\n");
    for (const SaturatedFluid& fluid : kSaturatedFluids) {
      PrintSaturationRatios([&](const std::string& name) { return times.NsPerCall(name); },
                            fluid.name, "BM_PressureTv" + std::string(fluid.name));
    }
  });
  return RunBenchmarks(argc, argv, reporter);
}
