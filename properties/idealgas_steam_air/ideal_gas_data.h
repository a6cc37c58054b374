// The constants of Air and the 22 built-in ideal-gas species, generated at
// build time from data/ideal_gas/ (see its README for the sources) by
// tools/ideal_gas_tables.cmake.  Units: K, kPa, kJ and kmol.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zol {

// Species codes: Air is 201, the species 202 to 223.
inline constexpr std::int32_t AirSpeciesCode = 201;
inline constexpr std::int32_t FirstSpeciesCode = 201;
inline constexpr std::int32_t LastSpeciesCode = 223;
inline constexpr int SpeciesCount = LastSpeciesCode - FirstSpeciesCode + 1;

enum class HeatCapacityForm { Air, Polynomial, Hyperbolic, Constant };

// cp = c0 + c1 T + c2 T^2 + c3 T^3 + c4 T^4 + d1/T + d2/T^2, kJ/kmol-K.
struct CpPolynomial {
  Extended c0, c1, c2, c3, c4, d1, d2;
};

// cp/R = A + B (x/sinh x)^2 + D (y/cosh y)^2 + F (z/sinh z)^2, with x = C/T,
// y = E/T and z = G/T.
struct CpHyperbolic {
  Extended A, B, C, D, E, F, G;
};

// Temperatures outside [Low, High] (K) make the function warn, naming Text.
struct TemperatureRange {
  Extended Low, High;
  const char* Text;
};

struct IdealGasConstants {
  const char* Name;
  std::int32_t SpeciesCode;
  Extended MolarMass;  // kg/kmol
  Extended Tref, Pref;
  Extended href, sref;  // at Tref (and Pref), per kmol
  Extended cpref;       // for first guesses only
  Extended Rgas;
  Extended DipoleMoment;  // negative: not known
  Extended epsk;          // Lennard-Jones energy over Boltzmann's constant, K
  Extended sigmaLJ;       // Lennard-Jones diameter, 1E-10 m
  Extended MolarHFusion;  // -999: not known
  Extended TPlotMin, TPlotMax;
  HeatCapacityForm Form;
  CpPolynomial EnthalpyCp, EntropyCp;  // Polynomial; the same row but for N2
  CpHyperbolic Hyperbolic;             // Hyperbolic
  Extended ConstantCp;                 // Constant
  TemperatureRange EnthalpyRange, EntropyRange;
  // Below its range the gas warns even when quiet or over a pending error.
  bool AlwaysWarnsBelowRange;
};

// Air's ideal-gas heat capacity: below 2000 K that of Lemmon et al. (2000),
// cp/R = N1 + N2 T + N3 T^2 + N4 T^3 + N5/T^1.5 + N6 u^2 e^u/(e^u - 1)^2
// + N7 v^2 e^v/(e^v - 1)^2 + (2/3) N8 w^2 e^-w/((2/3) e^-w + 1)^2 with
// u = theta1/T, v = theta2/T, w = theta3/T; above it the fit
// cp = a1/T^3 + a2/T^2 + a3/T^1.5 + a4/T + a5/T^0.5 + a6 + a7 T in kJ/kg-K.
struct AirHeatCapacity {
  Extended N1, N2, N3, N4, N5, N6, N7, N8;
  Extended theta1, theta2, theta3;
  Extended a1, a2, a3, a4, a5, a6, a7;
};

// By species code minus FirstSpeciesCode.
extern const std::array<IdealGasConstants, SpeciesCount> IdealGasTable;
extern const AirHeatCapacity AirCp;

inline const IdealGasConstants& IdealGasConstantsOf(std::int32_t speciesCode) {
  return IdealGasTable[speciesCode - FirstSpeciesCode];
}

}  // namespace zol
