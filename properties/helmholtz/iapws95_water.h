// Ordinary water on the IAPWS-95 formulation, substance "Steam_IAPWS": its
// constants, its Helmholtz functions and its ancillary equations (the second
// derivatives of the slots stay the family's numerical ones), and the
// operations that water computes itself: the heat capacities from the
// analytic derivatives, the surface tension, and the IAPS 1985 viscosity and
// conductivity with their critical terms.  Every routine, the family's
// shared ones included, uses the formulation's own gas constant,
// 0.46151805 kJ/kg-K, and the derived properties (sound speed, volume
// expansivity) take the analytic second derivatives too: the numerical ones
// are spoilt by the non-analytic terms near the critical point.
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
  HelmholtzTerms DerivedPropertyTerms(Extended tau, Extended delta) override;
  // In 80-bit arithmetic, and in double.
  HelmholtzTerms ResidualAlongDelta(Extended tau, Extended delta) override;
  HelmholtzTerms ResidualAlongDeltaInDouble(Extended tau, Extended delta) override;
  FlashTerms FlashTermsAt(Extended tau, Extended delta, bool withAlpha0) override;
  Extended SatPressureAnc(Extended T, Extended x) override;
  // Newton's method on the saturation-pressure ancillary; 217 and Tcrit when
  // it does not converge.
  Extended SatTemperatureAnc(Extended P, Extended x) override;
  Extended SatLiquidDensityAnc(Extended T) override;
  Extended SatVaporDensityAnc(Extended T) override;

  // cp of the state; a quiet object and a failure give -999.  cv is kept in
  // CvLast (-999 when no cp was computed).
  Extended SpecHeat(const PropertyInputs& in) override;
  // cv of the state, by SpecHeat.
  Extended Cv(const PropertyInputs& in) override;
  Extended Viscosity(const PropertyInputs& in) override;
  Extended Conductivity(const PropertyInputs& in) override;
  // Of a temperature, the only input allowed.
  Extended SurfaceTension(const PropertyInputs& in) override;

  Extended CvLast = 0;  // in the user's units

 private:
  // Both transport properties of the state; returns the one asked for.
  Extended TransportProperty(const PropertyInputs& in, bool viscosity);
};

}  // namespace zol
