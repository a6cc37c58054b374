// Newton iterations in temperature and density on the equation of state,
// for the pair solvers that would otherwise search one whole state after
// another: a pressure with h, u or s, and h or u with s.  Each step takes
// one evaluation of the equation with its derivatives.  The iterations
// answer only single-phase fluid states they can place on a side of the
// saturation line with certainty; for everything else they report failure
// and the caller's search answers.  Units: T in K, density in g/cm3,
// pressure in kPa, h and u in kJ/kg, s in kJ/(kg K).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zol {

// Newton steps taken and iterations that gave up, since the last reset,
// for benchmarks.
extern std::int64_t SteamNewtonStepsTaken;
extern std::int64_t SteamNewtonFailures;
// Off, every pair solver searches as it did before the iterations existed;
// tests compare the two.
extern bool SteamNewtonEnabled;

struct SteamNewtonPoint {
  Extended T = 0;    // K
  Extended rho = 0;  // g/cm3
};

// Where the iteration at pressure P (kPa) for the property of indicator code
// (h, u or s) starts: near saturated vapour when the target lies above that
// property there, else in the liquid.
SteamNewtonPoint SteamStartAtPressure(Extended P, std::int32_t code, Extended target);

// The state at pressure P (kPa) whose property of indicator code (h, u or
// s) is target, from the start point: true with the converged point and its
// side (SteamVapourSide or SteamLiquidSide).  A side given (not 0) must be
// the one found.  Fails, leaving ErrorState as it was, when it does not
// converge, when it leaves the stable fluid, or when the state lies at the
// ice or so near the saturation line that its side is uncertain.
bool SteamNewtonAtPressure(Extended P, std::int32_t code, Extended target, Extended& side,
                           SteamNewtonPoint& point);

// The single-phase state of energy (h or u, by indicator code) and entropy
// s, from a start of its own: true with the converged point, its pressure
// (kPa) and its side.  Fails as above, and so for a two-phase state.
bool SteamNewtonFromEnergyEntropy(std::int32_t energyCode, Extended energy, Extended s,
                                  SteamNewtonPoint& point, Extended& P, Extended& side);

}  // namespace zol
