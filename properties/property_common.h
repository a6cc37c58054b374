// What the property routines of every family share: unit factors, the help
// numbers and unit kinds that their messages name, and the unit settings they
// ask about.
#pragma once

#include <cstdint>

#include "core/property_object.h"
#include "core/settings.h"
#include "core/types.h"

namespace zol {

inline constexpr Extended KPaPerMPa = 1000;
inline constexpr Extended MicropoiseToPaS = 1E-7L;
inline constexpr Extended SixPi = 18.84955592154L;
inline constexpr Extended TwoOverPi = 0.6366197723675394L;

// The help numbers of the messages about specific heat, conductivity and
// viscosity.
inline constexpr int SpecHeatHelp = 139;
inline constexpr int ConductivityHelp = 130;
inline constexpr int ViscosityHelp = 144;

// Unit kinds of values that have no indicator of their own.
inline constexpr std::int32_t SpecificHeatKind = IndicatorS;  // kJ/kg-K, as entropy
inline constexpr std::int32_t ConductivityUnitKind = 10;
inline constexpr std::int32_t SurfaceTensionKind = 16;

inline bool OnMolarBasis() { return UnitSettings.Specific == Molar; }
inline bool InJoules() { return UnitSettings.Units == SI && UnitSettings.EUnits == Joule; }

}  // namespace zol
