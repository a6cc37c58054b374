// The viscosity and conductivity correlations of Ammonia, Helium and
// CarbonDioxide and the viscosity of R134a, each the fluid's own.  The
// correlations work in SI on a mass basis unless a line says otherwise:
// T in K, rho in kg/m^3, P in kPa, results in Pa s and W/m-K.
#pragma once

#include "core/property_object.h"
#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

class RealFluid;

// rho in mol/dm^3.
Extended AmmoniaViscosityAt(const HelmholtzFluid& fluid, Extended T, Extended rho);
Extended AmmoniaConductivityAt(Extended T, Extended rho);
Extended HeliumViscosityAt(Extended T, Extended rho);
Extended HeliumConductivityAt(Extended T, Extended rho);
// Outside 200 K to 1500 K a warning; the value is given anyway.
Extended CarbonDioxideViscosityAt(const HelmholtzFluid& fluid, Extended T, Extended rho);
// At T, rho and the pressure P of the state, the critical enhancement from
// states of the fluid's equation around it; warnings outside 200 K to
// 1000 K and above 100 MPa.  A state that cannot be fixed leaves its error.
Extended CarbonDioxideConductivityAt(HelmholtzFluid& fluid, Extended T, Extended rho, Extended P);
// Outside 0 <= rho/rho_c <= 2.97 the error 100 and -999.
Extended R134aViscosityAt(const HelmholtzFluid& fluid, Extended T, Extended rho);

// The operations (slots 16 and 17): results in the user's units, -999 for a
// quiet object and a state that cannot be fixed or is two-phase.
Extended AmmoniaViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended AmmoniaConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended HeliumViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended HeliumConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended CarbonDioxideViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended CarbonDioxideConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended R134aViscosity(RealFluid& fluid, const PropertyInputs& in);

}  // namespace zol
