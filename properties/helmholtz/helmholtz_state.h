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

// Fixes the state of the fluid from two inputs (indicator codes and values in
// the user's units) into HelmholtzState, reusing the previous state when the
// same inputs of the same fluid come again.  wanted is the code of the
// property the caller reads; it may not be one of the inputs (203).  A quiet
// fluid is only checked.  On return ErrorState tells success (0) or the
// error (140 for a pressure below the range); a failed state holds 999.
void HelmholtzStateFromPair(HelmholtzFluid& fluid, std::int32_t nInputs, std::int32_t wanted,
                            std::int32_t code1, std::int32_t code2, Extended value1,
                            Extended value2);

}  // namespace zol
