// The special functions behind the built-ins GAMMA_, ERF, ERFC, CHI_SQUARE,
// Probability, TAN, ARCSIN, ARCCOS and the Bessel functions.  Arguments and
// results are 80-bit reals; where these routines need pi it is the 12-digit
// EquationPi, as everywhere in the evaluator.
//
// Failures go through the error state (the first error wins) with a neutral
// result: -1 and error 226 for an integer-order Bessel argument out of range,
// -999 and error 741 for the fractional orders.  A division by zero or an
// overflow (GAMMA_ at a pole, BESSEL_I0 above 10000) is left to the
// processor's fault flags, which the guarded evaluation reports.
#pragma once

#include <optional>
#include <span>

#include "core/types.h"

namespace zol {

// Gamma(x); 1 exactly at x = 1.  A pole (0, -1, -2, ...) divides by zero.
Extended Gamma(Extended x);
// 1 / (sum of c_k x^k, k = 1..26) for |x| <= 1, the series of 1/Gamma.
Extended GammaSeries(Extended x);

// The chi-square probability P(k/2, x2/2) of x2 with k degrees of freedom;
// 0 for x2 <= 0.  k <= 0 or above 1E10 sets error 226 and gives -1.
Extended ChiSquareProbability(Extended k, Extended x2);
Extended ErrorFunction(Extended x);
Extended ComplementaryErrorFunction(Extended x);
// The probability that a normal variable of this mean and standard deviation
// lies between x1 and x2.
Extended NormalProbability(Extended x1, Extended x2, Extended mean, Extended sigma);

// tan x, with 1E+3999 at exactly pi/2.
Extended Tangent(Extended x);
// arcsin and arccos, clamping x to [-1, 1].
Extended ArcSine(Extended x);
Extended ArcCosine(Extended x);

// The integer-order Bessel functions by Abramowitz and Stegun's polynomials.
Extended BesselJ0(Extended x);
Extended BesselJ1(Extended x);
Extended BesselY0(Extended x);
Extended BesselY1(Extended x);
Extended BesselI0(Extended x);
Extended BesselI1(Extended x);
Extended BesselK0(Extended x);
Extended BesselK1(Extended x);

// The fractional orders nu >= 0 at x > 0: the functions and their
// derivatives.  On failure every member keeps -999, error 741 is set, and the
// result is false.  I (and I') lying beyond the largest number is infinite,
// without a fault: K beside it is still good.
struct BesselJYValues {
  Extended J = -999, Y = -999, JPrime = -999, YPrime = -999;
};
struct BesselIKValues {
  Extended I = -999, K = -999, IPrime = -999, KPrime = -999;
};
bool BesselJY(Extended nu, Extended x, BesselJYValues& values);
bool BesselIK(Extended nu, Extended x, BesselIKValues& values);

// Gamma1(x) = (1/Gamma(1-x) - 1/Gamma(1+x)) / 2x and
// Gamma2(x) = (1/Gamma(1-x) + 1/Gamma(1+x)) / 2 with the two reciprocals, for
// |x| <= 1/2, from their Chebyshev tables.
struct BesselGammaValues {
  Extended Gamma1 = 0, Gamma2 = 0, ReciprocalGammaPlus = 0, ReciprocalGammaMinus = 0;
};
std::optional<BesselGammaValues> BesselGammaTerms(Extended x);

// sum of c_k T_k(t), k = 0..m-1, minus c_0/2, with t = (2y - a - b)/(b - a);
// nothing when y lies outside [a, b].
std::optional<Extended> ChebyshevSum(Extended a, Extended b, std::span<const Extended> c, int m,
                                     Extended y);
// c0 + c1 t + ... + cn t^n.
Extended EvaluatePolynomial(std::span<const Extended> c, Extended t);
// Error 741 naming the "Bessel" function and its two arguments.
void ReportBesselArguments(Extended nu, Extended x);

}  // namespace zol
