// Minimisation and maximisation solved in-process on the Solve road, with
// MinMaxActive set and MinMaxSettings filled as the Min/Max command and the
// macro commands do; the limits are set on the variables.
#include <gtest/gtest.h>

#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/user_interrupt.h"
#include "core/windows/debug_window.h"
#include "core/windows/parametric_table_window.h"
#include "solver/line_search.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_log.h"
#include "solver/minmax_objective.h"
#include "solver/minmax_settings.h"
#include "solver/newton_solver.h"
#include "solver/one_variable_search.h"
#include "tables/parametric_run.h"
#include "tables/table_store.h"
#include "tests/compiler/minmax_fixture.h"
#include "tests/support/failing_write.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::Independent;
using test::Main;
using test::Optimise;

// The least value is 2 at x = 0.3, inside the limits 0 to 1 that most tests give x, and the guess
// 0.5 gives 2.04.
const std::vector<std::string> Parabola = {"f = (x-0.3)^2 + 2"};
// The slope is x^2 * (4*x - 9), so the curve is flat at x = 0 without a minimum there; the least
// value is at x = 2.25, where f = 25.62890625 - 34.171875 + 2 = -6.54296875.
const std::vector<std::string> Quartic = {"f = x^4 - 3*x^3 + 2"};

TEST(MinMaxSolve, GoldenSectionFindsTheParabolaMinimum) {
  Optimise(Parabola, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  // The guess, two starting points, 19 reductions (0.61803399^20 < 1E-4), the best point.
  EXPECT_EQ(23, MinMaxSettings.FunctionCalls);
  // This is the point where the reductions stop, not the true minimum 0.3. The narrow tolerance
  // pins the sequence of trial points, so a change of the section ratio or of the stopping rule
  // shows here. Being 7.2E-6 away from 0.3 adds only about 5E-11 to f, well within the next check.
  EXPECT_NEAR(0.29999279L, test::MainValue("x"), 1E-7L);
  EXPECT_NEAR(2, test::MainValue("f"), 1E-9L);
  EXPECT_TRUE(SolutionValid);
  EXPECT_TRUE(SolveSucceeded);
}

TEST(MinMaxSolve, QuadraticApproximationsFindTheQuarticMinimum) {
  Optimise(Quartic, {{"x", 0, 4, 1}}, QuadraticMethod);
  ASSERT_EQ(0, ErrorState);
  // The tolerance is 1E-4 relative to 2.25. The second derivative there is 20.25, so an x that far
  // off raises f by about 5E-7, which the tolerance on f still admits.
  EXPECT_NEAR(2.25L, test::MainValue("x"), 2.25E-4L);
  EXPECT_NEAR(-6.54296875L, test::MainValue("f"), 1E-6L);
  EXPECT_TRUE(SolutionValid);
}

// On f = x the least value lies on the lower limit itself. Golden section tries interior points
// only and can merely close in on it: 0.61803399^21 is about 4.1E-5, the value expected below.
TEST(MinMaxSolve, AMinimumOnALimitIsFoundOnlyByTheQuadraticSearch) {
  Optimise({"f = x"}, {{"x", 0, 1, 0.5}}, QuadraticMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(0, test::MainValue("x"));  // through its end-point evaluations
  Optimise({"f = x"}, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_NEAR(4.1E-5L, test::MainValue("x"), 1E-5L);  // the nearest interior point
}

TEST(MinMaxSolve, MaximisingEndsWhereMinimisingTheNegationDoes) {
  // Set before Optimise, which fills the objective, the variables and the method but leaves
  // Maximize as it finds it.
  MinMaxSettings.Maximize = 1;
  Optimise({"f = -(x-0.3)^2"}, {{"x", 0, 1, 0.5}}, QuadraticMethod);
  ASSERT_EQ(0, ErrorState);
  const Extended x = test::MainValue("x");
  EXPECT_NEAR(0.3L, x, 1E-4L);
  // The objective keeps its own sign: BestValue * ObjectiveSign.
  EXPECT_EQ(-1, ObjectiveSign);
  // The search minimises the objective times ObjectiveSign, so BestValue holds the negated f when
  // maximising. Multiplying by the sign again must give the value that the model shows.
  EXPECT_NEAR(BestValue * ObjectiveSign, test::MainValue("f"), 1E-15L);
  EXPECT_NEAR(-(x - 0.3L) * (x - 0.3L), test::MainValue("f"), 1E-15L);
}

// The second equation has no real solution for x below 0.5, so those trials fail, while the
// minimum at 0.8 lies in the half that solves. The guess 0.5 still works, with g = 0.
const std::vector<std::string> FailsBelowHalf = {"f = (x-0.8)^2", "g = sqrt(x - 0.5)"};

TEST(MinMaxSolve, FailedTrialsArePenalisedAndTheSearchGoesOn) {
  Optimise(FailsBelowHalf, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  // The first half of the interval holds only failing trials, so reaching 0.8 shows that their
  // penalty steers the search away from them.
  EXPECT_NEAR(0.8L, test::MainValue("x"), 1E-4L);
}

TEST(MinMaxSolve, StopOnErrorEndsTheRunAtTheFirstFailedTrial) {
  MinMaxSettings.StopOnError = 1;
  Optimise(FailsBelowHalf, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  // Call 1, at the guess 0.5, solves with g = 0. The message therefore names call 2, the first
  // trial with x below 0.5.
  EXPECT_EQ(0u, test::FakeUI().alerts[0].text.find("Call 2: ")) << test::FakeUI().alerts[0].text;
  EXPECT_FALSE(SolutionValid);
  EXPECT_TRUE(ConvergenceFailed);
  EXPECT_FALSE(MinMaxActive && SolveSucceeded);

  // The same run as row 3 of a table run.
  TableRunNumber = 3;
  // Row 3 of 5 is a row in the middle of the table, so this run is not the last one.
  TableRunLast = 5;
  // Cleared so that the error checked below can only come from the second run.
  ErrorState = 0;
  // Called directly rather than through SolveText, so the failure is read from ErrorState and
  // ErrorMessageText instead of from an alert. In a table run the row number comes before the call
  // number.
  RunMinMax();
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ(0u, ErrorMessageText.find("Run 3, Call 2: ")) << ErrorMessageText;
}

TEST(MinMaxSolve, AnUnconvergedTrialStopsWithTheFirstSentenceOnly) {
  MinMaxSettings.StopOnError = 1;
  // For x between 0 and 1 the right side of the second equation is negative, so y has no real
  // value at any trial point and even the guess fails.
  Optimise({"f = (x-0.8)^2", "y^2 = x - 2"}, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  const std::string text = test::FakeUI().alerts[0].text;
  // The trial at the guess fails first.
  EXPECT_EQ(0u, text.find("Call 1: The problem failed to converge after ")) << text;
  // The text must end with the full stop of its first sentence; the details on residuals that
  // could follow it are left out.
  EXPECT_EQ('.', text.back()) << text;
  EXPECT_EQ(std::string::npos, text.find("Residuals")) << text;
}

TEST(MinMaxSolve, AStopRequestEndsTheRun) {
  // Each reading of the clock is a second later, so that every poll looks.
  test::UseManualClock(0);
  test::UseTickFunction([] { return test::ManualNow += 1000; });
  test::FakeUI().interruptAfterPolls = 3;
  Optimise(Parabola, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
  EXPECT_TRUE(InterruptRequested);
  // An undisturbed run of this problem takes 23 calls, so fewer than 5 shows that the search
  // itself was cut short.
  EXPECT_LT(MinMaxSettings.FunctionCalls, 5);
  EXPECT_FALSE(SolutionValid);
  // A stop asked for by the user is no error and is not reported as one.
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST(MinMaxSolve, AnswersToTheCallLimitQuestion) {
  const std::string question =
      "Convergence was not attained within the specified maximum number of iterations.  Do you "
      "wish to double the iteration limit and continue?";
  struct Case {
    std::vector<int> answers;  // then the default, No
    int questions;
    int limit;
  };
  // With no answer queued the question comes once, at 10 calls, and the default No ends the run.
  // With one Yes the limit doubles to 20, the search goes on, and the second question, at 20, gets
  // the default No.
  for (const Case& c : {Case{{}, 1, 10}, Case{{mrYes}, 2, 20}}) {
    ResetMinMaxSettings();
    MinMaxSettings.MaxFunctionCalls = 10;
    auto& ui = test::FakeUI();
    ui.alerts.clear();
    // Queued anew for each case, so that no answer is carried over from the case before.
    ui.answers.assign(c.answers.begin(), c.answers.end());
    Optimise(Quartic, {{"x", 0, 4, 1}}, QuadraticMethod);
    ASSERT_EQ(size_t(c.questions), ui.alerts.size());
    EXPECT_EQ(question, ui.alerts[0].text);
    EXPECT_EQ(c.limit, MinMaxSettings.MaxFunctionCalls);
    // No: the best point so far, the limit's calls, and a valid solution.
    EXPECT_EQ(0, ErrorState);
    EXPECT_EQ(c.limit, MinMaxSettings.FunctionCalls);
    // Compared exactly: the model must be left at the best point itself, not at the last trial,
    // which may be worse.
    EXPECT_EQ(BestPoint[1], test::MainValue("x"));
    EXPECT_EQ(BestValue, test::MainValue("f"));
    EXPECT_TRUE(SolutionValid);
    EXPECT_FALSE(InterruptRequested);  // a result, not a cancellation
  }
}

TEST(MinMaxSolve, TheCallLimitReachedAtAnEndOfTheIntervalIsAskedAbout) {
  // The guess is call 1; the lower end, call 2, is beyond the limit.
  MinMaxSettings.MaxFunctionCalls = 1;
  Optimise(Quartic, {{"x", 0, 4, 1}}, QuadraticMethod);
  auto& ui = test::FakeUI();
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_EQ(0u, ui.alerts[0].text.find("Convergence was not attained")) << ui.alerts[0].text;
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(1, test::MainValue("x"));  // the guess, the best point found
  // f(1) = 1 - 3 + 2 = 0. The lower end would give f(0) = 2, so it could not take the place of the
  // guess.
  EXPECT_EQ(0, test::MainValue("f"));
  EXPECT_TRUE(SolutionValid);
}

TEST(MinMaxSolve, LimitsMustBeSetAndAGuessOutsideThemMovesToTheMiddle) {
  // The guess 0.1 lies below the lower limit, so it moves to (0.4 + 1) / 2 = 0.7. The parabola's
  // minimum 0.3 is outside the limits too, so the search closes in on the limit 0.4.
  Optimise(Parabola, {{"x", 0.4, 1, 0.1}}, GoldenSectionMethod);
  ASSERT_EQ(0, ErrorState);
  EXPECT_NEAR(0.7L, Main("x").Guess, 1E-18L);
  EXPECT_NEAR(0.4L, test::MainValue("x"), 1E-4L);

  test::FakeUI().alerts.clear();
  // A limit of minus infinity counts as one that was not set.
  Optimise(Parabola, {{"x", -InfinityValue, 1, 0.5}}, GoldenSectionMethod);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ("The lower and upper bounds of each independent variable must be set.",
            test::FakeUI().alerts[0].text);
  // The solve above left a count above 0, so this shows that the count was reset and that the run
  // was refused before any trial.
  EXPECT_EQ(0, MinMaxSettings.FunctionCalls);
}

TEST(MinMaxBounds, TheDialogIsAskedToSetMissingBounds) {
  test::CheckLines(Parabola);
  MinMaxSettings.NIndependent = 1;
  MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
  int asked = 0;
  // Stands in for the dialog: it counts how often it is asked, sets usable limits and returns true
  // to say that they are set.
  auto setBounds = [&] {
    ++asked;
    Main("x").Lower = -1;
    Main("x").Upper = 1;
    return true;
  };
  auto& ui = test::FakeUI();
  ui.answers = {mrNo};
  // After No the check fails without calling the dialog.
  EXPECT_FALSE(CheckIndependentBounds(setBounds));
  EXPECT_EQ(0, asked);
  ui.answers = {mrYes};
  // After Yes the dialog is called once, and the limits it has set make the check pass.
  EXPECT_TRUE(CheckIndependentBounds(setBounds));
  EXPECT_EQ(1, asked);
  ASSERT_EQ(2u, ui.alerts.size());
  EXPECT_EQ("The lower and upper bounds of each independent variable must be set.  Set bounds?",
            ui.alerts[1].text);
  // With a dialog at hand, missing limits are a question to the user, so not even the No above
  // leaves an error.
  EXPECT_EQ(0, ErrorState);
  // Crossed limits fail as missing ones do.
  Main("x").Lower = 2;
  // The lower limit 2 is now above the upper limit 1. Without a dialog to call, the check sets a
  // prepared error instead of asking.
  EXPECT_FALSE(CheckIndependentBounds());
  EXPECT_EQ(ErrPreparedText, ErrorState);
}

TEST(MinMaxSolve, TheNumberOfIndependentVariablesMustMatch) {
  // One equation in three variables leaves two free, but only x is given as independent.
  Optimise({"f = (x-1)^2 + (y-2)^2"}, {{"x", 0, 4, 1}}, QuadraticMethod);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ("Select 2 independent variables", test::FakeUI().alerts[0].text);
  // PrepareOptimise had set the flag; refusing the problem clears it, so that a later solve is not
  // taken for an optimisation.
  EXPECT_FALSE(MinMaxActive);
}

TEST(MinMaxSetUp, DegreesOfFreedomOutsideOneToTwenty) {
  test::RecordingDebugWindow debug;
  // The window is a local object, so it must be unregistered before the test ends, as the last
  // line does.
  SetWindow<DebugWindow>(&debug);
  auto& ui = test::FakeUI();
  ui.answers = {mrYes};
  // f is fixed by its only equation, which leaves no free variable.
  Optimise({"f = 3"}, {}, QuadraticMethod);
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_EQ(
      "The number of degrees of freedom is 0.  Optimization is not possible. Show Debug "
      "information?",
      ui.alerts[0].text);
  EXPECT_EQ(unsigned(ButtonYes | ButtonNo), ui.alerts[0].buttons);
  // Yes shows the main block, and shows it once.
  EXPECT_EQ(std::vector<BlockRec*>{MainBlock}, debug.shownBlocks);
  EXPECT_FALSE(MinMaxActive);

  // One equation in f and x1 to x21 has 22 variables and so 21 degrees of freedom, one more than
  // allowed.
  std::string sum = "f = 0";
  for (int i = 1; i <= 21; ++i) sum += " + x" + std::to_string(i);
  ui.alerts.clear();
  ui.answers = {mrNo};
  Optimise({sum}, {}, QuadraticMethod);
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_EQ(
      "The number of degrees of freedom is 21.  The maximum degrees of freedom is 20. Show "
      "Debug information?",
      ui.alerts[0].text);
  // The single entry is the one from the first part, so No added nothing.
  EXPECT_EQ(1u, debug.shownBlocks.size());  // answered No
  EXPECT_FALSE(MinMaxActive);
  SetWindow<DebugWindow>(nullptr);
}

TEST(MinMaxSetUp, CommonVariablesAreNoted) {
  // The main program has two equations for f and y, so nothing is free. The variable in $COMMON
  // makes the message carry its extra note.
  Optimise({"FUNCTION g(a)", "$COMMON f", "g = a + f", "END", "f = 3", "y = g(2)"}, {},
           QuadraticMethod);
  EXPECT_EQ(ErrPreparedText, ErrorState);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ(
      "The number of degrees of freedom is 0.  Optimization is not possible.  Note that "
      "variables in $COMMON can not be used as optimization variables. Show Debug information?",
      test::FakeUI().alerts[0].text);
}

// A Parametric table whose columns are the variables y and z; the user
// entered the cell of y in the first run row.
struct EnteredTable : ParametricTableWindow {
  // Columns count from 1 in the order of ParametricColumnVars; 0 means that the variable has no
  // column.
  std::int32_t VariableColumn(std::int32_t varNo) override {
    const auto& vars = ParametricColumnVars;
    for (size_t k = 0; k < vars.size(); ++k)
      if (vars[k] == varNo) return std::int32_t(k + 1);
    return 0;
  }
  // Column 1 is y only because the test lists y first in ParametricColumnVars; changing that order
  // would make z the entered variable.
  bool CellEntered(std::int32_t column, std::int32_t row) override {
    return column == 1 && row == 1;
  }
};

TEST(MinMaxSetUp, InTableModeTheEnteredCellsOfTheFirstRunAreSet) {
  EnteredTable table;
  SetWindow<ParametricTableWindow>(&table);
  test::CheckLines({"f = (x-0.3)^2 + y + z"});
  ParametricColumnVars = {SmallInt(FindVariable("y")), SmallInt(FindVariable("z"))};
  TableNC[ParametricKind] = 2;
  MinMaxActive = true;
  // One equation in f, x, y and z leaves three variables free. In table mode the entered cell of y
  // fixes one of them, while z stays free because its cell was not entered.
  EXPECT_TRUE(SetUpMinMax(true));
  EXPECT_EQ(2, DegreesOfFreedom);  // y is set by the table; x and z are free
  // Without table mode the entered cell does not count, so the same model has three degrees of
  // freedom again.
  EXPECT_TRUE(SetUpMinMax(false));
  EXPECT_EQ(3, DegreesOfFreedom);
  EXPECT_TRUE(MinMaxActive);
  SetWindow<ParametricTableWindow>(nullptr);
}

// The least value is 1, at x = 0.3 and y = 0.6.
const std::vector<std::string> TwoVariables = {"f = (x-0.3)^2 + (y-0.6)^2 + 1"};

// Each several-variable method finds the bowl's least value, each by a road
// of its own (no two take the same number of calls).
TEST(MinMaxSolve, SeveralVariablesRunTheMethodOfTheirNumber) {
  // Keeps the distinct call counts only. If two method numbers led to the same search, their
  // counts would coincide and the set would end with fewer than four entries.
  std::set<int> calls;
  for (SmallInt method = 1; method <= 4; ++method) {
    Optimise(TwoVariables, {{"x", 0, 1, 0.5}, {"y", 0, 1, 0.5}}, method);
    ASSERT_EQ(0, ErrorState) << method;
    calls.insert(MinMaxSettings.FunctionCalls);
    EXPECT_NEAR(0.3L, test::MainValue("x"), 2E-2L) << method;
    EXPECT_NEAR(0.6L, test::MainValue("y"), 2E-2L) << method;
    // With x and y both off by the permitted 0.02, f would be 1 + 2 * 0.0004 = 1.0008, still
    // within this tolerance.
    EXPECT_NEAR(1, test::MainValue("f"), 1E-3L) << method;
  }
  EXPECT_EQ(4u, calls.size());
}

// The line-search helpers, run inside a driver as a method would run them.
struct LineResults {
  // Filled while the run is open and checked after run.End(), so that a failed check cannot leave
  // the test with the run still open.
  Extended clippedAtFirst = 0, clipped = 0, a = 0, b = 0, middle = 0, zeroLine = 0, zeroBest = 0,
           line = 0;
  // LineMinimize changes both in place: the base moves to the minimum found, and the direction
  // becomes the step that led there.
  MinMaxPoint base{}, direction{};
  int callsBefore = 0, callsAfterZero = 0;
} Line;

// Needs a run that StartSearch has opened, since the helpers solve the model and share LineBase
// and LineDirection. Points are indexed from 1, so the leading 0 in each list is only a filler.
void RunLineHelpers(int) {
  LineBase = {0, 0.5L, 0.5L};
  // x, first in the list, reaches its limit at t = 0.5; y, beyond its own
  // already, is not looked at.
  LineDirection = {0, 1, 2};
  Line.clippedAtFirst = ClipStep(0.5L, 0.5L);
  // Now x reaches its limit at t = 0.5 / 0.2 = 2.5, beyond the proposed 0.5, so y decides: 0.5 / 2
  // = 0.25.
  LineDirection = {0, 0.2L, 2};
  Line.clipped = ClipStep(0.5L, 0.5L);

  LineDirection = {0, 1, 0};  // along x: f = (0.5 + t - 0.3)^2 + ..., least at t = -0.2
  // The first step, from 0 to 0.1, goes uphill. The bracket has to turn round and reach past t =
  // -0.2 on the other side.
  Line.a = 0;
  Line.b = 0.1L;
  BracketMinimum(Line.a, Line.b, Line.middle);

  Line.callsBefore = MinMaxSettings.FunctionCalls;
  MinMaxPoint zero{}, base = {0, 0.5L, 0.5L};
  // Noted before the call, because a zero direction must return BestValue + 1, a value no better
  // than the best, without solving the model.
  Line.zeroBest = BestValue;
  Line.zeroLine = LineMinimize(zero, base);
  Line.callsAfterZero = MinMaxSettings.FunctionCalls;

  Line.base = {0, 0.5L, 0.5L};
  Line.direction = {0, 1, 1};
  Line.line = LineMinimize(Line.direction, Line.base);
}

TEST(MinMaxSolve, LineHelpersAlongTheCurrentLine) {
  test::PrepareOptimise(TwoVariables, {{"x", 0, 1, 0.5}, {"y", 0, 1, 0.5}}, 1);
  MinMaxRun run;
  ASSERT_TRUE(test::StartSearch(run));
  RunLineHelpers(2);
  run.End();
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(0.5L, Line.clippedAtFirst);
  EXPECT_EQ(0.25L, Line.clipped);
  EXPECT_LT(Line.a, -0.2L);
  EXPECT_GT(Line.b, -0.2L);
  EXPECT_EQ(Line.zeroBest + 1, Line.zeroLine);
  EXPECT_EQ(Line.callsBefore, Line.callsAfterZero);
  // Along (1, 1) from (0.5, 0.5) the least value is at t = -0.05: (0.45, 0.45).
  EXPECT_NEAR(0.45L, Line.base[1], 2E-4L);
  EXPECT_NEAR(0.45L, Line.base[2], 2E-4L);
  EXPECT_NEAR(-0.05L, Line.direction[1], 2E-4L);
  // Both components are scaled by the same step, so they stay exactly equal.
  EXPECT_EQ(Line.direction[1], Line.direction[2]);
  // f(0.45, 0.45) = 0.15^2 + 0.15^2 + 1 = 1.045.
  EXPECT_NEAR(1.045L, Line.line, 1E-7L);
}

// These helpers read only global settings and the current line, so the test sets those directly
// and neither compiles a model nor opens a run.
TEST(MinMaxLine, ConvergenceTests) {
  MinMaxSettings.RelConvTolerance = 1E-3L;
  MinMaxSettings.NIndependent = 1;
  // With one variable the permitted step is the tolerance times the size of the start value: 1E-3
  // * 200 = 0.2. The signs of the start value and of the step do not matter.
  SearchStartValue = -200;
  EXPECT_TRUE(LineConverged(0.199L));
  EXPECT_TRUE(LineConverged(-0.199L));
  EXPECT_FALSE(LineConverged(0.21L));

  MinMaxSettings.NIndependent = 2;
  LineBase = {0, 100, 0};  // the second variable's base allows nothing: it is ignored
  // The first variable may move 1E-3 * 100 = 0.1 and moves 2 per unit of t, so steps below 0.05
  // count as converged.
  LineDirection = {0, 2, 5};
  EXPECT_TRUE(LineConverged(0.049L));
  EXPECT_FALSE(LineConverged(0.06L));
  // The result has the size of the first argument and the sign of the second, with 0 counting as
  // positive.
  EXPECT_EQ(Extended(-3), SignOf(3, -0.0001L));
  EXPECT_EQ(Extended(3), SignOf(-3, 0));
}

TEST(MinMaxLog, LinesOfEachLogMode) {
  test::TempFolder folder;
  struct Case {
    int mode;
    size_t lines;  // header included
  };
  // A log of all points has the header and one line for each of the 23 calls of this golden
  // section run. The count for the best points is not compared; that mode is checked through the
  // order of its lines.
  for (const Case& c : {Case{LogAllPoints, 24}, Case{LogBestPoints, 0}}) {
    ResetMinMaxSettings();
    // The model is compiled before the log is created, because the settings refer to variables by
    // number and the header needs their names.
    test::CheckLines(Parabola);
    MinMaxSettings.LogMode = static_cast<std::uint8_t>(c.mode);
    MinMaxSettings.LogFileName = folder.Text() + "/log.txt";
    MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
    MinMaxSettings.NIndependent = 1;
    MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
    CreateMinMaxLog();
    Optimise(Parabola, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
    ASSERT_EQ(0, ErrorState);
    const std::string text = test::ReadFileBytes(folder.Path() / "log.txt");
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("f\tx\tFunction Calls", lines[0]);
    ASSERT_GE(lines.size(), 2u);
    // The first trial, at the guess: result, x and the call number.
    EXPECT_NEAR(2.04L, std::stold(lines[1]), 1E-15L);
    // Everything after the result is compared as text, which also fixes the number format and the
    // tab between the fields.
    EXPECT_EQ("\t" + LogNumber(0.5L) + "\t1", lines[1].substr(lines[1].find('\t')));
    if (c.mode == LogAllPoints) {
      EXPECT_EQ(c.lines, lines.size());
    } else {
      // Every line improves on the one before it.
      for (size_t k = 2; k < lines.size(); ++k)
        EXPECT_LT(std::stold(lines[k]), std::stold(lines[k - 1])) << lines[k];
      // Not every trial improves on the best, so this log must be shorter than the one of all
      // points.
      EXPECT_LT(lines.size(), 24u);
    }
  }
  EXPECT_EQ("1.00000000000000000e+00", LogNumber(1));
  EXPECT_EQ("-2.50000000000000000e+00", LogNumber(-2.5L));
}

TEST(MinMaxLog, ATableRunWritesItsRunNumber) {
  test::TempFolder folder;
  // Solved once without a log, so that the problem is compiled and the settings are filled before
  // RunMinMax is called for each row.
  Optimise(Parabola, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
  MinMaxSettings.LogMode = LogBestPoints;
  MinMaxSettings.LogFileName = folder.Text() + "/log.txt";
  CreateMinMaxLog();
  // The global row number is itself the loop counter, since RunMinMax reads it to label the row
  // and to recognise the last one.
  for (TableRunNumber = 1; TableRunNumber <= 2; ++TableRunNumber) {
    TableRunLast = 2;
    RunMinMax();
    ASSERT_EQ(0, ErrorState);
  }
  const std::string text = test::ReadFileBytes(folder.Path() / "log.txt");
  // The header stands once at the top, and each row then starts with its own line.
  EXPECT_EQ(0u, text.find("f\tx\tFunction Calls\r\nRun 1\r\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\r\nRun 2\r\n"));
  EXPECT_TRUE(MinMaxLog.empty());  // closed after the last row
}

TEST(MinMaxLog, SettingsThatNameNoVariablesCreateNoLog) {
  test::TempFolder folder;
  test::CheckLines(Parabola);
  MinMaxSettings.LogMode = LogAllPoints;
  MinMaxSettings.LogFileName = folder.Text() + "/log.txt";
  MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
  MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
  // As a document may store them: too many independent variables, or a
  // number beyond the main block's variables.
  for (const SmallInt n : {SmallInt(25), SmallInt(1)}) {
    MinMaxSettings.NIndependent = n;
    if (n == 1) MinMaxSettings.ObjectiveVarNo = 999;
    CreateMinMaxLog();
    EXPECT_TRUE(MinMaxLog.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "log.txt"));
  }
  // Unusable stored settings are passed over in silence, unlike a file that cannot be written.
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

// A log that cannot be written, at its creation or later in the run, is
// reported with its cause and dropped; an old log the creation could not
// replace keeps its bytes, and the run still finds the minimum.
TEST(MinMaxLog, ALogThatCannotBeWrittenIsReportedAndDropped) {
  test::TempFolder folder;
  const struct {
    const char* file;
    bool readOnly;
    std::size_t room;  // bytes of a file before its size limit; 0: no limit
    const char* shown;
    bool oldKept;
  } cases[] = {
      {"missing/log.txt", false, 0, ": The folder does not exist.", false},
      {"log.txt", true, 0, "File access denied.", true},
      {"log.txt", false, 5, ": The file would exceed the size limit.  The old file is unchanged.",
       true},
      // After the header.
      {"log.txt", false, 100, ": The file would exceed the size limit.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.room));
    const std::filesystem::path path = folder.Path() / c.file;
    // Written before the file is made read-only or the size limit applies, so that its bytes can
    // be compared afterwards.
    if (c.oldKept) folder.Write("log.txt", "OLD LOG");
    if (c.readOnly) ::chmod(path.c_str(), 0444);
    test::CheckLines(Parabola);
    test::FakeUI().alerts.clear();
    // Set again in each case, because dropping the log in the case before has switched the mode to
    // LogNone.
    MinMaxSettings.LogMode = LogAllPoints;
    MinMaxSettings.LogFileName = path.string();
    MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
    MinMaxSettings.NIndependent = 1;
    MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
    {
      // The limit lasts for this scope only, so it covers the creation and the run but not the
      // reading and removal of the file below.
      std::optional<test::FileSizeLimit> limit;
      if (c.room > 0) limit.emplace(c.room);
      CreateMinMaxLog();
      // The header takes 20 bytes. A limit of 5 therefore fails at the creation, while 100 lets
      // the header through and fails during the run: a line for a trial takes about 51 bytes, so
      // the second one no longer fits.
      EXPECT_EQ(c.room == 100 ? LogAllPoints : LogNone, MinMaxSettings.LogMode);
      Optimise(Parabola, {{"x", 0, 1, 0.5}}, GoldenSectionMethod);
    }
    // Losing the log is reported but is not an error of the solve, which goes on to its minimum.
    EXPECT_EQ(0, ErrorState);
    EXPECT_NEAR(0.3L, test::MainValue("x"), 1E-4L);
    EXPECT_TRUE(MinMaxLog.empty());
    // One alert in all: once dropped, the log is not tried again at the later trials.
    ASSERT_EQ(1u, test::FakeUI().alerts.size());
    const std::string& alert = test::FakeUI().alerts[0].text;
    EXPECT_NE(std::string::npos, alert.find(c.shown)) << alert;
    if (c.oldKept) {
      EXPECT_EQ("OLD LOG", test::ReadFileBytes(path));
    }
    if (c.room == 100) {
      // A failure during the run leaves the header in the file.
      EXPECT_EQ(0u, test::ReadFileBytes(path).find("f\tx\tFunction Calls\r\n"));
    }
    ::chmod(path.c_str(), 0644);
    // Removed so that the next case does not start with this one's file.
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace zol
