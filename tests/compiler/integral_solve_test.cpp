// Integral equations solved in-process: the values an integration variable
// takes, the integrals they give, nested integrals, and the Integral table
// rows written on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "compiler/setup_pass.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/user_interrupt.h"
#include "core/variable_lookup.h"
#include "tests/support/fake_integral_table.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

::testing::AssertionResult Near(Extended expected, Extended actual, Extended tolerance) {
  if (std::fabs(expected - actual) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << static_cast<double>(actual) << " is off " << static_cast<double>(expected) << " by "
         << static_cast<double>(actual - expected);
}

// Opens an Integral table of t and y that takes a row at every step, as
// $INTEGRALTABLE would once the model is compiled.
struct EveryStepTable : SetUpPassHandler {
  test::FakeIntegralTable table;
  void SetUpIntegralTable() override {
    CurrentBlock = MainBlock;
    table.Reset({FindVariable("t"), FindVariable("y")}, 10);
    MainBlock->IntegralInfo[1].EveryStep = true;
  }
};

// Compiles and solves with the Integral table set up; the error is left.
void SolveWithTable(const std::vector<std::string>& lines, EveryStepTable& setUp) {
  SetSetUpPassHandler(&setUp);
  EquationsText = test::JoinLines(lines);
  ErrorState = 0;
  CheckOnlyMode = false;
  SetUpEquations(false, true);
  SetSetUpPassHandler(nullptr);
}

TEST(IntegralSolve, TheVariableStepsFromLowerToUpperLimit) {
  struct Case {
    std::vector<std::string> lines;
    Extended y;
    Extended tolerance;
    std::vector<Extended> firstT;  // the first values of t
    size_t points;                 // values t takes (0: not counted)
    Extended lastT;
  };
  const Extended third = 1.0L / 3;
  // clang-format off
  const Case cases[] = {
      {{"$INTEGRALAUTOSTEP FIXED=100", "y = INTEGRAL(2*t, t, 0, 1)"}, 1, 1E-15L, {0, 0.01L, 0.02L}, 101, 1},
      // Downwards: the step is made negative.
      {{"$INTEGRALAUTOSTEP FIXED=100", "y = INTEGRAL(2*t, t, 10, 0)"}, -100, 1E-13L, {10, 9.9L, 9.8L}, 101, 0},
      // A step of the call's own; the last one is cut to the limit.
      {{"y = INTEGRAL(2*t, t, 0, 1, 0.3)"}, 1, 1E-15L, {0, 0.3L, 0.6L, 0.9L}, 5, 1},
      // Equal limits: a step of 0 ends the stepping at once (the solve for y
      // stops near 0 on the change in variables).
      {{"y = INTEGRAL(2*t, t, 1, 1)"}, 0, 1E-12L, {1}, 1, 1},
      // Every checked step is Simpson's rule, exact for t^2; but from 0 the
      // checks cut the step down to MAX, and the cut steps stay trapezoids.
      {{"$INTEGRALAUTOSTEP FIXED=100 RICHARDSON=ON", "y = INTEGRAL(t^2, t, 0, 1)"}, third, 1E-7L, {0}, 0, 1},
      // The automatic step.
      {{"y = INTEGRAL(exp(t), t, 0, 1)"}, std::exp(1.0L) - 1, 1E-5L, {0}, 0, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    EveryStepTable setUp;
    SolveWithTable(c.lines, setUp);
    ASSERT_EQ(0, ErrorState) << GetMessageText(ErrorState);
    EXPECT_TRUE(Near(c.y, test::MainValue("y"), c.tolerance));
    const std::vector<Extended> t = setUp.table.Column(0);
    ASSERT_GE(t.size(), c.firstT.size());
    for (size_t k = 0; k < c.firstT.size(); ++k) {
      EXPECT_TRUE(Near(c.firstT[k], t[k], 1E-15L)) << k;
    }
    if (c.points > 0) {
      EXPECT_EQ(c.points, t.size());
    }
    EXPECT_EQ(c.lastT, t.back());  // exactly the limit
    for (size_t k = 1; k < t.size(); ++k) EXPECT_NE(t[k - 1], t[k]) << k;
    // The table keeps only the rows written, and its last row holds the result.
    EXPECT_EQ(setUp.table.data.RowCount, static_cast<std::int32_t>(t.size()));
    EXPECT_EQ(test::MainValue("y"), setUp.table.Column(1).back());
  }
}

TEST(IntegralSolve, NestedIntegralsAndTheBlocksAfterThem) {
  struct Case {
    std::vector<std::string> lines;
    const char* name;
    Extended value;
  };
  // The inner integral over s runs completely at every step of t: g = 2t,
  // and with an upper limit t, g = t^2/2 (the outer trapezoid adds h^2/12).
  const Case cases[] = {
      {{"y = INTEGRAL(g, t, 0, 1)", "g = INTEGRAL(t*s, s, 0, 2)", "z = y/2"}, "z", 0.5L},
      {{"y = INTEGRAL(g, t, 0, 1)", "g = INTEGRAL(s, s, 0, t)"}, "y", 1.0L / 6 + 0.0001L / 12},
      // Integrals side by side, the first listed solved last: each is stepped
      // on its own, in the order of its blocks.
      {{"y = INTEGRAL(2*t, t, 0, 3) + w + q", "w = INTEGRAL(s, s, 0, 2)",
        "q = INTEGRAL(u, u, 0, 1)"},
       "y",
       11.5L},
      {{"y = INTEGRAL(2*t, t, 0, 3) + w + q", "q = INTEGRAL(u, u, 0, 1)",
        "w = INTEGRAL(s, s, 0, 2)"},
       "y",
       11.5L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[1]);
    std::vector<std::string> lines = c.lines;
    lines.insert(lines.begin(), "$INTEGRALAUTOSTEP FIXED=100");
    test::SolveText(test::JoinLines(lines));
    ASSERT_EQ(0, ErrorState) << GetMessageText(ErrorState);
    EXPECT_TRUE(Near(c.value, test::MainValue(c.name), 1E-12L));
  }
}

TEST(IntegralSolve, TheTableFollowsItsVariableWhenTheRecordsAreReordered) {
  // t is the first integral compiled, but s is stepped first: its block
  // comes before the one of y (and with the table open, t is stepped at
  // every step of s).  The table is t's all the same, and shows its last run.
  EveryStepTable setUp;
  SolveWithTable(
      {"$INTEGRALAUTOSTEP FIXED=100", "y = INTEGRAL(2*t, t, 0, 3) + w", "w = INTEGRAL(s, s, 0, 2)"},
      setUp);
  ASSERT_EQ(0, ErrorState) << GetMessageText(ErrorState);
  const std::vector<Extended> t = setUp.table.Column(0);
  ASSERT_EQ(101u, t.size());
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
  EXPECT_TRUE(Near(0.03L, t[1], 1E-15L));
  EXPECT_EQ(3, t.back());
  EXPECT_TRUE(Near(11, setUp.table.Column(1).back(), 1E-12L));
}

TEST(IntegralSolve, AnErrorStatementStillWritesTheLastRow) {
  struct Case {
    const char* stop;
    std::int32_t rows;
  };
  // t steps by 0.01; the integrand fails past 0.505.
  const Case cases[] = {
      {"IF t > 0.505 THEN CALL ERROR('too far')", 52},  // 0 .. 0.5, and 0.51
      {"f := ln(0.505 - t)", 51},                       // 0 .. 0.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop);
    EveryStepTable setUp;
    const size_t alerts = test::FakeUI().alerts.size();
    SolveWithTable({"FUNCTION f(t)", c.stop, "f := 2*t", "END", "$INTEGRALAUTOSTEP FIXED=100",
                    "y = INTEGRAL(f(t), t, 0, 1)"},
                   setUp);
    EXPECT_EQ(alerts + 1, test::FakeUI().alerts.size());
    const std::int32_t rows = MainBlock->IntegralInfo[1].TableRow;
    EXPECT_EQ(c.rows, rows);
    EXPECT_TRUE(Near(0.01L * (c.rows - 1), setUp.table.data.Columns[0].Data[rows], 1E-15L));
  }
}

TEST(IntegralSolve, BadInputEndsTheSolveWithItsMessage) {
  struct Case {
    std::vector<std::string> lines;
    int message;    // 0: stopped by Esc, which is not reported
    int stopAfter;  // evaluations of INTEGRAL before Esc (0: none)
  };
  const Case cases[] = {
      {{"y = INTEGRAL(2*t, t, 0, 3)", "w = INTEGRAL(t, t, 0, 2)"}, 332, 0},
      // t starts at the lower limit of the last integral over it.
      {{"y = INTEGRAL(2*t, t, 0, 3)", "w = INTEGRAL(t, t, 1, 3)"}, 332, 0},
      // The upper limit is solved with y, so it moves.
      {{"y = INTEGRAL(2*t, t, 0, b)", "b = 2 + y"}, 484, 0},
      // 1 is lost in the rounding of 1E20 (a million steps, within the limit).
      {{"y = INTEGRAL(2*t, t, 1E20, 1E20 + 1E6, 1)"}, 2240, 0},
      // Ten million steps, the most an integral takes.
      {{"y = INTEGRAL(2*t, t, 0, 1, 1E-7)"}, 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    EveryStepTable setUp;
    int evaluations = 0;
    setUp.table.onManageRowInfo = [&] {
      if (++evaluations == c.stopAfter) InterruptRequested = true;
    };
    const size_t alerts = test::FakeUI().alerts.size();
    SolveWithTable(c.lines, setUp);
    InterruptRequested = false;
    if (c.message == 0) {
      // A stop ends the stepping as an error does: the table is not
      // finished (its last row written and its spare rows cut).
      EXPECT_GT(setUp.table.data.RowCount, MainBlock->IntegralInfo[1].TableRow);
      EXPECT_EQ(alerts, test::FakeUI().alerts.size());
      EXPECT_LT(evaluations, 2 * c.stopAfter);
      continue;
    }
    ASSERT_EQ(alerts + 1, test::FakeUI().alerts.size());
    EXPECT_EQ(0u, test::FakeUI().alerts.back().text.find(GetMessageText(c.message)))
        << test::FakeUI().alerts.back().text;
  }
}

}  // namespace
}  // namespace zol
