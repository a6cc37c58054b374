#include "properties/idealgas_steam_air/moist_air_correlations.h"

#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/air_fluid.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"
#include "properties/idealgas_steam_air/temporary_object.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr Extended TriplePoint = 273.15L;  // K: ice below, liquid from here up
// The correlations of the water side hold from here to there (K).
constexpr Extended LowestCorrelated = 233;
constexpr Extended HighestCorrelated = 373;
constexpr Extended LowestLiquidCorrelated = 233.15L;
constexpr Extended HighestAccurate = 373.15L;
// Hyland and Wexler's saturation pressure over ice holds from -100 C up
// (ASHRAE Transactions 89(2A), 1983).
constexpr Extended LowestAccurate = 173.15L;
// Steam states with vapour at this pressure (kPa) give hg.
constexpr Extended LowVapourPressure = 0.01L;
constexpr Extended FailedPressure = -999;
constexpr Extended FailedEnthalpy = 1;

// Saturation pressure over liquid water and over ice: Hyland and Wexler
// (1983), as the ASHRAE Handbook of Fundamentals gives them, with the
// constant terms shifted by ln 1000 so that the result is in kPa.
constexpr Extended Liquid[7] = {-5800.2206L,    -5.516256L, -0.048640239L, 4.1764768E-5L,
                                -1.4452093E-8L, 0,          6.5459673L};
constexpr Extended Ice[7] = {-5674.5359L,   -0.51523057L,    -0.009677843L, 6.2215701E-7L,
                             2.0747825E-9L, -9.4840240E-13L, 4.1635019L};

// The enthalpy of saturated vapour (kJ/kg) against T (K), this program's fit.
constexpr Extended Hg[3] = {2002.56039L, 1.78924952L, 1.28253153E-4L};
// The enthalpy of liquid water and of ice (kJ/kg) against T - 273.15 K.
constexpr Extended LiquidSlope = 4.18689213L;
constexpr Extended IceSlope = 2.069L;
constexpr Extended IceAtTriplePoint = -333.38L;

// Dry air's enthalpy in English units is zero at 0 F.
constexpr Extended ZeroFahrenheit = RankineAtZeroFahrenheit / RankinePerKelvin;
constexpr Extended BtuPerLbmPerKJPerKg = 0.42992L;

// The secant search for the saturation temperature.
constexpr int SatTemperaturePasses = 101;
constexpr Extended SatPressureTolerance = 1E-6L;
constexpr Extended SatTemperatureSpread = 0.01L;

std::string RangeText(Extended value) { return ValueToText(DecForm{Auto, 4}, value); }

void WarnAboveAccurateRange(Extended T) {
  if (T > HighestAccurate) AddPropertyWarning(MessageTableText(ErrPsychrometricTemperatureLimit));
}

void WarnBelowAccurateRange(Extended T) {
  if (T >= LowestAccurate) return;
  const auto pendingArgs = ErrorArgs;
  SetErrorArg(1, RangeText(LowestAccurate) + " < T [K] < " + RangeText(HighestAccurate));
  SetErrorArg(2, RangeText(T) + " K");
  SetErrorArg(3, " for AirH2O");
  const std::string text = GetMessageText(ErrTemperatureOutOfRange);
  ErrorArgs = pendingArgs;
  AddPropertyWarning(text);
}

// A value between the user's units and the SI base, by property kind.
Extended ToSI(std::int32_t kind, Extended value) {
  PropUnitConversion = true;
  PropArgToSI(kind, value);
  return value;
}

Extended FromSI(std::int32_t kind, Extended value) {
  PropUnitConversion = true;
  PropResultFromSI(kind, value);
  return value;
}

Extended EnthalpyToUser(Extended h) { return FromSI(3, h); }

}  // namespace

Extended UserToKelvin(Extended T) { return ToSI(1, T); }
Extended KelvinToUser(Extended T) { return FromSI(1, T); }
Extended UserToKPa(Extended P) { return ToSI(2, P); }
Extended KPaToUser(Extended P) { return FromSI(2, P); }

Extended WaterSatPressure(Extended T) {
  const Extended(&c)[7] = T >= TriplePoint ? Liquid : Ice;
  const Extended exponent =
      c[0] / T + c[1] + T * (c[2] + T * (c[3] + T * (c[4] + T * c[5]))) + c[6] * SafeLn(T);
  return GuardedExp(exponent);
}

Extended WaterSatTemperature(Extended T0, Extended p) {
  Extended x0 = T0, x1 = T0 - 2;
  Extended f0 = WaterSatPressure(x0) - p;
  for (int pass = 1; pass <= SatTemperaturePasses && ErrorState <= 0; ++pass) {
    const Extended f1 = WaterSatPressure(x1) - p;
    if (ErrorState > 0) break;
    const Extended next = x1 - f1 * (x1 - x0) / (f1 - f0);
    if (std::fabs(f1) < SatPressureTolerance) return next;
    x0 = x1;
    f0 = f1;
    x1 = next;
  }
  // The two correlations meet at the triple point with a kink, which a
  // secant may straddle for ever.
  if (ErrorState <= 0 && std::fabs(x1 - x0) < SatTemperatureSpread &&
      std::fabs(x1 - TriplePoint) < 1 && std::fabs(x0 - TriplePoint) < 1) {
    return (x0 + x1) / 2;
  }
  SetErrorIfNone(ErrPropertyNotConverged);
  return x1;
}

VapourSat VapourSatProps(Extended T) {
  if (ErrorState > 0) return {FailedPressure, FailedEnthalpy};
  const Extended kelvin = UserToKelvin(T);
  WarnBelowAccurateRange(kelvin);
  if (kelvin < LowestCorrelated || kelvin > HighestCorrelated) {
    TemporaryObject steam(InitSteamNbs);
    VapourSat sat;
    sat.pws = steam.Call(&PropertyObject::Pressure, {{IndicatorT, T}, {IndicatorX, 1}});
    if (ErrorState <= 0) {
      sat.hg = steam.Call(&PropertyObject::Enthalpy,
                          {{IndicatorT, T}, {IndicatorP, KPaToUser(LowVapourPressure)}});
    }
    if (ErrorState <= 0) return sat;
  }
  Extended hg = Hg[0] + kelvin * (Hg[1] + kelvin * Hg[2]);
  if (OnMolarBasis()) hg *= WaterMolarMass;
  WarnAboveAccurateRange(kelvin);
  return {KPaToUser(WaterSatPressure(kelvin)), EnthalpyToUser(hg)};
}

Extended LiquidWaterEnthalpy(Extended T) {
  const Extended kelvin = UserToKelvin(T);
  if (ErrorState <= 0 && (kelvin < LowestLiquidCorrelated || kelvin > HighestCorrelated)) {
    // The steam object only checks that water exists there.
    TemporaryObject steam(InitSteamNbs);
    const Extended h = steam.Call(&PropertyObject::Enthalpy, {{IndicatorT, T}, {IndicatorX, 0}});
    if (ErrorState > 0) return h;
  }
  const Extended above = kelvin - TriplePoint;
  Extended hf = kelvin > TriplePoint ? LiquidSlope * above : IceSlope * above + IceAtTriplePoint;
  if (OnMolarBasis()) hf *= WaterMolarMass;
  WarnAboveAccurateRange(kelvin);
  return EnthalpyToUser(hf);
}

Extended AirEnthalpyHighT(Extended T) {
  if (T < 0) {
    SetErrorIfNone(ErrPropertyNotConverged);
    return 999;
  }
  return AirHighTemperatureEnthalpy(T);
}

Extended DryAirEnthalpy(Extended T) {
  const Extended kelvin = UserToKelvin(T);
  if (UnitSettings.Units == Eng) {
    return (AirEnthalpyHighT(kelvin) - AirEnthalpyHighT(ZeroFahrenheit)) * BtuPerLbmPerKJPerKg;
  }
  const Extended h = AirEnthalpyHighT(kelvin) - AirEnthalpyHighT(TriplePoint);
  return InJoules() ? h * 1000 : h;
}

Extended HumRatFromDewPoint(Extended P, Extended D) {
  const Extended pws = VapourSatProps(D).pws;
  if (ErrorState > 0) return FailedPressure;
  if (pws >= P) {
    SetErrorIfNone(ErrVaporPressureAboveTotal);
    return FailedPressure;
  }
  return WaterAirMassRatio * pws / (P - pws);
}

Extended HumRatFromWetBulb(Extended P, Extended B, Extended T) {
  const VapourSat atB = VapourSatProps(B);
  const Extended hg = VapourSatProps(T).hg;
  const Extended hf = LiquidWaterEnthalpy(B);
  if (ErrorState > 0) return FailedPressure;
  const Extended ws = WaterAirMassRatio * atB.pws / (P - atB.pws);
  const Extended k = OnMolarBasis() ? WaterMolarMass : 1;
  return (k * (DryAirEnthalpy(B) - DryAirEnthalpy(T)) + ws * (atB.hg - hf)) / (hg - hf);
}

Extended TempFromHumRatRelHum(Extended w, Extended R, Extended P) {
  // Dry air holds any w at no temperature.
  if (R <= 0) {
    SetErrorIfNone(ErrPropertyNotConverged);
    return 0;
  }
  const Extended pws = UserToKPa(w * P / (R * (w + WaterAirMassRatio)));
  const Extended T = WaterSatTemperature(300, pws);
  if (ErrorState > 0) return 0;
  return KelvinToUser(T);
}

}  // namespace zol
