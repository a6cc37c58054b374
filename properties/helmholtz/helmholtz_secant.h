// The one-variable search of the Helmholtz flash routines: bracketed secant
// steps from two starting points, each step pulled back towards the previous
// point while it made the residual worse.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/error_state.h"
#include "core/root_step.h"
#include "core/types.h"

namespace zol {

// The residual of a point that may not be evaluated (a negative density or
// temperature): larger than any real one, so the halving pulls it back.
inline constexpr Extended NoResidual = std::numeric_limits<Extended>::max();

// How many times a step is halved towards the previous point at most.
inline constexpr int StepHalvings = 19;

// The steps of a flash search at most, and its second starting point as a
// factor of the first.
inline constexpr int FlashMaxSteps = 50;
inline constexpr Extended SecondStart = 1.01L;

struct SecantPoints {
  Extended x0 = 0, f0 = 0;  // previous point
  Extended x1 = 0, f1 = 0;  // current point
};

struct SecantRule {
  Extended tolerance = 0;     // converged when |f1| < tolerance
  int maxSteps = 50;          // steps at most
  Extended smallestStep = 0;  // also converged when a step moves x less (0: never)
  // A step whose halvings end worse than the plain secant point is undone:
  // the search stays at the previous point.
  bool undoWorseHalving = false;
};

struct SecantOutcome {
  int steps = 0;
  bool converged = false;
};

// Evaluates the two starting points.
template <class Residual>
SecantPoints StartPoints(Extended x0, Extended x1, Residual residual) {
  SecantPoints p;
  p.x0 = x0;
  p.f0 = residual(x0);
  p.x1 = x1;
  if (ErrorState <= 0) p.f1 = residual(x1);
  return p;
}

// Moves p.x1 towards a root of residual.  bound(x, previous, step) may move
// the point a secant step gives (it may not be evaluated there).  Ends converged,
// after rule.maxSteps steps, or on an error (a user interrupt among them).
// The last evaluation is always the one at the final p.x1.
template <class Residual, class Bound>
SecantOutcome SecantSearch(SecantPoints& p, SecantRule rule, Residual residual, Bound bound) {
  SecantOutcome out;
  bool bisecting = false;
  Extended fNeg = 0, xNeg = 0, fPos = 0, xPos = 0;
  while (ErrorState <= 0 && out.steps < rule.maxSteps) {
    ++out.steps;
    SafeSecantStep(out.steps == 1, p.x1, p.f1, bisecting, fNeg, xNeg, fPos, xPos, p.f0, p.x0);
    if (ErrorState > 0) break;
    p.x1 = bound(p.x1, p.x0, out.steps);
    p.f1 = residual(p.x1);
    const Extended secantResidual = p.f1;
    auto smallStep = [&] { return std::fabs(p.x1 - p.x0) < rule.smallestStep; };
    // Worse, or not a number at all.
    auto worse = [&] { return !(std::fabs(p.f1) <= std::fabs(p.f0)); };
    for (int h = 0; h < StepHalvings && ErrorState <= 0 && worse() && !smallStep(); ++h) {
      p.x1 = p.x0 + (p.x1 - p.x0) / 2;
      p.f1 = residual(p.x1);
    }
    if (ErrorState > 0) break;
    if (rule.undoWorseHalving && std::fabs(p.f1) > std::fabs(secantResidual)) {
      p.x1 = p.x0;
      p.f1 = residual(p.x1);  // evaluated again, so that its state is the last
      if (ErrorState > 0) break;
      continue;
    }
    if (std::fabs(p.f1) < rule.tolerance || smallStep()) {
      out.converged = true;
      break;
    }
  }
  return out;
}

// The point a secant step gives, unchanged.
inline Extended KeepPoint(Extended x, Extended, int) { return x; }

// A negative point becomes half the previous one.
inline Extended HalvePreviousIfNegative(Extended x, Extended previous, int) {
  return x < 0 ? previous / 2 : x;
}

}  // namespace zol
