// The coefficient tables of the special functions, generated at build time
// from data/gamma_bessel (see its README for the sources) by
// tools/gamma_bessel_tables.cmake.
#pragma once

#include <span>

#include "core/types.h"

namespace zol {

// c_1 .. c_26 of 1/Gamma(x) = sum of c_k x^k (Abramowitz and Stegun 6.1.34),
// the exact Taylor coefficients rather than the handbook's printed digits.
extern const std::span<const Extended> GammaSeriesCoefficients;

// The Chebyshev coefficients of Gamma1 (7, padded to 8 with a zero) and
// Gamma2 (8) in y = 8x^2 - 1, as Numerical Recipes (2nd edition, 6.7) prints
// them.
extern const std::span<const Extended> ChebyshevGamma1;
extern const std::span<const Extended> ChebyshevGamma2;

// Abramowitz and Stegun's polynomial approximations of the integer-order
// Bessel functions, coefficients c0, c1, ... of each.  9.4.3 and 9.4.6 have
// two parts: [0] the modulus f, [1] the phase theta - x.
extern const std::span<const Extended> Formula9_4_1;
extern const std::span<const Extended> Formula9_4_2;
extern const std::span<const Extended> Formula9_4_3[2];
extern const std::span<const Extended> Formula9_4_4;
extern const std::span<const Extended> Formula9_4_5;
extern const std::span<const Extended> Formula9_4_6[2];
extern const std::span<const Extended> Formula9_8_1;
extern const std::span<const Extended> Formula9_8_2;
extern const std::span<const Extended> Formula9_8_3;
extern const std::span<const Extended> Formula9_8_4;
extern const std::span<const Extended> Formula9_8_5;
extern const std::span<const Extended> Formula9_8_6;
extern const std::span<const Extended> Formula9_8_7;
extern const std::span<const Extended> Formula9_8_8;

}  // namespace zol
