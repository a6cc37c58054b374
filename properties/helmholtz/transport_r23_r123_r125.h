// The viscosity and conductivity of R23, R123 and R125, three fluids of the
// Cyclohexane-to-Dimethylether group that carry no transport block.  Each
// correlation is a function of the state in SI, which the operation calls
// after fixing the state; the operations return the user's units, or -999
// for a quiet object or a state that cannot be fixed or is two-phase.
#pragma once

#include "core/property_object.h"
#include "core/types.h"

namespace zol {

class RealFluid;

// T in K; R23's and R125's densities in kmol/m^3, R123's in kg/m^3;
// viscosities in Pa s, conductivities in W/m-K.
Extended R23ViscosityAt(const RealFluid& r23, Extended T, Extended rhoMolar);
Extended R23ConductivityAt(Extended T, Extended rhoMolar);
Extended R123ViscosityAt(Extended T, Extended rho);
Extended R123ConductivityAt(Extended T, Extended rho);
Extended R125ViscosityAt(const RealFluid& r125, Extended T, Extended rhoMolar);
Extended R125ConductivityAt(Extended T, Extended rhoMolar);

// The operations of slots 16 and 17.  R123's warn outside 253 K to 425 K.
Extended R23Viscosity(RealFluid& fluid, const PropertyInputs& in);
Extended R23Conductivity(RealFluid& fluid, const PropertyInputs& in);
Extended R123Viscosity(RealFluid& fluid, const PropertyInputs& in);
Extended R123Conductivity(RealFluid& fluid, const PropertyInputs& in);
Extended R125Viscosity(RealFluid& fluid, const PropertyInputs& in);
Extended R125Conductivity(RealFluid& fluid, const PropertyInputs& in);

}  // namespace zol
