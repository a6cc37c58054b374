// The correlations for water and dry air that every psychrometric operation
// shares.  Inside, temperatures are in K and pressures in kPa; the functions
// that say so take and give the user's units.
#pragma once

#include "core/types.h"
#include "properties/property_common.h"

namespace zol {

// The ratio of the molar masses of water and dry air, w = 0.62198 pw/(P - pw).
inline constexpr Extended WaterAirMassRatio = 0.62198L;
inline constexpr Extended WaterMolarMass = 18.015268L;       // kg/kmol
inline constexpr Extended MoistAirGasConstant = 8.31441L;    // kJ/kmol-K
inline constexpr Extended MoistAirGasConstantEng = 1.9858L;  // Btu/lbmol-R
// Vapour per kg of dry air as vapour per kmol of dry air: 1/0.62198.
inline constexpr Extended VapourMolarFactor = 1.6077687385446477379L;

// Between the user's temperature and pressure units and K and kPa.
Extended UserToKelvin(Extended T);
Extended KelvinToUser(Extended T);
Extended UserToKPa(Extended P);
Extended KPaToUser(Extended P);

// The saturation pressure of water (kPa) at T (K): over liquid water from
// 273.15 K up, over ice below.
Extended WaterSatPressure(Extended T);

// The temperature (K) at which water's saturation pressure is p (kPa), by a
// secant search from T0 and T0 - 2; error 210 when it finds none.
Extended WaterSatTemperature(Extended T0, Extended p);

// Saturation pressure and enthalpy of saturated vapour, user's units.
struct VapourSat {
  Extended pws = 0;
  Extended hg = 0;
};

// At T in the user's units.  Outside 233 K to 373 K a temporary steam object
// answers; its error stays set.  With an error pending: pws -999, hg 1.
VapourSat VapourSatProps(Extended T);

// The enthalpy of liquid water (of ice below 273.15 K) at T, user's units.
// Outside 233.15 K to 373 K a steam object checks the state first; its error
// stays set and its value is the answer then.
Extended LiquidWaterEnthalpy(Extended T);

// The high-temperature enthalpy fit of Air (kJ/kg) at T (K); 999 and error
// 210 below 0 K.
Extended AirEnthalpyHighT(Extended T);

// The enthalpy of dry air per kg at T in the user's units: zero at 0 C in
// SI units, at 0 F in English units.
Extended DryAirEnthalpy(Extended T);

// The humidity ratio of air with dew point D at pressure P (user's units);
// error 132 when D boils at P.
Extended HumRatFromDewPoint(Extended P, Extended D);

// The humidity ratio of air of dry bulb T and wet bulb B at pressure P, from
// the enthalpy balance with saturated air at B.
Extended HumRatFromWetBulb(Extended P, Extended B, Extended T);

// The temperature (user's units) at which air of humidity ratio w at P has
// the relative humidity R; 0 when there is none.
Extended TempFromHumRatRelHum(Extended w, Extended R, Extended P);

}  // namespace zol
