// The Alter Values dialogs on screen, driven as a user drives them: the
// column dialog opened from a header's icon, filled logarithmically and
// solved with the triangle, and the Parametric dialog over two tables whose
// columns stand in different orders.
#include "windows/tables/qt/alter_values_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/model.h"
#include "core/variable_lookup.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/qt/table_window_fixture.h"
#include "windows/tables/new_table_dialog.h"

namespace zol {
namespace {

// Fills table columns through the two Alter Values dialogs and reads the results back out of the
// Parametric tables. A test first builds its tables with SquaresTables, then registers a
// ModalAnswerer, and after that does what opens the dialog: the dialog is modal, so its answer
// must be ready beforehand. The callback works the controls, sets checked and presses OK. Once the
// opening call has returned, checked proves that the right dialog came, and Cell fetches the
// values.
class AlterValuesDialogs : public test::TableWindowFixture {
 protected:
  // "Y = X^2" in the editor, compiled, with Parametric tables over the
  // variables in the orders given.
  TTableForm* SquaresTables(const std::vector<std::vector<std::string>>& orders,
                            std::int32_t runs) {
    SetText("Y = X^2");
    if (!CompileForNewTable()) return nullptr;
    // Set ahead of the FindVariable calls below; the variables just compiled belong to the main
    // block.
    CurrentBlock = MainBlock;
    for (size_t t = 0; t < orders.size(); ++t) {
      std::vector<SmallInt> vars;
      for (const std::string& name : orders[t])
        vars.push_back(static_cast<SmallInt>(FindVariable(name)));
      test::MakeParametricTable(runs, vars, "Table " + std::to_string(t + 1));
    }
    // Puts the first table in front again after the last one was made.
    TableWindows[ParametricKind]->ShowTable(1);
    TTableForm* form = FormOf(ParametricKind);
    if (form) form->Repaint();
    return form;
  }
  static Extended Cell(int tab, std::int32_t col, std::int32_t row) {
    TableForm& table = *TableWindows[ParametricKind];
    // theDataLink reads the table in front, so the tab is switched first. The switch stays in
    // force: after Cell(2, 1, r) the second table is the one shown.
    table.ShowTable(tab);
    return table.theDataLink(col)->Data[row];
  }
};

TEST_F(AlterValuesDialogs, TheHeaderIconFillsXLogarithmically) {
  TTableForm* form = SquaresTables({{"X", "Y"}}, 3);
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  const TRect header = form->Layout().CellRect(1, 0);
  bool checked = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TTableChgDlg*>(&modal);
    // Another modal window is closed unanswered; checked then stays false and the test stops after
    // the click.
    if (!dialog) {
      modal.close();
      return;
    }
    EXPECT_EQ(dialog->windowTitle(), "X:  Column 1");
    EXPECT_EQ(dialog->HelpContext, 172);
    EXPECT_FALSE(dialog->SetEquation->isVisible());
    EXPECT_EQ(dialog->FirstRunV->value(), 1);
    EXPECT_EQ(dialog->LastRunV->value(), 3);
    ASSERT_EQ(dialog->LastIncBox->count(), 4);
    EXPECT_EQ(dialog->LastIncBox->itemText(3), "Last (log)");
    dialog->LastIncBox->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // test emits it itself.
    emit dialog->LastIncBox->activated(3);
    // From 1 to 100 over three runs the constant factor is the square root of 100/1, which is 10,
    // giving 1, 10 and 100.
    dialog->FirstValue->setText("1");
    dialog->IncorLast->setText("100");
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "alter-values-column"));
    checked = true;
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  // The icon is hit 6 pixels in from the right edge of the header cell and 4 pixels below its top.
  Click(*form, {header.Right - 6, header.Top + 4});
  ASSERT_TRUE(checked);
  EXPECT_EQ(answer.shown, 1);
  EXPECT_EQ(TableWindows[ParametricKind]->Grid.Selection.Left, -1);  // handed to the dialog

  // The dialog has filled X alone; Y gets its values from the solve this click starts.
  const TRect go = form->Layout().GoSquare;
  Click(*form, {go.Left + 2, go.Top + 7});
  const Extended x[] = {1, 10, 100};
  for (std::int32_t r = 1; r <= 3; ++r) {
    // The tolerance grows with the value: in run 2 Y is 100 and may be off by 1E-11, in run 3 it
    // is 10000 and may be off by 1E-9.
    EXPECT_NEAR(Cell(1, 1, r), x[r - 1], 1E-15L * x[r - 1]) << r;
    EXPECT_NEAR(Cell(1, 2, r), x[r - 1] * x[r - 1], 1E-13L * x[r - 1] * x[r - 1]) << r;
  }
}

TEST_F(AlterValuesDialogs, TheParametricDialogFillsXInEveryTable) {
  TTableForm* form = SquaresTables({{"X", "Y"}, {"Y", "X"}}, 10);
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  // The range is set before the dialog opens, where SpinLast is expected to show 10.
  FirstRun = 1;
  LastRun = 10;
  bool checked = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TAlterValuesDlg*>(&modal);
    if (!dialog) {
      modal.close();
      return;
    }
    EXPECT_EQ(dialog->windowTitle(), "Alter Parametric Table Values");
    EXPECT_EQ(dialog->HelpContext, 52);
    // X and Y stand in both tables, yet each name is listed once.
    ASSERT_EQ(dialog->ListBox->count(), 2);
    EXPECT_EQ(dialog->ListBox->item(0)->text(), "X");
    EXPECT_EQ(dialog->ListBox->currentRow(), 0);
    EXPECT_EQ(dialog->SpinLast->value(), 10);
    dialog->TableIDBox->ClickItem(0, false);  // all tables
    dialog->FirstValue->setText("1");
    // Taken as the last value: ten runs from 1 to 10 have a step of 9/9 = 1, so run r holds
    // exactly r. As an increment it would put 11 in run 2.
    dialog->IncorLast->setText("10");
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "alter-values-parametric"));
    checked = true;
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(OpenAlterValues(main.get()));
  ASSERT_TRUE(checked);
  for (std::int32_t r = 1; r <= 10; ++r) {
    EXPECT_EQ(Cell(1, 1, r), r);
    EXPECT_EQ(Cell(2, 2, r), r);  // X is the second column there
    // Nothing was solved here, so Y is still unset, which also shows that the fill went by
    // variable and not by column number.
    EXPECT_EQ(Cell(2, 1, r), UnsetValue);
  }
}

}  // namespace
}  // namespace zol
