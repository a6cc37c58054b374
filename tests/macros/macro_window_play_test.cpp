// Play, Stop and Pause of the Macro window over the macro runner, and the
// lines the other commands record into it.
#include <gtest/gtest.h>

#include <functional>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "macros/macro_run_state.h"
#include "macros/macro_window_seam.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/fake_macro_window_view.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "windows/macro/macro_window_model.h"

namespace zol {
namespace {

using test::FakeMacroWindowView;
using test::FakeUI;

// The recording fake, acting as the user at each poll for input.
struct ActingUI : RecordingUserInterface {
  std::function<void()> atPoll;
  bool PollInterrupt() override {
    if (atPoll) atPoll();
    return false;
  }
};

struct MacroWindowPlay : ::testing::Test {
  void SetUp() override {
    MacroFileName = folder.Text() + "/m.emf";
    CurrentFolder = folder.Text();
  }
  std::vector<std::string> Log() {
    return SplitLines(test::ReadFileBytes(folder.Path() / "ZOLMacro.log"));
  }
  bool LogHas(const std::string& text) {
    for (const std::string& line : Log())
      if (Contains(line, text)) return true;
    return false;
  }
  test::TempFolder folder;
  FakeMacroWindowView view;
  MacroWindowModel model{view};
};

TEST_F(MacroWindowPlay, AnErrorSelectsTheLineThatFailed) {
  view.lines = {"X = 2", "LOG 'before'", "FOO", "LOG 'after'"};
  model.Play();
  EXPECT_TRUE(LogHas("before"));
  EXPECT_FALSE(LogHas("after"));
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text, "Unrecognized command: FOO.");
  // The third line, whole.
  EXPECT_EQ(view.selStart, 6 + 13);
  EXPECT_EQ(view.selEnd, 6 + 13 + 3);
  EXPECT_FALSE(MacroWindowRun);
  EXPECT_TRUE(MacroRecording);
  EXPECT_EQ(view.playReleases, 1);
}

TEST_F(MacroWindowPlay, NothingIsRecordedDuringPlay) {
  view.lines = {"SOLVE"};
  test::SolveText("x = 2");
  bool runFlag = false;
  bool recordingFlag = true;
  view.onLines = [&] {
    runFlag = MacroWindowRun;
    recordingFlag = MacroRecording;
    MacroMemoAdd("Solve");
  };
  model.Play();
  view.onLines = nullptr;
  EXPECT_EQ(view.lines, std::vector<std::string>{"SOLVE"});
  EXPECT_TRUE(runFlag);
  EXPECT_FALSE(recordingFlag);
  EXPECT_TRUE(MacroRecording);
  // Outside Play the solve is recorded.
  MacroMemoAdd("Solve");
  EXPECT_EQ(view.lines.back(), "Solve");
}

TEST_F(MacroWindowPlay, StopAndPauseHoldOrEndTheRun) {
  view.lines = {"N = 0", "REPEAT", "N = N + 1", "UNTIL N < 0"};
  ActingUI ui;
  SetUserInterface(&ui);
  int error = 0;
  // Stop pressed while the loop runs.
  ui.atPoll = [&] { model.Stop(true); };
  model.Play();
  EXPECT_TRUE(InterruptRequested);
  EXPECT_TRUE(MacroStopRequested);
  model.Stop(false);

  // Pause held for a few rounds and released: the run goes on (and is then
  // stopped); Esc while paused ends it with 58.
  int rounds = 0;
  bool pausedOnce = false;
  ui.atPoll = [&] {
    if (pausedOnce) return model.Stop(true);
    pausedOnce = true;
    view.pauseDown = true;
    model.Pause();
  };
  ui.onWait = [&] {
    if (++rounds == 3) view.pauseDown = false;
  };
  InterruptRequested = false;
  model.Play();
  EXPECT_EQ(rounds, 3);
  model.Stop(false);

  pausedOnce = false;
  rounds = 0;
  ui.atPoll = [&] {
    if (pausedOnce) return;
    pausedOnce = true;
    view.pauseDown = true;
    model.Pause();
    error = ErrorState;
  };
  ui.onWait = [&] {
    if (++rounds == 2) model.EscapeWhilePaused();
  };
  InterruptRequested = false;
  model.Play();
  SetUserInterface(&FakeUI());
  EXPECT_EQ(error, 58);
  EXPECT_EQ(rounds, 2);
  EXPECT_TRUE(view.pauseDown);  // the run ended while the button was still down
}

}  // namespace
}  // namespace zol
