#include "windows/solution/qt/solution_form.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/equations_text.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/solution_window.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

class SolutionFormWindow : public test::WindowedEquations {
 protected:
  void SetUp() override {
    WindowedEquations::SetUp();
    solution = dynamic_cast<TSolutionForm*>(main->FormInSlot(SolutionWindowSlot));
    ASSERT_NE(solution, nullptr);
  }
  // Types the lines into an emptied editor as a user does, then presses F2.
  void TypeAndSolve(const std::vector<const char*>& lines) {
    equations->Editor->selectAll();
    QTest::keyClick(equations->Editor, Qt::Key_Delete);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(equations->Editor, Qt::Key_Return);
      QTest::keyClicks(equations->Editor, lines[i]);
    }
    QTest::keyClick(equations->Editor, Qt::Key_F2);
    QApplication::processEvents();
  }
  std::vector<std::string> Cells() {
    solution->Relayout();
    std::vector<std::string> texts;
    for (const SolutionCell& cell : solution->View.Cells) texts.push_back(cell.Text);
    return texts;
  }
  bool Shows(const std::string& prefix) {
    for (const SolutionItem& item : solution->View.Items)
      if (item.Kind == SolutionItemKind::Text && item.Text.starts_with(prefix)) return true;
    return false;
  }

  TSolutionForm* solution = nullptr;
};

TEST_F(SolutionFormWindow, ShowsTheSolutionOfTypedEquations) {
  TypeAndSolve({"x^2+y^2=25", "y=x+1"});
  ASSERT_TRUE(SolveSucceeded);
  EXPECT_TRUE(solution->isVisible());
  EXPECT_EQ(main->ClientArea().activeSubWindow(), solution);
  EXPECT_EQ(solution->windowTitle(), "Solution");
  ASSERT_EQ(solution->TabControl->count(), 1);
  EXPECT_EQ(solution->TabControl->tabText(0), "Main");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"x = 3", "y = 4"}));
  EXPECT_TRUE(Shows("Unit Settings: SI C kPa kJ mass deg"));
  EXPECT_TRUE(Shows("No unit problems were detected."));
  EXPECT_TRUE(Shows("Calculation time = "));
  EXPECT_FALSE(solution->ChkUnitsButton->isVisible());
  solution->resize(520, 300);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-window"));
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution"));

  // A syntax error: its alert, the equation selected, the last values' caption.
  test::FakeUI().alerts.clear();
  main->ClientArea().setActiveSubWindow(equations);
  TypeAndSolve({"z="});
  EXPECT_FALSE(SolveSucceeded);
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_TRUE(equations->Editor->textCursor().hasSelection());
  EXPECT_EQ(solution->windowTitle(), "Last Iteration Values");
  solution->FormActivate();
  EXPECT_EQ(solution->windowTitle(), "Solution");
}

TEST_F(SolutionFormWindow, EndToEndValuesMatchTheSolutionText) {
  TypeAndSolve({"a = 2", "b*exp(b) = a", "c = b^2 + ln(a+b)"});
  ASSERT_TRUE(SolveSucceeded);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"a = 2", "b = 0.8526", "c = 1.775"}));

  // Complex mode: the caption, the header and one cell a pair (a real
  // value keeps the blank that would lead to its imaginary part); polar
  // degrees put the negative real axis at +180.
  main->ClientArea().setActiveSubWindow(equations);
  TypeAndSolve({"$COMPLEX ON i", "z = 3 + 4*i", "w = -2"});
  ASSERT_TRUE(SolveSucceeded);
  solution->FormActivate();
  EXPECT_EQ(solution->windowTitle(), "Solution (Complex Mode)");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"w = -2 ", "z = 3 + 4 i"}));
  EXPECT_TRUE(Shows("Complex Number Mode: Angular values in [degrees]"));
  for (const SolutionCell& cell : solution->View.Cells) MainBlock->Var(cell.VarNo)->Show = 1001;
  EXPECT_EQ(Cells(), (std::vector<std::string>{"w = 2<180\xB0", "z = 5<53.13\xB0"}));

  // Names and units as typeset, for a person to look at.
  main->ClientArea().setActiveSubWindow(equations);
  TypeAndSolve({"T_1 = 300 [K]", "ALPHA = 2 [1/K]", "A = 3 [m2]", "X|2 = 1 [s-1]",
                "T_DOT = 1 [K/s]", "R = 5 [Ohm]", "V_bar = 2 [m3/kg]", "X_a_b = 1"});
  ASSERT_TRUE(SolveSucceeded);
  solution->resize(620, 300);
  QApplication::processEvents();
  EXPECT_EQ(Cells().size(), 8u);
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-names"));
}

// A routine's tab lists only the routine's own variables: never the name of
// a procedure it calls, also where a CALL WARNING stores its result under
// the procedure's name.
TEST_F(SolutionFormWindow, ARoutineTabListsOnlyItsOwnVariables) {
  const struct {
    const char* name;
    std::vector<const char*> lines;
    const char* tab;                 // the routine's
    std::vector<std::string> cells;  // of its tab
  } cases[] = {
      {"Function",
       {"Function f(x)", "IF (x > 1) THEN CALL WARNING('x is large')", "f := 2*x", "End",
        "y = f(3)"},
       "f",
       {"f = 6", "x = 3"}},
      {"Procedure",
       {"Procedure p(x : y)", "IF (x > 1) THEN CALL WARNING('x is large')", "y := 2*x", "End",
        "CALL p(3 : z)"},
       "p",
       {"x = 3", "y = 6"}},
      {"Module",
       {"Procedure q(a : b)", "b := 2*a", "End", "Module m(x : y)", "CALL q(x : y)", "End",
        "CALL m(3 : z)"},
       "m",
       {"x = 3", "y = 6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The Warnings of the solve before have gone; offscreen nobody hands the
    // input back to the main window then.
    if (main->WarningsDialog()->isVisible()) main->WarningsDialog()->OKBtn->click();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 10000));
    main->ClientArea().setActiveSubWindow(equations);
    TypeAndSolve(c.lines);
    ASSERT_TRUE(SolveSucceeded);
    int tab = solution->TabControl->count() - 1;
    while (tab > 0 && solution->TabControl->tabText(tab) != c.tab) --tab;
    ASSERT_GT(tab, 0);
    solution->TabControl->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_EQ(Cells(), c.cells);
    if (std::string(c.name) == "Function") {
      EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-function-tab"));
    }
  }
}

// Each tab keeps the size the user gave the window on it; a maximized window
// stays maximized, filling the area, whichever tab shows.
TEST_F(SolutionFormWindow, AMaximizedWindowKeepsFillingTheAreaOnEveryTab) {
  TypeAndSolve({"Function f(x)", "f := 2*x", "End", "y = f(3)"});
  ASSERT_TRUE(SolveSucceeded);
  ASSERT_EQ(2, solution->TabControl->count());
  solution->TabControl->setCurrentIndex(1);
  solution->resize(520, 360);
  solution->TabControl->setCurrentIndex(0);
  solution->resize(435, 303);
  QApplication::processEvents();
  solution->showMaximized();
  QApplication::processEvents();
  const QSize filled = solution->size();
  solution->TabControl->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_TRUE(solution->isMaximized());
  EXPECT_EQ(filled, solution->size());
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-maximized-second-tab"));
  solution->showNormal();
  QApplication::processEvents();
  solution->TabControl->setCurrentIndex(0);
  EXPECT_EQ(QSize(435, 303), solution->size());  // the maximized size was not kept as the tab's
}

TEST_F(SolutionFormWindow, LifeCycleAndCheckUnitsButton) {
  TypeAndSolve({"x = 2 [m]", "t = 1 [s]", "y = x + t"});
  ASSERT_TRUE(SolveSucceeded);
  solution->Relayout();
  EXPECT_TRUE(Shows("1 potential unit problem was detected."));
  ASSERT_TRUE(solution->ChkUnitsButton->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-unit-problem"));
  // Every activation clears the marks (stale ones would count three
  // problems); the button runs Check Units and clears them again.
  const auto markAll = [] {
    for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) eqn->UnitsOK = 5;
  };
  markAll();
  solution->FormActivate();
  EXPECT_TRUE(Shows("1 potential unit problem was detected."));
  int checks = 0;
  solution->CheckUnitsCommand = [&] {
    ++checks;
    markAll();
  };
  QTest::mouseClick(solution->ChkUnitsButton, Qt::LeftButton);
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(Shows("1 potential unit problem was detected."));

  // A tab restores the window size kept for it.
  solution->View.SaveSize(0, 500, 350);
  solution->TabControlChange();
  EXPECT_EQ(solution->size(), QSize(500, 350));

  // With local values turned off the strip keeps its tabs but hides, and
  // the drawing starts at the top.
  ASSERT_TRUE(solution->Panel1->isVisibleTo(solution));
  FormatInfo.ShowLocal = false;
  solution->FormActivate();
  EXPECT_FALSE(solution->Panel1->isVisibleTo(solution));
  EXPECT_EQ(solution->View.SolnTopMargin, 10);
  FormatInfo.ShowLocal = true;
  solution->FormActivate();
  EXPECT_TRUE(solution->Panel1->isVisibleTo(solution));

  // Closing only hides the window and makes the main block current.
  CurrentBlock = nullptr;
  solution->close();
  EXPECT_FALSE(solution->isVisible());
  EXPECT_EQ(main->FormInSlot(SolutionWindowSlot), solution);
  EXPECT_EQ(CurrentBlock, MainBlock);
}

}  // namespace
}  // namespace zol
