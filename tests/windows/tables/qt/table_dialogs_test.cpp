// The table dialogs on screen, driven offscreen as a user drives them: the
// table selection box, New Parametric Table and Insert/Delete Variables,
// Solve Table (F3) with its warnings question, the rows and columns
// dialogs, Delete Tables and New Lookup Table.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QTest>

#include "core/program_flags.h"
#include "core/settings.h"
#include "core/warning_list.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/qt/list_item_texts.h"
#include "tests/windows/tables/qt/table_window_fixture.h"
#include "windows/tables/qt/delete_tables_dialog.h"
#include "windows/tables/qt/insert_rows_dialog.h"
#include "windows/tables/qt/new_table_dialog.h"
#include "windows/tables/qt/solve_table_dialog.h"
#include "windows/tables/qt/table_choice_box.h"
#include "windows/tables/qt/table_dialogs.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

using test::TableColumn;

// Exercises the table dialogs at two levels. The TableDialogs tests build a form, which holds the
// choices, and lay a dialog over it; the TableDialogsInProgram tests call the program's commands
// with a ModalAnswerer registered beforehand. Both work on the shared table store, so the order of
// steps inside a test matters: a later step finds the tables an earlier one left. VarNo and
// ParametricTables prepare tables, ItemCentre and ShowDialog help with the clicking.
std::int32_t VarNo(const std::string& name) {
  // Variables are numbered from 1, which leaves 0 free to mean that the name was not found.
  for (std::int32_t v = 1; v <= MainBlock->NVars; ++v)
    if (MainBlock->Variable[v]->Name == name) return v;
  return 0;
}

// Makes count tables with the same variables and runs, named "Table 1" onwards, and leaves the
// first in front. The reference returned is to the one window that holds them all. The variables
// must have been compiled already.
TableForm& ParametricTables(int count, std::int32_t runs, const std::vector<std::string>& vars) {
  std::vector<SmallInt> numbers;
  for (const std::string& name : vars) numbers.push_back(static_cast<SmallInt>(VarNo(name)));
  for (int i = 1; i <= count; ++i)
    test::MakeParametricTable(runs, numbers, "Table " + std::to_string(i));
  TableWindows[ParametricKind]->ShowTable(1);
  return *TableWindows[ParametricKind];
}

// In the coordinates of the list's viewport, so the click must be sent to viewport() and not to
// the list. The list must be laid out by then.
QPoint ItemCentre(QListWidget& list, int row) {
  return list.visualItemRect(list.item(row)).center();
}

using test::ListItemTexts;
// The dialog shown and given time to lay itself out.
void ShowDialog(QDialog& dialog) {
  dialog.show();
  QApplication::processEvents();
  // Events that come a little after showing get their time too, so that item positions are final
  // before a test clicks on them.
  QTest::qWait(20);
}

class TableDialogs : public ::testing::Test {
 protected:
  void SetUp() override { test::EnsureQtApplication(); }
};

TEST_F(TableDialogs, TheSelectionBoxChoosesByClicksAndShift) {
  test::CheckLines({"Y = 2*X"});
  ParametricTables(3, 4, {"X"});
  TableChoice choice;
  choice.Fill(ParametricKind);
  QWidget host;
  host.resize(260, 60);
  TableChoiceBox box(choice, &host);
  box.setGeometry(10, 10, 240, 26);
  host.show();
  QApplication::processEvents();
  EXPECT_TRUE(box.isEnabled());

  box.showPopup();
  QApplication::processEvents();
  QAbstractItemView* list = box.view();
  ASSERT_TRUE(list->isVisible());
  // A Shift+click adds table 2 and the list stays open.
  const QRect second = list->visualRect(list->model()->index(2, 0));
  // Row 0 is not a table, so table n stands in row n.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, second.center());
  EXPECT_TRUE(box.PopupOpen());
  // Table 1 was chosen already, being the one in front; the Shift+click adds to it.
  EXPECT_EQ(choice.ClosedText(), "2 (of 3) tables selected");
  // An item's picture stands 1 pixel in, its text from 20 pixels.
  const QImage drawn = list->viewport()->grab().toImage();
  const QRect first = list->visualRect(list->model()->index(1, 0));
  // Looks for a dark pixel over the item's full height, in the columns from x0 up to but not
  // including x1, both counted from the item's left edge.
  const auto inked = [&drawn, &first](int x0, int x1) {
    for (int x = first.left() + x0; x < first.left() + x1; ++x)
      for (int y = first.top(); y <= first.bottom(); ++y)
        if (drawn.pixelColor(x, y).lightness() < 192) return true;  // not antialiasing
    return false;
  };
  // Pixels 1 to 16 hold the picture, 17 to 19 must be empty, and the text starts at 20.
  EXPECT_TRUE(inked(1, 17));
  EXPECT_FALSE(inked(17, 20));
  EXPECT_TRUE(inked(20, 60));
  // The open list is a window of its own, so a picture of the host alone would miss it; the two
  // are drawn one below the other.
  QImage shot(host.width(), host.height() + list->height() + 10, QImage::Format_RGB32);
  shot.fill(Qt::lightGray);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&shot);
    painter.drawImage(0, 0, host.grab().toImage());
    painter.drawImage(10, host.height(), list->grab().toImage());
  }
  EXPECT_TRUE(test::SaveScreenshot(shot, "table-selection-box"));

  // A plain click chooses that table alone and closes the list.
  const QRect third = list->visualRect(list->model()->index(3, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_FALSE(box.PopupOpen());
  EXPECT_EQ(choice.ChosenTables(), (std::vector<bool>{false, false, true}));
  // Releasing Shift opens the closed list and closes the open one.
  QTest::keyRelease(&box, Qt::Key_Shift);
  EXPECT_TRUE(box.PopupOpen());
  // The open list has the keyboard, so this release goes to the view and not to the box.
  QTest::keyRelease(box.view(), Qt::Key_Shift);
  EXPECT_FALSE(box.PopupOpen());
  box.hidePopup();
}

TEST_F(TableDialogs, NewParametricTableByClicksDoubleClicksAndDrags) {
  test::CheckLines({"Y = 2*X", "Z = 3"});
  NewTableForm form;
  // Held by pointer so that the test can destroy the dialog before it looks at the finished table.
  auto dialog = std::make_unique<TNewTableDlg>(form);
  ShowDialog(*dialog);
  EXPECT_EQ(dialog->windowTitle(), "New Parametric Table");
  EXPECT_EQ(dialog->HelpContext, 51);
  EXPECT_EQ(dialog->TableNameEdit->text(), "Table 1");
  EXPECT_EQ(dialog->SpinRuns->value(), 10);
  EXPECT_EQ(dialog->SpinRuns->maximum(), 999999);
  EXPECT_FALSE(dialog->TableIDBox->isVisible());
  // With no variable in the table yet there is nothing to make.
  EXPECT_FALSE(dialog->OKBtn->isEnabled());
  EXPECT_FALSE(dialog->IncludeBtn->isEnabled());

  // A double click adds X; a drag of more than 5 pixels moves Y across.
  QTest::mouseDClick(dialog->VarList->viewport(), Qt::LeftButton, {},
                     ItemCentre(*dialog->VarList, 0));
  EXPECT_EQ(ListItemTexts(*dialog->TableList), (std::vector<std::string>{"X"}));
  EXPECT_TRUE(dialog->OKBtn->isEnabled());
  // X has left the list, so row 0 is now Y.
  const QPoint from = ItemCentre(*dialog->VarList, 0);
  QTest::mousePress(dialog->VarList->viewport(), Qt::LeftButton, {}, from);
  // Built by hand because the left button must count as held during the move; 8 pixels is past the
  // limit of 5.
  QMouseEvent move(QEvent::MouseMove, from + QPoint(8, 0),
                   dialog->VarList->viewport()->mapToGlobal(from + QPoint(8, 0)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(dialog->VarList->viewport(), &move);
  const QPoint to = dialog->TableList->viewport()->rect().center();
  // The release lands in the other list, which is what makes the drag a move across.
  QTest::mouseRelease(dialog->TableList->viewport(), Qt::LeftButton, {}, to);
  EXPECT_EQ(ListItemTexts(*dialog->TableList), (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(ListItemTexts(*dialog->VarList), (std::vector<std::string>{"Z"}));
  EXPECT_TRUE(test::SaveScreenshot(*dialog, "new-parametric-table"));

  // A blank name keeps the dialog open with the focus in the name.
  dialog->TableNameEdit->setText(" ");
  dialog->SpinRuns->setValue(5);
  QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->TableNameEdit->hasFocus());
  dialog->TableNameEdit->setText("Table 1");
  QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  dialog.reset();
  ASSERT_NE(TableWindows[ParametricKind], nullptr);
  // The five runs entered along with the blank name were kept for the second OK.
  EXPECT_EQ(TableNR[ParametricKind], 5);
  EXPECT_EQ(TableNC[ParametricKind], 2);
}

TEST_F(TableDialogs, SolveTableDialogShowsTheRunsAndTakesEnterAsOK) {
  test::CheckLines({"Y = 2*X"});
  TableForm& table = ParametricTables(1, 10, {"X", "Y"});
  // X gets values in all ten runs, so a run left unsolved below is due to the chosen range and not
  // to missing input.
  test::EnterColumn(table, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  table.MultipleTableRefresh();
  SolveTableForm form;
  TSolveTableDlg dialog(form);
  ShowDialog(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Solve Table");
  EXPECT_EQ(dialog.HelpContext, 45);
  EXPECT_FALSE(dialog.TableIDBox->isEnabled());
  EXPECT_EQ(form.TableIDBox.ClosedText(), "Table 1");
  // The upper limit is the table's number of runs.
  EXPECT_EQ(dialog.SpinLast->maximum(), 10);
  EXPECT_EQ(dialog.SpinLast->value(), 10);
  EXPECT_FALSE(dialog.UseDiagramW->isEnabled());
  EXPECT_TRUE(dialog.SpinFirst->isVisible());
  EXPECT_FALSE(dialog.FirstVarList->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "solve-table-dialog"));
  dialog.SpinLast->setValue(4);
  // Enter is typed inside a number box, the place where it could be swallowed before it reaches
  // the dialog.
  dialog.SpinLast->setFocus();
  QTest::keyClick(dialog.SpinLast, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Run 4 is the last one solved, with Y = 2 * 4; run 5 has its X but no Y.
  EXPECT_EQ(TableColumn(table, 2).Data[4], 8);
  EXPECT_EQ(TableColumn(table, 2).Data[5], UnsetValue);
}

TEST_F(TableDialogs, WarningsOccurredOffersTheWarnings) {
  QWidget main;
  // A child of main, which deletes it.
  auto* warnings = new TAddHelpDlg(&main);
  SetupForWarnings();
  AddWarningLine("Run 2: a warning of the runs");
  // No with the box ticked stops the question; Yes shows the warnings and
  // waits until they are read.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    // Set anew in each pass, because the first pass turns it off.
    AlwaysDisplayWarnings = true;
    bool listed = false;
    // One answerer meets both windows: the question, and after a Yes the list of warnings.
    test::ModalAnswerer answer([yes, &listed](QWidget& modal) {
      if (auto* question = dynamic_cast<TShowWarningDlg*>(&modal)) {
        EXPECT_EQ(question->windowTitle(), "Warnings Occurred");
        EXPECT_EQ(question->notagainCB->text(),
                  "Do not show this dialog window again during this session");
        if (!yes) {
          EXPECT_TRUE(test::SaveScreenshot(*question, "warnings-occurred"));
        }
        // Ticked in the No pass alone, so the Yes pass must leave the flag on.
        question->notagainCB->setChecked(!yes);
        (yes ? question->YesBtn : question->NoBtn)->click();
      } else if (auto* list = dynamic_cast<TAddHelpDlg*>(&modal)) {
        // The text is read before OK closes the list.
        listed = list->HelpMemo->toPlainText().contains("a warning of the runs");
        list->OKBtn->click();
      }
    });
    OfferTableRunWarnings(&main);
    EXPECT_EQ(listed, yes);
    EXPECT_FALSE(warnings->isVisible());
    // No with the tick turns the question off for later runs; Yes without it leaves the question
    // on.
    EXPECT_EQ(AlwaysDisplayWarnings, yes);
  }
}

TEST_F(TableDialogs, RowsColumnsDeleteAndNewLookupDialogs) {
  test::MakeLookupTable(10, 2, "Lookup 1");
  test::MakeLookupTable(10, 2, "Lookup 2");
  TableForm& table = *TableWindows[LookupKind];
  table.ShowTable(1);
  // Left, top, right, bottom: rows 4 to 6. The dialog turns this into 6 - 4 + 1 = 3 rows after row
  // 4 - 1 = 3.
  table.Grid.Selection = {1, 4, 2, 6};
  {
    InsertRunsForm form(LookupKind);
    // False asks for deleting, so the insert choice is greyed out.
    form.FromRowMenu(table, false);
    TInsertRunsDlg dialog(form);
    ShowDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Insert or Delete Lookup Table Rows");
    EXPECT_FALSE(dialog.InsertButton->isEnabled());
    EXPECT_TRUE(dialog.DeleteButton->isChecked());
    EXPECT_EQ(dialog.Attop->text(), "From the top");
    EXPECT_TRUE(dialog.AfterRow->isChecked());
    EXPECT_TRUE(dialog.AfterRowEdit->isEnabled());
    EXPECT_EQ(dialog.AfterRowEdit->value(), 3);
    EXPECT_EQ(dialog.RowsEdit->value(), 3);
    EXPECT_FALSE(dialog.TableIDBox->isEnabled());
    // From the top no row number is needed, so its box is disabled.
    QTest::mouseClick(dialog.Attop, Qt::LeftButton);
    EXPECT_FALSE(dialog.AfterRowEdit->isEnabled());
    // The dialog goes away without OK, so both tables keep their ten rows for the steps below.
    EXPECT_TRUE(test::SaveScreenshot(dialog, "insert-delete-runs"));
  }
  {
    InsertColsForm form;
    TInsertColsDlg dialog(form);
    ShowDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Insert or Delete Lookup Table Columns");
    EXPECT_EQ(dialog.HelpContext, 61);
    // Chosen first to show that switching to Delete puts the place back to the first choice.
    QTest::mouseClick(dialog.Atbottom, Qt::LeftButton);
    QTest::mouseClick(dialog.DeleteButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.Attop->isChecked());
    EXPECT_EQ(dialog.Atbottom->text(), "From right");
    EXPECT_TRUE(test::SaveScreenshot(dialog, "insert-delete-columns"));
  }
  {
    DeleteTableForm form(LookupKind);
    ASSERT_TRUE(form.FormActivate());
    TDeleteTableDlg dialog(form);
    ShowDialog(dialog);
    // The table in front is marked for deletion from the start.
    EXPECT_EQ(dialog.windowTitle(), "Delete 1 Lookup  table");
    EXPECT_EQ(dialog.HelpContext, 62);
    // A click on a marked table takes the mark off, and with no table marked Delete is disabled.
    QTest::mouseClick(dialog.TableListBox->viewport(), Qt::LeftButton, {},
                      ItemCentre(*dialog.TableListBox, 0));
    EXPECT_EQ(dialog.windowTitle(), "Delete 0 Lookup  tables");
    EXPECT_FALSE(dialog.Delete->isEnabled());
    // Marks Lookup 2 alone, so Lookup 1 is the one that survives.
    QTest::mouseClick(dialog.TableListBox->viewport(), Qt::LeftButton, {},
                      ItemCentre(*dialog.TableListBox, 1));
    EXPECT_TRUE(test::SaveScreenshot(dialog, "delete-tables"));
    QTest::mouseClick(dialog.Delete, Qt::LeftButton);
    EXPECT_EQ(table.Tabs, (std::vector<std::string>{"Lookup 1"}));
  }
  {
    NewLookupForm form;
    TNewLookupDlg dialog(form);
    ShowDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), "New Lookup Table");
    EXPECT_EQ(dialog.HelpContext, 57);
    // The name is free again because Lookup 2 has just been deleted.
    EXPECT_EQ(dialog.TitleEdit->text(), "Lookup 2");
    EXPECT_EQ(dialog.ColumnsEdit->maximum(), 1000);
    EXPECT_EQ(dialog.RowsEdit->maximum(), 9000);
    EXPECT_TRUE(test::SaveScreenshot(dialog, "new-lookup-table"));
    // Differs from the existing "Lookup 1" in case alone and is still refused; the dialog stays
    // open with the name selected, ready to be typed over.
    dialog.TitleEdit->setText("lookup 1");
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.TitleEdit->selectedText(), "lookup 1");
  }
}

// A new user's way through the dialogs in the windowed program.
class TableDialogsInProgram : public test::TableWindowFixture {};

TEST_F(TableDialogsInProgram, ANewUserMakesSolvesChangesAndDeletesATable) {
  SetText("Y = 2*X\nZ = Y + 1\n");
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      auto* dialog = dynamic_cast<TNewTableDlg*>(&modal);
      if (!dialog) return;
      // The list holds X, Y and Z; each click adds to the selection, so Include takes all three.
      for (int i = 0; i < 3; ++i)
        QTest::mouseClick(dialog->VarList->viewport(), Qt::LeftButton, {},
                          ItemCentre(*dialog->VarList, i));
      QTest::mouseClick(dialog->IncludeBtn, Qt::LeftButton);
      dialog->SpinRuns->setValue(5);
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    ASSERT_TRUE(OpenNewParametricTable(main.get()));
  }
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  // Used by the steps below up to the deletion at the end.
  TableForm& table = *form->Table();
  ShowAndSettle(*form);
  // Gives X the values 1 to 5, the input the solve needs.
  TypeRunNumbers(*form, 5);
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      if (auto* dialog = dynamic_cast<TSolveTableDlg*>(&modal))
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    // The trigger covers both the dialog and the runs, so the results can be read right after it.
    main->Menu().solveTable->trigger();  // F3
    EXPECT_EQ(answer.shown, 1);
  }
  EXPECT_FALSE(CalcInProgress);
  EXPECT_TRUE(form->IsVisible);  // back after the runs
  for (std::int32_t r = 1; r <= 5; ++r) {
    // With X = r, run 5 gives Y = 10 and Z = 11.
    EXPECT_EQ(TableColumn(table, 2).Data[r], 2 * r) << r;
    EXPECT_EQ(TableColumn(table, 3).Data[r], 2 * r + 1) << r;
  }
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      auto* dialog = dynamic_cast<TNewTableDlg*>(&modal);
      if (!dialog) return;
      EXPECT_EQ(dialog->windowTitle(), "Insert/Delete Variables");
      // Row 2 is Z, the last of the three columns.
      QTest::mouseClick(dialog->TableList->viewport(), Qt::LeftButton, {},
                        ItemCentre(*dialog->TableList, 2));
      QTest::mouseClick(dialog->ExcludeBtn, Qt::LeftButton);
      EXPECT_TRUE(test::SaveScreenshot(*dialog, "insert-delete-variables"));
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    ASSERT_TRUE(OpenInsertDeleteVariables(main.get()));
  }
  EXPECT_EQ(TableNC[ParametricKind], 2);
  // Removing Z leaves the solved values of Y in place.
  EXPECT_EQ(TableColumn(table, 2).Data[5], 10);
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      auto* dialog = dynamic_cast<TInsertRunsDlg*>(&modal);
      if (!dialog) return;
      QTest::mouseClick(dialog->Atbottom, Qt::LeftButton);
      dialog->RowsEdit->setValue(2);
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    ASSERT_TRUE(OpenInsertDeleteRows(main.get(), ParametricKind));
  }
  // Two rows added at the bottom to the five there were.
  EXPECT_EQ(TableNR[ParametricKind], 7);
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      // The table in front is already marked, so Delete can be pressed at once.
      if (auto* dialog = dynamic_cast<TDeleteTableDlg*>(&modal))
        QTest::mouseClick(dialog->Delete, Qt::LeftButton);
    });
    ASSERT_TRUE(OpenDeleteTables(main.get(), ParametricKind));
  }
  // That was the last table, and the window's entry goes with it; form and table must not be used
  // from here on.
  EXPECT_EQ(TableWindows[ParametricKind], nullptr);
}

TEST_F(TableDialogsInProgram, InsertColumnToTheLeftPlacesTheNewVariable) {
  SetText("Y = 2*X\nZ = 3\n");
  test::CheckLines({"Y = 2*X", "Z = 3"});
  ParametricTables(2, 3, {"X", "Y"});
  TTableForm* form = FormOf(ParametricKind);
  ShowAndSettle(*form);
  // Column 2, rows 1 to 3: the new column is to go to the left of Y.
  form->Table()->Grid.Selection = {2, 1, 2, 3};
  // Gives the editor something to undo, as the ASSERT confirms; without it the last check would
  // pass whatever the command did.
  equations->Ring.Save(*equations->Editor);
  equations->Ring.Save(*equations->Editor);
  ASSERT_TRUE(equations->Ring.CanUndo());
  test::ModalAnswerer answer([](QWidget& modal) {
    auto* dialog = dynamic_cast<TNewTableDlg*>(&modal);
    if (!dialog) return;
    EXPECT_FALSE(dialog->TableIDBox->isEnabled());
    EXPECT_EQ(ListItemTexts(*dialog->VarList), (std::vector<std::string>{"Z"}));
    // Z is the one variable not yet in the table, hence row 0 of the list.
    QTest::mouseDClick(dialog->VarList->viewport(), Qt::LeftButton, {},
                       ItemCentre(*dialog->VarList, 0));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  form->InsertParametricColumn(false);
  EXPECT_EQ(answer.shown, 1);
  // Z takes the place of the selected column and Y moves one to the right.
  EXPECT_EQ(TableColumn(*form->Table(), 2).Title, "Z");
  EXPECT_EQ(TableColumn(*form->Table(), 3).Title, "Y");
  // The main window's command ran: the editor's undo history is gone.
  EXPECT_FALSE(equations->Ring.CanUndo());
}

TEST_F(TableDialogsInProgram, LookupCommandsMarkTheDocumentChangedAsTheyShould) {
  test::MakeLookupTable(10, 2, "Lookup 1");
  // Insert/Delete Lookup Cols marks it even when cancelled; OK on Delete
  // Lookup Table without a deletion does not.
  bool accept = false;
  test::ModalAnswerer answer([&accept](QWidget& modal) {
    auto* dialog = dynamic_cast<QDialog*>(&modal);
    // The first dialog is closed as cancelled, the second accepted. Calling accept directly goes
    // past the Delete button, so no table is removed.
    if (accept && dialog)
      dialog->accept();
    else
      modal.close();
  });
  // Starts from saved, so that a change of the flag can come from the command alone.
  DocumentSaved = true;
  OpenInsertDeleteLookupColumns(main.get());
  EXPECT_FALSE(DocumentSaved);
  accept = true;
  // The first command cleared the flag; it is set again for the second.
  DocumentSaved = true;
  EXPECT_TRUE(OpenDeleteTables(main.get(), LookupKind));
  EXPECT_TRUE(DocumentSaved);
  // Both commands did show a dialog, so neither result comes from a command that returned early.
  EXPECT_EQ(answer.shown, 2);
}

}  // namespace
}  // namespace zol
