// The solvers that find one state of water from a pair of given properties,
// and the working state they share with StateFromPair.  Everything here is
// in the property library's units: K, kPa, kJ/kg, kJ/(kg K), m3/kg.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"
#include "properties/idealgas_steam_air/steam_saturation.h"

namespace zol {

struct SteamWorkingState {
  Extended T = 0;
  Extended P = 0;
  Extended h = 0;
  Extended u = 0;
  Extended s = 0;
  Extended v = 0;
  // 0 to 1 in a two-phase state; SteamVapourSide or SteamLiquidSide in a
  // single-phase one.
  Extended x = 0;
  // Of the last saturation-pressure computation (g/cm3).
  Extended liquidDensity = 0;
  Extended vapourDensity = 0;
  bool isIce = false;  // the solid below the triple point, and at 273.15 K
  // The two given properties, the one of the smaller indicator code first.
  std::array<Extended, 2> input{};
  std::int32_t steps = 0;  // the step counter that the searches share
};

// Fills the working state from its two inputs, or sets ErrorState.
using SteamPairSolver = void (*)(SteamWorkingState&);

// Temperature and pressure: the single-phase state.  Errors: 204 when P is
// the saturation pressure of T (within 1 part in a million), 144 for a
// negative P, and those of the saturation pressure.
void StateFromTP(SteamWorkingState& w);
// Temperature and quality: the two-phase state.  Errors: 209 above the
// critical temperature, 211 for a quality outside 0 to 1.
void StateFromTX(SteamWorkingState& w);
// Pressure and quality: the two-phase state at the saturation temperature.
// Errors: 209 above 22064 kPa, 211, and those of the saturation
// temperature; after an error x is 0 and T, h, s, v and u are -999.
void StateFromPX(SteamWorkingState& w);
// Enthalpy and internal energy: refused with 212.
void RejectHU(SteamWorkingState& w);

// Temperature with h, u, s or v: the two-phase state when the property lies
// between its saturated values at T, else a search of the pressure; T-v
// evaluates a fluid state directly at rho = 1/v and searches only for ice.
// T-h refuses the liquid side with 210 without searching.  Error 210 when a
// search does not converge.
void StateFromTH(SteamWorkingState& w);
void StateFromTU(SteamWorkingState& w);
void StateFromTS(SteamWorkingState& w);
void StateFromTV(SteamWorkingState& w);
// Pressure with h, u, s or v: the two-phase state at the saturation
// temperature, else a search of the temperature.  P-v takes saturated vapour
// when its search fails within 1E-6 m3/kg of the saturated vapour volume.
void StateFromPH(SteamWorkingState& w);
void StateFromPU(SteamWorkingState& w);
void StateFromPS(SteamWorkingState& w);
void StateFromPV(SteamWorkingState& w);
// h or u with s: a search of the pressure over P-h or P-u.  210 when it
// does not converge in 21 steps; s and the energy input then stand in s and
// h.
void StateFromES(SteamWorkingState& w, std::int32_t energyCode);
// h or u with v: a search of the pressure over P-v, which after 21 steps
// still stands within 5E-5 of the energy.  210 otherwise.
void StateFromEV(SteamWorkingState& w, std::int32_t energyCode);
// s and v: a search of the pressure over P-v that keeps its last state when
// it runs its 21 steps; 210 only on an error inside.
void StateFromSV(SteamWorkingState& w);
// h, u, s or v with a quality: a search of the temperature along the
// saturation line.  Errors 211 for a quality outside 0 to 1, 210 when the
// search does not converge below the critical temperature.
void StateFromHX(SteamWorkingState& w);
void StateFromUX(SteamWorkingState& w);
void StateFromSX(SteamWorkingState& w);
void StateFromVX(SteamWorkingState& w);
// Where the v-x search starts (K): the temperature at which a vapour of
// volume v/x is saturated by the ancillary vapour pressure, 350 K for x = 0,
// 250 K for ice.
Extended VXStartTemperature(Extended v, Extended x, bool isIce);

// The saturation state at T (K) as the solvers mix it: the internal energy
// of each phase is h - P v at the saturation pressure, as in a mixture, so
// that a saturated state's own u lies on the line.  The equation's u differs
// from it by the density's convergence (some 1E-6 kJ/kg).
SteamSaturation SteamSaturationForMixing(Extended T);

// The saturated mixture at w.T from the saturation state: the quality from
// the given property of indicator code (h, u, s or v, its value in w), or
// w.x for code x.  The given property keeps its value; P becomes the
// saturation pressure unless it is given.
void MixPhases(SteamWorkingState& w, const SteamSaturation& sat, std::int32_t code,
               bool pressureGiven);

// The saturated mixture at w.T of the quality w.x, the given property of
// indicator code keeping its value: u = h - P v, or h = u + P v when u is
// given.
void MixAtQuality(SteamWorkingState& w, const SteamSaturation& sat, std::int32_t code);

// Puts the single-phase values into w, all but the property of code (h, u,
// s or v), which keeps its value there, and the side as the quality.
void TakePhaseValues(SteamWorkingState& w, const SteamPhaseValues& state, std::int32_t code,
                     Extended side);

// The property of indicator code h, u, s or v (x for any other code).
Extended& SteamProperty(SteamWorkingState& w, std::int32_t code);
// The property of indicator code h, u, s or v (v for any other code).
Extended SteamProperty(const SteamPhaseValues& p, std::int32_t code);

// True for every indicator code but T and P.
bool NotTOrP(std::int32_t code);
// True when a and b lie within 1E-9 of each other.
bool NearlyEqual(Extended a, Extended b);

}  // namespace zol
