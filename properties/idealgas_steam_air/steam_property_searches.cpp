// The pairs of a temperature or a pressure with h, u, s or v: a two-phase
// test on the saturated values, else a search of the other of T and P with
// the single-phase state as the model.
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "properties/idealgas_steam_air/steam_newton.h"
#include "properties/idealgas_steam_air/steam_pair_solvers.h"
#include "properties/idealgas_steam_air/steam_secant_search.h"
#include "properties/idealgas_steam_air/steam_single_phase.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"

namespace zol {

namespace {

// Above the critical temperature the pressure search starts here.
constexpr Extended SupercriticalStartP = 500;  // kPa
constexpr Extended VapourSideStartP = 0.9L;    // times the saturation pressure
constexpr Extended LiquidSideStartP = 5;       // likewise
// From this pressure up the temperature search starts at 400 K untested.
constexpr Extended HighSearchPressure = 22050;  // kPa
constexpr Extended HighPressureStartT = 400;    // K
constexpr Extended VapourSideStartT = 1.1L;     // times the saturation temperature
constexpr Extended LiquidSideStartT = 0.95L;    // likewise
// A P-v search that fails this close to saturated vapour takes it.
constexpr Extended SaturatedVapourBand = 1E-6L;  // m3/kg

// The single-phase state at P and T into w, all but the property of code,
// whose value is returned.
Extended EvaluateAt(SteamWorkingState& w, Extended P, Extended T, std::int32_t code) {
  SteamPhaseValues state = {w.v, w.u, w.h, w.s};
  const Extended side = SteamStateTP(P, T, state);
  TakePhaseValues(w, state, code, side);
  return SteamProperty(state, code);
}

// The residual of the property of code as a function of the sought
// variable, from the start point x0 and 1.01 x0; x is the point found.
template <class Residual>
bool Search(SteamWorkingState& w, std::int32_t code, Extended x0, Residual residual, Extended& x) {
  SteamSearchPoints p;
  p.x0 = x0;
  p.f0 = residual(x0);
  p.x1 = SteamSecondStartFactor * x0;
  if (ErrorState == 0) p.f1 = residual(p.x1);
  if (ErrorState != 0) return false;
  // A v of a liquid differs by little over the whole search: it takes a few
  // steps before its residual can end it.
  const SteamSearchRule rule = {.convergedAfter = code == IndicatorV ? 3 : 0};
  SteamSecantSearch(p, w.steps, rule, residual, SteamKeepPoint);
  if (ErrorState != 0) return false;
  if (w.steps >= SteamSearchSteps) {
    SetError(ErrPropertyNotConverged);
    return false;
  }
  x = p.x1;
  return true;
}

// The pressure at w.T at which the property of code takes its value in w.
void SearchPressure(SteamWorkingState& w, std::int32_t code, Extended P0) {
  const Extended target = SteamProperty(w, code);
  auto residual = [&](Extended P) { return target - EvaluateAt(w, P, w.T, code); };
  Search(w, code, P0, residual, w.P);
}

// The temperature at w.P at which the property of code takes its value in w.
void SearchTemperature(SteamWorkingState& w, std::int32_t code, Extended T0) {
  const Extended target = SteamProperty(w, code);
  auto residual = [&](Extended T) { return target - EvaluateAt(w, w.P, T, code); };
  Search(w, code, T0, residual, w.T);
}

// The single-phase state at w.P whose property of code (not v) is its value
// in w, by the Newton iteration; false when the iteration leaves it to the
// saturation test and the search.  A state it answers lies clearly off the
// saturation line, where the test finds no two-phase state and the search
// converges to the same state.
bool NewtonAtPressure(SteamWorkingState& w, std::int32_t code) {
  if (!SteamNewtonEnabled || code == IndicatorV || !(w.P > 0)) return false;
  const Extended target = SteamProperty(w, code);
  SteamNewtonPoint start = SteamStartAtPressure(w.P, code, target);
  Extended side = 0;
  if (!SteamNewtonAtPressure(w.P, code, target, side, start)) return false;
  w.T = start.T;
  TakePhaseValues(w, SteamPropertiesAt(start.rho, start.T), code, side);
  return true;
}

// A single-phase state of given T and v is the equation's at rho = 1/v; only
// the solid, below the triple point on the liquid side, needs the search.
void StateAtVolume(SteamWorkingState& w, Extended side) {
  const Extended rho = 0.001L / w.v;  // g/cm3
  w.P = SteamPressure(rho, w.T).P * 1000;
  const SteamPhaseValues state = SteamPropertiesAt(rho, w.T);
  w.u = state.u;
  w.h = state.h;
  w.s = state.s;
  w.x = side;
}

bool SolidSide(const SteamWorkingState& w, Extended side) {
  return side == SteamLiquidSide &&
         (w.T < SteamTriplePointBoundary || (w.isIce && w.T == SteamTriplePointBoundary));
}

bool Between(Extended y, const SteamSaturation& sat, std::int32_t code) {
  return SteamProperty(sat.liquid, code) <= y && y <= SteamProperty(sat.vapour, code);
}

void StateAtTemperature(SteamWorkingState& w, std::int32_t code) {
  w.T = w.input[0];
  const Extended y = w.input[1];
  SteamProperty(w, code) = y;
  Extended P0 = SupercriticalStartP;
  Extended side = SteamVapourSide;
  if (w.T <= SteamCriticalT) {
    const SteamSaturation sat = SteamSaturationForMixing(w.T);
    if (ErrorState > 0) return;
    if (Between(y, sat, code)) {
      MixPhases(w, sat, code, false);
      return;
    }
    if (y > SteamProperty(sat.vapour, code)) {
      P0 = VapourSideStartP * sat.P;
    } else if (code == IndicatorH) {
      // No compressed liquid from T and h.
      SetError(ErrPropertyNotConverged);
      return;
    } else {
      P0 = LiquidSideStartP * sat.P;
      side = SteamLiquidSide;
    }
  }
  if (code == IndicatorV && !SolidSide(w, side)) {
    StateAtVolume(w, side);
    return;
  }
  SearchPressure(w, code, P0);
}

void StateAtPressure(SteamWorkingState& w, std::int32_t code) {
  w.P = w.input[0];
  const Extended y = w.input[1];
  SteamProperty(w, code) = y;
  if (NewtonAtPressure(w, code)) return;
  if (w.P >= HighSearchPressure) {
    SearchTemperature(w, code, HighPressureStartT);
    return;
  }
  const Extended saturationT = SteamSaturationTemperature(w.P);
  if (ErrorState > 0) return;
  const SteamSaturation sat = SteamSaturationForMixing(saturationT);
  if (ErrorState > 0) return;
  if (Between(y, sat, code)) {
    w.T = saturationT;
    MixPhases(w, sat, code, true);
    return;
  }
  const bool vapourSide = y > SteamProperty(sat.vapour, code);
  SearchTemperature(w, code, (vapourSide ? VapourSideStartT : LiquidSideStartT) * saturationT);
  if (code == IndicatorV && vapourSide && ErrorState == ErrPropertyNotConverged &&
      std::fabs(y - sat.vapour.v) < SaturatedVapourBand) {
    ErrorState = 0;
    w.T = saturationT;
    w.x = 1;
    w.h = sat.vapour.h;
    w.s = sat.vapour.s;
    w.u = w.h - w.P * w.v;
  }
}

}  // namespace

void StateFromTH(SteamWorkingState& w) { StateAtTemperature(w, IndicatorH); }
void StateFromTU(SteamWorkingState& w) { StateAtTemperature(w, IndicatorU); }
void StateFromTS(SteamWorkingState& w) { StateAtTemperature(w, IndicatorS); }
void StateFromTV(SteamWorkingState& w) { StateAtTemperature(w, IndicatorV); }

void StateFromPH(SteamWorkingState& w) { StateAtPressure(w, IndicatorH); }
void StateFromPU(SteamWorkingState& w) { StateAtPressure(w, IndicatorU); }
void StateFromPS(SteamWorkingState& w) { StateAtPressure(w, IndicatorS); }
void StateFromPV(SteamWorkingState& w) { StateAtPressure(w, IndicatorV); }

}  // namespace zol
