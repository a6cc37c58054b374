#include "properties/idealgas_steam_air/steam_single_phase.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_ice.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "properties/property_common.h"
#include "properties/water_liquid_density_ancillary.h"

namespace zol {

namespace {

// Above the critical temperature every pressure up to this is vapour side.
constexpr Extended NoSaturationPressure = 20000;  // MPa
// The vapour's start density is P/(this T), near the ideal gas's.
constexpr Extended VapourStartFactor = 0.4L;

constexpr Extended SaturationMargin = 1E-2L;    // relative, on the pressure
constexpr Extended TriplePointMargin = 0.001L;  // K

// The fluid at P (MPa) and T on the side given, from its start density.
void FluidState(Extended pressure, Extended T, Extended start, SteamPhaseValues& state) {
  const Extended once = SteamDensity(pressure, start, T).rho;
  state = SteamPropertiesAt(SteamDensity(pressure, once, T).rho, T);
}

}  // namespace

Extended SteamClearSide(Extended P, Extended T) {
  if (T <= SteamTriplePointBoundary + TriplePointMargin) return 0;
  if (T >= SteamHighestSaturationT) return SteamVapourSide;
  const Extended saturation = SteamVapourPressure(T) * KPaPerMPa;
  if (P < saturation * (1 - SaturationMargin)) return SteamVapourSide;
  if (P > saturation * (1 + SaturationMargin)) return SteamLiquidSide;
  return 0;
}

Extended SteamLiquidDensityEstimate(Extended T) {
  constexpr Extended Tc = 647.096L;
  constexpr Extended rhoc = 0.322L;
  const Extended theta = std::max(1 - T / Tc, Extended{1E-6L});
  Extended r = 1;
  for (std::size_t i = 0; i < WaterLiquidDensityCoef.size(); ++i) {
    r += WaterLiquidDensityCoef[i] * std::pow(theta, WaterLiquidDensityExp[i]);
  }
  return rhoc * r;
}

Extended SteamStateTP(Extended P, Extended T, SteamPhaseValues& state) {
  return SteamStateTP(P, T, SteamClearSide(P, T), state);
}

Extended SteamStateTP(Extended P, Extended T, Extended clearSide, SteamPhaseValues& state) {
  ResetSteamEquationCaches();
  const Extended pressure = P / KPaPerMPa;
  SteamBaseParameters(T);
  if (clearSide != 0) {
    FluidState(pressure, T,
               clearSide == SteamVapourSide ? pressure / (VapourStartFactor * T)
                                            : SteamLiquidDensityEstimate(T),
               state);
    return clearSide;
  }
  Extended saturation = NoSaturationPressure;
  Extended liquidDensity = 0;
  Extended vapourDensity = 0;
  if (T < SteamHighestSaturationT) {
    saturation = SteamSaturationPressure(T, liquidDensity, vapourDensity);
  }
  if (ErrorState > 0) {
    state.u = state.h = state.s = 0;
    return 0;
  }
  Extended side;
  Extended start;
  if (pressure <= saturation) {
    side = SteamVapourSide;
    start = pressure / (VapourStartFactor * T);
  } else {
    side = SteamLiquidSide;
    start = liquidDensity;
    if (T < SteamTriplePointBoundary) {
      // The solid, compressed at P: its h is that at the sublimation pressure.
      Extended iceP = P;
      IceState(T, iceP, state);
      state.h = state.u + iceP * state.v;
      return side;
    }
  }
  FluidState(pressure, T, start, state);
  return side;
}

}  // namespace zol
