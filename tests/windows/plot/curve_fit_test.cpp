// The curve-fit computations against values computed independently: exact
// rational arithmetic for the polynomials, 40-digit logarithms for the
// log-based kinds, and Gauss-Newton with the analytic Jacobian for the user
// equation.
#include "windows/plot/curve_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compiler/variables.h"
#include "core/curve_fit_info.h"
#include "core/error_state.h"
#include "core/recording_user_interface.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "tests/windows/plot/curve_fit_points.h"

namespace zol {
namespace {

using test::kPolyX;
using test::kPolyY;
// These points suit the exponential kind, which takes the logarithm of Y and so needs every Y
// above 0. They cannot serve the power kind, which refuses their X of 0; the power and logarithmic
// cases below therefore start at X = 1.
const std::vector<Extended> kExpX{0, 1, 2, 3, 4, 5};
const std::vector<Extended> kExpY{1.0L, 1.7L, 2.6L, 4.6L, 7.3L, 12.5L};

// One CurveFitState lives through a whole test, so a refused fit can be seen to leave earlier
// results alone. A user equation has to pass UserEquation before Parameter can set its guesses,
// and only then can Fit be called with kind 5. The kind, order, iteration limit and tolerance
// travel through the global CurveFitInfo.
class CurveFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    FormatInfo.Sounds = {0, 1, 4, 11, 12, 3};
  }
  void TearDown() override { SetUserInterface(nullptr); }

  // Fits the points with the kind and order; the state keeps the arrays.
  CurveFitState& Fit(int kind, int order, std::vector<Extended> xs, std::vector<Extended> ys) {
    // The points are moved into fixture members because the state keeps only pointers to them.
    // Pointers to the arguments would dangle once this method returns.
    x = std::move(xs);
    y = std::move(ys);
    CurveFitInfo.Button = kind;
    CurveFitInfo.PolyOrder = order;
    fit.X = &x;
    fit.Y = &y;
    fit.N = static_cast<std::int32_t>(x.size());
    FitCurvePoints(fit);
    return fit;
  }

  // Sets up the user equation with X and Y as the axis names.
  bool UserEquation(const std::string& text) {
    CurveFitInfo.UserEqn = text;
    // The axis names must be in place before the check, which recognizes the variables of the
    // equation by them.
    fit.XAxisName = "X";
    fit.YAxisName = "Y";
    return CheckUserEqn(fit);
  }

  VariableRec& Parameter(int k) { return FitParameterVariable(fit, k); }

  RecordingUserInterface ui;
  CurveFitState fit;
  CurveValues x, y;
};

// Within tolerance relative to expected; an expected 0 within 1E-15.
void ExpectRelative(Extended actual, Extended expected, Extended tolerance, const char* what) {
  // A bound relative to 0 would be 0 and demand an exact match, hence the fixed one. The absolute
  // value keeps the bound positive for negative values: the bias of -0.0127587 at 1E-9 may be off
  // by about 1.3E-11.
  const Extended allowed = expected == 0 ? 1E-15L : std::fabs(expected) * tolerance;
  EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
              static_cast<double>(allowed))
      << what;
}

// The expected results of one fit. The size of a is also the expected number of parameters, and
// stdError must be as long. r2 is in percent, and rmsln is 0 for the kinds that do not take the
// logarithm of Y.
struct LinearCase {
  const char* name;
  int kind, order;
  std::vector<Extended> xs, ys;
  std::vector<Extended> a, stdError;
  Extended bias, rms, rmsln, r2;
};

TEST_F(CurveFitTest, LinearKindsMatchIndependentValues) {
  // The order 1 values can be followed by hand. The slope is 35.35 / 17.5 = 2.02 and a0 is 7.05 -
  // 2.02 * 3.5 = -0.02. The squared residuals sum to 0.128, and the rms divides by the points less
  // one: sqrt(0.128 / 5) = 0.16. The residuals of a fit with an intercept sum to zero, so the bias
  // is 0; the exponential and power kinds are fitted in logarithms and keep a small bias in Y.
  const std::vector<LinearCase> cases = {
      {"order 1",
       1,
       1,
       kPolyX,
       kPolyY,
       {-0.02L, 2.02L},
       {0.1489518938L, 0.03824731550L},
       0,
       0.16L,
       0,
       99.8210666107L},
      {"order 2",
       1,
       2,
       kPolyX,
       kPolyY,
       {0.23L, 1.8325L, 0.02678571429L},
       {0.2545135416L, 0.1665097135L, 0.02328560473L},
       0,
       0.1422773951L,
       0,
       99.85851082L},
      {"order 0", 1, 0, kPolyX, kPolyY, {7.05L}, {1.544182632L}, 0, 3.782459517L, 0, 0},
      {"exponential",
       2,
       1,
       kExpX,
       kExpY,
       {0.9992339562L, 0.5020264678L},
       {0.09670702025L, 0.006946695391L},
       -0.01275873830L,
       0.1336199506L,
       0.02906011175L,
       99.90435600L},
      {"power",
       3,
       1,
       {1, 2, 3, 4, 5},
       {2.1L, 5.5L, 10.6L, 16.0L, 22.4L},
       {2.059656742L, 1.478121072L},
       {0.1453575301L, 0.01941636994L},
       -0.02768523490L,
       0.1659189729L,
       0.02467857272L,
       99.93102743L},
      {"logarithmic",
       4,
       1,
       {1, 2, 3, 4, 5},
       {1.1L, 2.3L, 3.2L, 3.7L, 4.3L},
       {1.035102837L, 1.968564401L},
       {0.07274998846L, 0.06533402943L},
       0,
       0.08304078475L,
       0,
       99.56133766L},
  };
  for (const LinearCase& c : cases) {
    // The trace puts the name of the case into each failure, since all cases share the same
    // checks.
    SCOPED_TRACE(c.name);
    CurveFitState& f = Fit(c.kind, c.order, c.xs, c.ys);
    ASSERT_EQ(ErrorState, 0);
    // This stops the test before the loop could index past the coefficients that were fitted.
    ASSERT_EQ(f.NPars, static_cast<int>(c.a.size()));
    for (size_t k = 0; k < c.a.size(); ++k) {
      ExpectRelative(f.A[k], c.a[k], 1E-9L, "coefficient");
      ExpectRelative(f.StdError[k], c.stdError[k], 1E-9L, "standard error");
    }
    ExpectRelative(f.Bias, c.bias, 1E-9L, "bias");
    ExpectRelative(f.RMS, c.rms, 1E-9L, "rms");
    ExpectRelative(f.RMSln, c.rmsln, 1E-9L, "rms of logarithms");
    ExpectRelative(f.R2, c.r2, 1E-9L, "R2");
  }
  EXPECT_TRUE(ui.alerts.empty());

  // Order m on m + 1 points passes through every point.
  CurveFitState& exact = Fit(1, 2, {1, 2, 3}, {2.1L, 3.9L, 6.2L});
  // An exact fit leaves only rounding error, so the check is an absolute bound. Dividing by the
  // points less one also keeps the rms defined here, where there are as many coefficients as
  // points.
  EXPECT_LT(exact.RMS, 1E-12L);
}

TEST_F(CurveFitTest, DataTheKindCannotTakeFitsNothing) {
  struct Refusal {
    const char* name;
    int kind;
    std::vector<Extended> xs, ys;
  };
  for (const Refusal& r :
       std::vector<Refusal>{{"exponential, y of 0", 2, kExpX, {1, 1.7L, 0, 4, 5, 6}},
                            {"power, x of 0", 3, {0, 1, 2}, {1, 2, 3}}}) {
    SCOPED_TRACE(r.name);
    ui.alerts.clear();
    // 123 is a marker no fit would give. Finding it afterwards shows that the refusal came before
    // any coefficient was written.
    fit.A[0] = 123;
    Fit(r.kind, 1, r.xs, r.ys);
    EXPECT_EQ(ErrorState, 5);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].text,
              "This equation attempts to raise a negative number to a non-integer power.");
    EXPECT_EQ(ui.alerts[0].icon, AlertIcon::Error);
    EXPECT_EQ(fit.A[0], 123) << "no fit";
  }
  // The logarithmic fit checks x only.
  ui.alerts.clear();
  // The first Y is 0, which the exponential kind would refuse. This kind takes the logarithm of X
  // alone.
  Fit(4, 1, {1, 2, 3}, {0, 1, 2});
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(ui.alerts.empty());

  // All x equal: singular, with the Unexpected sound and message 384.
  ui.sounds.clear();
  LastBeepTime = 0;  // the sound beeps: no sound files here
  fit.A[0] = 123;
  // With every X at 2, slope and intercept cannot be told apart and the equations have no single
  // solution.
  Fit(1, 1, {2, 2, 2}, {1, 2, 3});
  EXPECT_EQ(ErrorState, 384);
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_EQ(ui.alerts[0].text, "Singularity encountered.");
  EXPECT_EQ(ui.sounds.size(), 1u);
  EXPECT_EQ(fit.A[0], 123) << "no values";
}

TEST_F(CurveFitTest, UserEquationConvergesToTheLeastSquaresMinimum) {
  // The model gets variables with the same names as the equation's parameter and X, and with
  // telltale values. The checks at the end show that the fit works on variables of its own.
  const std::int32_t modelA0 = FindOrAddVariable("a0", 0, 0);
  MainBlock->Variable[modelA0]->Value = 42;
  const std::int32_t modelX = FindOrAddVariable("X", 0, 0);
  MainBlock->Variable[modelX]->Value = 7;
  ASSERT_TRUE(UserEquation("Y=a0*exp(a1*X)"));
  ASSERT_EQ(fit.NPars, 2);
  // The guesses can be set only after the equation has been accepted, since the check is what
  // creates the parameters.
  Parameter(0).Guess = 1;
  Parameter(1).Guess = 1;
  CurveFitInfo.MaxIt = 100;
  CurveFitInfo.Tol = 0.0001L;
  Fit(5, 0, kExpX, kExpY);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_LE(CurveFitInfo.Iters, 10);
  EXPECT_TRUE(ui.alerts.empty());
  // The coefficients are held to 1E-5 because the iteration stops within Tol and not at the exact
  // minimum. The rms can be held to 1E-8: near a minimum the sum of squares is flat, so a small
  // error in a coefficient barely changes it.
  ExpectRelative(fit.A[0], 0.9647464247L, 1E-5L, "a0");
  ExpectRelative(fit.A[1], 0.5114332129L, 1E-5L, "a1");
  ExpectRelative(fit.RMS, 0.1109591397L, 1E-8L, "rms");
  EXPECT_NEAR(static_cast<double>(fit.Bias), -0.010346, 1E-5);
  ExpectRelative(fit.StdError[0], 0.03501538L, 1E-3L, "standard error of a0");
  ExpectRelative(fit.StdError[1], 0.007993832L, 1E-3L, "standard error of a1");
  // -1 marks that there is no R^2 for a user equation. The statistics dialog shows the iteration
  // count in its place.
  EXPECT_EQ(fit.R2, -1);
  EXPECT_EQ(Parameter(0).Value, fit.A[0]) << "the parameters hold the coefficients shown";
  EXPECT_EQ(Parameter(1).Value, fit.A[1]);
  EXPECT_EQ(MainBlock->Variable[modelA0]->Value, 42) << "a model variable a0 is not touched";
  EXPECT_EQ(MainBlock->Variable[modelX]->Value, 7) << "nor the model's X";
  // The prediction must use the fitted coefficients: at X = 2 it is 0.96475 * exp(2 * 0.51143),
  // about 2.683.
  EXPECT_NEAR(static_cast<double>(YPredicted(fit, 2)),
              static_cast<double>(fit.A[0] * std::exp(2 * fit.A[1])), 1E-15);
}

// A saturating curve fitted from guesses near the answer and far from it:
// a large improvement does not count against the fit, so both reach the
// minimum (Gauss-Newton with the analytic Jacobian, in python: a0 =
// 5.0115021131, a1 = 0.4532459005, RMS 0.0378344237).
TEST_F(CurveFitTest, UserFitFromFarGuessesGoesOnWhileItImproves) {
  // The points level off near 5 and carry scatter. The first Y is 0.0686 although the equation
  // gives 0 at X = 0, so no parameters can fit them exactly.
  const std::vector<Extended> xs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<Extended> ys{0.06857347286435116L, 1.7942363735960538L, 2.9756225223521855L,
                                 3.746153111967268L,   4.206545204978418L,  4.525965471499453L,
                                 4.672632327122845L,   4.784758697996074L,  4.879205314727518L,
                                 4.8631023572932035L,  5.005164385757999L};
  ASSERT_TRUE(UserEquation("Y=a0*(1-exp(-a1*X))"));
  CurveFitInfo.MaxIt = 100;
  CurveFitInfo.Tol = 0.0001L;
  // The first pair is the far start, with a0 at 1 against an answer of about 5; the second is the
  // near one. Each round sets both guesses again, so it does not depend on where the round before
  // ended.
  for (const auto& [a0, a1] : {std::pair{1.0L, 1.0L}, std::pair{5.0L, 0.5L}}) {
    SCOPED_TRACE(static_cast<double>(a0));
    ui.alerts.clear();
    Parameter(0).Guess = a0;
    Parameter(1).Guess = a1;
    Fit(5, 0, xs, ys);
    EXPECT_EQ(ErrorState, 0);
    EXPECT_TRUE(ui.alerts.empty());
    ExpectRelative(fit.A[0], 5.0115021131L, 1E-4L, "a0");
    ExpectRelative(fit.A[1], 0.4532459005L, 1E-4L, "a1");
    ExpectRelative(fit.RMS, 0.0378344237L, 1E-4L, "rms");
  }
}

// Steps that no longer lower the sum of squares end the fit, and the fit
// says so: from the exact answer no step can lower it.
TEST_F(CurveFitTest, UserFitEndingOnStepsThatFailSaysSo) {
  ASSERT_TRUE(UserEquation("Y=a0*X"));
  // With a0 = 2 every residual is already 0, so any step can only raise the sum of squares or
  // leave it the same.
  Parameter(0).Guess = 2;
  CurveFitInfo.MaxIt = 100;
  CurveFitInfo.Tol = 0.0001L;
  Fit(5, 0, {1, 2, 3, 4}, {2, 4, 6, 8});
  EXPECT_EQ(ErrorState, 0);
  EXPECT_LT(CurveFitInfo.Iters, 10) << "ended by the steps that failed";
  ASSERT_EQ(ui.alerts.size(), 1u);
  // Ending on failed steps gives the same message as reaching the limit. The iteration count
  // above, well under 100, is what tells the two apart.
  EXPECT_EQ(ui.alerts[0].text, "Maximum number of iterations exceeded.");
  EXPECT_EQ(fit.A[0], 2);
}

TEST_F(CurveFitTest, UserFitEndsAtItsLimits) {
  ASSERT_TRUE(UserEquation("Y=a0*exp(a1*X)"));
  Parameter(0).Guess = 1;
  Parameter(1).Guess = 1;
  // The count goes one past the limit before the fit stops, so a limit of 2 leaves Iters at 3.
  CurveFitInfo.MaxIt = 2;
  Fit(5, 0, kExpX, kExpY);
  EXPECT_EQ(CurveFitInfo.Iters, 3);
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_EQ(ui.alerts[0].text, "Maximum number of iterations exceeded.");
  EXPECT_EQ(ui.alerts[0].icon, AlertIcon::Information);
  EXPECT_EQ(ErrorState, 0) << "the fit is shown with the parameters reached";
  EXPECT_EQ(Parameter(0).Value, fit.A[0]);

  ui.alerts.clear();
  CurveFitInfo.MaxIt = 100;
  Parameter(1).Guess = 0.4L;
  // The unbounded minimum has a1 at about 0.5114, just above this limit, so the fit is pushed
  // against it and ends at exactly 0.5.
  Parameter(1).Upper = 0.5L;
  Fit(5, 0, kExpX, kExpY);
  EXPECT_EQ(fit.A[1], 0.5L);
  // Held by its limit, the fit creeps on while each step still lowers the
  // sum of squares, up to the iteration limit, and says both.
  ASSERT_EQ(ui.alerts.size(), 2u);
  EXPECT_EQ(ui.alerts[0].text, "The value of a1 (0.5) is constrained by the lower or upper bound.");
  EXPECT_EQ(ui.alerts[0].icon, AlertIcon::Warning);
  EXPECT_EQ(ui.alerts[1].text, "Maximum number of iterations exceeded.");
  EXPECT_EQ(ErrorState, 0);

  // A stop request ends the fit with 58 through the error reporter; the
  // statistics still follow with the parameters reached.
  ui.alerts.clear();
  // The limit is lifted again because the parameters keep their settings between fits, and the
  // bound message would otherwise come into this part too.
  Parameter(1).Upper = 10;
  Parameter(1).Guess = 1;
  // With 0 the very first poll reports a stop request, so the fit ends in iteration 1.
  ui.interruptAfterPolls = 0;
  LastInterruptPoll = 0;  // the poll looks at once
  LastReportedError = 0;
  Fit(5, 0, kExpX, kExpY);
  EXPECT_EQ(LastReportedError, 58);
  EXPECT_EQ(CurveFitInfo.Iters, 1);
  EXPECT_EQ(Parameter(0).Value, fit.A[0]);
  // The rms shows that the statistics were computed even though the fit was cut short.
  EXPECT_GT(fit.RMS, 0);
}

TEST_F(CurveFitTest, UserEquationChecks) {
  struct Check {
    const char* text;
    std::string message;  // empty: accepted
  };
  // The accepted equations use lower-case y and x although the axes are named Y and X, so case
  // does not matter. The refused ones each break one rule: an unknown name, no X, no Y on its own,
  // or no parameter. Numbers may be skipped, as with a1 and a3.
  const std::vector<Check> checks = {
      {"y = a1*x + a3", ""},
      {"y=a1*x+b", "Unrecognized variable: b"},
      {"y = a0", "Equation does not use independent variable X."},
      {"a0*x = 1", "The equation be of the form Y=f(X).  Y was not referenced."},
      {"z = a0*x", "Unrecognized variable: z"},
      {"y = 2*x",
       "There are no parameters in this equation.  Parameter names must be a0, a1, ... a9."},
      {"y = a0 + a1*x + a9*x^2", ""},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.text);
    ui.alerts.clear();
    // The expected result follows from the message: an empty one means the equation is accepted.
    EXPECT_EQ(UserEquation(c.text), c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(ui.alerts.empty());
    } else {
      ASSERT_EQ(ui.alerts.size(), 1u);
      EXPECT_EQ(ui.alerts[0].text, c.message);
    }
  }
  UserEquation("y = a1*x + a3");
  EXPECT_EQ(fit.NPars, 2);
  // ROrderA gives the parameter number for each place in the fit. With a1 and a3 used, place 0
  // holds 1, place 1 holds 3, and -1 marks the unused places after them.
  EXPECT_EQ(fit.ROrderA[0], 1);
  EXPECT_EQ(fit.ROrderA[1], 3);
  EXPECT_EQ(fit.ROrderA[2], -1);
  // The global holds a plain pointer to the equation, which the fit state owns.
  EXPECT_EQ(CurveFitInfo.UserEqnHndl, fit.UserEquation.get());

  ui.alerts.clear();
  // The product lacks its right-hand side, so the text fails to compile and the check returns
  // false after a single message.
  EXPECT_FALSE(UserEquation("y = a0*"));
  EXPECT_EQ(ui.alerts.size(), 1u) << "a compile error is reported";
}

TEST(CurveFitText, ParametersAreMarkedWhereTheyStandAlone) {
  // A parameter is marked with "!" behind it, in either case and inside brackets, and blanks at
  // both ends are dropped.
  EXPECT_EQ(MarkFitParameters("  y=a0+(A3)*x  "), "y=a0!+(A3!)*x");
  // Only the last a1 stands alone. In a12 and a1b a further character follows, and in ba1 a letter
  // comes before.
  EXPECT_EQ(MarkFitParameters("y = a12 + ba1 + a1b + a1"), "y = a12 + ba1 + a1b + a1!");
  EXPECT_EQ(MarkFitParameters("y = a"), "y = a");
  // Each of these characters ends a token on both sides. Positions count from 1, so in "x+ab+y"
  // the token ab starts at 3 with length 2.
  for (const char d : std::string(" */+-=^()")) {
    const std::string text = std::string("x") + d + "ab" + d + "y";
    EXPECT_TRUE(IsStandaloneToken(text, 3, 2)) << text;
  }
  // The start and the end of the text bound a token as well.
  EXPECT_TRUE(IsStandaloneToken("ab", 1, 2));
  EXPECT_FALSE(IsStandaloneToken("xab", 2, 2));
  EXPECT_FALSE(IsStandaloneToken("abx", 1, 2));
  // A point is not among the separators, so it joins ab to the x before it.
  EXPECT_FALSE(IsStandaloneToken("x.ab", 3, 2));
}

}  // namespace
}  // namespace zol
