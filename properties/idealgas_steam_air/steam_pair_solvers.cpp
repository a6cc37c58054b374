/*
 * Solves water from T-P, T-x and P-x, and supplies the mixing and copying helpers that other pair
 * solvers share. A solver takes its two inputs from the working state, fills in the rest in place
 * and reports failure through ErrorState, which is tested after a saturation call before its
 * result is used. The two-phase solvers first obtain the saturation state at w.T and then pass it
 * to MixPhases, which reads the quality or the given property from w, so these must be set
 * beforehand.
 */
#include "properties/idealgas_steam_air/steam_pair_solvers.h"

#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_secant_search.h"
#include "properties/idealgas_steam_air/steam_single_phase.h"
#include "properties/idealgas_steam_air/steam_user_units.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "properties/property_common.h"

namespace zol {

std::int64_t SteamSearchStepsTaken = 0;

namespace {

void ResetSteamSearchSteps() { SteamSearchStepsTaken = 0; }
ZOL_RESET_HOOK(ResetSteamSearchSteps)

constexpr Extended SaturationPressureMatch = 1E-6L;     // relative
// A millionth of a kelvin above 647.134 K, so a critical temperature that rounding has pushed up
// slightly is still accepted.
constexpr Extended HighestTXTemperature = 647.134001L;  // K
constexpr Extended SameValueTolerance = 1E-9L;
constexpr Extended FailedPXValue = -999;

// The solid's side of the triple point for ice, the liquid's otherwise.
constexpr Extended TriplePointBand = 1E-6L;
constexpr Extended IceTriplePointT = 273.149999L;
constexpr Extended WaterTriplePointT = 273.150001L;

// A temperature at the triple point moves just off it, to the object's side;
// true when it moved.
bool NudgeOffTriplePoint(Extended& T, bool isIce) {
  // The band is open: with isIce, 273.1500004 K becomes 273.149999 K, while a temperature a full
  // band away stays as it is.
  if (std::fabs(T - SteamTriplePointBoundary) >= TriplePointBand) return false;
  T = isIce ? IceTriplePointT : WaterTriplePointT;
  return true;
}

bool QualityOutOfRange(Extended x) { return x < 0 || x > 1; }

}  // namespace

void StateFromTP(SteamWorkingState& w) {
  w.T = w.input[0];
  w.P = w.input[1];
  // The moved temperature stays in w.T here, whereas StateFromTX puts the boundary back.
  NudgeOffTriplePoint(w.T, w.isIce);
  // A pressure clearly off the line is no saturation pressure.
  const Extended clearSide = SteamClearSide(w.P, w.T);
  // Only when the quick side test is undecided is the saturation pressure computed; a nonzero side
  // goes straight on to SteamStateTP.
  if (w.T < SteamCriticalT && clearSide == 0) {
    w.liquidDensity = 0;
    w.vapourDensity = 0;
    const Extended saturation =
        SteamSaturationPressure(w.T, w.liquidDensity, w.vapourDensity) * KPaPerMPa;
    if (ErrorState > 0) return;
    // On the line T and P leave the quality open. With a saturation pressure of 100 kPa, anything
    // closer than 0.0001 kPa is refused.
    if (std::fabs(w.P - saturation) / saturation < SaturationPressureMatch) {
      SetError(ErrSaturationPressureGiven, SteamValueText(IndicatorP, w.P),
               SteamValueText(IndicatorT, w.T));
      return;
    }
  }
  if (w.P < 0) {
    SetError(ErrNegativeAbsolutePressure);
    return;
  }
  // The initializers are positional and must follow the field order v, u, h, s.
  SteamPhaseValues state = {w.v, w.u, w.h, w.s};
  w.x = SteamStateTP(w.P, w.T, clearSide, state);
  w.v = state.v;
  w.u = state.u;
  w.h = state.h;
  w.s = state.s;
}

void StateFromTX(SteamWorkingState& w) {
  w.T = w.input[0];
  w.x = w.input[1];
  if (w.T > HighestTXTemperature) {
    SetError(ErrSupercriticalTwoPhase);
    return;
  }
  if (QualityOutOfRange(w.x)) {
    SetError(ErrQualityRange);
    return;
  }
  const bool nudged = NudgeOffTriplePoint(w.T, w.isIce);
  const SteamSaturation sat = SteamSaturationForMixing(w.T);
  if (ErrorState <= 0) MixPhases(w, sat, IndicatorX, false);
  // The saturation state was taken just off the triple point, but the caller gets the boundary
  // temperature itself.
  if (nudged) w.T = SteamTriplePointBoundary;
}

void StateFromPX(SteamWorkingState& w) {
  w.P = w.input[0];
  w.x = w.input[1];
  if (w.P > SteamCriticalP) {
    SetError(ErrSupercriticalTwoPhase);
  } else if (QualityOutOfRange(w.x)) {
    SetError(ErrQualityRange);
  } else {
    w.T = SteamSaturationTemperature(w.P);
    // Rounding may put the critical pressure itself just above the line.
    if (ErrorState == ErrSupercriticalTwoPhase) {
      w.T = SteamCriticalT;
      ErrorState = 0;
    }
    if (ErrorState <= 0) {
      const SteamSaturation sat = SteamSaturationForMixing(w.T);
      if (ErrorState <= 0) MixPhases(w, sat, IndicatorX, true);
    }
  }
  // Any failure above ends here, so no half-filled state remains; w.P keeps its input.
  if (ErrorState > 0) {
    w.x = 0;
    w.T = w.h = w.s = w.v = w.u = FailedPXValue;
  }
}

SteamSaturation SteamSaturationForMixing(Extended T) {
  SteamSaturation sat = SteamSaturationState(T);
  if (ErrorState > 0) return sat;
  for (SteamPhaseValues* phase : {&sat.liquid, &sat.vapour}) phase->u = phase->h - sat.P * phase->v;
  return sat;
}

void RejectHU(SteamWorkingState&) { SetError(ErrEnthalpyEnergyIndependent); }

void TakePhaseValues(SteamWorkingState& w, const SteamPhaseValues& state, std::int32_t code,
                     Extended side) {
  // Saved because the copies below overwrite all four properties; putting it back keeps the exact
  // input instead of the search's approximation.
  const Extended given = SteamProperty(w, code);
  w.v = state.v;
  w.u = state.u;
  w.h = state.h;
  w.s = state.s;
  SteamProperty(w, code) = given;
  w.x = side;
}

Extended& SteamProperty(SteamWorkingState& w, std::int32_t code) {
  switch (code) {
    case IndicatorH: return w.h;
    case IndicatorU: return w.u;
    case IndicatorS: return w.s;
    case IndicatorV: return w.v;
    default: return w.x;
  }
}

Extended SteamProperty(const SteamPhaseValues& p, std::int32_t code) {
  switch (code) {
    case IndicatorH: return p.h;
    case IndicatorU: return p.u;
    case IndicatorS: return p.s;
    default: return p.v;
  }
}

void MixPhases(SteamWorkingState& w, const SteamSaturation& sat, std::int32_t code,
               bool pressureGiven) {
  w.liquidDensity = sat.liquidDensity;
  w.vapourDensity = sat.vapourDensity;
  const Extended given = SteamProperty(w, code);
  if (code != IndicatorX) {
    const Extended liquid = SteamProperty(sat.liquid, code);
    // With h = 400 in the liquid, 2700 in the vapour and 1550 given, x = 1150 / 2300 = 0.5.
    // Nothing is clamped, so the given value must lie between the two.
    w.x = (given - liquid) / (SteamProperty(sat.vapour, code) - liquid);
  }
  if (!pressureGiven) w.P = sat.P;
  w.v = sat.liquid.v + w.x * (sat.vapour.v - sat.liquid.v);
  w.h = sat.liquid.h + w.x * (sat.vapour.h - sat.liquid.h);
  w.s = sat.liquid.s + w.x * (sat.vapour.s - sat.liquid.s);
  SteamProperty(w, code) = given;
  // The energy that was not given is derived last, so h = u + P v holds with the pressure now in
  // w.
  if (code == IndicatorU) {
    w.h = w.u + w.P * w.v;
  } else {
    w.u = w.h - w.P * w.v;
  }
}

void MixAtQuality(SteamWorkingState& w, const SteamSaturation& sat, std::int32_t code) {
  // MixPhases is called for quality and so overwrites this property with the mixed value. Unlike a
  // call with the property's own code, this leaves w.x as it was.
  const Extended given = SteamProperty(w, code);
  MixPhases(w, sat, IndicatorX, false);
  SteamProperty(w, code) = given;
  if (code == IndicatorU) {
    w.h = w.u + w.P * w.v;
  } else {
    w.u = w.h - w.P * w.v;
  }
}

bool NotTOrP(std::int32_t code) { return code != IndicatorT && code != IndicatorP; }

bool NearlyEqual(Extended a, Extended b) { return std::fabs(a - b) < SameValueTolerance; }

}  // namespace zol
