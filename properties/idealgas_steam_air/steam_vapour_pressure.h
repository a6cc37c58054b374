// The ancillary vapour pressure of water, with the sublimation pressure over
// ice below 273.15 K: the start of every saturation search, and the whole
// answer near the critical point and below the triple point.  T in K,
// pressure in MPa.
#pragma once

#include "core/types.h"

namespace zol {

inline constexpr Extended SteamTriplePointBoundary = 273.15L;  // K: ice below
inline constexpr Extended SteamNearCriticalBoundary = 646.3L;  // K: no phase balance above
// Every temperature that must stay below the critical point is held here.
inline constexpr Extended SteamHighestSaturationT = 647.1421L;  // K

// The saturation pressure of the vapour-pressure equation, or the
// sublimation pressure below 273.15 K.
Extended SteamVapourPressure(Extended T);

// T dPs/dT of the vapour-pressure equation (MPa), whatever T is.
Extended SteamVapourPressureSlope(Extended T);

// The temperature at which the sublimation pressure is P (MPa), by a secant
// search; ErrorState 210 when it runs its 21 passes.
Extended SteamSublimationTemperature(Extended P);

}  // namespace zol
