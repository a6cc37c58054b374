// "Find Minimum or Maximum" on screen, driven offscreen over problems set up
// in-process: one variable, two with the genetic method, and table mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/program_flags.h"
#include "info/var_info_file.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/windows/dialogs/minmax/minmax_problem.h"
#include "tests/windows/dialogs/dialog_steps.h"
#include "windows/dialogs/minmax/qt/minmax_dialog.h"
#include "windows/dialogs/var_info/qt/var_info_dialog.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {
namespace {

// Wraps the shared setup so that the Qt application exists first. Qt needs a QApplication before
// any widget is built, and the tests create their dialog right after this call.
void SetUpProblem(const std::vector<std::string>& lines) {
  test::EnsureQtApplication();
  test::SetUpProblem(lines);
}

using test::ClickListItem;
using test::ShowDialog;

// One equation in f and x leaves 2 - 1 = 1 degree of freedom, so the label says "1 independent
// variable" and the genetic choice, Algorithm[2], stays hidden.
TEST(MinMaxDialogOnScreen, OneVariable) {
  SetUpProblem({"f = (x-0.3)^2 + 2"});
  CurrentBlock = MainBlock;
  // The bounds enclose the minimum at x = 0.3. They are set before the form is built, so the OK
  // further down closes without asking for them.
  MainBlock->Variable[FindVariable("x")]->Lower = 0;
  MainBlock->Variable[FindVariable("x")]->Upper = 1;
  MinMaxForm form(false);
  TMinMaxDlg dialog(form);
  ShowDialog(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Find Minimum or Maximum");
  EXPECT_EQ(dialog.HelpContext, 46);
  EXPECT_EQ(dialog.Select->text() + " " + dialog.Label2->text(), "Select 1 independent variable");
  EXPECT_TRUE(dialog.Algorithm[0]->isVisible());
  EXPECT_FALSE(dialog.Algorithm[2]->isVisible());
  EXPECT_FALSE(dialog.IndividualsTB->isVisible());
  EXPECT_FALSE(dialog.TableGroupBox->isVisible());
  // Disabled in a dialog built directly on a form. The dialog that ShowMinMaxDialog opens is
  // expected to have this button enabled.
  EXPECT_FALSE(dialog.BoundsB->isEnabled());
  EXPECT_EQ(dialog.TolV->text(), "1.000E-04");
  ClickListItem(*dialog.ListBox2, "x");
  QTest::mouseClick(dialog.Algorithm[0], Qt::LeftButton);
  // Choosing a method must not drop the variable picked just before it; x is the second entry of
  // the list.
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
  // The L suffix makes this a long double comparison, so a tolerance that was rounded through
  // double on its way would not match where long double is wider.
  EXPECT_EQ(MinMaxSettings.RelConvTolerance, 1E-5L);
}

// Three variables in one equation leave 3 - 1 = 2 to choose, which brings the plural label and
// makes the genetic method available.
TEST(MinMaxDialogOnScreen, TwoVariablesGenetic) {
  SetUpProblem({"f = (x-1)^2 + (y-2)^2"});
  MinMaxForm form(false);
  TMinMaxDlg dialog(form);
  ShowDialog(dialog);
  EXPECT_EQ(dialog.Label2->text(), "independent variables");
  // The genetic method swaps the iteration limit for its own panels.
  QTest::mouseClick(dialog.Algorithm[2], Qt::LeftButton);
  EXPECT_FALSE(dialog.MaxItV->isVisible());
  EXPECT_TRUE(dialog.IndPanel->isVisible());
  EXPECT_EQ(dialog.IndividualsTB->value(), 5);
  EXPECT_EQ(dialog.GenerationsTB->value(), 4);
  EXPECT_EQ(dialog.MaxMutationRateTB->value(), 2);
  // A click on the panel replaces the slider by an edit. Slider position 4 reads as 128 there, so
  // the slider's value is not itself the number of generations.
  QTest::mouseClick(dialog.GenPanel, Qt::LeftButton);
  EXPECT_TRUE(dialog.GenEdit->isVisible());
  EXPECT_FALSE(dialog.GenerationsTB->isVisible());
  EXPECT_EQ(dialog.GenEdit->text(), "128");
  ClickListItem(*dialog.ListBox2, "x");
  ClickListItem(*dialog.ListBox2, "y");
  EXPECT_TRUE(test::SaveScreenshot(dialog, "minmax-dialog-genetic"));
  dialog.reject();
}

// Bounds, and Yes to the question whether to set them, open the Variable
// Information dialog over the Min/Max dialog on the independent variable
// alone; after OK there the Min/Max dialog goes on.
TEST(MinMaxDialogOnScreen, BoundsAreSetInTheVariableInformationDialog) {
  SetUpProblem({"f = (x-0.3)^2 + 2"});
  CurrentBlock = MainBlock;
  // The reference is held across the dialogs and read at the end, so it shows what they wrote to
  // the variable's own record.
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  std::vector<std::string> listed;
  int varInfoShown = 0;
  // The Variable Information dialog: the first is cancelled, the second
  // gets the bounds 0 and 1.
  auto answerVarInfo = [&](QWidget& modal) {
    auto* info = dynamic_cast<TVarInfoDlg*>(&modal);
    if (info == nullptr) return;  // the Min/Max dialog again, as the other closes
    ++varInfoShown;
    EXPECT_NE(dynamic_cast<TMinMaxDlg*>(info->parentWidget()), nullptr);
    // A cast to a reference throws std::bad_cast on a wrong model type, where the pointer casts
    // around it give null.
    const auto& model = dynamic_cast<VarInfoModel&>(VarInfoDialog().Get());
    const int row = model.RowOfVariable(FindVariable("x"));
    // Row 0, because the dialog was opened on the independent variable alone.
    EXPECT_EQ(row, 0);
    if (varInfoShown == 1) {
      EXPECT_TRUE(test::SaveScreenshot(*info, "minmax-bounds-variable-info"));
      info->CancelBtn->click();
      return;
    }
    // The first key typed on the grid goes into its editor, and Return there commits the cell.
    // Sending text[0] is enough because both texts are one character long.
    for (const auto& [column, text] : {std::pair{int(LowerColumn), "0"}, {int(UpperColumn), "1"}}) {
      ASSERT_TRUE(info->Grid->SetCurrent(row, column));
      QTest::keyClick(info->Grid, text[0]);
      QTest::keyClick(info->Grid->Editor(), Qt::Key_Return);
    }
    info->OKBtn->click();
  };
  bool minMaxSeen = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TMinMaxDlg*>(&modal);
    // The answerer can be called again for the same dialog when a nested one closes; the flag
    // makes the steps below run once.
    if (dialog == nullptr || minMaxSeen) return;
    minMaxSeen = true;
    EXPECT_TRUE(dialog->BoundsB->isEnabled());
    ClickListItem(*dialog->ListBox2, "x");
    // Stays in scope for both the Bounds click and the OK click, each of which opens the Variable
    // Information dialog.
    test::ModalAnswerer inner(answerVarInfo);
    QTest::mouseClick(dialog->BoundsB, Qt::LeftButton);
    EXPECT_EQ(varInfoShown, 1);
    // OK without bounds asks to set them: Yes.
    test::FakeUI().answers = {mrYes};
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    EXPECT_EQ(varInfoShown, 2);
    // Confirms once more if the dialog is still open after the bounds were entered; the reject
    // after it keeps the modal call from hanging.
    if (dialog->isVisible()) QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    if (dialog->isVisible()) dialog->reject();
  });
  // Blocks until the dialog closes, so the answerer has to be in place before this call.
  EXPECT_TRUE(ShowMinMaxDialog(false, nullptr));
  EXPECT_TRUE(minMaxSeen);
  EXPECT_EQ(x.Lower, 0);
  EXPECT_EQ(x.Upper, 1);
  EXPECT_EQ(MinMaxSettings.NIndependent, 1);
}

// The form's true matches the SetUpMinMax(true) made by SetUpShiftTable, which also sets the run
// range 1 to 3.
TEST(MinMaxDialogOnScreen, TableMode) {
  test::EnsureQtApplication();
  test::SetUpShiftTable();
  MinMaxForm form(true);
  TMinMaxDlg dialog(form);
  ShowDialog(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Minimize or Maximize Table  Table 1");
  EXPECT_EQ(dialog.HelpContext, 47);
  EXPECT_TRUE(dialog.TableGroupBox->isVisible());
  // Checks both ends of the range in one number: first run 1 and last run 3 give 1 * 10 + 3 = 13.
  EXPECT_EQ(dialog.SpinFirst->value() * 10 + dialog.SpinLast->value(), 13);
  EXPECT_EQ(dialog.Update->text(), "Update guesses");
  EXPECT_TRUE(test::SaveScreenshot(dialog, "minmax-table-dialog"));
  dialog.reject();
}

}  // namespace
}  // namespace zol
