/*
 * Starts the windowed program inside the test process with different command lines and checks what
 * the start and the exit leave: windows, menus, global state and files. A test calls Start, which
 * fills main, and then reads the program's globals directly; alerts land in the list of
 * test::FakeUI() instead of on the screen. These globals outlive main, so a test that starts the
 * program twice destroys main, resets the global state and sets the program folders again before
 * the second Start. Tests of a real exit go through RunLoop, because the exit has to end a running
 * event loop.
 */
#include "app/qt/windowed_start.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/preferences_file.h"
#include "app/qt/multiple_copies.h"
#include "app/shell_state.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/help_topic.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "core/windows/window_slots.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "files/model_document.h"
#include "app/qt/automation_server.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/formatted/qt/formatted_form.h"
#include "windows/plot/qt/plot_form.h"
#include "windows/report/qt/report_form.h"
#include "windows/residuals/qt/residual_form.h"
#include "windows/solution/qt/solution_form.h"

namespace zol {
namespace {

// PaneText and FileMenu read through main, so they may be called only between Start and
// main.reset().
class WindowedStart : public test::WindowedProgram {
 protected:
  void TearDown() override {
    ReleaseCopySlot();
    // A start reads the placement of the main window from ZOL.ini, so a file left here would place
    // the window of the next test.
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
    WindowedProgram::TearDown();
  }
  // Reads the editor, not EquationsText, so it tells what the user sees. The editor gives its line
  // ends as a bare \n, which is why the expected texts have no \r.
  std::string PaneText() const { return main->EquationForm()->Editor->toPlainText().toStdString(); }
  QMenu& FileMenu() const { return *main->Menu().file; }
};

TEST_F(WindowedStart, ShowsHelloInTheEquationsWindowAndExitsThroughTheFileMenu) {
  // The time runs from before Start until the window is exposed. It is only printed; the one limit
  // that can fail the test is the 30 s wait.
  QElapsedTimer clock;
  clock.start();
  Start();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), 30000));
  std::printf("start-up to the shown main window: %lld ms\n",
              static_cast<long long>(clock.elapsed()));
  // The greeting is opened as any file: the program takes its name.
  EXPECT_EQ(InstanceName, "HELLO.TXT");
  TEquationForm& equations = *main->EquationForm();
  EXPECT_TRUE(equations.IsVisible);
  EXPECT_EQ(main->ClientArea().activeSubWindow(), &equations);
  EXPECT_EQ(PaneText(), test::HelloText);
  // WindowTable and the main window each keep the windows by slot. Both must lead to the same
  // model object, or code that goes through the table would act on another window than the one
  // shown.
  EXPECT_EQ(WindowTable[EquationsWindowSlot], equations.Model());
  // The other windows exist hidden, each of its class; the rest are empty.
  EXPECT_NE(dynamic_cast<TSolutionForm*>(main->FormInSlot(SolutionWindowSlot)), nullptr);
  EXPECT_NE(dynamic_cast<TResidualForm*>(main->FormInSlot(ResidualsWindowSlot)), nullptr);
  EXPECT_NE(dynamic_cast<TFormattedForm*>(main->FormInSlot(FormattedEquationsSlot)), nullptr);
  EXPECT_NE(dynamic_cast<TDiagramForm*>(main->FormInSlot(DiagramWindowSlot)), nullptr);
  EXPECT_NE(dynamic_cast<TPlotForm*>(main->FormInSlot(PlotWindowSlot)), nullptr);
  EXPECT_NE(dynamic_cast<TReportForm*>(main->FormInSlot(ReportWindowSlot)), nullptr);
  // The slot must hold a form before the next two lines read through it, so an empty one ends the
  // test here.
  for (int slot : {1, 2, 4, 6, 8, 11}) {
    ASSERT_NE(main->FormInSlot(slot), nullptr) << slot;
    EXPECT_EQ(WindowTable[slot], main->FormInSlot(slot)->Model()) << slot;
    EXPECT_FALSE(main->FormInSlot(slot)->isVisible()) << slot;
  }
  for (int slot : {3, 5, 7, 9, 10}) EXPECT_EQ(WindowTable[slot], nullptr) << slot;
  EXPECT_TRUE(test::SaveScreenshot(*main, "main-window"));

  // RunLoop calls this from a timer once exec() is running. An exit triggered before exec() would
  // find no loop to end, and the loop started afterwards would not return.
  const int status = RunLoop([this] {
    FileMenu().popup(main->mapToGlobal(QPoint(0, 0)));
    main->Menu().exit->trigger();
  });
  EXPECT_EQ(status, 0);
  // The exit hides the main window but does not destroy it: main stays valid until TearDown, so
  // its state can still be checked.
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(UnloadLibraries);
}

TEST_F(WindowedStart, OpensTheModelNamedOnTheCommandLine) {
  struct Case {
    const char* contents;  // nullptr: no such file
    bool compiled;
  };
  // The three outcomes of opening: a model that compiles, a file that is missing, and a syntax
  // error. The last still puts its text in the pane and leaves only ModelCompiled false.
  const Case cases[] = {
      {"a = 2\nb = a + 1\n", true},
      {nullptr, true},  // an empty model
      {"z=\n", false},
  };
  for (const Case& c : cases) {
    // Each round stands for a new process. The alerts belong to the fake interface and are cleared
    // on their own, or the counts below would add up over the rounds.
    ResetAllGlobalState();
    UseProgramFolders();
    test::FakeUI().alerts.clear();
    const std::string file =
        c.contents ? root.Write("models/m.txt", c.contents) : root.Text() + "/models/missing.txt";
    Start({file});
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(PaneText(), c.contents ? c.contents : "") << file;
    EXPECT_EQ(ModelCompiled, c.compiled) << file;
    EXPECT_FALSE(CompileOnlyMode);
    EXPECT_FALSE(main->FormInSlot(SolutionWindowSlot)->isVisible());
    // Loading the file is not an edit: Undo must not take the user back to the pane as it was
    // before.
    EXPECT_FALSE(main->EquationForm()->Ring.CanUndo());
    if (c.contents == nullptr) {
      // An empty pane and an empty model.
      ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
      EXPECT_EQ(test::FakeUI().alerts[0].text, file + " was not found.");
    } else if (!c.compiled) {
      EXPECT_EQ(test::FakeUI().alerts.size(), 1u) << "the syntax error is shown";
    } else {
      EXPECT_TRUE(test::FakeUI().alerts.empty());
      EXPECT_EQ(CurrentFolder, root.Text() + "/models");
      EXPECT_EQ(DocumentFileName, file);
      EXPECT_EQ(RecentFiles, std::vector<std::string>{file});
    }
    // The window stays usable: typing edits the model.
    QTest::keyClicks(main->EquationForm()->Editor, "q=1");
    // The typed text has to reach the model's text, not just the editor. Searching for it leaves
    // open where the cursor stood and which line ends are stored.
    EXPECT_NE(EquationsText.find("q=1"), std::string::npos);
    EXPECT_FALSE(DocumentSaved);
    main.reset();
    ReleaseCopySlot();
  }
}

TEST_F(WindowedStart, PreferencesFileNamedOnTheCommandLineIsRead) {
  // A preferences file with radians and autosave every 5 minutes.
  StoredUnitSettings.Trig = Radians;
  StoredFormatInfo.AutoSaveMinutes = 5;
  const std::string preferences = root.Text() + "/rad.prf";
  // The file is written from the stored settings set above. The reset that follows drops them, so
  // radians and the 5 minutes can come back only by reading the file.
  ASSERT_TRUE(WritePreferencesFile(preferences));
  ResetAllGlobalState();
  UseProgramFolders();
  const std::string model = root.Write("m.txt", "x = sin(pi/2)\n");
  Start({preferences, model});
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(UnitSettings.Trig, Radians);
  EXPECT_EQ(PreferencesFileName, preferences);
  EXPECT_EQ(PaneText(), "x = sin(pi/2)\n");
  EXPECT_EQ(DocumentFileName, model);
  // The main window follows the preferences read.
  EXPECT_TRUE(main->AutoSaveTimer().isActive());
  // 5 minutes are 5 * 60 * 1000 = 300000 ms.
  EXPECT_EQ(main->AutoSaveTimer().interval(), 300000);
}

TEST_F(WindowedStart, RelativeModelNameCountsFromWhereTheProgramStarted) {
  const std::string file = root.Write("models/m.txt", "a = 2\n");
  const std::filesystem::path started = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is changed for the start alone. It is
  // put back before the checks, where a name still stored as relative would no longer match the
  // full path.
  std::filesystem::current_path(root.Text());
  Start({"models/m.txt"});
  std::filesystem::current_path(started);
  EXPECT_EQ(PaneText(), "a = 2\n");
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(CurrentFolder, root.Text() + "/models");
  EXPECT_EQ(DocumentFileName, file);
  // The recent-file list outlives the current folder.
  EXPECT_EQ(RecentFiles, std::vector<std::string>{file});
}

TEST_F(WindowedStart, SolveTableExitsOnlyWithAModel) {
  // Without a model the switch does nothing: the program starts as usual.
  Start({"/SOLVETABLE"});
  EXPECT_FALSE(main->ExitWentThrough());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(PaneText(), test::HelloText);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  // A second start of the program, as a new process would make it.
  main.reset();
  ReleaseCopySlot();
  ResetAllGlobalState();
  UseProgramFolders();

  // Here the switch stands before the file, in the next test after it; both orders must work. The
  // model has no Parametric table, so the command fails, yet the program still exits and the alert
  // is what tells the user.
  Start({"/SOLVETABLE", root.Write("m.txt", "a=1\n")});
  EXPECT_TRUE(main->ExitWentThrough());
  EXPECT_FALSE(main->isVisible());
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "A Parametric table must exist to use this command.");
}

TEST_F(WindowedStart, SolveTableReadsAnExportFile) {
  // "Y = 2*X" with X entered as 1 and 2: the settings, the Equations, two
  // variables and a Parametric table over both.
  std::string text = "-854\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1E-6\r\n1E-9\r\n250\r\n3600\r\n";
  for (const char* line : {"0", "0", "400", "1E-4", "0"}) text += std::string(line) + "\r\n";
  for (int i = 0; i < 20; ++i) text += "0\r\n";
  // The zero byte is added as a string of its own, since inside the literal it would end the text
  // there. It is not part of the equations: the check below expects EquationsText to be just "Y =
  // 2*X".
  text += "2\r\n1\r\nY = 2*X" + std::string(1, '\0') + "\r\n2\r\n";
  for (const char* name : {"X", "Y"})
    text += std::string(name) + "\r\n9.99E+3998\r\n1\r\n-1E+3999\r\n1E+3999\r\n\r\n3\r\n4\r\n";
  text += "2 2\r\n1\r\n2\r\n1 1\r\n0 9.99E+3998\r\n1 2\r\n0 9.99E+3998\r\n0 0\r\n";
  const std::string file = root.Write("m.XPT", text);
  Start({file, "/SOLVETABLE"});
  EXPECT_TRUE(main->ExitWentThrough());
  // The message is evaluated only when the check fails, and then the list has a first alert to
  // show.
  EXPECT_TRUE(test::FakeUI().alerts.empty()) << test::FakeUI().alerts[0].text;
  // Opened without the switch, the file's model and table are there.
  main.reset();
  ReleaseCopySlot();
  ResetAllGlobalState();
  UseProgramFolders();
  // The run with the switch has exited, and an exit resets the model, so what was read can be
  // looked at only in a start that stays open.
  Start({file});
  EXPECT_EQ(EquationsText, "Y = 2*X");
  ASSERT_NE(TableWindows[ParametricKind], nullptr);
  EXPECT_TRUE(TableWindows[ParametricKind]->theDataLink(1)->TableConst[2]);
}

TEST_F(WindowedStart, MacroFileRunsAfterTheFirstCompileAndTheWindowStays) {
  // N goes 1, 2, 3 and the loop ends at 3 >= 3, after which LOG writes its line. A loop that never
  // ended would hang the start.
  const std::string macro =
      root.Write("loop.emf", "N = 0\nREPEAT\nN = N + 1\nUNTIL N >= 3\nLOG 'done'\n");
  Start({macro, root.Write("m.txt", "a=1\n")});
  EXPECT_FALSE(MacroRunning);
  // The macro takes the place of the model: m.txt is on the command line too, but the pane shows
  // the greeting.
  EXPECT_EQ(PaneText(), test::HelloText);
  EXPECT_TRUE(main->EquationForm()->IsVisible);
  EXPECT_FALSE(main->ExitWentThrough());
  // The log is written beside the macro file, not in the current folder.
  std::ifstream log(std::filesystem::path(macro).parent_path() / "ZOLMacro.log");
  std::stringstream text;
  text << log.rdbuf();
  // The line ends around the word ask for a line of its own, so a mere echo of the LOG command
  // would not match.
  EXPECT_NE(text.str().find("\ndone\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("Stopping at: "), std::string::npos);
}

// With no log to write to, the run's failure is shown, not lost.
TEST_F(WindowedStart, MacroLogThatCannotBeCreatedIsShown) {
  const std::string macro = root.Write("nolog/loop.emf", "LOG 'x'\n");
  // A folder with the log's name makes creating the file fail for every user, even one whom file
  // permissions would not stop.
  std::filesystem::create_directory(std::filesystem::path(macro).parent_path() / "ZOLMacro.log");
  Start({macro});
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_NE(test::FakeUI().alerts[0].text.find("ZOLMacro.log"), std::string::npos);
  EXPECT_EQ(PaneText(), test::HelloText);
  EXPECT_FALSE(main->ExitWentThrough());
}

TEST_F(WindowedStart, CtrlHeldLeavesTheFirstModelUncompiled) {
  // The program asks the user interface for the state of Ctrl, so the fake can hold the key down
  // during the start. The text is opened all the same; only the compile is left out.
  test::FakeUI().ctrlDown = true;
  Start({root.Write("m.txt", "a=1\n")});
  EXPECT_EQ(PaneText(), "a=1\n");
  EXPECT_FALSE(ModelCompiled);
}

TEST_F(WindowedStart, ExitByCtrlQStoresPlacementAndPreferences) {
  DefaultsWritable = true;
  Start();
  // A start can leave the window maximized, so it is made normal before it gets the size whose
  // storing is checked.
  main->showNormal();
  main->setGeometry(40, 50, 640, 480);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  AutoSaveFileName = root.Write("autosave.txt");
  // With the file gone beforehand, finding it after the exit proves that the exit wrote it. The
  // autosave file is the reverse: made here, it must be gone afterwards.
  std::filesystem::remove(PreferencesFileName);
  const int status =
      RunLoop([this] { QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier); });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::exists(PreferencesFileName));
  EXPECT_FALSE(std::filesystem::exists(AutoSaveFileName));
  EXPECT_EQ(WindowTable[DebugWindowSlot], nullptr);
  EXPECT_FALSE(main->EquationForm()->IsVisible);
  EXPECT_TRUE(PaneText().empty()) << "the model is reset";
  // The position is read back because the window system may have moved the window from 40, 50. It
  // has to be read before main is destroyed.
  const QRect frame = main->geometry();
  main.reset();
  EXPECT_EQ(
      test::ReadFileBytes(UserConfigFolder() + "/ZOL.ini"),
      "1\n0 " + std::to_string(frame.left()) + " " + std::to_string(frame.top()) + " 640 480\n");
}

TEST_F(WindowedStart, ExitDuringACalculationOnlyAsksItToStop) {
  Start();
  // No calculation runs; the flag alone makes the exit hold back.
  CalcInProgress = true;
  main->Menu().exit->trigger();
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  // Cleared so that the second check shows close() asking for the stop by itself, not the value
  // left by the menu item.
  ErrorState = 0;
  main->close();
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(UnloadLibraries);
  CalcInProgress = false;
}

TEST_F(WindowedStart, StoredPlacementIsKeptOnTheMonitor) {
  const QRect monitor = QGuiApplication::primaryScreen()->availableGeometry();
  // The stored left edge lies past the right one: on a monitor 800 pixels wide starting at 0,
  // right() is 799 and the file says 849. The window must come back at about 0, still at normal
  // size.
  std::ofstream(UserConfigFolder() + "/ZOL.ini")
      << "1\n0 " << monitor.right() + 50 << " 10 300 200\n";
  Start();
  EXPECT_FALSE(main->isMaximized());
  // At the monitor's left edge; the window system may move it inside its frame.
  EXPECT_LE(std::abs(main->geometry().left() - monitor.left()), 8);
  // A second start of the program.
  main.reset();
  ResetAllGlobalState();
  UseProgramFolders();
  // A width of 0 is no usable placement, so the start falls back to a maximized window.
  std::ofstream(UserConfigFolder() + "/ZOL.ini") << "1\n0 10 10 0 200\n";
  Start();
  EXPECT_TRUE(main->isMaximized());
}

TEST_F(WindowedStart, CaptionIsWrittenOnlyWhenItChanges) {
  Start();
  DocumentFileName = "/p/m.zol";
  main->SetCaption();
  EXPECT_EQ(main->windowTitle(), "ZOL:  /p/m.zol");
  // The title is changed behind SetCaption's back. That it stays "other" shows that SetCaption
  // compares with the caption it last wrote, not with the window's title; only a new caption, as
  // for complex mode below, is written.
  main->setWindowTitle("other");
  main->SetCaption();
  EXPECT_EQ(main->windowTitle(), "other");
  FormatInfo.doComplex = true;
  main->SetCaption();
  EXPECT_EQ(main->windowTitle(), "ZOL:  /p/m.zol -  (Complex Mode)");
}

TEST_F(WindowedStart, FileMenuEndsWithTheRecentFilesNewestFirst) {
  Start();
  RecentFiles = {"a", "b", "c"};
  main->FixFileNameList();
  QList<QAction*> items = FileMenu().actions();
  // 18 fixed items with Exit last at index 17, then a separator and the three files: 18 + 1 + 3 =
  // 22.
  ASSERT_EQ(items.size(), 22);
  EXPECT_EQ(items[0]->text(), "&Open");
  EXPECT_EQ(items[17], main->Menu().exit);
  EXPECT_TRUE(items[18]->isSeparator());
  const char* captions[] = {"1. c", "2. b", "3. a"};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(items[19 + n]->text(), captions[n]);
    // The caption counts from the newest file, but the data is the index in RecentFiles, where the
    // newest is last: "1. c" carries 2 and "3. a" carries 0.
    EXPECT_EQ(items[19 + n]->data().toInt(), 2 - n);
  }
  // With a list length of 0 the separator goes as well as the names, although RecentFiles still
  // holds three.
  FormatInfo.NFileList = 0;
  main->FixFileNameList();
  items = FileMenu().actions();
  ASSERT_EQ(items.size(), 18);
  EXPECT_EQ(items.back(), main->Menu().exit);
}

// Every item with its caption (without its "&") under its menu.
void CollectTopics(QMenu& menu, std::map<QString, int>& topics) {
  // A submenu enters its own title here when the recursion reaches it. The "&" is removed from a
  // copy, so the menu keeps its shortcut letter. Where two items share a caption, the later one
  // replaces the earlier.
  topics[menu.title().remove('&')] = MenuHelpTopic(menu.menuAction());
  for (QAction* item : menu.actions()) {
    if (item->menu()) {
      CollectTopics(*item->menu(), topics);
    } else if (!item->isSeparator()) {
      topics[item->text().remove('&')] = MenuHelpTopic(item);
    }
  }
}

TEST_F(WindowedStart, MenuItemsCarryTheirHelpTopics) {
  Start();
  std::map<QString, int> topics;
  for (QAction* menu : main->menuBar()->actions()) CollectTopics(*menu->menu(), topics);
  const std::pair<const char*, int> expected[] = {
      {"File", 14},
      {"Open", 13},
      {"New", 169},
      {"Save HELLO.TXT", 16},  // the Save item names the open file
      {"Save As", 17},
      {"Print", 18},
      {"Print Setup", 19},
      {"Load Library", 20},
      {"Load Textbook", 192},
      {"Make Distributable Program", 187},
      {"Exit", 21},
      {"Edit", 23},
      {"Undo", 24},
      {"Cut", 25},
      {"Copy", 26},
      {"Paste", 27},
      {"Delete", 28},
      {"Select All", 29},
      {"Search", 30},
      {"Find", 31},
      {"Replace", 32},
      {"Next", 33},
      {"Options", 34},
      {"Variable Info", 35},
      {"Function Info", 36},
      {"Unit System", 37},
      {"Stop Criteria", 38},
      {"Default Info", 39},
      {"Show Diagram Tool Bar", 197},
      {"Preferences", 41},
      {"Calculate", 42},
      {"Check/Format", 43},
      {"Solve", 44},
      {"Solve Table", 45},
      {"Uncertainty Propagation", 203},
      {"Uncertainty Propagation Table", 204},
      {"Min/Max", 46},
      {"Min/Max Table", 47},
      {"Update Guesses", 48},
      {"Reset Guesses", 49},
      {"Reset Limits", 0},
      {"Tables", 50},
      {"New Parametric Table", 51},
      {"Alter Values", 52},
      {"Insert/Delete Runs", 54},
      {"Insert/Delete Vars", 55},
      {"Delete Parametric Table", 56},
      {"New Lookup Table", 57},
      {"Open Lookup Table", 58},
      {"Save Table", 59},
      {"Insert/Delete Lookup Rows", 60},
      {"Insert/Delete Lookup Cols", 61},
      {"Delete Lookup Table", 62},
      {"Plots", 63},
      {"New Plot Window", 64},
      {"Overlay Plot", 65},
      {"Modify Plot", 66},
      {"Modify Axes", 67},
      {"Show Tool Bar", 236},
      {"Delete Plot Window", 70},
      {"Property Plot", 71},
      {"Curve Fit", 72},
      {"Windows", 77},
      {"Tile", 78},
      {"Cascade", 79},
      {"Help", 80},
      {"Help Index", 81},
      {"About ZOL", 83},
      {"Check Units", 259},
      {"Calculator", 419},
      {"Copy Table with Headers", 473},
      {"Array Editor", 220},
      {"Open or Create Macro", 221},
      {"Unit Conversion Info", 182},
      {"X-Y Plot", 225},
      {"Bar Plot", 226},
      {"X-Y-Z Plot", 227},
  };
  for (const auto& [caption, topic] : expected) {
    // The lookup on the next line would add a missing caption with topic 0, and "Reset Limits"
    // expects 0, so without this check its absence would pass unnoticed.
    ASSERT_TRUE(topics.count(caption)) << caption;
    EXPECT_EQ(topics[caption], topic) << caption;
  }

  // While a macro is recorded the File menu opens with its item disabled.
  MacroRecording = true;
  FileMenu().popup(main->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FileMenu(), 30000));
  // The item was disabled as the menu opened and stays so while it is shown, so the flag can be
  // put back at once and does not leak into later tests.
  MacroRecording = false;
  FileMenu().setActiveAction(main->Menu().exit);
  // F1 goes to the open menu, which gives the topic of its highlighted item: 21 for Exit, as in
  // the table above.
  QTest::keyClick(&FileMenu(), Qt::Key_F1);
  EXPECT_EQ(LastHelpTopic, 21);
  // A disabled item is highlighted and gives its topic too.
  QAction* distributable = main->Menu().distributable;
  ASSERT_FALSE(distributable->isEnabled());
  FileMenu().setActiveAction(distributable);
  QTest::keyClick(&FileMenu(), Qt::Key_F1);
  EXPECT_EQ(LastHelpTopic, 187);
  FileMenu().close();
}

TEST_F(WindowedStart, StartUpServesTheAutomationSocket) {
  Start();
  ASSERT_NE(main, nullptr);
  const std::string socket = AutomationSocketPath().path;
  ASSERT_TRUE(std::filesystem::exists(socket));
  // A request arrives through the event loop and is answered.
  QLocalSocket client;
  client.connectToServer(QString::fromStdString(socket));
  ASSERT_TRUE(client.waitForConnected(30000));
  client.write("FOO\n");
  client.flush();
  // Client and server share this thread. The waiting macro keeps the event loop running, so the
  // server can read the request and reply; a blocking read here would keep it from ever answering.
  QTRY_VERIFY_WITH_TIMEOUT(client.canReadLine(), 30000);
  // An unknown command gets a reply of one line, with a tab between the word Error and the
  // message, instead of silence.
  EXPECT_EQ(client.readLine().toStdString(), "Error\tUnrecognized command: FOO.\n");
}

}  // namespace
}  // namespace zol
