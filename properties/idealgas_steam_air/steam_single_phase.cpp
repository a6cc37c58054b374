#include "properties/idealgas_steam_air/steam_single_phase.h"

#include "core/error_state.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_ice.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"

namespace zol {

namespace {

constexpr Extended KPaPerMPa = 1000;
// Above the critical temperature every pressure up to this is vapour side.
constexpr Extended NoSaturationPressure = 20000;  // MPa
// The vapour's start density is P/(this T), near the ideal gas's.
constexpr Extended VapourStartFactor = 0.4L;

}  // namespace

Extended SteamStateTP(Extended P, Extended T, SteamPhaseValues& state) {
  ResetSteamEquationCaches();
  const Extended pressure = P / KPaPerMPa;
  SteamBaseParameters(T);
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
  const Extended once = SteamDensity(pressure, start, T).rho;
  state = SteamPropertiesAt(SteamDensity(pressure, once, T).rho, T);
  return side;
}

}  // namespace zol
