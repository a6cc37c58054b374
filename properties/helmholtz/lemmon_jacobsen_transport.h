// The viscosity and thermal conductivity of Nitrogen, Argon, Oxygen and
// Air_ha: a dilute-gas term from a collision integral, a residual term in
// reduced temperature and density, and for the conductivity the critical
// enhancement of the crossover model.  One set of routines, one set of
// coefficients a fluid.
#pragma once

#include "core/property_object.h"
#include "core/types.h"
#include "properties/helmholtz/real_fluid.h"

namespace zol {

// Whether the fluid (by name) has coefficients of this correlation.
bool HasLemmonJacobsenTransport(const RealFluid& fluid);

// At T (K) and the molar density rho (mol/dm^3), for a fluid that has them.
// The viscosity in micro-Pa s.
Extended LemmonJacobsenViscosityAt(const RealFluid& fluid, Extended T, Extended rho);

// The three terms of the conductivity in mW/m-K; the critical one takes the
// compressibility and heat capacities of the fluid's equation at the state.
struct ConductivityTerms {
  Extended dilute = 0;
  Extended residual = 0;
  Extended critical = 0;
  Extended Total() const { return dilute + residual + critical; }
};
ConductivityTerms LemmonJacobsenConductivityAt(RealFluid& fluid, Extended T, Extended rho);

// The operations (slots 16 and 17): results in the user's units, -999 for a
// quiet object and a state that cannot be fixed or is two-phase.
Extended LemmonJacobsenViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended LemmonJacobsenConductivity(RealFluid& fluid, const PropertyInputs& in);

}  // namespace zol
