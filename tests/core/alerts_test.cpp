/*
 * Follows a message from its number and arguments to what the user sees and hears. ShowAlert turns
 * the kind into an icon, buttons and a sound, then passes the text to the user interface, to the
 * macro log, or to both. The fake interface records each alert and answers from a prepared queue,
 * or with the default button when the queue is empty. Global flags such as MacroRunning and the
 * depth of CallStack change the route, so the tests set them before the call.
 */
#include <gtest/gtest.h>

#include "core/alert_text.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/macro_log.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/debug_window.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Keeps the log lines in memory so that a test can compare them in order.
struct RecordingLog : MacroLogSink {
  std::vector<std::string> lines;
  void WriteLine(const std::string& line) override { lines.push_back(line); }
};

TEST(Alerts, KindDecidesIconAndButtons) {
  struct Case {
    int kind;
    AlertIcon icon;
    unsigned buttons;
    int answer;  // the default button
  };
  // Kind 10 differs from 5 only in its default button, which turns the answer into No. Kind 11 has
  // no buttons and therefore answers mrNone. Kind -4 must look just like 4.
  const Case cases[] = {
      {0, AlertIcon::Error, ButtonOK, mrOk},
      {1, AlertIcon::Information, ButtonOK, mrOk},
      {2, AlertIcon::Warning, ButtonOK | ButtonCancel, mrOk},
      {3, AlertIcon::Error, ButtonYes | ButtonNo, mrYes},
      {4, AlertIcon::Warning, ButtonOK, mrOk},
      {5, AlertIcon::Information, ButtonYes | ButtonNo, mrYes},
      {6, AlertIcon::Warning, ButtonYes | ButtonNo, mrYes},
      {7, AlertIcon::Information, ButtonYes | ButtonNo | ButtonAll, mrYes},
      {8, AlertIcon::Information, ButtonYes | ButtonNo | ButtonCancel, mrYes},
      {9, AlertIcon::Question, ButtonYes | ButtonNo, mrYes},
      {10, AlertIcon::Information, ButtonYes | ButtonNo | ButtonDefaultNo, mrNo},
      {11, AlertIcon::Error, 0, mrNone},
      {-4, AlertIcon::Warning, ButtonOK, mrOk},
  };
  auto& ui = test::FakeUI();
  for (const auto& c : cases) {
    // Emptied for each row, so that entry 0 is the alert of this row.
    ui.alerts.clear();
    EXPECT_EQ(ShowAlert("text", c.kind, false), c.answer) << c.kind;
    ASSERT_EQ(ui.alerts.size(), 1u) << c.kind;
    EXPECT_EQ(ui.alerts[0].icon, c.icon) << c.kind;
    EXPECT_EQ(ui.alerts[0].buttons, c.buttons) << c.kind;
    EXPECT_FALSE(ui.alerts[0].errorDialog) << c.kind;
  }
}

TEST(Alerts, NegativeKindSkipsTheMessagePass) {
  ShowAlert("a", 4, false);
  EXPECT_EQ(test::FakeUI().processMessagesCalls, 1);
  ShowAlert("b", -4, false);
  // The count stays at 1: the minus sign leaves out the message pass but still shows the alert.
  EXPECT_EQ(test::FakeUI().processMessagesCalls, 1);
}

TEST(Alerts, AnswerComesFromTheUser) {
  // The answers are used up in order, one per alert.
  test::FakeUI().answers = {mrNo, mrAll};
  EXPECT_EQ(ShowAlert("q", 6, false), mrNo);
  EXPECT_EQ(ShowAlert("q", 7, false), mrAll);
}

TEST(Alerts, HelpButtonOnlyWithAHelpTopicWhichLastsOneAlert) {
  // The topic works once: the first alert adds the Help button and sets the topic back to 0, so
  // the second has neither.
  ErrorHelpContext = 418;
  ShowAlert("a", 0, false);
  ShowAlert("b", 0, false);
  const auto& alerts = test::FakeUI().alerts;
  EXPECT_EQ(alerts[0].buttons, ButtonOK | ButtonHelp);
  EXPECT_EQ(alerts[0].helpContext, 418);
  EXPECT_EQ(alerts[1].buttons, ButtonOK);
  EXPECT_EQ(alerts[1].helpContext, 0);
  EXPECT_EQ(ErrorHelpContext, 0);
}

TEST(Alerts, SoundFollowsTheIcon) {
  test::TempFolder program;
  for (int n : {4, 5, 6}) program.Write("Sounds/" + std::to_string(n) + ".wav");
  ProgramFolder = program.Text();
  // Entries 1 to 3 are the sound numbers for the three icons, so kind 4, a warning, plays entry 2,
  // which is 5.wav. A question has no entry of its own and shares the one for information.
  FormatInfo.Sounds = {0, 4, 5, 6, 12, 3};  // error, warning, information
  auto& sounds = test::FakeUI().sounds;
  const struct {
    int kind;
    const char* file;
  } cases[] = {
      {4, "/Sounds/5.wav"}, {0, "/Sounds/4.wav"}, {1, "/Sounds/6.wav"}, {9, "/Sounds/6.wav"}};
  for (const auto& c : cases) {
    sounds.clear();
    ShowAlert("x", c.kind, true);
    ASSERT_EQ(sounds.size(), 1u) << c.kind;
    EXPECT_EQ(sounds[0], program.Text() + c.file) << c.kind;
  }
  sounds.clear();
  ShowAlert("quiet", 0, false);
  EXPECT_TRUE(sounds.empty());
}

TEST(Alerts, TheDataFolderIsCurrentWhileShownAndFrontWindowIsRestored) {
  // The folder and front window are put back before ShowAlert returns, so they have to be captured
  // while the box is being shown.
  struct DataFolderSeen : RecordingUserInterface {
    std::string folder;
    bool frontCleared = false;
    int ShowMessageBox(const std::string& t, AlertIcon i, unsigned b, int h) override {
      folder = CurrentFolder;
      frontCleared = FrontWindow == nullptr;
      return RecordingUserInterface::ShowMessageBox(t, i, b, h);
    }
  } ui;
  SetUserInterface(&ui);
  // The test needs only a distinct address to compare, so the address of `ui` stands in for a
  // window.
  auto* someWindow = reinterpret_cast<TGForm*>(&ui);
  FrontWindow = someWindow;
  DataFolder = "/opt/zol/data";
  CurrentFolder = "/home/user/models";
  ShowAlert("x", 1, false);
  // `ui` is local to this test, so the shared fake has to be installed again before it goes out of
  // scope.
  SetUserInterface(&test::FakeUI());
  EXPECT_EQ(ui.folder, "/opt/zol/data");
  EXPECT_TRUE(ui.frontCleared);
  EXPECT_EQ(CurrentFolder, "/home/user/models");
  EXPECT_EQ(FrontWindow, someWindow);
}

TEST(Alerts, MacroFileRunsOnlyLogAndWindowRunsLogAndShow) {
  RecordingLog log;
  SetMacroLogSink(&log);
  ErrorHelpContext = 7;
  MacroRunning = true;
  ShowAlert("text", 4, false);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(ErrorHelpContext, 7);  // no dialog: the help topic stays
  MacroRunning = false;

  // This flag logs and shows. The four lines are the warning logged above plus these three, while
  // only these three alerts reach the screen.
  MacroWindowRun = true;
  ShowAlert("done", 1, false);
  ShowAlert("failed", 0, false);
  ShowAlert("go on?", 9, false);
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[0], "Warning: text");
  EXPECT_EQ(log.lines[1], "Information: done");
  EXPECT_EQ(log.lines[2], "Error: failed");
  // The log has no word for questions; kind 9 is written as an error.
  EXPECT_EQ(log.lines[3], "Error: go on?");
  EXPECT_EQ(test::FakeUI().alerts.size(), 3u);

  MacroWindowRun = false;
  ShowAlert("quiet", 0, false);
  EXPECT_EQ(log.lines.size(), 4u);
}

TEST(Alerts, NestedCallsUseTheErrorDialogForAlertsWithOK) {
  // Two entries on the call stack mean that a called routine is active, which selects the error
  // dialog. With a single entry, as at the end of this test, the standard box returns.
  CallStack.resize(2);
  WarningsExist = true;
  auto& ui = test::FakeUI();
  test::RecordingDebugWindow debug;
  SetWindow<DebugWindow>(&debug);
  ErrorHelpContext = 33;
  ShowAlert("deep||failure", 0, false);
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_TRUE(ui.alerts[0].errorDialog);
  EXPECT_TRUE(ui.alerts[0].hasWarnings);
  EXPECT_FALSE(ui.alerts[0].showWarnings);
  EXPECT_EQ(ui.alerts[0].helpContext, 33);
  // The error dialog receives the text with its double bars still in place, not split into lines.
  EXPECT_EQ(ui.alerts[0].text, "deep||failure");
  EXPECT_EQ(debug.tracebacks, 0);

  ShowAlert("question", 3, false);  // no OK button: the standard box
  EXPECT_FALSE(ui.alerts[1].errorDialog);

  // In the error dialog mrYes stands for its Traceback button, although kind 4 offers no Yes.
  // ShowAlert then asks the debug window for a traceback and still returns the answer.
  ui.answers = {mrYes};  // Traceback
  EXPECT_EQ(ShowAlert("again", 4, false), mrYes);
  EXPECT_EQ(debug.tracebacks, 1);

  CallStack.resize(1);
  ShowAlert("shallow", 0, false);
  EXPECT_FALSE(ui.alerts.back().errorDialog);
}

TEST(AlertText, DoubleBarsAndLineBreaksSeparateLines) {
  // A carriage return with its line feed counts as one break; taken as two, it would put an empty
  // line between "two" and "three".
  EXPECT_EQ(AlertLines("one||two\r\nthree\nfour"),
            (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(AlertLines("single"), (std::vector<std::string>{"single"}));
}

TEST(Messages, PlaceholdersFillFromTheirOwnSlots) {
  // Placeholders are tied to argument numbers, not to their order in the sentence: the third
  // argument, 250, appears before the first, 3.
  SetError(57, "3", "x", "250");
  EXPECT_EQ(GetMessageText(57),
            "The problem failed to converge after 250 iterations while solving equations in "
            "Block 3. x The Residuals window may provide useful information.  Show Residuals "
            "window?");
  SetErrorArg(1, "50%%");
  EXPECT_EQ(GetMessageText(389), "Unexpected I/O error: number ****");
  // A number without a message gives an empty text.
  EXPECT_EQ(GetMessageText(999999), "");
}

TEST(IOErrors, EachNumberShowsItsTextAndLeavesTheErrorState) {
  struct Case {
    int n;
    std::string text;
  };
  const Case cases[] = {
      {103,
       "Can not write to this file.  Check the file name and ensure the disk is not "
       "write-protected."},
      {105,
       "Can not write to this file.  Check the file name and ensure the disk is not "
       "write-protected."},
      {7, "Unexpected I/O error: number 7"},
      {2, "Unexpected I/O error: number 2"},
      {5,
       "File access denied.  Either the file is marked read-only or the drive is "
       "write-protected."},
      {32,
       "Sharing violation.  It appears that this file in exclusive use for another "
       "application."},
      {991,
       "An error occurred while writing the plot information to the file.  Please try "
       "again.  If the problem persists, delete the plot and save the file with a "
       "different name."},
  };
  auto& ui = test::FakeUI();
  // A nonzero state is set beforehand, so that a report that cleared or replaced it would be
  // noticed.
  ErrorState = 12;
  for (const auto& c : cases) {
    ui.alerts.clear();
    ReportIOError(c.n);
    ASSERT_EQ(ui.alerts.size(), 1u) << c.n;
    EXPECT_EQ(ui.alerts[0].text, c.text) << c.n;
    EXPECT_EQ(ui.alerts[0].icon, AlertIcon::Error);
    EXPECT_EQ(ErrorState, 12) << c.n;
  }
  for (int n : {0, 101}) {
    ui.alerts.clear();
    ReportIOError(n);
    ASSERT_EQ(ui.alerts.size(), 1u);
    // Only the ending is compared, so this check does not fix the words in front of it.
    EXPECT_TRUE(ui.alerts[0].text.ends_with(":  Disk full")) << ui.alerts[0].text;
  }
}

}  // namespace
}  // namespace zol
