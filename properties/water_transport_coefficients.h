// The residual tables b(i, j) of the IAPS 1985 viscosity and thermal
// conductivity of ordinary water substance: IAPWS, Revised Release on the
// IAPS Formulation 1985 for the Viscosity of Ordinary Water Substance (1997,
// revised 2003), and the Revised Release on the IAPS Formulation 1985 for
// the Thermal Conductivity of Ordinary Water Substance (1998).  Generated at
// build time from data/water_transport by tools/water_transport_tables.cmake;
// every water type reads them here, with the dilute-gas terms and the
// surface tension that the water types share.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "core/guarded_math.h"
#include "core/types.h"

namespace zol {

// The reducing density of both properties, kg/m^3.
inline constexpr Extended WaterTransportReducingDensity = 317.763L;

// a1..a3 of the dilute-gas terms; a0 is 1.
using WaterDiluteGasCoefficients = std::array<Extended, 3>;
inline constexpr WaterDiluteGasCoefficients WaterViscosityDiluteGas = {0.978197L, 0.579829L,
                                                                       -0.202354L};
inline constexpr WaterDiluteGasCoefficients WaterConductivityDiluteGas = {6.978267L, 2.599096L,
                                                                          -0.998254L};

// sqrt(T-bar) / (1 + a1/T-bar + a2/T-bar^2 + a3/T-bar^3), the dilute-gas
// term of either property.
inline Extended WaterDiluteGasTerm(Extended reducedT, const WaterDiluteGasCoefficients& a) {
  return std::sqrt(reducedT) / (1 + a[0] / reducedT + a[1] / (reducedT * reducedT) +
                                a[2] / (reducedT * reducedT * reducedT));
}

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

// The surface tension of water against its vapour at T (K), in N/m, on the
// IAPWS form 0.2358 tau^1.256 (1 - 0.625 tau), tau reduced by 647.27 K;
// 0 from T = 0.999686 x 647.27 K on.
inline Extended WaterSurfaceTension(Extended T) {
  const Extended y = (0.999686L - T / 647.27L) / 0.999686L;
  return 0.2358L * Power(1.256L, y) * (1 - 0.625L * y);
}

}  // namespace zol
