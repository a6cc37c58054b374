// The uncertainty dialog and the measured-uncertainties grid on screen,
// driven offscreen over a model compiled in-process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "compiler/uncertainty_propagation.h"
#include "core/program_flags.h"
#include "solver/single_unknown.h"
#include "solver/uncertainty_of.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "tests/windows/dialogs/dialog_steps.h"
#include "windows/dialogs/uncertainty/qt/measured_uncertainties.h"
#include "windows/dialogs/uncertainty/qt/uncertainty_dialog.h"

namespace zol {
namespace {

// Drives the real uncertainty dialog and its grid of measured variables with simulated clicks.
// Each test first solves a small model, because the lists and cells are filled from the main
// block's variables, and then checks both the widgets and the values written back to those
// variables. Variables are looked up by name in the main block, which is made current first.
// Message boxes do not appear: their answers are queued beforehand and their texts are recorded.
VariableRec& Var(const std::string& name) {
  CurrentBlock = MainBlock;
  return *MainBlock->Variable[FindVariable(name)];
}

// The flags are set before the solve, so the model is compiled with uncertainty analysis already
// active. A failed ASSERT here leaves this helper but not the test that called it.
void SetUpSingle(const std::vector<std::string>& lines) {
  test::EnsureQtApplication();
  UncertaintyActive = true;
  UncertaintyTableRun = false;
  UncertaintyOfUsed = false;
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0);
}

using test::ClickListItem;
using test::ShowDialog;

// Matches the whole text, so "A" does not find a longer name, and gives null when the list has no
// such entry.
QListWidgetItem* Item(QListWidget& list, const char* text) {
  const auto found = list.findItems(QString::fromLatin1(text), Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.first();
}

TEST(UncertaintyDialogOnScreen, RedVariablesMoveWithInclude) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W", "B = 2*A"});
  UncertForm form(false);
  TUncert dialog(form);
  ShowDialog(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Determine Propagation of Uncertainty");
  EXPECT_EQ(dialog.HelpContext, 203);
  EXPECT_FALSE(dialog.TableIDBox->isVisible());
  EXPECT_FALSE(dialog.SpinFirst->isVisible());
  // Sizes are given in design units and pass through Scaled, so the check holds at other screen
  // scalings too.
  EXPECT_EQ(dialog.width(), dialog.Scaled(620));
  EXPECT_TRUE(dialog.MoveLabel1->isVisible());
  EXPECT_EQ(dialog.MoveLabel2->text(), "to the Measured variables list.");
  EXPECT_EQ(Item(*dialog.ListBox1, "A")->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(dialog.IncludeBtn->text(), "Include");
  EXPECT_FALSE(dialog.IncludeBtn->isEnabled());
  EXPECT_FALSE(dialog.OK->isEnabled());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "uncertainty-dialog"));

  ClickListItem(*dialog.ListBox1, "A");
  EXPECT_TRUE(dialog.IncludeBtn->isEnabled());
  // Include moves A from the calculated to the measured list and leaves it selected there, which
  // is why the button for setting uncertainties becomes available without another click.
  QTest::mouseClick(dialog.IncludeBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.ListBox1->count(), 1);
  ASSERT_NE(Item(*dialog.ListBox2, "A"), nullptr);
  EXPECT_TRUE(Item(*dialog.ListBox2, "A")->isSelected());
  EXPECT_TRUE(dialog.SetUncertB->isEnabled());
  // OK needs a selection in both lists: A is already selected among the measured variables, and B
  // now supplies the calculated one.
  ClickListItem(*dialog.ListBox1, "B");
  EXPECT_TRUE(dialog.OK->isEnabled());
  // 1000 is above the allowed height. Closing the dialog, even by rejecting it, leaves the limited
  // height in the form.
  dialog.resize(dialog.width(), dialog.Scaled(1000));
  dialog.reject();
  EXPECT_EQ(form.ClientHeight, UncertForm::MaxHeight);
}

// OK with a measured variable still without an uncertainty: Yes to 712
// opens the grid and the dialog stays; the next OK propagates.
TEST(UncertaintyDialogOnScreen, OKAsksForAMissingUncertaintyInTheGrid) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W"});
  UncertForm form(false);
  TUncert dialog(form);
  ShowDialog(dialog);
  ClickListItem(*dialog.ListBox1, "A");
  ClickListItem(*dialog.ListBox2, "L");
  // The answer must be queued before OK is clicked, since the question is asked during that click.
  test::FakeUI().answers = {mrYes};
  std::string opened;
  // The click on OK below does not return while the grid is open, so the grid has to be operated
  // from a timer started beforehand. The timer fires inside the grid's own event loop.
  QTimer::singleShot(20, [&opened] {
    auto* grid = dynamic_cast<TMeasuredUncertainties*>(QApplication::activeModalWidget());
    ASSERT_NE(grid, nullptr);
    opened = grid->windowTitle().toStdString();
    // Row 0 is L, the one selected measured variable, and column 3 holds the absolute uncertainty.
    grid->Grid->item(0, 3)->setText("0.02");
    QTest::mouseClick(grid->OK, Qt::LeftButton);
  });
  QTest::mouseClick(dialog.OK, Qt::LeftButton);
  EXPECT_EQ(opened, "Uncertainties of Measured Variables");
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "The uncertainty for each measured variable must be specified.  Do you wish to do "
            "that now?");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Var("L").Uncertainty, 0.02L);
  QTest::mouseClick(dialog.OK, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // W was not selected, so only L contributes: the derivative of L*W by L is W = 3, and 3 * 0.02 =
  // 0.06.
  EXPECT_NEAR(Var("A").Uncertainty, 0.06L, 1E-9L);
}

TEST(UncertaintyDialogOnScreen, TheGridTakesEntriesAndScrolls) {
  std::vector<std::string> lines;
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) {
    names.push_back("M" + std::to_string(i));
    lines.push_back(names.back() + " = " + std::to_string(i * 100));
  }
  SetUpSingle(lines);
  ClearUncertaintyPos(false);
  for (const std::string& name : names) {
    // The counter is raised before the write, so counting from zero M1 gets slot 1 and M12 slot
    // 12. The list entry and the variable's own position must agree.
    UncertaintyMeasVars[++UncertaintyMeasCount] = FindVariable(name);
    Var(name).UncertaintyPos = static_cast<SmallInt>(UncertaintyMeasCount);
  }
  Var("M2").Units = "kPa";
  MeasuredUncertaintiesForm form(false);
  TMeasuredUncertainties grid(form);
  ShowDialog(grid);
  EXPECT_EQ(grid.windowTitle(), "Uncertainties of Measured Variables");
  EXPECT_EQ(grid.HelpContext, 203);
  EXPECT_EQ(grid.Grid->horizontalHeaderItem(3)->text(), "Absolute\nUncertainty");
  EXPECT_EQ(grid.Grid->horizontalHeaderItem(1)->text(), "Value");
  EXPECT_EQ(grid.Label1->text(), "Enter a numerical value or variable name");
  // Row and column are packed into one number, row * 10 + column: 3 is row 0, column 3.
  EXPECT_EQ(grid.Grid->currentRow() * 10 + grid.Grid->currentColumn(), 3);
  EXPECT_EQ(grid.Grid->item(0, 3)->text(), "unspecified");
  // Eight rows show; the rest scroll.
  EXPECT_TRUE(grid.Grid->verticalScrollBar()->isVisible());
  // The row just above the lower edge of the viewport has index 7, counted from zero, so it is the
  // eighth.
  EXPECT_EQ(grid.Grid->rowAt(grid.Grid->viewport()->height() - 2), 7);

  grid.Grid->item(0, 3)->setText("0.02");
  EXPECT_EQ(Var("M1").Uncertainty, 0.02L);
  grid.Grid->item(1, 3)->setText("0");
  EXPECT_EQ(test::FakeUI().alerts.back().text, "The uncertainty must be greater than zero.");
  // 13 is row 1, column 3: after the refusal the cursor stays on the faulty cell.
  EXPECT_EQ(grid.Grid->currentRow() * 10 + grid.Grid->currentColumn(), 13);
  grid.Grid->item(1, 3)->setText("4");
  // Mouse events go to the viewport because visualItemRect gives its rectangle in viewport
  // coordinates.
  QTest::mouseClick(grid.Grid->viewport(), Qt::LeftButton, {},
                    grid.Grid->visualItemRect(grid.Grid->item(1, 4)).center());
  // Clicking the relative column converts the entry: M2 is 200, so an absolute 4 becomes 4 / 200 =
  // 0.02.
  EXPECT_EQ(grid.Grid->item(1, 4)->text(), "0.02");
  EXPECT_EQ(grid.Grid->item(1, 2)->text(), "kPa");
  EXPECT_TRUE(test::SaveScreenshot(grid, "measured-uncertainties"));

  // OK waits for every uncertainty.
  QTest::mouseClick(grid.OK, Qt::LeftButton);
  EXPECT_TRUE(grid.isVisible());
  // M1 and M2 have their uncertainties; M3 in row 2 is the first without one, and OK moves there
  // instead of closing.
  EXPECT_EQ(grid.Grid->currentRow(), 2);
  QTest::mouseClick(grid.Cancel, Qt::LeftButton);
  EXPECT_FALSE(grid.isVisible());
  // Cancel takes back entries that had already been written to the variables, including M2's
  // switch to relative.
  EXPECT_EQ(Var("M1").Uncertainty, UnsetValue);
  EXPECT_FALSE(Var("M2").RelativeUC);
}

}  // namespace
}  // namespace zol
