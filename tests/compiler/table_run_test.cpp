// Solving the Parametric table run by run.
#include "compiler/table_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/window_table.h"
#include "tables/table_run_settings.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

class TableRun : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Compiles the lines and makes a Parametric table of the columns with
  // runs rows; entered[c] holds the entered values of column c (unset for
  // none).
  TableForm& Model(const std::vector<std::string>& lines, const std::vector<std::string>& columns,
                   std::int32_t runs) {
    test::CheckLines(lines);
    EXPECT_EQ(0, ErrorState);
    std::vector<SmallInt> vars;
    for (const auto& name : columns) vars.push_back(static_cast<SmallInt>(FindVariable(name)));
    TableForm& table = test::MakeParametricTable(runs, vars, "Table 1");
    FirstRun = 1;
    LastRun = runs;
    ErrorState = 0;
    return table;
  }
  void Enter(TableForm& table, std::int32_t column, const std::vector<Extended>& values) {
    for (size_t r = 0; r < values.size(); ++r)
      if (values[r] != UnsetValue)
        table.SetmyCell(0, values[r], ParametricKind, static_cast<std::int32_t>(r) + 1, column, 1);
  }
  Extended Cell(TableForm& table, std::int32_t column, std::int32_t row) {
    return table.theDataLink(column)->Data[row];
  }
  bool Entered(TableForm& table, std::int32_t column, std::int32_t row) {
    return table.theDataLink(column)->TableConst[row] != 0;
  }

  test::RecordingWarningsWindow warnings;
};

TEST_F(TableRun, EachRowIsSolvedFromItsEnteredCells) {
  TableForm& table = Model({"Y = 2*X"}, {"X", "Y"}, 5);
  Enter(table, 1, {1, 2, 3, 4, 5});
  FormatInfo.ShowSum = true;
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  EXPECT_NEAR(30, Cell(table, 2, 6), 1E-12);  // the sum row
  for (std::int32_t r = 1; r <= 5; ++r) {
    EXPECT_NEAR(2 * r, Cell(table, 2, r), 1E-12) << r;
    EXPECT_FALSE(Entered(table, 2, r));
    EXPECT_TRUE(Entered(table, 1, r));
  }
  EXPECT_EQ(0, TableRunNumber);
  EXPECT_TRUE(TableResultsAvailable);
  EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(TableRun, RangesAndDirections) {
  struct Case {
    std::int32_t first, last;
    bool backwards;
    std::vector<std::int32_t> solved;  // rows with Y set
  } cases[] = {{3, 3, false, {3}},
               {3, 3, true, {3}},
               {1, 5, true, {1, 2, 3, 4, 5}},
               {2, 4, false, {2, 3, 4}}};
  for (const Case& c : cases) {
    TableForm& table = Model({"Y = 2*X", "r = TABLERUN#"}, {"X", "Y", "r"}, 5);
    Enter(table, 1, {1, 2, 3, 4, 5});
    FirstRun = c.first;
    LastRun = c.last;
    SolveBackwards = c.backwards;
    SolveParametricTable();
    EXPECT_EQ(0, ErrorState);
    for (std::int32_t r = 1; r <= 5; ++r) {
      const bool solved = std::find(c.solved.begin(), c.solved.end(), r) != c.solved.end();
      EXPECT_EQ(solved ? Extended(2 * r) : UnsetValue, Cell(table, 2, r)) << c.first << " " << r;
      if (solved) EXPECT_EQ(r, Cell(table, 3, r));
    }
  }
}

TEST_F(TableRun, NextRunOrders) {
  test::MakeParametricTable(8, {}, "Table 1");
  auto order = [](bool backwards, bool looping) {
    FirstRun = 3;
    LastRun = 6;
    SolveBackwards = backwards;
    AnimationRunning = AnimationLoop = looping;
    std::int32_t run = backwards ? LastRun + 1 : FirstRun - 1;
    std::vector<std::int32_t> runs;
    while (runs.size() < 6 && NextRun(run)) runs.push_back(run);
    AnimationRunning = AnimationLoop = false;
    return runs;
  };
  EXPECT_EQ((std::vector<std::int32_t>{3, 4, 5, 6}), order(false, false));
  EXPECT_EQ((std::vector<std::int32_t>{6, 5, 4, 3}), order(true, false));
  EXPECT_EQ((std::vector<std::int32_t>{3, 4, 5, 6, 3, 4}), order(false, true));
  EXPECT_EQ((std::vector<std::int32_t>{6, 5, 4, 3, 6, 5}), order(true, true));
}

TEST_F(TableRun, AnimationPacing) {
  const std::int32_t delays[] = {1126, 751, 532, 376, 255, 157, 73};
  for (std::uint32_t speed = 1; speed <= 7; ++speed) {
    EXPECT_EQ(delays[speed - 1], AnimationRunPacing(speed, 40).DelayMs) << speed;
    EXPECT_EQ(1, AnimationRunPacing(speed, 40).DrawEvery);
  }
  EXPECT_EQ(8u, ValidAnimationSpeed(0));
  EXPECT_EQ(8u, ValidAnimationSpeed(13));
  EXPECT_EQ(1, AnimationRunPacing(0, 40).DelayMs);
  EXPECT_EQ(4, AnimationRunPacing(10, 40).DrawEvery);
  EXPECT_EQ(12, AnimationRunPacing(10, 12).DrawEvery);
}

TEST_F(TableRun, InputErrorsStopTheRun) {
  StopOnErrorOption = true;
  TableForm& table = Model({"Y = 2*X", "X = 3"}, {"X", "Y"}, 3);
  Enter(table, 1, {1, 2, 3});
  SolveParametricTable();
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_NE(std::string::npos,
            test::FakeUI().alerts.back().text.find(
                "X is previously set to a value in the Equations window or the Diagram window."));

  test::FakeUI().alerts.clear();
  TableForm& bad = Model({"Y = 2*X + Z", "Z = 1"}, {"Z", "X", "Y"}, 3);
  Enter(bad, 2, {1, 2, 3});
  bad.theDataLink(2)->Data[3] = InfinityValue;  // entered, but no number
  SolveParametricTable();
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_NE(std::string::npos,
            test::FakeUI().alerts.back().text.find("Illegal table entry in run 3 column 2."));
  EXPECT_NEAR(5, Cell(bad, 3, 2), 1E-12);  // earlier runs keep their values
}

TEST_F(TableRun, FailedRunsAreListedAndTheOthersSolve) {
  TableForm& table = Model({"y = ln(x)"}, {"x", "y"}, 5);
  Enter(table, 1, {1, -1, 2, 3, -4});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_EQ("One or more errors occurred in runs 2 5  of Table 1.", warnings.lines[0]);
  EXPECT_EQ(UnsetValue, Cell(table, 2, 2));
  EXPECT_EQ(-1, Cell(table, 1, 2));
  EXPECT_TRUE(Entered(table, 1, 5));
  EXPECT_NEAR(std::log(3.0L), Cell(table, 2, 4), 1E-12);
}

TEST_F(TableRun, UnbalancedRowWithStopOnError) {
  StopOnErrorOption = true;
  TableForm& table = Model({"Y = 2*X + Z"}, {"X", "Y", "Z"}, 3);
  Enter(table, 1, {1, 2, 3});
  Enter(table, 3, {1, 1, UnsetValue});
  MacroRunning = true;
  SolveParametricTable();
  MacroRunning = false;
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ(0u, ErrorMessageText.find("Error in Run 3: ")) << ErrorMessageText;
  EXPECT_NE(std::string::npos, ErrorMessageText.find(" set in the Parametric table"));

  ErrorState = 0;
  test::FakeUI().alerts.clear();
  SolveParametricTable();
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  const std::string& text = test::FakeUI().alerts[0].text;
  EXPECT_EQ(0u, text.find("Error in Run 3: "));
  EXPECT_EQ(text.size() - 24, text.rfind(" Show Debug information?"));
}

TEST_F(TableRun, GuessesFollowTheRunsAndComeBack) {
  for (bool update : {true, false}) {
    UpdateGuessesOption = update;
    TableForm& table = Model({"x^2 = a"}, {"a", "x"}, 3);
    MainBlock->Variable[FindVariable("x")]->Guess = 5;
    Enter(table, 1, {1, 4, 9});
    SolveParametricTable();
    EXPECT_NEAR(3, Cell(table, 2, 3), 1E-6);
    EXPECT_EQ(5, MainBlock->Variable[FindVariable("x")]->Guess) << update;
  }
}

TEST_F(TableRun, TableIntegrals) {
  TableForm& table = Model({"v = 2*t", "w = INTEGRAL(v, t)"}, {"t", "v", "w"}, 5);
  Enter(table, 1, {0, 1, 2, 3, 4});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  for (std::int32_t r = 1; r <= 5; ++r)
    EXPECT_NEAR((r - 1) * (r - 1), Cell(table, 3, r), 1E-9) << r;
}

TEST_F(TableRun, EveryRunStepsItsIntegralAgainAndKeepsItsRowsOnATab) {
  TableForm& table = Model({"x = 2*t*a", "$INTEGRALAUTOSTEP FIXED=2", "y = INTEGRAL(x, t, 0, 1)",
                            "$INTEGRALTABLE t:0.5 x"},
                           {"a", "y"}, 3);
  Enter(table, 1, {1, 2, 3});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  for (std::int32_t r = 1; r <= 3; ++r) EXPECT_NEAR(r, Cell(table, 2, r), 1E-9) << r;
  TableForm* integral = TableWindows[IntegralKind];
  ASSERT_NE(nullptr, integral);
  EXPECT_EQ((std::vector<std::string>{"Run 1", "Run 2", "Run 3"}), integral->Tabs);
  EXPECT_EQ(2, integral->TabIndex);
  // Run a's column x holds 2*t*a at t = 0, 0.5 and 1.
  for (std::int32_t run = 1; run <= 3; ++run) {
    integral->TabIndex = run - 1;
    integral->TabControl1Change();
    EXPECT_EQ(3, TableNR[IntegralKind]);
    for (std::int32_t row = 1; row <= 3; ++row)
      EXPECT_NEAR((row - 1) * run, integral->theDataLink(2)->Data[row], 1E-12) << run << row;
  }
  // The guess of t stayed the lower limit the runs start from.
  EXPECT_EQ(0, MainBlock->Variable[FindVariable("t")]->Guess);
  // Backwards, the tabs follow the runs as they were solved.
  SolveBackwards = true;
  SolveParametricTable();
  SolveBackwards = false;
  integral = TableWindows[IntegralKind];
  ASSERT_NE(nullptr, integral);
  EXPECT_EQ((std::vector<std::string>{"Run 3", "Run 2", "Run 1"}), integral->Tabs);
  EXPECT_NEAR(2, integral->theDataLink(2)->Data[3], 1E-12);  // run 1's x at t = 1
}

TEST_F(TableRun, TableIntegralErrors) {
  // The equations depend on the run: they are set up again in every run.
  TableForm& table = Model(
      {"v = 2*t", "w = INTEGRAL(v, t)", "$IF TABLERUN# = 2", "u = 1", "$ELSE", "u = 2", "$ENDIF"},
      {"t", "v", "w", "u"}, 3);
  Enter(table, 1, {0, 1, 2});
  SolveParametricTable();
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_NE(std::string::npos, test::FakeUI().alerts.back().text.find(
                                   "Table-based integrals cannot be used when the equations are "
                                   "recompiled for each run."));
  test::FakeUI().alerts.clear();
  TableForm& noColumn = Model({"v = 2*t", "w = INTEGRAL(v, t)", "t = 1"}, {"v", "w"}, 3);
  SolveParametricTable();
  EXPECT_EQ(UnsetValue, Cell(noColumn, 2, 1));
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_NE(std::string::npos,
            test::FakeUI().alerts.back().text.find("must be a variable name with pre-defined"))
      << test::FakeUI().alerts.back().text;
}

TEST_F(TableRun, RecompiledRunsAndTheDoLastSection) {
  TableForm& table = Model({"$IF TABLERUN# = 2", "Y = 3*X", "$ELSE", "Y = 2*X", "$ENDIF", "$DOLAST",
                            "Z = Y + 1", "$ENDDOLAST"},
                           {"X", "Y"}, 3);
  Enter(table, 1, {1, 2, 3});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  EXPECT_NEAR(2, Cell(table, 2, 1), 1E-12);
  EXPECT_NEAR(6, Cell(table, 2, 2), 1E-12);
  EXPECT_NEAR(6, Cell(table, 2, 3), 1E-12);
  // "$DOLAST" ran after the last run, with its values.
  EXPECT_NEAR(7, MainBlock->Variable[FindVariable("Z")]->Value, 1E-12);
  EXPECT_EQ(0, TableRunNumber);
}

TEST_F(TableRun, AnUnsolvedRunWithStopOnErrorAsksAndStops) {
  StopOnErrorOption = true;
  TableForm& table = Model({"x^2 + y^2 = a", "y = x"}, {"a", "x", "y"}, 3);
  MainBlock->Variable[FindVariable("x")]->Guess = 5;
  Enter(table, 1, {8, -1, 18});
  SolveParametricTable();
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(0u, test::FakeUI().alerts[0].text.find("Run 2: ")) << test::FakeUI().alerts[0].text;
  EXPECT_NEAR(2, Cell(table, 2, 1), 1E-6);
  EXPECT_EQ(UnsetValue, Cell(table, 2, 2));
  EXPECT_EQ(UnsetValue, Cell(table, 2, 3));  // the loop ended
  EXPECT_EQ(5, MainBlock->Variable[FindVariable("x")]->Guess);
}

}  // namespace
}  // namespace zol
