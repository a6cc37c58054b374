// The NBS/NRC equation of state of water (Haar, Gallagher and Kell, 1984):
// the Helmholtz function as a base, a residual and an ideal-gas part, each in
// dimensionless form, and what follows from them at a density and
// temperature.  Units: T in K, pressure in MPa, density in g/cm3; the
// dimensional results are in m3/kg, kJ/kg and kJ/(kg K).
//
// The parts keep their last results, keyed by exact equality of T (and of
// the density for the residual part): the density iteration at one T and the
// reduced properties that follow a pressure evaluation hit them.  The keys
// are process-wide, so the routines are not reentrant.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zol {

// The base function at (rho, T).
struct SteamBaseTerms {
  Extended y = 0;   // b rho / 4
  Extended Z = 0;   // its compressibility factor
  Extended dZ = 0;  // dZ/dy
  Extended U = 0;   // U_b/RT
  Extended S = 0;   // S_b/R
};

// The residual function at (T, rho).
struct SteamResidualTerms {
  Extended Q = 0;   // its pressure, MPa
  Extended dQ = 0;  // dQ/drho
  Extended U = 0;   // U_r/RT
  Extended S = 0;   // S_r/R
};

struct SteamIdealTerms {
  Extended U = 0;  // U_i/RT
  Extended S = 0;  // S_i/R
};

struct SteamReducedTerms {
  Extended U = 0;  // U/RT
  Extended H = 0;  // H/RT
  Extended S = 0;  // S/R
};

// One phase of water in the property library's units.
struct SteamPhaseValues {
  Extended v = 0;  // m3/kg
  Extended u = 0;  // kJ/kg
  Extended h = 0;  // kJ/kg
  Extended s = 0;  // kJ/(kg K)
};

struct SteamPressureTerms {
  Extended P = 0;       // MPa
  Extended dPdRho = 0;  // MPa per g/cm3
};

// Sets every key to -999, so that the next evaluations start afresh.
void ResetSteamEquationCaches();

// b, B and their temperature derivatives at T, into their cache.
void SteamBaseParameters(Extended T);
// The base function; computes the base parameters at T first.
SteamBaseTerms SteamBaseFunction(Extended rho, Extended T);
const SteamResidualTerms& SteamResidualFunction(Extended T, Extended rho);
const SteamIdealTerms& SteamIdealFunction(Extended T);
SteamReducedTerms SteamReducedProperties(Extended rho, Extended T);

// The pressure at (rho, T) and its density derivative.
SteamPressureTerms SteamPressure(Extended rho, Extended T);
// v, u, h and s at (rho, T).
SteamPhaseValues SteamPropertiesAt(Extended rho, Extended T);

// The state at (rho, T) with what a Newton iteration in (T, rho) and the
// speed of sound need besides: the pressure's temperature derivative at
// fixed density and cv, from the temperature derivatives of the three parts.
struct SteamDerivativeTerms {
  Extended P = 0;       // MPa
  Extended dPdRho = 0;  // MPa per g/cm3
  Extended dPdT = 0;    // MPa/K
  Extended cv = 0;      // kJ/(kg K)
  SteamPhaseValues values;
};
SteamDerivativeTerms SteamDerivativesAt(Extended rho, Extended T);

// The heat capacities and the speed of sound at (rho, T), from the
// equation's derivatives; those of the last point asked are kept.  A
// failure sets ErrorState, any other ErrorState is kept.
struct SteamCaloricTerms {
  Extended cp = 0;  // kJ/(kg K)
  Extended cv = 0;  // kJ/(kg K)
  Extended w = 0;   // m/s
};
SteamCaloricTerms SteamCaloricAt(Extended rho, Extended T);

struct SteamDensityResult {
  Extended rho = 0;     // g/cm3
  Extended dPdRho = 0;  // at the last evaluation
};

// The density at which the equation gives P (MPa) at T, found by a damped
// Newton iteration from rho0 that turns plain near the root, to the
// arithmetic's resolution.  Never fails: after 31 passes it gives its last
// iterate.
SteamDensityResult SteamDensity(Extended P, Extended rho0, Extended T);

// Residual-function evaluations that missed the cache, for benchmarks.
extern std::int64_t SteamResidualEvaluations;

}  // namespace zol
