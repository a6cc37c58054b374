// The INTEGRAL call (code 251) and INTEGRALVALUE as the evaluator runs them.
// Codes as the compiler writes them: the sub-code, the integrand, the
// variable's and the term's numbers, then lower and upper limit and step.
#include "solver/integral_call.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/integral_term.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/windows/warnings_window.h"
#include "solver/evaluator.h"
#include "solver/integral_steps.h"
#include "tests/solver/code_builder.h"
#include "tests/support/fake_integral_table.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// Runs compiled integral calls through the evaluator and checks the returned value, the stored
// limits and the error raised. The fixture links two terms over variable 1 into a chain, which Run
// hangs on an equation before evaluating it; both terms share one record of limits and step. A
// separate test looks values up in a fake integral table and follows its warnings through a
// recording window. ErrorState is global, so it is cleared before each case in a sequence.
class IntegralCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be the first variable made, because the call texts and IntVarNo refer to it by the
    // number 1.
    code.Var("t");  // variable 1, the integration variable
    code.Set("f", 3);
    code.Set("b", 2);
    MainBlock->NEqnIntegralVars = 1;
    record.IntVarNo = 1;
    record.RelativeStep = true;
    record.StepFraction = 0.01L;
    first.TermNo = FirstIntegralTermNo;
    second.TermNo = FirstIntegralTermNo + 1;
    first.VarNo = second.VarNo = 1;
    first.Next = &second;
  }

  Extended Run(const std::string& text) {
    EquationRec& eqn = code.Equation(text);
    eqn.FirstIntegral = &first;
    return EvaluateEquation(&eqn, 0);
  }

  test::CodeBuilder code;
  // Members are initialised in declaration order, so code is constructed before MainBlock is read
  // here.
  IntegralInfoRec& record = MainBlock->IntegralInfo[1];
  IntegralTerm first, second;
};

TEST_F(IntegralCallTest, TheFirstCallStoresTheLimitsAndLaterOnesCompare) {
  test::FakeIntegralTable table;
  EXPECT_EQ(ZeroIntegralValue, Run("1 f #4 1 #4 88881 #4 0 #4 b #4 999 #4 #251"));
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(3, first.FCur);
  EXPECT_EQ(2, record.IntEnd);
  // The step is relative: 0.01 of the range from 0 to 2 gives 0.02.
  EXPECT_EQ(0.02L, record.IntStep);
  EXPECT_TRUE(first.StoredLimits);
  EXPECT_EQ(1, table.rowInfoSizings);

  struct Case {
    const char* call;
    Extended b;
    int error;
  };
  // The cases run in order against the limits 0 and 2 left by the call above. A moved limit gives
  // 484 for the term that stored them, but 332 for the other term over t.
  const Case cases[] = {
      {"1 f #4 1 #4 88881 #4 0 #4 b #4 999 #4 #251", 2 + 1E-6L, 0},   // within 1E-6 of 2
      {"1 f #4 1 #4 88881 #4 0 #4 b #4 999 #4 #251", 2.00001L, 484},  // the upper limit moved
      {"1 f #4 1 #4 88881 #4 0.001 #4 b #4 999 #4 #251", 2, 484},     // the lower one
      {"1 f #4 1 #4 88882 #4 0 #4 b #4 999 #4 #251", 2, 0},           // another integral over t
      {"1 f #4 1 #4 88882 #4 0 #4 b #4 999 #4 #251", 3, 332},         // ... with other limits
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    code.Set("b", c.b);
    Run(c.call);
    EXPECT_EQ(c.error, ErrorState) << c.call << " " << static_cast<double>(c.b);
  }
  EXPECT_EQ(
      "All integrals with the same integration variable must have identical limits.  The limits "
      "can not be undetermined variables or vary during integration.",
      GetMessageText(332));
}

// With limits and step the stack ends in term, lower, upper, step, so the term number is fourth
// from the top; in the table form it is on top.
TEST_F(IntegralCallTest, TheTermIsFoundOnTopOrFourthFromTheTop) {
  first.Sum = 5;
  first.Steps = 1;
  second.TableForm = true;
  struct Case {
    const char* call;
    Extended result;
    int error;
  };
  const Case cases[] = {
      {"1 f #4 1 #4 88881 #4 0 #4 b #4 999 #4 #251", 5, 0},
      {"1 f #4 1 #4 88882 #4 #251", -999, 43},  // the table form outside a table run
      {"1 f #4 1 #4 5 #4 0 #4 b #4 999 #4 #251", -999, 331},
      {"1 f #4 1 #4 88885 #4 0 #4 b #4 999 #4 #251", -999, 331},  // no such term
      {"1 f #4 1 #4 88881 #4 #251", -999, 331},                   // not the table form
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    // With t at the lower limit no area is added, so the first case returns the preset Sum of 5.
    code.Set("t", 0);
    EXPECT_EQ(c.result, Run(c.call)) << c.call;
    EXPECT_EQ(c.error, ErrorState) << c.call;
  }
  EXPECT_EQ("Integrals are improperly nested.  Check the equations.", GetMessageText(331));
}

TEST(IntegralValue, ReadsTheIntegralTableRows) {
  test::CodeBuilder code;
  code.Var("t");
  code.Var("x");
  code.Var("z");
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  auto run = [&](Extended at, int varNo) {
    ErrorState = 0;
    // to_string keeps six decimals, enough for the quarter and half values used here.
    const std::string text = "3 " + std::to_string(static_cast<double>(at)) + " #4 " +
                             std::to_string(varNo) + " #4 #249";
    return EvaluateEquation(&code.Equation(text), 0);
  };

  // Runs before the fake table is constructed, to get the message for a missing table.
  run(0.25L, 2);
  EXPECT_EQ(
      "The IntegralValue function can only be used with an Integral Table created with the "
      "$INTEGRALTABLE directive.",
      GetMessageText(ErrorState));

  test::FakeIntegralTable table;
  // The columns hold variables 1 and 2, t and x, so z, variable 3, is absent. Data rows count from
  // 1, hence rows[r - 1] below.
  table.Reset({1, 2}, 4);
  const Extended rows[][2] = {{0, 10}, {0.5L, 20}, {1, UnsetValue}, {1.5L, 40}};
  for (int r = 1; r <= 4; ++r) {
    table.data.Columns[0].Data[r] = rows[r - 1][0];
    table.data.Columns[1].Data[r] = rows[r - 1][1];
  }
  run(0.25L, 3);
  EXPECT_EQ("Variable z is not in the Integral Table.", GetMessageText(ErrorState));

  // Linear interpolation: 0.25 is halfway from 0 to 0.5, so the result is halfway from 10 to 20.
  EXPECT_EQ(15, run(0.25L, 2));  // between rows 1 and 2
  EXPECT_EQ(20, run(0.5L, 2));   // on row 2
  EXPECT_EQ(0, ErrorState);
  EXPECT_TRUE(warnings.lines.empty());
  // 1.25 lies between rows 3 and 4, and one unset neighbour is enough to give 0 with a warning,
  // not an error.
  EXPECT_EQ(0, run(1.25L, 2));  // row 3 has no value
  EXPECT_EQ(0, run(2, 2));      // beyond the rows
  EXPECT_EQ(0, ErrorState);
  ASSERT_EQ(2u, warnings.lines.size());
  EXPECT_EQ("The value of variable x is not determined for t = 1.25.", warnings.lines[0]);
  // The window is a local object, so its registration must end before it goes out of scope.
  SetWindow<WarningsWindow>(nullptr);
}

}  // namespace
}  // namespace zol
