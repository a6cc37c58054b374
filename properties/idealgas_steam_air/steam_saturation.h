// The saturation line of water on the NBS/NRC equation, from the
// sublimation curve to the critical point.  Between 273.15 K and 646.3 K the
// pressure is the one at which liquid and vapour have equal Gibbs functions;
// below, it is the sublimation pressure over ice; above, the ancillary
// pressure with densities from two power laws.  T in K; pressures in MPa
// unless a routine says kPa.
#pragma once

#include "core/types.h"
#include "properties/idealgas_steam_air/steam_equation.h"

namespace zol {

// The failure value of the saturation routines.
inline constexpr Extended SteamSaturationFailed = 999;

struct SteamSaturation {
  Extended P = 0;           // kPa
  SteamPhaseValues liquid;  // ice below 273.15 K
  SteamPhaseValues vapour;
  Extended liquidDensity = 0;  // g/cm3, of the phase balance
  Extended vapourDensity = 0;
};

// The first guess of the saturation temperature (K) at P (MPa), a
// polynomial in ln(10 P) within 0.05 K of the line.
Extended SteamSaturationTemperatureGuess(Extended P);

// The saturation temperature at P (kPa): on the sublimation curve below
// 0.6109 kPa, otherwise by up to 12 corrections of the first guess.
// Errors: 208 below 0, 209 above 22.064 MPa; 999 after any error.
Extended SteamSaturationTemperature(Extended P);

// The densities of liquid (ice below 273.15 K) and vapour at T and P, from
// the start densities given (0: none), and the reduced Gibbs function of the
// liquid less that of the vapour (0 outside 273.15 K to 646.3 K).
Extended SteamPhaseBalance(Extended T, Extended P, Extended& liquidDensity,
                           Extended& vapourDensity);

// The saturation pressure at T, by up to 26 passes of the phase balance,
// with the two densities of the last pass.  Error 210 when it runs them all.
Extended SteamSaturationPressure(Extended T, Extended& liquidDensity, Extended& vapourDensity);

// The saturated liquid (or ice) and vapour at T.  Error 209 above 647.1421 K
// or for a result that is no number; after any error every value is 999.
SteamSaturation SteamSaturationState(Extended T);

}  // namespace zol
