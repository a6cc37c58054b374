/*
 * Covers what the user sees and can do while a calculation runs: polling for Esc, the changing
 * cursor, the progress window and its closing summary. Time comes from a manual clock, so
 * intervals are tested to the millisecond without waiting. A stop travels in two steps: a request
 * flag is raised first, and a later check turns it into an error. The window reads its contents
 * from globals such as the main block and the table run number at the moment it draws.
 */
#include "core/progress_window.h"

#include <gtest/gtest.h>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/user_interrupt.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"

namespace zol {
namespace {

class ProgressTest : public ::testing::Test {
 protected:
  // Starts well above zero, so a test can also move the clock back without wrapping the unsigned
  // time.
  void SetUp() override { test::UseManualClock(100000); }
};

// Tenths are cut off, not rounded: 61299 ms shows 61.2, and 99 ms shows .0. Below one second there
// is no zero before the decimal character.
TEST(ElapsedTimeText, ShowsTenthsWithTheDecimalCharacter) {
  struct Case {
    std::uint32_t ms;
    const char* text;
  };
  const Case cases[] = {
      {4237, "4.2 sec"}, {500, ".5 sec"}, {99, ".0 sec"}, {61299, "61.2 sec"}, {1000, "1.0 sec"}};
  for (const Case& c : cases) EXPECT_EQ(c.text, ElapsedTimeText(c.ms)) << c.ms;
  SetLanguageCharacters(',');
  EXPECT_EQ("4,2 sec", ElapsedTimeText(4237));
}

// The main block gets equations with the given Block numbers (in place of
// its old ones) and `blocks` solver blocks.
void MakeEquations(std::initializer_list<int> numbers, int blocks) {
  MainBlock->FirstEqnHndl.clear();
  // Points at the link to be filled next, first the head and then each NextEqn. Equations are thus
  // appended in the given order without a special case for the first one.
  EquationRec** link = &MainBlock->FirstEqnHndl.Head();
  *link = nullptr;
  for (int b : numbers) {
    *link = new EquationRec;
    (*link)->Block = b;
    link = &(*link)->NextEqn;
  }
  MainBlock->Blocks = static_cast<SmallInt>(blocks);
}

// The singular "block " carries a trailing blank, which makes it as long as the plural. Equations
// with negative numbers add one block together, however many different numbers they have: -1 and
// -2 with no solver blocks still give 1.
TEST(ProgressSummaryText, CountsEquationsAndBlocks) {
  MakeEquations({1, 1, 2}, 2);
  EXPECT_EQ("3 equations in 2 blocks", ProgressSummaryText());
  MakeEquations({1}, 1);
  EXPECT_EQ("1 equation in 1 block ", ProgressSummaryText());
  // Equations solved before blocking count as one more block.
  MakeEquations({-1, -2}, 0);
  EXPECT_EQ("2 equations in 1 block ", ProgressSummaryText());
  MakeEquations({-1, -32766, 1}, 1);
  EXPECT_EQ("3 equations in 2 blocks", ProgressSummaryText());
}

TEST_F(ProgressTest, PollLooksAtTheInputAtMostEvery250ms) {
  auto& ui = test::FakeUI();
  PollUserInterrupt();
  EXPECT_EQ(1, ui.interruptPolls);
  // One millisecond short of the interval: the poll returns without asking the interface.
  test::ManualNow += 249;
  PollUserInterrupt();
  EXPECT_EQ(1, ui.interruptPolls);
  test::ManualNow += 1;
  PollUserInterrupt();
  EXPECT_EQ(2, ui.interruptPolls);
  // A clock that went back still polls (the difference is absolute).
  test::ManualNow -= 1000;
  PollUserInterrupt();
  EXPECT_EQ(3, ui.interruptPolls);
  EXPECT_EQ(0, ErrorState);
}

// Esc is noticed only when a poll really looks at the input. The poll 100 ms after the first is
// too early and leaves the flag down; at 300 ms the key is seen.
TEST_F(ProgressTest, EscBecomesUserCancelledAtThePoll) {
  auto& ui = test::FakeUI();
  EquationRec eq;
  MainBlock->LastEqnHndl = &eq;
  PollUserInterrupt();
  ui.interruptAfterPolls = 1;  // Esc pressed now, seen at the next poll
  test::ManualNow += 100;
  PollUserInterrupt();
  EXPECT_FALSE(InterruptRequested);
  test::ManualNow += 200;
  PollUserInterrupt();
  EXPECT_TRUE(InterruptRequested);
  EXPECT_EQ(58, ErrorState);
  EXPECT_EQ("Calculations cancelled by user.", GetMessageText(58));
  // The last equation is cleared so that the cancellation is not blamed on the equation that
  // happened to be in work.
  EXPECT_EQ(nullptr, MainBlock->LastEqnHndl);
}

TEST_F(ProgressTest, BusyCursorAlternatesUnlessAnimating) {
  auto& ui = test::FakeUI();
  for (int i = 0; i < 30; ++i) {
    // Steps of 300 ms exceed the 250 ms interval, so every poll in the loop does its work.
    test::ManualNow += 300;
    PollUserInterrupt();
  }
  // 9 s of polls: the busy cursor after 5 s, the hour-glass 1 s later, and so on.
  ASSERT_GE(ui.cursors.size(), 2u);
  EXPECT_EQ(CalcCursor::Busy, ui.cursors[0]);
  EXPECT_EQ(CalcCursor::HourGlass, ui.cursors[1]);
  ui.cursors.clear();
  AnimationRunning = true;
  for (int i = 0; i < 30; ++i) {
    test::ManualNow += 300;
    PollUserInterrupt();
  }
  EXPECT_TRUE(ui.cursors.empty());
}

// ProgressDlg stays null when the interface offers no window, so code that uses it has to test the
// pointer first.
TEST_F(ProgressTest, NoWindowWithoutOneInTheInterface) {
  OpenProgressWindow();
  EXPECT_EQ(nullptr, ProgressDlg);
}

TEST_F(ProgressTest, DrawShowsTheBlockState) {
  auto& ui = test::FakeUI();
  ui.progressWindow = true;
  OpenProgressWindow();
  ASSERT_NE(nullptr, ProgressDlg);
  EXPECT_TRUE(ProgressDlg->TimerRunning());
  EXPECT_FALSE(ProgressDlg->ContinueVisible);
  MainBlock->Block = 2;
  MainBlock->Iteration = 7;
  MainBlock->MaxRes = -1.23456E-3L;  // shown as its size
  MainBlock->MaxChange = 0;
  // The seconds shown count from the opening of the window, which makes this the whole elapsed
  // time.
  test::ManualNow += 4237;
  // Opening may already have drawn, so draws are counted from here.
  const int draws = ui.progressDraws;
  ProgressDlg->Draw();
  EXPECT_EQ(draws + 1, ui.progressDraws);
  EXPECT_EQ("2   ", ProgressDlg->BlockV.Text);
  EXPECT_EQ("7", ProgressDlg->LabelRight.Text);
  EXPECT_EQ("1.2346E-03 ", ProgressDlg->residualV.Text);
  EXPECT_EQ("4.2 sec", ProgressDlg->seconds.Text);
  EXPECT_EQ("", ProgressDlg->Subprogram.Text);  // only the main block
  EXPECT_EQ("Calculation Progress", ProgressDlg->Caption);
  // A run number other than zero switches the caption to the table run.
  TableRunNumber = 4;
  TableRunName = "Table 1";
  ProgressDlg->Draw();
  EXPECT_EQ("Table 1: Run 4", ProgressDlg->Caption);
  TableRunNumber = 0;

  // Macro, data-exchange and hidden runs draw nothing.
  for (bool* flag : {&MacroRunning, &DDERequestRunning, &HiddenRun}) {
    *flag = true;
    ProgressDlg->Draw();
    EXPECT_EQ(draws + 2, ui.progressDraws);
    *flag = false;
  }
  // A macro can ask for the progress display, which lifts the suppression tested above.
  MacroRunning = MacroShowsProgress = true;
  ProgressDlg->Draw();
  EXPECT_EQ(draws + 3, ui.progressDraws);
}

// During a calculation the window draws at most every DrawIntervalMs: a
// table run draws at every run.  The end of the calculation always draws.
TEST_F(ProgressTest, DrawsDuringACalculationAreSpacedOut) {
  auto& ui = test::FakeUI();
  ui.progressWindow = true;
  OpenProgressWindow();
  ASSERT_NE(nullptr, ProgressDlg);
  // Spacing applies only while this flag is set; without it two draws at the same clock time both
  // go through.
  CalcInProgress = true;
  TableRunName = "Table 1";
  const int draws = ui.progressDraws;
  struct Step {
    std::uint32_t advanceMs;
    std::int32_t run;
    int drawsSoFar;
    const char* caption;
  };
  // The steps add up to 0, 10, DrawIntervalMs - 1, DrawIntervalMs and 5 ms more, so only the first
  // and fourth draw. A skipped draw also leaves the old caption, and runs 2, 3 and 5 never appear.
  const Step steps[] = {{0, 1, 1, "Table 1: Run 1"},
                        {10, 2, 1, "Table 1: Run 1"},
                        {TProgressDlg::DrawIntervalMs - 11, 3, 1, "Table 1: Run 1"},
                        {1, 4, 2, "Table 1: Run 4"},
                        {5, 5, 2, "Table 1: Run 4"}};
  for (const Step& step : steps) {
    test::ManualNow += step.advanceMs;
    TableRunNumber = step.run;
    ProgressDlg->Draw();
    EXPECT_EQ(draws + step.drawsSoFar, ui.progressDraws) << "run " << step.run;
    EXPECT_EQ(step.caption, ProgressDlg->Caption) << "run " << step.run;
  }
  // Only 5 ms after the last draw, yet the final state must not be lost to the spacing.
  ProgressDlg->AllDone = true;
  ProgressDlg->Draw();
  EXPECT_EQ(draws + 3, ui.progressDraws);
  TableRunNumber = 0;
  CalcInProgress = false;
}

TEST_F(ProgressTest, SummaryWaitsForContinueOrTenSeconds) {
  auto& ui = test::FakeUI();
  ui.progressWindow = true;
  MakeEquations({1, 1, 2}, 2);
  OpenProgressWindow();
  ProgressDlg->AllDone = true;

  // Runs at each pass of the wait loop. The clock stands still here, so only the click on the
  // third pass can end the wait.
  ui.onWait = [] {
    if (test::FakeUI().waits == 3) ProgressDlg->ContinueClick();
  };
  ProgressDlg->WaitEvent();
  EXPECT_EQ(3, ui.waits);
  EXPECT_EQ("3 equations in 2 blocks", ProgressDlg->Summary.Text);
  EXPECT_TRUE(ProgressDlg->ContinueVisible);
  EXPECT_FALSE(ProgressDlg->AbortVisible);
  EXPECT_FALSE(ProgressDlg->BlockV.Visible);
  EXPECT_EQ("Calculations Completed", ProgressDlg->Caption);
  EXPECT_FALSE(ProgressDlg->ShowIt);

  // Nobody answers: the wait ends after about 10 seconds.
  ui.waits = 0;
  ui.onWait = [] { test::ManualNow += 1000; };
  ProgressDlg->WaitEvent();
  // At one second per pass, ten passes reach exactly 10 s and the loop goes on; the eleventh
  // exceeds the limit.
  EXPECT_EQ(11, ui.waits);

  // No wait before a "$DOLAST" section's own solve, nor when skipped.
  ui.waits = 0;
  DoLastPresent = true;
  ProgressDlg->WaitEvent();
  EXPECT_EQ(0, ui.waits);
  // During the section's own pass the wait is back. It ends by time, through the onWait set above
  // that moves the clock.
  DoLastPassRunning = true;
  ProgressDlg->WaitEvent();
  EXPECT_EQ(11, ui.waits);
  DoLastPresent = DoLastPassRunning = false;
  ui.waits = 0;
  SkipProgressWait = true;
  ProgressDlg->WaitEvent();
  EXPECT_EQ(0, ui.waits);
  // Nor for a Diagram button that skips confirmations.
  SkipProgressWait = false;
  SkipConfirmations = true;
  ProgressDlg->WaitEvent();
  EXPECT_EQ(0, ui.waits);
  SkipConfirmations = false;
}

TEST_F(ProgressTest, AbortRequestsTheStop) {
  auto& ui = test::FakeUI();
  ui.progressWindow = true;
  OpenProgressWindow();
  // The click only raises the request and hides the window. The error appears when the calculation
  // next calls CheckStopRequest, so the solver stops at a point of its own choosing.
  ProgressDlg->AbortClick();
  EXPECT_TRUE(InterruptRequested);
  EXPECT_EQ(1, ui.progressHides);
  CheckStopRequest();
  EXPECT_EQ(58, ErrorState);
  CloseProgressWindow();
  EXPECT_EQ(nullptr, ProgressDlg);
}

}  // namespace
}  // namespace zol
