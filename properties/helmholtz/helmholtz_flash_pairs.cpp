// The flash routines of the pairs without temperature or pressure: an energy
// (h or u) with the volume or the entropy, entropy with volume, and each of
// h, u, s and v with the quality.
#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_secant.h"

namespace zol {

namespace {

constexpr Extended EntropyTolerance = 1E-7L;  // kJ/kg-K
constexpr Extended QualityTolerance = 1E-7L;  // in the target's SI unit

// h or u with v: tau from 1.4 Tcrit, steps more than the others.
constexpr Extended HVStartTau = 5 / 7.0L;
constexpr Extended WiderSecondStart = 1.05L;
constexpr int HVMaxSteps = 201;
constexpr Extended HVSmallEnergyTolerance = 5E-6L;  // kJ/kg, for |Y| <= 100
constexpr Extended HVNearlyConverged = 1E-6L;       // |r / Y|
constexpr Extended HVLowQuality = 0.5L;

// s with v.
constexpr Extended SVStartTau = 1.4L;

// The quality pairs: T from 0.7 Tcrit.
constexpr Extended QualityStartT = 0.7L;

// The energy of the pair's first input: h (code 3) or u (4).
Extended EnergyOf(const FlashState& state, bool enthalpy) { return enthalpy ? state.h : state.u; }

// The stopping test of h or u with v.
Extended EnergyTolerance(Extended Y) {
  return std::fabs(Y) > 100 ? 1E-7L * std::fabs(Y) : HVSmallEnergyTolerance;
}

// tau at fixed delta = vcrit / v where the energy is Y; the last evaluation
// fills the state.  The phase comes from the volume whatever the outcome;
// a 217 of a nearly converged state of low quality is withdrawn.
void SolveEnergyAndVolume(HelmholtzFluid& fluid, bool enthalpy, Extended Y, Extended v,
                          FlashState& state) {
  const Extended delta = fluid.vcrit / v;
  auto residual = [&](Extended tau) {
    if (tau <= 0) return NoResidual;
    PropertiesFromTauDelta(fluid, tau, delta, state);
    return Y - EnergyOf(state, enthalpy);
  };
  const SecantRule rule{.tolerance = EnergyTolerance(Y), .maxSteps = HVMaxSteps};
  SecantPoints p = StartPoints(HVStartTau, WiderSecondStart * HVStartTau, residual);
  SecantOutcome out;
  if (ErrorState <= 0) out = SecantSearch(p, rule, residual, HalvePreviousIfNegative);
  if (ErrorState <= 0 && !out.converged) ErrorState = ErrPropertyNotConvergedWith;
  state.x = QualityOfVolume(fluid, state.T, v);
  if (ErrorState == ErrPropertyNotConvergedWith && state.x > 0 && state.x < HVLowQuality &&
      Y != 0 && std::fabs(p.f1 / Y) < HVNearlyConverged) {
    ErrorState = 0;
  }
}

}  // namespace

void FlashHV(HelmholtzFluid& fluid, FlashState& state) {
  const Extended Y = PerMass(fluid, state.inputSI[0]);
  const Extended v = PerMass(fluid, state.inputSI[1]);
  if (RefusedVolume(state, v)) return;
  SolveEnergyAndVolume(fluid, state.code[0] == IndicatorH, Y, v, state);
}

namespace {

// The volume at which the state of energy Y has the entropy s, searched from
// v0; true when it converged.  The last evaluation fills the state.
bool SearchVolumeForEntropy(HelmholtzFluid& fluid, bool enthalpy, Extended Y, Extended s,
                            Extended v0, FlashState& state) {
  auto residual = [&](Extended v) {
    if (v <= 0) return NoResidual;
    SolveEnergyAndVolume(fluid, enthalpy, Y, v, state);
    // A volume that no state of this energy has: a bad step, pulled back.
    if (ErrorState == ErrPropertyNotConvergedWith) {
      ErrorState = 0;
      return NoResidual;
    }
    return s - state.s;
  };
  SecantPoints p = StartPoints(v0, WiderSecondStart * v0, residual);
  SecantOutcome out;
  if (ErrorState <= 0) {
    out = SecantSearch(p, {.tolerance = EntropyTolerance, .maxSteps = FlashMaxSteps}, residual,
                       HalvePreviousIfNegative);
  }
  return ErrorState <= 0 && out.converged;
}

// A cold compressed liquid: inside the dome s hardly changes with v at fixed
// h, so the search from half the critical volume can stall there.  The
// saturated liquid at the lowest temperature; 0 when the ancillary gives none.
Extended LiquidLikeVolume(HelmholtzFluid& fluid) {
  const Extended T = fluid.Ttriple > 0 ? std::max(fluid.Ttriple, fluid.Tmin) : fluid.Tmin;
  const Extended rho = fluid.SatLiquidDensityAnc(T);
  return rho > 0 ? 1 / rho : 0;
}

}  // namespace

void FlashHS(HelmholtzFluid& fluid, FlashState& state) {
  const bool enthalpy = state.code[0] == IndicatorH;
  const Extended Y = PerMass(fluid, state.inputSI[0]);
  const Extended s = PerMass(fluid, state.inputSI[1]);
  if (SearchVolumeForEntropy(fluid, enthalpy, Y, s, fluid.vcrit / 2, state)) return;
  if (ErrorState == ErrUserCancelled) return;
  // One more search, from the liquid side, when the first simply did not
  // converge; its state counts only when it gives back both inputs.
  if (ErrorState <= 0 || ErrorState == ErrPropertyNotConvergedWith) {
    ErrorState = 0;
    const Extended vL = LiquidLikeVolume(fluid);
    if (ErrorState <= 0 && vL > 0 && SearchVolumeForEntropy(fluid, enthalpy, Y, s, vL, state) &&
        std::fabs(s - state.s) < EntropyTolerance &&
        std::fabs(Y - EnergyOf(state, enthalpy)) <= EnergyTolerance(Y)) {
      return;
    }
    if (ErrorState == ErrUserCancelled) return;
  }
  ErrorState = ErrPropertyNotConvergedWith;
}

void FlashSV(HelmholtzFluid& fluid, FlashState& state) {
  const Extended s = PerMass(fluid, state.inputSI[0]);
  const Extended v = PerMass(fluid, state.inputSI[1]);
  if (RefusedVolume(state, v)) return;
  const Extended delta = fluid.vcrit / v;
  auto residual = [&](Extended tau) {
    if (tau <= 0) return NoResidual;
    PropertiesFromTauDelta(fluid, tau, delta, state);
    return state.s - s;
  };
  SecantPoints p = StartPoints(SVStartTau, WiderSecondStart * SVStartTau, residual);
  SecantOutcome out;
  if (ErrorState <= 0) {
    out = SecantSearch(p, {.tolerance = EntropyTolerance, .maxSteps = FlashMaxSteps}, residual,
                       HalvePreviousIfNegative);
  }
  state.x = QualityOfVolume(fluid, state.T, v);
  if (ErrorState <= 0 && !out.converged) ErrorState = ErrPropertyNotConvergedWith;
}

namespace {

enum class Saturated { H, U, S, V };

Extended SaturatedValue(const FlashState& state, Saturated kind) {
  switch (kind) {
    case Saturated::H: return state.h;
    case Saturated::U: return state.u;
    case Saturated::S: return state.s;
    default: return state.v;
  }
}

// The temperature at which the mixture of quality x has the value Y of the
// property, by the saturated states of the ancillaries; the state of that
// temperature by the lever rule.
void FlashWithQuality(HelmholtzFluid& fluid, FlashState& state, Saturated kind) {
  const Extended x = QualityInRange(state.inputSI[1]);
  if (ErrorState > 0) return;
  const Extended Y = PerMass(fluid, state.inputSI[0]);
  SaturatedPair pair;
  auto residual = [&](Extended T) {
    if (T <= 0) return NoResidual;
    pair = SaturatedStates(fluid, T);
    if (ErrorState > 0) return NoResidual;
    if (kind == Saturated::H && pair.liquid.v < 0) {
      ErrorState = ErrPropertyNotConvergedWith;
      return NoResidual;
    }
    const Extended YL = SaturatedValue(pair.liquid, kind);
    return Y - (YL + x * (SaturatedValue(pair.vapour, kind) - YL));
  };
  // New temperatures stay below Tcrit, and those of a volume above Tmin.
  const Extended Tcrit = fluid.Tcrit, Tmin = fluid.Tmin;
  auto bound = [&](Extended T, Extended previous, int step) {
    if (kind != Saturated::V && T < 0) T = previous / 2;
    if (kind == Saturated::V && T < Tmin) T = (previous + Tmin) / 2;
    if (T > Tcrit) T = previous + (Tcrit - previous) / (step + 1);
    return T;
  };
  const Extended T0 = QualityStartT * Tcrit;
  SecantPoints p = StartPoints(T0, SecondStart * T0, residual);
  SecantOutcome out;
  if (ErrorState <= 0) {
    out = SecantSearch(p, {.tolerance = QualityTolerance, .maxSteps = FlashMaxSteps}, residual,
                       bound);
  }
  if (ErrorState == ErrUserCancelled) return;
  if (ErrorState > 0 || !out.converged || p.x1 >= Tcrit) {
    ErrorState = ErrPropertyNotConvergedWith;
    return;
  }
  // The last evaluation was at p.x1.
  if (kind == Saturated::H) {
    LeverRule(pair, p.x1, pair.vapour.P, x, state);
  } else {
    LeverRuleOnEnergy(pair, p.x1, pair.vapour.P, x, state);
  }
}

}  // namespace

void FlashHX(HelmholtzFluid& fluid, FlashState& state) {
  FlashWithQuality(fluid, state, Saturated::H);
}
void FlashUX(HelmholtzFluid& fluid, FlashState& state) {
  FlashWithQuality(fluid, state, Saturated::U);
}
void FlashSX(HelmholtzFluid& fluid, FlashState& state) {
  FlashWithQuality(fluid, state, Saturated::S);
}
void FlashVX(HelmholtzFluid& fluid, FlashState& state) {
  FlashWithQuality(fluid, state, Saturated::V);
}

}  // namespace zol
