// The coefficients of the IAPWS-95 equation of water: IAPWS R6-95(2018),
// Tables 1 and 2, and Wagner and Pruss, J. Phys. Chem. Ref. Data 31 (2002).
// The tables are generated at build time from data/iapws95 by
// tools/iapws95_tables.cmake, so each number is typed once.
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"

namespace zol {

// The terms in the arithmetic Real: the tables below hold them 80-bit, and
// the evaluation in double keeps a copy rounded once (iapws95_terms.cpp).

// n delta^d tau^t
template <typename Real>
struct Iapws95PolynomialTermOf {
  Real n;
  std::int32_t d;
  Real t;
};

// n delta^d tau^t exp(-delta^c); expIndex is the place of c in
// Iapws95Data::exponentialPowers.
template <typename Real>
struct Iapws95ExponentialTermOf {
  Real n;
  std::int32_t d, t, c;
  std::int32_t expIndex;
};

// n delta^d tau^t exp(-alpha (delta - epsilon)^2 - beta (tau - gamma)^2)
template <typename Real>
struct Iapws95GaussianTermOf {
  Real n;
  std::int32_t d, t;
  Real alpha, beta, gamma, epsilon;
};

// n Delta^b delta psi, with theta = (1 - tau) + A ((delta - 1)^2)^(1/(2 beta)),
// Delta = theta^2 + B ((delta - 1)^2)^a, psi = exp(-C (delta - 1)^2 - D (tau - 1)^2)
template <typename Real>
struct Iapws95NonAnalyticTermOf {
  Real n, a, b, A, B, C, D, beta;
};

// n ln(1 - exp(-gamma tau)) of the ideal-gas part
template <typename Real>
struct Iapws95PlanckEinsteinTermOf {
  Real n, gamma;
};

using Iapws95PolynomialTerm = Iapws95PolynomialTermOf<Extended>;
using Iapws95ExponentialTerm = Iapws95ExponentialTermOf<Extended>;
using Iapws95GaussianTerm = Iapws95GaussianTermOf<Extended>;
using Iapws95NonAnalyticTerm = Iapws95NonAnalyticTermOf<Extended>;
using Iapws95PlanckEinsteinTerm = Iapws95PlanckEinsteinTermOf<Extended>;

// Room of the tables of integer powers that one evaluation fills: the data
// must fit (the generated tables assert it).
inline constexpr std::int32_t Iapws95DeltaPowerRoom = 16;
inline constexpr std::int32_t Iapws95TauPowerRoom = 51;
inline constexpr std::int32_t Iapws95ExponentialRoom = 8;

struct Iapws95Data {
  std::span<const Iapws95PolynomialTerm> polynomial;
  std::span<const Iapws95ExponentialTerm> exponential;
  std::span<const Iapws95GaussianTerm> gaussian;
  std::span<const Iapws95NonAnalyticTerm> nonAnalytic;
  // The distinct exponents c of the exponential terms, ascending.
  std::span<const std::int32_t> exponentialPowers;
  std::int32_t maxDeltaPower;  // highest d or c
  std::int32_t maxTauPower;    // highest integer t

  // alpha0 = ln delta + n1 + n2 tau + n3 ln tau + the Planck-Einstein terms
  Extended n1, n2, n3;
  std::span<const Iapws95PlanckEinsteinTerm> planckEinstein;

  Extended Tc;       // K, reducing temperature
  Extended rhoc;     // kg/m^3, reducing density
  Extended R;        // kJ/kg-K, the formulation's gas constant
  Extended M;        // kg/kmol
  Extended pc;       // MPa
  Extended Ttriple;  // K
};

extern const Iapws95Data Iapws95;

}  // namespace zol
