// The viscosity and conductivity routines of their own of seven fluids of
// the Xenon-to-n-Hexane group: the conductivity of Benzene, Toluene and
// Isopentane (one correlation, three constant sets) and of n-Dodecane, the
// viscosity of Fluorine, Methanol, n-Dodecane and ParaHydrogen.  Each
// correlation is a function of the state in SI, which the operation calls
// after fixing the state; the operations return the user's units, or -999
// for a quiet object or a state they refuse.
#pragma once

#include "core/property_object.h"
#include "core/types.h"

namespace zol {

class RealFluid;

// The liquid 10^(a (1 - T/Tk)^(2/7) + b) and the vapour c2 T^2 + c1 T + c0.
struct LiquidVapourConductivity {
  Extended a, Tk, b, c2, c1, c0;
};
extern const LiquidVapourConductivity BenzeneConductivityConstants;
extern const LiquidVapourConductivity TolueneConductivityConstants;
extern const LiquidVapourConductivity IsopentaneConductivityConstants;

// The correlations: T in K, molar densities in kmol/m^3, mass densities in
// kg/m^3, P in kPa; viscosities in Pa s, conductivities in W/m-K.
// x is the state's quality or phase flag: up to 0.999 the liquid side.
Extended LiquidVapourConductivityAt(const LiquidVapourConductivity& c, Extended T, Extended x);
Extended FluorineGasViscosityAt(const RealFluid& fluorine, Extended T, Extended rhoMolar);
Extended MethanolLiquidViscosityAt(Extended T, Extended P);
Extended DodecaneViscosityAt(const RealFluid& dodecane, Extended T, Extended rhoMolar);
Extended DodecaneConductivityAt(const RealFluid& dodecane, Extended T, Extended rhoMolar);
Extended ParaHydrogenViscosityAt(Extended T, Extended rho);

// The operations of slots 16 and 17.
Extended BenzeneConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended TolueneConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended IsopentaneConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended FluorineViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended MethanolViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended DodecaneViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended DodecaneConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended ParaHydrogenViscosity(RealFluid& fluid, const PropertyInputs& in);

}  // namespace zol
