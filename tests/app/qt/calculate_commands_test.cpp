// The Calculate menu's commands reached through their shortcuts, the windows
// arranged around a solve, the stop protocol, the key filter and the idle pass.
#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <QWheelEvent>

#include "app/program_state.h"
#include "app/qt/multiple_copies.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/qt/progress_dialog.h"
#include "core/settings.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/equations/qt/equation_form.h"

namespace zol {
namespace {

// A clock that moves 300 ms at each reading, so that every poll of a
// calculation looks at the input.
std::uint32_t FastClock() {
  static std::uint32_t now = 0;
  return now += 300;
}

// The solver's polls let the waiting input through as the windowed program's
// do; a test's action runs at the poll of the given number, as if the user
// pressed a key then.
class PollingUI : public RecordingUserInterface {
 public:
  std::function<void()> action;
  int actionAtPoll = 0;
  int polls = 0;
  bool PollInterrupt() override {
    if (++polls == actionAtPoll && action) action();
    return TakeStopRequest();
  }
};

// Runs the main event loop until it has waited for input once more.
void RunMainLoopBriefly() {
  QEventLoop loop;
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
}

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
 public:
  int escapes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      ++escapes;
    return false;
  }
};

class CalculateCommands : public test::WindowedProgram {
 protected:
  void SetUp() override {
    WindowedProgram::SetUp();
    Start();
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    equations = main->EquationForm();
    equations->Editor->setFocus();
    SetMacroRecordingSink([this](const std::string& line) { recorded.push_back(line); });
  }
  void TearDown() override {
    SetMacroRecordingSink({});
    SetUserInterface(test::CurrentFakeUI);
    ReleaseCopySlot();
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
    WindowedProgram::TearDown();
  }

  void SetText(const std::string& text) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EquationsText = crlf;
    equations->ShowEquationsText();
    ModelCompiled = false;
  }
  // A key as the user presses it in the Equations editor.
  void Press(QKeyCombination key) {
    QTest::keyClick(equations->Editor, key.key(), key.keyboardModifiers());
  }
  TGForm& Form(WindowSlot slot) { return *main->FormInSlot(slot); }
  TGForm* Active() { return dynamic_cast<TGForm*>(main->ClientArea().activeSubWindow()); }
  Extended Value(const char* name) {
    CurrentBlock = MainBlock;
    return MainBlock->Variable[FindVariable(name)]->Value;
  }
  std::vector<RecordingUserInterface::Alert>& Alerts() { return test::FakeUI().alerts; }

  TEquationForm* equations = nullptr;
  std::vector<std::string> recorded;
};

TEST_F(CalculateCommands, KeysDuringASolveOnlyAskItToStop) {
  SetText("x = 1\ny = x + 1\n");
  KeyCounter reached;
  equations->Editor->installEventFilter(&reached);
  const struct {
    const char* name;
    QKeyCombination key;
    bool interrupts;
  } cases[] = {{"F2", Qt::Key_F2, false},
               {"Ctrl+K", Qt::CTRL | Qt::Key_K, false},
               {"Exit", Qt::CTRL | Qt::Key_Q, false},
               {"Escape", Qt::Key_Escape, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PollingUI ui;
    SetUserInterface(&ui);
    SetTickCountSource(FastClock);
    // The first poll of a set-up pass comes before the pass begins.
    ui.actionAtPoll = 3;
    int stateAfterKey = 0;
    bool interruptAfterKey = false;
    const int idleBefore = main->IdlePasses;
    int idleDuring = -1;
    ui.action = [&] {
      Press(c.key);
      stateAfterKey = ErrorState;
      interruptAfterKey = InterruptRequested;
      // Typing during the solve changes nothing, and the event pumping of
      // the calculation runs no idle pass.
      QTest::keyClicks(equations->Editor, "zz");
      TakeStopRequest();
      idleDuring = main->IdlePasses;
    };
    main->Menu().solve->trigger();
    EXPECT_EQ(stateAfterKey, ErrUserCancelled);
    EXPECT_EQ(interruptAfterKey, c.interrupts);
    EXPECT_EQ(idleDuring, idleBefore);
    EXPECT_TRUE(ui.alerts.empty()) << "58 is silent: " << ui.alerts.front().text;
    EXPECT_FALSE(SolveSucceeded);
    EXPECT_FALSE(CalcInProgress);
    EXPECT_FALSE(main->ExitWentThrough());
    EXPECT_EQ(EquationsText, "x = 1\r\ny = x + 1\r\n");
    EXPECT_GE(ui.polls, ui.actionAtPoll);
    SetUserInterface(test::CurrentFakeUI);
    SetTickCountSource(nullptr);
    InterruptRequested = false;
  }
  EXPECT_EQ(reached.escapes, 0);

  // At rest F2 solves again and Escape reaches the window unchanged.
  Press(Qt::Key_F2);
  EXPECT_TRUE(SolveSucceeded);
  Press(Qt::Key_Escape);
  EXPECT_EQ(reached.escapes, 1);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(InterruptRequested);

  // Idle passes run from the waiting main loop.
  const int idleBefore = main->IdlePasses;
  RunMainLoopBriefly();
  EXPECT_GT(main->IdlePasses, idleBefore);
}

TEST_F(CalculateCommands, SolveArrangesTheWindows) {
  SetText("$UPDATE\nx = 1\ny = x + 1\n");
  for (WindowSlot slot : {SolutionWindowSlot, ResidualsWindowSlot}) Form(slot).Show();
  MacroRecording = true;
  equations->Ring.Save(*equations->Editor);
  equations->Ring.Save(*equations->Editor);
  ASSERT_TRUE(equations->Ring.CanUndo());
  Press(Qt::Key_F2);
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_FALSE(Form(ResidualsWindowSlot).IsVisible) << "closed before the solve";
  EXPECT_EQ(Form(SolutionWindowSlot).windowTitle(), "Solution");
  EXPECT_TRUE(Form(SolutionWindowSlot).IsVisible);
  EXPECT_EQ(Active(), &Form(SolutionWindowSlot));
  EXPECT_FALSE(equations->Ring.CanUndo()) << "the undo ring restarts";
  EXPECT_FALSE(CalcInProgress);
  EXPECT_EQ(recorded, std::vector<std::string>{"Solve"});
  CurrentBlock = MainBlock;
  EXPECT_EQ(MainBlock->Variable[FindVariable("y")]->Guess, 2) << "guesses updated";
  EXPECT_TRUE(Alerts().empty());

  // A failure is reported and brings no window forward.
  SetText("0 = x^2 + 1\n");
  main->ClientArea().setActiveSubWindow(equations);
  Press(Qt::Key_F2);
  EXPECT_FALSE(SolveSucceeded);
  ASSERT_EQ(Alerts().size(), 1u);
  SetErrorArg(1, "x");
  EXPECT_NE(Alerts()[0].text.find(GetMessageText(ErrEquationNotConverged)), std::string::npos)
      << Alerts()[0].text;
  EXPECT_EQ(Form(SolutionWindowSlot).windowTitle(), "Last Iteration Values");
  EXPECT_EQ(Active(), equations);
  EXPECT_FALSE(CalcInProgress);

  // With every document window closed the Equations are solved all the same.
  SetText("x = 1\n");
  for (int slot = 0; slot < WindowSlotCount; ++slot)
    if (main->FormInSlot(slot)) main->FormInSlot(slot)->Hide();
  main->ClientArea().setActiveSubWindow(nullptr);
  FrontWindow = nullptr;
  main->Menu().solve->trigger();
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_TRUE(Form(SolutionWindowSlot).IsVisible);
}

}  // namespace
}  // namespace zol
