// The residual tables b(i, j) of the IAPS 1985 viscosity and thermal
// conductivity of ordinary water substance: IAPWS, Revised Release on the
// IAPS Formulation 1985 for the Viscosity of Ordinary Water Substance (1997,
// revised 2003), and the Revised Release on the IAPS Formulation 1985 for
// the Thermal Conductivity of Ordinary Water Substance (1998).  Generated at
// build time from data/water_transport by tools/water_transport_tables.cmake;
// every water type reads them here.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "core/types.h"

namespace zol {

// [i][j]: i the power of (1/T-bar - 1), j the power of (rho-bar - 1).
using WaterViscosityTable = std::array<std::array<Extended, 7>, 6>;
using WaterConductivityTable = std::array<std::array<Extended, 6>, 5>;

extern const WaterViscosityTable WaterViscosityResidual;
extern const WaterConductivityTable WaterConductivityResidual;

// exp(rho-bar sum b(i, j) (1/T-bar - 1)^i (rho-bar - 1)^j), the residual
// factor of either table.
template <std::size_t Rows, std::size_t Columns>
Extended WaterTransportResidualFactor(const std::array<std::array<Extended, Columns>, Rows>& b,
                                      Extended reducedT, Extended reducedRho) {
  const Extended temperatureTerm = 1 / reducedT - 1;
  const Extended densityTerm = reducedRho - 1;
  Extended sum = 0;
  Extended temperaturePower = 1;
  for (std::size_t i = 0; i < Rows; ++i) {
    Extended densityPower = 1;
    for (std::size_t j = 0; j < Columns; ++j) {
      sum += b[i][j] * temperaturePower * densityPower;
      densityPower *= densityTerm;
    }
    temperaturePower *= temperatureTerm;
  }
  return std::exp(reducedRho * sum);
}

}  // namespace zol
