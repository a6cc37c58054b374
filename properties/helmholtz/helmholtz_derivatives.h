// The two layers every state of the Helmholtz family stands on: numerical
// derivatives of a fluid's equation (for types without analytic ones, and
// for the second derivatives), and the evaluation of a whole state from the
// reduced pair (tau, delta), saturated and two-phase points included.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

// The working state of one state computation, in SI (K, kPa, m^3/kg, kJ/kg,
// kJ/kg-K), with the two inputs that fix it.
struct FlashState {
  Extended T = 0, P = 0, v = 0, u = 0, h = 0, s = 0;
  Extended x = 0;                      // quality 0..1, or the phase flag 100 / -100
  std::array<std::int32_t, 2> code{};  // indicator codes of the inputs
  std::array<Extended, 2> input{};     // in the user's units, as supplied
  std::array<Extended, 2> inputSI{};   // in SI, the reference offsets applied
};

// Each perturbs one argument by the factors (1 + e) and (1 - e), calls the
// fluid's own operation at both and divides the difference of the results by
// that of the perturbed arguments.
Extended NumDerivDelta(HelmholtzFluid& fluid, Extended tau, Extended delta);   // AlphaR, e 1E-4
Extended NumDeriv2Delta(HelmholtzFluid& fluid, Extended tau, Extended delta);  // AlphaR_delta
Extended NumDerivDeltaTau(HelmholtzFluid& fluid, Extended tau,
                          Extended delta);                                   // AlphaR_delta by tau
Extended NumDeriv0Tau(HelmholtzFluid& fluid, Extended tau, Extended delta);  // Alpha0
Extended NumDeriv0TauTau(HelmholtzFluid& fluid, Extended tau, Extended delta);  // Alpha0_tau
Extended NumDerivTau(HelmholtzFluid& fluid, Extended tau, Extended delta);      // AlphaR, e 1E-3
Extended NumDeriv2Tau(HelmholtzFluid& fluid, Extended tau, Extended delta);     // AlphaR_tau

// Above this tau (below a thousandth of the critical temperature) no state is
// evaluated.
inline constexpr Extended HighestTau = 1000;
// The value of u, h and s that could not be evaluated.
inline constexpr Extended NoCaloricValue = -999;

// u, h and s of one single-phase point into the state, with h = u + P v at the
// state's T and P (v is set from delta).  A tau above HighestTau gives 217
// (whatever was pending) and -999 for all three.
void CaloricProperties(HelmholtzFluid& fluid, Extended tau, Extended delta, FlashState& state);

// T, P, v, u, h and s of the point (tau, delta) into the state.  Below the
// critical temperature the ancillaries decide first: the saturated-liquid
// volume (within 1E-9 relative) and the saturated-vapour volume (1E-9 m^3/kg)
// get the ancillary pressure, and a volume between them the two-phase state
// at the ancillary pressure, with the lever rule for u and s.  The quality
// is not set.
void PropertiesFromTauDelta(HelmholtzFluid& fluid, Extended tau, Extended delta, FlashState& state);
// The same for a point the caller knows to be single-phase, well clear of
// both saturated volumes: no ancillary is asked.
void SinglePhaseFromTauDelta(HelmholtzFluid& fluid, Extended tau, Extended delta,
                             FlashState& state);

}  // namespace zol
