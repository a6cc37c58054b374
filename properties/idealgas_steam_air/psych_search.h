// The secant search of the psychrometric operations: SafeSecantStep from two
// start points on the program-wide bracket record.  A residual may call
// operations that search themselves, so the record is kept around each
// evaluation.
#pragma once

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/root_step.h"
#include "core/types.h"
#include "properties/idealgas_steam_air/psych_state.h"

namespace zol {

struct PsychSearchRule {
  Extended tolerance = 0;  // |f| below this ends the search
  int maxPasses = 26;
  int convergedWithin = 24;  // a later stop does not count as converged
  // An error at a point is cleared once and the point moved halfway back to
  // the start (a user interrupt is never cleared).
  bool retryHalfwayOnError = false;
};

struct PsychSearchResult {
  Extended x = 0;  // the point where the search stopped
  Extended f = 0;
  bool converged = false;
  bool failed = false;  // ended by an error
  // The point of the smallest |f| met.
  Extended bestX = 0;
  Extended bestF = 1E99L;
};

// residual(x) may move x before it evaluates (and says so through x);
// afterStep(x, pass) may move the point a step gave.
template <class Residual, class AfterStep>
PsychSearchResult PsychSecantSearch(Extended start, Extended second, const PsychSearchRule& rule,
                                    Residual&& residual, AfterStep&& afterStep) {
  PsychSearchResult r;
  auto evaluate = [&](Extended& x) {
    const PsychBracketRecord kept = PsychBracket;
    Extended f = residual(x);
    if (rule.retryHalfwayOnError && ErrorState > 0 && ErrorState != ErrUserCancelled) {
      ErrorState = 0;
      x = (x + start) / 2;
      f = residual(x);
    }
    PsychBracket = kept;
    if (ErrorState <= 0 && std::fabs(f) < std::fabs(r.bestF)) {
      r.bestX = x;
      r.bestF = f;
    }
    return f;
  };
  PsychBracket = PsychBracketRecord{};
  PsychBracketRecord& b = PsychBracket;
  b.xPrev = start;
  b.fPrev = evaluate(b.xPrev);
  Extended x = second;
  for (int pass = 1; pass <= rule.maxPasses; ++pass) {
    if (ErrorState > 0) break;
    Extended f = evaluate(x);
    r.x = x;
    r.f = f;
    if (ErrorState > 0) break;
    if (std::fabs(f) < rule.tolerance) {
      r.converged = pass <= rule.convergedWithin;
      return r;
    }
    SafeSecantStep(pass == 1, x, f, b.bisecting, b.fNeg, b.xNeg, b.fPos, b.xPos, b.fPrev, b.xPrev);
    afterStep(x, pass);
  }
  r.failed = ErrorState > 0;
  return r;
}

inline void NoAdjustment(Extended&, int) {}

}  // namespace zol
