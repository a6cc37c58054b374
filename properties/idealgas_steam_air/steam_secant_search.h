// The search loop of the steam pair solvers: a bracketed secant search on
// one variable (a temperature or a pressure) from two start points, with
// halving towards the previous point while the residual grows.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/error_state.h"
#include "core/root_step.h"
#include "core/types.h"

namespace zol {

// The steps a search may take; a search still running at this count fails.
inline constexpr std::int32_t SteamSearchSteps = 20;
inline constexpr Extended SteamSearchTolerance = 1E-7L;  // absolute, base units
// The second start point of a search, times the first.
inline constexpr Extended SteamSecondStartFactor = 1.01L;

// Steps taken by every search since the last reset, for benchmarks.
extern std::int64_t SteamSearchStepsTaken;

struct SteamSearchRule {
  int halvings = 19;  // at most, in one step
  // The residual ends the search only after this many steps.
  std::int32_t convergedAfter = 0;
  // Halve also while the residual stays as large.
  bool halveOnEqual = false;
};

// The previous point (x0, f0) and the current one (x1, f1).
struct SteamSearchPoints {
  Extended x0 = 0;
  Extended f0 = 0;
  Extended x1 = 0;
  Extended f1 = 0;
};

// Moves points.x1 towards a root of residual until |f1| < 1E-7 (after
// rule.convergedAfter steps), until steps exceeds SteamSearchSteps, or until
// ErrorState is set (a user interrupt among them).  residual(x) may move x;
// keep(x, previous, step) may move the point a step gives.  The last
// evaluation is the one at the final x1.  The caller evaluates the two start
// points.
template <class Residual, class Keep>
void SteamSecantSearch(SteamSearchPoints& p, std::int32_t& steps, SteamSearchRule rule,
                       Residual residual, Keep keep) {
  bool bisecting = false;
  Extended fNeg = 0, xNeg = 0, fPos = 0, xPos = 0;
  steps = 0;
  while (ErrorState == 0) {
    ++steps;
    ++SteamSearchStepsTaken;
    SafeSecantStep(steps == 1, p.x1, p.f1, bisecting, fNeg, xNeg, fPos, xPos, p.f0, p.x0);
    if (ErrorState != 0) break;
    p.x1 = keep(p.x1, p.x0, steps);
    p.f1 = residual(p.x1);
    auto grew = [&] {
      const Extended now = std::fabs(p.f1), before = std::fabs(p.f0);
      return rule.halveOnEqual ? now >= before : now > before;
    };
    for (int h = 0; h < rule.halvings && ErrorState == 0 && grew(); ++h) {
      p.x1 = (p.x1 + p.x0) / 2;
      p.f1 = residual(p.x1);
    }
    if (std::fabs(p.f1) < SteamSearchTolerance && steps > rule.convergedAfter) break;
    if (steps > SteamSearchSteps) break;
  }
}

// The points a step gives, unchanged.
inline Extended SteamKeepPoint(Extended x, Extended, std::int32_t) { return x; }

}  // namespace zol
