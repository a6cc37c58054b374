#include "properties/helmholtz/iapws95_terms.h"

#include <array>
#include <cmath>

#include "properties/helmholtz/iapws95_coefficients.h"

namespace zol {

namespace {

// Below this exponent psi of a non-analytic term is taken as 0.
constexpr Extended LowestPsiExponent = -700;

// Sums the requested derivatives of the terms.  A term comes as its value f
// and the logarithmic derivatives: dDelta = (df/ddelta)/f, dDelta2 =
// (d2f/ddelta2)/f, and the same by tau; the mixed one is dDelta dTau for
// every term of product form.
class TermSum {
 public:
  explicit TermSum(unsigned wanted) : wanted_(wanted) {}

  void Add(Extended f, Extended dDelta, Extended dDelta2, Extended dTau, Extended dTau2) {
    if (wanted_ & WantValue) sum_.value += f;
    if (wanted_ & WantDelta) sum_.delta += f * dDelta;
    if (wanted_ & WantDeltaDelta) sum_.deltaDelta += f * dDelta2;
    if (wanted_ & WantTau) sum_.tau += f * dTau;
    if (wanted_ & WantTauTau) sum_.tauTau += f * dTau2;
    if (wanted_ & WantDeltaTau) sum_.deltaTau += f * dDelta * dTau;
  }

  // A term given by its value and derivatives themselves.
  void AddDerivatives(const HelmholtzTerms& t) {
    if (wanted_ & WantValue) sum_.value += t.value;
    if (wanted_ & WantDelta) sum_.delta += t.delta;
    if (wanted_ & WantDeltaDelta) sum_.deltaDelta += t.deltaDelta;
    if (wanted_ & WantTau) sum_.tau += t.tau;
    if (wanted_ & WantTauTau) sum_.tauTau += t.tauTau;
    if (wanted_ & WantDeltaTau) sum_.deltaTau += t.deltaTau;
  }

  const HelmholtzTerms& Sum() const { return sum_; }

 private:
  unsigned wanted_;
  HelmholtzTerms sum_;
};

// n Delta^b delta psi, with the derivative formulas of the release (Table 5).
// The powers of (delta - 1)^2 and of Delta serve value and derivatives; each
// is 0 where its base is 0 (all exponents used are positive), so the point
// delta = 1 needs no division by delta - 1.
HelmholtzTerms NonAnalyticTerm(const Iapws95NonAnalyticTerm& k, Extended tau, Extended delta) {
  const Extended dm1 = delta - 1;
  const Extended tm1 = tau - 1;
  const Extended q = dm1 * dm1;
  const Extended halfInvBeta = 1 / (2 * k.beta);
  Extended qTheta = 0;   // q^(1/(2 beta))
  Extended qTheta1 = 0;  // q^(1/(2 beta) - 1)
  Extended qTheta2 = 0;  // q^(1/beta - 1)
  Extended qA = 0;       // q^a
  Extended qA1 = 0;      // q^(a - 1)
  if (q > 0) {
    const Extended lnQ = std::log(q);
    qTheta = std::exp(halfInvBeta * lnQ);
    qTheta1 = qTheta / q;
    qTheta2 = qTheta * qTheta1;
    qA = std::exp(k.a * lnQ);
    qA1 = qA / q;
  }
  const Extended theta = (1 - tau) + k.A * qTheta;
  const Extended Delta = theta * theta + k.B * qA;
  Extended Db = 0, Db1 = 0, Db2 = 0;  // Delta^b, Delta^(b-1), Delta^(b-2)
  if (Delta > 0) {
    Db = std::exp(k.b * std::log(Delta));
    Db1 = Db / Delta;
    Db2 = Db1 / Delta;
  }
  const Extended psiExponent = -k.C * q - k.D * tm1 * tm1;
  const Extended psi = psiExponent < LowestPsiExponent ? 0 : std::exp(psiExponent);

  // (dDelta/ddelta)/(delta - 1), dDelta/ddelta and d2Delta/ddelta2.
  const Extended G = k.A * theta * (2 / k.beta) * qTheta1 + 2 * k.B * k.a * qA1;
  const Extended dD = dm1 * G;
  const Extended dDD = G + 4 * k.B * k.a * (k.a - 1) * qA1 +
                       2 * k.A * k.A / (k.beta * k.beta) * qTheta2 +
                       k.A * theta * (4 / k.beta) * (halfInvBeta - 1) * qTheta1;
  // Derivatives of Delta^b.
  const Extended DbD = k.b * Db1 * dD;
  const Extended DbDD = k.b * (Db1 * dDD + (k.b - 1) * Db2 * dD * dD);
  const Extended DbT = -2 * theta * k.b * Db1;
  const Extended DbTT = 2 * k.b * Db1 + 4 * theta * theta * k.b * (k.b - 1) * Db2;
  const Extended DbDT =
      -k.A * k.b * (2 / k.beta) * Db1 * dm1 * qTheta1 - 2 * theta * k.b * (k.b - 1) * Db2 * dD;
  // Derivatives of psi.
  const Extended psiD = -2 * k.C * dm1 * psi;
  const Extended psiDD = (2 * k.C * q - 1) * 2 * k.C * psi;
  const Extended psiT = -2 * k.D * tm1 * psi;
  const Extended psiTT = (2 * k.D * tm1 * tm1 - 1) * 2 * k.D * psi;
  const Extended psiDT = 4 * k.C * k.D * dm1 * tm1 * psi;

  HelmholtzTerms t;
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

}  // namespace

HelmholtzTerms Iapws95Residual(Extended tau, Extended delta, unsigned wanted) {
  const Iapws95Data& w = Iapws95;
  // Integer powers of delta and tau, and the exp(-delta^c) of the distinct c.
  std::array<Extended, Iapws95DeltaPowerRoom> deltaPow;
  deltaPow[0] = 1;
  for (int k = 1; k <= w.maxDeltaPower; ++k) deltaPow[k] = deltaPow[k - 1] * delta;
  std::array<Extended, Iapws95TauPowerRoom> tauPow;
  tauPow[0] = 1;
  for (int k = 1; k <= w.maxTauPower; ++k) tauPow[k] = tauPow[k - 1] * tau;
  std::array<Extended, Iapws95ExponentialRoom> expOfPower;
  for (std::size_t k = 0; k < w.exponentialPowers.size(); ++k) {
    expOfPower[k] = std::exp(-deltaPow[w.exponentialPowers[k]]);
  }
  const Extended invDelta = 1 / delta;
  const Extended invTau = 1 / tau;
  const Extended lnTau = std::log(tau);

  TermSum sum(wanted);
  for (const Iapws95PolynomialTerm& k : w.polynomial) {
    const Extended f = k.n * deltaPow[k.d] * std::exp(k.t * lnTau);
    const Extended d = k.d * invDelta;
    const Extended t = k.t * invTau;
    sum.Add(f, d, (k.d - 1) * d * invDelta, t, (k.t - 1) * t * invTau);
  }
  for (const Iapws95ExponentialTerm& k : w.exponential) {
    const Extended deltaC = deltaPow[k.c];
    const Extended f = k.n * deltaPow[k.d] * tauPow[k.t] * expOfPower[k.expIndex];
    const Extended g = k.d - k.c * deltaC;
    const Extended t = k.t * invTau;
    sum.Add(f, g * invDelta, (g * (g - 1) - k.c * k.c * deltaC) * invDelta * invDelta, t,
            (k.t - 1) * t * invTau);
  }
  for (const Iapws95GaussianTerm& k : w.gaussian) {
    const Extended dd = delta - k.epsilon;
    const Extended td = tau - k.gamma;
    const Extended f =
        k.n * deltaPow[k.d] * tauPow[k.t] * std::exp(-k.alpha * dd * dd - k.beta * td * td);
    const Extended d = k.d * invDelta - 2 * k.alpha * dd;
    const Extended t = k.t * invTau - 2 * k.beta * td;
    sum.Add(f, d, d * d - k.d * invDelta * invDelta - 2 * k.alpha, t,
            t * t - k.t * invTau * invTau - 2 * k.beta);
  }
  for (const Iapws95NonAnalyticTerm& k : w.nonAnalytic) {
    sum.AddDerivatives(NonAnalyticTerm(k, tau, delta));
  }
  return sum.Sum();
}

HelmholtzTerms Iapws95IdealGas(Extended tau, Extended delta, unsigned wanted) {
  const Iapws95Data& w = Iapws95;
  HelmholtzTerms r;
  if (wanted & WantValue) r.value = std::log(delta) + w.n1 + w.n2 * tau + w.n3 * std::log(tau);
  if (wanted & WantDelta) r.delta = 1 / delta;
  if (wanted & WantDeltaDelta) r.deltaDelta = -1 / (delta * delta);
  if (wanted & WantTau) r.tau = w.n2 + w.n3 / tau;
  if (wanted & WantTauTau) r.tauTau = -w.n3 / (tau * tau);
  if (!(wanted & (WantValue | WantTau | WantTauTau))) return r;
  for (const Iapws95PlanckEinsteinTerm& k : w.planckEinstein) {
    const Extended e = std::exp(-k.gamma * tau);
    const Extended oneMinus = 1 - e;
    if (wanted & WantValue) r.value += k.n * std::log1p(-e);
    if (wanted & WantTau) r.tau += k.n * k.gamma * (e / oneMinus);
    if (wanted & WantTauTau) r.tauTau -= k.n * k.gamma * k.gamma * e / (oneMinus * oneMinus);
  }
  return r;
}

}  // namespace zol
