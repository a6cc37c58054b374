#include "properties/helmholtz/real_fluid.h"

#include <algorithm>
#include <cmath>

#include "properties/equation_math.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/residual_evaluator.h"
#include "properties/helmholtz/shared_transport.h"

namespace zol {

namespace {

// Positions in the constants row.
enum ConstantColumn : std::size_t {
  EntryColumn,
  MolarMassColumn,
  GasConstantColumn,
  TcritColumn,
  PcritColumn,
  CriticalDensityColumn,
  CriticalFormColumn,
  TtripleColumn,
  TminColumn,
  TmaxColumn,
  PmaxColumn,
  PlotTMinColumn,
  PlotTMaxColumn,
  FusionColumn,
  DipoleColumn,
};
// How the critical-density column gives vcrit.
constexpr Extended DensityInKgPerM3 = 1;
constexpr Extended DensityInKmolPerM3 = 2;
constexpr Extended CriticalVolumeInM3PerKg = 4;
// The ancillary rows: reducing temperature, scale, extra, then the pairs.
constexpr std::size_t FirstPair = 3;
constexpr Extended TwoThirds = 2 / 3.0L;

// sum N_i base^k_i over the pairs of an ancillary row, in Real arithmetic.
template <typename Real>
Real SumOfPairs(std::span<const Extended> row, Real base) {
  Real sum = 0;
  for (std::size_t i = FirstPair; i + 1 < row.size(); i += 2) {
    sum += static_cast<Real>(row[i]) * PowerOfExponentOf(static_cast<Real>(row[i + 1]), base);
  }
  return sum;
}

// e^a in double while the result stays in double's normal range, in 80 bits
// below it: a pressure or vapour density far below the triple point must not
// become 0.
Extended AncillaryExp(double a) {
  constexpr double LowestInDouble = -700;
  return a > LowestInDouble ? std::exp(a) : std::exp(static_cast<Extended>(a));
}

template <std::size_t N>
void CopyRow(std::span<const Extended> row, std::array<Extended, N>& into) {
  std::copy_n(row.begin(), std::min(row.size(), N), into.begin());
}

}  // namespace

Extended PowerOfExponent(Extended e, Extended base) { return PowerOfExponentOf(e, base); }

Extended CpIntegral(HeatCapacityTerms terms, Extended T, Extended T0) {
  Extended sum = 0;
  for (const auto& [c, k] : terms) {
    sum += k == -1 ? c * std::log(T / T0)
                   : c * (PowerOfExponent(k + 1, T) - PowerOfExponent(k + 1, T0)) / (k + 1);
  }
  return sum;
}

Extended CpOverTIntegral(HeatCapacityTerms terms, Extended T, Extended T0) {
  Extended sum = 0;
  for (const auto& [c, k] : terms) {
    sum += k == 0 ? c * std::log(T / T0) : c * (PowerOfExponent(k, T) - PowerOfExponent(k, T0)) / k;
  }
  return sum;
}

namespace {

// The antiderivatives of one Einstein term in T: v u/(e^y - 1) and
// v (y e^y/(e^y - 1) - ln(e^y - 1)), y = u/T.
EinsteinIntegrals EinsteinAntiderivatives(Extended v, Extended u, Extended T) {
  const Extended y = u / T;
  const Extended em1 = std::expm1(y);
  return {v * u / em1, v * (y * (em1 + 1) / em1 - std::log(em1))};
}

}  // namespace

EinsteinIntegrals EinsteinFromT0(std::span<const Extended> pairs, Extended T, Extended T0) {
  EinsteinIntegrals r;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const EinsteinIntegrals at = EinsteinAntiderivatives(pairs[i], pairs[i + 1], T);
    const EinsteinIntegrals from = EinsteinAntiderivatives(pairs[i], pairs[i + 1], T0);
    r.H += at.H - from.H;
    r.S += at.S - from.S;
  }
  return r;
}

RealFluid::RealFluid(std::string_view name) : Name(name) {
  const std::span<const Extended> c = Row("constants");
  DataSubstanceNo = static_cast<std::int32_t>(c[EntryColumn]);
  Mmolar = c[MolarMassColumn];
  Rmolar = c[GasConstantColumn];
  Tcrit = c[TcritColumn];
  Pcrit = c[PcritColumn];
  const Extended critical = c[CriticalDensityColumn];
  if (c[CriticalFormColumn] == DensityInKgPerM3) {
    vcrit = 1 / critical;
  } else if (c[CriticalFormColumn] == DensityInKmolPerM3) {
    vcrit = 1 / (critical * Mmolar);
  } else if (c[CriticalFormColumn] == CriticalVolumeInM3PerKg) {
    vcrit = critical;
  } else {
    vcrit = critical / Mmolar;  // a molar volume
  }
  Ttriple = c[TtripleColumn];
  Tmin = c[TminColumn];
  Tmax = c[TmaxColumn];
  Pmax = c[PmaxColumn];
  PlotTMin = c[PlotTMinColumn];
  PlotTMax = c[PlotTMaxColumn];
  MolarHFusion = c[FusionColumn];
  DipoleMoment = c[DipoleColumn];

  const std::span<const Extended> s = Row("surface");
  // A range of 0 to 0 is the equation's: Tmin to Tcrit.
  SurfTensTMin = s[0] == 0 ? Tmin : s[0];
  SurfTensTMax = s[1] == 0 ? Tcrit : s[1];
  for (std::size_t i = 0; i < 3; ++i) {
    SurfTensCoef[i] = s[2 + 2 * i];
    SurfTensExp[i] = s[3 + 2 * i];
  }

  ideal_ = Row("ideal");
  idealInDouble_.assign(ideal_.begin(), ideal_.end());
  pressure_ = Row("pressure");
  liquid_ = Row("liquid");
  vapour_ = Row("vapour");
  CopyRow(Row("transport_a"), TransportBlock);
  CopyRow(Row("transport_c"), HardSphereBlock);
  CopyRow(Row("transport_b"), LennardJonesBlock);

  Equation = FindResidualEquation(name);
  if (Equation != nullptr) {
    TauScale = Equation->T_red / Tcrit;
    DeltaScale = 1 / (vcrit * Equation->rho_red);
  }
}

void RealFluid::StoreLennardJones() {
  const std::span<const Extended> c = Row("constants");
  SigmaLJ = c[DipoleColumn + 1];
  EpsilonLJ = c[DipoleColumn + 2];
}

PropertyObjectPtr FinishRealFluid(std::unique_ptr<RealFluid> fluid) {
  TakeAncillaryMargins(*fluid);
  InitHelmholtzReference(*fluid);
  fluid->StoreLennardJones();
  return fluid;
}

std::span<const Extended> RealFluid::Row(std::string_view item) const {
  return FluidCoefficients(item, Name);
}

Extended RealFluid::RowTemperature(std::span<const Extended> row) const {
  return row[0] == 0 ? Tcrit : row[0];
}

Extended RealFluid::PairSum(std::span<const Extended> row, Extended base) {
  return SumOfPairs(row, base);
}

// ln(delta) + a1 + a2 tau + c ln(tau) + sum b tau^e
//   + sum v ln(1 - exp(-theta tau)) + sum v ln(2/3 + exp(theta tau))
// A fluid whose ideal part comes from the row's analytic derivatives takes it
// in double; one whose derivative by tau is the family's difference quotient
// of this value keeps 80 bits, whose rounding the quotient does not magnify.
Extended RealFluid::Alpha0(Extended tau, Extended delta) {
  if (AnalyticIdealTau) {
    return IdealInDouble(static_cast<double>(tau), static_cast<double>(delta), WantValue).value;
  }
  if (LowestIdealDelta > 0 && delta <= 0) delta = LowestIdealDelta;
  const std::span<const Extended> r = ideal_;
  Extended sum = std::log(delta) + r[0] + r[1] * tau + r[2] * std::log(tau);
  std::size_t i = 3;
  for (auto n = static_cast<std::size_t>(r[i++]); n > 0; --n, i += 2) {
    sum += r[i] * PowerOfExponent(r[i + 1], tau);
  }
  for (auto n = static_cast<std::size_t>(r[i++]); n > 0; --n, i += 2) {
    const Extended theta = r[i + 1] * PlanckTemperatureScale;
    sum += r[i] * std::log(1 - std::exp(-theta * tau));
  }
  for (auto n = static_cast<std::size_t>(r[i++]); n > 0; --n, i += 2) {
    sum += r[i] * std::log(TwoThirds + std::exp(r[i + 1] * tau));
  }
  return sum;
}

Extended RealFluid::Alpha0_tau(Extended tau, Extended delta) {
  if (!AnalyticIdealTau) return HelmholtzFluid::Alpha0_tau(tau, delta);
  return IdealInDouble(static_cast<double>(tau), static_cast<double>(delta), WantTau).tau;
}

// The derivatives of the terms above: a2 + c/tau + sum b e tau^(e-1)
//   + sum v theta e/(1 - e) (e = exp(-theta tau))
//   + sum v theta E/(2/3 + E) (E = exp(theta tau)), and by tau once more.
HelmholtzTerms RealFluid::IdealInDouble(double tau, double delta, unsigned wanted) const {
  if (LowestIdealDelta > 0 && delta <= 0) delta = static_cast<double>(LowestIdealDelta);
  const std::vector<double>& r = idealInDouble_;
  const double invTau = 1 / tau;
  double value = 0;
  if (wanted & WantValue) value = std::log(delta) + r[0] + r[1] * tau + r[2] * std::log(tau);
  double first = r[1] + r[2] * invTau;
  double second = -r[2] * invTau * invTau;
  std::size_t i = 3;
  for (auto n = static_cast<std::size_t>(r[i++]); n > 0; --n, i += 2) {
    const double b = r[i], e = r[i + 1];
    const double power = PowerOfExponentOf(e, tau);
    value += b * power;
    first += b * e * power * invTau;
    second += b * e * (e - 1) * power * invTau * invTau;
  }
  const double planckScale = static_cast<double>(PlanckTemperatureScale);
  for (auto n = static_cast<std::size_t>(r[i++]); n > 0; --n, i += 2) {
    const double v = r[i], theta = r[i + 1] * planckScale;
    const double e = std::exp(-theta * tau);
    const double byOneMinus = 1 / (1 - e);
    if (wanted & WantValue) value += v * std::log1p(-e);
    first += v * theta * e * byOneMinus;
    second -= v * theta * theta * e * byOneMinus * byOneMinus;
  }
  constexpr double TwoThirdsInDouble = 2 / 3.0;
  for (auto n = static_cast<std::size_t>(r[i++]); n > 0; --n, i += 2) {
    const double v = r[i], theta = r[i + 1];
    const double e = std::exp(theta * tau);
    const double bySum = 1 / (TwoThirdsInDouble + e);
    if (wanted & WantValue) value += v * std::log(TwoThirdsInDouble + e);
    first += v * theta * e * bySum;
    second += v * theta * theta * TwoThirdsInDouble * e * bySum * bySum;
  }
  HelmholtzTerms t;
  if (wanted & WantValue) t.value = value;
  if (wanted & WantTau) t.tau = first;
  if (wanted & WantTauTau) t.tauTau = second;
  return t;
}

HelmholtzTerms RealFluid::Residual(Extended tau, Extended delta, unsigned wanted) {
  if (tau != lastTau_ || delta != lastDelta_ || (lastWanted_ & wanted) != wanted) {
    // The first derivatives cost little more than the value, and a state
    // asks for all three; a fluid that takes them numerically asks only for
    // values, at points of its own.
    lastWanted_ = (NumericalFirstDerivatives ? wanted : WantValue | WantDelta | WantTau) |
                  (wanted & (WantDeltaDelta | WantTauTau | WantDeltaTau));
    const Extended equationTau = tau * TauScale;
    last_ =
        Scaled(SumResidualTermsExtended(Equation->terms, equationTau, delta * DeltaScale,
                                        lastWanted_, tauPowers_.At(Equation->terms, equationTau)));
    lastTau_ = tau;
    lastDelta_ = delta;
  }
  return last_;
}

HelmholtzTerms RealFluid::ResidualInDouble(Extended tau, Extended delta, unsigned wanted) {
  if (tau != lastDoubleTau_ || delta != lastDoubleDelta_ ||
      (lastDoubleWanted_ & wanted) != wanted) {
    // A density search ends at the state whose properties ask for the tau
    // derivative too: the first derivatives cost little more than the
    // value, so every sum takes them and the state reuses the search's last.
    lastDoubleWanted_ = wanted | WantValue | WantDelta | WantTau;
    const double equationTau = static_cast<double>(tau * TauScale);
    lastDouble_ =
        Scaled(SumResidualTerms(Equation->terms, equationTau, delta * DeltaScale, lastDoubleWanted_,
                                doubleTauPowers_.At(Equation->terms, equationTau)));
    lastDoubleTau_ = tau;
    lastDoubleDelta_ = delta;
  }
  return lastDouble_;
}

HelmholtzTerms RealFluid::Scaled(HelmholtzTerms t) const {
  t.delta *= DeltaScale;
  t.deltaDelta *= DeltaScale * DeltaScale;
  t.tau *= TauScale;
  t.tauTau *= TauScale * TauScale;
  t.deltaTau *= TauScale * DeltaScale;
  return t;
}

Extended RealFluid::AlphaR(Extended tau, Extended delta) {
  return Residual(tau, delta, WantValue).value;
}
Extended RealFluid::AlphaR_delta(Extended tau, Extended delta) {
  if (NumericalFirstDerivatives) return HelmholtzFluid::AlphaR_delta(tau, delta);
  return Residual(tau, delta, WantDelta).delta;
}
Extended RealFluid::AlphaR_tau(Extended tau, Extended delta) {
  if (NumericalFirstDerivatives) return HelmholtzFluid::AlphaR_tau(tau, delta);
  return Residual(tau, delta, WantTau).tau;
}

HelmholtzTerms RealFluid::ResidualAlongDelta(Extended tau, Extended delta) {
  if (NumericalFirstDerivatives || Equation == nullptr) {
    return HelmholtzFluid::ResidualAlongDelta(tau, delta);
  }
  return Residual(tau, delta, WantValue | WantDelta | WantDeltaDelta);
}

HelmholtzTerms RealFluid::DerivedPropertyTerms(Extended tau, Extended delta) {
  if (Equation == nullptr) return HelmholtzFluid::DerivedPropertyTerms(tau, delta);
  HelmholtzTerms t = Residual(tau, delta, WantDelta | WantDeltaDelta | WantDeltaTau | WantTauTau);
  t.tauTau += NumDeriv0TauTau(*this, tau, delta);
  t.value = t.tau = 0;
  return t;
}

HelmholtzTerms RealFluid::ResidualAlongDeltaInDouble(Extended tau, Extended delta) {
  if (NumericalFirstDerivatives || Equation == nullptr) {
    return HelmholtzFluid::ResidualAlongDeltaInDouble(tau, delta);
  }
  return ResidualInDouble(tau, delta, WantValue | WantDelta | WantDeltaDelta);
}

FlashTerms RealFluid::FlashTermsAt(Extended tau, Extended delta, bool withAlpha0) {
  if (NumericalFirstDerivatives || Equation == nullptr) {
    return HelmholtzFluid::FlashTermsAt(tau, delta, withAlpha0);
  }
  FlashTerms t;
  t.residual = ResidualInDouble(tau, delta, WantAllTerms);
  if (AnalyticIdealTau) {
    const HelmholtzTerms ideal =
        IdealInDouble(static_cast<double>(tau), static_cast<double>(delta),
                      withAlpha0 ? WantValue | WantTau | WantTauTau : WantTau | WantTauTau);
    t.alpha0 = ideal.value;
    t.alpha0Tau = ideal.tau;
    t.tauTau = t.residual.tauTau + ideal.tauTau;
    return t;
  }
  // The ideal part's second derivative by tau forward, as the family's
  // default takes it.
  if (withAlpha0) t.alpha0 = Alpha0(tau, delta);
  t.alpha0Tau = Alpha0_tau(tau, delta);
  t.tauTau = t.residual.tauTau + Alpha0TauTauForward(tau, delta, t.alpha0Tau);
  return t;
}

bool RealFluid::StateInDouble() const {
  return !NumericalFirstDerivatives && Equation != nullptr && AnalyticIdealTau;
}

const FlashTerms& RealFluid::StateTermsInDouble(Extended tau, Extended delta) {
  if (tau != lastStateTau_ || delta != lastStateDelta_) {
    lastState_.residual = ResidualInDouble(tau, delta, WantValue | WantDelta | WantTau);
    const HelmholtzTerms ideal =
        IdealInDouble(static_cast<double>(tau), static_cast<double>(delta), WantValue | WantTau);
    lastState_.alpha0 = ideal.value;
    lastState_.alpha0Tau = ideal.tau;
    lastStateTau_ = tau;
    lastStateDelta_ = delta;
  }
  return lastState_;
}

Extended RealFluid::StateResidualDelta(Extended tau, Extended delta) {
  if (!StateInDouble()) return HelmholtzFluid::StateResidualDelta(tau, delta);
  return StateTermsInDouble(tau, delta).residual.delta;
}

FlashTerms RealFluid::StateCaloricTerms(Extended tau, Extended delta) {
  if (!StateInDouble()) return HelmholtzFluid::StateCaloricTerms(tau, delta);
  return StateTermsInDouble(tau, delta);
}

Extended RealFluid::SatPressureAnc(Extended T, Extended) {
  const Extended Tr = RowTemperature(pressure_);
  const Extended Pr = pressure_[1] == 0 ? Pcrit : pressure_[1];
  // The family's own ancillaries are evaluated in double: in 80 bits their
  // real powers and exponentials cost a fifth of a T-P call.  (FormFluid's
  // forms keep 80 bits: n-Pentane's saturation solve at low temperatures
  // moves with their last bits.)
  const auto x = static_cast<double>(T / Tr);
  return Pr * AncillaryExp(SumOfPairs(pressure_, 1 - x) / x);
}

Extended RealFluid::DensityByForm(std::span<const Extended> row, DensityForm form,
                                  Extended T) const {
  const Extended Tr = RowTemperature(row);
  const Extended scale = row[1] == 0 ? 1 / vcrit : row[1];
  const Extended extra = row[2];
  const auto x = static_cast<double>(T / Tr);
  const double sum = SumOfPairs(row, 1 - x);  // in double, as SatPressureAnc
  switch (form) {
    case DensityForm::Sum: return scale * (extra + sum);
    case DensityForm::Exponential:
      return scale *
             AncillaryExp(extra == 0 ? sum : sum + static_cast<double>(extra) * std::log(x));
    case DensityForm::ReducedExponent: return scale * AncillaryExp(sum / x);
  }
  return scale;
}

Extended RealFluid::SatLiquidDensityAnc(Extended T) {
  const Extended rho = DensityByForm(liquid_, LiquidForm, T);
  return RefineLiquid ? RefineSaturatedDensity(*this, T, rho, 0) : rho;
}

Extended RealFluid::SatVaporDensityAnc(Extended T) {
  const Extended rho = DensityByForm(vapour_, VaporForm, T);
  return RefineVapor ? RefineSaturatedDensity(*this, T, rho, 1) : rho;
}

void RealFluid::UseOwnTransport(TransportRoutine viscosity, TransportRoutine conductivity) {
  if (viscosity != nullptr) {
    OwnViscosity = viscosity;
    ViscosityKind = TransportKind::Own;
  }
  if (conductivity != nullptr) {
    OwnConductivity = conductivity;
    ConductivityKind = TransportKind::Own;
  }
}

Extended RealFluid::Viscosity(const PropertyInputs& in) {
  switch (ViscosityKind) {
    case TransportKind::SetA: return SetAViscosity(*this, in);
    case TransportKind::SetB: return SetBViscosity(*this, in);
    case TransportKind::SetC: return SetCViscosity(*this, in);
    case TransportKind::Own: return OwnViscosity(*this, in);
    default: return HelmholtzFluid::Viscosity(in);
  }
}

Extended RealFluid::Conductivity(const PropertyInputs& in) {
  switch (ConductivityKind) {
    case TransportKind::SetA: return SetAConductivity(*this, in);
    case TransportKind::SetB: return SetBConductivity(*this, in);
    case TransportKind::SetC: return SetCConductivity(*this, in);
    case TransportKind::NotAvailable: return ConductivityNotAvailable();
    case TransportKind::Own: return OwnConductivity(*this, in);
    default: return HelmholtzFluid::Conductivity(in);
  }
}

}  // namespace zol
