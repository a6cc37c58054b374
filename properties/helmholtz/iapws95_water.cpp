#include "properties/helmholtz/iapws95_water.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "properties/equation_math.h"
#include "properties/property_common.h"
#include "properties/water_liquid_density_ancillary.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/iapws95_coefficients.h"
#include "properties/helmholtz/iapws95_terms.h"

namespace zol {

namespace {

// The ancillary equations of the saturation properties: IAPWS, Revised
// Supplementary Release on Saturation Properties of Ordinary Water Substance
// (1992); W. Wagner and A. Pruss, J. Phys. Chem. Ref. Data 22, 783 (1993).
// ln(P/Pcrit) = (sum a_i theta^e_i)/phi with phi = T/Tcrit, theta = 1 - phi.
constexpr std::array<Extended, 6> kPressureCoef = {-7.85951783L, 1.84408259L,  -11.7866497L,
                                                   22.6807411L,  -15.9618719L, 1.80122502L};
constexpr std::array<Extended, 6> kPressureExp = {1, 1.5L, 3, 3.5L, 4, 7.5L};
// rho' vcrit: water_liquid_density_ancillary.h
// ln(rho'' vcrit) = sum c_i theta^e_i
constexpr std::array<Extended, 6> kVaporCoef = {-2.0315024L,  -2.6830294L,  -5.38626492L,
                                                -17.2991605L, -44.7586581L, -63.9201063L};
constexpr std::array<Extended, 6> kVaporExp = {2 / 6.0L,  4 / 6.0L,  8 / 6.0L,
                                               18 / 6.0L, 37 / 6.0L, 71 / 6.0L};

// theta^e: an integer power by multiplication, a real one by exp and ln (0
// for theta of 0 or below), in the arithmetic of theta.  Every exponent of
// the tables is 0 or above and small, so a truncating cast tells whole ones
// (std::nearbyint would save and restore the rounding mode on every term).
template <typename Real>
Real ThetaPower(Extended e, Real theta) {
  const auto whole = static_cast<std::int32_t>(e);
  return whole == e ? IntPowerOf(whole, theta) : PowerOf(static_cast<Real>(e), theta);
}

// sum coef_i theta^exp_i
template <typename Real>
Real PowerSum(const std::array<Extended, 6>& coef, const std::array<Extended, 6>& exps,
              Real theta) {
  Real sum = 0;
  for (std::size_t i = 0; i < coef.size(); ++i) {
    sum += static_cast<Real>(coef[i]) * ThetaPower(exps[i], theta);
  }
  return sum;
}

// Its derivative by theta.
template <typename Real>
Real PowerSumSlope(const std::array<Extended, 6>& coef, const std::array<Extended, 6>& exps,
                   Real theta) {
  Real sum = 0;
  for (std::size_t i = 0; i < coef.size(); ++i) {
    sum += static_cast<Real>(coef[i] * exps[i]) * ThetaPower(exps[i] - 1, theta);
  }
  return sum;
}

// The saturation temperature's Newton: its start, a polynomial in
// y = 2.302585 ln(P/Pcrit) + 7.1226152 kept where the iteration is safe, its
// stop and its limits.
constexpr Extended StartScale = 2.302585L;
constexpr Extended StartShift = 7.1226152L;
constexpr std::array<Extended, 5> kStartPolynomial = {3E-5L, 3.837E-4L, 0.00368L, 0.042887L,
                                                      0.57602L};
constexpr Extended LowestStart = 0.422L;
constexpr Extended HighestStart = 0.9996L;
constexpr Extended NewtonTolerance = 8E-6L;  // relative, in pressure
constexpr Extended BelowCritical = 0.999999L;
constexpr int NewtonEvaluations = 201;
// Within this of the critical point (in 1 - phi) the iteration goes on in
// 80 bits.
constexpr double NearCritical = 1E-3;

// One evaluation of the saturation temperature's Newton on
// ln(P/Pcrit) = F(theta)/phi against 1/phi, in the arithmetic of Real:
// true when phi meets the stop, else phi takes the next iterate.
template <typename Real>
bool SatTemperatureNewtonStep(Real& phi, Real p, Real lnP) {
  const Real theta = 1 - phi;
  const Real F = PowerSum(kPressureCoef, kPressureExp, theta);
  const Real lnG = F / phi;
  if (std::fabs((std::exp(lnG) - p) / p) < static_cast<Real>(NewtonTolerance)) return true;
  // d ln g / d(1/phi) = F'(theta) phi + F
  const Real slope = PowerSumSlope(kPressureCoef, kPressureExp, theta) * phi + F;
  phi = 1 / (1 / phi + (lnP - lnG) / slope);
  return false;
}

NewestObjectSlot NewestWater;
void ForgetNewestWater() { NewestWater.Clear(); }
ZOL_RESET_HOOK(ForgetNewestWater)

}  // namespace

SteamIapws95::SteamIapws95() {
  const Iapws95Data& w = Iapws95;
  DataSubstanceNo = SteamIapwsSubstance;
  PlotTMin = 300;
  PlotTMax = 900;
  IsPseudoPure = false;
  // The release's ancillaries miss the saturated h, u and s of the phase
  // equilibrium by at most 4E-4 of the latent difference below 0.98 Tcrit,
  // and its vapour pressure by at most 1E-4.
  ClearOfTheLineMargin = 4E-3L;
  FarFromTheLine = 0.995L;
  // The formulation's own gas constant in every routine of the family, the
  // shared ones included: R M, not a molar constant of another source.
  Rmolar = w.R * w.M;
  Tcrit = w.Tc;
  Pcrit = w.pc * KPaPerMPa;
  vcrit = 1 / w.rhoc;
  Mmolar = w.M;
  Tmin = 273.149L;
  Tmax = 5000;
  Pmax = 1000000;
  Ttriple = w.Ttriple;
  DipoleMoment = 1.8L;
  SigmaLJ = 2.641L;
  EpsilonLJ = 809.1L;
  MolarHFusion = 6010;
}

namespace {

// The last point of the residual part and the terms computed there: the
// slots of one state ask for several terms at the same point.
struct ResidualMemo {
  Extended tau = -1, delta = -1;
  unsigned computed = 0;
  HelmholtzTerms terms;
};
ResidualMemo LastResidual;
void ForgetLastResidual() { LastResidual = {}; }
ZOL_RESET_HOOK(ForgetLastResidual)

// The residual part's terms at (tau, delta) in double, those of the last
// point reused.
const HelmholtzTerms& ResidualTerms(Extended tau, Extended delta, unsigned wanted) {
  ResidualMemo& m = LastResidual;
  if (tau != m.tau || delta != m.delta) {
    m.tau = tau;
    m.delta = delta;
    m.computed = 0;
  }
  if ((m.computed & wanted) != wanted) {
    // The first derivatives cost little more than the value, and a state
    // asks for all three.
    m.computed |= wanted | WantValue | WantDelta | WantTau;
    m.terms =
        Iapws95ResidualInDouble(static_cast<double>(tau), static_cast<double>(delta), m.computed);
  }
  return m.terms;
}

}  // namespace

Extended SteamIapws95::Alpha0(Extended tau, Extended delta) {
  return Iapws95IdealGasInDouble(static_cast<double>(tau), static_cast<double>(delta), WantValue)
      .value;
}
Extended SteamIapws95::AlphaR(Extended tau, Extended delta) {
  return ResidualTerms(tau, delta, WantValue).value;
}
Extended SteamIapws95::AlphaR_delta(Extended tau, Extended delta) {
  return ResidualTerms(tau, delta, WantDelta).delta;
}
Extended SteamIapws95::Alpha0_tau(Extended tau, Extended delta) {
  return Iapws95IdealGasInDouble(static_cast<double>(tau), static_cast<double>(delta), WantTau).tau;
}
Extended SteamIapws95::AlphaR_tau(Extended tau, Extended delta) {
  return ResidualTerms(tau, delta, WantTau).tau;
}

HelmholtzTerms SteamIapws95::DerivedPropertyTerms(Extended tauIn, Extended deltaIn) {
  const double tau = static_cast<double>(tauIn), delta = static_cast<double>(deltaIn);
  HelmholtzTerms t =
      Iapws95ResidualInDouble(tau, delta, WantDelta | WantDeltaDelta | WantTauTau | WantDeltaTau);
  t.tauTau += Iapws95IdealGasInDouble(tau, delta, WantTauTau).tauTau;
  return t;
}

HelmholtzTerms SteamIapws95::ResidualAlongDelta(Extended tau, Extended delta) {
  return Iapws95Residual(tau, delta, WantValue | WantDelta | WantDeltaDelta);
}

HelmholtzTerms SteamIapws95::ResidualAlongDeltaInDouble(Extended tau, Extended delta) {
  return ResidualTerms(tau, delta, WantValue | WantDelta | WantDeltaDelta);
}

FlashTerms SteamIapws95::FlashTermsAt(Extended tauIn, Extended deltaIn, bool withAlpha0) {
  const double tau = static_cast<double>(tauIn), delta = static_cast<double>(deltaIn);
  FlashTerms t;
  const HelmholtzTerms ideal = Iapws95IdealGasInDouble(
      tau, delta, withAlpha0 ? WantValue | WantTau | WantTauTau : WantTau | WantTauTau);
  t.residual = Iapws95ResidualInDouble(tau, delta, WantAllTerms);
  t.alpha0 = ideal.value;
  t.alpha0Tau = ideal.tau;
  t.tauTau = ideal.tauTau + t.residual.tauTau;
  return t;
}

Extended SteamIapws95::SatPressureAnc(Extended T, Extended) {
  const double phi = static_cast<double>(T / Tcrit);
  return Pcrit * std::exp(PowerSum(kPressureCoef, kPressureExp, 1 - phi) / phi);
}

// In double, and within NearCritical of the critical point in 80 bits, where
// theta = 1 - phi loses its digits: an iterate held just below the critical
// point stands as 0.999999 Tcrit exactly.
Extended SteamIapws95::SatTemperatureAnc(Extended P, Extended x) {
  const Extended p = P / Pcrit;
  const double pD = static_cast<double>(p), lnPD = std::log(pD);
  const double y = static_cast<double>(StartScale) * lnPD + static_cast<double>(StartShift);
  double start = 0;
  for (Extended c : kStartPolynomial) start = start * y + static_cast<double>(c);
  double phiD =
      std::clamp(start, static_cast<double>(LowestStart), static_cast<double>(HighestStart));
  int evaluation = 1;
  for (; evaluation <= NewtonEvaluations && 1 - phiD >= NearCritical; ++evaluation) {
    if (SatTemperatureNewtonStep(phiD, pD, lnPD)) return phiD * Tcrit;
  }
  // An iterate near the critical point goes on in 80 bits.
  const Extended lnP = std::log(p);
  Extended phi = phiD >= 1 ? BelowCritical : phiD;
  for (; evaluation <= NewtonEvaluations; ++evaluation) {
    if (SatTemperatureNewtonStep(phi, p, lnP)) return phi * Tcrit;
    if (phi >= 1) phi = BelowCritical;
  }
  SetError(ErrPropertyNotConvergedWith, "P", ValueToText(PropertyMessageFormat, P) + " kPa", "x",
           ValueToText(PropertyMessageFormat, x));
  return Tcrit;
}

Extended SteamIapws95::SatLiquidDensityAnc(Extended T) {
  const double theta = static_cast<double>(1 - T / Tcrit);
  return (1 + PowerSum(WaterLiquidDensityCoef, WaterLiquidDensityExp, theta)) / vcrit;
}

Extended SteamIapws95::SatVaporDensityAnc(Extended T) {
  const double theta = static_cast<double>(1 - T / Tcrit);
  return std::exp(PowerSum(kVaporCoef, kVaporExp, theta)) / vcrit;
}

PropertyObjectPtr InitHelmholtzSteamIAPWS() {
  auto water = std::make_unique<SteamIapws95>();
  NewestWater.Set(water.get());
  InitHelmholtzReference(*water);
  return water;
}

}  // namespace zol
