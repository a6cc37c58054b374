/*
 * Supplies difference quotients for the derivatives of a fluid's Helmholtz energy and turns a
 * reduced state (tau, delta) into pressure, volume and caloric values in a FlashState.
 * PropertiesFromTauDelta sets T and v, then below Tcrit compares v with the saturated volumes;
 * saturated and two-phase states take a saturation pressure, the rest go to
 * SinglePhaseFromTauDelta. Both paths end in CaloricProperties, which needs T and P already set.
 * Failures show in the shared ErrorState and in values left at NoCaloricValue.
 */
#include "properties/helmholtz/helmholtz_derivatives.h"

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {

constexpr Extended SmallUp = 1.0001L;
constexpr Extended SmallDown = 0.9999L;
// dAlphaR/dtau takes a wider step.
constexpr Extended WideUp = 1.001L;
constexpr Extended WideDown = 0.999L;

using Slot = Extended (HelmholtzFluid::*)(Extended, Extended);

// The difference quotient of the fluid's operation over delta or over tau.
Extended ByDelta(HelmholtzFluid& fluid, Slot f, Extended tau, Extended delta) {
  // The step is relative: a delta of 2 is sampled at 2.0002 and 1.9998 and the difference divided
  // by 0.0004. A delta of 0 would give 0/0.
  const Extended up = SmallUp * delta;
  const Extended down = SmallDown * delta;
  return ((fluid.*f)(tau, up) - (fluid.*f)(tau, down)) / (up - down);
}

Extended ByTau(HelmholtzFluid& fluid, Slot f, Extended tau, Extended delta, Extended upFactor,
               Extended downFactor) {
  const Extended up = upFactor * tau;
  const Extended down = downFactor * tau;
  return ((fluid.*f)(up, delta) - (fluid.*f)(down, delta)) / (up - down);
}

constexpr Extended SaturatedLiquidTolerance = 1E-9L;  // relative
constexpr Extended SaturatedVaporTolerance = 1E-9L;   // m^3/kg

}  // namespace

Extended NumDerivDelta(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return ByDelta(fluid, &HelmholtzFluid::AlphaR, tau, delta);
}

Extended NumDeriv2Delta(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return ByDelta(fluid, &HelmholtzFluid::AlphaR_delta, tau, delta);
}

Extended NumDerivDeltaTau(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return ByTau(fluid, &HelmholtzFluid::AlphaR_delta, tau, delta, SmallUp, SmallDown);
}

Extended NumDeriv0Tau(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return ByTau(fluid, &HelmholtzFluid::Alpha0, tau, delta, SmallUp, SmallDown);
}

Extended NumDeriv0TauTau(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return ByTau(fluid, &HelmholtzFluid::Alpha0_tau, tau, delta, SmallUp, SmallDown);
}

// The step is ten times that of the other quotients, which damps rounding noise in AlphaR but
// raises the truncation error about a hundredfold.
Extended NumDerivTau(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return ByTau(fluid, &HelmholtzFluid::AlphaR, tau, delta, WideUp, WideDown);
}

Extended NumDeriv2Tau(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return ByTau(fluid, &HelmholtzFluid::AlphaR_tau, tau, delta, SmallUp, SmallDown);
}

void CaloricProperties(HelmholtzFluid& fluid, Extended tau, Extended delta, FlashState& state) {
  if (tau > HighestTau) {
    ErrorState = ErrPropertyNotConvergedWith;
    state.u = state.h = state.s = NoCaloricValue;
    return;
  }
  const Extended R = fluid.GasConstant();
  // The incoming v may be that of a two-phase mixture, while h below needs the volume of the phase
  // at this delta.
  state.v = fluid.vcrit / delta;
  const FlashTerms t = fluid.StateCaloricTerms(tau, delta);
  state.u = tau * (t.alpha0Tau + t.residual.tau) * R * state.T;
  state.h = state.u + state.P * state.v;
  // This is s = u/T - R alpha. With u 300, T 300, R 0.5 and alpha -2, s is (300 + 300)/300 = 2.
  state.s = (state.u - (t.alpha0 + t.residual.value) * R * state.T) / state.T;
}

void SinglePhaseFromTauDelta(HelmholtzFluid& fluid, Extended tau, Extended delta,
                             FlashState& state) {
  state.P = state.s = state.h = state.u = NoCaloricValue;
  state.T = fluid.Tcrit / tau;
  state.v = fluid.vcrit / delta;
  const Extended R = fluid.GasConstant();
  state.P = (1 + delta * fluid.StateResidualDelta(tau, delta)) * R * state.T / state.v;
  CaloricProperties(fluid, tau, delta, state);
}

void PropertiesFromTauDelta(HelmholtzFluid& fluid, Extended tau, Extended delta,
                            FlashState& state) {
  state.P = state.s = state.h = state.u = NoCaloricValue;
  state.T = fluid.Tcrit / tau;
  state.v = fluid.vcrit / delta;
  const Extended T = state.T;
  if (T < fluid.Tcrit) {
    Extended vL = 1 / fluid.SaturatedLiquidDensity(T);
    if (std::fabs((state.v - vL) / vL) < SaturatedLiquidTolerance) {
      state.v = std::fabs(state.v);
      // Liquid pressure is very sensitive to density, so the equation of state at a slightly
      // different v could stray far from saturation.
      state.P = fluid.SaturationPressure(T, 0);
      CaloricProperties(fluid, tau, fluid.vcrit / state.v, state);
      return;
    }
    const Extended vV = 1 / fluid.SaturatedVaporDensity(T);
    if (std::fabs(state.v - vV) < SaturatedVaporTolerance) {
      state.P = fluid.SaturationPressure(T, 1);
      CaloricProperties(fluid, tau, fluid.vcrit / state.v, state);
      return;
    }
    if (vL <= state.v && state.v <= vV) {
      // With vL 0.001, vV 0.101 and v 0.026, x is 0.25. Equal volumes give x = 1 instead of a
      // division by zero.
      const Extended x = vV <= vL ? 1 : (state.v - vL) / (vV - vL);
      state.P = fluid.IsPseudoPure ? fluid.DewPressureAnc(T) : fluid.SaturationPressure(T, x);
      vL = std::fabs(vL);
      const Extended v = state.v;
      FlashState liquid = state;
      CaloricProperties(fluid, tau, fluid.vcrit / vL, liquid);
      // On this return u, h and s stay at NoCaloricValue while P, T and v are set. An error still
      // pending from an earlier call also ends here.
      if (ErrorState > 0) return;
      FlashState vapour = state;
      CaloricProperties(fluid, tau, fluid.vcrit / vV, vapour);
      if (ErrorState > 0) return;
      state.v = v;
      state.u = (1 - x) * liquid.u + x * vapour.u;
      state.s = (1 - x) * liquid.s + x * vapour.s;
      state.h = state.u + state.P * v;
      return;
    }
  }
  SinglePhaseFromTauDelta(fluid, tau, delta, state);
}

}  // namespace zol
