// Cost of one state of the IAPWS-95 equation of water with its derivatives,
// over a grid of (T, rho) points in the liquid, vapour and supercritical
// regions.  Measured: the library's one-pass residual routine with all six
// derivatives and the ideal-gas part (value, tau, tau-tau), and from them p,
// u, h, s, cv, cp and w.  Baseline: a tight hand-written loop over the same 56
// terms, coefficients in flat arrays, one std::exp per exponential or Gaussian
// term, integer powers by multiplication, the two non-analytic terms written
// out; the same formulas follow.  The baseline is written in double from the
// published coefficients, read from data/iapws95 at start (not the library's
// tables); the same loop in long double stays as a line for information.  Reports ns per state and
// the ratio (goal: at most 2), and for information PropertiesFromTauDelta and a
// Pressure(Steam_IAPWS, T, v) call through the evaluator, each against the
// baseline.  Water's own Viscosity, Conductivity and SpecHeat through T-v
// calls are measured against Pressure calls at the same single-phase states
// (goal: at most 2 each).  The state routine's T-P, P-h and P-s calls over
// about 1000 single-phase states are measured against the one-pass residual
// evaluation at the same states, per region (goals: at most 10, 20, 20).
// The saturation calls (bench/saturation_calls.h) are measured against a
// Pressure(Steam_IAPWS, T, v) call of superheated steam about 550 C.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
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
#include "properties/helmholtz/helmholtz_newton.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/iapws95_coefficients.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/iapws95_water.h"
#include "solver/evaluator.h"
#include "tests/properties/helmholtz/iapws95_formulas.h"
#include "tests/support/csv_fixture.h"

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

// The published equation in double: the residual terms of
// data/iapws95/residual.csv (IAPWS R6-95(2018), Table 2) and the ideal-gas
// part of ideal_gas.csv (Table 1), read at start.
struct DoubleEquation {
  struct Polynomial {
    double n, t;
    int d;
  };
  struct Exponential {
    double n;
    int d, t, c, cIndex;
  };
  struct Gaussian {
    double n;
    int d, t;
    double alpha, beta, gamma, epsilon;
  };
  struct NonAnalytic {
    double n, a, b, A, B, C, D, beta;
  };
  std::vector<Polynomial> polynomial;
  std::vector<Exponential> exponential;
  std::vector<Gaussian> gaussian;
  std::vector<NonAnalytic> nonAnalytic;
  std::vector<int> distinctC;  // the exponents c, each once
  double n1 = 0, n2 = 0, n3 = 0;
  std::vector<std::pair<double, double>> planckEinstein;  // n, gamma
  double Tc = 647.096, rhoc = 322, R = 0.46151805;
};

std::vector<std::vector<std::string>> CsvRows(const std::string& file) {
  std::ifstream in(std::string(ZOL_SOURCE_DIR) + "/" + file);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    std::exit(1);
  }
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) rows.push_back(test::SplitCsvLine(line));
  }
  return rows;
}

DoubleEquation ReadEquation() {
  DoubleEquation e;
  auto number = [](const std::string& s) { return std::strtod(s.c_str(), nullptr); };
  // i,kind,n,d,t,c,alpha,beta,gamma,epsilon,a,b,A,B,C,D
  for (const auto& f : CsvRows("data/iapws95/residual.csv")) {
    const std::string& kind = f[1];
    const double n = number(f[2]);
    if (kind == "polynomial") {
      e.polynomial.push_back({n, number(f[4]), std::atoi(f[3].c_str())});
    } else if (kind == "exponential") {
      const int c = std::atoi(f[5].c_str());
      auto at = std::find(e.distinctC.begin(), e.distinctC.end(), c);
      if (at == e.distinctC.end()) at = e.distinctC.insert(e.distinctC.end(), c);
      e.exponential.push_back({n, std::atoi(f[3].c_str()), std::atoi(f[4].c_str()), c,
                               static_cast<int>(at - e.distinctC.begin())});
    } else if (kind == "gaussian") {
      e.gaussian.push_back({n, std::atoi(f[3].c_str()), std::atoi(f[4].c_str()), number(f[6]),
                            number(f[7]), number(f[8]), number(f[9])});
    } else {
      e.nonAnalytic.push_back({n, number(f[10]), number(f[11]), number(f[12]), number(f[13]),
                               number(f[14]), number(f[15]), number(f[7])});
    }
  }
  for (const auto& f : CsvRows("data/iapws95/ideal_gas.csv")) {
    const double n = number(f[2]);
    if (f[1] == "constant") e.n1 = n;
    if (f[1] == "tau") e.n2 = n;
    if (f[1] == "ln_tau") e.n3 = n;
    if (f[1] == "planck_einstein") e.planckEinstein.push_back({n, number(f[3])});
  }
  return e;
}

const DoubleEquation kEquation = ReadEquation();

// The baseline's state, in the arithmetic it ran in.
template <typename Real>
struct BaselineResult {
  Real p, u, h, s, cv, cp, w;  // kPa, kJ/kg, kJ/kg-K, m/s
  Real ar, ard, ardd, art, artt, ardt;
};

template <typename Real>
inline Real Pow(Real x, int n) {
  Real r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

template <typename Real>
BaselineResult<Real> BaselineState(Real T, Real rho) {
  const DoubleEquation& q = kEquation;
  const Real tau = q.Tc / T, delta = rho / q.rhoc;
  Real ar = 0, ard = 0, ardd = 0, art = 0, artt = 0, ardt = 0;
  const Real lnTau = std::log(tau);
  for (const auto& k : q.polynomial) {
    const Real v = k.n * Pow(delta, k.d) * std::exp(k.t * lnTau);
    ar += v;
    ard += v * k.d / delta;
    ardd += v * k.d * (k.d - 1) / (delta * delta);
    art += v * k.t / tau;
    artt += v * k.t * (k.t - 1) / (tau * tau);
    ardt += v * k.d * k.t / (delta * tau);
  }
  Real expC[8];
  for (std::size_t j = 0; j < q.distinctC.size(); ++j)
    expC[j] = std::exp(-Pow(delta, q.distinctC[j]));
  for (const auto& k : q.exponential) {
    const Real dc = Pow(delta, k.c);
    const Real v = k.n * Pow(delta, k.d) * Pow(tau, k.t) * expC[k.cIndex];
    const Real g = k.d - k.c * dc;
    ar += v;
    ard += v * g / delta;
    ardd += v * (g * (g - 1) - k.c * k.c * dc) / (delta * delta);
    art += v * k.t / tau;
    artt += v * k.t * (k.t - 1) / (tau * tau);
    ardt += v * g * k.t / (delta * tau);
  }
  for (const auto& k : q.gaussian) {
    const Real dd = delta - k.epsilon, td = tau - k.gamma;
    const Real v =
        k.n * Pow(delta, k.d) * Pow(tau, k.t) * std::exp(-k.alpha * dd * dd - k.beta * td * td);
    const Real ld = k.d / delta - 2 * k.alpha * dd;
    const Real lt = k.t / tau - 2 * k.beta * td;
    ar += v;
    ard += v * ld;
    ardd += v * (ld * ld - k.d / (delta * delta) - 2 * k.alpha);
    art += v * lt;
    artt += v * (lt * lt - k.t / (tau * tau) - 2 * k.beta);
    ardt += v * ld * lt;
  }
  // The two non-analytic terms, written out (release, Table 5).
  for (const auto& k : q.nonAnalytic) {
    const Real dm1 = delta - 1, tm1 = tau - 1, sq = dm1 * dm1;
    const Real lnQ = std::log(sq);
    const Real qTheta = std::exp(lnQ / (2 * k.beta));  // sq^(1/(2 beta))
    const Real qA = std::exp(k.a * lnQ);
    const Real theta = (1 - tau) + k.A * qTheta;
    const Real Delta = theta * theta + k.B * qA;
    const Real psi = std::exp(-k.C * sq - k.D * tm1 * tm1);
    const Real G = k.A * theta * (2 / k.beta) * qTheta / sq + 2 * k.B * k.a * qA / sq;
    const Real dD = dm1 * G;
    const Real dDD = G + 4 * k.B * k.a * (k.a - 1) * qA / sq +
                     2 * k.A * k.A / (k.beta * k.beta) * qTheta * qTheta / sq +
                     k.A * theta * (4 / k.beta) * (1 / (2 * k.beta) - 1) * qTheta / sq;
    const Real Db = std::exp(k.b * std::log(Delta)), Db1 = Db / Delta, Db2 = Db1 / Delta;
    const Real DbD = k.b * Db1 * dD;
    const Real DbDD = k.b * (Db1 * dDD + (k.b - 1) * Db2 * dD * dD);
    const Real DbT = -2 * theta * k.b * Db1;
    const Real DbTT = 2 * k.b * Db1 + 4 * theta * theta * k.b * (k.b - 1) * Db2;
    const Real DbDT = -k.A * k.b * (2 / k.beta) * Db1 * dm1 * qTheta / sq -
                      2 * theta * k.b * (k.b - 1) * Db2 * dD;
    const Real psiD = -2 * k.C * dm1 * psi, psiDD = (2 * k.C * sq - 1) * 2 * k.C * psi;
    const Real psiT = -2 * k.D * tm1 * psi, psiTT = (2 * k.D * tm1 * tm1 - 1) * 2 * k.D * psi;
    const Real psiDT = 4 * k.C * k.D * dm1 * tm1 * psi;
    ar += k.n * Db * delta * psi;
    ard += k.n * (Db * (psi + delta * psiD) + DbD * delta * psi);
    ardd += k.n *
            (Db * (2 * psiD + delta * psiDD) + 2 * DbD * (psi + delta * psiD) + DbDD * delta * psi);
    art += k.n * delta * (DbT * psi + Db * psiT);
    artt += k.n * delta * (DbTT * psi + 2 * DbT * psiT + Db * psiTT);
    ardt += k.n * (Db * (psiT + delta * psiDT) + delta * DbD * psiT + DbT * (psi + delta * psiD) +
                   DbDT * delta * psi);
  }
  Real a0 = std::log(delta) + q.n1 + q.n2 * tau + q.n3 * lnTau;
  Real a0t = q.n2 + q.n3 / tau, a0tt = -q.n3 / (tau * tau);
  for (const auto& [n, gamma] : q.planckEinstein) {
    const Real e = std::exp(-gamma * tau);
    a0 += n * std::log1p(-e);
    a0t += n * gamma * (e / (1 - e));
    a0tt -= n * gamma * gamma * e / ((1 - e) * (1 - e));
  }
  const Real R = q.R;
  const Real tauD = tau * (a0t + art), tauTau = tau * tau * (a0tt + artt);
  const Real A = 1 + delta * ard - delta * tau * ardt;
  const Real B = 1 + 2 * delta * ard + delta * delta * ardd;
  BaselineResult<Real> st;
  st.p = rho * R * T * (1 + delta * ard);
  st.u = R * T * tauD;
  st.h = R * T * (1 + tauD + delta * ard);
  st.s = R * (tauD - a0 - ar);
  st.cv = -R * tauTau;
  st.cp = st.cv + R * A * A / B;
  st.w = std::sqrt(1000 * R * T * (B - A * A / tauTau));
  st.ar = ar, st.ard = ard, st.ardd = ardd, st.art = art, st.artt = artt, st.ardt = ardt;
  return st;
}

// The baseline's largest difference from the 40-digit values of
// tests/fixtures/iapws95/computed_reference.csv, relative (absolute for
// values below 1).
double BaselineReferenceDifference() {
  double largest = 0;
  for (const auto& f : CsvRows("tests/fixtures/iapws95/computed_reference.csv")) {
    std::vector<double> want;
    for (const std::string& field : f) want.push_back(std::strtod(field.c_str(), nullptr));
    const BaselineResult<double> st = BaselineState(want[0], want[1]);
    const double got[] = {st.p / 1000, st.u,   st.h,    st.s,   st.cv,   st.cp,  st.w,
                          st.ar,       st.ard, st.ardd, st.art, st.artt, st.ardt};
    for (std::size_t k = 0; k < std::size(got); ++k) {
      // u and s are about 0 at the triple point: absolute there.
      const double scale = std::fmax(std::fabs(want[k + 2]), 1);
      largest = std::fmax(largest, std::fabs(got[k] - want[k + 2]) / scale);
    }
  }
  return largest;
}

// --- the benchmarks --------------------------------------------------------

const std::vector<Point> kGrid = Grid();

// The library's state in double, as its states and flashes take it.
void BM_LibraryState(benchmark::State& state) {
  for (auto _ : state) {
    for (const Point& p : kGrid) {
      const double tau = double(Iapws95.Tc / p.T), delta = double(p.rho / Iapws95.rhoc);
      benchmark::DoNotOptimize(test::PropertiesFromTerms(
          p.T, p.rho, Iapws95.R,
          Iapws95IdealGasInDouble(tau, delta, WantValue | WantTau | WantTauTau),
          Iapws95ResidualInDouble(tau, delta, WantAllTerms)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kGrid.size());
}
BENCHMARK(BM_LibraryState)->Unit(benchmark::kNanosecond);

// The library's 80-bit routines, which the check tables hold to, for
// information.
void BM_LibraryStateExtended(benchmark::State& state) {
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
BENCHMARK(BM_LibraryStateExtended)->Unit(benchmark::kNanosecond);

// The grid in double, for the baseline.
struct DoublePoint {
  double T, rho;
};
std::vector<DoublePoint> InDouble(const std::vector<Point>& points) {
  std::vector<DoublePoint> d;
  for (const Point& p : points) d.push_back({double(p.T), double(p.rho)});
  return d;
}
const std::vector<DoublePoint> kDoubleGrid = InDouble(kGrid);

void BM_BaselineState(benchmark::State& state) {
  for (auto _ : state) {
    for (const DoublePoint& p : kDoubleGrid) benchmark::DoNotOptimize(BaselineState(p.T, p.rho));
  }
  state.SetItemsProcessed(state.iterations() * kGrid.size());
}
BENCHMARK(BM_BaselineState)->Unit(benchmark::kNanosecond);

// The same loop in long double, for information.
void BM_LongDoubleState(benchmark::State& state) {
  for (auto _ : state) {
    for (const Point& p : kGrid) benchmark::DoNotOptimize(BaselineState(p.T, p.rho));
  }
  state.SetItemsProcessed(state.iterations() * kGrid.size());
}
BENCHMARK(BM_LongDoubleState)->Unit(benchmark::kNanosecond);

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

// The point at T (C) and P (kPa) of water taking T and P.
FlashPoint PointAt(SteamIapws95& water, Extended T, Extended P) {
  const PropertyInputs in{T, P, 0};
  const Extended h = water.Enthalpy(in);
  const Extended s = water.Entropy(in);
  const Extended rho = 1 / water.Volume(in);
  if (ErrorState != 0) std::abort();
  return {T, P, rho, h, s};
}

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
      points.push_back(PointAt(water, T - 273.15L, P));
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

// Stepped inputs: runs of 18 states 0.05 K apart at one pressure, so that a
// call site's last state is the neighbour of the next.
std::vector<FlashPoint> SteppedGrid(Region region) {
  SteamIapws95 water;
  water.NInputs = 2;
  water.Indicator = {IndicatorT, IndicatorP, 0};
  std::vector<FlashPoint> points;
  for (const FlashPoint& start : FlashGridOf(region)) {
    if (points.size() >= FlashGridOf(region).size()) break;
    for (int k = 0; k < 18; ++k) points.push_back(PointAt(water, start.T + 0.05L * k, start.P));
  }
  return points;
}

const std::vector<FlashPoint>& SteppedGridOf(int region) {
  static const std::vector<FlashPoint> grids[] = {
      SteppedGrid(LiquidRegion), SteppedGrid(VapourRegion), SteppedGrid(SupercriticalRegion)};
  return grids[region];
}

// The baseline of the flashes: one double evaluation of each point's state.
void TimeBaseline(benchmark::State& state, const std::vector<FlashPoint>& grid) {
  std::vector<DoublePoint> points;
  for (const FlashPoint& p : grid) points.push_back({double(p.T + 273.15L), double(p.rho)});
  for (auto _ : state) {
    for (const DoublePoint& p : points) benchmark::DoNotOptimize(BaselineState(p.T, p.rho));
  }
}

void BM_FlashBaseline(benchmark::State& state) { TimeBaseline(state, FlashGridOf(state.range(0))); }
BENCHMARK(BM_FlashBaseline)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The state from (T, P), (P, h) or (P, s) of each point in turn: the inputs
// change on every call, so no state is reused.  Counts the Newton steps
// per call, and the calls that fell back on a search.
void TimeFlash(benchmark::State& state, std::int32_t code2, const std::vector<FlashPoint>& points) {
  SteamIapws95 water;
  const NewtonCount before = FlashNewtonCount;
  std::int64_t calls = 0;
  for (auto _ : state) {
    for (const FlashPoint& p : points) {
      const Extended value1 = code2 == IndicatorP ? p.T : p.P;
      const Extended value2 = code2 == IndicatorP ? p.P : code2 == IndicatorH ? p.h : p.s;
      const std::int32_t code1 = code2 == IndicatorP ? IndicatorT : IndicatorP;
      HelmholtzStateFromPair(water, 2, IndicatorV, code1, code2, value1, value2);
    }
    calls += static_cast<std::int64_t>(points.size());
  }
  if (ErrorState != 0) state.SkipWithError("a state failed");
  const double n = static_cast<double>(calls);
  state.counters["newton_steps"] = double(FlashNewtonCount.steps - before.steps) / n;
  state.counters["fallbacks"] = double(FlashNewtonCount.failures - before.failures) / n;
}

void TimeFlash(benchmark::State& state, std::int32_t code2) {
  TimeFlash(state, code2, FlashGridOf(state.range(0)));
}

void BM_FlashTP(benchmark::State& state) { TimeFlash(state, IndicatorP); }
BENCHMARK(BM_FlashTP)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
void BM_FlashPH(benchmark::State& state) { TimeFlash(state, IndicatorH); }
BENCHMARK(BM_FlashPH)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
void BM_FlashPS(benchmark::State& state) { TimeFlash(state, IndicatorS); }
BENCHMARK(BM_FlashPS)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Warm: P-h over the stepped states, each call site's last state the
// neighbour of the next; against the double evaluation at the same states.
void BM_FlashPHWarm(benchmark::State& state) {
  TimeFlash(state, IndicatorH, SteppedGridOf(state.range(0)));
}
BENCHMARK(BM_FlashPHWarm)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
void BM_FlashWarmBaseline(benchmark::State& state) {
  TimeBaseline(state, SteppedGridOf(state.range(0)));
}
BENCHMARK(BM_FlashWarmBaseline)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A single-phase (T, v) call, steam about 550 C, the baseline of the
// saturation calls.
void BM_SaturationBaseline(benchmark::State& state) {
  Evaluate(state, "Pressure(Steam_IAPWS, T=x, v=z)", 550 - 0.02L * 823.15L, 550 + 0.02L * 823.15L,
           nullptr, 0.1L);
}
BENCHMARK(BM_SaturationBaseline)->Iterations(20000)->Unit(benchmark::kNanosecond);

// Least and median ns per call of a benchmark (the median is the least
// without repetitions).
struct Times {
  double least = 0, median = 0;
};

// Per state of the grid.
Times PerState(const RatioReporter& times, const std::string& name) {
  const double n = static_cast<double>(kGrid.size());
  return {times.LeastNsPerCall(name) / n, times.NsPerCall(name) / n};
}

// The flashes' times are per pass over the region's states, in microseconds.
Times FlashPerState(const RatioReporter& times, const std::string& name, int region) {
  const std::string run = name + "/" + std::to_string(region);
  const bool stepped = name.find("Warm") != std::string::npos;
  const double n =
      static_cast<double>((stepped ? SteppedGridOf(region) : FlashGridOf(region)).size()) / 1000;
  return {times.LeastNsPerCall(run) / n, times.NsPerCall(run) / n};
}

// The ratios after the table: with repetitions those of the medians and
// those of the minima.
void Summary(const RatioReporter& times) {
  PrintSaturationRatios([&](const std::string& name) { return times.NsPerCall(name); },
                        "Steam_IAPWS", "BM_SaturationBaseline");
  for (int region = 0; region < 3; ++region) {
    const Times base = FlashPerState(times, "BM_FlashBaseline", region);
    if (base.median <= 0) continue;
    std::printf("%s states (%zu): double evaluation %.0f ns per state (least %.0f)\n",
                kRegionNames[region], FlashGridOf(region).size(), base.median, base.least);
    const struct {
      const char* name;
      const char* label;
      double goal;
    } flashes[] = {{"BM_FlashTP", "T-P", 10}, {"BM_FlashPH", "P-h", 20}, {"BM_FlashPS", "P-s", 20}};
    for (const auto& f : flashes) {
      const Times t = FlashPerState(times, f.name, region);
      if (t.median <= 0) continue;  // not run
      std::printf(
          "  %s %.0f ns per call (least %.0f), ratio %.1f from the medians, %.1f from "
          "the minima (goal: at most %g)\n",
          f.label, t.median, t.least, t.median / base.median, t.least / base.least, f.goal);
    }
    const Times warmBase = FlashPerState(times, "BM_FlashWarmBaseline", region);
    const Times warm = FlashPerState(times, "BM_FlashPHWarm", region);
    if (warmBase.median > 0 && warm.median > 0) {
      std::printf(
          "  warm P-h %.0f ns per call (least %.0f), ratio %.1f from the medians, %.1f "
          "from the minima (goal: at most 8)\n",
          warm.median, warm.least, warm.median / warmBase.median, warm.least / warmBase.least);
    }
  }
  const Times baseline = PerState(times, "BM_BaselineState");
  if (baseline.median <= 0) return;
  std::printf("baseline %.0f ns per state (least %.0f)\n", baseline.median, baseline.least);
  for (const char* name : {"BM_LibraryState", "BM_LibraryStateExtended", "BM_LongDoubleState",
                           "BM_PropertiesFromTauDelta", "BM_PressureCall"}) {
    const Times t = PerState(times, name);
    if (t.median <= 0) continue;  // not run
    std::printf("%s %.0f ns per state, ratio %.2f from the medians, %.2f from the minima%s\n", name,
                t.median, t.median / baseline.median, t.least / baseline.least,
                std::string(name) == "BM_LibraryState" ? " (goal: at most 2)" : "");
  }
  const Times pressure = PerState(times, "BM_PressureSinglePhase");
  if (pressure.median <= 0) return;
  std::printf("Pressure at single-phase states %.0f ns per call\n", pressure.median);
  for (const char* name : {"BM_ViscosityCall", "BM_ConductivityCall", "BM_SpecHeatCall"}) {
    const Times t = PerState(times, name);
    if (t.median <= 0) continue;  // not run
    std::printf(
        "%s %.0f ns per call, ratio to Pressure %.2f from the medians, %.2f from the "
        "minima (goal: at most 2)\n",
        name, t.median, t.median / pressure.median, t.least / pressure.least);
  }
}

// The largest relative difference between the library's residual values and
// the baseline's over the grid: the two compute the same thing.
double LargestDifference() {
  double largest = 0;
  for (const Point& p : kGrid) {
    const Extended tau = Iapws95.Tc / p.T, delta = p.rho / Iapws95.rhoc;
    const HelmholtzTerms a = Iapws95ResidualInDouble(double(tau), double(delta), WantAllTerms);
    const BaselineResult<double> b = BaselineState(double(p.T), double(p.rho));
    const std::pair<Extended, double> pairs[] = {{a.value, b.ar},        {a.delta, b.ard},
                                                 {a.deltaDelta, b.ardd}, {a.tau, b.art},
                                                 {a.tauTau, b.artt},     {a.deltaTau, b.ardt}};
    for (const auto& [x, y] : pairs) largest = std::fmax(largest, std::fabs(double(x) / y - 1));
  }
  return largest;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf(
      "baseline differs from computed_reference.csv by at most %.1e (relative; absolute "
      "below 1)\n",
      BaselineReferenceDifference());
  std::printf("library and baseline residual values differ by at most %.1e (relative)\n",
              LargestDifference());
  SteamIapws95 water;
  RegisterSaturationCalls("Steam_IAPWS", water, 2000);
  RatioReporter reporter(Summary);
  return RunBenchmarks(argc, argv, reporter);
}
