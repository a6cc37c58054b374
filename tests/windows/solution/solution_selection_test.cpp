// Clicks, double clicks, Enter and the scroll keys of the Solution window,
// on a solved model laid out with a fixed-width font.
#include "windows/solution/solution_selection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/equation_fonts.h"
#include "core/settings.h"
#include "tests/support/solve_text.h"
#include "tests/windows/solution/solution_pass_fixture.h"
#include "windows/solution/format_variables_dialog.h"

namespace zol {
namespace {

// Selection is tested without a window: the model is solved, the view lays out its cells, and the
// click functions get plain coordinates. Their results show in the Show values of the variables
// and in the selection record, which each test starts afresh.
class SolutionSelectionTest : public test::SolutionPass {
 protected:
  SolutionSelection selection;

  void SetUp() override {
    // The base set-up comes first because it fixes the character width and line height that the
    // layout uses.
    SolutionPass::SetUp();
    test::SolveText("x = 3\r\ny = 4\r\nz = x + y");
    ASSERT_EQ(0, ErrorState);
    Paint();
  }
  // Activate prepares the tabs and Display then places the cells, storing SolnRect in each
  // variable shown. Without this pass At has no valid rectangle to read.
  void Paint() {
    view.Activate();
    view.Display(metrics, facts, 600, 0, 0, 100000);
  }
  VariableRec& Var(const std::string& name) {
    CurrentBlock = MainBlock;
    return *MainBlock->Var(FindVariable(name));
  }
  // The middle of a variable's cell.
  std::pair<int, int> At(const std::string& name) {
    const TRect& r = Var(name).SolnRect;
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Coordinates come from the last Paint, and the result says what the click hit, so a test can
  // tell a toggle from a miss.
  SolutionClickResult Click(const std::string& name) {
    const auto [x, y] = At(name);
    return ClickSolution(view, selection, x, y);
  }
};

TEST_F(SolutionSelectionTest, ClickTogglesAndEmptySpaceUnselects) {
  ASSERT_EQ(SolutionClickResult::Toggled, Click("y"));
  EXPECT_LT(Var("y").Show, 0);
  EXPECT_EQ(FindVariable("y"), selection.LastSelVarNo);
  EXPECT_EQ(0, selection.LastActiveBlockTag);
  // A selected cell is drawn inverted.
  Paint();
  // The inverted area must match the rectangle of y exactly; an inverted item elsewhere does not
  // count.
  EXPECT_TRUE(std::any_of(view.Items.begin(), view.Items.end(), [&](const SolutionItem& item) {
    return item.Kind == SolutionItemKind::Invert && item.Rect == Var("y").SolnRect;
  }));

  ASSERT_EQ(SolutionClickResult::Toggled, Click("y"));
  EXPECT_GT(Var("y").Show, 0);
  EXPECT_EQ(0, selection.LastSelVarNo);

  Click("x");
  Click("z");
  // The point lies far outside every cell. Both selected variables get back a positive Show, and
  // the remembered number returns to 0.
  EXPECT_EQ(SolutionClickResult::Unselected, ClickSolution(view, selection, 5000, 5000));
  EXPECT_GT(Var("x").Show, 0);
  EXPECT_GT(Var("z").Show, 0);
  EXPECT_EQ(0, selection.LastSelVarNo);
}

TEST_F(SolutionSelectionTest, WarningsAndArraysLines) {
  // The boxes are planted by hand at heights where this short model has no cell, so only the test
  // of the boxes can decide. The point (20, 1010) lies within 10 to 100 and 1000 to 1030.
  view.WarningBox = {10, 1000, 100, 1030};
  view.ArraysBox = {10, 2000, 100, 2030};
  EXPECT_EQ(SolutionClickResult::Warnings, ClickSolution(view, selection, 20, 1010));
  EXPECT_EQ(SolutionClickResult::Arrays, ClickSolution(view, selection, 20, 2010));
}

TEST_F(SolutionSelectionTest, DoubleClickAndEnterTargets) {
  // The double click on y selects it and aims at it.
  const auto [x, y] = At("y");
  SolutionFormatTarget target = DoubleClickTarget(view, selection, x, y);
  EXPECT_EQ(MainBlock, target.Block);
  EXPECT_EQ(FindVariable("y"), target.VarNo);
  EXPECT_EQ(0, target.FuncNo);
  EXPECT_TRUE(target.Caption.empty());
  EXPECT_LT(Var("y").Show, 0);

  // A miss falls back on the last selected variable.
  UnselectSolution(selection);
  EXPECT_FALSE(DoubleClickTarget(view, selection, 5000, 5000).Found());
  // Selecting z gives the miss a remembered variable to fall back on; just before, with the
  // selection cleared, the same miss found nothing.
  Click("z");
  EXPECT_EQ(FindVariable("z"), DoubleClickTarget(view, selection, 5000, 5000).VarNo);

  // Enter: the last selected while selected, else the first selected in
  // alphabetical order, else the last selected; nothing without either.
  Click("x");
  EXPECT_EQ(FindVariable("x"), EnterTarget(selection).VarNo);
  // Show is set directly, so x loses its selection while LastSelVarNo still names it. Enter then
  // prefers z, which is selected; once z is released too, the remembered x is used.
  Var("x").Show = 1;
  EXPECT_EQ(FindVariable("z"), EnterTarget(selection).VarNo);
  Var("z").Show = 1;
  EXPECT_EQ(FindVariable("x"), EnterTarget(selection).VarNo);
  UnselectSolution(selection);
  EXPECT_FALSE(EnterTarget(selection).Found());

  // A remembered number beyond the block does not address a variable.
  selection.LastSelVarNo = MainBlock->NVars + 1;
  EXPECT_FALSE(EnterTarget(selection).Found());
  EXPECT_FALSE(DoubleClickTarget(view, selection, 5000, 5000).Found());
}

TEST_F(SolutionSelectionTest, LocalVariablesOfARoutineTab) {
  FormatInfo.ShowLocal = true;
  test::SolveText("Function twice(a)\r\n  b = 2*a\r\n  twice = b\r\nEnd\r\nx = twice(3)");
  ASSERT_EQ(0, ErrorState);
  view.Activate();
  ASSERT_GE(view.Tabs.size(), 2u);
  // The tab is chosen after Activate has built the list, where index 1 is the routine. Display
  // must follow to fill Cells for that tab.
  view.TabIndex = 1;
  view.Display(metrics, facts, 600, 0, 0, 100000);
  // This points into view.Cells and must not be used after another Display, which fills the cells
  // anew.
  const SolutionCell* local = nullptr;
  for (const SolutionCell& cell : view.Cells)
    if (cell.Local != nullptr && cell.Local->Name == "b") local = &cell;
  ASSERT_NE(nullptr, local);
  const int x = (local->Rect.Left + local->Rect.Right) / 2;
  const int y = (local->Rect.Top + local->Rect.Bottom) / 2;
  EXPECT_EQ(SolutionClickResult::Toggled, ClickSolution(view, selection, x, y));
  // A local value keeps its own Selected flag and is remembered by its record, not by a variable
  // number. That is why the target below has VarNo 0 and is given by FuncNo and SParHndl.
  EXPECT_TRUE(local->Local->Selected);
  EXPECT_EQ(local->Local, selection.LastParHndl);
  const SolutionFormatTarget target = DoubleClickTarget(view, selection, x, y);
  EXPECT_EQ(0, target.VarNo);
  EXPECT_EQ(RoutineShown("twice"), target.FuncNo);
  EXPECT_EQ(local->Local, target.SParHndl);
  UnselectSolution(selection);
  EXPECT_FALSE(local->Local->Selected);
  FormatInfo.ShowLocal = false;
}

TEST_F(SolutionSelectionTest, SelectAllSelectsEveryDrawnCell) {
  // Selecting happens while the cells are drawn, so the flag is set for one pass only. Left on, it
  // would select everything again at the next display.
  view.doSelectAll = true;
  view.Display(metrics, facts, 600, 0, 0, 100000);
  view.doSelectAll = false;
  for (const char* name : {"x", "y", "z"}) EXPECT_LT(Var(name).Show, 0) << name;
}

TEST_F(SolutionSelectionTest, UndoLeavesTheKeyVariableAlone) {
  FormatBackupList.clear();
  VariableRec& y = Var("y");
  FormatBackupRec entry;
  entry.Block = MainBlock;
  entry.VarNo = FindVariable("y");
  // Show packs decimal digits: 201 means foreground 2, background 0 and highlight 1. KeyVarNo 4
  // differs from the variable's own 1, so that a wrong exchange would be noticed.
  entry.Show = 201;
  entry.DisplayF = {FixedDecimal, 2};
  entry.Units = "m";
  entry.KeyVarNo = 4;
  FormatBackupList.push_back(entry);
  // Entries that address no variable are passed over.
  FormatBackupRec beyond = entry;
  beyond.VarNo = MainBlock->NVars + 1;
  FormatBackupList.push_back(beyond);
  FormatBackupRec noRoutine;
  noRoutine.FuncNo = 99;
  noRoutine.VarNo = 1;
  FormatBackupList.push_back(noRoutine);
  y.KeyVarNo = 1;
  // Values are exchanged, not just restored: the entry now holds the former format, which lets the
  // second call bring it back.
  SwapFormatBackups();
  EXPECT_EQ(201, y.Show);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), y.DisplayF);
  EXPECT_EQ("m", y.Units);
  EXPECT_EQ(1, y.KeyVarNo);
  SwapFormatBackups();  // redo
  EXPECT_EQ(1, y.Show);
  EXPECT_EQ("", y.Units);
  FormatBackupList.clear();
}

TEST(SolutionScrollKeys, MoveAsTheKeysSay) {
  // Starting at X 16 and Y 100, with a view 300 high, lines of 14 and characters of 8, page down
  // gives 100 + 300 - 14 = 386. Page up gives -186, so the function leaves limiting the position
  // to its caller. End keeps X, while Home resets both.
  const SolutionScroll at{16, 100};
  struct Case {
    SolutionScrollKey key;
    SolutionScroll to;
  } cases[] = {
      {SolutionScrollKey::PageDown, {16, 100 + 300 - 14}},
      {SolutionScrollKey::PageUp, {16, 100 - 300 + 14}},
      {SolutionScrollKey::End, {16, 900}},
      {SolutionScrollKey::Home, {0, 0}},
      {SolutionScrollKey::Down, {16, 114}},
      {SolutionScrollKey::Up, {16, 86}},
      {SolutionScrollKey::Right, {24, 100}},
      {SolutionScrollKey::Left, {8, 100}},
  };
  for (const Case& c : cases) {
    const SolutionScroll to = ScrollForKey(c.key, at, 300, 14, 8, 900);
    EXPECT_EQ(c.to.X, to.X);
    EXPECT_EQ(c.to.Y, to.Y);
  }
}

}  // namespace
}  // namespace zol
