// The pairs without T, P or x (h-s, u-s, h-v, u-v, s-v): a search of the
// pressure whose every point runs the pressure solver of one of the inputs
// and compares the other input with the state it gives.
#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "properties/idealgas_steam_air/steam_newton.h"
#include "properties/idealgas_steam_air/steam_pair_solvers.h"
#include "properties/idealgas_steam_air/steam_secant_search.h"

namespace zol {

namespace {

constexpr Extended StartP = 100;        // kPa
constexpr Extended SecondStartP = 105;  // kPa
constexpr Extended LowestP = 0.001L;    // kPa
constexpr int EnergyVolumeHalvings = 9;
// After its last step an h-v or u-v search stands this close to the energy.
constexpr Extended EnergyVolumeAcceptance = 5E-5L;  // times the energy
// And an s-v search this close to the entropy.
constexpr Extended EntropyVolumeAcceptance = 5E-5L;  // times the entropy

// Runs the search of P with residual(P), which may move P.
template <class Residual>
SteamSearchPoints SearchPressureThrough(SteamSearchRule rule, Residual residual,
                                        std::int32_t& steps) {
  SteamSearchPoints p;
  p.x0 = StartP;
  p.f0 = residual(p.x0);
  p.x1 = SecondStartP;
  if (ErrorState == 0) p.f1 = residual(p.x1);
  auto keep = [](Extended P, Extended, std::int32_t) { return std::max(P, LowestP); };
  steps = 0;
  if (ErrorState == 0) SteamSecantSearch(p, steps, rule, residual, keep);
  return p;
}

// A failed search reports 210, but a user interrupt stands.
void SetNotConverged() {
  if (ErrorState != ErrUserCancelled) SetError(ErrPropertyNotConverged);
}

// A single-phase state of energy and entropy by the Newton iteration; false
// when it leaves the state to the search.
bool NewtonFromEnergyEntropy(SteamWorkingState& w, std::int32_t energyCode) {
  const Extended energy = w.input[0];
  SteamNewtonPoint point;
  Extended P = 0;
  Extended side = 0;
  if (!SteamNewtonEnabled ||
      !SteamNewtonFromEnergyEntropy(energyCode, energy, w.input[1], point, P, side)) {
    return false;
  }
  w.T = point.T;
  w.P = P;
  SteamProperty(w, energyCode) = energy;
  TakePhaseValues(w, SteamPropertiesAt(point.rho, point.T), energyCode, side);
  return true;
}

}  // namespace

void StateFromES(SteamWorkingState& w, std::int32_t energyCode) {
  if (NewtonFromEnergyEntropy(w, energyCode)) return;
  const Extended energy = w.input[0];
  const Extended s = w.input[1];
  const SteamPairSolver atPressure = energyCode == IndicatorH ? StateFromPH : StateFromPU;
  auto residual = [&](Extended P) {
    w.input = {P, energy};
    atPressure(w);
    return s - w.s;
  };
  std::int32_t steps = 0;
  SearchPressureThrough({}, residual, steps);
  w.input = {energy, s};
  if (ErrorState != 0 || steps > SteamSearchSteps) {
    w.s = s;
    w.h = energy;
    SetNotConverged();
  }
}

void StateFromEV(SteamWorkingState& w, std::int32_t energyCode) {
  const Extended energy = w.input[0];
  const Extended v = w.input[1];
  auto residual = [&](Extended P) {
    w.input = {P, v};
    StateFromPV(w);
    return energy - (energyCode == IndicatorH ? w.h : w.u);
  };
  std::int32_t steps = 0;
  const SteamSearchPoints p =
      SearchPressureThrough({.halvings = EnergyVolumeHalvings}, residual, steps);
  w.input = {energy, v};
  const bool closeEnough = std::fabs(p.f1) < EnergyVolumeAcceptance * std::fabs(energy);
  if (ErrorState != 0 || (steps > SteamSearchSteps && !closeEnough)) {
    w.h = w.u = energy;
    w.v = v;
    SetNotConverged();
  }
}

void StateFromSV(SteamWorkingState& w) {
  const Extended s = w.input[0];
  const Extended v = w.input[1];
  auto residual = [&](Extended& P) {
    w.input = {P, v};
    StateFromPV(w);
    if (ErrorState == ErrPropertyNotConverged) {
      // Start again from the saturated vapour of this volume.
      ErrorState = 0;
      w.input = {v, 1};
      StateFromVX(w);
      if (ErrorState != 0) return Extended{0};
      P = w.P;
      w.input = {P, v};
      StateFromPV(w);
    }
    return s - w.s;
  };
  std::int32_t steps = 0;
  const SteamSearchPoints p = SearchPressureThrough({}, residual, steps);
  w.input = {s, v};
  // After its last step the search keeps its state only where that state
  // has the entropy asked for; elsewhere it may lie far off.
  const bool closeEnough = std::fabs(p.f1) < EntropyVolumeAcceptance * std::fabs(s);
  if (ErrorState != 0 || (steps > SteamSearchSteps && !closeEnough)) {
    w.s = s;
    w.v = v;
    SetNotConverged();
  }
}

}  // namespace zol
