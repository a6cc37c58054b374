// The coefficient tables of the real fluids, generated at build time from
// data/helmholtz (tools/helmholtz_tables.cmake): the residual part of each
// fluid's equation of state, with the equation's own reducing state and
// citation, and the rows of the fluids' other coefficients (constants,
// ideal-gas parts, ancillaries, surface tension, transport blocks).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/types.h"

namespace zol {

enum class ResidualKind : std::uint8_t {
  Polynomial,   // n delta^d tau^t
  Exponential,  // n delta^d tau^t exp(-delta^l)
  Gaussian,     // n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2)
  // n Delta^b delta psi, theta = (1 - tau) + A ((delta - 1)^2)^(1/(2 beta)),
  // Delta = theta^2 + B ((delta - 1)^2)^a, psi = exp(-C (delta - 1)^2 - D (tau - 1)^2)
  NonAnalytic,
  SquareGaussian,     // n delta^d tau^t exp(-gamma delta^2)
  SignedGaussian,     // n delta^d tau^t exp(phi (delta - D)^2 + beta (tau - gamma)^2)
  ScaledSquare,       // n delta^d tau^t exp(-l (FluorineDeltaScale delta)^2)
  ScaledPower,        // n delta^d tau^t exp(-(MethanolDeltaScale delta)^l)
  DoubleExponential,  // n delta^d exp(a MethanolTauScale tau - g - (k MethanolDeltaScale delta)^m)
  ExponentialDeltaTau,  // n delta^d tau^t exp(-delta^l - tau^m)
  Difference,           // n tau^t (exp(-delta^2) - 1)
};

// The coefficients are doubles: the library sums the equation in double.
struct ResidualTerm {
  ResidualKind kind = ResidualKind::Polynomial;
  double n = 0, t = 0;
  std::int32_t d = 0, l = 0;
  double eta = 0, epsilon = 0, beta = 0, gamma = 0;
  double a = 0, b = 0, A = 0, B = 0, C = 0, D = 0;
  double phi = 0, g = 0;
  std::int32_t k = 0, m = 0;
  double mTau = 0;      // the real tau exponent m of an ExponentialDeltaTau term
  bool wholeT = false;  // t is a whole number, tWhole: applied by IntPower
  std::int32_t tWhole = 0;
  // t is a whole number of eighths, tEighths: tau^t is that power of
  // tau^(1/8), which the terms of a state share (one exp, not one a term).
  bool eighthsT = false;
  std::int32_t tEighths = 0;
};

// One published residual part: tau_e = T_red/T, delta_e = rho/rho_red.
struct ResidualEquation {
  std::string_view fluid;
  std::string_view citation;
  Extended T_red;    // K
  Extended rho_red;  // kg/m^3, with the equation's molar mass
  std::span<const ResidualTerm> terms;
};

struct FluidCoefficientRow {
  std::string_view item;
  std::string_view fluid;
  std::span<const Extended> values;
};

extern const ResidualEquation kResidualEquations[];
extern const std::size_t kResidualEquationCount;
extern const FluidCoefficientRow kFluidCoefficientRows[];
extern const std::size_t kFluidCoefficientRowCount;

// The fluid's residual part; nullptr when none is built.
const ResidualEquation* FindResidualEquation(std::string_view fluid);
// The values of one item of a fluid; empty when there is no such row.
std::span<const Extended> FluidCoefficients(std::string_view item, std::string_view fluid);

}  // namespace zol
