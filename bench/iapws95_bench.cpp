// Cost of one state of the IAPWS-95 equation of water with its derivatives,
// over a grid of (T, rho) points in the liquid, vapour and supercritical
// regions.  Measured: the library's one-pass residual routine with all six
// derivatives and the ideal-gas part (value, tau, tau-tau), and from them p,
// u, h, s, cv, cp and w.  Baseline: a tight hand-written loop over the same 56
// terms, coefficients in flat arrays, one std::exp per exponential or Gaussian
// term, integer powers by multiplication, the two non-analytic terms written
// out; the same formulas follow.  The baseline is written in double from the
// published coefficients, read from data/iapws95 at start (not the library's
// tables); today's long-double loop over the library's tables stays as a line
// for information.  Reports ns per state and the ratio (goal: at most 2),
// and for information PropertiesFromTauDelta and a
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
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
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
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::stringstream text(line);
    std::string field;
    while (std::getline(text, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    rows.push_back(fields);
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

struct DoubleState {
  double p, u, h, s, cv, cp, w;  // kPa, kJ/kg, kJ/kg-K, m/s
  double ar, ard, ardd, art, artt, ardt;
};

inline double Pow(double x, int n) {
  double r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

DoubleState BaselineState(double T, double rho) {
  const DoubleEquation& q = kEquation;
  const double tau = q.Tc / T, delta = rho / q.rhoc;
  double ar = 0, ard = 0, ardd = 0, art = 0, artt = 0, ardt = 0;
  const double lnTau = std::log(tau);
  for (const auto& k : q.polynomial) {
    const double v = k.n * Pow(delta, k.d) * std::exp(k.t * lnTau);
    ar += v;
    ard += v * k.d / delta;
    ardd += v * k.d * (k.d - 1) / (delta * delta);
    art += v * k.t / tau;
    artt += v * k.t * (k.t - 1) / (tau * tau);
    ardt += v * k.d * k.t / (delta * tau);
  }
  double expC[8];
  for (std::size_t j = 0; j < q.distinctC.size(); ++j)
    expC[j] = std::exp(-Pow(delta, q.distinctC[j]));
  for (const auto& k : q.exponential) {
    const double dc = Pow(delta, k.c);
    const double v = k.n * Pow(delta, k.d) * Pow(tau, k.t) * expC[k.cIndex];
    const double g = k.d - k.c * dc;
    ar += v;
    ard += v * g / delta;
    ardd += v * (g * (g - 1) - k.c * k.c * dc) / (delta * delta);
    art += v * k.t / tau;
    artt += v * k.t * (k.t - 1) / (tau * tau);
    ardt += v * g * k.t / (delta * tau);
  }
  for (const auto& k : q.gaussian) {
    const double dd = delta - k.epsilon, td = tau - k.gamma;
    const double v =
        k.n * Pow(delta, k.d) * Pow(tau, k.t) * std::exp(-k.alpha * dd * dd - k.beta * td * td);
    const double ld = k.d / delta - 2 * k.alpha * dd;
    const double lt = k.t / tau - 2 * k.beta * td;
    ar += v;
    ard += v * ld;
    ardd += v * (ld * ld - k.d / (delta * delta) - 2 * k.alpha);
    art += v * lt;
    artt += v * (lt * lt - k.t / (tau * tau) - 2 * k.beta);
    ardt += v * ld * lt;
  }
  // The two non-analytic terms, written out (release, Table 5).
  for (const auto& k : q.nonAnalytic) {
    const double dm1 = delta - 1, tm1 = tau - 1, sq = dm1 * dm1;
    const double lnQ = std::log(sq);
    const double qTheta = std::exp(lnQ / (2 * k.beta));  // sq^(1/(2 beta))
    const double qA = std::exp(k.a * lnQ);
    const double theta = (1 - tau) + k.A * qTheta;
    const double Delta = theta * theta + k.B * qA;
    const double psi = std::exp(-k.C * sq - k.D * tm1 * tm1);
    const double G = k.A * theta * (2 / k.beta) * qTheta / sq + 2 * k.B * k.a * qA / sq;
    const double dD = dm1 * G;
    const double dDD = G + 4 * k.B * k.a * (k.a - 1) * qA / sq +
                       2 * k.A * k.A / (k.beta * k.beta) * qTheta * qTheta / sq +
                       k.A * theta * (4 / k.beta) * (1 / (2 * k.beta) - 1) * qTheta / sq;
    const double Db = std::exp(k.b * std::log(Delta)), Db1 = Db / Delta, Db2 = Db1 / Delta;
    const double DbD = k.b * Db1 * dD;
    const double DbDD = k.b * (Db1 * dDD + (k.b - 1) * Db2 * dD * dD);
    const double DbT = -2 * theta * k.b * Db1;
    const double DbTT = 2 * k.b * Db1 + 4 * theta * theta * k.b * (k.b - 1) * Db2;
    const double DbDT = -k.A * k.b * (2 / k.beta) * Db1 * dm1 * qTheta / sq -
                        2 * theta * k.b * (k.b - 1) * Db2 * dD;
    const double psiD = -2 * k.C * dm1 * psi, psiDD = (2 * k.C * sq - 1) * 2 * k.C * psi;
    const double psiT = -2 * k.D * tm1 * psi, psiTT = (2 * k.D * tm1 * tm1 - 1) * 2 * k.D * psi;
    const double psiDT = 4 * k.C * k.D * dm1 * tm1 * psi;
    ar += k.n * Db * delta * psi;
    ard += k.n * (Db * (psi + delta * psiD) + DbD * delta * psi);
    ardd += k.n *
            (Db * (2 * psiD + delta * psiDD) + 2 * DbD * (psi + delta * psiD) + DbDD * delta * psi);
    art += k.n * delta * (DbT * psi + Db * psiT);
    artt += k.n * delta * (DbTT * psi + 2 * DbT * psiT + Db * psiTT);
    ardt += k.n * (Db * (psiT + delta * psiDT) + delta * DbD * psiT + DbT * (psi + delta * psiD) +
                   DbDT * delta * psi);
  }
  double a0 = std::log(delta) + q.n1 + q.n2 * tau + q.n3 * lnTau;
  double a0t = q.n2 + q.n3 / tau, a0tt = -q.n3 / (tau * tau);
  for (const auto& [n, gamma] : q.planckEinstein) {
    const double e = std::exp(-gamma * tau);
    a0 += n * std::log1p(-e);
    a0t += n * gamma * (e / (1 - e));
    a0tt -= n * gamma * gamma * e / ((1 - e) * (1 - e));
  }
  const double R = q.R;
  const double tauD = tau * (a0t + art), tauTau = tau * tau * (a0tt + artt);
  const double A = 1 + delta * ard - delta * tau * ardt;
  const double B = 1 + 2 * delta * ard + delta * delta * ardd;
  DoubleState st;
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
    const DoubleState st = BaselineState(want[0], want[1]);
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

// --- the long-double loop, for information -----------------------------------

// The 56 residual terms in flat 80-bit arrays, copied from the library's tables.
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

HelmholtzTerms LongDoubleResidual(Extended tau, Extended delta) {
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

HelmholtzTerms LongDoubleIdealGas(Extended tau, Extended delta) {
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

// Today's long-double loop, for information.
void BM_LongDoubleState(benchmark::State& state) {
  for (auto _ : state) {
    for (const Point& p : kGrid) {
      const Extended tau = Iapws95.Tc / p.T, delta = p.rho / Iapws95.rhoc;
      benchmark::DoNotOptimize(test::PropertiesFromTerms(
          p.T, p.rho, Iapws95.R, LongDoubleIdealGas(tau, delta), LongDoubleResidual(tau, delta)));
    }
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

// Stepped inputs: runs of 18 states 0.05 K apart at one pressure, so that a
// call site's last state is the neighbour of the next.
std::vector<FlashPoint> SteppedGrid(Region region) {
  SteamIapws95 water;
  water.NInputs = 2;
  water.Indicator = {IndicatorT, IndicatorP, 0};
  std::vector<FlashPoint> points;
  for (const FlashPoint& start : FlashGridOf(region)) {
    if (points.size() >= FlashGridOf(region).size()) break;
    for (int k = 0; k < 18; ++k) {
      const Extended T = start.T + 0.05L * k;
      const PropertyInputs in{T, start.P, 0};
      const Extended h = water.Enthalpy(in);
      const Extended s = water.Entropy(in);
      const Extended rho = 1 / water.Volume(in);
      if (ErrorState != 0) std::abort();
      points.push_back({T, start.P, rho, h, s});
    }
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

// The console report, with ns per state and the ratios to the baseline: with
// repetitions those of the medians and those of the minima.
class WaterReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (name.rfind("BM_Flash", 0) == 0) {
        flashTimes_[name][std::atoi(run.run_name.args.c_str())].Add(run);
      } else {
        times_[name].Add(run);
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintSaturationRatios([&](const std::string& name) { return times_[name].Median(); },
                          "Steam_IAPWS", "BM_SaturationBaseline");
    for (int region = 0; region < 3; ++region) {
      const Times base = FlashPerState("BM_FlashBaseline", region);
      if (base.median <= 0) continue;
      std::printf("%s states (%zu): double evaluation %.0f ns per state (least %.0f)\n",
                  kRegionNames[region], FlashGridOf(region).size(), base.median, base.least);
      const struct {
        const char* name;
        const char* label;
        double goal;
      } flashes[] = {
          {"BM_FlashTP", "T-P", 10}, {"BM_FlashPH", "P-h", 20}, {"BM_FlashPS", "P-s", 20}};
      for (const auto& f : flashes) {
        const Times t = FlashPerState(f.name, region);
        std::printf(
            "  %s %.0f ns per call (least %.0f), ratio %.1f from the medians, %.1f from "
            "the minima (goal: at most %g)\n",
            f.label, t.median, t.least, t.median / base.median, t.least / base.least, f.goal);
      }
      const Times warmBase = FlashPerState("BM_FlashWarmBaseline", region);
      const Times warm = FlashPerState("BM_FlashPHWarm", region);
      if (warmBase.median > 0 && warm.median > 0) {
        std::printf(
            "  warm P-h %.0f ns per call (least %.0f), ratio %.1f from the medians, %.1f "
            "from the minima (goal: at most 8)\n",
            warm.median, warm.least, warm.median / warmBase.median, warm.least / warmBase.least);
      }
    }
    const Times baseline = PerState("BM_BaselineState");
    if (baseline.median <= 0) return;
    std::printf("baseline %.0f ns per state (least %.0f)\n", baseline.median, baseline.least);
    for (const char* name : {"BM_LibraryState", "BM_LibraryStateExtended", "BM_LongDoubleState",
                             "BM_PropertiesFromTauDelta", "BM_PressureCall"}) {
      const Times t = PerState(name);
      std::printf("%s %.0f ns per state, ratio %.2f from the medians, %.2f from the minima%s\n",
                  name, t.median, t.median / baseline.median, t.least / baseline.least,
                  std::string(name) == "BM_LibraryState" ? " (goal: at most 2)" : "");
    }
    const Times pressure = PerState("BM_PressureSinglePhase");
    if (pressure.median <= 0) return;
    std::printf("Pressure at single-phase states %.0f ns per call\n", pressure.median);
    for (const char* name : {"BM_ViscosityCall", "BM_ConductivityCall", "BM_SpecHeatCall"}) {
      const Times t = PerState(name);
      std::printf(
          "%s %.0f ns per call, ratio to Pressure %.2f from the medians, %.2f from the "
          "minima (goal: at most 2)\n",
          name, t.median, t.median / pressure.median, t.least / pressure.least);
    }
  }

 private:
  // Least and median ns per call of a benchmark (the median is the least
  // without repetitions).
  struct Times {
    double least = 0, median = 0;
  };
  Times PerState(const std::string& name) {
    const RatioReporter::Times& t = times_[name];
    const double n = static_cast<double>(kGrid.size());
    return {t.least / n, t.Median() / n};
  }
  // The flashes' times are per pass over the region's states, in microseconds.
  Times FlashPerState(const std::string& name, int region) {
    const RatioReporter::Times& t = flashTimes_[name][region];
    const bool stepped = name.find("Warm") != std::string::npos;
    const double n =
        static_cast<double>((stepped ? SteppedGridOf(region) : FlashGridOf(region)).size()) / 1000;
    return {t.least / n, t.Median() / n};
  }
  std::map<std::string, RatioReporter::Times> times_;
  std::map<std::string, std::map<int, RatioReporter::Times>> flashTimes_;
};

// The largest relative difference between the library's residual values and
// the baseline's over the grid: the two compute the same thing.
double LargestDifference() {
  double largest = 0;
  for (const Point& p : kGrid) {
    const Extended tau = Iapws95.Tc / p.T, delta = p.rho / Iapws95.rhoc;
    const HelmholtzTerms a = Iapws95ResidualInDouble(double(tau), double(delta), WantAllTerms);
    const DoubleState b = BaselineState(double(p.T), double(p.rho));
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
  benchmark::Initialize(&argc, argv);
  SteamIapws95 water;
  RegisterSaturationCalls("Steam_IAPWS", water, 2000);
  WaterReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
