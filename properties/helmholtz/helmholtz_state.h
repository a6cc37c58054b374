// The last state of a Helmholtz fluid, fixed from the two inputs of a
// property call, and the routine that fixes it.  The state operations read
// their value from it; the same inputs of the same substance reuse it.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

// Positions in HelmholtzState: the value at the position of an indicator code
// (T 1 .. x 7) is that property, in the user's units (h, u and s after the
// reference offsets, h, u, s and v per kmol on a molar basis).  8 and 9 are
// unused.
enum HelmholtzStatePosition : std::int32_t {
  StateT = 1,
  StateP = 2,
  StateH = 3,
  StateU = 4,
  StateS = 5,
  StateV = 6,
  StateX = 7,
  StateSubstance = 10,  // DataSubstanceNo of the fluid that fixed it
  StateReference = 11,  // that entry's reference-state choice
  StatePhaseText = 12,  // string id of the phase text
};

// Index 0 is unused.  A failed state holds 999 in positions 1 to 11; a
// forgotten one (new model, unit change) holds 0 everywhere, so no fluid's
// DataSubstanceNo matches.
extern std::array<Extended, 13> HelmholtzState;

inline constexpr Extended FailedStateValue = 999;

// The property kind of a density, for the unit conversions.
inline constexpr std::int32_t DensityKind = 15;

// Fixes the state of the fluid from two inputs (indicator codes and values in
// the user's units) into HelmholtzState, reusing the previous state when the
// same inputs of the same fluid come again.  wanted is the code of the
// property the caller reads; it may not be one of the inputs (203).  A quiet
// fluid is only checked.  On return ErrorState tells success (0) or the
// error (140 for a pressure below the range); a failed state holds 999.
void HelmholtzStateFromPair(HelmholtzFluid& fluid, std::int32_t nInputs, std::int32_t wanted,
                            std::int32_t code1, std::int32_t code2, Extended value1,
                            Extended value2);

// Fixes the state of the call's own inputs for an operation that reads no
// single value of it (h is wanted when one input is u, else u, so that the
// check against the inputs never refuses).  The fluid's Quiet flag applies.
void HelmholtzStateOfCall(HelmholtzFluid& fluid, const PropertyInputs& in);

// The quality from which a state counts as two-phase, for the properties
// that one phase alone defines: 0.001 < x < 0.999.
bool IsTwoPhaseQuality(Extended x);

// Sets 214 naming the property and the quality of the state.
void RefuseTwoPhase(const char* property, Extended x);

// The state of a transport-property correlation, in SI: T in K, rho in
// kg/m^3 (per kmol on a molar basis: the caller multiplies by Mmolar) and P
// in kPa.
struct TransportState {
  Extended T = 0;
  Extended rho = 0;
  Extended P = 0;
};

// Fixes the call's state and gives it for a transport property; a state of
// quality 0.001 < x < 0.999 gets 214 naming the property.  A quiet fluid
// returns false at once, with ErrorState untouched; a failure returns false
// with its ErrorState.
bool TransportStateInputs(HelmholtzFluid& fluid, const char* property, const PropertyInputs& in,
                          TransportState& out);

}  // namespace zol
