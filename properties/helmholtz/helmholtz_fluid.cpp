/*
 * Supplies the behaviour that fluids based on a reduced Helmholtz energy share, leaving each fluid
 * to provide its own equation and ancillaries. The equation defaults build derivatives numerically
 * and bundle them for the state, flash and derived-property routines, so a fluid overrides just
 * what it can do better. A property call fixes the whole state from two inputs into the shared
 * HelmholtzState array and then reads one slot, with failures reported through the global
 * ErrorState. Constants and states are given in the user's units, whereas the equation works in K,
 * kPa and kg/m^3.
 */
#include "properties/helmholtz/helmholtz_fluid.h"

#include <cmath>
#include <utility>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_saturation.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr Extended MetresPerAngstrom = 1E-10L;
// The acentric factor reads the saturation pressure at this fraction of the
// critical temperature.
constexpr Extended AcentricReducedTemperature = 0.7L;
constexpr Extended FailedFugacity = -999;

bool English() { return UnitSettings.Units == Eng; }

// A constant in the user's units: conversion is on for constants, also while
// the compiler has it off.
Extended ConstantFromSI(std::int32_t kind, Extended value) {
  PropUnitConversion = true;
  PropResultFromSI(kind, value);
  return value;
}

}  // namespace

Extended HelmholtzFluid::AlphaR_delta(Extended tau, Extended delta) {
  return NumDerivDelta(*this, tau, delta);
}
Extended HelmholtzFluid::AlphaR_deltadelta(Extended tau, Extended delta) {
  return NumDeriv2Delta(*this, tau, delta);
}
Extended HelmholtzFluid::Alpha0_tau(Extended tau, Extended delta) {
  return NumDeriv0Tau(*this, tau, delta);
}
Extended HelmholtzFluid::AlphaR_tau(Extended tau, Extended delta) {
  return NumDerivTau(*this, tau, delta);
}
Extended HelmholtzFluid::AlphaR_tautau(Extended tau, Extended delta) {
  return NumDeriv2Tau(*this, tau, delta);
}
HelmholtzTerms HelmholtzFluid::DerivedPropertyTerms(Extended tau, Extended delta) {
  HelmholtzTerms t;
  t.delta = AlphaR_delta(tau, delta);
  t.deltaDelta = AlphaR_deltadelta(tau, delta);
  t.deltaTau = NumDerivDeltaTau(*this, tau, delta);
  // The two parts come from different routes: alpha0 by numerical differentiation, alphar through
  // the virtual slot, so a fluid's analytic AlphaR_tautau is picked up here.
  t.tauTau = NumDeriv0TauTau(*this, tau, delta) + AlphaR_tautau(tau, delta);
  return t;
}
HelmholtzTerms HelmholtzFluid::ResidualAlongDeltaInDouble(Extended tau, Extended delta) {
  return ResidualAlongDelta(tau, delta);
}
Extended HelmholtzFluid::StateResidualDelta(Extended tau, Extended delta) {
  return AlphaR_delta(tau, delta);
}
FlashTerms HelmholtzFluid::StateCaloricTerms(Extended tau, Extended delta) {
  FlashTerms t;
  t.alpha0Tau = Alpha0_tau(tau, delta);
  t.residual.tau = AlphaR_tau(tau, delta);
  t.alpha0 = Alpha0(tau, delta);
  t.residual.value = AlphaR(tau, delta);
  return t;
}
FlashTerms HelmholtzFluid::FlashTermsAt(Extended tau, Extended delta, bool withAlpha0) {
  FlashTerms t;
  if (withAlpha0) t.alpha0 = Alpha0(tau, delta);
  t.alpha0Tau = Alpha0_tau(tau, delta);
  t.residual = ResidualAlongDelta(tau, delta);
  // This has to follow the assignment of the whole residual, which would otherwise overwrite the
  // tau derivative.
  t.residual.tau = AlphaR_tau(tau, delta);
  // The step scales with tau: at tau = 1.5 it is 1.5E-7. One extra point at tau + step then serves
  // both deltaTau and the residual share of tauTau.
  const Extended step = FlashTauStep * tau;
  const Extended up = tau + step;
  const Extended rDelta = AlphaR_delta(up, delta);
  const Extended rTau = AlphaR_tau(up, delta);
  t.residual.deltaTau = (rDelta - t.residual.delta) / step;
  t.tauTau = Alpha0TauTauForward(tau, delta, t.alpha0Tau) + (rTau - t.residual.tau) / step;
  return t;
}
// alpha0Tau must be the derivative at this same tau and delta, since it is the base of the forward
// difference; passing it in saves one evaluation.
Extended HelmholtzFluid::Alpha0TauTauForward(Extended tau, Extended delta, Extended alpha0Tau) {
  const Extended step = FlashTauStep * tau;
  return (Alpha0_tau(tau + step, delta) - alpha0Tau) / step;
}
HelmholtzFluid::AncillaryDensities HelmholtzFluid::SatDensitiesAnc(Extended T, bool refined) {
  // The choice travels to the two density calls as a field, not an argument, so it is set before
  // them. Afterwards it goes back to true whatever it was on entry.
  RefineAncillaryDensities = refined;
  AncillaryDensities d;
  d.liquid = SatLiquidDensityAnc(T);
  d.vapor = SatVaporDensityAnc(T);
  RefineAncillaryDensities = true;
  return d;
}
Extended HelmholtzFluid::BubblePressureAnc(Extended T) { return SatPressureAnc(T, 0); }
Extended HelmholtzFluid::DewPressureAnc(Extended T) { return SatPressureAnc(T, 1); }

Extended HelmholtzFluid::SatTemperatureAnc(Extended P, Extended x) {
  return SatTemperatureBySecant(*this, P, x);
}

HelmholtzFluid::SaturationMemory& HelmholtzFluid::Memory() {
  if (!memory_) memory_ = std::make_unique<SaturationMemory>();
  return *memory_;
}

// A second call with the same argument undoes the first, which is how memories are lent and
// returned. A null saturation pointer is fine: Memory() makes a new one when next asked. A
// reference taken from Memory() before the swap refers to memories that now belong to the other
// side.
void HelmholtzFluid::SwapCallMemories(CallMemories& memories) {
  std::swap(LastNewtonPoint, memories.newton);
  std::swap(LastAncillaryTemperature, memories.ancillary);
  std::swap(memory_, memories.saturation);
}

Extended HelmholtzFluid::KeptSatTemperatureAnc(Extended P, Extended x) {
  // Over a pending error the ancillary runs as it always did.
  if (ErrorState != 0) return SatTemperatureAnc(P, x);
  KeptSaturationTemperature& kept = LastAncillaryTemperature;
  // Only an exact repeat of both inputs counts. The initial P of -1 keeps a new entry from
  // matching a real pressure.
  if (kept.P == P && kept.x == x) return kept.T;
  const Extended T = SatTemperatureAnc(P, x);
  // A result that raised an error is not stored, so repeating the call runs the ancillary again
  // and raises the error again.
  if (ErrorState == 0) kept = {P, x, T};
  return T;
}

Extended HelmholtzFluid::IsIdealGas() { return 0; }
Extended HelmholtzFluid::MolarMass() { return Mmolar; }
Extended HelmholtzFluid::T_crit() { return ConstantFromSI(IndicatorT, Tcrit); }
Extended HelmholtzFluid::P_crit() { return ConstantFromSI(IndicatorP, Pcrit); }
Extended HelmholtzFluid::v_crit() {
  const Extended v = ConstantFromSI(IndicatorV, vcrit);
  // vcrit is per kg; times kg/kmol it becomes a volume per kmol.
  return OnMolarBasis() ? v * Mmolar : v;
}
Extended HelmholtzFluid::T_triple() { return ConstantFromSI(IndicatorT, Ttriple); }

Extended HelmholtzFluid::Dipole() {
  if (DipoleMoment >= 0) return DipoleMoment;
  // Reported also when quiet or over a pending error.
  SetError(ErrSubstanceDataUnavailable, "Dipole");
  return UnavailableProperty;
}

Extended HelmholtzFluid::ek_LJ() {
  if (EpsilonLJ < 0) return NotAvailable("Lennard Jones potentials");
  return English() ? EpsilonLJ * RankinePerKelvin : EpsilonLJ;
}

Extended HelmholtzFluid::sigma_LJ() {
  if (SigmaLJ < 0) return NotAvailable("Lennard Jones potentials");
  const Extended metres = SigmaLJ * MetresPerAngstrom;
  return English() ? metres / MetresPerFoot : metres;
}

Extended HelmholtzFluid::Enthalpy_fusion() {
  if (MolarHFusion <= 0) return NotAvailable("Enthalpy_Fusion");
  const Extended h = ConstantFromSI(IndicatorH, MolarHFusion);
  // The stored heat is molar, so here the mass basis needs the conversion: 6000 per kmol at 18
  // kg/kmol gives about 333 per kg.
  return OnMolarBasis() ? h : h / Mmolar;
}

Extended HelmholtzFluid::AcentricFactor() {
  // Uses the fields in K and kPa, not T_crit() and P_crit(), which convert to the user's units. A
  // pressure ratio of 0.1 gives 0, and 0.01 gives 1.
  return -1 - Log10(SatPressureAnc(AcentricReducedTemperature * Tcrit, 0) / Pcrit);
}

namespace {

// The state operations: the state from the call's two inputs, one value of
// it back (the value a failure leaves, 999, on failure).
Extended StateValue(HelmholtzFluid& fluid, std::int32_t wanted, const PropertyInputs& in) {
  fluid.PlotMode = false;
  HelmholtzStateFromPair(fluid, fluid.NInputs, wanted, fluid.Indicator[0], fluid.Indicator[1],
                         in[0], in[1]);
  return HelmholtzState[wanted];
}

}  // namespace

Extended HelmholtzFluid::Temperature(const PropertyInputs& in) {
  const Extended T = StateValue(*this, IndicatorT, in);
  // The flash's complaints about a negative absolute temperature or pressure are turned into the
  // general unavailable-data error; the returned value is left as it is.
  if (ErrorState == ErrNegativeAbsoluteTemperature || ErrorState == ErrNegativeAbsolutePressure) {
    ErrorState = ErrPropertyDataUnavailable;
  }
  return T;
}
Extended HelmholtzFluid::Pressure(const PropertyInputs& in) {
  return StateValue(*this, IndicatorP, in);
}
Extended HelmholtzFluid::Enthalpy(const PropertyInputs& in) {
  return StateValue(*this, IndicatorH, in);
}
Extended HelmholtzFluid::IntEnergy(const PropertyInputs& in) {
  return StateValue(*this, IndicatorU, in);
}
Extended HelmholtzFluid::Entropy(const PropertyInputs& in) {
  return StateValue(*this, IndicatorS, in);
}
Extended HelmholtzFluid::Volume(const PropertyInputs& in) {
  const Extended v = StateValue(*this, IndicatorV, in);
  // A volume of zero is no usable state, so it is reported as unavailable.
  return v == 0 ? UnavailableProperty : v;
}
Extended HelmholtzFluid::Quality(const PropertyInputs& in) {
  // Always computed afresh: no earlier state can match.
  HelmholtzState[StateSubstance] = 0;
  return StateValue(*this, IndicatorX, in);
}

Extended HelmholtzFluid::Fugacity(const PropertyInputs& in) {
  // Even a quiet object fixes the state, so that inputs without one fail.
  const bool quiet = Quiet;
  Quiet = false;
  HelmholtzStateOfCall(*this, in);
  // Restored before the error test, so the early returns also leave the object as the caller had
  // it.
  Quiet = quiet;
  if (ErrorState > 0) return FailedFugacity;
  if (Quiet) return 1;
  Extended T = HelmholtzState[StateT];
  Extended rho = 1 / HelmholtzState[StateV];
  // The state holds user units, while the equation needs K and kg/m^3. On a molar basis 1/v is in
  // kmol per volume, hence the factor Mmolar.
  PropArgToSI(IndicatorT, T);
  PropArgToSI(DensityKind, rho);
  if (OnMolarBasis()) rho *= Mmolar;
  // A mixture's phases share one fugacity: the vapour's.
  const Extended x = HelmholtzState[StateX];
  // Must come after T is in K. The overall density of a mixture lies between the phases and would
  // give a wrong coefficient.
  if (x > 0 && x < 1) rho = SaturatedVaporDensity(T);
  const Extended tau = Tcrit / T;
  const Extended delta = rho * vcrit;
  const Extended deltaSlope = delta * AlphaR_delta(tau, delta);
  // With Z = 1 + deltaSlope this is ln(phi) = alphar + Z - 1 - ln(Z). Where the residual part
  // vanishes it is 0 and the fugacity equals the pressure. The coefficient has no unit, so the
  // result keeps the user's pressure unit.
  const Extended lnPhi = AlphaR(tau, delta) + deltaSlope - std::log(1 + deltaSlope);
  return HelmholtzState[StateP] * std::exp(lnPhi);
}

}  // namespace zol
