// A Calculate button's actions against a recording stand-in of the main
// window's commands, and the table runs it drives itself.
#include "windows/diagram/diagram_calculate_actions.h"

#include <gtest/gtest.h>

#include "compiler/variables.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interface.h"
#include "solver/minmax_settings.h"
#include "solver/single_unknown.h"
#include "tables/table_run_settings.h"
#include "diagram/diagram_picture_writer.h"
#include "windows/diagram/animation_bar.h"
#include "windows/diagram/animation_dialogs.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_shell.h"

namespace zol::test {
namespace {

// The main window's commands as the button calls them.
class CalculateRecordingShell : public DiagramShell {
 public:
  std::vector<std::string> calls;
  int front = 1;
  void Solve() override {
    calls.push_back(std::string("Solve skip=") + (SkipConfirmations ? "1" : "0") +
                    " button=" + (DiagramButtonRun ? "1" : "0"));
  }
  void SolveTable() override {
    // The command opens on the tab the walk left selected.
    const TableForm* table = TableWindows[ParametricKind];
    calls.push_back("SolveTable on " + std::to_string(table ? table->TabIndex + 1 : 0));
  }
  void MinMaxTable() override { calls.push_back("MinMaxTable"); }
  int FrontSlot() override { return front; }
  void BringToFront(int slot) override { calls.push_back("front " + std::to_string(slot)); }
  void CheckShowWindow() override { calls.push_back("show"); }
  void CheckHideWindow() override { calls.push_back("hide"); }
};

class DiagramCalculateTest : public DiagramFixture {
 protected:
  void SetUp() override {
    DiagramFixture::SetUp();
    DiagramShells().Set(&shell);
  }
  void TearDown() override {
    DiagramShells().Set(nullptr);
    DiagramFixture::TearDown();
  }
  void Press(CalcButtonKind kind, std::int32_t tableID, bool skip) {
    shell.calls.clear();
    doCalcButtonSolve(model, Main(), static_cast<std::int32_t>(kind), tableID, skip);
  }
  CalculateRecordingShell shell;
};

TEST_F(DiagramCalculateTest, ButtonsRunTheMainWindowsCommands) {
  // Design mode calculates nothing but restores the windows.
  Press(CalcButtonKind::Solve, 0, true);
  EXPECT_EQ((std::vector<std::string>{"front 1", "show", "hide"}), shell.calls);

  UseMode(Main());
  for (const bool skip : {true, false}) {
    Press(CalcButtonKind::Solve, 0, skip);
    EXPECT_EQ(std::string("Solve skip=") + (skip ? "1" : "0") + " button=1", shell.calls[0]);
    EXPECT_FALSE(SkipConfirmations || DiagramButtonRun);
  }
  Press(CalcButtonKind::MinMaxTable, 0, false);
  EXPECT_EQ("MinMaxTable", shell.calls[0]);

  // A table run without a Parametric table: 361, and the front stays.
  Press(CalcButtonKind::SolveTable, 0, true);
  EXPECT_EQ(ErrSolveTableWithoutTable, ErrorState);
  EXPECT_TRUE(shell.calls.empty());
  ASSERT_EQ(1u, FakeUI().alerts.size());
  EXPECT_EQ("SOLVETABLE command issued but Parametric table does not exist.",
            FakeUI().alerts[0].text);

  // Kind 6 is no calculation.
  Press(static_cast<CalcButtonKind>(6), 0, true);
  EXPECT_EQ((std::vector<std::string>{"front 1", "show", "hide"}), shell.calls);
}

// Y = 2*X over a table of three runs.
class DiagramTableRunTest : public DiagramCalculateTest {
 protected:
  void SetUp() override {
    DiagramCalculateTest::SetUp();
    CheckLines({"Y = 2*X"});
    const std::vector<SmallInt> vars{static_cast<SmallInt>(FindVariable("X")),
                                     static_cast<SmallInt>(FindVariable("Y"))};
    table = &MakeParametricTable(3, vars, "Table 1");
    for (std::int32_t r = 1; r <= 3; ++r) table->SetmyCell(0, r, ParametricKind, r, 1, 1);
    FirstRun = 1;
    LastRun = 3;
    UseMode(Main());
  }
  std::vector<std::string> YColumn() {
    std::vector<std::string> cells;
    for (std::int32_t r = 1; r <= 3; ++r) cells.push_back(CellText(*table, r, 2));
    return cells;
  }
  TableForm* table = nullptr;
};

TEST_F(DiagramTableRunTest, SkippedConfirmationsRunTheTable) {
  Press(CalcButtonKind::SolveTable, 0, true);
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6"}), YColumn());
  EXPECT_FALSE(UseDiagramInput);
  // A table number past the tabs runs nothing.
  table->SetmyCell(0, 5, ParametricKind, 1, 1, 1);
  Press(CalcButtonKind::SolveTable, 5, true);
  EXPECT_NE("10", YColumn()[0]);
  // Confirmations kept: the Solve Table command opens.
  Press(CalcButtonKind::SolveTable, 0, false);
  EXPECT_EQ("SolveTable on 1", shell.calls[0]);
}

TEST_F(DiagramTableRunTest, RunVariablesOutsideTheRunsAsk) {
  const std::int32_t n1 = AddMainVariable("N1");
  MainBlock->Variable[n1]->Value = 0;
  table->FirstVarNo = n1;
  // No abandons the run.
  FakeUI().answers = {mrNo};
  EXPECT_FALSE(RunTableFromDiagram(false));
  ASSERT_EQ(1u, FakeUI().alerts.size());
  EXPECT_EQ(
      "The value of N1 must be between 1 and 3.  Its current value is 0.  Continue with "
      "default value?",
      FakeUI().alerts[0].text);
  EXPECT_EQ("", YColumn()[0]);
  // Yes runs from 1; a last run of 12 ends at the last row.
  const std::int32_t n2 = AddMainVariable("N2");
  MainBlock->Variable[n2]->Value = 12;
  table->LastVarNo = n2;
  FakeUI().alerts.clear();
  FakeUI().answers = {mrYes, mrYes};
  EXPECT_TRUE(RunTableFromDiagram(false));
  EXPECT_EQ(2u, FakeUI().alerts.size());
  EXPECT_EQ(1, FirstRun);
  EXPECT_EQ(3, LastRun);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6"}), YColumn());
  EXPECT_FALSE(AnimationRunning);
}

// The frames the animation asks for, by name.
struct FrameNames : DiagramPictureWriter {
  FrameNames() { DiagramPictureWriters().Set(this); }
  ~FrameNames() override { DiagramPictureWriters().Set(nullptr); }
  std::vector<std::string> names;
  void SaveDiagramFrameAsMetafile(const std::string& fileName) override {
    names.push_back(fileName);
  }
};

// Play on the bar runs the table through the table run driver, which
// writes each run into the run box and draws it: a movie of every run
// gets one frame a run.
TEST_F(DiagramTableRunTest, PlayAnimatesTheTableRunByRun) {
  FrameNames frames;
  Diagram.Animation.Action = 1;
  Diagram.Animation.Table = 0;
  // The fastest pace draws only the last run of a short table, but a movie
  // gets every run.
  model.SetAnimationSpeed(12);
  AnimationBar& bar = model.Animation();
  MovieFileType = 0;
  bar.SaveMovie("/movie/", 1);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6"}), YColumn());
  EXPECT_EQ("Run 3", bar.RunText);
  EXPECT_EQ(
      (std::vector<std::string>{"/movie/Frame_1.emf", "/movie/Frame_2.emf", "/movie/Frame_3.emf"}),
      frames.names);
  EXPECT_EQ(AnimationButton::Stop, bar.Down());
  EXPECT_FALSE(AnimationRunning);
  // The movie ended with its animation: Play draws without frames.
  bar.PlayClick();
  EXPECT_EQ(3u, frames.names.size());
  EXPECT_EQ(-1, bar.FrameNo);
}

// After each run the child windows that are shown are drawn at once, then
// the main window.
TEST_F(DiagramTableRunTest, EachRunDrawsTheShownChildWindowsThenTheMain) {
  struct DrawingView : DiagramView {
    DiagramModel* model = nullptr;
    std::vector<std::string> drawn;
    void ShowWindow(DiagramWindowState&, bool) override {}
    void HideWindow(DiagramWindowState&) override {}
    void Refresh(DiagramWindowState&) override {}
    void RepaintNow(DiagramWindowState& window) override {
      const std::string which = &window == &model->MainWindow() ? "main"
                                : &window == model->Window(1)   ? "Pump"
                                                                : "Fan";
      drawn.push_back(which + " " + model->Animation().RunText);
    }
    void ActivateNextDocumentWindow() override {}
    bool ActiveAndMaximized(const DiagramWindowState&) override { return false; }
    void WindowGone(DiagramWindowState&) override {}
  } view;
  view.model = &model;
  Diagram.HotAreaList.clear();
  AddHotArea("Pump", {10, 10, 50, 50}, 0);
  AddHotArea("Fan", {60, 10, 90, 50}, 0);
  Main().Visible = true;
  model.Window(1)->Visible = true;
  ASSERT_NE(nullptr, model.Window(2));  // made, and hidden
  model.SetView(&view);
  Diagram.Animation.Action = 1;
  model.SetAnimationSpeed(7);  // every run drawn
  model.Animation().PlayClick();
  model.SetView(nullptr);
  Diagram.HotAreaList.clear();
  EXPECT_EQ((std::vector<std::string>{"Pump Run 1", "main Run 1", "Pump Run 2", "main Run 2",
                                      "Pump Run 3", "main Run 3"}),
            view.drawn);
}

// While the bar shows, a Calculate button's table run is animated: it runs
// every run with the bar showing it running, and ends with Stop down.
TEST_F(DiagramTableRunTest, ACalculateButtonRunIsAnimatedWhileTheBarShows) {
  model.ShowAnimationBar();
  model.SetAnimationSpeed(7);  // every run drawn
  AnimationBar& bar = model.Animation();
  std::vector<AnimationButton> shown;
  FakeUI().onProcessMessages = [&] { shown.push_back(bar.Down()); };
  Press(CalcButtonKind::SolveTable, 0, true);
  FakeUI().onProcessMessages = nullptr;
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6"}), YColumn());
  EXPECT_EQ("Run 3", bar.RunText);
  ASSERT_FALSE(shown.empty());
  for (const AnimationButton down : shown) EXPECT_EQ(AnimationButton::Play, down);
  EXPECT_EQ(AnimationButton::Stop, bar.Down());
  EXPECT_FALSE(AnimationRunning);
}

// Paused, and OK pressed in the movie dialog: the rest of the run is
// saved, and the saving ends with the run, so that a later animated run
// writes no frames.
TEST_F(DiagramTableRunTest, AMovieOfAPausedCalculateButtonRunEndsWithIt) {
  FrameNames frames;
  MovieFileType = 0;
  TempFolder folder;
  const TSaveMovieDlg dialog(folder.Text(), 1);
  model.ShowAnimationBar();
  model.SetAnimationSpeed(7);  // every run drawn
  AnimationBar& bar = model.Animation();
  bool asked = false;
  FakeUI().onProcessMessages = [&] {
    if (asked || bar.RunText != "Run 1") return;
    if (bar.Down() == AnimationButton::Play) {
      bar.PauseClick();
    } else if (bar.Down() == AnimationButton::Pause) {
      asked = true;
      SaveMovieOK(bar, dialog);
    }
  };
  Press(CalcButtonKind::SolveTable, 0, true);
  EXPECT_TRUE(asked);
  EXPECT_EQ((std::vector<std::string>{"2", "4", "6"}), YColumn());
  EXPECT_EQ(
      (std::vector<std::string>{folder.Text() + "/Frame_1.emf", folder.Text() + "/Frame_2.emf"}),
      frames.names);
  EXPECT_EQ(-1, bar.FrameNo);
  EXPECT_EQ(-1, bar.MovieFrameNumber);
  EXPECT_FALSE(bar.MovieDown());
  EXPECT_EQ(AnimationButton::Stop, bar.Down());

  FakeUI().onProcessMessages = nullptr;
  Press(CalcButtonKind::SolveTable, 0, true);
  EXPECT_EQ(2u, frames.names.size());
}

// Three Parametric tables of Y = k*X, with k typed into the Diagram: a
// table run sees k only when the Diagram's inputs take part.
class DiagramTabWalkTest : public DiagramCalculateTest {
 protected:
  void SetUp() override {
    DiagramCalculateTest::SetUp();
    CheckLines({"Y = k*X"});
    const SmallInt x = static_cast<SmallInt>(FindVariable("X"));
    const SmallInt y = static_cast<SmallInt>(FindVariable("Y"));
    for (std::int32_t n = 1; n <= 3; ++n) {
      TableForm& made = MakeParametricTable(1, {x, y}, "Table " + std::to_string(n));
      made.SetmyCell(0, n, ParametricKind, 1, 1, 1);
    }
    const SmallInt k = static_cast<SmallInt>(FindVariable("k"));
    MainBlock->Variable[k]->Value = 2;
    AddText(DiagTextType::inputvar, "2", k);
    Main().Visible = true;
    UseMode(Main());
  }
  // Y of each table, "" where it was not run.
  std::vector<std::string> Results() {
    std::vector<std::string> ys;
    for (std::int32_t n = 1; n <= 3; ++n) ys.push_back(CellText(Parametric(), 1, 2, n));
    return ys;
  }
  void ClearResults() {
    for (std::int32_t n = 1; n <= 3; ++n) {
      Parametric().ShowTable(n);
      Parametric().ClearTableRun(1);
    }
  }
  TableForm& Parametric() { return *TableWindows[ParametricKind]; }
};

TEST_F(DiagramTabWalkTest, ButtonWalksTheParametricTabs) {
  const struct {
    std::int32_t tableID;
    std::vector<std::string> ys;
  } cases[] = {
      {0, {"2", "4", "6"}},
      {2, {"", "4", ""}},
      {5, {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tableID);
    ClearResults();
    Press(CalcButtonKind::SolveTable, c.tableID, true);
    EXPECT_EQ(0, ErrorState);
    EXPECT_TRUE(FakeUI().alerts.empty()) << FakeUI().alerts[0].text;
    EXPECT_EQ(c.ys, Results());
    EXPECT_FALSE(UseDiagramInput || SkipConfirmations);
  }
  // Confirmations kept: the Solve Table command opens on the last tab walked.
  Parametric().ShowTable(1);
  Press(CalcButtonKind::SolveTable, 0, false);
  EXPECT_EQ("SolveTable on 3", shell.calls[0]);
  Press(CalcButtonKind::SolveTable, 2, false);
  EXPECT_EQ("SolveTable on 2", shell.calls[0]);
}

// Uncertainty Propagation Table with confirmations skipped runs the table
// itself, in the uncertainty mode and with the Diagram's k.
TEST_F(DiagramTabWalkTest, SkippedUncertaintyTableRunsWithTheInputs) {
  Press(CalcButtonKind::UncertaintyTable, 3, true);
  EXPECT_EQ(0, ErrorState);
  for (const auto& a : FakeUI().alerts) ADD_FAILURE() << a.text;
  EXPECT_TRUE(UncertaintyActive && UncertaintyTableRun);
  EXPECT_FALSE(MinMaxActive || UseDiagramInput || SkipConfirmations);
  EXPECT_EQ((std::vector<std::string>{"", "", "6"}), Results());
  EXPECT_EQ((std::vector<std::string>{"front 1", "show", "hide"}), shell.calls);
}

// f = (x - a)^2 + a over a table of a = 1, 2, 3, minimised in x with too
// few function calls: the search stops at its limit and asks to go on.
TEST_F(DiagramCalculateTest, SkippedMinMaxTableAsksNothing) {
  CheckLines({"f = (x - a)^2 + a"});
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  x.Lower = -10;
  x.Upper = 10;
  MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
  MinMaxSettings.NIndependent = 1;
  MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
  MinMaxSettings.Method = GoldenSectionMethod;
  MinMaxSettings.MaxFunctionCalls = 3;
  TableForm& table = MakeParametricTable(
      3, {SmallInt(FindVariable("a")), SmallInt(FindVariable("x")), SmallInt(FindVariable("f"))},
      "Table 1");
  for (std::int32_t r = 1; r <= 3; ++r) table.SetmyCell(0, r, ParametricKind, r, 1, 1);
  UseMode(Main());
  const std::string moreCalls = GetMessageText(MsgDoubleIterationLimit);
  const auto asked = [&] {
    for (const auto& alert : FakeUI().alerts)
      if (alert.text == moreCalls) return true;
    return false;
  };

  Press(CalcButtonKind::MinMaxTable, 0, true);
  EXPECT_FALSE(asked());
  EXPECT_TRUE(MinMaxActive);
  EXPECT_FALSE(UncertaintyActive || UncertaintyTableRun || SkipConfirmations);
  EXPECT_NE("", CellText(table, 3, 3));

  // The same run from elsewhere asks.
  FakeUI().answers = {mrNo, mrNo, mrNo};
  RunTableFromDiagram(true);
  EXPECT_TRUE(asked());
}

}  // namespace
}  // namespace zol::test
