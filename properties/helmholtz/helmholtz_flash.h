// The flash routines: each fixes a state of a Helmholtz fluid from one pair
// of inputs, in SI with the reference offsets applied, and reports through
// ErrorState.  The phase decisions use the fluid's ancillary equations, not a
// phase equilibrium.
#pragma once

#include <cstdint>

#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

// Runs the flash routine of the state's input pair (codes 1 T .. 7 x, the
// first below the second): 212 for enthalpy with internal energy.  A 217
// names the two inputs.
void RunFlash(HelmholtzFluid& fluid, FlashState& state);

// Temperature and specific volume: no iteration.
void FlashTV(HelmholtzFluid& fluid, FlashState& state);
// Temperature and quality: the saturated states of the ancillaries.
void FlashTX(HelmholtzFluid& fluid, FlashState& state);
// Pressure and quality: the saturation temperature of the ancillary.
void FlashPX(HelmholtzFluid& fluid, FlashState& state);

}  // namespace zol
