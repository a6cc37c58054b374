// The searches of the psychrometric operations: a temperature from a
// volume, an enthalpy or a wet bulb, a relative humidity from a volume, and
// the wet bulb itself.
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "properties/idealgas_steam_air/moist_air_correlations.h"
#include "properties/idealgas_steam_air/moist_air_fluid.h"
#include "properties/idealgas_steam_air/moist_air_rules.h"
#include "properties/idealgas_steam_air/psych_search.h"

namespace zol {

namespace {

// An absolute limit on the volume residual, in the user's unit, so it does not scale with the size
// of v.
constexpr Extended VolumeTolerance = 1E-4L;
constexpr Extended WetBulbTolerance = 1E-4L;
constexpr Extended EnthalpyTolerance = 1E-6L;
constexpr Extended FreezingPoint = 273.15L;  // K
constexpr Extended NearFreezing = 1;         // K
// Temperature from h: the start, raised by steps until h is passed.
constexpr Extended EnthalpySearchStart = 298;  // K
constexpr Extended EnthalpySearchRise = 5;     // K
// Ten rises of 5 K take the start from 298 K to 348 K at most; the secant steps may go beyond
// that.
constexpr int EnthalpySearchRises = 10;
// The wet-bulb search: how far its first step may go, and how far the start
// is lowered while water would boil there.
constexpr Extended FirstWetBulbStep = 10;  // K
constexpr Extended BoilingStepDown = 10;   // K
constexpr int BoilingStepsDown = 100;
constexpr Extended HighestSearchedR = 0.9999L;
constexpr Extended AboveWetBulb = 1E-6L;

}  // namespace

// Puts a trial temperature in the place of the volume input, calls Volume with the other two
// inputs unchanged and drives the difference from v to zero. start and the result are in the
// user's unit.
Extended MoistAirFluid::SolveTemperatureForVolume(const PropertyInputs& in, int position,
                                                  bool check, Extended start, Extended v) {
  const PsychSearchResult r = PsychSecantSearch(
      start, start - 1, {.tolerance = VolumeTolerance, .retryHalfwayOnError = true},
      [&](Extended& T) {
        return CallReplacing(&PropertyObject::Volume, in, position, IndicatorT, T) - v;
      },
      NoAdjustment);
  bool found = r.converged && ErrorState <= 0;
  if (found && check) {
    // With W held fixed, a temperature can match the volume and still mean supersaturated air;
    // such a root is refused as not converged.
    const Extended relHum = CallReplacing(&PropertyObject::RelHum, in, position, IndicatorT, r.x);
    found = ErrorState <= 0 && relHum >= 0 && relHum <= 1;
  }
  if (found) return r.x;
  FailPsych(ErrFunctionNotConverged, "Temperature");
  return UnsetValue;
}

// Searches R at fixed T and P from 0.5 and 0.49. The answer must lie within 0 to 1, otherwise the
// search counts as failed.
Extended MoistAirFluid::SolveHumidityForVolume(Extended v, Extended T, Extended P) {
  const PsychSearchResult r = PsychSecantSearch(
      0.5L, 0.49L, {.tolerance = VolumeTolerance, .retryHalfwayOnError = true},
      [&](Extended& R) {
        return CallOwn(&PropertyObject::Volume,
                       {{IndicatorP, P}, {IndicatorT, T}, {IndicatorR, R}}) -
               v;
      },
      [](Extended& R, int) {
        // Only the upper side is held, so a step to 1.3 is tried as 0.9999; a negative root is
        // left to the final range test.
        if (R > 1) R = HighestSearchedR;
      });
  if (r.converged && ErrorState <= 0 && r.x >= 0 && r.x <= 1) return r.x;
  FailPsych(ErrFunctionNotConverged, "The humidity ratio");
  return UnsetValue;
}

// Runs a wet-bulb search inside each residual. Both use PsychBracket, and PsychSecantSearch
// restores it after each evaluation, so the bracket read after the search belongs to this one.
Extended MoistAirFluid::SolveTemperatureForWetBulb(const PropertyInputs& in, int position,
                                                   Extended start, Extended B) {
  const PsychSearchResult r = PsychSecantSearch(
      start, start - 1, {.tolerance = WetBulbTolerance, .retryHalfwayOnError = true},
      [&](Extended& T) {
        return CallReplacing(&PropertyObject::WetBulb, in, position, IndicatorT, T) - B;
      },
      [&](Extended& T, int) {
        // The dry bulb cannot be below the wet bulb, so a step that falls under B is moved to just
        // above it.
        if (T < B) T = B + AboveWetBulb;
      });
  if (r.converged && ErrorState <= 0) return r.x;
  const PsychBracketRecord& b = PsychBracket;
  // Nonzero fPos and fNeg show that both signs were met. If their points lie less than one degree
  // apart, a straight line between them gives the answer: -0.2 at 20 and 0.3 at 20.5 give 20.2.
  if (ErrorState <= 0 && b.fPos != 0 && b.fNeg != 0 && std::fabs(b.xPos - b.xNeg) < 1) {
    return b.xPos - b.fPos * (b.xPos - b.xNeg) / (b.fPos - b.fNeg);
  }
  FailPsych(ErrFunctionNotConverged, "Temperature");
  return UnsetValue;
}

// Searches in kelvin and converts for each Enthalpy call and for the result. It raises no error of
// its own: the caller must look at converged and the error state.
Extended MoistAirFluid::SolveTemperatureForEnthalpy(const PsychRecord& state, Extended h,
                                                    bool& converged) {
  const Extended P = state.Get(IndicatorP);
  const std::int32_t humidity = state.Has(IndicatorW) ? IndicatorW : IndicatorR;
  const Extended given = state.Get(humidity);
  auto enthalpyAt = [&](Extended kelvin) {
    return CallOwn(&PropertyObject::Enthalpy,
                   {{IndicatorT, KelvinToUser(kelvin)}, {IndicatorP, P}, {humidity, given}});
  };
  Extended T = EnthalpySearchStart;
  // Steps up until the enthalpy reaches h, so that the secant starts near the root: if h is passed
  // between 303 and 308 K, it starts from 308 and 307 K.
  for (int rise = 0; rise < EnthalpySearchRises && enthalpyAt(T) < h; ++rise) {
    if (ErrorState > 0) break;
    T += EnthalpySearchRise;
  }
  converged = false;
  // Catches an error from the last enthalpy call too, whose value may have ended the loop by
  // itself.
  if (ErrorState > 0) return KelvinToUser(T);
  const PsychSearchResult r = PsychSecantSearch(
      T, T - 1, {.tolerance = EnthalpyTolerance},
      [&](Extended& kelvin) { return enthalpyAt(kelvin) - h; }, NoAdjustment);
  converged = r.converged;
  return KelvinToUser(r.x);
}

// Solves the energy balance of adiabatic saturation for the wet bulb, with h and w of the air held
// fixed. Trial points are in the user's unit, while step limits are applied in kelvin.
Extended MoistAirFluid::WetBulbSearch(const PsychRecord& state, Extended h, Extended w, Extended R,
                                      Extended start) {
  const Extended P = state.Get(IndicatorP);
  // Brings the liquid water term to the molar basis when the object works per kmol.
  const Extended k = OnMolarBasis() ? VapourMolarFactor : 1;
  const Extended startKelvin = UserToKelvin(start);
  // h less the enthalpy of saturated air at Twb and of the water that
  // saturates it: zero at the wet bulb.
  auto residual = [&](Extended& Twb) {
    for (int down = 0; down < BoilingStepsDown; ++down) {
      if (R * VapourSatProps(Twb).pws < P || ErrorState > 0) break;
      Twb = KelvinToUser(UserToKelvin(Twb) - BoilingStepDown);
    }
    const VapourSat sat = VapourSatProps(Twb);
    const Extended ws = WaterAirMassRatio * sat.pws / (P - sat.pws);
    const Extended hs = EnthalpyOfMixture(Twb, ws, sat.hg);
    const Extended hf = LiquidWaterEnthalpy(Twb);
    return h - (hs + k * (w - ws) * hf);
  };
  const PsychSearchResult r = PsychSecantSearch(
      start, start - 1, {.tolerance = EnthalpyTolerance}, residual, [&](Extended& Twb, int pass) {
        if (pass != 1) return;
        const Extended kelvin = UserToKelvin(Twb);
        // Only the first step is limited, to 10 K from the start: from 298 K a step to 320 K
        // becomes 308 K, and one to 280 K becomes 288 K.
        if (std::fabs(kelvin - startKelvin) > FirstWetBulbStep) {
          Twb = KelvinToUser(startKelvin + std::copysign(FirstWetBulbStep, kelvin - startKelvin));
        }
      });
  if (r.converged && ErrorState <= 0) return r.x;
  // Near 273.15 K the point with the smallest residual serves as the answer when the search does
  // not converge; elsewhere that is an error.
  if (ErrorState <= 0 && std::fabs(UserToKelvin(r.bestX) - FreezingPoint) < NearFreezing) {
    return r.bestX;
  }
  FailPsych(ErrWetBulbNotConverged, nullptr);
  return UnavailableProperty;
}

}  // namespace zol
