// The transport correlations of the Martin-Hou refrigerants: per-fluid
// curves in temperature (K) from the record's transport fields, with a
// dense-gas term in the reduced density for the vapour, and the blends'
// own polynomials in temperature and density.
#pragma once

#include "core/types.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"

namespace zol {

// Pa s and W/(m K).  Not available (negative lower limit): 215 and 1.  A gas
// temperature outside its range adds warning 137; a liquid one is error 137
// with the result 1.
Extended MHGasViscosity(const MartinHouFluid& fluid, Extended T);
Extended MHLiquidViscosity(const MartinHouFluid& fluid, Extended T);
Extended MHGasConductivity(const MartinHouFluid& fluid, Extended T);
Extended MHLiquidConductivity(const MartinHouFluid& fluid, Extended T);

// T in R, P in psia, v in ft3/lbm, Psat in psia (negative above Tc); the
// result in the user's unit.  The fluid must be current.
Extended MHViscosityAtTP(const MartinHouFluid& fluid, Extended T, Extended P, Extended v,
                         Extended Psat);
Extended MHConductivityAtTP(const MartinHouFluid& fluid, Extended T, Extended P, Extended v,
                            Extended Psat);

// T in K, rho in kg/m^3: Pa s and W/(m K), without range checks.
Extended MHBlendViscosity(const MartinHouBlendFluid& fluid, Extended T, Extended rho);
Extended MHBlendConductivity(const MartinHouBlendFluid& fluid, Extended T, Extended rho);

}  // namespace zol
