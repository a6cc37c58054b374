// The flash routines: each fixes a state of a Helmholtz fluid from one pair
// of inputs, in SI with the reference offsets applied, and reports through
// ErrorState.  The phase decisions use the fluid's ancillary equations, not a
// phase equilibrium.
#pragma once

#include <cstdint>
#include <string>

#include "core/error_state.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

// Runs the flash routine of the state's input pair (codes 1 T .. 7 x, the
// first below the second): 212 for enthalpy with internal energy.  A 217
// names the two inputs.
void RunFlash(HelmholtzFluid& fluid, FlashState& state);

// At a given temperature (helmholtz_flash_tp.cpp but TV and TX).
void FlashTP(HelmholtzFluid& fluid, FlashState& state);
void FlashTH(HelmholtzFluid& fluid, FlashState& state);
void FlashTU(HelmholtzFluid& fluid, FlashState& state);
void FlashTS(HelmholtzFluid& fluid, FlashState& state);
// Temperature and specific volume: no iteration.
void FlashTV(HelmholtzFluid& fluid, FlashState& state);
// Temperature and quality: the saturated states of the ancillaries.
void FlashTX(HelmholtzFluid& fluid, FlashState& state);

// At a given pressure (helmholtz_flash_tp.cpp but PX).
void FlashPH(HelmholtzFluid& fluid, FlashState& state);
void FlashPU(HelmholtzFluid& fluid, FlashState& state);
void FlashPS(HelmholtzFluid& fluid, FlashState& state);
void FlashPV(HelmholtzFluid& fluid, FlashState& state);
// Pressure and quality: the saturation temperature of the ancillary.
void FlashPX(HelmholtzFluid& fluid, FlashState& state);

// From caloric and volumetric pairs (helmholtz_flash_pairs.cpp).
void FlashHV(HelmholtzFluid& fluid, FlashState& state);  // h or u with v
void FlashHS(HelmholtzFluid& fluid, FlashState& state);  // h or u with s
void FlashSV(HelmholtzFluid& fluid, FlashState& state);
void FlashHX(HelmholtzFluid& fluid, FlashState& state);
void FlashUX(HelmholtzFluid& fluid, FlashState& state);
void FlashSX(HelmholtzFluid& fluid, FlashState& state);
void FlashVX(HelmholtzFluid& fluid, FlashState& state);

// The pieces the flash routines share.

// An input of kind h, u, s or v on a mass basis.
Extended PerMass(const HelmholtzFluid& fluid, Extended value);

// The saturated liquid and vapour at T, from the density ancillaries, each
// at the ancillary pressure of its own side.
struct SaturatedPair {
  FlashState liquid, vapour;
};
SaturatedPair SaturatedStates(HelmholtzFluid& fluid, Extended T);

// The two-phase state of quality x at T and P, by the lever rule, with
// u = h - P v.
void LeverRule(const SaturatedPair& pair, Extended T, Extended P, Extended x, FlashState& state);

// The same with u by the lever rule and h = u + P v.
void LeverRuleOnEnergy(const SaturatedPair& pair, Extended T, Extended P, Extended x,
                       FlashState& state);

// The quality of a volume at T <= Tcrit between the saturated volumes of the
// ancillaries, or the phase flag outside them (above Tcrit: vapour).
Extended QualityOfVolume(HelmholtzFluid& fluid, Extended T, Extended v);

// The text of a temperature or pressure (kind 1 or 2) in SI, in the user's
// units with its unit, as the messages of the flash routines write it.
std::string FlashValueText(std::int32_t kind, Extended si);

// 115 naming the specific volume of the call when v (m^3/kg) is not
// positive; true then.
bool RefusedVolume(const FlashState& state, Extended v);

// Sets the error when the input is refused; true then.
inline bool Refuse(bool refused, int error) {
  if (refused) ErrorState = error;
  return refused;
}

// The text of message 217 with the call's inputs, as a warning (none while
// the block solver forms its Jacobian).
void WarnNotConverged(const HelmholtzFluid& fluid, const FlashState& state);

// 204 for a pressure on the saturation line of the temperature, both in SI.
void SaturationPressureGiven(Extended T, Extended P);

}  // namespace zol
