// Min/Max (F4) and Uncertainty Propagation (F6) as a new user meets them:
// the keys pressed in the Equations window, the dialogs answered through
// their own widgets, the results in the Solution window.
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <QTest>

#include "compiler/uncertainty_propagation.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/qt/table_window_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "windows/dialogs/minmax/qt/minmax_dialog.h"
#include "core/windows/solution_window.h"
#include "windows/solution/qt/solution_form.h"
#include "windows/solution/solution_facts.h"
#include "windows/solution/solution_texts.h"
#include "windows/dialogs/uncertainty/qt/measured_uncertainties.h"
#include "windows/dialogs/uncertainty/qt/uncertainty_dialog.h"

namespace zol {
namespace {

// The helper must return void for ASSERT_FALSE to compile, and a failed assertion leaves only this
// helper, not the caller.
void ClickItem(QListWidget& list, const char* text) {
  const auto found = list.findItems(QString::fromLatin1(text), Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text;
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list itself. Nothing scrolls here; the item has to be in view already.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(found.first()).center());
}

VariableRec& Var(const char* name) {
  // Names are looked up with the main block as the current one, and it stays current afterwards.
  // The index is used unchecked, so the name must belong to a variable that already exists.
  CurrentBlock = MainBlock;
  return *MainBlock->Variable[FindVariable(name)];
}

class AnalysisRoad : public test::WindowedEquations {
 protected:
  void Press(Qt::Key key) { QTest::keyClick(equations->Editor, key); }
  // Null while no form fills the slot, so the tests assert on it before use.
  QWidget* Solution() { return main->FormInSlot(SolutionWindowSlot); }
};

TEST_F(AnalysisRoad, MinMaxFindsTheMinimum) {
  SetText("f = (x-0.3)^2 + 2\n");
  test::CheckLines({"f = (x-0.3)^2 + 2"});
  // The bounds belong to the variable, which exists only after the equations have been checked
  // above. They enclose the minimum at 0.3.
  Var("x").Lower = 0;
  Var("x").Upper = 1;
  int dialogs = 0;
  // Runs while the key press below is still being handled, inside the dialog's own event loop.
  // Press returns only after the dialog is closed, so the results can be read straight after it.
  const test::ModalAnswerer answerer([&dialogs](QWidget& modal) {
    auto* dialog = dynamic_cast<TMinMaxDlg*>(&modal);
    ASSERT_NE(dialog, nullptr) << modal.windowTitle().toStdString();
    ++dialogs;
    EXPECT_EQ(dialog->HelpContext, 46);
    ClickItem(*dialog->ListBox1, "f");
    ClickItem(*dialog->ListBox2, "x");
    QTest::mouseClick(dialog->Algorithm[0], Qt::LeftButton);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  Press(Qt::Key_F4);
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(MinMaxActive);
  EXPECT_NEAR(test::MainValue("x"), 0.3L, 1E-4L);
  // The tolerance matches that of x: an error of 1E-4 in x raises f by its square, 1E-8.
  EXPECT_NEAR(test::MainValue("f"), 2, 1E-8L);
  ASSERT_NE(Solution(), nullptr);
  EXPECT_TRUE(Solution()->isVisible());
  EXPECT_EQ(Solution()->windowTitle(), "Solution");
  int unitProblems = 0;
  const SolutionFacts facts = GatherSolutionFacts(unitProblems);
  ASSERT_TRUE(facts.MinMaxRun);
  // The expected text is exactly 20 characters long; whatever follows it in the summary is not
  // compared.
  EXPECT_EQ(MinMaxSummaryText(facts.MinMax).substr(0, 20), "Minimization of f(x)");

  // From the Diagram window the stored choice applies: no dialog opens.
  dialogs = 0;
  // Moves x off the minimum, since the 0.3 left by the first run would satisfy the check even if
  // the second run did nothing.
  test::SetMainValue("x", 0.9L);
  main->MinMax1Click(CommandSender::Diagram);
  EXPECT_EQ(dialogs, 0);
  EXPECT_NEAR(test::MainValue("x"), 0.3L, 1E-4L);
}

TEST_F(AnalysisRoad, TheTableCommandsNeedAParametricTable) {
  SetText("f = (x-0.3)^2 + 2\n");
  // No dialog is expected. One that opens is reported and closed, so that the test fails instead
  // of waiting in a modal loop.
  const test::ModalAnswerer answerer([](QWidget& modal) {
    ADD_FAILURE() << modal.windowTitle().toStdString();
    modal.close();
  });
  Press(Qt::Key_F5);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "A Parametric table must exist to use this command.");
  Press(Qt::Key_F7);
  // The count is still the one from F5: F7 adds no alert of its own, and the answerer would have
  // reported a dialog.
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
}

TEST_F(AnalysisRoad, UncertaintyPropagationThroughTheGrid) {
  SetText("L = 2\nW = 3\nA = L*W\n");
  std::vector<std::string> seen;
  // The grid opens inside the dialog's answer: a timer of its own answers it.
  const auto answerGrid = [&seen] {
    auto* grid = dynamic_cast<TMeasuredUncertainties*>(QApplication::activeModalWidget());
    ASSERT_NE(grid, nullptr);
    seen.push_back(grid->windowTitle().toStdString());
    // Row 0 is L and row 1 is W, as the copied text at the end confirms; column 3 takes the
    // uncertainty.
    grid->Grid->item(0, 3)->setText("0.02");
    grid->Grid->item(1, 3)->setText("0.03");
    QTest::mouseClick(grid->OK, Qt::LeftButton);
  };
  const test::ModalAnswerer answerer([&seen, &answerGrid](QWidget& modal) {
    auto* dialog = dynamic_cast<TUncert*>(&modal);
    ASSERT_NE(dialog, nullptr) << modal.windowTitle().toStdString();
    seen.push_back(modal.windowTitle().toStdString());
    EXPECT_EQ(dialog->HelpContext, 203);
    ClickItem(*dialog->ListBox1, "A");
    ClickItem(*dialog->ListBox2, "L");
    ClickItem(*dialog->ListBox2, "W");
    // The timer has to be started before the click on the next line, because that click does not
    // return until the grid is closed. The timer fires within the grid's event loop, when the grid
    // is the active modal widget.
    QTimer::singleShot(20, answerGrid);
    QTest::mouseClick(dialog->SetUncertB, Qt::LeftButton);
    QTest::mouseClick(dialog->OK, Qt::LeftButton);
  });
  Press(Qt::Key_F6);
  EXPECT_EQ(seen, (std::vector<std::string>{"Determine Propagation of Uncertainty",
                                            "Uncertainties of Measured Variables"}));
  // The contributions add as squares: L gives 3 * 0.02 = 0.06 and W gives 2 * 0.03 = 0.06, so the
  // result is sqrt(0.0036 + 0.0036) = 0.0848528.
  EXPECT_NEAR(Var("A").Uncertainty, 0.0848528137L, 1E-9L);
  ASSERT_NE(Solution(), nullptr);
  EXPECT_TRUE(Solution()->isVisible());
  EXPECT_EQ(Solution()->windowTitle(), "Solution");

  // The results come first, on a tab of their own.
  auto* solution = dynamic_cast<TSolutionForm*>(Solution());
  ASSERT_NE(solution, nullptr);
  ASSERT_EQ(solution->TabControl->count(), 2);
  EXPECT_EQ(solution->TabControl->tabText(0), "Uncertainty Results");
  EXPECT_EQ(solution->TabControl->tabText(1), "Solution");
  EXPECT_EQ(solution->TabControl->currentIndex(), 0);
  std::vector<std::string> cells;
  for (const SolutionCell& cell : solution->View.Cells) cells.push_back(cell.Text);
  ASSERT_FALSE(cells.empty());
  // The cell holds the plus-minus sign as the single byte B1. The literal is split after it
  // because a hex escape would also swallow the digits that follow.
  EXPECT_EQ(cells[0],
            "A = 6\xB1"
            "0.08485");
  solution->resize(560, 220);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-uncertainty-results"));
  // Emptied first so that the front entry can only come from the copy below.
  test::FakeUI().clipboardData.clear();
  WindowOf<SolutionWindow>().Edit(EditCommand::Copy);
  ASSERT_FALSE(test::FakeUI().clipboardData.empty());
  // The copied text differs from the cells: the sign is two UTF-8 bytes, there are no spaces
  // around the equals sign, and each line ends in \r\n.
  EXPECT_EQ(test::FakeUI().clipboardData.front().second,
            "Uncertainty Results\r\nA=6 \xC2\xB1"
            "0.08485\r\nL=2 \xC2\xB1"
            "0.02\r\nW=3 "
            "\xC2\xB1"
            "0.03\r\n");
}

class AnalysisTableRoad : public test::TableWindowFixture {};

// F7 on the Parametric table of param.zol (Y = 2*X over X = 1, 2, 3): the
// dialog over the table, the runs, and columns wide enough for the results.
TEST_F(AnalysisTableRoad, UncertaintyPropagationTableWidensItsColumns) {
  main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  TableForm& table = *TableWindows[ParametricKind];
  // Narrower than the results will be.
  table.Grid.SetColWidth(2, 30);
  const test::ModalAnswerer answerer([](QWidget& modal) {
    auto* dialog = dynamic_cast<TUncert*>(&modal);
    ASSERT_NE(dialog, nullptr) << modal.windowTitle().toStdString();
    EXPECT_EQ(dialog->HelpContext, 204);
    EXPECT_TRUE(dialog->TableIDBox->isVisible());
    // Set on the variable directly, so the dialog can be accepted without opening the grid of
    // measured uncertainties.
    Var("X").Uncertainty = 0.02L;
    ClickItem(*dialog->ListBox1, "Y");
    ClickItem(*dialog->ListBox2, "X");
    QTest::mouseClick(dialog->OK, Qt::LeftButton);
  });
  QTest::keyClick(form->Grid, Qt::Key_F7);
  EXPECT_EQ(answerer.shown, 1);
  QApplication::processEvents();
  // Third run, column Y: X = 3 gives Y = 6, and the uncertainty is 2 * 0.02 = 0.04.
  EXPECT_EQ(test::CellText(table, 3, 2),
            "6\xB1"
            "0.04");
  const QFontMetrics metrics(form->Grid->font());
  EXPECT_GE(table.Grid.ColWidth(2), metrics.horizontalAdvance(QString::fromUtf8("6\u00B10.04")));
  EXPECT_TRUE(test::SaveScreenshot(*form, "uncertainty-table"));
}

}  // namespace
}  // namespace zol
