// The psychrometric operations of moist air: HumRat, RelHum, DewPoint,
// WetBulb, Enthalpy and Temperature.  Each reads its inputs, derives what it
// misses in a fixed order, and answers in the user's units.
#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "properties/idealgas_steam_air/moist_air_correlations.h"
#include "properties/idealgas_steam_air/moist_air_fluid.h"
#include "properties/idealgas_steam_air/moist_air_rules.h"

namespace zol {

namespace {

// Used where no dry bulb is at hand; it passes through KelvinToUser first because the volume and
// wet-bulb searches take their start in the user's unit.
constexpr Extended SearchStart = 298;  // K
// HumRat takes a saturated state as this relative humidity.
constexpr Extended HighestHumRatR = 0.999L;
constexpr Extended FreezingPoint = 273.15L;  // K
// Temperature accepts an enthalpy search that stops this close to 273.15 K even when it did not
// converge.
constexpr Extended FreezingWindow = 0.01L;   // K
constexpr Extended WetBulbQuiet = -99;

using psych::B;
using psych::D;
using psych::Failed;
using psych::H;
using psych::P;
using psych::R;
using psych::T;
using psych::V;
using psych::W;

}  // namespace

// Tries the input combinations in a fixed order: dew point, volume with a given temperature, then
// enthalpy, relative humidity or wet bulb, where a missing temperature is found first. Failure
// yields -1.
Extended MoistAirFluid::HumRat(const PropertyInputs& in) {
  constexpr Extended quiet = -1;
  PsychRecord s;
  if (!ReadInputs(in, HumRatRule, s)) return quiet;
  // Taken before T may be derived: with P, V and R the temperature found below must lead to the
  // relative-humidity branch, not to the one that searches R from a volume.
  const bool temperatureGiven = s.Has(T);
  if (s.Has(P) && s.Has(V) && s.Has(R) && !s.Has(T)) {
    s.Set(T,
          SolveTemperatureForVolume(in, s.Position[V], false, KelvinToUser(SearchStart), s.Get(V)));
    if (Failed()) return quiet;
  }
  Extended w = quiet;
  if (s.Has(D) && s.Has(P)) {
    w = HumRatFromDewPoint(s.Get(P), s.Get(D));
  } else if (temperatureGiven && s.Has(P) && s.Has(V)) {
    const Extended relHum = SolveHumidityForVolume(s.Get(V), s.Get(T), s.Get(P));
    if (Failed()) return quiet;
    // The nested call has T, P and R, so it ends in the relative-humidity branch and starts no
    // further volume search.
    w = CallOwn(&PropertyObject::HumRat, {{T, s.Get(T)}, {P, s.Get(P)}, {R, relHum}});
  } else {
    if (!s.Has(T) && s.Has(P) && s.Has(R) && (s.Has(B) || s.Has(H))) {
      s.Set(T, CallOwn(&PropertyObject::Temperature, in));
      if (Failed()) return quiet;
    }
    if (s.Has(H) && s.Has(T) && s.Has(P)) {
      w = HumRatOfEnthalpy(s.Get(H), s.Get(T));
    } else if (s.Has(T) && s.Has(P) && s.Has(R)) {
      // R = 1 is cut to 0.999, so with pws = 2 and P = 100, pw is 1.998 and w is WaterAirMassRatio
      // times 1.998 / 98.002.
      const Extended pw = std::min(s.Get(R), HighestHumRatR) * VapourSatProps(s.Get(T)).pws;
      if (Failed()) return quiet;
      // At pw = P the divisor P - pw is zero, and beyond that negative, so such states are
      // refused.
      if (pw >= s.Get(P)) {
        FailPsych(ErrVaporPressureAboveTotal, nullptr);
        return quiet;
      }
      w = WaterAirMassRatio * pw / (s.Get(P) - pw);
    } else if (s.Has(T) && s.Has(P) && s.Has(B)) {
      w = HumRatFromWetBulb(s.Get(P), s.Get(B), s.Get(T));
    } else {
      FailPsych(ErrHumRatArguments, nullptr);
    }
  }
  return Failed() ? quiet : w;
}

// Reduces the inputs to T, P and W, then divides the vapour pressure by the saturation pressure at
// T. A step may supply what a later one needs: with P, V and H the volume gives T, and only then
// can h and T give W.
Extended MoistAirFluid::RelHum(const PropertyInputs& in) {
  constexpr Extended quiet = -99;
  PsychRecord s;
  if (!ReadInputs(in, RelHumRule, s)) return quiet;
  if (s.Has(D) && s.Has(P)) s.Set(W, HumRatFromDewPoint(s.Get(P), s.Get(D)));
  if (s.Has(P) && s.Has(T) && s.Has(V)) s.Set(W, CallOwn(&PropertyObject::HumRat, in));
  if (Failed()) return quiet;
  if (s.Has(P) && s.Has(V) && (s.Has(W) || s.Has(H)) && !s.Has(T)) {
    // The range check calls RelHum again with T in place of V, so this branch is not entered a
    // second time.
    s.Set(T,
          SolveTemperatureForVolume(in, s.Position[V], true, KelvinToUser(SearchStart), s.Get(V)));
    if (Failed()) return quiet;
  }
  if (s.Has(H) && s.Has(T) && s.Has(P)) s.Set(W, HumRatOfEnthalpy(s.Get(H), s.Get(T)));
  if (!s.Has(T) && s.Has(P) && s.Has(W) && (s.Has(H) || s.Has(B))) {
    s.Set(T, CallWithHumidity(&PropertyObject::Temperature, in, s));
  }
  if (!s.Has(W) && s.Has(T) && s.Has(P) && s.Has(B)) {
    s.Set(W, HumRatFromWetBulb(s.Get(P), s.Get(B), s.Get(T)));
  }
  if (Failed()) return quiet;
  if (!(s.Has(T) && s.Has(P) && s.Has(W))) {
    FailPsych(ErrRelHumArguments, nullptr);
    return quiet;
  }
  const Extended pw = VapourPressure(s.Get(W), s.Get(P));
  const Extended pws = VapourSatProps(s.Get(T)).pws;
  if (Failed()) return UnavailableProperty;
  if (pw >= s.Get(P)) {
    FailPsych(ErrVaporPressureAboveTotal, nullptr);
    return quiet;
  }
  const Extended relHum = pw / pws;
  // A ratio above 1 is returned as it is, for example 1.1 for pw = 3.3 and pws = 3.
  // SolveTemperatureForVolume relies on this to reject temperatures at which the air would be
  // supersaturated.
  if (relHum < 0) FailPsych(ErrNegativeHumidity, nullptr);
  return Failed() ? quiet : relHum;
}

// Finds the vapour pressure of the air, then the temperature at which water saturates at that
// pressure. T is required even when W is given, because it limits the result.
Extended MoistAirFluid::DewPoint(const PropertyInputs& in) {
  constexpr Extended quiet = -99;
  PsychRecord s;
  if (!ReadInputs(in, DewPointRule, s)) return quiet;
  if (s.Has(P) && s.Has(V) && (s.Has(W) || s.Has(R)) && !s.Has(T)) {
    // The range check is left out when R is an input, since the relative humidity is then already
    // fixed.
    s.Set(T, SolveTemperatureForVolume(in, s.Position[V], !s.Has(R), KelvinToUser(SearchStart),
                                       s.Get(V)));
    if (Failed()) return quiet;
  }
  if (s.Has(T) && s.Has(P) && s.Has(B)) {
    s.Set(W, HumRatFromWetBulb(s.Get(P), s.Get(B), s.Get(T)));
  }
  if (!s.Has(T) && s.Has(R) && s.Has(W) && s.Has(P)) {
    s.Set(T, TempFromHumRatRelHum(s.Get(W), s.Get(R), s.Get(P)));
  }
  if (Failed()) return quiet;
  if (!(s.Has(T) && s.Has(P) && (s.Has(W) || s.Has(R)))) {
    FailPsych(ErrDewPointArguments, nullptr);
    return quiet;
  }
  const Extended kelvin = UserToKelvin(s.Get(T));
  const Extended pws = KPaToUser(WaterSatPressure(kelvin));
  // W wins when both are known. pws was put into the user's pressure unit so that either form of
  // pw can be compared with P.
  const Extended pw = s.Has(W) ? VapourPressure(s.Get(W), s.Get(P)) : s.Get(R) * pws;
  if (Failed()) return quiet;
  if (pw >= s.Get(P)) {
    FailPsych(ErrVaporPressureAboveTotal, nullptr);
    return quiet;
  }
  const Extended dewPoint = WaterSatTemperature(kelvin - 5, UserToKPa(pw));
  if (Failed()) return quiet;
  // Both are still kelvin here; a computed 300.02 K against a dry bulb of 300 K gives 300 K.
  return KelvinToUser(std::min(dewPoint, kelvin));
}

Extended MoistAirFluid::WetBulb(const PropertyInputs& in) {
  PropUnitConversion = true;
  PsychRecord s;
  if (!ReadInputs(in, WetBulbRule, s)) return WetBulbQuiet;
  // WetBulbOfInputs may rewrite an indicator code; restoring the codes here covers each of its
  // returns.
  const auto savedIndicators = Indicator;
  const Extended wetBulb = WetBulbOfInputs(in, s);
  Indicator = savedIndicators;
  return wetBulb;
}

// Prepares h and W, then leaves the energy balance to WetBulbSearch. Failures before the search
// give -99, a failed search UnavailableProperty.
Extended MoistAirFluid::WetBulbOfInputs(const PropertyInputs& in, PsychRecord& s) {
  PropertyInputs inputs = in;
  if (s.Has(D) && s.Has(P)) s.Set(W, HumRatFromDewPoint(s.Get(P), s.Get(D)));
  if (s.Has(T) && s.Has(P) && s.Has(H)) {
    // The temperature input gives way to the humidity ratio.
    const Extended w = CallOwn(&PropertyObject::HumRat, in);
    inputs[s.Position[T]] = w;
    Indicator[s.Position[T]] = W;
    s.Set(W, w);
    // With T dropped, the given h is used directly, the search starts at 298 K and the dry bulb
    // does not limit the result.
    s.Drop(T);
  }
  // Read before the next step derives a T from W and R, so that only a temperature still standing
  // as an input limits the result.
  const bool dryBulbKnown = s.Has(T);
  const Extended dryBulb = s.Get(T);
  if (!s.Has(T) && s.Has(R) && s.Has(W) && s.Has(P) && !Failed()) {
    s.Set(T, TempFromHumRatRelHum(s.Get(W), s.Get(R), s.Get(P)));
  }
  if (Failed()) return WetBulbQuiet;
  if (!((s.Has(T) || s.Has(H)) && s.Has(P) && (s.Has(W) || s.Has(R)))) {
    FailPsych(ErrWetBulbArguments, nullptr);
    return WetBulbQuiet;
  }
  Extended h = s.Get(H);
  Extended start = KelvinToUser(SearchStart);
  if (s.Has(T)) {
    h = CallOwn(&PropertyObject::Enthalpy, inputs);
    if (!s.Has(W)) {
      const Extended pws = KPaToUser(WaterSatPressure(UserToKelvin(s.Get(T))));
      if (s.Get(P) < s.Get(R) * pws) FailPsych(ErrVaporPressureAboveTotal, nullptr);
    }
    // The wet bulb does not exceed the dry bulb, so the search starts one degree below it.
    start = s.Get(T) - 1;
  }
  if (!s.Has(W) && !Failed()) s.Set(W, CallOwn(&PropertyObject::HumRat, inputs));
  if (Failed()) return WetBulbQuiet;
  const Extended wetBulb = WetBulbSearch(s, h, s.Get(W), start);
  if (Failed()) return UnavailableProperty;
  return dryBulbKnown ? std::min(wetBulb, dryBulb) : wetBulb;
}

// Brings the inputs to T and W at P, then evaluates the mixture. A dew point must become W before
// the volume step, which needs a humidity to find T. Failure returns 1, a possible enthalpy, so
// callers must test the error state and not the value.
Extended MoistAirFluid::Enthalpy(const PropertyInputs& in) {
  constexpr Extended quiet = 1;
  PsychRecord s;
  if (!ReadInputs(in, EnthalpyRule, s)) return quiet;
  if (s.Has(D) && s.Has(P)) s.Set(W, HumRatFromDewPoint(s.Get(P), s.Get(D)));
  if (s.Has(P) && s.Has(V) && (s.Has(W) || s.Has(R)) && !s.Has(T) && !Failed()) {
    s.Set(T, CallWithHumidity(&PropertyObject::Temperature, in, s));
  }
  if (s.Has(T) && s.Has(P) && s.Has(B) && !Failed()) {
    s.Set(W, HumRatFromWetBulb(s.Get(P), s.Get(B), s.Get(T)));
  }
  if (!s.Has(T) && s.Has(R) && s.Has(W) && s.Has(P) && !Failed()) {
    s.Set(T, TempFromHumRatRelHum(s.Get(W), s.Get(R), s.Get(P)));
  }
  if (Failed()) return quiet;
  if (!(s.Has(T) && s.Has(P) && (s.Has(W) || s.Has(R)))) {
    FailPsych(ErrPsychrometricEnthalpyArguments, nullptr);
    return quiet;
  }
  const VapourSat sat = VapourSatProps(s.Get(T));
  if (Failed()) return quiet;
  if (!s.Has(W)) {
    const Extended pw = s.Get(R) * sat.pws;
    if (pw >= s.Get(P)) {
      FailPsych(ErrVaporPressureAboveTotal, nullptr);
      return quiet;
    }
    // For example, R = 0.5, pws = 4 and P = 100 give pw = 2 and W = WaterAirMassRatio times 2 /
    // 98.
    s.Set(W, WaterAirMassRatio * pw / (s.Get(P) - pw));
  }
  const Extended h = EnthalpyOfMixture(s.Get(T), s.Get(W), sat.hg);
  return Failed() ? quiet : h;
}

// R with W goes to TempFromHumRatRelHum; wet bulb, volume and enthalpy each start a search with W
// or R held fixed. Failed wet-bulb and volume searches return UnsetValue from their solvers, not
// -99.
Extended MoistAirFluid::Temperature(const PropertyInputs& in) {
  constexpr Extended quiet = -99;
  PropUnitConversion = true;
  PsychRecord s;
  if (!ReadInputs(in, TemperatureRule, s)) return quiet;
  const bool humidity = s.Has(W) || s.Has(R);
  if (s.Has(R) && s.Has(W) && s.Has(P)) {
    // This local T hides the indicator code T within the block.
    const Extended T = TempFromHumRatRelHum(s.Get(W), s.Get(R), s.Get(P));
    return Failed() ? quiet : T;
  }
  if (s.Has(B) && humidity && s.Has(P)) {
    // Starts five degrees above the wet bulb, since the dry bulb cannot lie below it.
    return SolveTemperatureForWetBulb(in, s.Position[B], s.Get(B) + 5, s.Get(B));
  }
  if (s.Has(V) && humidity && s.Has(P)) {
    return SolveTemperatureForVolume(in, s.Position[V], !s.Has(R), KelvinToUser(SearchStart),
                                     s.Get(V));
  }
  if (s.Has(H) && humidity && s.Has(P)) {
    bool converged = false;
    const Extended T = SolveTemperatureForEnthalpy(s, s.Get(H), converged);
    // Without convergence 273.155 K is still accepted, while 273.17 K is reported as an error.
    const bool atFreezing = std::fabs(UserToKelvin(T) - FreezingPoint) < FreezingWindow;
    if ((!converged || Failed()) && !atFreezing) {
      FailPsych(ErrFunctionNotConverged, "Temperature");
      return UnavailableProperty;
    }
    return T;
  }
  FailPsych(ErrPsychrometricTemperatureArguments, nullptr);
  return quiet;
}

}  // namespace zol
