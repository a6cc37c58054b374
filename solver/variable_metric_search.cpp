/*
 * Minimises the signed objective over the independent variables by a quasi-Newton search. Each
 * iteration minimises along the current direction, takes a fresh numerical gradient, corrects the
 * inverse Hessian H from the change in gradient, and multiplies H by the gradient for the next
 * direction. Trials work by writing into the variable records themselves, so the gradient code
 * restores each value and the search ends with a solve at the best point. Vectors and matrix rows
 * count from 1.
 */
#include "solver/variable_metric_search.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/user_interrupt.h"
#include "solver/line_search.h"
#include "solver/minmax_objective.h"
#include "solver/search_point.h"

namespace zol {

namespace {

constexpr Extended GradientFraction = 1E-4L;
constexpr Extended NearZeroValue = 1E-10L;
constexpr Extended InsideLimit = 1E-20L;
constexpr Extended StopFraction = 1E-7L;
constexpr Extended TinyValue = 1E-15L;
constexpr Extended TinyProduct = 1E-30L;
constexpr Extended ProductStandIn = 1E-6L;

Extended Dot(const MinMaxPoint& a, const MinMaxPoint& b, int n) {
  Extended sum = 0;
  for (int i = 1; i <= n; ++i) sum += a[i] * b[i];
  return sum;
}

// The out array must not be v itself, since each later row still reads the whole of v.
void Multiply(const InverseHessian& h, const MinMaxPoint& v, MinMaxPoint& out, int n) {
  for (int i = 1; i <= n; ++i) out[i] = Dot(h[i], v, n);
}

// The signed objective with variable i at x.
Extended ObjectiveWith(VariableRec& v, Extended x) {
  v.Value = x;
  return TrialObjective();
}

}  // namespace

Extended FiniteDifferenceStep(Extended v, Extended h, Extended lower, Extended upper) {
  Extended t = std::fabs(v) <= NearZeroValue ? h : v * (1 + h);
  if (t < lower) t = lower + InsideLimit;
  if (t > upper) t = upper - InsideLimit;
  return t;
}

void NumericalGradient(const MinMaxPoint& point, MinMaxPoint& gradient) {
  const int n = MinMaxSettings.NIndependent;
  // All variables are set before the first trial, because each trial solves with the others at
  // their place in the point.
  for (int i = 1; i <= n; ++i) {
    VariableRec& v = IndependentVariable(i);
    v.Value = std::max(v.Lower, std::min(point[i], v.Upper));
  }
  for (int i = 1; i <= n; ++i) {
    VariableRec& v = IndependentVariable(i);
    const Extended saved = v.Value;
    const Extended below = FiniteDifferenceStep(saved, -GradientFraction, v.Lower, v.Upper);
    const Extended above = FiniteDifferenceStep(saved, GradientFraction, v.Lower, v.Upper);
    const Extended fBelow = ObjectiveWith(v, below);
    const Extended fAbove = ObjectiveWith(v, above);
    // For v * v at 2 the trials at 1.9998 and 2.0002 give -0.0016 / -0.0004 = 4. A negative v
    // swaps the two sides, which changes both signs and leaves the quotient right. Equal points,
    // as when both limits coincide, would divide by zero.
    gradient[i] = below == above ? 0 : (fBelow - fAbove) / (below - above);
    v.Value = saved;
  }
}

void ResetInverseHessian(InverseHessian& h, int n) {
  for (int i = 1; i <= n; ++i) {
    h[i] = MinMaxPoint{};
    h[i][i] = 1;
  }
}

void VariableMetricSearch(int n) {
  MinMaxPoint point = SearchStartPoint();
  Extended fp = ObjectiveAtPoint(point);
  MinMaxPoint gradient{}, direction{}, oldGradient{}, dg{}, hdg{};
  NumericalGradient(point, gradient);
  InverseHessian h{};
  ResetInverseHessian(h, n);
  int counter = 0;
  for (int i = 1; i <= n; ++i) direction[i] = -gradient[i];

  while (ErrorState < 1 && !InterruptRequested) {
    ++counter;
    const Extended fret = LineMinimize(direction, point);
    // With values near 100 the search stops once the gain is about 1E-5 or less.
    if (2 * std::fabs(fret - fp) <= StopFraction * (std::fabs(fp) + std::fabs(fret) + TinyValue))
      break;
    oldGradient = gradient;
    NumericalGradient(point, gradient);
    for (int i = 1; i <= n; ++i) dg[i] = gradient[i] - oldGradient[i];
    Multiply(h, dg, hdg, n);
    Extended fac = Dot(dg, direction, n);
    Extended fae = Dot(dg, hdg, n);
    // A curvature product near zero cannot scale the update: the next
    // improving iteration restarts H instead.
    if (std::fabs(fac) < TinyProduct) {
      fac = ProductStandIn;
      counter = n + 1;
    }
    if (std::fabs(fae) < TinyProduct) {
      fae = ProductStandIn;
      counter = n + 1;
    }
    fac = 1 / fac;
    const Extended fad = 1 / fae;
    // From here dg holds the extra BFGS vector; both products above needed it as the gradient
    // change.
    for (int i = 1; i <= n; ++i) dg[i] = fac * direction[i] - fad * hdg[i];
    // With n = 3 the fourth iteration restarts H if it improved; otherwise the counter stays above
    // n and a later improving one does.
    if (counter > n && fret < fp) {
      ResetInverseHessian(h, n);
      counter = 0;
    } else {
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          h[i][j] +=
              fac * direction[i] * direction[j] - fad * hdg[i] * hdg[j] + fae * dg[i] * dg[j];
    }
    fp = fret;
    Multiply(h, gradient, direction, n);
    for (int i = 1; i <= n; ++i) direction[i] = -direction[i];
  }
  SolveAtBestPoint();
}

}  // namespace zol
