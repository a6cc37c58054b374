// The units of the quantities that property functions take and return: the
// unit text of each property kind in the current unit system, and the
// conversion of one value between the user's units and the two bases that
// the property families compute in (SI: K, kPa, kJ/kg, kJ/kg-K, m^3/kg;
// English: R or F, psia, Btu/lb_m, Btu/lb_m-R, ft^3/lb_m).
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// The temperature and length relations every property family converts with.
inline constexpr Extended KelvinAtZeroCelsius = 273.15L;
inline constexpr Extended RankineAtZeroFahrenheit = 459.67L;
inline constexpr Extended RankinePerKelvin = 1.8L;
inline constexpr Extended MetresPerFoot = 0.3048L;

// Property kinds: 1 temperature, 2 pressure, 3 enthalpy, 4 internal energy,
// 5 entropy, 6 specific volume, 7 quality, 8 specific heat, 9 viscosity,
// 10 thermal conductivity, 11 wet-bulb and 12 dew-point temperature,
// 13 humidity ratio, 14 relative humidity, 15 density, 16 surface tension,
// 17 molar mass, 18 speed, 19 angle, 102 brine concentration.
// The unit text of the kind in UnitSettings; empty for kinds without one.
std::string PropertyUnitsText(std::int32_t kind);

// While clear, PropArgToSI and PropResultFromSI leave values unchanged: code
// that works in the SI base itself (an operation calling another operation
// of its own object) clears it.  Set at start-up.
extern bool PropUnitConversion;

// From the user's units to the SI base, in place.  Kinds above 18 and kinds
// without a factor are left alone; the mass or molar basis is not touched.
void PropArgToSI(std::int32_t kind, Extended& value);

// From the SI base to the user's units, in place: the inverse of
// PropArgToSI, and also specific heat (8; in SI with J the caller multiplies
// by 1000 itself), viscosity (9) and thermal conductivity (10).
void PropResultFromSI(std::int32_t kind, Extended& value);

// From the user's units to the English base, in place, whatever
// PropUnitConversion holds.  Kind 1 gives R, kind -1 gives F.  On a molar
// basis energies, entropies and volumes are divided by molarMass.  A negative
// absolute temperature sets ErrNegativeAbsoluteTemperature, a negative
// pressure ErrNegativeAbsolutePressure; the value is converted all the same.
void PropArgToEnglish(std::int32_t kind, Extended& value, Extended molarMass);

// From the English base to the user's units, in place, whatever
// PropUnitConversion holds.  Kind 1 takes R, kind -1 takes F.  Viscosity and
// conductivity go by sign: 9 and 10 take an SI value (kg/m-s, W/m-K), -9 and
// -10 an English one (lb_m/ft-hr, Btu/hr-ft-R).  On a molar basis energies,
// entropies and volumes are multiplied by molarMass.
void PropResultFromEnglish(std::int32_t kind, Extended& value, Extended molarMass);

}  // namespace zol
