// The Check and Solve commands of the window as a user meets them, with the
// Qt dialogs themselves: the empty model, the summary dialog that ends a
// solve and what has the input after it, the stop of a long calculation.
#include <QAbstractEventDispatcher>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>
#include <utility>

#include "app/qt/multiple_copies.h"
#include "core/equations_text.h"
#include "core/folders.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/qt/compiling_dialog.h"
#include "core/qt/progress_dialog.h"
#include "core/qt/qt_user_interface.h"
#include "tests/support/manual_clock.h"
#include "core/windows/window_slots.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/solution/qt/solution_form.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

// A clock that moves only when a test moves it.
std::uint32_t ManualNow = 0;
std::uint32_t ManualClock() { return ManualNow; }
// A clock that moves 300 ms at each reading: every poll looks at the input.
std::uint32_t FastClock() { return ManualNow += 300; }

// The program's Qt interface, noting the alerts it shows and letting a test
// act in the summary's wait or at a stop poll as a user would.
class WatchedUI : public QtUserInterface {
 public:
  struct Alert {
    std::string text;
    AlertIcon icon;
  };
  std::vector<Alert> alerts;
  std::function<void()> inSummaryWait;  // once, when the summary starts waiting
  std::function<bool()> atPoll;         // at each stop poll, until it answers true

  int ShowMessageBox(const std::string& text, AlertIcon icon, unsigned buttons,
                     int helpContext) override {
    alerts.push_back({text, icon});
    return QtUserInterface::ShowMessageBox(text, icon, buttons, helpContext);
  }
  int ShowErrorDialog(const std::string& text, bool hasWarnings, bool showWarnings,
                      int helpContext) override {
    alerts.push_back({text, AlertIcon::Error});
    return QtUserInterface::ShowErrorDialog(text, hasWarnings, showWarnings, helpContext);
  }
  void WaitForEvents() override {
    if (inSummaryWait) std::exchange(inSummaryWait, nullptr)();
    QtUserInterface::WaitForEvents();
  }
  std::function<void(int)> atCompilingLine;  // at each line the Compiling window shows
  void ShowCompilingLine(int lineNo) override {
    QtUserInterface::ShowCompilingLine(lineNo);
    if (atCompilingLine) atCompilingLine(lineNo);
  }
  bool PollInterrupt() override {
    if (atPoll && atPoll()) atPoll = nullptr;
    return QtUserInterface::PollInterrupt();
  }
};

class SolveFlow : public test::WindowedQtUI<WatchedUI> {
 protected:
  void SetUp() override {
    WindowedQtUI::SetUp();
    if (HasFatalFailure()) return;
    solution = dynamic_cast<TSolutionForm*>(main->FormInSlot(SolutionWindowSlot));
    ASSERT_NE(solution, nullptr);
  }
  void TearDown() override {
    SetTickClock(nullptr);
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
    WindowedQtUI::TearDown();
  }

  void Press(QKeyCombination key) {
    QTest::keyClick(equations->Editor, key.key(), key.keyboardModifiers());
  }
  bool SolutionShows(const std::string& text) {
    for (const SolutionItem& item : solution->View.Items)
      if (item.Kind == SolutionItemKind::Text && item.Text == text) return true;
    return false;
  }
  bool SolutionHasInput() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == solution || solution->isAncestorOf(focus));
  }

  TSolutionForm* solution = nullptr;
};

// Answers each alert (an error with OK) after saving its picture.
test::ModalAnswerer AlertsAnswered(const char* screenshot) {
  return test::ModalAnswerer([screenshot](QWidget& alert) {
    test::SaveScreenshot(alert, screenshot);
    static_cast<QDialog&>(alert).reject();
  });
}

TEST_F(SolveFlow, AnEmptyModelIsAnErrorForCheckAndSolve) {
  const struct {
    const char* name;
    QKeyCombination key;
  } commands[] = {{"Check", Qt::CTRL | Qt::Key_K}, {"Solve", Qt::Key_F2}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    ReturnInputToMainWindow();
    // Select All and Delete, as a user empties the window.
    equations->Editor->selectAll();
    QTest::keyClick(equations->Editor, Qt::Key_Delete);
    ASSERT_TRUE(equations->Editor->toPlainText().isEmpty());
    ui.alerts.clear();
    const test::ModalAnswerer answerer = AlertsAnswered("empty_model_error");
    Press(command.key);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].text, "There are no equations in this model.");
    EXPECT_EQ(ui.alerts[0].icon, AlertIcon::Error);
    EXPECT_FALSE(solution->isVisible());
    EXPECT_FALSE(SolveSucceeded);
    EXPECT_FALSE(CalcInProgress);
  }
}

TEST_F(SolveFlow, TheSummaryCountsNoTimeAndLeavesTheSolutionWithTheInput) {
  const char* const blocked = "x^2+y^3=10\nexp(x/5)-y=0.5\n";
  const char* const warning =
      "FUNCTION f(a)\nCALL WARNING('a is large')\nf := a\nEND\nx^2+y^3=10\nexp(x/5)-y=0.5\n"
      "z = f(3)\n";
  const struct {
    const char* name;
    const char* model;
    std::uint32_t waitMs;  // how long the summary stays
    bool pressContinue;
  } cases[] = {{"Continue after 6 s", blocked, 6000, true},
               {"closes itself after 10 s", blocked, 10001, false},
               {"OK in the Warnings after Continue", warning, 6000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool warns = c.model == warning;
    AlwaysDisplayWarnings = warns;
    SetText(c.model);
    equations->showMaximized();
    main->ClientArea().setActiveSubWindow(equations);
    equations->Editor->setFocus();
    ManualNow = 1000;
    test::UseTickFunction(ManualClock);
    // The first wait of the program after F2 is the summary's wait for the
    // user: the event loop has not slept once before it (no timer, deferred
    // call or wait for the window system lies between the key and the
    // dialog), and the dialog is complete by then, its redraw timer stopped.
    int loopSleeps = 0;
    const QMetaObject::Connection sleeps =
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, [&] { ++loopSleeps; });
    int sleepsBeforeSummary = -1;
    bool summaryComplete = false;
    ui.inSummaryWait = [&] {
      sleepsBeforeSummary = loopSleeps;
      const ProgressDialog& dialog = TheProgressDialog();
      summaryComplete = dialog.isVisible() && dialog.windowTitle() == "Calculations Completed" &&
                        dialog.continueButton->isVisible() && !dialog.abortButton->isVisible() &&
                        !dialog.timer.isActive();
      if (c.model == blocked) test::SaveScreenshot(TheProgressDialog(), "summary_dialog");
      ManualNow += c.waitMs;
      if (c.pressContinue) TheProgressDialog().continueButton->click();
    };
    Press(Qt::Key_F2);
    QObject::disconnect(sleeps);
    EXPECT_EQ(sleepsBeforeSummary, 0);
    EXPECT_TRUE(summaryComplete);
    EXPECT_FALSE(TheProgressDialog().isVisible());
    ASSERT_TRUE(SolveSucceeded);
    if (warns) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(main->WarningsDialog(), 10000));
      main->WarningsDialog()->OKBtn->click();
    }
    ReturnInputToMainWindow();
    // The clock stood still during the calculation: the time the summary
    // stayed open is not counted.
    solution->Relayout();
    EXPECT_TRUE(SolutionShows("Calculation time = .0 sec.")) << CalcEndTime - CalcStartTime;
    EXPECT_EQ(main->ClientArea().activeSubWindow(), solution);
    EXPECT_TRUE(SolutionHasInput());
    // A Return meant for the summary after it went changes nothing.
    const std::string text = EquationsText;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(EquationsText, text);
    EXPECT_TRUE(solution->isVisible());
    EXPECT_EQ(main->ClientArea().activeSubWindow(), solution);
    SetTickClock(nullptr);
  }
  AlwaysDisplayWarnings = false;
  EXPECT_TRUE(test::SaveScreenshot(*main, "solution_after_summary"));
}

TEST_F(SolveFlow, AnAbortedIntegralSaysWhereItStopped) {
  SetText("y = INTEGRAL(t^2, t, 0, 1, 2E-7)\n");
  ManualNow = 1000;
  test::UseTickFunction(FastClock);
  // A click on Abort once the progress window shows, while the integral is
  // stepped.
  ui.atPoll = [] {
    ProgressDialog& dialog = TheProgressDialog();
    if (!dialog.isVisible() || !dialog.abortButton->isVisible()) return false;
    const QPoint at = dialog.abortButton->geometry().center();
    QCoreApplication::postEvent(
        &dialog, new QMouseEvent(QEvent::MouseButtonPress, at, dialog.mapToGlobal(at),
                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    return true;
  };
  const test::ModalAnswerer answerer = AlertsAnswered("integral_aborted");
  Press(Qt::Key_F2);
  SetTickClock(nullptr);
  EXPECT_FALSE(ui.atPoll) << "the progress window never showed";
  EXPECT_FALSE(SolveSucceeded);
  ASSERT_EQ(ui.alerts.size(), 1u);
  const std::string& text = ui.alerts[0].text;
  const std::string stopped = "Calculations cancelled while solving Block 1 (iteration ";
  EXPECT_EQ(text.substr(0, stopped.size()), stopped) << text;
  EXPECT_EQ(text.substr(text.size() - 2), ").") << text;
  EXPECT_FALSE(solution->isVisible());
  EXPECT_EQ(solution->windowTitle(), "Last Iteration Values");
  EXPECT_FALSE(TheProgressDialog().isVisible());
}

// A stop while the equations are set up says so, as the command line does,
// for Solve and for Check alike.
TEST_F(SolveFlow, AStopWhileSettingUpSaysSo) {
  const struct {
    const char* name;
    QKeyCombination command;
    bool escape;  // else Abort in the Compiling window
  } cases[] = {{"Abort during a solve", Qt::Key_F2, false},
               {"Esc during a solve", Qt::Key_F2, true},
               {"Abort during a check", Qt::CTRL | Qt::Key_K, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReturnInputToMainWindow();
    SetText("a = 1\nb = a + 1\nc = b + 1\nd = c + 1\n");
    equations->Editor->setFocus();
    ui.alerts.clear();
    bool stopped = false;
    ui.atCompilingLine = [&](int lineNo) {
      if (lineNo < 2 || stopped) return;
      stopped = true;
      if (c.escape) {
        QTest::keyClick(equations->Editor, Qt::Key_Escape);
      } else {
        TheCompilingDialog().okButton->click();
      }
    };
    const test::ModalAnswerer answerer = AlertsAnswered("setup_stopped");
    Press(c.command);
    ui.atCompilingLine = nullptr;
    EXPECT_TRUE(stopped);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].text, "Calculations cancelled while setting up the equations.");
    EXPECT_EQ(ui.alerts[0].icon, AlertIcon::Error);
    EXPECT_FALSE(SolveSucceeded);
    EXPECT_FALSE(solution->isVisible());
    EXPECT_FALSE(CalcInProgress);
    EXPECT_FALSE(TheCompilingDialog().isVisible());
  }
}

}  // namespace
}  // namespace zol
