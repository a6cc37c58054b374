// The viscosity and conductivity correlations that most real fluids share:
// set A (polynomial dilute-gas and liquid correlations with corresponding-
// states dense-gas terms), set B (Lennard-Jones dilute gas with density
// series) and set C (set A's gas correlations with hard-sphere liquids), each
// reading its block of the fluid.  Results in the user's units; -999 for a
// quiet object or a state that cannot be fixed or is two-phase.
#pragma once

#include <cstdint>

#include "core/property_object.h"
#include "core/types.h"

namespace zol {

class RealFluid;

Extended SetAViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended SetAConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended SetBViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended SetBConductivity(RealFluid& fluid, const PropertyInputs& in);
Extended SetCViscosity(RealFluid& fluid, const PropertyInputs& in);
Extended SetCConductivity(RealFluid& fluid, const PropertyInputs& in);
// 215 naming "Conductivity" and -1, whatever the inputs.
Extended ConductivityNotAvailable();

// The forms a code selects: the dilute-gas and liquid forms of a viscosity
// code (g = Round(code/10), liquid Round(code - 10 g)) and of a conductivity
// code (gas Round(code), liquid Round((code - its integer part) 10)); Round
// takes halves to even.
struct TransportForms {
  std::int32_t gas = 0;
  std::int32_t liquid = 0;
};
TransportForms ViscosityForms(Extended code);
TransportForms ConductivityForms(Extended code);

}  // namespace zol
