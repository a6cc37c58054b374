// The state of a Martin-Hou fluid fixed from two property inputs: the working
// state in English units, the published results in the user's units, and the
// numerical tools the pair solutions share.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zol {

// The working state (R, psia, Btu/lbm, Btu/(lbm R), ft3/lbm); the quality
// holds 100 above the dome and -100 for a compressed liquid.
extern Extended MHStateT, MHStateP, MHStateH, MHStateU, MHStateS, MHStateV, MHStateX;

// Quality markers.
inline constexpr Extended MHAboveDome = 100;
inline constexpr Extended MHCompressedLiquid = -100;

// Positions in MHStateResults.
enum MHResult : std::int32_t {
  MHResultT = 0,
  MHResultP = 1,
  MHResultH = 2,
  MHResultU = 3,
  MHResultS = 4,
  MHResultV = 5,
  MHResultX = 6,
  MHResultSatP = 7,
  MHResultPhase = 11,
};
// The last state, in the user's units ([7] and [5] in English units after a
// transport request).
extern std::array<Extended, 12> MHStateResults;
// MHCurrentType of the fluid of the last state; -99 after a transport request.
extern std::int32_t MHLastStateType;
// The zeotropic flag of the call in progress (the blend variants, the dew
// curve).
extern bool MHStateZeotropic;
// The substance of the call in progress (help topic of message 209).
extern std::int32_t MHStateSubstance;

// The output codes of transport requests start here.
inline constexpr std::int32_t MHTransportOutput = 9;

// Fixes the state of the current fluid (MHCurrent) from two inputs in the
// user's units into MHStateResults; see the entry checks in the source.
void MHSolveState(std::int32_t substanceNo, bool quiet, bool zeotropic, Extended molarMass,
                  Extended pressureLimit, std::int32_t nInputs, std::int32_t output,
                  std::int32_t code1, std::int32_t code2, Extended value1, Extended value2);

// Forgets the last state: a new model starts with -999, a recompilation with
// the not-set marker, so that neither is reused.
void ResetMHStateResults(Extended marker);

// Residual of a pair solution: sought value, target, parameter.
using MHResidual = Extended (*)(Extended sought, Extended target, Extended parameter);
// Solves residual(x, a, b) = 0 for x in place by damped secant steps.
void MHSecantSolve(Extended& x, MHResidual residual, Extended tol, Extended a, Extended b);
// Bubble and dew temperatures of a pressure (equal unless zeotropic).
void MHSatTemperatures(Extended P, Extended& Tb, Extended& Td);
// From 0.95 Tc downward in steps of stepFraction Tc, at most maxSteps times,
// while |residual| decreases; the last temperature moved to.
Extended MHDescendingScan(MHResidual residual, Extended target, Extended parameter,
                          Extended stepFraction, int maxSteps);
// From v = 2 vf(T) upward by doubling, at most 16 times, while |residual|
// decreases.
Extended MHDoublingScan(MHResidual residual, Extended target, Extended T);
// Inputs equal within 1E-9, on an evaluation that may reuse a state.
bool MHNearlyEqual(Extended a, Extended b);
// u = h - J' P v of the working state.
Extended MHIntEnergy();

}  // namespace zol
