#include "solver/evaluate_guarded.h"

#include <gtest/gtest.h>

#include <cfenv>

#include "core/error_state.h"
#include "tests/solver/code_builder.h"
#include "tests/solver/routed_calls.h"

namespace zol {
namespace {

// A call whose evaluation divides by zero, as a faulty special function would.
void DivideByZeroCall(EvaluationFrame& frame, int) {
  volatile Extended zero = 0;
  frame.Values[frame.Top] = frame.Values[frame.Top] / zero;
}

TEST(EvaluateGuarded, FaultsBecomeErrors) {
  struct Case {
    const char* code;
    int error;
  };
  const Case cases[] = {
      // The infinite product makes the residual and RelRes invalid operations
      // as well; the overflow came first.
      {"x 1E+3000 1E+3000 * =", 319},
      {"x 0 inf * =", 317},
      {"x 1 #227 =", 318},
      // "^" handles its own overflow: 317 from the guarded exponential.
      {"x 10 5000 ^ =", 317},
  };
  test::CodeBuilder code;
  for (const Case& c : cases) {
    test::RouteCallsTo(DivideByZeroCall);
    for (int before : {0, -2}) {  // replaces a pending warning state as well
      ErrorState = before;
      EXPECT_EQ(1, EvaluateGuarded(&code.Equation(c.code))) << c.code;
      EXPECT_EQ(c.error, ErrorState) << c.code;
      // The faults are handled: none is left for the caller.
      EXPECT_EQ(0, std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) << c.code;
    }
  }
}

TEST(EvaluateGuarded, ReplacesAnErrorOfTheEvaluation) {
  test::RouteCallsTo([](EvaluationFrame& frame, int code) {
    DivideByZeroCall(frame, code);
    ErrorState = 9;
  });
  test::CodeBuilder code;
  EXPECT_EQ(1, EvaluateGuarded(&code.Equation("x 1 #227 =")));
  EXPECT_EQ(318, ErrorState);
}

TEST(EvaluateGuardedAtStart, ResultFromTheUnsetMarkerOnIsAnOverflow) {
  test::CodeBuilder code;
  EXPECT_EQ(1, EvaluateGuardedAtStart(&code.Equation("x 9.99E+3998 =")));
  EXPECT_EQ(319, ErrorState);
  ErrorState = 0;
  EXPECT_EQ(1, EvaluateGuardedAtStart(&code.Equation("x 1E+4000 neg =")));
  EXPECT_EQ(319, ErrorState);
  ErrorState = 0;
  EXPECT_EQ(-9.98E+3998L, EvaluateGuardedAtStart(&code.Equation("x 9.98E+3998 =")));
  EXPECT_EQ(0, ErrorState);
  // The evaluation's own error stays.
  EXPECT_EQ(-999, EvaluateGuardedAtStart(&code.Equation("x 1E+4000 0 / =")));
  EXPECT_EQ(4, ErrorState);
  // Anywhere else the solver may pass through such a point and come back.
  ErrorState = 0;
  EXPECT_EQ(-1E+4000L, EvaluateGuarded(&code.Equation("x 1E+4000 =")));
  EXPECT_EQ(0, ErrorState);
}

TEST(EvaluateGuarded, OnlyThisEvaluationsFaultsCount) {
  test::CodeBuilder code;
  code.Set("x", 5);
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_OVERFLOW);
  EXPECT_EQ(3, EvaluateGuarded(&code.Equation("x 2 =")));
  EXPECT_EQ(0, ErrorState);
  // The caller's own flags are left as they were.
  EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace zol
