// The ancillary equation of saturated liquid water's density: IAPWS, Revised
// Supplementary Release on Saturation Properties of Ordinary Water Substance
// (1992); W. Wagner and A. Pruss, J. Phys. Chem. Ref. Data 22, 783 (1993).
// rho'/rhocrit = 1 + sum b_i theta^e_i with theta = 1 - T/Tcrit.
#pragma once

#include <array>

#include "core/types.h"

namespace zol {

inline constexpr std::array<Extended, 6> WaterLiquidDensityCoef = {
    1.99274064L, 1.09965342L, -0.510839303L, -1.75493479L, -45.5170352L, -674694.45L};
inline constexpr std::array<Extended, 6> WaterLiquidDensityExp = {1 / 3.0L,  2 / 3.0L,  5 / 3.0L,
                                                                  16 / 3.0L, 43 / 3.0L, 110 / 3.0L};

}  // namespace zol
