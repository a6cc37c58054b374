/*
 * Evaluates the residual and ideal-gas parts of the water equation, with whichever derivatives the
 * request mask names. The numeric work is in templates on the arithmetic and the table type, so
 * the 80-bit and the double entry points run the same formulas. The 80-bit ones read Iapws95
 * directly, the double ones a rounded copy built on first use. For the residual part, a pass fills
 * tables of integer powers, then feeds term after term to an accumulator that applies the mask.
 * Results are widened to 80-bit on return, whichever arithmetic produced them.
 */
#include "properties/helmholtz/iapws95_terms.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "properties/helmholtz/iapws95_coefficients.h"

namespace zol {

namespace {

// The tables in double, for the evaluation in double: the same members as
// Iapws95Data, each coefficient rounded once.
struct DoubleTables {
  std::vector<Iapws95PolynomialTermOf<double>> polynomial;
  std::vector<Iapws95ExponentialTermOf<double>> exponential;
  std::vector<Iapws95GaussianTermOf<double>> gaussian;
  std::vector<Iapws95NonAnalyticTermOf<double>> nonAnalytic;
  // A view of the integer list that Iapws95 refers to, not a copy: integers need no rounding, but
  // that list must outlive this struct.
  std::span<const std::int32_t> exponentialPowers;
  std::int32_t maxDeltaPower = 0, maxTauPower = 0;
  double n1 = 0, n2 = 0, n3 = 0;
  std::vector<Iapws95PlanckEinsteinTermOf<double>> planckEinstein;
};

// Rounds the real coefficients one by one and carries the integer powers and expIndex over
// unchanged. The push_back braces fill members by position, so their order must follow the term
// structs.
DoubleTables InDouble(const Iapws95Data& w) {
  DoubleTables d;
  auto r = [](Extended x) { return static_cast<double>(x); };
  for (const auto& k : w.polynomial) d.polynomial.push_back({r(k.n), k.d, r(k.t)});
  for (const auto& k : w.exponential) d.exponential.push_back({r(k.n), k.d, k.t, k.c, k.expIndex});
  for (const auto& k : w.gaussian) {
    d.gaussian.push_back({r(k.n), k.d, k.t, r(k.alpha), r(k.beta), r(k.gamma), r(k.epsilon)});
  }
  for (const auto& k : w.nonAnalytic) {
    d.nonAnalytic.push_back({r(k.n), r(k.a), r(k.b), r(k.A), r(k.B), r(k.C), r(k.D), r(k.beta)});
  }
  d.exponentialPowers = w.exponentialPowers;
  d.maxDeltaPower = w.maxDeltaPower;
  d.maxTauPower = w.maxTauPower;
  d.n1 = r(w.n1);
  d.n2 = r(w.n2);
  d.n3 = r(w.n3);
  for (const auto& k : w.planckEinstein) d.planckEinstein.push_back({r(k.n), r(k.gamma)});
  return d;
}

// The static local is built once, on the first call, and later calls return the same object, so an
// evaluation in double pays no conversion cost.
const DoubleTables& Iapws95InDouble() {
  static const DoubleTables tables = InDouble(Iapws95);
  return tables;
}

// Below this exponent psi of a non-analytic term is taken as 0.
constexpr int LowestPsiExponent = -700;

// Sums the requested derivatives of the terms.  A term comes as its value f
// and the logarithmic derivatives: dDelta = (df/ddelta)/f, dDelta2 =
// (d2f/ddelta2)/f, and the same by tau; the mixed one is dDelta dTau for
// every term of product form.
template <typename Real>
class TermSum {
 public:
  explicit TermSum(unsigned wanted) : wanted_(wanted) {}

  // Expects a term of the form g(delta) h(tau): only then is the mixed derivative f dDelta dTau.
  // Terms that couple delta and tau must go through AddDerivatives. The mask saves only the
  // additions here, since the caller has already computed the factors.
  void Add(Real f, Real dDelta, Real dDelta2, Real dTau, Real dTau2) {
    if (wanted_ & WantValue) sum_.value += f;
    if (wanted_ & WantDelta) sum_.delta += f * dDelta;
    if (wanted_ & WantDeltaDelta) sum_.deltaDelta += f * dDelta2;
    if (wanted_ & WantTau) sum_.tau += f * dTau;
    if (wanted_ & WantTauTau) sum_.tauTau += f * dTau2;
    if (wanted_ & WantDeltaTau) sum_.deltaTau += f * dDelta * dTau;
  }

  // A term given by its value and derivatives themselves.
  void AddDerivatives(const HelmholtzSums<Real>& t) {
    if (wanted_ & WantValue) sum_.value += t.value;
    if (wanted_ & WantDelta) sum_.delta += t.delta;
    if (wanted_ & WantDeltaDelta) sum_.deltaDelta += t.deltaDelta;
    if (wanted_ & WantTau) sum_.tau += t.tau;
    if (wanted_ & WantTauTau) sum_.tauTau += t.tauTau;
    if (wanted_ & WantDeltaTau) sum_.deltaTau += t.deltaTau;
  }

  const HelmholtzSums<Real>& Sum() const { return sum_; }

 private:
  unsigned wanted_;
  HelmholtzSums<Real> sum_;
};

// n Delta^b delta psi, with the derivative formulas of the release (Table 5).
// The powers of (delta - 1)^2 and of Delta serve value and derivatives; each
// is 0 where its base is 0 (all exponents used are positive), so the point
// delta = 1 needs no division by delta - 1.
template <typename Real, typename Term>
HelmholtzSums<Real> NonAnalyticTerm(const Term& k, Real tau, Real delta) {
  const Real dm1 = delta - 1;
  const Real tm1 = tau - 1;
  const Real q = dm1 * dm1;
  const Real halfInvBeta = 1 / (2 * k.beta);
  Real qTheta = 0;   // q^(1/(2 beta))
  Real qTheta1 = 0;  // q^(1/(2 beta) - 1)
  Real qTheta2 = 0;  // q^(1/beta - 1)
  Real qA = 0;       // q^a
  Real qA1 = 0;      // q^(a - 1)
  // Taking the logarithm once turns each power into an exp or a division. With beta = 0.3, qTheta
  // has exponent 1.667, qTheta1 0.667 and qTheta2 their sum, 2.333. At delta = 1 the logarithm
  // would be minus infinity, so the zeros set above stand.
  if (q > 0) {
    const Real lnQ = std::log(q);
    qTheta = std::exp(halfInvBeta * lnQ);
    qTheta1 = qTheta / q;
    qTheta2 = qTheta * qTheta1;
    qA = std::exp(k.a * lnQ);
    qA1 = qA / q;
  }
  const Real theta = (1 - tau) + k.A * qTheta;
  const Real Delta = theta * theta + k.B * qA;
  Real Db = 0, Db1 = 0, Db2 = 0;  // Delta^b, Delta^(b-1), Delta^(b-2)
  // At tau = delta = 1 both theta and Delta are 0. The three powers then stay 0, and with them the
  // value and all derivatives of the term, where a logarithm and divisions by 0 would give NaN.
  if (Delta > 0) {
    Db = std::exp(k.b * std::log(Delta));
    Db1 = Db / Delta;
    Db2 = Db1 / Delta;
  }
  const Real psiExponent = -k.C * q - k.D * tm1 * tm1;
  // exp(-700) is about 1E-304, still a normal double. Each derivative of psi below is a multiple
  // of psi, so a cut to 0 removes the whole term consistently.
  const Real psi = psiExponent < LowestPsiExponent ? 0 : std::exp(psiExponent);

  // (dDelta/ddelta)/(delta - 1), dDelta/ddelta and d2Delta/ddelta2.
  const Real G = k.A * theta * (2 / k.beta) * qTheta1 + 2 * k.B * k.a * qA1;
  // q has lost the sign of delta - 1; this factor restores it, so the slope changes sign with the
  // side of delta = 1.
  const Real dD = dm1 * G;
  // Product rule on (delta - 1) G. The factor (delta - 1)^2 that arises is merged into the powers
  // of q, raising each by one, which is why qA1, qTheta1 and qTheta2 suffice.
  const Real dDD = G + 4 * k.B * k.a * (k.a - 1) * qA1 +
                   2 * k.A * k.A / (k.beta * k.beta) * qTheta2 +
                   k.A * theta * (4 / k.beta) * (halfInvBeta - 1) * qTheta1;
  // Derivatives of Delta^b.
  const Real DbD = k.b * Db1 * dD;
  const Real DbDD = k.b * (Db1 * dDD + (k.b - 1) * Db2 * dD * dD);
  // theta falls by 1 per unit of tau, so Delta has the tau derivatives -2 theta and 2; this line
  // and the next are the chain rule with those.
  const Real DbT = -2 * theta * k.b * Db1;
  const Real DbTT = 2 * k.b * Db1 + 4 * theta * theta * k.b * (k.b - 1) * Db2;
  const Real DbDT =
      -k.A * k.b * (2 / k.beta) * Db1 * dm1 * qTheta1 - 2 * theta * k.b * (k.b - 1) * Db2 * dD;
  // Derivatives of psi.
  const Real psiD = -2 * k.C * dm1 * psi;
  const Real psiDD = (2 * k.C * q - 1) * 2 * k.C * psi;
  const Real psiT = -2 * k.D * tm1 * psi;
  const Real psiTT = (2 * k.D * tm1 * tm1 - 1) * 2 * k.D * psi;
  const Real psiDT = 4 * k.C * k.D * dm1 * tm1 * psi;

  HelmholtzSums<Real> t;
  t.value = k.n * Db * delta * psi;
  t.delta = k.n * (Db * (psi + delta * psiD) + DbD * delta * psi);
  t.deltaDelta =
      k.n * (Db * (2 * psiD + delta * psiDD) + 2 * DbD * (psi + delta * psiD) + DbDD * delta * psi);
  t.tau = k.n * delta * (DbT * psi + Db * psiT);
  t.tauTau = k.n * delta * (DbTT * psi + 2 * DbT * psiT + Db * psiTT);
  t.deltaTau = k.n * (Db * (psiT + delta * psiDT) + delta * DbD * psiT +
                      DbT * (psi + delta * psiD) + DbDT * delta * psi);
  return t;
}

// Real is deduced from tau and delta, and Tables only has to offer the member names used here.
// Both arguments must be above 0 because of the reciprocals and the logarithm.
template <typename Real, typename Tables>
HelmholtzTerms Residual(const Tables& w, Real tau, Real delta, unsigned wanted) {
  // Integer powers of delta and tau, and the exp(-delta^c) of the distinct c.
  std::array<Real, Iapws95DeltaPowerRoom> deltaPow;
  deltaPow[0] = 1;
  // Running products, filled only up to the highest power the data needs; later entries are
  // uninitialized. maxDeltaPower must stay below Iapws95DeltaPowerRoom, as the loop checks no
  // bound, and the same holds for tau.
  for (int k = 1; k <= w.maxDeltaPower; ++k) deltaPow[k] = deltaPow[k - 1] * delta;
  std::array<Real, Iapws95TauPowerRoom> tauPow;
  tauPow[0] = 1;
  for (int k = 1; k <= w.maxTauPower; ++k) tauPow[k] = tauPow[k - 1] * tau;
  std::array<Real, Iapws95ExponentialRoom> expOfPower;
  for (std::size_t k = 0; k < w.exponentialPowers.size(); ++k) {
    // Stored by position, not by c: with powers {1, 2, 6}, a term with c = 6 finds its factor at
    // expIndex 2.
    expOfPower[k] = std::exp(-deltaPow[w.exponentialPowers[k]]);
  }
  const Real invDelta = 1 / delta;
  const Real invTau = 1 / tau;
  const Real lnTau = std::log(tau);

  TermSum<Real> sum(wanted);
  for (const auto& k : w.polynomial) {
    // The tau exponent is a real number here and may be fractional, so tauPow cannot serve; exp(t
    // ln tau) does.
    const Real f = k.n * deltaPow[k.d] * std::exp(k.t * lnTau);
    const Real d = k.d * invDelta;
    const Real t = k.t * invTau;
    sum.Add(f, d, (k.d - 1) * d * invDelta, t, (k.t - 1) * t * invTau);
  }
  for (const auto& k : w.exponential) {
    const Real deltaC = deltaPow[k.c];
    const Real f = k.n * deltaPow[k.d] * tauPow[k.t] * expOfPower[k.expIndex];
    // g is delta times the logarithmic delta derivative. For d = 1, c = 2, delta = 0.5, g = 0.5,
    // so the first factor is 1 and the second (0.5 * -0.5 - 4 * 0.25) / 0.25 = -5.
    const Real g = k.d - k.c * deltaC;
    const Real t = k.t * invTau;
    sum.Add(f, g * invDelta, (g * (g - 1) - k.c * k.c * deltaC) * invDelta * invDelta, t,
            (k.t - 1) * t * invTau);
  }
  for (const auto& k : w.gaussian) {
    const Real dd = delta - k.epsilon;
    const Real td = tau - k.gamma;
    const Real f =
        k.n * deltaPow[k.d] * tauPow[k.t] * std::exp(-k.alpha * dd * dd - k.beta * td * td);
    const Real d = k.d * invDelta - 2 * k.alpha * dd;
    const Real t = k.t * invTau - 2 * k.beta * td;
    // The second factor is the square of the first plus its own derivative, hence the d / delta^2
    // and 2 alpha taken off.
    sum.Add(f, d, d * d - k.d * invDelta * invDelta - 2 * k.alpha, t,
            t * t - k.t * invTau * invTau - 2 * k.beta);
  }
  for (const auto& k : w.nonAnalytic) {
    sum.AddDerivatives(NonAnalyticTerm(k, tau, delta));
  }
  return sum.Sum().Widened();
}

// delta and tau occur in separate summands, so the mixed derivative is 0 and stays at its default
// even when requested.
template <typename Real, typename Tables>
HelmholtzTerms IdealGas(const Tables& w, Real tau, Real delta, unsigned wanted) {
  HelmholtzSums<Real> r;
  if (wanted & WantValue) r.value = std::log(delta) + w.n1 + w.n2 * tau + w.n3 * std::log(tau);
  if (wanted & WantDelta) r.delta = 1 / delta;
  if (wanted & WantDeltaDelta) r.deltaDelta = -1 / (delta * delta);
  if (wanted & WantTau) r.tau = w.n2 + w.n3 / tau;
  if (wanted & WantTauTau) r.tauTau = -w.n3 / (tau * tau);
  // The remaining terms depend on tau alone, so a request for delta derivatives only skips their
  // exponentials.
  if (!(wanted & (WantValue | WantTau | WantTauTau))) return r.Widened();
  for (const auto& k : w.planckEinstein) {
    const Real e = std::exp(-k.gamma * tau);
    const Real oneMinus = 1 - e;
    // log1p keeps small e: at gamma tau = 40, e is about 4E-18 and 1 - e rounds to 1 in double,
    // whose logarithm would be 0.
    if (wanted & WantValue) r.value += k.n * std::log1p(-e);
    if (wanted & WantTau) r.tau += k.n * k.gamma * (e / oneMinus);
    if (wanted & WantTauTau) r.tauTau -= k.n * k.gamma * k.gamma * e / (oneMinus * oneMinus);
  }
  return r.Widened();
}

}  // namespace

HelmholtzTerms Iapws95Residual(Extended tau, Extended delta, unsigned wanted) {
  return Residual(Iapws95, tau, delta, wanted);
}
HelmholtzTerms Iapws95IdealGas(Extended tau, Extended delta, unsigned wanted) {
  return IdealGas(Iapws95, tau, delta, wanted);
}
HelmholtzTerms Iapws95ResidualInDouble(double tau, double delta, unsigned wanted) {
  return Residual(Iapws95InDouble(), tau, delta, wanted);
}
HelmholtzTerms Iapws95IdealGasInDouble(double tau, double delta, unsigned wanted) {
  return IdealGas(Iapws95InDouble(), tau, delta, wanted);
}

}  // namespace zol
