// The Calculate menu's commands reached through their shortcuts, the windows
// arranged around a solve, the stop protocol, the key filter and the idle pass.
#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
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
#include "core/user_interrupt.h"
#include "core/windows/debug_window.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/recorded_macro_lines.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/residuals/qt/residual_form.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

// A clock that moves 300 ms at each reading, so that every poll of a
// calculation looks at the input.
std::uint32_t FastClock() {
  // The count is static, so it carries on from one case to the next: the first reading gives 300,
  // the second 600. Time therefore moves forward between solves that share this clock.
  static std::uint32_t now = 0;
  return now += 300;
}

// The solver's polls let the waiting input through as the windowed program's
// do; a test's action runs at the poll of the given number, as if the user
// pressed a key then.
class PollingUI : public RecordingUserInterface {
 public:
  std::function<void()> action;
  // Poll numbers start at 1, because the counter is raised before it is compared; the default of 0
  // means that no action runs.
  int actionAtPoll = 0;
  int polls = 0;
  bool PollInterrupt() override {
    // The test for equality makes the action run once, however many polls follow. It runs inside
    // the poll and before the stop request is read, so a key pressed by the action is already
    // handled when this poll gives its answer.
    if (++polls == actionAtPoll && action) action();
    return TakeStopRequest();
  }
};

// Runs the main event loop until it has waited for input once more.
void RunMainLoopBriefly() {
  QEventLoop loop;
  // The timer ends the nested loop after 20 ms. Without it exec() would not return.
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
}

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
 public:
  int escapes = 0;
  // Returning false lets the event go on to the widget. A key that is consumed before delivery to
  // the widget is not counted, which is how the test tells a swallowed Esc from one that arrived.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      ++escapes;
    return false;
  }
};

// The fixture adds a macro recorder to the windowed Equations editor and gives the tests short
// ways to press keys, reach window slots and read solved values. Tests change global program state
// freely, so what TearDown does not restore they must set back themselves.
class CalculateCommands : public test::WindowedEquations {
 protected:
  void SetUp() override {
    WindowedEquations::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so it has to be looked
    // for here before the fixture is used further.
    if (HasFatalFailure()) return;
    SetMacroRecorder(&macroLines);
  }
  void TearDown() override {
    // The recorder points into this fixture and a test may have installed a user interface from
    // its own stack. Both pointers are replaced before the windows are torn down.
    SetMacroRecorder(nullptr);
    SetUserInterface(test::CurrentFakeUI);
    ReleaseCopySlot();
    // A settings file left behind would be found by the next test. A file that does not exist is
    // no error for remove().
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
    WindowedProgram::TearDown();
  }

  // A key as the user presses it in the Equations editor.
  void Press(QKeyCombination key) {
    // The click is delivered synchronously: the command started by the key has finished when Press
    // returns, so tests check its results on the next line.
    QTest::keyClick(equations->Editor, key.key(), key.keyboardModifiers());
  }
  // The slot must hold a form, since the pointer is dereferenced untested. Code that walks over
  // all slots has to ask FormInSlot itself.
  TGForm& Form(WindowSlot slot) { return *main->FormInSlot(slot); }
  TGForm* Active() { return dynamic_cast<TGForm*>(main->ClientArea().activeSubWindow()); }
  Extended Value(const char* name) {
    // The lookup depends on the current block, which a command may have left elsewhere. The name
    // must exist in the model: FindVariable gives 0 for an unknown one, and that is not tested
    // here.
    CurrentBlock = MainBlock;
    return MainBlock->Variable[FindVariable(name)]->Value;
  }
  // These are the alerts of the shared fake interface. While a PollingUI is installed, alerts
  // collect in that object instead.
  std::vector<RecordingUserInterface::Alert>& Alerts() { return test::FakeUI().alerts; }

  test::RecordedMacroLines macroLines;
  // This reference binds to a member of macroLines and so has to be declared after it.
  std::vector<std::string>& recorded = macroLines.lines;
};

TEST_F(CalculateCommands, KeysDuringASolveOnlyAskItToStop) {
  SetText("x = 1\ny = x + 1\n");
  KeyCounter reached;
  equations->Editor->installEventFilter(&reached);
  const struct {
    const char* name;
    QKeyCombination key;
    // Tells the user's own stop from a command's: both leave ErrUserCancelled, but Esc alone also
    // sets InterruptRequested and brings up a message.
    bool interrupts;
  } cases[] = {{"F2", Qt::Key_F2, false},
               {"Ctrl+K", Qt::CTRL | Qt::Key_K, false},
               {"Exit", Qt::CTRL | Qt::Key_Q, false},
               {"Escape", Qt::Key_Escape, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new interface for each case starts the poll count and the alert list from nothing.
    PollingUI ui;
    SetUserInterface(&ui);
    test::UseTickFunction(FastClock);
    // The first poll of a set-up pass comes before the pass begins.
    ui.actionAtPoll = 3;
    int stateAfterKey = 0;
    bool interruptAfterKey = false;
    const int idleBefore = main->IdlePasses;
    // No pass count is negative, so -1 makes the later comparison fail if the action did not run.
    int idleDuring = -1;
    ui.action = [&] {
      Press(c.key);
      // The state is copied at once, inside the solve, because the end of the calculation may
      // change it before the checks below are reached.
      stateAfterKey = ErrorState;
      interruptAfterKey = InterruptRequested;
      // Typing during the solve changes nothing, and the event pumping of
      // the calculation runs no idle pass.
      QTest::keyClicks(equations->Editor, "zz");
      // One polling step is made by hand between the typing and the reading of the idle count, so
      // an idle pass started by it would show.
      TakeStopRequest();
      idleDuring = main->IdlePasses;
    };
    // The whole solve runs inside this call, and the action above runs nested in it. The checks
    // that follow see the program after the solve has stopped.
    main->Menu().solve->trigger();
    EXPECT_EQ(stateAfterKey, ErrUserCancelled);
    EXPECT_EQ(interruptAfterKey, c.interrupts);
    EXPECT_EQ(idleDuring, idleBefore);
    // A command's stop request is silent; Esc, the user's own stop, says
    // where the calculation stood.
    std::vector<std::string> said;
    for (const auto& alert : ui.alerts) said.push_back(alert.text);
    EXPECT_EQ(said, c.interrupts ? std::vector<std::string>{"Calculations cancelled while "
                                                            "setting up the equations."}
                                 : std::vector<std::string>{});
    EXPECT_FALSE(SolveSucceeded);
    EXPECT_FALSE(CalcInProgress);
    EXPECT_FALSE(main->ExitWentThrough());
    // The text still has its two lines, without the "zz" typed during the solve; line ends are CR
    // LF in this form of the text.
    EXPECT_EQ(EquationsText, "x = 1\r\ny = x + 1\r\n");
    // Fewer polls than this would mean that the key was not pressed at all.
    EXPECT_GE(ui.polls, ui.actionAtPoll);
    // The interface is replaced before ui leaves scope. The interrupt flag is cleared because the
    // Escape case sets it, and the F2 pressed after the loop must start without a stop request.
    SetUserInterface(test::CurrentFakeUI);
    SetTickClock(nullptr);
    InterruptRequested = false;
  }
  // The filter sits on the editor and Esc was pressed in the last case, so zero shows that the key
  // was taken before it got there.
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
  // The ring is filled until it can undo, which the ASSERT confirms. Otherwise the check after the
  // solve could pass on a ring that had nothing to undo.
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
  // The $UPDATE directive changes the guesses without adding an UpdateGuesses line to the macro.
  EXPECT_EQ(recorded, std::vector<std::string>{"Solve"});
  CurrentBlock = MainBlock;
  // The solution x = 1 gives y = 1 + 1 = 2, and $UPDATE copies that value to the guess.
  EXPECT_EQ(MainBlock->Variable[FindVariable("y")]->Guess, 2) << "guesses updated";
  EXPECT_TRUE(Alerts().empty());

  // A failure is reported and brings no window forward.
  SetText("0 = x^2 + 1\n");
  // The first solve left the Solution window in front. With the Equations active again, a window
  // wrongly brought forward by the failure would be noticed.
  main->ClientArea().setActiveSubWindow(equations);
  Press(Qt::Key_F2);
  EXPECT_FALSE(SolveSucceeded);
  ASSERT_EQ(Alerts().size(), 1u);
  // The message text takes in the error argument, so it is set before the expected text is built.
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
  // FrontWindow is normally brought up to date by the idle pass, so it is cleared by hand to match
  // the empty client area.
  FrontWindow = nullptr;
  main->Menu().solve->trigger();
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_TRUE(Form(SolutionWindowSlot).IsVisible);
}

TEST_F(CalculateCommands, CheckFormatChecksWithoutSolving) {
  const char* const model = "x = 1\ny = x + 1\n";
  SetText(model);
  TOwnerDrawMemo& editor = *equations->Editor;
  editor.selectAll();
  // Wide spacing gives the check something to undo; the margins of all text blocks must be 0
  // afterwards.
  editor.SetLineSpacing(200);
  QTextCursor selection(editor.document());
  // Positions 2 to 5 cover "= 1" in the first line. The selection must survive the check.
  selection.setPosition(2);
  selection.setPosition(5, QTextCursor::KeepAnchor);
  editor.setTextCursor(selection);
  // Set after the text and the spacing are in place, so that what is tested is the effect of the
  // command alone.
  DocumentSaved = true;

  Press(Qt::CTRL | Qt::Key_K);
  EXPECT_TRUE(DocumentSaved) << "the spacing changes no text";
  for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.blockFormat().topMargin(), 0);
    EXPECT_EQ(block.blockFormat().bottomMargin(), 0);
  }
  EXPECT_EQ(editor.textCursor().selectionStart(), 2);
  EXPECT_EQ(editor.textCursor().selectionEnd(), 5);
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].icon, AlertIcon::Information);
  // The command line prints the same summary for the same text.
  QProcess zol;
  zol.start(QStringLiteral(ZOL_BINARY_DIR "/zol"),
            {QString::fromStdString(root.Write("model.txt", model)), QStringLiteral("/CHECK")});
  ASSERT_TRUE(zol.waitForFinished(30000));
  const std::string printed = zol.readAllStandardOutput().trimmed().toStdString();
  // The summary stops before the compilation time, which differs between runs. Both outputs are
  // compared up to that point.
  const std::string summary =
      "There are 2 equations and 2 variables.  No syntax errors were detected.  Compilation time: ";
  EXPECT_EQ(printed.substr(0, summary.size()), summary);
  EXPECT_EQ(Alerts()[0].text.substr(0, summary.size()), summary);
  EXPECT_FALSE(SolveSucceeded) << "nothing is solved";
  EXPECT_TRUE(CheckOnlyMode);
  EXPECT_FALSE(CalcInProgress);
}

TEST_F(CalculateCommands, SolveTableNeedsAParametricTableEvenDuringACalculation) {
  for (bool calculating : {false, true}) {
    SCOPED_TRACE(calculating);
    Alerts().clear();
    test::FakeUI().sounds.clear();
    // The flag is set without a real calculation. If F3 were treated like the keys pressed during
    // a solve, it would leave a stop request in ErrorState in place of the alert.
    CalcInProgress = calculating;
    Press(Qt::Key_F3);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].text, "A Parametric table must exist to use this command.");
    EXPECT_EQ(Alerts()[0].icon, AlertIcon::Error);
    // (Beeps closer than a second apart sound once.)
    if (!calculating) {
      EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
    }
    EXPECT_EQ(ErrorState, 0) << "no stop request";
  }
  CalcInProgress = false;
}

// The two macro flags act differently: either one silences the question of Update Guesses, but
// only MacroRunning silences the one for the limits. A declined question must leave both the
// variable and the macro untouched.
TEST_F(CalculateCommands, GuessAndLimitCommandsAskFirst) {
  enum Command { Update, ResetGuess, ResetLimit };
  const struct {
    const char* name;
    Command command;
    bool macroRunning, macroWindowRun;
    // Most cases that expect no question carry mrNo on purpose: if the question were asked after
    // all, the refusal would leave the values as they were and the case would fail.
    int answer;
    const char* question;  // empty: not asked
    bool changes;
    std::vector<std::string> recorded;
  } cases[] = {
      {"update, yes",
       Update,
       false,
       false,
       mrYes,
       "Set the guess values of all variables to their current values?",
       true,
       {"UpdateGuesses"}},
      {"update, no",
       Update,
       false,
       false,
       mrNo,
       "Set the guess values of all variables to their current values?",
       false,
       {}},
      {"update in a macro", Update, true, false, mrNo, "", true, {"UpdateGuesses"}},
      {"update from the Macro window", Update, false, true, mrNo, "", true, {"UpdateGuesses"}},
      {"reset guesses, yes",
       ResetGuess,
       false,
       false,
       mrYes,
       "Reset the guess values of all variables to their default values?",
       true,
       {"ResetGuesses"}},
      {"reset guesses, no",
       ResetGuess,
       false,
       false,
       mrNo,
       "Reset the guess values of all variables to their default values?",
       false,
       {}},
      {"reset guesses in a macro", ResetGuess, true, false, mrNo, "", true, {}},
      {"reset limits, yes",
       ResetLimit,
       false,
       false,
       mrYes,
       "Reset the limits of all variables to their default values?",
       true,
       {}},
      {"reset limits from the Macro window",
       ResetLimit,
       false,
       true,
       mrYes,
       "Reset the limits of all variables to their default values?",
       true,
       {}},
      {"reset limits in a macro", ResetLimit, true, false, mrNo, "", true, {}},
  };
  SetText("x = 3\n");
  Press(Qt::Key_F2);
  ASSERT_TRUE(SolveSucceeded);
  // A disabled action ignores its shortcut, so the idle pass has to enable the item before Ctrl+G
  // is pressed.
  main->Idle();  // Update Guesses follows the solve
  MacroRecording = true;
  CurrentBlock = MainBlock;
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 5 is neither the solved value 3 nor the default guess 1, so an update, a reset and no change
    // can be told apart. Likewise a lower limit of 0 differs from the default that a reset brings
    // back.
    x.Guess = 5;
    x.Lower = 0;
    recorded.clear();
    Alerts().clear();
    // Assigning the list drops an answer that the case before did not use.
    test::FakeUI().answers = {c.answer};
    MacroRunning = c.macroRunning;
    MacroWindowRun = c.macroWindowRun;
    switch (c.command) {
      case Update: Press(Qt::CTRL | Qt::Key_G); break;
      case ResetGuess: main->Menu().resetGuesses->trigger(); break;
      case ResetLimit: main->Menu().resetLimits->trigger(); break;
    }
    // The flags are cleared before the ASSERT below, which would leave the test at once and carry
    // them into later ones.
    MacroRunning = MacroWindowRun = false;
    // An empty question starts with the terminating zero, so this is false when nothing should be
    // asked.
    if (*c.question) {
      ASSERT_EQ(Alerts().size(), 1u);
      EXPECT_EQ(Alerts()[0].text, c.question);
      EXPECT_EQ(Alerts()[0].icon, AlertIcon::Information);
      EXPECT_EQ(Alerts()[0].buttons, ButtonYes | ButtonNo);
    } else {
      EXPECT_TRUE(Alerts().empty());
    }
    const bool changed = c.command == Update       ? x.Guess == 3
                         : c.command == ResetGuess ? x.Guess == 1
                                                   : x.Lower != 0;
    EXPECT_EQ(changed, c.changes);
    EXPECT_EQ(recorded, c.recorded);
  }
}

TEST_F(CalculateCommands, CheckUnitsCompilesAndOpensTheUnitCheck) {
  // A Debug window that counts the unit checks it is opened on.
  struct UnitCheckCount : DebugWindow, DebugWindowMaker {
    int shown = 0;
    void ShowUnitChecks() override { ++shown; }
    void MakeDebugWindow() override { SetWindow<DebugWindow>(this); }
  } debug;
  SetDebugWindowMaker(&debug);
  const int& unitChecks = debug.shown;
  SetText("x = 2 [m]\ny = x + 1\n");
  Press(Qt::CTRL | Qt::Key_K);
  // 7 is a marker: the unit check compiles the model again, and the call count must come through
  // that unchanged.
  const SmallInt calls = MainBlock->NCalls = 7;
  ModelCompiled = true;
  equations->Ring.Save(*equations->Editor);
  equations->Ring.Save(*equations->Editor);
  Press(Qt::Key_F8);
  EXPECT_EQ(unitChecks, 1);
  EXPECT_EQ(Value("y"), 3) << "compiled with evaluation";
  EXPECT_FALSE(SolveSucceeded);
  EXPECT_TRUE(ModelCompiled);
  EXPECT_EQ(MainBlock->NCalls, calls);
  EXPECT_FALSE(CompileOnlyMode);
  EXPECT_FALSE(CalcInProgress);
  EXPECT_FALSE(equations->Ring.CanUndo());

  Alerts().clear();
  SetText("x = = 2\n");
  Press(Qt::Key_F8);
  // Still 1 from the first check: a model that fails to compile opens no unit check.
  EXPECT_EQ(unitChecks, 1);
  EXPECT_EQ(Alerts().size(), 1u) << "the syntax error is reported";
  // The window lives on this test's stack, so it is released and its maker withdrawn before the
  // function ends.
  ReleaseDebugWindow();
  SetDebugWindowMaker(nullptr);
}

TEST_F(CalculateCommands, DiagramUpdateKeepsTheEditorsView) {
  std::string text;
  for (int n = 1; n <= 80; ++n) text += "x" + std::to_string(n) + " = " + std::to_string(n) + "\n";
  SetText(text);
  TOwnerDrawMemo& editor = *equations->Editor;
  // The editor is made small enough for 80 lines to overflow it, so that a scroll position of 30
  // exists.
  editor.resize(300, 200);
  editor.verticalScrollBar()->setValue(30);
  QTextCursor selection(editor.document());
  // Block numbers start at 0, so block 35 is the line "x36 = 36" and the selection covers "x3".
  selection.setPosition(editor.document()->findBlockByNumber(35).position());
  selection.setPosition(selection.position() + 2, QTextCursor::KeepAnchor);
  editor.setTextCursor(selection);
  equations->Ring.Save(editor);
  equations->Ring.Save(editor);

  main->DoDiagramUpdate();
  EXPECT_EQ(Value("x40"), 40) << "the single-unknown equations are solved";
  EXPECT_EQ(editor.textCursor().selectionStart(), selection.selectionStart());
  EXPECT_EQ(editor.textCursor().selectionEnd(), selection.selectionEnd());
  EXPECT_EQ(editor.verticalScrollBar()->value(), 30);
  EXPECT_FALSE(equations->Ring.CanUndo());
  EXPECT_EQ(ErrorState, 0);

  SetText("x = = 1\n");
  // Set by hand so that its clearing is visible. The failed compilation must also leave no error
  // state, since the update was not asked for by a command.
  ModelCompiled = true;
  main->DoDiagramUpdate();
  EXPECT_FALSE(ModelCompiled);
  EXPECT_EQ(ErrorState, 0);

  // Nothing happens while a document is read.
  SetText("x = 1\n");
  ModelCompiled = true;
  ReadingModel = true;
  main->DoDiagramUpdate();
  ReadingModel = false;
  EXPECT_TRUE(ModelCompiled);
}

TEST_F(CalculateCommands, KeypadDecimalKeyTypesTheLocalesCharacterAndTheWheelScrolls) {
  SetText("");
  TOwnerDrawMemo& editor = *equations->Editor;
  // The override stands in for the system's decimal character. With a comma the keypad key types
  // "," and the main key "."; with a period the keypad key types ".", which together make ",..".
  LocaleDecimalOverride = u',';
  QTest::keyClick(&editor, Qt::Key_Period, Qt::KeypadModifier);
  QTest::keyClick(&editor, Qt::Key_Period);
  LocaleDecimalOverride = u'.';
  QTest::keyClick(&editor, Qt::Key_Period, Qt::KeypadModifier);
  LocaleDecimalOverride = 0;
  EXPECT_EQ(editor.toPlainText(), ",..");

  std::string text;
  for (int n = 1; n <= 200; ++n) text += "x" + std::to_string(n) + " = 1\n";
  SetText(text);
  editor.resize(300, 200);
  editor.verticalScrollBar()->setValue(0);
  const QPoint at(20, 20);
  // An angle delta of -120 is one notch of a common wheel, turned towards the user, which scrolls
  // down. The event goes to the viewport, where a scroll area receives its wheel input.
  QWheelEvent wheel(at, editor.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(editor.viewport(), &wheel);
  EXPECT_GT(editor.verticalScrollBar()->value(), 0);
}

TEST_F(CalculateCommands, IdlePassFollowsTheFrontWindowAndTheState) {
  const MainMenu& menu = main->Menu();
  // Without a front window nothing else happens.
  main->ClientArea().setActiveSubWindow(nullptr);
  // The flag works as a marker: a pass without a front window leaves it set, and the next pass,
  // with the Equations in front, clears it.
  CalcInProgress = true;
  main->Idle();
  EXPECT_EQ(FrontWindow, nullptr);
  EXPECT_TRUE(CalcInProgress);

  SetText("x = 3\n");
  main->ClientArea().setActiveSubWindow(equations);
  test::FakeUI().clipboard.clear();
  main->Idle();
  EXPECT_EQ(FrontWindow, equations);
  EXPECT_FALSE(CalcInProgress);
  for (QAction* item :
       {menu.cut, menu.copy, menu.paste, menu.solution, menu.residuals, menu.updateGuesses})
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

  // The end given to SetSelection is included, so (0, 0) selects the first character and enables
  // Cut and Copy. SetSelectionRange further down excludes its end, and there 0 to 0 is empty.
  equations->SetSelection(0, 0);
  test::FakeUI().clipboard = {"y = 2"};
  DocumentSaved = false;
  ResidualsAvailable = true;
  main->Idle();
  for (QAction* item : {menu.cut, menu.copy, menu.paste, menu.residuals})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  EXPECT_FALSE(menu.solution->isEnabled());

  Press(Qt::Key_F2);
  // The solve brought the Solution window forward; the pass has to be made with the Equations in
  // front again.
  main->ClientArea().setActiveSubWindow(equations);
  DocumentSaved = true;
  ResidualsAvailable = false;
  main->Idle();
  EXPECT_TRUE(menu.solution->isEnabled());
  EXPECT_TRUE(menu.updateGuesses->isEnabled());
  // The two items part here: values still in the Solution window keep that item enabled, while
  // Update Guesses needs a successful solve.
  SolveSucceeded = false;
  SolutionWindowHasValues = true;
  main->Idle();
  EXPECT_TRUE(menu.solution->isEnabled());
  EXPECT_FALSE(menu.updateGuesses->isEnabled());

  // An item is set only when its state changes.
  int changes = 0;
  for (QAction* item : main->findChildren<QAction*>())
    QObject::connect(item, &QAction::changed, [&changes] { ++changes; });
  // The pass before has already brought the items in line with the state, so this one has nothing
  // left to set.
  main->Idle();
  EXPECT_EQ(changes, 0);

  // The caption is refreshed, and CalcInProgress cleared also while the
  // preferences hide the tool bar.
  DocumentFileName = root.Text() + "/pump.txt";
  FormatInfo.HideSpeedbar = true;
  CalcInProgress = true;
  main->Idle();
  EXPECT_FALSE(CalcInProgress);
  // The Edit items follow the selection without the tool bar too.
  main->ClientArea().setActiveSubWindow(equations);
  // The last 0 shows that the items are disabled again and do not just stay on once enabled.
  for (const int end : {0, 3, 0}) {
    TEquationForm::SetSelectionRange(*equations->Editor, 0, end);
    main->Idle();
    EXPECT_EQ(menu.copy->isEnabled(), end > 0);
    EXPECT_EQ(menu.cut->isEnabled(), end > 0);
  }
  FormatInfo.HideSpeedbar = false;
  main->Idle();
  EXPECT_NE(main->windowTitle().indexOf(QStringLiteral("pump")), -1)
      << main->windowTitle().toStdString();
}

TEST_F(CalculateCommands, VariableHintNamesTheSelectedVariable) {
  SetText("x = 3 [m]\n");
  TOwnerDrawMemo& editor = *equations->Editor;
  const auto hint = [&](int start, int stop) {
    // A solve leaves the Solution window active, so the Equations are activated before the
    // selection is made and the idle pass works out the hint.
    main->ClientArea().setActiveSubWindow(equations);
    equations->SetSelection(start, stop);
    editor.LastHintTime = 0;  // the mouse rested longer than the hint pause
    main->Idle();
    return editor.HintText;
  };
  Press(Qt::CTRL | Qt::Key_K);
  EXPECT_EQ(hint(0, 0), "m") << "before a solve, the units";
  Press(Qt::Key_F2);
  EXPECT_EQ(hint(0, 0), "x=3 m");
  EXPECT_EQ(hint(0, 2), "x=3 m") << "operators around the name are dropped";
  // In "x = 3 [m]" position 4 is the digit 3, which names no variable.
  EXPECT_EQ(hint(4, 4), "") << "no variable: hints off";
  FormatInfo.doComplex = true;
  EXPECT_EQ(hint(0, 0), "");
  FormatInfo.doComplex = false;
}

TEST_F(CalculateCommands, MarkedWindowsFollowTheSolve) {
  SetText("$SHOWWINDOW Residuals\nx = 1\n");
  Press(Qt::Key_F2);
  EXPECT_TRUE(Form(ResidualsWindowSlot).IsVisible);

  // The directive outweighs the usual showing of the Solution window after a successful solve.
  SetText("$HIDEWINDOW Solution\nx = 1\n");
  Press(Qt::Key_F2);
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_FALSE(Form(SolutionWindowSlot).IsVisible);

  // After a failure only the hiding is carried out.
  Form(FormattedEquationsSlot).Show();
  SetText("$SHOWWINDOW Residuals\n$HIDEWINDOW Format\n0 = x^2 + 1\n");
  Press(Qt::Key_F2);
  EXPECT_FALSE(SolveSucceeded);
  EXPECT_FALSE(Form(ResidualsWindowSlot).IsVisible);
  EXPECT_FALSE(Form(FormattedEquationsSlot).IsVisible);
}

TEST_F(CalculateCommands, TypedModelSolvesWithTheSolutionInFront) {
  SetText("");
  for (const char* line : {"a = 2", "b*exp(b) = a", "c = b^2 + ln(a+b)"}) {
    QTest::keyClicks(equations->Editor, line);
    QTest::keyClick(equations->Editor, Qt::Key_Return);
  }
  Press(Qt::Key_F2);
  ASSERT_TRUE(SolveSucceeded);
  EXPECT_EQ(Value("a"), 2);
  // b*exp(b) = 2 gives b = 0.852606; then c = 0.726937 + ln(2.852606) = 1.775169. The tolerance
  // allows for the rounding of these figures.
  EXPECT_NEAR(static_cast<double>(Value("b")), 0.852606, 1e-6);
  EXPECT_NEAR(static_cast<double>(Value("c")), 1.775169, 1e-6);
  EXPECT_EQ(Active(), &Form(SolutionWindowSlot));

  // The idle pass sets the menu items to the state after the solve before the menu is opened for
  // the picture.
  main->Idle();
  QMenu& calculate = *main->Menu().calculate;
  const QPoint below = main->menuBar()->actionGeometry(calculate.menuAction()).bottomLeft();
  calculate.popup(main->menuBar()->mapToGlobal(below));
  // popup() returns at once, so the test waits until the menu is on the screen before taking the
  // picture.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculate, 30000));
  EXPECT_TRUE(test::SaveScreenshot(test::WithOpenMenu(*main, calculate), "calculate-menu"));
  calculate.close();
}

// Typed models, F2: a failed block offers the Residuals window, a warning
// brings the Warnings window.
TEST_F(CalculateCommands, FailedSolveListsResidualsAndWarningsShowAfterASolve) {
  const auto type = [this](std::initializer_list<const char*> lines) {
    SetText("");
    for (const char* line : lines) {
      QTest::keyClicks(equations->Editor, line);
      QTest::keyClick(equations->Editor, Qt::Key_Return);
    }
  };
  // The second equation makes x = y, so the first becomes 2x^2 = -1, which has no real solution.
  type({"x^2+y^2 = -1", "x - y = 0"});
  // The answer is queued before the key, because the question comes up while Press is still
  // running.
  test::FakeUI().answers.push_back(mrYes);
  Press(Qt::Key_F2);
  ASSERT_FALSE(Alerts().empty());
  const std::string question = Alerts().back().text;
  // The expected question is 22 characters long and ends the message; the text ahead of it is not
  // compared.
  EXPECT_EQ("Show Residuals window?", question.substr(question.size() - 22));
  auto& residuals = static_cast<TResidualForm&>(Form(ResidualsWindowSlot));
  ASSERT_TRUE(residuals.isVisible());
  QTextDocument& listing = *residuals.ResDisplay->document();
  EXPECT_EQ(QStringLiteral("There are a total of 2 equations in 1 block."),
            listing.findBlockByNumber(0).text());
  EXPECT_TRUE(listing.findBlockByNumber(2).text().startsWith(QStringLiteral("1\t")));
  EXPECT_TRUE(listing.findBlockByNumber(3).text().startsWith(QStringLiteral(" 1\t")));

  AlwaysDisplayWarnings = true;
  type({"y = 3 - -x[k]", "x[k] = 1", "k = 2"});
  Press(Qt::Key_F2);
  ASSERT_TRUE(SolveSucceeded);
  // The Residuals window opened by the failed solve is closed again by the next one.
  EXPECT_FALSE(residuals.isVisible());
  TAddHelpDlg& warnings = *main->WarningsDialog();
  ASSERT_TRUE(warnings.isVisible());
  EXPECT_EQ(QStringLiteral("The two sequential negative signs have been replaced with a plus "
                           "sign in y=3--x[k]."),
            warnings.HelpMemo->toPlainText());
  warnings.close();
}

}  // namespace
}  // namespace zol
