// The units of the quantities that property functions take and return, as
// the current unit system writes them.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// Property kinds: 1 temperature, 2 pressure, 3 enthalpy, 4 internal energy,
// 5 entropy, 6 specific volume, 7 quality, 8 specific heat, 9 viscosity,
// 10 thermal conductivity, 11 wet-bulb and 12 dew-point temperature,
// 13 humidity ratio, 14 relative humidity, 15 density, 16 surface tension,
// 17 molar mass, 18 speed, 19 angle, 102 brine concentration.
// The unit text of the kind in UnitSettings; empty for kinds without one.
std::string PropertyUnitsText(std::int32_t kind);

}  // namespace zol
