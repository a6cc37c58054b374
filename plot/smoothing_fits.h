// The fits a curve is smoothed with before it is drawn: the cubic spline
// through its points and the least-squares polynomial of a low order.  The
// points are x(1..n), y(1..n), passed as pointers to x(1) and y(1).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

// Between x(i) and x(i+1) the spline is y(i) + t·(B(i) + t·(C(i) + t·D(i)))
// with t = u - x(i); the vectors hold entries 1..n (entry 0 unused).
struct SplineCoefs {
  std::vector<Extended> B, C, D;
};

// Element k + 1 is the coefficient of x^k; element 0 is unused.
using PolynomialCoefs = std::array<Extended, 13>;

// The highest polynomial order fitted: CurveFit1D fits up to 8.
inline constexpr int MaxSmoothingOrder = 8;

// Fills the spline of the n points (read in reverse when x(1) > x(2), the
// coefficients then following the ascending order); failed is set when no
// spline can be made (fewer than 2 points, two neighbouring equal x).
void SplineCoefficients(const Extended* X, const Extended* Y, int n, bool& failed,
                        SplineCoefs& coefs);
// The spline's value at u; outside the data the end cubics go on.
Extended SplineValue(const Extended* X, const Extended* Y, int n, const SplineCoefs& coefs,
                     Extended u);

// The order a polynomial of DoSpline code doSpline is fitted and evaluated
// with on n points: 256 - doSpline, at most n - 1 and MaxSmoothingOrder.
int SmoothingOrder(int n, int doSpline);
// Fits the polynomial of the given order (bounded as SmoothingOrder bounds
// it; order 0 is the mean).  False when the fit failed; the error it met is
// not left pending.
bool FitSmoothingPolynomial(const Extended* X, const Extended* Y, int n, PolynomialCoefs& coefs,
                            int order);
Extended EvalSmoothingPolynomial(int n, int doSpline, const PolynomialCoefs& coefs, Extended u);

}  // namespace zol
