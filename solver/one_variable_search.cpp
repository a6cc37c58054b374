/*
 * Finds the lowest objective value between two limits, either by shrinking the interval at a fixed
 * ratio or by fitting parabolas with golden steps as the fallback. Both searches see the model
 * only through ObjectiveAlongLine, which leaves it solved at the last abscissa tried, so each ends
 * with one more evaluation at its best point. A positive ErrorState or a pending interrupt ends
 * either loop early.
 */
#include "solver/one_variable_search.h"

#include <cmath>

#include "core/error_state.h"
#include "core/user_interrupt.h"
#include "solver/line_search.h"
#include "solver/minmax_objective.h"

namespace zol {

namespace {

// Keeps tol1 above zero when x is 0 and the relative part vanishes.
constexpr Extended AbsoluteTolerance = 1E-20L;

bool SearchStopped() { return ErrorState > 0 || InterruptRequested; }

}  // namespace

Extended SignOf(Extended a, Extended b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

Extended GoldenSectionSearch(Extended a, Extended b, Extended /*x*/, Extended& best) {
  Extended h = GoldenFraction * std::fabs(a - b);
  Extended x1 = b - h;
  Extended f1 = ObjectiveAlongLine(x1);
  Extended x2 = a + h;
  Extended f2 = ObjectiveAlongLine(x2);
  bool lastIsX2 = true;
  while (!SearchStopped() && h >= MinMaxSettings.RelConvTolerance) {
    h *= GoldenFraction;
    // One old point is reused, so each pass costs one evaluation. From 0..1 the points are 0.382
    // and 0.618; if the right one is lower, 0.382 becomes the left end, h is 0.382 and the new x2
    // is 0.764.
    if (f2 < f1) {
      const Extended oldX1 = x1;
      x1 = x2;
      f1 = f2;
      x2 = oldX1 + h;
      f2 = ObjectiveAlongLine(x2);
      lastIsX2 = true;
    } else {
      const Extended oldX2 = x2;
      x2 = x1;
      f2 = f1;
      x1 = oldX2 - h;
      f1 = ObjectiveAlongLine(x1);
      lastIsX2 = false;
    }
  }
  Extended fBest = lastIsX2 ? f2 : f1;
  best = lastIsX2 ? x2 : x1;
  const Extended fOther = lastIsX2 ? f1 : f2;
  if (fOther < fBest) {
    fBest = fOther;
    best = lastIsX2 ? x1 : x2;
  }
  ObjectiveAlongLine(best);
  return fBest;
}

Extended QuadraticSearch(Extended a, Extended b, Extended x, Extended& best) {
  const Extended lower = a, upper = b;
  const Extended tolerance = MinMaxSettings.RelConvTolerance;
  Extended fx = ObjectiveAlongLine(x);
  Extended w = x, v = x, fw = fx, fv = fx;
  Extended e = 0, d = 0;
  while (!SearchStopped()) {
    const Extended xm = (a + b) / 2;
    const Extended tol1 = tolerance * std::fabs(x) + AbsoluteTolerance;
    const Extended tol2 = 2 * tol1;
    // Holds once the farther end of a..b is within tol2 of x.
    if (std::fabs(x - xm) <= tol2 - (b - a) / 2) break;
    bool goldenStep = true;
    if (std::fabs(e) > tol1) {
      // A parabola through x, v and w; e keeps the last golden step.
      const Extended r = (x - w) * (fx - fv);
      Extended q = (x - v) * (fx - fw);
      Extended p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::fabs(q);
      // The parabola's step must be shorter than half of e and land inside a..b. When q is 0 the
      // first test holds, so p / q never divides by zero.
      if (!(std::fabs(p) >= std::fabs(q * e / 2) || p <= q * (a - x) || p >= q * (b - x))) {
        goldenStep = false;
        d = p / q;
        const Extended u = x + d;
        if (u - a < tol2 || b - u < tol2) d = SignOf(tol1, xm - x);
      }
    }
    if (goldenStep) {
      e = x < xm ? b - x : a - x;
      d = GoldenFraction * e;
    }
    const Extended u = std::fabs(d) >= tol1 ? x + d : x + SignOf(tol1, d);
    const Extended fu = ObjectiveAlongLine(u);
    // A value obtained while stopping must not move the bracket or replace x.
    if (!SearchStopped()) {
      if (fu < fx) {
        if (u >= x)
          a = x;
        else
          b = x;
        v = w, fv = fw;
        w = x, fw = fx;
        x = u, fx = fu;
      } else {
        if (u < x)
          a = u;
        else
          b = u;
        // x is the best point, w the second best and v the one before; while they still coincide,
        // u is taken in even if it is worse.
        if (fu <= fw || w == x) {
          v = w, fv = fw;
          w = u, fw = fu;
        } else if (fu <= fv || v == x || v == w) {
          v = u, fv = fu;
        }
      }
    }
    if (SearchStopped() || LineConverged(d)) break;
  }
  Extended fBest = ObjectiveAlongLine(x);
  best = x;
  // The ends of the interval as received: a minimum on a limit is found here.
  for (const Extended end : {lower, upper}) {
    const Extended fEnd = ObjectiveAlongLine(end);
    // A failed trial at an end cannot win, and a tie keeps x.
    if (!TrialFailed && fEnd < fBest) {
      fBest = fEnd;
      best = end;
    }
  }
  ObjectiveAlongLine(best);
  return fBest;
}

}  // namespace zol
