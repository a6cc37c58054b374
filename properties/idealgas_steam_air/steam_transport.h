// The IAPS 1985 viscosity and thermal conductivity of water in English base
// units, from the reduced temperature (T / 647.27 K) and the reduced density
// (rho / 317.763 kg/m3), without the critical enhancement.
#pragma once

#include "core/types.h"

namespace zol {

// lbm/ft-h
Extended SteamViscosityEnglish(Extended reducedT, Extended reducedRho);
// Btu/h-ft-F
Extended SteamConductivityEnglish(Extended reducedT, Extended reducedRho);

}  // namespace zol
