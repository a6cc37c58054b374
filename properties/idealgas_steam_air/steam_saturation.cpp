/*
 * Computes saturated water from ice to the critical point, with SteamSaturationPressure at the
 * centre: it starts from the ancillary vapour pressure and corrects it until SteamPhaseBalance
 * finds equal Gibbs functions in both phases. SteamSaturationTemperature inverts this by
 * correcting a polynomial guess, while SteamSaturationState evaluates v, u, h and s of both phases
 * at the pressure and densities found. Two temperature boundaries choose between ice, the full
 * balance and the power laws. ErrorState is shared throughout, so an error already pending on
 * entry also makes the temperature and state routines give 999.
 */
#include "properties/idealgas_steam_air/steam_saturation.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_ice.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr Extended LowestSaturationPressure = 0.0006109L;  // MPa: sublimation below
constexpr Extended Ln10 = 2.302585L;
constexpr int TemperatureCorrections = 12;
constexpr Extended TemperatureTolerance = 1E-5L;  // relative, on the pressure
constexpr int BalancePasses = 26;
constexpr Extended BalanceTolerance = 1E-6L;          // on the reduced Gibbs difference
constexpr Extended SmallestVolumeDifference = 1E-6L;  // cm3/g
constexpr Extended SmallestVapourDensity = 5E-7L;
// The liquid's start density, a line in T.
constexpr Extended LiquidStart = 1.11L;
constexpr Extended LiquidStartSlope = 0.0004L;

Extended PowerLaw(const PowerLawDensity& law, Extended w) {
  return law.a + law.b * Power(law.c, w);
}

// Below 273.15 K: ice and the vapour over it.
void IceBalance(Extended T, Extended& liquidDensity, Extended& vapourDensity) {
  Extended P = -1;
  SteamPhaseValues ice;
  const Extended sublimation = IceState(T, P, ice);
  // Turns m3/kg into g/cm3: ice at 0.00109 m3/kg gives 0.001 / 0.00109 = 0.917.
  liquidDensity = 0.001L / ice.v;
  const auto& c = IceVapourDensityFactor;
  const Extended factor = std::clamp(c[0] + c[1] * T + c[2] * T * T + c[3] * T * T * T,
                                     IceVapourFactorLow, IceVapourFactorHigh);
  // The ideal gas density at the sublimation pressure, corrected by a factor that stays within its
  // two limits however far the cubic strays.
  vapourDensity = sublimation / (SteamGasConstant * T) * factor;
}

// Reduced Gibbs function G/RT at (rho, T).
Extended ReducedGibbs(Extended rho, Extended T) {
  // H stands for h/RT and S for s/R, so the difference is (h - Ts)/RT.
  const SteamReducedTerms r = SteamReducedProperties(rho, T);
  return r.H - r.S;
}

// One phase of a saturated state at P (MPa): the density is refined from
// the balance's unless the power laws gave it.
SteamPhaseValues SaturatedPhase(Extended T, Extended P, Extended density) {
  // The balance's densities belong to the pressure before its last correction, so they are solved
  // again at the final P. Above the boundary they depend on T alone and are used as given.
  if (T <= SteamNearCriticalBoundary) density = SteamDensity(P, density, T).rho;
  return SteamPropertiesAt(density, T);
}

bool IsFinite(const SteamPhaseValues& p) {
  return std::isfinite(p.v) && std::isfinite(p.u) && std::isfinite(p.h) && std::isfinite(p.s);
}

// Only P and the phase values become 999; the two balance densities stay 0.
SteamSaturation FailedSaturation() {
  const SteamPhaseValues failed = {SteamSaturationFailed, SteamSaturationFailed,
                                   SteamSaturationFailed, SteamSaturationFailed};
  SteamSaturation sat;
  sat.P = SteamSaturationFailed;
  sat.liquid = failed;
  sat.vapour = failed;
  return sat;
}

}  // namespace

Extended SteamSaturationTemperatureGuess(Extended P) {
  // The sum is ln(10 P): at 0.1 MPa it is 0 and the guess is g[0].
  const Extended lp = SafeLn(P) + Ln10;
  const auto& g = SaturationTemperatureGuess;
  return g[0] + lp * (g[1] + lp * (g[2] + lp * (g[3] + lp * g[4])));
}

Extended SteamSaturationTemperature(Extended P) {
  P /= KPaPerMPa;
  if (P < 0) {
    SetErrorIfNone(ErrNonPositivePressure);
    return SteamSaturationFailed;
  }
  Extended T;
  if (P < LowestSaturationPressure) {
    T = SteamSublimationTemperature(P);
  } else if (P > PsatCriticalP) {
    SetErrorIfNone(ErrSupercriticalTwoPhase);
    return SteamSaturationFailed;
  } else {
    T = SteamSaturationTemperatureGuess(P);
    for (int k = 0; k < TemperatureCorrections; ++k) {
      T = std::clamp(T, SteamTriplePointBoundary, SteamHighestSaturationT);
      // Zeros make the balance choose its own start densities, so none are carried over from the
      // previous temperature.
      Extended liquidDensity = 0;
      Extended vapourDensity = 0;
      const Extended reached = SteamSaturationPressure(T, liquidDensity, vapourDensity);
      if (ErrorState > 0) break;
      if (std::fabs(1 - reached / P) < TemperatureTolerance) break;
      // The pressure miss over the slope is a fraction of T: a pressure reached above P lowers T.
      // The clamp at the top of the next pass brings T back into the range of the balance.
      T *= 1 + (P - reached) / SteamVapourPressureSlope(T);
    }
  }
  return ErrorState > 0 ? SteamSaturationFailed : T;
}

Extended SteamPhaseBalance(Extended T, Extended P, Extended& liquidDensity,
                           Extended& vapourDensity) {
  // Here the densities follow from T alone and P is ignored. The 0 returned makes
  // SteamSaturationPressure keep the ancillary pressure and stop after one pass.
  if (T > SteamNearCriticalBoundary) {
    T = std::min(T, SteamHighestSaturationT);
    SteamBaseParameters(T);
    const Extended w = 1 - T / PsatCriticalT;
    liquidDensity = PowerLaw(NearCriticalLiquid, w);
    vapourDensity = PowerLaw(NearCriticalVapour, w);
    return 0;
  }
  if (T < SteamTriplePointBoundary) {
    IceBalance(T, liquidDensity, vapourDensity);
    return 0;
  }
  SteamBaseParameters(T);
  // A density from the previous pass is preferred as the start. Without one the line serves: at
  // 300 K it gives 1.11 - 0.12 = 0.99 g/cm3.
  const Extended liquidStart =
      liquidDensity > 0 ? liquidDensity : LiquidStart - LiquidStartSlope * T;
  liquidDensity = SteamDensity(P, liquidStart, T).rho;
  const Extended liquidGibbs = ReducedGibbs(liquidDensity, T);
  const Extended vapourStart = vapourDensity > 0 ? vapourDensity : P / (SteamGasConstant * T);
  vapourDensity = std::max(SteamDensity(P, vapourStart, T).rho, SmallestVapourDensity);
  return liquidGibbs - ReducedGibbs(vapourDensity, T);
}

Extended SteamSaturationPressure(Extended T, Extended& liquidDensity, Extended& vapourDensity) {
  Extended P = SteamVapourPressure(T);
  int pass = 0;
  while (pass < BalancePasses) {
    ++pass;
    const Extended dG = SteamPhaseBalance(T, P, liquidDensity, vapourDensity);
    // Over ice the ancillary pressure is returned uncorrected; SteamSaturationState replaces it
    // with the one from IceState.
    if (ErrorState > 0 || (T < SteamTriplePointBoundary && dG == 0)) return P;
    // A Newton step on P: raising it by dP changes dG by -dP * volumeDifference / RT, so a
    // positive dG raises P. When the two densities nearly coincide the quotient would blow up, and
    // P is left alone.
    const Extended volumeDifference = 1 / vapourDensity - 1 / liquidDensity;
    if (std::fabs(volumeDifference) > SmallestVolumeDifference) {
      P += dG * SteamGasConstant * T / volumeDifference;
    }
    if (std::fabs(dG) < BalanceTolerance) break;
  }
  if (pass >= BalancePasses) SetErrorIfNone(ErrPropertyNotConverged);
  return P;
}

SteamSaturation SteamSaturationState(Extended T) {
  if (T > SteamHighestSaturationT) {
    SetErrorIfNone(ErrSupercriticalTwoPhase);
    return FailedSaturation();
  }
  ResetSteamEquationCaches();
  // Needed here because the ice branch of the balance does not set the base parameters, yet the
  // vapour over ice is still evaluated from the equation.
  SteamBaseParameters(T);
  SteamSaturation sat;
  Extended P = SteamSaturationPressure(T, sat.liquidDensity, sat.vapourDensity);
  if (ErrorState > 0) return FailedSaturation();
  if (T < SteamTriplePointBoundary) {
    Extended iceP = -1;
    // P must change before the vapour is evaluated, so that ice and vapour share the sublimation
    // pressure.
    P = IceState(T, iceP, sat.liquid);
  } else {
    sat.liquid = SaturatedPhase(T, P, sat.liquidDensity);
  }
  sat.vapour = SaturatedPhase(T, P, sat.vapourDensity);
  sat.P = P * KPaPerMPa;
  if (ErrorState > 0) return FailedSaturation();
  // A value that is no number is a failed evaluation.
  if (!std::isfinite(sat.P) || !IsFinite(sat.liquid) || !IsFinite(sat.vapour)) {
    SetErrorIfNone(ErrSupercriticalTwoPhase);
    return FailedSaturation();
  }
  return sat;
}

}  // namespace zol
