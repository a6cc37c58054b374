// "Find Minimum or Maximum" on screen, driven offscreen over problems set up
// in-process: one variable, two with the genetic method, and table mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/program_flags.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/dialogs/minmax/minmax_problem.h"
#include "windows/dialogs/minmax/qt/minmax_dialog.h"

namespace zol {
namespace {

void SetUpProblem(const std::vector<std::string>& lines) {
  test::EnsureQtApplication();
  test::SetUpProblem(lines);
}

void Show(QWidget& dialog) {
  dialog.show();
  QApplication::processEvents();
  QTest::qWait(20);
}

void Click(QListWidget& list, const char* text) {
  const auto found = list.findItems(QString::fromLatin1(text), Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(found.first()).center());
}

TEST(MinMaxDialogOnScreen, OneVariable) {
  SetUpProblem({"f = (x-0.3)^2 + 2"});
  CurrentBlock = MainBlock;
  MainBlock->Variable[FindVariable("x")]->Lower = 0;
  MainBlock->Variable[FindVariable("x")]->Upper = 1;
  MinMaxForm form(false);
  TMinMaxDlg dialog(form);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Find Minimum or Maximum");
  EXPECT_EQ(dialog.HelpContext, 46);
  EXPECT_EQ(dialog.Select->text() + " " + dialog.Label2->text(), "Select 1 independent variable");
  EXPECT_TRUE(dialog.Algorithm[0]->isVisible());
  EXPECT_FALSE(dialog.Algorithm[2]->isVisible());
  EXPECT_FALSE(dialog.IndividualsTB->isVisible());
  EXPECT_FALSE(dialog.TableGroupBox->isVisible());
  EXPECT_FALSE(dialog.BoundsB->isEnabled());
  EXPECT_EQ(dialog.TolV->text(), "1.000E-04");
  Click(*dialog.ListBox2, "x");
  QTest::mouseClick(dialog.Algorithm[0], Qt::LeftButton);
  EXPECT_TRUE(dialog.ListBox2->item(1)->isSelected());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "minmax-dialog"));
  // A bad tolerance keeps the dialog, with the field to mend in focus.
  dialog.TolV->setText("x1");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), dialog.TolV);
  dialog.TolV->setText("1E-5");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(MinMaxSettings.Method, GoldenSectionMethod);
  EXPECT_EQ(MinMaxSettings.RelConvTolerance, 1E-5L);
}

TEST(MinMaxDialogOnScreen, TwoVariablesGenetic) {
  SetUpProblem({"f = (x-1)^2 + (y-2)^2"});
  MinMaxForm form(false);
  TMinMaxDlg dialog(form);
  Show(dialog);
  EXPECT_EQ(dialog.Label2->text(), "independent variables");
  QTest::mouseClick(dialog.Algorithm[2], Qt::LeftButton);
  EXPECT_FALSE(dialog.MaxItV->isVisible());
  EXPECT_TRUE(dialog.IndPanel->isVisible());
  EXPECT_EQ(dialog.IndividualsTB->value(), 5);
  EXPECT_EQ(dialog.GenerationsTB->value(), 4);
  EXPECT_EQ(dialog.MaxMutationRateTB->value(), 2);
  QTest::mouseClick(dialog.GenPanel, Qt::LeftButton);
  EXPECT_TRUE(dialog.GenEdit->isVisible());
  EXPECT_FALSE(dialog.GenerationsTB->isVisible());
  EXPECT_EQ(dialog.GenEdit->text(), "128");
  Click(*dialog.ListBox2, "x");
  Click(*dialog.ListBox2, "y");
  EXPECT_TRUE(test::SaveScreenshot(dialog, "minmax-dialog-genetic"));
  dialog.reject();
}

TEST(MinMaxDialogOnScreen, TableMode) {
  test::EnsureQtApplication();
  test::SetUpShiftTable();
  MinMaxForm form(true);
  TMinMaxDlg dialog(form);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Minimize or Maximize Table  Table 1");
  EXPECT_EQ(dialog.HelpContext, 47);
  EXPECT_TRUE(dialog.TableGroupBox->isVisible());
  EXPECT_EQ(dialog.SpinFirst->value() * 10 + dialog.SpinLast->value(), 13);
  EXPECT_EQ(dialog.Update->text(), "Update guesses");
  EXPECT_TRUE(test::SaveScreenshot(dialog, "minmax-table-dialog"));
  dialog.reject();
}

}  // namespace
}  // namespace zol
