// The single-phase state of water at a temperature and pressure: the model
// that the input-pair solvers evaluate.
#pragma once

#include "core/types.h"
#include "properties/idealgas_steam_air/steam_equation.h"

namespace zol {

// The quality of a single-phase state: vapour side (superheated or
// supercritical), liquid side (compressed liquid or ice).
inline constexpr Extended SteamVapourSide = 100;
inline constexpr Extended SteamLiquidSide = -100;

// v, u, h and s of water at P (kPa) and T (K) into state, and the side as
// the result: vapour at or below the saturation pressure and at every
// pressure from 647.1421 K on, liquid above it, ice below 273.15 K.  When the
// saturation pressure fails (its error stands), u, h, s and the result are 0
// and v is left as it was.
Extended SteamStateTP(Extended P, Extended T, SteamPhaseValues& state);

}  // namespace zol
