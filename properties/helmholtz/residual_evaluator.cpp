#include "properties/helmholtz/residual_evaluator.h"

#include <cmath>
#include <limits>

#include "properties/equation_math.h"

namespace zol {

namespace {

// The factors inside Fluorine's and Methanol's exponentials: ratios of the
// reducing values the equations were fitted with to the ones they are
// evaluated at (de Reuck 1990; de Reuck and Craven 1993).
template <typename Real>
constexpr Real FluorineDeltaScale = static_cast<Real>(1.0383171848L);
template <typename Real>
constexpr Real MethanolDeltaScale = static_cast<Real>(1.00863030999L);
template <typename Real>
constexpr Real MethanolTauScale = static_cast<Real>(0.998480657603L);

// exp(-p) of a power p of delta that a run of terms shares, kept while the
// terms' exponent (key) stays the same.
template <typename Real>
struct SharedPower {
  Real key = -1;
  Real power = 0;  // the power of delta in the exponent
  Real factor = 0;
  template <typename Compute>
  void Update(Real newKey, Compute compute) {
    if (newKey == key) return;
    key = newKey;
    power = compute();
    factor = std::exp(-power);
  }
};

// The transcendental parts of the non-analytic terms at one delta and tau.
// A fluid's terms mostly repeat their a, beta, b, C and D (CarbonDioxide's
// first two differ only in b), so each part is kept while its inputs stay
// the same: the same call on the same inputs gives the same bits.
template <typename Real>
struct NonAnalyticParts {
  bool haveQ = false;
  Real lnQ = 0;
  bool haveTheta = false;
  Real beta = 0, qTheta = 0;
  bool haveA = false;
  Real a = 0, qA = 0;
  bool haveLnDelta = false;
  Real Delta = 0, lnDelta = 0;
  bool havePsi = false;
  Real C = 0, D = 0, psi = 0;
};

// n Delta^b delta psi and its first derivatives, and on request the second
// ones (the formulas of the IAPWS-95 release, Table 5).  The powers of
// q = (delta - 1)^2 are 0 where q is 0 (every exponent used is positive), so
// delta = 1 needs no division by delta - 1.
template <typename Real>
void AddNonAnalytic(const ResidualTerm& k, Real tau, Real delta, unsigned wanted,
                    HelmholtzSums<Real>& sum, NonAnalyticParts<Real>& kept) {
  const Real dm1 = delta - 1;
  const Real q = dm1 * dm1;
  Real qTheta = 0, qTheta1 = 0, qA = 0,
       qA1 = 0;  // q^(1/(2 beta)), q^(1/(2 beta) - 1), q^a, q^(a - 1)
  if (q > 0) {
    if (!kept.haveQ) {
      kept.lnQ = std::log(q);
      kept.haveQ = true;
    }
    const Real lnQ = kept.lnQ;
    if (!kept.haveTheta || kept.beta != k.beta) {
      kept.qTheta = std::exp(lnQ / (2 * k.beta));
      kept.beta = k.beta;
      kept.haveTheta = true;
    }
    qTheta = kept.qTheta;
    qTheta1 = qTheta / q;
    if (!kept.haveA || kept.a != k.a) {
      kept.qA = std::exp(k.a * lnQ);
      kept.a = k.a;
      kept.haveA = true;
    }
    qA = kept.qA;
    qA1 = qA / q;
  }
  const Real theta = (1 - tau) + k.A * qTheta;
  const Real Delta = theta * theta + k.B * qA;
  Real Db = 0, Db1 = 0;  // Delta^b, Delta^(b - 1)
  if (Delta > 0) {
    if (!kept.haveLnDelta || kept.Delta != Delta) {
      kept.lnDelta = std::log(Delta);
      kept.Delta = Delta;
      kept.haveLnDelta = true;
    }
    Db = std::exp(k.b * kept.lnDelta);
    Db1 = Db / Delta;
  }
  if (!kept.havePsi || kept.C != k.C || kept.D != k.D) {
    kept.psi = std::exp(-k.C * q - k.D * (tau - 1) * (tau - 1));
    kept.C = k.C;
    kept.D = k.D;
    kept.havePsi = true;
  }
  const Real psi = kept.psi;
  sum.value += k.n * Db * delta * psi;
  // dDelta/ddelta = (delta - 1) (A theta (2/beta) q^(1/(2 beta) - 1) + 2 B a q^(a - 1))
  const Real dDeltaDdelta = dm1 * (k.A * theta * (2 / k.beta) * qTheta1 + 2 * k.B * k.a * qA1);
  const Real dPsiDdelta = -2 * k.C * dm1 * psi;
  sum.delta += k.n * (Db * (psi + delta * dPsiDdelta) + k.b * Db1 * dDeltaDdelta * delta * psi);
  const Real dPsiDtau = -2 * k.D * (tau - 1) * psi;
  sum.tau += k.n * delta * (-2 * theta * k.b * Db1 * psi + Db * dPsiDtau);
  const Real Db2 = Delta > 0 ? Db1 / Delta : 0;
  const Real dDb = k.b * Db1 * dDeltaDdelta;
  if (wanted & (WantTauTau | WantDeltaTau)) {
    const Real DbT = -2 * theta * k.b * Db1;
    const Real DbTT = 2 * k.b * Db1 + 4 * theta * theta * k.b * (k.b - 1) * Db2;
    const Real DbDT = -k.A * k.b * (2 / k.beta) * Db1 * dm1 * qTheta1 -
                      2 * theta * k.b * (k.b - 1) * Db2 * dDeltaDdelta;
    const Real psiTT = (2 * k.D * (tau - 1) * (tau - 1) - 1) * 2 * k.D * psi;
    const Real psiDT = 4 * k.C * k.D * dm1 * (tau - 1) * psi;
    sum.tauTau += k.n * delta * (DbTT * psi + 2 * DbT * dPsiDtau + Db * psiTT);
    sum.deltaTau += k.n * (Db * (dPsiDtau + delta * psiDT) + delta * dDb * dPsiDtau +
                           DbT * (psi + delta * dPsiDdelta) + DbDT * delta * psi);
  }
  if ((wanted & WantDeltaDelta) == 0) return;
  const Real halfInvBeta = 1 / (2 * k.beta);
  const Real d2DeltaDdelta2 = k.A * theta * (2 / k.beta) * qTheta1 + 2 * k.B * k.a * qA1 +
                              4 * k.B * k.a * (k.a - 1) * qA1 +
                              2 * k.A * k.A / (k.beta * k.beta) * qTheta * qTheta1 +
                              k.A * theta * (4 / k.beta) * (halfInvBeta - 1) * qTheta1;
  const Real d2Db = k.b * (Db1 * d2DeltaDdelta2 + (k.b - 1) * Db2 * dDeltaDdelta * dDeltaDdelta);
  const Real d2Psi = (2 * k.C * q - 1) * 2 * k.C * psi;
  sum.deltaDelta += k.n * (Db * (2 * dPsiDdelta + delta * d2Psi) +
                           2 * dDb * (psi + delta * dPsiDdelta) + d2Db * delta * psi);
}

// x^n of a positive n by repeated squaring: seven squarings reach the
// largest power of an eighth root the equations use (tau^14.5).
template <typename Real>
Real PowerBySquaring(std::int32_t n, Real x) {
  Real result = 1;
  for (; n > 0; n >>= 1) {
    if (n & 1) result *= x;
    x *= x;
  }
  return result;
}

// A term whose tau^t is the one exp of its own, kept by TauPowerCache.
bool OwnTauPower(const ResidualTerm& k, double tau) {
  return !k.wholeT && !k.eighthsT && tau > 0 &&
         (k.kind == ResidualKind::Polynomial || k.kind == ResidualKind::Exponential);
}

// A term whose tau^t is a product of whole or eighth powers, which
// TauPowerCache keeps too: a search in delta at one tau reuses them.
bool KeptTauPower(const ResidualTerm& k, double tau) { return k.wholeT || (k.eighthsT && tau > 0); }

// x^n for whole n >= 0, each the same product IntPower forms (n factors of
// x, left to right), built up once and shared by the terms that ask: the
// powers of delta within a sum, and of tau when the kept powers are made.
template <typename Real>
class WholePowers {
 public:
  explicit WholePowers(Real x) : x_(x) { power_[0] = 1; }
  Real operator()(std::int32_t n) {
    if (n >= 0 && n <= built_) return power_[n];
    if (n < 0 || n >= static_cast<std::int32_t>(power_.size())) return IntPowerOf(n, x_);
    Real power = power_[built_];
    for (std::int32_t k = built_ + 1; k <= n; ++k) {
      power *= x_;
      power_[k] = power;
    }
    built_ = n;
    return power;
  }

 private:
  Real x_;
  std::array<Real, 33> power_;  // written up to built_ before it is read
  std::int32_t built_ = 0;
};

}  // namespace

template <typename Real>
std::span<const Real> TauPowerCacheOf<Real>::At(std::span<const ResidualTerm> terms, Real tau) {
  for (const Entry& e : entries_) {
    if (e.tau == tau && e.power.size() == terms.size()) return e.power;
  }
  // A Newton step in tau and delta brings a new tau every time: the powers
  // are kept from a tau's second call on, when a search at that tau begins.
  if (tau != lastUnkept_) {
    lastUnkept_ = tau;
    return {};
  }
  Entry& e = entries_[next_];
  next_ = (next_ + 1) % entries_.size();
  e.tau = tau;
  e.power.assign(terms.size(), 0);
  const Real lnTau = tau > 0 ? std::log(tau) : 0;
  WholePowers<Real> tauPower(tau);
  Real eighthRoot = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const ResidualTerm& k = terms[i];
    if (k.wholeT) {
      e.power[i] = tauPower(k.tWhole);
    } else if (k.eighthsT) {
      if (tau <= 0) continue;
      if (eighthRoot == 0) eighthRoot = std::exp(lnTau / 8);
      e.power[i] = PowerBySquaring<Real>(k.tEighths, eighthRoot);
    } else if (OwnTauPower(k, tau)) {
      e.power[i] = std::exp(k.t * lnTau);
    }
  }
  return e.power;
}

template class TauPowerCacheOf<double>;
template class TauPowerCacheOf<Extended>;

namespace {

// The derivatives a sum is asked for.  A flash step asks for all of them;
// knowing that when the sum is compiled spares the tests in every term.
template <bool All>
struct Wanted {
  unsigned bits;
  bool operator()(unsigned bit) const { return All || (bits & bit) != 0; }
};

template <typename Real, bool All>
HelmholtzTerms SumTerms(std::span<const ResidualTerm> terms, Real tau, Real delta,
                        Wanted<All> wanted, std::span<const Real> tauPowers) {
  HelmholtzSums<Real> sum;
  const bool powersGiven = tauPowers.size() == terms.size();
  const Real lnTau = tau > 0 ? std::log(tau) : 0;
  WholePowers<Real> tauPower(tau);
  Real eighthRoot = 0;  // tau^(1/8), taken at the first term that needs it
  // exp(-delta^l) of the last l: the terms come grouped by l.
  std::int32_t lastL = std::numeric_limits<std::int32_t>::min();
  Real deltaL1 = 0, deltaL = 0, expDeltaL = 0;  // delta^(l - 1), delta^l, exp(-delta^l)
  SharedPower<Real> square, scaledSquare, scaledPower;
  NonAnalyticParts<Real> nonAnalytic;
  WholePowers<Real> deltaPower(delta);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const ResidualTerm& k = terms[i];
    if (k.kind == ResidualKind::NonAnalytic) {
      AddNonAnalytic(k, tau, delta, wanted.bits, sum, nonAnalytic);
      continue;
    }
    // A real power of tau and a Gaussian's exponential share one exp.
    Real tauT = 1;
    Real exponent = 0;
    bool byExp = false;
    if (powersGiven && KeptTauPower(k, static_cast<double>(tau))) {
      tauT = tauPowers[i];
    } else if (k.wholeT) {
      tauT = tauPower(k.tWhole);
    } else if (k.eighthsT && tau > 0) {
      if (eighthRoot == 0) eighthRoot = std::exp(lnTau / 8);
      tauT = PowerBySquaring<Real>(k.tEighths, eighthRoot);
    } else if (tau > 0) {
      exponent = k.t * lnTau;
      byExp = true;
    } else {
      tauT = PowerOf<Real>(k.t, tau);
    }
    // delta^(d - 1) and delta^d, without a division by delta.
    const Real deltaD1 = k.d > 0 ? deltaPower(k.d - 1) : 0;
    Real deltaD = k.d > 0 ? deltaD1 * delta : 1;
    Real factor = 1;      // exp(-delta^l) of an exponential term
    Real slopeDelta = 0;  // d(delta^d factor)/ddelta / factor
    Real extraTau = 0;    // d ln(factor)/dtau
    // With factor = exp(-E(delta)): E' and E'', for the second derivative.
    Real slopeE = 0, curveE = 0;
    Real curveTau = 0;  // d(extraTau)/dtau of the terms whose exponent holds tau
    switch (k.kind) {
      case ResidualKind::Polynomial: slopeDelta = k.d * deltaD1; break;
      case ResidualKind::Exponential:
        if (k.l != lastL) {
          lastL = k.l;
          deltaL1 = deltaPower(k.l - 1);
          deltaL = deltaL1 * delta;
          expDeltaL = std::exp(-deltaL);
        }
        factor = expDeltaL;
        // d delta^(d - 1) - l delta^(d + l - 1), also for d = 0
        slopeDelta = k.d * deltaD1 - k.l * deltaL1 * deltaD;
        slopeE = k.l * deltaL1;
        curveE = k.l * (k.l - 1) * deltaL1 / delta;
        break;
      case ResidualKind::Gaussian: {
        const Real de = delta - k.epsilon;
        const Real tg = tau - k.gamma;
        exponent += -k.eta * de * de - k.beta * tg * tg;
        byExp = true;
        slopeDelta = k.d * deltaD1 - 2 * k.eta * de * deltaD;
        extraTau = -2 * k.beta * tg;
        curveTau = -2 * k.beta;
        slopeE = 2 * k.eta * de;
        curveE = 2 * k.eta;
        break;
      }
      case ResidualKind::SquareGaussian:
        square.Update(k.gamma, [&] { return k.gamma * delta * delta; });
        factor = square.factor;
        slopeDelta = k.d * deltaD1 - 2 * k.gamma * delta * deltaD;
        slopeE = 2 * k.gamma * delta;
        curveE = 2 * k.gamma;
        break;
      case ResidualKind::SignedGaussian: {
        const Real dD = delta - k.D;
        const Real tg = tau - k.gamma;
        exponent += k.phi * dD * dD + k.beta * tg * tg;
        byExp = true;
        slopeDelta = k.d * deltaD1 + 2 * k.phi * dD * deltaD;
        extraTau = 2 * k.beta * tg;
        curveTau = 2 * k.beta;
        slopeE = -2 * k.phi * dD;
        curveE = -2 * k.phi;
        break;
      }
      case ResidualKind::ScaledSquare: {
        const Real scaled = FluorineDeltaScale<Real> * delta;
        scaledSquare.Update(k.l, [&] { return k.l * scaled * scaled; });
        factor = scaledSquare.factor;
        // d delta^(d - 1) - 2 l c^2 delta^(d + 1)
        slopeDelta = k.d * deltaD1 - 2 * k.l * FluorineDeltaScale<Real> * scaled * deltaD;
        slopeE = 2 * k.l * FluorineDeltaScale<Real> * scaled;
        curveE = 2 * k.l * FluorineDeltaScale<Real> * FluorineDeltaScale<Real>;
        break;
      }
      // delta^(d - 1) (d - l p) for the Y and W terms: every one has d >= 1.
      case ResidualKind::ScaledPower:
        scaledPower.Update(k.l, [&] { return IntPowerOf(k.l, MethanolDeltaScale<Real> * delta); });
        factor = scaledPower.factor;
        slopeDelta = deltaD1 * (k.d - k.l * scaledPower.power);
        slopeE = k.l * scaledPower.power / delta;
        curveE = k.l * (k.l - 1) * scaledPower.power / (delta * delta);
        break;
      case ResidualKind::DoubleExponential: {
        const Real p = IntPowerOf(k.m, k.k * MethanolDeltaScale<Real> * delta);
        extraTau = k.a * MethanolTauScale<Real>;
        exponent += extraTau * tau - k.g - p;
        byExp = true;
        slopeDelta = deltaD1 * (k.d - k.m * p);
        slopeE = k.m * p / delta;
        curveE = k.m * (k.m - 1) * p / (delta * delta);
        break;
      }
      case ResidualKind::ExponentialDeltaTau: {
        // exp(-delta^l) of its own: these terms need not follow their l.
        const Real powL1 = IntPowerOf(k.l - 1, delta);
        const Real tauM = PowerOf<Real>(k.mTau, tau);
        exponent += -powL1 * delta - tauM;
        byExp = true;
        slopeDelta = k.d * deltaD1 - k.l * powL1 * deltaD;
        extraTau = tau > 0 ? -k.mTau * tauM / tau : 0;
        curveTau = (k.mTau - 1) * extraTau / tau;
        slopeE = k.l * powL1;
        curveE = k.l * (k.l - 1) * powL1 / delta;
        break;
      }
      case ResidualKind::Difference: {
        // No delta power: exp(-delta^2) - 1 stands in its place.
        const Real e = std::exp(-delta * delta);
        deltaD = e - 1;
        slopeDelta = -2 * delta * e;
        // In the curvature below, (exp(-delta^2) - 1)'' / factor.
        slopeE = 0;
        curveE = (4 * delta * delta - 2) * e;
        break;
      }
      case ResidualKind::NonAnalytic: break;
    }
    if (byExp) {
      // The kept power is the same exp of the same exponent t ln tau.
      factor *= powersGiven && OwnTauPower(k, static_cast<double>(tau)) ? tauPowers[i]
                                                                        : std::exp(exponent);
    }
    const Real nTauFactor = k.n * tauT * factor;
    const Real value = nTauFactor * deltaD;
    if (wanted(WantValue)) sum.value += value;
    if (wanted(WantDelta)) sum.delta += nTauFactor * slopeDelta;
    const Real byTau = k.t / tau + extraTau;  // d ln(term)/dtau
    if (wanted(WantTau)) sum.tau += value * byTau;
    if (wanted(WantDeltaTau)) sum.deltaTau += nTauFactor * slopeDelta * byTau;
    if (wanted(WantTauTau)) {
      sum.tauTau += value * (byTau * byTau - k.t / (tau * tau) + curveTau);
    }
    if (wanted(WantDeltaDelta)) {
      // (delta^d e^-E)'' = delta^d e^-E ((d/delta - E')^2 - d/delta^2 - E'')
      Real curve = 0;
      if (k.kind == ResidualKind::Difference) {
        curve = curveE;
      } else {
        const Real g = k.d / delta - slopeE;
        curve = deltaD * (g * g - k.d / (delta * delta) - curveE);
      }
      sum.deltaDelta += nTauFactor * curve;
    }
  }
  return sum.Widened();
}

template <typename Real>
HelmholtzTerms SumTermsAsked(std::span<const ResidualTerm> terms, Real tau, Real delta,
                             unsigned wanted, std::span<const Real> tauPowers) {
  if (wanted == WantAllTerms) return SumTerms(terms, tau, delta, Wanted<true>{wanted}, tauPowers);
  return SumTerms(terms, tau, delta, Wanted<false>{wanted}, tauPowers);
}

}  // namespace

HelmholtzTerms SumResidualTerms(std::span<const ResidualTerm> terms, Extended tau, Extended delta,
                                unsigned wanted, std::span<const double> tauPowers) {
  return SumTermsAsked<double>(terms, static_cast<double>(tau), static_cast<double>(delta), wanted,
                               tauPowers);
}

HelmholtzTerms SumResidualTermsExtended(std::span<const ResidualTerm> terms, Extended tau,
                                        Extended delta, unsigned wanted,
                                        std::span<const Extended> tauPowers) {
  return SumTermsAsked<Extended>(terms, tau, delta, wanted, tauPowers);
}

}  // namespace zol
