// Ordinary water on the IAPWS-95 formulation, substance "Steam_IAPWS": its
// constants, its Helmholtz functions and its ancillary equations.  The
// second derivatives stay the family's numerical ones.
#pragma once

#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

inline constexpr std::int32_t SteamIapwsSubstance = 56;

class SteamIapws95 : public HelmholtzFluid {
 public:
  SteamIapws95();

  Extended Alpha0(Extended tau, Extended delta) override;
  Extended AlphaR(Extended tau, Extended delta) override;
  Extended AlphaR_delta(Extended tau, Extended delta) override;
  Extended Alpha0_tau(Extended tau, Extended delta) override;
  Extended AlphaR_tau(Extended tau, Extended delta) override;
  Extended SatPressureAnc(Extended T, Extended x) override;
  // Newton's method on the saturation-pressure ancillary; 217 and Tcrit when
  // it does not converge.
  Extended SatTemperatureAnc(Extended P, Extended x) override;
  Extended SatLiquidDensityAnc(Extended T) override;
  Extended SatVaporDensityAnc(Extended T) override;
};

}  // namespace zol
