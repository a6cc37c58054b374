// The coefficient record of an ideal gas: its viscosity and conductivity
// correlations with their temperature ranges, its critical and triple-point
// constants and its name.  The records of Air and the 22 built-in species
// are constant data, one per species code, shared by every object of the gas.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"
#include "properties/idealgas_steam_air/ideal_gas_data.h"

namespace zol {

struct IdealGasCoefficientRec {
  std::int32_t ViscForm;  // 0 to 5: the form of the viscosity correlation
  std::array<Extended, 6> ViscCoef;
  Extended ViscTmin, ViscTmax;  // K
  std::int32_t CondForm;        // 0, 1 or 3: the form of the conductivity correlation
  std::array<Extended, 7> CondCoef;
  Extended CondTmin, CondTmax;   // K
  Extended Tcrit;                // K; below 0.001: none
  Extended Pcrit;                // kPa; below 0.001: none
  Extended vcrit;                // m^3/kg; below 1E-9: none
  Extended AcentricFactorValue;  // below -0.5: none
  Extended Ttriple;              // K; below 0.001: none
  const char* SpeciesName;
};

// By species code minus FirstSpeciesCode.
extern const std::array<IdealGasCoefficientRec, SpeciesCount> SpeciesRecords;

// The record of a species code (201 Air, 202 to 223 the species); null for
// any other code.
const IdealGasCoefficientRec* GetSpeciesRecord(std::int32_t speciesCode);

}  // namespace zol
