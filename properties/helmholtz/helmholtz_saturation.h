// The shared routines behind the saturation slots of the real-fluid types:
// an ancillary density refined against the equation of state, and the
// inversion of the saturation-pressure ancillary.
#pragma once

#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

// The density at T (K) near rhoGuess (kg/m^3), on the liquid branch for
// x <= 0 and on the vapour branch for x >= 1, at which the equation of state
// gives the ancillary saturation pressure; rhoGuess when it cannot improve it.
// Reports nothing.
Extended RefineSaturatedDensity(HelmholtzFluid& fluid, Extended T, Extended rhoGuess, Extended x);

// The temperature (K) at which the saturation-pressure ancillary of side x
// equals P (kPa), by a secant search that never evaluates the ancillary above
// the critical temperature.  Clears a pending error first; 210 when it does
// not converge.
Extended SatTemperatureBySecant(HelmholtzFluid& fluid, Extended P, Extended x);

}  // namespace zol
