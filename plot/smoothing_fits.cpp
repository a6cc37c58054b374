/*
 * Smooths a curve in two ways, each with a fitting and an evaluating half. SplineCoefficients
 * solves a tridiagonal system for one cubic per interval, and SplineValue finds the interval of u
 * and evaluates its cubic; both need the same points, since each works out their direction anew.
 * EvalSmoothingPolynomial derives the order again from n and doSpline, so these must match the
 * order that was fitted.
 */
#include "plot/smoothing_fits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/curve_fit_1d.h"
#include "core/error_state.h"
#include "core/guarded_math.h"

namespace zol {

namespace {

// The points in ascending order, 1-based, as the spline reads them.
struct AscendingPoints {
  const Extended* X;
  const Extended* Y;
  int n;
  bool reversed;
  Extended x(int i) const { return X[reversed ? n - i : i - 1]; }
  Extended y(int i) const { return Y[reversed ? n - i : i - 1]; }
};

// The first two points alone decide the direction, so the others must run the same way. The points
// are not copied and have to outlive the result.
AscendingPoints Ascending(const Extended* X, const Extended* Y, int n) {
  return {X, Y, n, n >= 2 && X[0] > X[1]};
}

}  // namespace

void SplineCoefficients(const Extended* X, const Extended* Y, int n, bool& failed,
                        SplineCoefs& coefs) {
  failed = false;
  if (n < 2) {
    failed = true;
    return;
  }
  const AscendingPoints p = Ascending(X, Y, n);
  auto& B = coefs.B;
  auto& C = coefs.C;
  auto& D = coefs.D;
  // From here on the vectors have full length even if failed is set later, so SplineValue cannot
  // tell by their size; the caller has to check failed.
  B.assign(n + 1, 0);
  C.assign(n + 1, 0);
  D.assign(n + 1, 0);
  if (n == 2) {
    if (p.x(2) == p.x(1)) {
      failed = true;
      return;
    }
    B[1] = B[2] = (p.y(2) - p.y(1)) / (p.x(2) - p.x(1));
    return;
  }
  // Until the system is solved, D holds the interval widths, B the diagonal and C the right-hand
  // side. The points (0,0), (1,1), (2,4) solve to C = 1/3 throughout, which the last loop turns
  // into B = 0, 2, 4, C = 1 and D = 0 in each interval: x squared.
  D[1] = p.x(2) - p.x(1);
  if (D[1] == 0) {
    failed = true;
    return;
  }
  C[2] = (p.y(2) - p.y(1)) / D[1];
  for (int i = 2; i <= n - 1; ++i) {
    D[i] = p.x(i + 1) - p.x(i);
    if (D[i] == 0) {
      failed = true;
      return;
    }
    B[i] = 2 * (D[i - 1] + D[i]);
    C[i + 1] = (p.y(i + 1) - p.y(i)) / D[i];
    C[i] = C[i + 1] - C[i];
  }
  // End conditions: the third derivative of the cubic through the first
  // (last) four points.
  B[1] = -D[1];
  B[n] = -D[n - 1];
  C[1] = 0;
  C[n] = 0;
  if (n > 3) {
    C[1] = C[3] / (p.x(4) - p.x(2)) - C[2] / (p.x(3) - p.x(1));
    C[n] = C[n - 1] / (p.x(n) - p.x(n - 2)) - C[n - 2] / (p.x(n - 1) - p.x(n - 3));
    C[1] = C[1] * D[1] * D[1] / (p.x(4) - p.x(1));
    C[n] = -C[n] * D[n - 1] * D[n - 1] / (p.x(n) - p.x(n - 3));
  }
  for (int i = 2; i <= n; ++i) {
    const Extended t = D[i - 1] / B[i - 1];
    B[i] = B[i] - t * D[i - 1];
    C[i] = C[i] - t * C[i - 1];
  }
  C[n] = C[n] / B[n];
  for (int i = n - 1; i >= 1; --i) C[i] = (C[i] - D[i] * C[i + 1]) / B[i];
  // B(n) comes before the loop, which overwrites the width in D(n-1) and scales C.
  B[n] = (p.y(n) - p.y(n - 1)) / D[n - 1] + D[n - 1] * (C[n - 1] + 2 * C[n]);
  for (int i = 1; i <= n - 1; ++i) {
    B[i] = (p.y(i + 1) - p.y(i)) / D[i] - D[i] * (C[i + 1] + 2 * C[i]);
    D[i] = (C[i + 1] - C[i]) / D[i];
    C[i] = 3 * C[i];
  }
  C[n] = 3 * C[n];
  D[n] = D[n - 1];
}

Extended SplineValue(const Extended* X, const Extended* Y, int n, const SplineCoefs& coefs,
                     Extended u) {
  if (n < 1 || static_cast<int>(coefs.B.size()) < n + 1) return 0;
  const AscendingPoints p = Ascending(X, Y, n);
  // Bisects for the last x(i) not above u: with x = 0, 1, 2 and u = 1.5, i moves to 2 and then j
  // to 3. Below x(1) i stays 1; from x(n) on it is n.
  int i = 1;
  int j = n + 1;
  do {
    const int k = (i + j) / 2;
    if (u < p.x(k)) j = k;
    if (u >= p.x(k)) i = k;
  } while (j > i + 1);
  const Extended t = u - p.x(i);
  return p.y(i) + t * (coefs.B[i] + t * (coefs.C[i] + t * coefs.D[i]));
}

int SmoothingOrder(int n, int doSpline) {
  // With doSpline 253, ten points give order 3 but three points only order 2.
  return std::max(0, std::min({256 - doSpline, n - 1, MaxSmoothingOrder}));
}

bool FitSmoothingPolynomial(const Extended* X, const Extended* Y, int n, PolynomialCoefs& coefs,
                            int order) {
  // Terms above the fitted order stay zero and add nothing when evaluated.
  coefs.fill(0);
  if (n < 1) return false;
  const int m = std::max(0, std::min({order, n - 1, MaxSmoothingOrder}));
  if (m == 0) {
    Extended sum = 0;
    for (int i = 0; i < n; ++i) sum += Y[i];
    coefs[1] = sum / n;
    return true;
  }
  std::vector<double> values(2 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    values[i] = static_cast<double>(X[i]);
    values[n + i] = static_cast<double>(Y[i]);
  }
  std::vector<double> fitted(m + 1, 0.0);
  // A failed fit is recognised by a change of ErrorState, so the earlier value is kept for the
  // comparison and put back afterwards.
  const int pending = ErrorState;
  CurveFit1D("POLY" + std::to_string(m), fitted.data(), m + 1, values.data(), 2 * n);
  if (ErrorState != pending) {
    ErrorState = pending;
    return false;
  }
  for (int k = 0; k <= m; ++k) {
    if (!std::isfinite(fitted[k])) return false;
    coefs[k + 1] = fitted[k];
  }
  return true;
}

Extended EvalSmoothingPolynomial(int n, int doSpline, const PolynomialCoefs& coefs, Extended u) {
  const int m = SmoothingOrder(n, doSpline);
  Extended value = coefs[1];
  for (int k = 1; k <= m; ++k) value += coefs[k + 1] * IntPower(k, u);
  return value;
}

}  // namespace zol
