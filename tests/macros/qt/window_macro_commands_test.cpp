// Macro commands that reach the windows of the running program: the Solution
// window's tabs, the Residuals window's availability and the Debug window
// that an uncertainty propagation releases.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "core/model_status.h"
#include "core/settings.h"
#include "core/windows/debug_window.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/macros/macro_test_support.h"
#include "windows/solution/qt/solution_form.h"

namespace zol {
namespace {

class WindowMacroCommands : public test::WindowedEquations {
 protected:
  void SetUp() override {
    WindowedEquations::SetUp();
    if (HasFatalFailure()) return;
    solution = dynamic_cast<TSolutionForm*>(main->FormInSlot(SolutionWindowSlot));
    residuals = main->FormInSlot(ResidualsWindowSlot);
    ASSERT_NE(solution, nullptr);
    ASSERT_NE(residuals, nullptr);
  }
  test::MacroRun Run(const std::string& text) {
    test::MacroRun run = test::RunMacroText(folder, text);
    QApplication::processEvents();
    return run;
  }

  test::TempFolder folder;
  TSolutionForm* solution = nullptr;
  TGForm* residuals = nullptr;
};

TEST_F(WindowMacroCommands, ShowSolutionSelectsTheLastTabItsNameBegins) {
  FormatInfo.ShowLocal = true;
  folder.Write("areas.txt",
               "FUNCTION Area1(r)\n  a = pi*r^2\n  Area1 = a\nEND\n"
               "FUNCTION Area2(r)\n  b = 2*r\n  Area2 = b\nEND\n"
               "x = Area1(2) + Area2(3)\n");
  Run("SHOWWINDOW SOLUTION\nOPEN areas.txt\nSOLVE\nSHOWWINDOW SOLUTION 'area'\n");
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(solution->TabControl->count(), 3);
  EXPECT_TRUE(solution->isVisible());
  EXPECT_EQ(solution->View.TabIndex, 2);
  EXPECT_EQ(solution->TabControl->currentIndex(), 2);
  EXPECT_EQ(solution->TabControl->tabText(2), "Area2");
  // The window shows the chosen routine's locals.
  std::vector<std::string> cells;
  for (const SolutionCell& cell : solution->View.Cells) cells.push_back(cell.Text);
  EXPECT_NE(std::find(cells.begin(), cells.end(), "b = 6"), cells.end());
  EXPECT_EQ(std::find(cells.begin(), cells.end(), "a = 12.57"), cells.end());
  solution->resize(460, 260);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "macro-showwindow-solution-tab"));

  // A name no tab begins with leaves the tab; a string variable's text and
  // a caption in other case choose as a typed name does.
  Run("OPEN areas.txt\nSOLVE\nSHOWWINDOW SOLUTION 'area2'\nSHOWWINDOW SOLUTION NOSUCH\n");
  EXPECT_EQ(solution->View.TabIndex, 2);
  Run("OPEN areas.txt\nSOLVE\nT$ = 'Main'\nSHOWWINDOW SOLUTION T$\n");
  EXPECT_EQ(solution->View.TabIndex, 0);
  EXPECT_EQ(solution->TabControl->currentIndex(), 0);
}

TEST_F(WindowMacroCommands, ResidualsShowOnlyWhenTheirCommandIsOffered) {
  Run("SHOWWINDOW RESIDUALS\n");
  EXPECT_FALSE(residuals->isVisible());
  // An accepted Debug window offers the Residuals without a solution.
  ResidualsAvailable = true;
  Run("SHOWWINDOW RESIDUALS\n");
  EXPECT_TRUE(residuals->isVisible());
  residuals->Hide();
  ResidualsAvailable = false;
  folder.Write("y.txt", "y = 2\n");
  Run("OPEN y.txt\nSOLVE\nSHOWWINDOW RESIDUALS\n");
  ASSERT_EQ(ErrorState, 0);
  EXPECT_TRUE(residuals->isVisible());
}

TEST_F(WindowMacroCommands, UncertaintyReleasesTheDebugWindow) {
  folder.Write("area.txt", "L = 2\nW = 3\nA = L*W\nuA = UncertaintyOf(A)\n");
  Run("OPEN area.txt\n");
  ASSERT_EQ(ErrorState, 0);
  OpenDebugWindow().ShowUnitChecks();
  ASSERT_NE(WindowTable[DebugWindowSlot], nullptr);
  Run("UNCERTAINTY A L A0.02 W A0.03\nSAVESOL u.txt\n");
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(WindowTable[DebugWindowSlot], nullptr);
  EXPECT_NE(test::ReadFileBytes(folder.Path() / "u.txt").find("uA=0.08485 "), std::string::npos);
}

}  // namespace
}  // namespace zol
