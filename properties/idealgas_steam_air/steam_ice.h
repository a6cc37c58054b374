// Ice, the condensed phase of water below 273.15 K: this program's own fits
// of its enthalpy, entropy and specific volume.  T in K.
#pragma once

#include "core/types.h"
#include "properties/idealgas_steam_air/steam_equation.h"

namespace zol {

// kJ/kg at P in MPa.
Extended IceEnthalpy(Extended T, Extended P);
// kJ/(kg K) at P in MPa.
Extended IceEntropy(Extended T, Extended P);

// Ice at T and P (kPa; raised to the sublimation pressure when below it, and
// given back so).  h and s are those at the sublimation pressure, v is
// compressed to P, and u = h - P v there.  Returns the sublimation pressure
// in MPa.
Extended IceState(Extended T, Extended& P, SteamPhaseValues& ice);

}  // namespace zol
