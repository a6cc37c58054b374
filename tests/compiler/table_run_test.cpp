// Solving the Parametric table run by run.
#include "compiler/table_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interrupt.h"
#include "core/windows/diagram_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/warnings_window.h"
#include "solver/function_calls.h"
#include "tables/table_run_settings.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// Watches the runs from inside the equations: every function call of the
// model notes the run it belongs to (TABLERUN#) and may act there, as the
// user pressing Stop or a function warning would.
class RunCalls : public FunctionCallHandler {
 public:
  // The object is the active handler for as long as it lives, so its scope decides which table
  // runs are watched. A model is noticed just when its equations call a function, which is why
  // several tests wrap a term in abs.
  RunCalls() { SetFunctionCallHandler(this); }
  ~RunCalls() override { SetFunctionCallHandler(nullptr); }
  void Call(EvaluationFrame& frame, int code) override {
    const std::int32_t run = DoLastPassRunning ? 0 : TableRunNumber;
    // A run calls its functions many times while it is being solved. Noting changes alone turns 5,
    // 5, 4, 4 into 5, 4.
    if (runs.empty() || runs.back() != run) runs.push_back(run);
    // The first hook acts before the function is evaluated, so a stop set there comes ahead of the
    // result. The second acts afterwards and can replace the ErrorState that the call left.
    if (before) before(run);
    FunctionCallHandler::Call(frame, code);
    if (after) after(run);
  }
  // The runs in the order their calls came; 0 for the "$DOLAST" section.
  std::vector<std::int32_t> runs;
  std::function<void(std::int32_t run)> before, after;
};

// What the user's Stop does, from inside the run.
void StopInRun() {
  InterruptRequested = true;
  ErrorState = ErrUserCancelled;
}

class TableRun : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  // The window is a member of the fixture and must not stay registered after the test.
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Compiles the lines and makes a Parametric table of the columns with
  // runs rows; entered[c] holds the entered values of column c (unset for
  // none).
  TableForm& Model(const std::vector<std::string>& lines, const std::vector<std::string>& columns,
                   std::int32_t runs) {
    // The lines are compiled first, because the variables that the columns are looked up by exist
    // only afterwards.
    test::CheckLines(lines);
    EXPECT_EQ(0, ErrorState);
    std::vector<SmallInt> vars;
    for (const auto& name : columns) vars.push_back(static_cast<SmallInt>(FindVariable(name)));
    TableForm& table = test::MakeParametricTable(runs, vars, "Table 1");
    // The whole table is chosen by default. A test that wants fewer runs sets FirstRun and LastRun
    // after calling this.
    FirstRun = 1;
    LastRun = runs;
    ErrorState = 0;
    return table;
  }
  // The first value goes to row 1. An UnsetValue leaves its cell empty, so {1, UnsetValue, 3}
  // enters rows 1 and 3.
  void Enter(TableForm& table, std::int32_t column, const std::vector<Extended>& values) {
    for (size_t r = 0; r < values.size(); ++r)
      if (values[r] != UnsetValue)
        table.SetmyCell(0, values[r], ParametricKind, static_cast<std::int32_t>(r) + 1, column, 1);
  }
  // Gives the stored number whether it was entered or solved; Entered tells the two apart.
  Extended Cell(TableForm& table, std::int32_t column, std::int32_t row) {
    return table.theDataLink(column)->Data[row];
  }
  bool Entered(TableForm& table, std::int32_t column, std::int32_t row) {
    return table.theDataLink(column)->TableConst[row] != 0;
  }
  // The text of the last alert shown, empty when none was.
  static std::string LastAlert() {
    // Alerts pile up over a test, so one that solves several times clears the list where an older
    // alert could be mistaken for a new one.
    const auto& alerts = test::FakeUI().alerts;
    return alerts.empty() ? std::string() : alerts.back().text;
  }

  test::RecordingWarningsWindow warnings;
};

TEST_F(TableRun, EachRowIsSolvedFromItsEnteredCells) {
  TableForm& table = Model({"Y = 2*X"}, {"X", "Y"}, 5);
  Enter(table, 1, {1, 2, 3, 4, 5});
  // The sum goes to the row after the last run, here row 6: 2+4+6+8+10 = 30.
  FormatInfo.ShowSum = true;
  test::FakeUI().progressWindow = true;
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  // The progress window was drawn (runs closer together than its draw
  // interval draw once) and is gone.
  EXPECT_LE(1, test::FakeUI().progressDraws);
  EXPECT_EQ(nullptr, ProgressDlg);
  EXPECT_NEAR(30, Cell(table, 2, 6), 1E-12);  // the sum row
  for (std::int32_t r = 1; r <= 5; ++r) {
    EXPECT_NEAR(2 * r, Cell(table, 2, r), 1E-12) << r;
    // A solved cell must not be marked as entered, or solving the table again would take the old
    // result as an input.
    EXPECT_FALSE(Entered(table, 2, r));
    EXPECT_TRUE(Entered(table, 1, r));
  }
  // Zero means that no run is in progress; TABLERUN# in a subscript depends on it outside a table.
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
    // A new table for each case, so rows outside the range show UnsetValue and not results of the
    // case before. The column r records the run in which its row was solved, which shows that run
    // and row agree when solving backwards too.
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
      if (solved) {
        EXPECT_EQ(r, Cell(table, 3, r));
      }
    }
  }
}

// Steps through the run numbers without solving anything.
TEST_F(TableRun, NextRunOrders) {
  test::MakeParametricTable(8, {}, "Table 1");
  auto order = [](bool backwards, bool looping) {
    FirstRun = 3;
    LastRun = 6;
    SolveBackwards = backwards;
    AnimationRunning = AnimationLoop = looping;
    // NextRun moves on from the run it is given, so the start lies one outside the range: 2 leads
    // to 3, and backwards 7 leads to 6.
    std::int32_t run = backwards ? LastRun + 1 : FirstRun - 1;
    // A looping animation starts over at the end of the range and never finishes, so the list is
    // cut at six runs: 3, 4, 5, 6, 3, 4.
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

// Speeds 1 to 7 draw every run and shorten the pause between them. Higher speeds can skip drawings
// instead.
TEST_F(TableRun, AnimationPacing) {
  const std::int32_t delays[] = {1126, 751, 532, 376, 255, 157, 73};
  for (std::uint32_t speed = 1; speed <= 7; ++speed) {
    EXPECT_EQ(delays[speed - 1], AnimationRunPacing(speed, 40).DelayMs) << speed;
    EXPECT_EQ(1, AnimationRunPacing(speed, 40).DrawEvery);
  }
  // A speed outside the valid range becomes 8 on both sides, not the nearest valid one.
  EXPECT_EQ(8u, ValidAnimationSpeed(0));
  EXPECT_EQ(8u, ValidAnimationSpeed(13));
  EXPECT_EQ(1, AnimationRunPacing(0, 40).DelayMs);
  // At speed 10 the second argument changes the result: with 40 every fourth run is drawn, with 12
  // every twelfth.
  EXPECT_EQ(4, AnimationRunPacing(10, 40).DrawEvery);
  EXPECT_EQ(12, AnimationRunPacing(10, 12).DrawEvery);
}

TEST_F(TableRun, InputErrorsStopTheRun) {
  StopOnErrorOption = true;
  // X is fixed by an equation and also entered in the table, and the two cannot both hold.
  TableForm& table = Model({"Y = 2*X", "X = 3"}, {"X", "Y"}, 3);
  Enter(table, 1, {1, 2, 3});
  SolveParametricTable();
  EXPECT_NE(std::string::npos,
            LastAlert().find(
                "X is previously set to a value in the Equations window or the Diagram window."))
      << LastAlert();

  test::FakeUI().alerts.clear();
  TableForm& bad = Model({"Y = 2*X + Z", "Z = 1"}, {"Z", "X", "Y"}, 3);
  Enter(bad, 2, {1, 2, 3});
  // Written straight into the data, after Enter has marked the cell as entered. Without that mark
  // it would be no input of the run.
  bad.theDataLink(2)->Data[3] = InfinityValue;  // entered, but no number
  SolveParametricTable();
  EXPECT_NE(std::string::npos, LastAlert().find("Illegal table entry in run 3 column 2."))
      << LastAlert();
  // Run 2 gives 2*2 + 1 = 5.
  EXPECT_NEAR(5, Cell(bad, 3, 2), 1E-12);  // earlier runs keep their values
}

TEST_F(TableRun, FailedRunsAreListedAndTheOthersSolve) {
  // The logarithm fails for -1 and -4, which are runs 2 and 5. StopOnErrorOption is not set here,
  // so the runs after a failure still go ahead.
  TableForm& table = Model({"y = ln(x)"}, {"x", "y"}, 5);
  Enter(table, 1, {1, -1, 2, 3, -4});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  ASSERT_EQ(1u, warnings.lines.size());
  // The list is followed by why the first failed run failed.
  EXPECT_EQ(0u, warnings.lines[0].find("One or more errors occurred in runs 2 5  of Table 1.  "
                                       "Run 2: Evaluation of this equation resulted in a "
                                       "logarithm of a number less than or equal to zero."))
      << warnings.lines[0];
  EXPECT_TRUE(warnings.lines[0].ends_with("  Line 1: y = ln(x)")) << warnings.lines[0];
  // A failed run leaves its result cell unset, while the entered -1 stays in place.
  EXPECT_EQ(UnsetValue, Cell(table, 2, 2));
  EXPECT_EQ(-1, Cell(table, 1, 2));
  EXPECT_TRUE(Entered(table, 1, 5));
  EXPECT_NEAR(std::log(3.0L), Cell(table, 2, 4), 1E-12);

  // From the Solve Table dialog the list is an error, the reason on lines of
  // its own below it.
  SolveTableDialogOpen = true;
  SelectedTableCount = 1;
  SolveParametricTable();
  EXPECT_NE(std::string::npos,
            LastAlert().find("of Table 1.\r\n\r\nRun 2: Evaluation of this equation resulted in "
                             "a logarithm"))
      << LastAlert();
  EXPECT_NE(std::string::npos, LastAlert().find("\r\nLine 1: y = ln(x)")) << LastAlert();
  SolveTableDialogOpen = false;
  warnings.lines.clear();

  // A user stop in run 4 still lists the failed run.
  warnings.lines.clear();
  RunCalls calls;
  // The stop comes after the logarithm of run 4 has been evaluated. Run 5 is never reached, so run
  // 2 is the only one listed.
  calls.after = [](std::int32_t run) {
    if (run == 4) StopInRun();
  };
  SolveParametricTable();
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_EQ(0u,
            warnings.lines[0].find("One or more errors occurred in runs 2  of Table 1.  Run 2: "))
      << warnings.lines[0];
  // The row of the stopped run is not written, although its x of 3 has a logarithm.
  EXPECT_EQ(UnsetValue, Cell(table, 2, 4));
}

TEST_F(TableRun, UnbalancedRowWithStopOnError) {
  StopOnErrorOption = true;
  // With X and Z entered, the one equation has the one unknown Y. Row 3 leaves Z empty, which
  // makes two unknowns.
  TableForm& table = Model({"Y = 2*X + Z"}, {"X", "Y", "Z"}, 3);
  Enter(table, 1, {1, 2, 3});
  Enter(table, 3, {1, 1, UnsetValue});
  // While a macro runs, the message is left in ErrorMessageText with ErrPreparedText. Without a
  // macro the same failure is shown as an alert that ends in a question.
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
  // The question has 24 characters, so this holds when it is the very end of the text.
  EXPECT_EQ(text.size() - 24, text.rfind(" Show Debug information?"));
}

// With updated guesses, run 3 starts from the solution of run 2, the root of 4, which is 2.
// Without them it starts from the guess of 5. Either way the guess is 5 again after the table.
TEST_F(TableRun, GuessesFollowTheRunsAndComeBack) {
  for (bool update : {true, false}) {
    UpdateGuessesOption = update;
    TableForm& table = Model({"x^2 = abs(a)"}, {"a", "x"}, 3);
    VariableRec& x = *MainBlock->Variable[FindVariable("x")];
    x.Guess = 5;
    Enter(table, 1, {1, 4, 9});
    Extended guessAtRun3 = 0;
    RunCalls calls;
    calls.before = [&](std::int32_t run) {
      // Takes the guess at the first call of run 3 and ignores the calls that follow while the run
      // is being solved.
      if (run == 3 && guessAtRun3 == 0) guessAtRun3 = x.Guess;
    };
    SolveParametricTable();
    EXPECT_NEAR(3, Cell(table, 2, 3), 1E-6);
    EXPECT_NEAR(update ? 2 : 5, guessAtRun3, 1E-9) << update;
    EXPECT_EQ(5, x.Guess) << update;
  }
}

// The integral runs down the column over the rows. For v = 2*t it is t squared, and t is the row
// number less one, so row 5 holds 16.
TEST_F(TableRun, TableIntegrals) {
  TableForm& table = Model({"v = 2*t", "w = INTEGRAL(v, t)"}, {"t", "v", "w"}, 5);
  Enter(table, 1, {0, 1, 2, 3, 4});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  for (std::int32_t r = 1; r <= 5; ++r)
    EXPECT_NEAR((r - 1) * (r - 1), Cell(table, 3, r), 1E-9) << r;
}

TEST_F(TableRun, EveryRunStepsItsIntegralAgainAndKeepsItsRowsOnATab) {
  // Two fixed steps from 0 to 1 give rows at t = 0, 0.5 and 1. The integral of 2*t*a over that
  // range is a itself, so y equals the entered value.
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
  // Tabs count from 0, so 2 is the third one: the tab of the last run is left showing.
  EXPECT_EQ(2, integral->TabIndex);
  // Run a's column x holds 2*t*a at t = 0, 0.5 and 1.
  for (std::int32_t run = 1; run <= 3; ++run) {
    integral->TabIndex = run - 1;
    // Called by hand, as choosing the tab in the window would do, so that the data below belong to
    // that run.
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
  // The window is fetched again instead of relying on the pointer from the first solve. Its list
  // holds three tabs, not six, so the tabs of the earlier solve have been replaced.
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
  EXPECT_NE(std::string::npos,
            LastAlert().find("Table-based integrals cannot be used when the equations are "
                             "recompiled for each run."))
      << LastAlert();
  test::FakeUI().alerts.clear();
  // Here t is a constant of the equations and has no column, so there are no rows to integrate
  // over.
  TableForm& noColumn = Model({"v = 2*t", "w = INTEGRAL(v, t)", "t = 1"}, {"v", "w"}, 3);
  noColumn.theDataLink(2)->Data[1] = 7;  // from an earlier table run
  SolveParametricTable();
  EXPECT_EQ(7, Cell(noColumn, 2, 1));  // a failed set-up changes no row
  EXPECT_NE(std::string::npos,
            LastAlert().find(
                "t: The second argument of the integral function must be a variable name with "
                "pre-defined"))
      << LastAlert();
}

TEST_F(TableRun, RecompiledRunsAndTheDoLastSection) {
  // Run 2 uses Y = 3*X and the others Y = 2*X, which gives 2, 6, 6. Z is then 6 + 1 = 7 from run
  // 3.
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
  // For a = -1 the sum of two squares would have to be negative, so run 2 has no solution. Runs 1
  // and 3 have one: 8 gives x = 2, since the positive guess leads to the positive root.
  TableForm& table = Model({"x^2 + y^2 = a", "y = x"}, {"a", "x", "y"}, 3);
  MainBlock->Variable[FindVariable("x")]->Guess = 5;
  Enter(table, 1, {8, -1, 18});
  struct Residuals : ResidualsWindow {
    // Counts how often the window is brought up.
    int shown = 0;
    void Show() override { ++shown; }
  } residuals;
  SetWindow<ResidualsWindow>(&residuals);
  SolveParametricTable();
  // The window is a local object, and the ASSERT below can leave the test early, so it is
  // unregistered before any check.
  SetWindow<ResidualsWindow>(nullptr);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(0u, test::FakeUI().alerts[0].text.find("Run 2: ")) << test::FakeUI().alerts[0].text;
  EXPECT_EQ(1, residuals.shown);  // OK, the default answer, offers the residuals
  EXPECT_EQ(ErrUserCancelled, ErrorState);
  EXPECT_NEAR(2, Cell(table, 2, 1), 1E-6);
  EXPECT_EQ(UnsetValue, Cell(table, 2, 2));
  EXPECT_EQ(UnsetValue, Cell(table, 2, 3));  // the loop ended
  // The guess is put back even though the table did not run to its end.
  EXPECT_EQ(5, MainBlock->Variable[FindVariable("x")]->Guess);
}

TEST_F(TableRun, BackwardsRunOrderAndTheDoLastSectionOnce) {
  // The abs calls are there for RunCalls to see. One is in the main equations and one in the
  // "$DOLAST" section, so both leave their mark in the list.
  TableForm& table =
      Model({"Y = 2*abs(X)", "$DOLAST", "Z = abs(Y) + 1", "$ENDDOLAST"}, {"X", "Y"}, 5);
  Enter(table, 1, {1, 2, 3, 4, 5});
  SolveBackwards = true;
  RunCalls calls;
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  // "$DOLAST" ran once, after run 1 (the last one solved), and never between runs.
  EXPECT_EQ((std::vector<std::int32_t>{5, 4, 3, 2, 1, 0}), calls.runs);
  // Run 1 is solved last, so Z is 2*1 + 1 = 3.
  EXPECT_NEAR(3, MainBlock->Variable[FindVariable("Z")]->Value, 1E-12);
}

// x = a and y = b, as a pair of equations that must be solved together.
const std::vector<std::string> CoupledPair = {"x + y = a + b", "x - y = a - b"};

// In the first case every row enters a and b. In the second, row 2 enters x and y instead, so the
// unknowns change from run to run and the split of the equations into blocks cannot be kept.
TEST_F(TableRun, ThePartitionIsReusedWhileRowsEnterTheSameColumns) {
  struct Case {
    std::vector<Extended> a, x;  // b and y are entered beside them
    bool blockedEachRun;
  } cases[] = {{{1, 2, 3}, {UnsetValue, UnsetValue, UnsetValue}, false},
               {{1, UnsetValue, 3}, {UnsetValue, 2, UnsetValue}, true}};
  for (const Case& c : cases) {
    TableForm& table = Model(CoupledPair, {"a", "b", "x", "y"}, 3);
    Enter(table, 1, c.a);
    // Column b gets the same values as a, and below y the same as x. Since x = a and y = b, every
    // cell of row r must come out as r, whichever pair was entered.
    Enter(table, 2, c.a);
    Enter(table, 3, c.x);
    Enter(table, 4, c.x);
    SolveParametricTable();
    EXPECT_EQ(0, ErrorState);
    // Still holds what the last run left there, so it tells whether the blocks were being worked
    // out afresh.
    EXPECT_EQ(c.blockedEachRun, RepartitionNextRun);
    for (std::int32_t r = 1; r <= 3; ++r) {
      EXPECT_NEAR(r, Cell(table, 1, r), 1E-9) << r;
      EXPECT_NEAR(r, Cell(table, 4, r), 1E-9) << r;
    }
  }
}

TEST_F(TableRun, AnIntegrationVariableCannotBeAColumnInput) {
  StopOnErrorOption = true;
  // The integral changes t itself, so a value entered for t would contradict it. The first run
  // already fails, and w stays unset.
  TableForm& table = Model({"w = INTEGRAL(2*t, t, 0, 2)"}, {"t", "w"}, 2);
  Enter(table, 1, {1, 2});
  SolveParametricTable();
  EXPECT_NE(
      std::string::npos,
      LastAlert().find("t is used as an integration variable and it cannot be set to a constant or "
                       "assigned to a value in the Parametric table."))
      << LastAlert();
  EXPECT_EQ(UnsetValue, Cell(table, 2, 1));
}

TEST_F(TableRun, ConstrainedRunsAreListed) {
  // x cannot rise above 1: runs that need more end with x on its limit.
  TableForm& table = Model({"x + y = 3", "x - y = a"}, {"a", "x", "y"}, 4);
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  x.Upper = 1;
  // Starts inside the allowed range, below the new upper limit.
  x.Guess = 0.5;
  Enter(table, 1, {-3, 1, -1, 3});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  // The constrained runs are reported in an alert and not in the Warnings window, and ErrorState
  // stays 0.
  EXPECT_EQ(
      "One or more equations in run(s) 2 4  of Table 1 were constrained and thereby not "
      "solved to within the specified tolerance. ",
      LastAlert());
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_NEAR(0, Cell(table, 2, 1), 1E-9);
  EXPECT_NEAR(1, Cell(table, 2, 2), 1E-9);  // written all the same
  EXPECT_NEAR(2, Cell(table, 3, 3), 1E-9);
}

TEST_F(TableRun, AStopInRun3KeepsRowsOneAndTwo) {
  TableForm& table = Model({"x^2 = abs(a)"}, {"a", "x"}, 4);
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  x.Guess = 5;
  Enter(table, 1, {1, 4, 9, 16});
  {
    // The block ends the life of the watcher before the cells are checked.
    RunCalls calls;
    calls.before = [](std::int32_t run) {
      if (run == 3) StopInRun();
    };
    SolveParametricTable();
    // The stop is set before abs is evaluated in run 3, so run 3 is noted but gets no result, and
    // run 4 never begins.
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3}), calls.runs);
  }
  EXPECT_NEAR(1, Cell(table, 2, 1), 1E-9);
  EXPECT_NEAR(2, Cell(table, 2, 2), 1E-9);
  EXPECT_EQ(UnsetValue, Cell(table, 2, 3));
  // The stop must not leave the solution of an earlier run as the guess.
  EXPECT_EQ(5, x.Guess);
}

// The Diagram's animation bar as the run driver reads it after each run.
struct AnimationBarStandIn : DiagramWindow {
  // The object itself is the registered Diagram window while it lives, so each case reads a bar of
  // its own.
  AnimationBarStandIn() { SetWindow<DiagramWindow>(this); }
  ~AnimationBarStandIn() override { SetWindow<DiagramWindow>(nullptr); }
  bool stopDown = false;
  bool movie = false;
  std::vector<std::string> runTexts;
  bool StopButtonDown() override { return stopDown; }
  bool MovieRecording() override { return movie; }
  // One text arrives for each drawn run, which makes the list a record of the drawings.
  void SetRunText(const std::string& text) override { runTexts.push_back(text); }
};

// An animated run ends after the run that finds Stop down, which is still
// drawn; a movie being saved goes on whatever the bar shows.
TEST_F(TableRun, AStoppedBarEndsAnAnimatedRunUnlessAMovieIsSaved) {
  struct Case {
    bool stopDown, movie;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {{false, false, {"Run 1", "Run 2", "Run 3"}},
                        {true, false, {"Run 1"}},
                        {true, true, {"Run 1", "Run 2", "Run 3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stop " << c.stopDown << " movie " << c.movie);
    TableForm& table = Model({"Y = 2*X"}, {"X", "Y"}, 3);
    Enter(table, 1, {1, 2, 3});
    AnimationBarStandIn bar;
    bar.stopDown = c.stopDown;
    bar.movie = c.movie;
    AnimationRunning = true;
    AnimationSpeed = 7;  // every run drawn
    SolveParametricTable();
    AnimationRunning = false;
    EXPECT_EQ(c.drawn, bar.runTexts);
    for (std::int32_t r = 1; r <= 3; ++r) {
      // At this speed each solved run is drawn, so the number of drawings is also the number of
      // solved rows. With Stop down that is one, and rows 2 and 3 stay unset.
      const bool solved = r <= static_cast<std::int32_t>(c.drawn.size());
      EXPECT_EQ(solved ? Extended(2 * r) : UnsetValue, Cell(table, 2, r)) << r;
    }
    // Cleared so that the stop of one case cannot end the runs of the next.
    InterruptRequested = false;
  }
}

TEST_F(TableRun, ARunInAWarningStateIsWrittenAndListed) {
  FormatInfo.ShowWarnings = true;
  TableForm& table = Model({"v = 2*t", "w = INTEGRAL(v, t)"}, {"t", "v", "w"}, 5);
  Enter(table, 1, {0, 1, 2, 3, 4});
  RunCalls calls;  // the integral warns in run 3
  calls.after = [](std::int32_t run) {
    // A negative ErrorState is a warning and not an error: the run counts as solved and its row is
    // written.
    if (run == 3) ErrorState = -1;
  };
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  // The integral carries on through the run with the warning, so rows 4 and 5 still hold 9 and 16.
  for (std::int32_t r = 1; r <= 5; ++r)
    EXPECT_NEAR((r - 1) * (r - 1), Cell(table, 3, r), 1E-9) << r;
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_EQ("One or more warnings occurred in runs 3  of Table 1.", warnings.lines[0]);
}

TEST_F(TableRun, AnEnteredRealPartMakesTheImaginaryPartZero) {
  // X has a column for its real part alone. Unless its imaginary part is taken as zero, the run
  // has an unknown too many; with zero, Y_i comes out as 0.
  TableForm& table = Model({"$COMPLEX ON", "Y = 2*X"}, {"X_r", "Y_r", "Y_i"}, 3);
  ASSERT_TRUE(MainBlock->doComplex);
  Enter(table, 1, {1, 2, 3});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  // The text after the check is evaluated only when the check fails, so lines[0] is not touched
  // while the list is empty.
  EXPECT_TRUE(warnings.lines.empty()) << warnings.lines[0];
  for (std::int32_t r = 1; r <= 3; ++r) {
    EXPECT_NEAR(2 * r, Cell(table, 2, r), 1E-12) << r;
    EXPECT_EQ(0, Cell(table, 3, r)) << r;
  }
}

TEST_F(TableRun, SeveralChosenTablesAreSolvedInTabOrderUntilAnError) {
  // The second time round, row 2 of Table 1 is damaged and StopOnErrorOption is set. Table 1 then
  // ends after run 1, and Table 2 is not started.
  for (bool damaged : {false, true}) {
    StopOnErrorOption = damaged;
    TableForm& table = Model({"Y = 2*X"}, {"X", "Y"}, 3);
    Enter(table, 1, {1, 2, 3});
    if (damaged) table.theDataLink(1)->Data[2] = InfinityValue;
    test::MakeParametricTable(2, ParametricColumnVars, "Table 2");
    // The two tables made here are the last two tabs.
    const std::int32_t second = table.TabIndex + 1;
    std::vector<bool> chosen(second, false);
    // The flags count from 0, so tab number second is found at second - 1.
    chosen[second - 2] = chosen[second - 1] = true;
    // Making Table 2 left its tab showing, so these values go there and not to Table 1.
    Enter(table, 1, {10, 20});
    ErrorState = 0;
    FormatInfo.Sounds[4] = 1;  // a beep when the tables are done
    test::FakeUI().sounds.clear();
    LastBeepTime = 0;
    SolveChosenTables(chosen);
    if (!damaged) {
      EXPECT_EQ(std::vector<std::string>{""}, test::FakeUI().sounds);
    }
    EXPECT_EQ(2, SelectedTableCount);
    // In the second round the tabs of the first are still there and are not chosen.
    EXPECT_EQ(!damaged, AllTablesSelected);  // every tab: only the first time round
    // Names the last table that was begun.
    EXPECT_EQ(damaged ? "Table 1" : "Table 2", TableRunName);
    // ShowTable takes tab numbers that start at 1, unlike the flags above.
    table.ShowTable(second - 1);
    EXPECT_NEAR(2, Cell(table, 2, 1), 1E-12);
    EXPECT_EQ(damaged ? UnsetValue : Extended(6), Cell(table, 2, 3));
    table.ShowTable(second);
    // Row 2 of Table 2 is 2*20 = 40, or unset when the error in Table 1 ended the series.
    EXPECT_EQ(damaged ? UnsetValue : Extended(40), Cell(table, 2, 2)) << damaged;
  }
}

}  // namespace
}  // namespace zol
