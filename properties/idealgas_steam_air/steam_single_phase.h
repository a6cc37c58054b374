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

// The side of water at P (kPa) and T (K) from 273.151 K up when P lies
// clearly off the saturation pressure of T: more than 1 % from the
// ancillary one, which lies within 0.15 % of the phase balance's.  0 when it
// does not (and below 273.151 K, where ice begins).
Extended SteamClearSide(Extended P, Extended T);

// The density (g/cm3) of saturated liquid at T below the critical point,
// within some 0.1 %: the auxiliary equation of Wagner and Pruss (1993).
Extended SteamLiquidDensityEstimate(Extended T);

// v, u, h and s of water at P (kPa) and T (K) into state, and the side as
// the result: vapour at or below the saturation pressure and at every
// pressure from 647.1421 K on, liquid above it, ice below 273.15 K.  Away
// from the line the side and the liquid's start density come from the
// ancillary equations, near it from the phase balance.  When the
// saturation pressure fails (its error stands), u, h, s and the result are 0
// and v is left as it was.
Extended SteamStateTP(Extended P, Extended T, SteamPhaseValues& state);
// The same where the caller has SteamClearSide(P, T) already.
Extended SteamStateTP(Extended P, Extended T, Extended clearSide, SteamPhaseValues& state);

}  // namespace zol
