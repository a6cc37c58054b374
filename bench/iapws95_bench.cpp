// Cost of one state of the IAPWS-95 equation of water with its derivatives,
// over a grid of (T, rho) points in the liquid, vapour and supercritical
// regions.  Measured: the library's one-pass residual routine with all six
// derivatives and the ideal-gas part (value, tau, tau-tau), and from them p,
// u, h, s, cv, cp and w.  Baseline: a tight hand-written loop over the same 56
// terms, coefficients in flat arrays, one std::exp per exponential or Gaussian
// term, integer powers by multiplication, the two non-analytic terms written
// out; the same formulas follow.  Reports ns per state and the ratio (goal:
// at most 2), and for information PropertiesFromTauDelta and a
// Pressure(Steam_IAPWS, T, v) call through the evaluator, each against the
// baseline.  Water's own Viscosity, Conductivity and SpecHeat through T-v
// calls are measured against Pressure calls at the same single-phase states
// (goal: at most 2 each).  The state routine's T-P, P-h and P-s calls over
// about 1000 single-phase states are measured against the one-pass residual
// evaluation at the same states, per region (goals: at most 10, 150, 150).
// The saturation calls (bench/saturation_calls.h) are measured against a
// Pressure(Steam_IAPWS, T, v) call of superheated steam about 550 C.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/compiled_call.h"
#include "bench/ratio_reporter.h"
#include "bench/saturation_calls.h"
#include "compiler/compile_state.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/iapws95_coefficients.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/iapws95_water.h"
#include "solver/evaluator.h"
#include "tests/properties/helmholtz/iapws95_formulas.h"

namespace {

using namespace zol;

struct Point {
  Extended T, rho;
};

// Liquid, vapour and supercritical states, 8 of each.
std::vector<Point> Grid() {
  std::vector<Point> points;
  for (int k = 0; k < 8; ++k) {
    points.push_back({280 + 40.0L * k, 1000 - 40.0L * k});  // liquid
    points.push_back({400 + 60.0L * k, 0.2L + 1.5L * k});   // vapour
    points.push_back({700 + 70.0L * k, 100 + 70.0L * k});   // supercritical
  }
  return points;
}

// --- the baseline ----------------------------------------------------------

// The 56 residual terms in flat arrays, copied from the library's tables.
struct FlatTerms {
  int polynomial = 0, exponential = 0, gaussian = 0;
  Extended n[56], d[56], t[56], c[56];
  int di[56], ti[56], ci[56];
  Extended alpha[56], beta[56], gamma[56], epsilon[56];
  Extended nn[2], a[2], b[2], A[2], B[2], C[2], D[2], bt[2];
};

FlatTerms Flatten() {
  FlatTerms f;
  int k = 0;
  for (const auto& p : Iapws95.polynomial) {
    f.n[k] = p.n, f.di[k] = p.d, f.t[k] = p.t, ++k;
  }
  f.polynomial = k;
  for (const auto& e : Iapws95.exponential) {
    f.n[k] = e.n, f.di[k] = e.d, f.ti[k] = e.t, f.ci[k] = e.c, f.d[k] = e.d, f.t[k] = e.t,
    f.c[k] = e.c, ++k;
  }
  f.exponential = k;
  for (const auto& g : Iapws95.gaussian) {
    f.n[k] = g.n, f.di[k] = g.d, f.ti[k] = g.t, f.d[k] = g.d, f.t[k] = g.t;
    f.alpha[k] = g.alpha, f.beta[k] = g.beta, f.gamma[k] = g.gamma, f.epsilon[k] = g.epsilon, ++k;
  }
  f.gaussian = k;
  for (int j = 0; j < 2; ++j) {
    const auto& q = Iapws95.nonAnalytic[j];
    f.nn[j] = q.n, f.a[j] = q.a, f.b[j] = q.b, f.A[j] = q.A, f.B[j] = q.B, f.C[j] = q.C,
    f.D[j] = q.D, f.bt[j] = q.beta;
  }
  return f;
}

const FlatTerms kFlat = Flatten();

inline Extended IntPow(Extended x, int n) {
  Extended r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

HelmholtzTerms BaselineResidual(Extended tau, Extended delta) {
  const FlatTerms& f = kFlat;
  HelmholtzTerms r;
  int k = 0;
  for (; k < f.polynomial; ++k) {
    const Extended v = f.n[k] * IntPow(delta, f.di[k]) * std::pow(tau, f.t[k]);
    const Extended d = f.di[k], t = f.t[k];
    r.value += v;
    r.delta += v * d / delta;
    r.deltaDelta += v * d * (d - 1) / (delta * delta);
    r.tau += v * t / tau;
    r.tauTau += v * t * (t - 1) / (tau * tau);
    r.deltaTau += v * d * t / (delta * tau);
  }
  for (; k < f.exponential; ++k) {
    const Extended dc = IntPow(delta, f.ci[k]);
    const Extended v = f.n[k] * IntPow(delta, f.di[k]) * IntPow(tau, f.ti[k]) * std::exp(-dc);
    const Extended d = f.d[k], t = f.t[k], c = f.c[k];
    const Extended g = d - c * dc;
    r.value += v;
    r.delta += v * g / delta;
    r.deltaDelta += v * (g * (g - 1) - c * c * dc) / (delta * delta);
    r.tau += v * t / tau;
    r.tauTau += v * t * (t - 1) / (tau * tau);
    r.deltaTau += v * g * t / (delta * tau);
  }
  for (; k < f.gaussian; ++k) {
    const Extended dd = delta - f.epsilon[k], td = tau - f.gamma[k];
    const Extended v = f.n[k] * IntPow(delta, f.di[k]) * IntPow(tau, f.ti[k]) *
                       std::exp(-f.alpha[k] * dd * dd - f.beta[k] * td * td);
    const Extended d = f.d[k], t = f.t[k];
    const Extended ld = d / delta - 2 * f.alpha[k] * dd;
    const Extended lt = t / tau - 2 * f.beta[k] * td;
    r.value += v;
    r.delta += v * ld;
    r.deltaDelta += v * (ld * ld - d / (delta * delta) - 2 * f.alpha[k]);
    r.tau += v * lt;
    r.tauTau += v * (lt * lt - t / (tau * tau) - 2 * f.beta[k]);
    r.deltaTau += v * ld * lt;
  }
  for (int j = 0; j < 2; ++j) {
    const Extended n = f.nn[j], a = f.a[j], b = f.b[j], A = f.A[j], B = f.B[j], C = f.C[j],
                   D = f.D[j], be = f.bt[j];
    const Extended dm1 = delta - 1, tm1 = tau - 1, q = dm1 * dm1;
    const Extended theta = (1 - tau) + A * std::pow(q, 1 / (2 * be));
    const Extended Delta = theta * theta + B * std::pow(q, a);
    const Extended psi = std::exp(-C * q - D * tm1 * tm1);
    const Extended dDelta = dm1 * (A * theta * (2 / be) * std::pow(q, 1 / (2 * be) - 1) +
                                   2 * B * a * std::pow(q, a - 1));
    const Extended ddDelta =
        dDelta / dm1 +
        q * (4 * B * a * (a - 1) * std::pow(q, a - 2) +
             2 * A * A / (be * be) * std::pow(std::pow(q, 1 / (2 * be) - 1), 2) +
             A * theta * (4 / be) * (1 / (2 * be) - 1) * std::pow(q, 1 / (2 * be) - 2));
    const Extended Db = std::pow(Delta, b), Db1 = std::pow(Delta, b - 1),
                   Db2 = std::pow(Delta, b - 2);
    const Extended DbD = b * Db1 * dDelta;
    const Extended DbDD = b * (Db1 * ddDelta + (b - 1) * Db2 * dDelta * dDelta);
    const Extended DbT = -2 * theta * b * Db1;
    const Extended DbTT = 2 * b * Db1 + 4 * theta * theta * b * (b - 1) * Db2;
    const Extended DbDT = -A * b * (2 / be) * Db1 * dm1 * std::pow(q, 1 / (2 * be) - 1) -
                          2 * theta * b * (b - 1) * Db2 * dDelta;
    const Extended psiD = -2 * C * dm1 * psi, psiDD = (2 * C * q - 1) * 2 * C * psi;
    const Extended psiT = -2 * D * tm1 * psi, psiTT = (2 * D * tm1 * tm1 - 1) * 2 * D * psi;
    const Extended psiDT = 4 * C * D * dm1 * tm1 * psi;
    r.value += n * Db * delta * psi;
    r.delta += n * (Db * (psi + delta * psiD) + DbD * delta * psi);
    r.deltaDelta +=
        n * (Db * (2 * psiD + delta * psiDD) + 2 * DbD * (psi + delta * psiD) + DbDD * delta * psi);
    r.tau += n * delta * (DbT * psi + Db * psiT);
    r.tauTau += n * delta * (DbTT * psi + 2 * DbT * psiT + Db * psiTT);
    r.deltaTau += n * (Db * (psiT + delta * psiDT) + delta * DbD * psiT +
                       DbT * (psi + delta * psiD) + DbDT * delta * psi);
  }
  return r;
}

HelmholtzTerms BaselineIdealGas(Extended tau, Extended delta) {
  const Iapws95Data& w = Iapws95;
  HelmholtzTerms r;
  r.value = std::log(delta) + w.n1 + w.n2 * tau + w.n3 * std::log(tau);
  r.tau = w.n2 + w.n3 / tau;
  r.tauTau = -w.n3 / (tau * tau);
  for (const auto& k : w.planckEinstein) {
    const Extended e = std::exp(-k.gamma * tau);
    r.value += k.n * std::log(1 - e);
    r.tau += k.n * k.gamma * (1 / (1 - e) - 1);
    r.tauTau -= k.n * k.gamma * k.gamma * e / ((1 - e) * (1 - e));
  }
  return r;
}

// --- the benchmarks --------------------------------------------------------

const std::vector<Point> kGrid = Grid();

void BM_LibraryState(benchmark::State& state) {
  for (auto _ : state) {
    for (const Point& p : kGrid) {
      const Extended tau = Iapws95.Tc / p.T, delta = p.rho / Iapws95.rhoc;
      benchmark::DoNotOptimize(test::PropertiesFromTerms(
          p.T, p.rho, Iapws95.R, Iapws95IdealGas(tau, delta, WantValue | WantTau | WantTauTau),
          Iapws95Residual(tau, delta, WantAllTerms)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kGrid.size());
}
BENCHMARK(BM_LibraryState)->Unit(benchmark::kNanosecond);

void BM_BaselineState(benchmark::State& state) {
  for (auto _ : state) {
    for (const Point& p : kGrid) {
      const Extended tau = Iapws95.Tc / p.T, delta = p.rho / Iapws95.rhoc;
      benchmark::DoNotOptimize(test::PropertiesFromTerms(
          p.T, p.rho, Iapws95.R, BaselineIdealGas(tau, delta), BaselineResidual(tau, delta)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kGrid.size());
}
BENCHMARK(BM_BaselineState)->Unit(benchmark::kNanosecond);

void BM_PropertiesFromTauDelta(benchmark::State& state) {
  SteamIapws95 water;
  for (auto _ : state) {
    for (const Point& p : kGrid) {
      FlashState s;
      PropertiesFromTauDelta(water, water.Tcrit / p.T, p.rho * water.vcrit, s);
      benchmark::DoNotOptimize(s);
    }
  }
  state.SetItemsProcessed(state.iterations() * kGrid.size());
}
BENCHMARK(BM_PropertiesFromTauDelta)->Unit(benchmark::kNanosecond);

// Single-phase states only, for the operations that refuse two-phase ones:
// the liquid one percent denser than saturated.
std::vector<Point> SinglePhaseGrid() {
  SteamIapws95 water;
  std::vector<Point> points;
  for (const Point& p : Grid()) {
    const bool liquid = p.rho > 100 && p.T < water.Tcrit;
    points.push_back({p.T, liquid ? 1.01L * water.SatLiquidDensityAnc(p.T) : p.rho});
  }
  return points;
}

const std::vector<Point> kSinglePhase = SinglePhaseGrid();

// y = F(Steam_IAPWS, T=x, v=z), the inputs stepping through the points so
// that no state is reused.
void TimeTvCall(benchmark::State& state, const std::string& function,
                const std::vector<Point>& points) {
  EquationRec* eqn = CompileAlone("y = " + function + "(Steam_IAPWS, T=x, v=z)");
  auto* x = MainBlock->Variable[FindVariable("x")];
  auto* z = MainBlock->Variable[FindVariable("z")];
  MainBlock->Variable[FindVariable("y")]->Value = 1;
  for (auto _ : state) {
    for (const Point& p : points) {
      x->Value = p.T - 273.15L;
      z->Value = 1 / p.rho;
      benchmark::DoNotOptimize(EvaluateEquation(eqn, 0));
    }
  }
  if (ErrorState != 0) state.SkipWithError("the evaluation failed");
  state.SetItemsProcessed(state.iterations() * points.size());
}

void BM_PressureCall(benchmark::State& state) { TimeTvCall(state, "Pressure", kGrid); }
BENCHMARK(BM_PressureCall)->Unit(benchmark::kNanosecond);

// Water's own operations, each against Pressure at the same states.
void BM_PressureSinglePhase(benchmark::State& state) {
  TimeTvCall(state, "Pressure", kSinglePhase);
}
BENCHMARK(BM_PressureSinglePhase)->Unit(benchmark::kNanosecond);
void BM_ViscosityCall(benchmark::State& state) { TimeTvCall(state, "Viscosity", kSinglePhase); }
BENCHMARK(BM_ViscosityCall)->Unit(benchmark::kNanosecond);
void BM_ConductivityCall(benchmark::State& state) {
  TimeTvCall(state, "Conductivity", kSinglePhase);
}
BENCHMARK(BM_ConductivityCall)->Unit(benchmark::kNanosecond);
void BM_SpecHeatCall(benchmark::State& state) { TimeTvCall(state, "SpecHeat", kSinglePhase); }
BENCHMARK(BM_SpecHeatCall)->Unit(benchmark::kNanosecond);

// --- the flashes ----------------------------------------------------------

// About 1000 single-phase states, a third each of liquid, vapour and
// supercritical water, in the factory units (C, kPa, kJ, mass), with their
// density for the baseline and their h and s for P-h and P-s.
struct FlashPoint {
  Extended T, P;  // C, kPa
  Extended rho, h, s;
};

enum Region { LiquidRegion, VapourRegion, SupercriticalRegion };
const char* const kRegionNames[] = {"liquid", "vapour", "supercritical"};

std::vector<FlashPoint> FlashGrid(Region region) {
  SteamIapws95 water;
  water.NInputs = 2;
  water.Indicator = {IndicatorT, IndicatorP, 0};
  std::vector<FlashPoint> points;
  for (int i = 0; i < 18; ++i) {
    for (int j = 0; j < 18; ++j) {
      Extended T = 0, P = 0;
      if (region == LiquidRegion) {
        T = 280 + 19 * i;
        P = water.SatPressureAnc(T, 0) * 1.05L + (100000 - 30000) * j / 17.0L;
      } else if (region == VapourRegion) {
        T = 300 + 19 * i;
        P = water.SatPressureAnc(T, 1) * (0.05L + 0.05L * j);
      } else {
        T = 650 + 30 * i;
        P = 23000 + 4000 * j;
      }
      const PropertyInputs in{T - 273.15L, P, 0};
      const Extended h = water.Enthalpy(in);
      const Extended s = water.Entropy(in);
      const Extended rho = 1 / water.Volume(in);
      if (ErrorState != 0) std::abort();
      points.push_back({T - 273.15L, P, rho, h, s});
    }
  }
  return points;
}

// Made on first use, once the global state is set up.
const std::vector<FlashPoint>& FlashGridOf(int region) {
  static const std::vector<FlashPoint> grids[] = {(ResetAllGlobalState(), FlashGrid(LiquidRegion)),
                                                  FlashGrid(VapourRegion),
                                                  FlashGrid(SupercriticalRegion)};
  return grids[region];
}

void BM_FlashBaseline(benchmark::State& state) {
  for (auto _ : state) {
    for (const FlashPoint& p : FlashGridOf(state.range(0))) {
      const Extended tau = Iapws95.Tc / (p.T + 273.15L), delta = p.rho / Iapws95.rhoc;
      benchmark::DoNotOptimize(Iapws95Residual(tau, delta, WantAllTerms));
    }
  }
}
BENCHMARK(BM_FlashBaseline)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The state from (T, P), (P, h) or (P, s) of each point in turn: the inputs
// change on every call, so no state is reused.
void TimeFlash(benchmark::State& state, std::int32_t code2) {
  SteamIapws95 water;
  for (auto _ : state) {
    for (const FlashPoint& p : FlashGridOf(state.range(0))) {
      const Extended value1 = code2 == IndicatorP ? p.T : p.P;
      const Extended value2 = code2 == IndicatorP ? p.P : code2 == IndicatorH ? p.h : p.s;
      const std::int32_t code1 = code2 == IndicatorP ? IndicatorT : IndicatorP;
      HelmholtzStateFromPair(water, 2, IndicatorV, code1, code2, value1, value2);
    }
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
}

void BM_FlashTP(benchmark::State& state) { TimeFlash(state, IndicatorP); }
BENCHMARK(BM_FlashTP)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
void BM_FlashPH(benchmark::State& state) { TimeFlash(state, IndicatorH); }
BENCHMARK(BM_FlashPH)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
void BM_FlashPS(benchmark::State& state) { TimeFlash(state, IndicatorS); }
BENCHMARK(BM_FlashPS)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A single-phase (T, v) call, steam about 550 C, the baseline of the
// saturation calls.
void BM_SaturationBaseline(benchmark::State& state) {
  Evaluate(state, "Pressure(Steam_IAPWS, T=x, v=z)", 550 - 0.02L * 823.15L, 550 + 0.02L * 823.15L,
           nullptr, 0.1L);
}
BENCHMARK(BM_SaturationBaseline)->Iterations(20000)->Unit(benchmark::kNanosecond);

// The console report, with ns per state and the ratios to the baseline;
// with repetitions, of the medians (the least times are in the table).
class WaterReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      RatioReporter::Times& times = times_[run.run_name.str()];
      times.Add(run);
      const std::string& name = run.run_name.function_name;
      nsPerCall_[name] = times.Median();
      nsPerState_[name] = times.Median() / static_cast<double>(kGrid.size());
      if (name.rfind("BM_Flash", 0) == 0) {
        const int region = std::atoi(run.run_name.args.c_str());
        // Reported in microseconds per pass over the region's states.
        flashNs_[name][region] =
            times.Median() * 1000 / static_cast<double>(FlashGridOf(region).size());
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintSaturationRatios([&](const std::string& name) { return nsPerCall_[name]; }, "Steam_IAPWS",
                          "BM_SaturationBaseline");
    for (int region = 0; region < 3; ++region) {
      const double base = flashNs_["BM_FlashBaseline"][region];
      if (base <= 0) continue;
      std::printf("%s states (%zu): one-pass evaluation %.0f ns per state\n", kRegionNames[region],
                  FlashGridOf(region).size(), base);
      const struct {
        const char* name;
        const char* label;
        double goal;
      } flashes[] = {
          {"BM_FlashTP", "T-P", 10}, {"BM_FlashPH", "P-h", 150}, {"BM_FlashPS", "P-s", 150}};
      for (const auto& f : flashes) {
        const double ns = flashNs_[f.name][region];
        std::printf("  %s %.0f ns per call, ratio %.1f (goal: at most %g)\n", f.label, ns,
                    ns / base, f.goal);
      }
    }
    const double baseline = nsPerState_["BM_BaselineState"];
    if (baseline <= 0) return;
    std::printf("baseline %.0f ns per state\n", baseline);
    const char* const names[] = {"BM_LibraryState", "BM_PropertiesFromTauDelta", "BM_PressureCall"};
    for (const char* name : names) {
      std::printf("%s %.0f ns per state, ratio %.2f%s\n", name, nsPerState_[name],
                  nsPerState_[name] / baseline,
                  std::string(name) == "BM_LibraryState" ? " (goal: at most 2)" : "");
    }
    const double pressure = nsPerState_["BM_PressureSinglePhase"];
    if (pressure <= 0) return;
    std::printf("Pressure at single-phase states %.0f ns per call\n", pressure);
    for (const char* name : {"BM_ViscosityCall", "BM_ConductivityCall", "BM_SpecHeatCall"}) {
      std::printf("%s %.0f ns per call, ratio to Pressure %.2f (goal: at most 2)\n", name,
                  nsPerState_[name], nsPerState_[name] / pressure);
    }
  }

 private:
  std::map<std::string, double> nsPerState_;
  std::map<std::string, double> nsPerCall_;
  std::map<std::string, std::map<int, double>> flashNs_;
  std::map<std::string, RatioReporter::Times> times_;
};

// The largest relative difference between the library's residual values and
// the baseline's over the grid: the two compute the same thing.
double LargestDifference() {
  double largest = 0;
  for (const Point& p : kGrid) {
    const Extended tau = Iapws95.Tc / p.T, delta = p.rho / Iapws95.rhoc;
    const HelmholtzTerms a = Iapws95Residual(tau, delta, WantAllTerms);
    const HelmholtzTerms b = BaselineResidual(tau, delta);
    for (auto m : {&HelmholtzTerms::value, &HelmholtzTerms::delta, &HelmholtzTerms::deltaDelta,
                   &HelmholtzTerms::tau, &HelmholtzTerms::tauTau, &HelmholtzTerms::deltaTau}) {
      largest = std::fmax(largest, double(std::fabs((a.*m - b.*m) / b.*m)));
    }
  }
  return largest;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("library and baseline residual values differ by at most %.1e (relative)\n",
              LargestDifference());
  benchmark::Initialize(&argc, argv);
  SteamIapws95 water;
  RegisterSaturationCalls("Steam_IAPWS", water, 2000);
  WaterReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
