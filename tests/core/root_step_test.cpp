#include "core/root_step.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// The caller's side of a search: the state SafeSecantStep reads and writes.
struct Search {
  bool bisecting = false;
  Extended fNeg = 0, xNeg = 0, fPos = 0, xPos = 0, fPrev = 0, xPrev = 0;
  Extended x = 0, f = 0;

  void Step(bool first) {
    SafeSecantStep(first, x, f, bisecting, fNeg, xNeg, fPos, xPos, fPrev, xPrev);
  }
};

TEST(SafeSecantStep, SignChangeKeepsTheEstimateInsideTheBracket) {
  // f(x) = x^3 - 2x - 5 has its root near 2.0946; a sharply curved function
  // whose plain secant step would leave the bracket.
  auto residual = [](Extended x) { return x * x * x - 2 * x - 5; };
  Search s;
  s.x = 3;
  s.f = residual(s.x);
  s.xPrev = 10;
  s.fPrev = residual(s.xPrev);
  s.Step(true);
  for (int k = 0; k < 60 && std::fabs(s.f = residual(s.x)) > 1E-15L; ++k) {
    if (s.fPos > 0 && s.fNeg < 0) {
      Extended low = std::fmin(s.xPos, s.xNeg), high = std::fmax(s.xPos, s.xNeg);
      s.Step(false);
      EXPECT_GE(s.x, low) << "step " << k;
      EXPECT_LE(s.x, high) << "step " << k;
    } else {
      s.Step(false);
    }
  }
  EXPECT_NEAR(double(s.x), 2.0945514815423265, 1E-12);
  EXPECT_EQ(ErrorState, 0);
}

TEST(SafeSecantStep, EqualResidualsForceBisection) {
  Search s;
  s.fNeg = -1;
  s.xNeg = 0;
  s.fPos = 1;
  s.xPos = 4;
  s.xPrev = 3;
  s.fPrev = 0.5L;
  s.x = 1;
  s.f = 0.5L;
  s.Step(false);
  EXPECT_TRUE(s.bisecting);
  EXPECT_EQ(s.x, 0.5L);  // midpoint of the bracket [0, 1] after recording x = 1
  // The current point moved to the better end of the bracket.
  EXPECT_EQ(s.xPrev, 1);
  EXPECT_EQ(s.fPrev, 0.5L);
}

TEST(SafeSecantStep, SecantStepOutsideTheBracketBisects) {
  Search s;
  s.fNeg = -1;
  s.xNeg = 0;
  s.fPos = 2;
  s.xPos = 1;
  s.xPrev = 1;
  s.fPrev = 2;
  s.x = 0.9L;
  s.f = 1.99L;  // nearly flat: the secant shoots far below 0
  s.Step(false);
  EXPECT_TRUE(s.bisecting);
  EXPECT_EQ(s.x, (0.9L + 0) / 2);
}

TEST(SafeSecantStep, InterruptShowsAsErrorAfterTheStep) {
  test::FakeUI().interruptAfterPolls = 0;
  Search s;
  s.x = 1;
  s.f = 1;
  s.Step(true);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
}

}  // namespace
}  // namespace zol
