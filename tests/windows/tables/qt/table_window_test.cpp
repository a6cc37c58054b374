// The table windows on screen, driven as a user drives them: the Solve Table
// triangle, typing into cells, the tab strip, the keys and closing.
#include "windows/tables/qt/table_window.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QTest>

#include "core/program_flags.h"
#include "core/settings.h"
#include "tables/integral_run_tabs.h"
#include "tables/table_form.h"
#include "tables/table_insert.h"
#include "tables/table_store.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/windows/tables/qt/table_window_fixture.h"
#include "tests/support/qt_application.h"
#include "core/variable_lookup.h"
#include "windows/dialogs/tab_info/qt/tab_info_dialog.h"
#include "windows/tables/qt/insert_rows_dialog.h"
#include <QColorDialog>
#include <QMouseEvent>
#include <QWheelEvent>
#include "windows/solution/qt/solution_form.h"

namespace zol {
namespace {

// Adds direct access to the data behind the window, so a test can act through clicks and keys and
// then check what was stored.
class TableWindow : public test::TableWindowFixture {
 protected:
  static Extended Cell(TableForm& table, std::int32_t col, std::int32_t row) {
    return table.theDataLink(col)->Data[row];
  }
  // A nonzero TableConst marks a value the user entered; a computed value has zero there. The
  // tests use it to tell the typed X from the solved Y.
  static bool Entered(TableForm& table, std::int32_t col, std::int32_t row) {
    return table.theDataLink(col)->TableConst[row] != 0;
  }
  // A Lookup window with tables of 4 rows and 3 columns named as given.
  TTableForm* LookupTables(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      // The row and column counts are set before NewTable, which builds the table from them. They
      // are set anew for each name, so each table starts at 4 by 3.
      TableNR[LookupKind] = 4;
      TableNC[LookupKind] = 3;
      TableForm& table = NewTable(LookupKind);
      table.TableName = name;
      // Each value names its own place: row 2, column 3 holds 23.
      for (std::int32_t r = 1; r <= 4; ++r)
        for (std::int32_t c = 1; c <= 3; ++c) table.theDataLink(c)->Data[r] = r * 10 + c;
      table.MultipleTableRefresh();
    }
    // All the tables share the one Lookup window, which is left showing the last one made. The
    // result is null when there is no window, so callers assert it before use.
    TTableForm* form = FormOf(LookupKind);
    if (form) form->Repaint();
    return form;
  }
};

// The steps build on one another: each selection or value checked is the result of the click or
// key before it, so moving a step changes what the later ones expect.
TEST_F(TableWindow, ANewUserSolvesAndEditsTheParametricTable) {
  main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  TableForm& table = *form->Table();
  EXPECT_EQ(form->windowTitle(), "Parametric Table");
  ShowAndSettle(*form);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(FrontWindow, form);

  // The green triangle solves the table; Y is computed.
  const TRect go = form->Layout().GoSquare;
  Click(*form, {go.Left + 2, go.Top + 7});
  // Rows are indexed from 1 and row 3 is read below, so the column needs more than three elements.
  ASSERT_EQ(table.theDataLink(2)->Data.size() > 3, true);
  // X is 1, 2, 3, so Y must be 2, 4, 6, and none of these may be marked as entered.
  for (std::int32_t r = 1; r <= 3; ++r) {
    EXPECT_NEAR(2 * r, Cell(table, 2, r), 1E-15) << r;
    EXPECT_FALSE(Entered(table, 2, r));
  }
  EXPECT_FALSE(CalcInProgress);

  // 5 typed into run 2's X cell: entered, and its run's Y is cleared.
  Click(*form, CellCentre(*form, 1, 2));
  // The first key goes to the grid, which opens its editor. Return then goes to the editor, since
  // that is where the entry is being typed.
  QTest::keyClicks(form->Grid, "5");
  EXPECT_TRUE(form->Grid->Editor->isVisible());
  QTest::keyClick(form->Grid->Editor, Qt::Key_Return);
  EXPECT_EQ(5, Cell(table, 1, 2));
  EXPECT_TRUE(Entered(table, 1, 2));
  // Y was 4, computed from X = 2. It no longer fits X = 5, so it becomes unset until the table is
  // solved again.
  EXPECT_EQ(UnsetValue, Cell(table, 2, 2));
  // Return stores the entry and moves the selection down, from run 2 to run 3.
  EXPECT_EQ(3, table.Grid.Selection.Top);
  form->Grid->viewport()->repaint();
  EXPECT_TRUE(test::SaveScreenshot(*form, "parametric-table"));

  // Home and End; a click on a row header selects the run.
  QTest::keyClick(form->Grid, Qt::Key_End, Qt::ControlModifier);
  // The rectangle reads left, top, right, bottom, in columns and rows: the last cell is column 2,
  // run 3.
  EXPECT_EQ((TRect{2, 3, 2, 3}), table.Grid.Selection);
  QTest::keyClick(form->Grid, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ((TRect{1, 1, 1, 1}), table.Grid.Selection);
  // Column 0 holds the run numbers and row 0 the column headings. A click on the first selects the
  // run across both columns, one on the second selects the column over all three runs.
  Click(*form, CellCentre(*form, 0, 2));
  EXPECT_EQ((TRect{1, 2, 2, 2}), table.Grid.Selection);
  Click(*form, CellCentre(*form, 2, 0));
  EXPECT_EQ((TRect{2, 1, 2, 3}), table.Grid.Selection);
  // The middle button does nothing.
  Click(*form, CellCentre(*form, 1, 1), {}, Qt::MiddleButton);
  EXPECT_EQ((TRect{2, 1, 2, 3}), table.Grid.Selection);

  // Closing hides the window and the document window just below takes
  // over, activated once (no other window is activated on the way).
  TTableForm* lookup = LookupTables({"L"});
  ASSERT_NE(lookup, nullptr);
  ShowAndSettle(*lookup);
  // The table is brought up after the Lookup window, which puts the Lookup window directly beneath
  // it in the stack.
  ShowAndSettle(*form);
  QMdiArea& area = *form->mdiArea();
  QMdiSubWindow* below = nullptr;
  // StackingOrder lists windows from the bottom up, so the last visible one other than the table
  // is the one just below it. That is why the loop has no early exit.
  for (QMdiSubWindow* other : area.subWindowList(QMdiArea::StackingOrder))
    if (other != form && other->isVisible()) below = other;
  ASSERT_EQ(below, lookup);
  int activations = 0;
  QObject::connect(&area, &QMdiArea::subWindowActivated, [&](QMdiSubWindow* w) {
    // Qt also emits this signal with a null window when none is active, so only real windows are
    // counted.
    if (w) ++activations;
  });
  form->close();
  QApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
  EXPECT_NE(FrontWindow, form);
  EXPECT_EQ(area.activeSubWindow(), below);
  EXPECT_EQ(activations, 1);
  // Closing only hides the window. Its table still exists and can be shown again.
  EXPECT_NE(TableWindows[ParametricKind], nullptr);
}

TEST_F(TableWindow, TabMovesBetweenCellsAndAnInsertedRowComesIntoView) {
  TTableForm* form = LookupTables({"L"});
  ASSERT_NE(form, nullptr);
  TableForm& table = *form->Table();
  ShowAndSettle(*form);
  Click(*form, CellCentre(*form, 1, 1));
  QTest::keyClicks(form->Grid, "700");
  // Tab stores the entry and selects the next cell to the right. The editor is done with at that
  // point, so the next digits go to the grid again and open it on the new cell.
  QTest::keyClick(form->Grid->Editor, Qt::Key_Tab);
  QTest::keyClicks(form->Grid, "0.0524");
  QTest::keyClick(form->Grid->Editor, Qt::Key_Tab);
  QTest::keyClicks(form->Grid, "0.504");
  QTest::keyClick(form->Grid->Editor, Qt::Key_Return);
  EXPECT_EQ(700, Cell(table, 1, 1));
  EXPECT_NEAR(0.0524, static_cast<double>(Cell(table, 2, 1)), 1E-15);
  EXPECT_NEAR(0.504, static_cast<double>(Cell(table, 3, 1)), 1E-15);
  // Shift+Tab goes back, in a cell being typed into too.
  Click(*form, CellCentre(*form, 2, 2));
  QTest::keyClicks(form->Grid, "5");
  // The 5 typed is stored in column 2 before the selection moves left, to column 1 of the same
  // row.
  QTest::keyClick(form->Grid->Editor, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(5, Cell(table, 2, 2));
  EXPECT_EQ((TRect{1, 2, 1, 2}), table.Grid.Selection);

  // A row inserted at the bottom of a table longer than the window shows.
  for (int n = 0; n < 30; ++n) InsertTableRows(LookupKind, 1, TableNR[LookupKind]);
  form->Repaint();
  QTest::keyClick(form->Grid, Qt::Key_End, Qt::ControlModifier);
  const std::int32_t topBefore = table.Grid.TopRow;
  // A first visible row beyond 1 proves that the table is longer than the window. Otherwise the
  // scrolling checked at the end could not happen.
  ASSERT_GT(topBefore, 1);
  // The answerer must exist before the insert command runs, because that command opens a modal
  // dialog and does not return until the dialog is closed.
  test::ModalAnswerer answer([](QWidget& modal) {
    auto* dialog = dynamic_cast<TInsertRunsDlg*>(&modal);
    if (!dialog) return;
    QTest::mouseClick(dialog->Atbottom, Qt::LeftButton);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  form->InsertRowAbove1Click();
  EXPECT_EQ(35, TableNR[LookupKind]);
  // One row was added at the bottom, making 35, so the view moves down by exactly one row to show
  // it.
  EXPECT_EQ(topBefore + 1, table.Grid.TopRow);
}

TEST_F(TableWindow, AnInvalidEntryStaysUntilCorrected) {
  main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  TableForm& table = *form->Table();
  ShowAndSettle(*form);
  Click(*form, CellCentre(*form, 1, 1));
  QTest::keyClicks(form->Grid, "12a");
  // Another cell is refused; the text waits in the editor.
  Click(*form, CellCentre(*form, 1, 3));
  EXPECT_TRUE(table.EditErr);
  EXPECT_EQ((TRect{1, 1, 1, 1}), table.Grid.Selection);
  // The refused text never reaches the data: the cell still holds the 1 read from the file.
  EXPECT_EQ(1, Cell(table, 1, 1));
  EXPECT_EQ(form->Grid->Editor->text(), "12a");
  // Moving to the tab strip keeps the focus in the editor.
  form->TabControl1->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(form->Grid->Editor->hasFocus());
  EXPECT_EQ(form->Grid->Editor->text(), "12a");
  // Leaving for the Equations window brings the table back.
  equations->ShowInFront();
  QApplication::processEvents();
  EXPECT_EQ(main->ClientArea().activeSubWindow(), form);
  EXPECT_EQ(form->Grid->Editor->text(), "12a");
  form->Grid->Editor->setText("12");
  // The new text is handed to the table as well as put in the editor, so that Return finds a valid
  // entry pending instead of "12a".
  table.GridSetEditText(1, 1, "12");
  QTest::keyClick(form->Grid->Editor, Qt::Key_Return);
  EXPECT_EQ(12, Cell(table, 1, 1));
  EXPECT_FALSE(table.EditErr);
}

TEST_F(TableWindow, TabsSwitchAndMoveTables) {
  TTableForm* form = LookupTables({"Lookup 1", "Data", "Lookup 3"});
  ASSERT_NE(form, nullptr);
  TableForm& table = *form->Table();
  TableLists[LookupKind][1]->TabColor = 0x00CEFFFF;  // buff
  TableLists[LookupKind][1]->Description = "Pump data";
  ShowAndSettle(*form);
  TableTabBar& tabs = *form->TabControl1;
  ASSERT_EQ(tabs.count(), 3);
  EXPECT_EQ(tabs.tabText(1), "Data");
  // Table IDs count from 1 and tab indexes from 0. The last table made is shown, so its ID is 3
  // while its tab index is 2.
  EXPECT_EQ(table.MultipleTableID, 3);

  // A press on another tab shows its table; a second press drags it.
  const QPoint data = tabs.tabRect(1).center();
  QTest::mousePress(&tabs, Qt::LeftButton, {}, data);
  QTest::mouseRelease(&tabs, Qt::LeftButton, {}, data);
  EXPECT_EQ(table.MultipleTableID, 2);
  EXPECT_EQ(table.TableName, "Data");
  // Dropped too far below the tabs: refused.
  QTest::mousePress(&tabs, Qt::LeftButton, {}, data);
  // The release is over the first tab horizontally but at height 40, below the strip. Only the
  // vertical distance makes the drop fail, and the order stays as it was.
  QTest::mouseRelease(&tabs, Qt::LeftButton, {}, QPoint(tabs.tabRect(0).center().x(), 40));
  EXPECT_EQ(TableLists[LookupKind][1]->Name, "Data");
  QTest::mousePress(&tabs, Qt::LeftButton, {}, data);
  // Dropped on the first tab, Data moves to the front and the order becomes Data, Lookup 1, Lookup
  // 3. The IDs are renumbered 1 to 3 to match, so the table shown is the same one although its ID
  // falls from 2 to 1.
  QTest::mouseRelease(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
  ASSERT_EQ(TableLists[LookupKind].size(), 3u);
  EXPECT_EQ(TableLists[LookupKind][0]->Name, "Data");
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(TableLists[LookupKind][i]->ID, i + 1);
  EXPECT_EQ(table.MultipleTableID, 1);
  EXPECT_EQ(tabs.tabText(0), "Data");
  form->Grid->viewport()->repaint();
  EXPECT_TRUE(test::SaveScreenshot(*form, "lookup-table"));

  // A pending invalid entry keeps its tab shown.
  ASSERT_TRUE(form->Layout().SelectCell(1, 1, false));
  table.GridSetEditText(1, 1, "x");
  QTest::mousePress(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
  EXPECT_EQ(table.MultipleTableID, 1);
  EXPECT_EQ(tabs.currentIndex(), 0);
}

// A table shown from outside the window (a macro, a plot, the tab dialog's
// Delete) brings its own window size, as a click on its tab does.
TEST_F(TableWindow, ATableShownFromOutsideTakesItsWindowSize) {
  TTableForm* form = LookupTables({"Small", "Tall"});
  ASSERT_NE(form, nullptr);
  TableForm& table = *form->Table();
  // The window is showing Tall, the last table made, so Small is shown before its size is taken as
  // the reference.
  table.ShowTable(1);
  ShowAndSettle(*form);
  const QSize small = form->size();
  TableLists[LookupKind][1]->WW = small.width() - 20;
  TableLists[LookupKind][1]->WH = small.height() - 30;
  table.ShowTable(2);
  QApplication::processEvents();
  EXPECT_LT(form->height(), small.height() - 10) << small.height();  // whole rows
  table.ShowTable(1);
  QApplication::processEvents();
  // Going back must restore both width and height exactly, with nothing left over from the other
  // table.
  EXPECT_EQ(form->size(), small);
}

TEST_F(TableWindow, ArraysAndIntegralWindowsShowTheirRows) {
  TableNR[ArraysKind] = 3;
  TableNC[ArraysKind] = 2;
  TableForm& arrays = NewTable(ArraysKind);
  MinArrayNumber = 1;
  arrays.theDataLink(1)->Title = "X[i]";
  // The carriage return parts the name from its unit, giving the heading two lines.
  arrays.theDataLink(2)->Title = "T[i]\r[C]";
  for (std::int32_t r = 1; r <= 3; ++r) {
    arrays.theDataLink(1)->Data[r] = r;
    arrays.theDataLink(2)->Data[r] = 20 + 5 * r;
  }
  TTableForm* form = FormOf(ArraysKind);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Arrays Table");
  ShowAndSettle(*form);
  // The Arrays window opens without a cell being edited.
  EXPECT_FALSE(form->Layout().Editing);
  EXPECT_TRUE(test::SaveScreenshot(*form, "arrays-table"));

  TableNR[IntegralKind] = 4;
  TableNC[IntegralKind] = 2;
  TableForm& integral = NewTable(IntegralKind);
  integral.theDataLink(1)->Title = "t";
  integral.theDataLink(2)->Title = "v";
  for (std::int32_t r = 1; r <= 4; ++r) {
    integral.theDataLink(1)->Data[r] = r - 1;
    // The second column is 9.81 times the first, which runs from 0 to 3, so the last row holds
    // 29.43.
    integral.theDataLink(2)->Data[r] = 9.81L * (r - 1);
  }
  TTableForm* integralForm = FormOf(IntegralKind);
  ASSERT_NE(integralForm, nullptr);
  EXPECT_EQ(integralForm->windowTitle(), "Integral Table");
  ShowAndSettle(*integralForm);
  // With one table and no copies kept for separate runs there is nothing to switch between, so the
  // tab strip stays hidden.
  EXPECT_FALSE(integralForm->TabControl1->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(*integralForm, "integral-table"));

  // Freeing the window removes its view.
  DestroyTableWindow(ArraysKind);
  QApplication::processEvents();
  EXPECT_EQ(main->FormInSlot(ArraysTableSlot), nullptr);
}

// After a table run that kept the Integral table of each run, the window
// shows a tab a run; a click on one shows that run's values.
TEST_F(TableWindow, IntegralRunTabsShowEachRunsValues) {
  TableNR[IntegralKind] = 3;
  TableNC[IntegralKind] = 2;
  TableForm& integral = NewTable(IntegralKind);
  integral.theDataLink(1)->Title = "t";
  integral.theDataLink(2)->Title = "v";
  // Runs 5 down to 3, as a backward run solves them: v = run * t.
  StartIntegralRunCopies();
  for (std::int32_t run = 5; run >= 3; --run) {
    for (std::int32_t r = 1; r <= 3; ++r) {
      integral.theDataLink(1)->Data[r] = r;
      integral.theDataLink(2)->Data[r] = run * r;
    }
    KeepIntegralRunCopy();
  }
  // The runs are given as lowest and highest, and the last argument says that they were solved
  // backwards, so the tabs read Run 5, Run 4, Run 3.
  ShowIntegralRunTabs(3, 5, true);
  TTableForm* form = FormOf(IntegralKind);
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  TableTabBar& tabs = *form->TabControl1;
  ASSERT_TRUE(tabs.isVisible());
  ASSERT_EQ(tabs.count(), 3);
  EXPECT_EQ(tabs.tabText(0), "Run 5");
  EXPECT_EQ(tabs.tabText(2), "Run 3");
  // The last run solved is the one shown: run 3, at index 2. Its second row is 3 * 2 = 6.
  EXPECT_EQ(tabs.currentIndex(), 2);
  EXPECT_EQ(integral.theDataLink(2)->Data[2], 6);

  const QPoint run4 = tabs.tabRect(1).center();
  QTest::mousePress(&tabs, Qt::LeftButton, {}, run4);
  QTest::mouseRelease(&tabs, Qt::LeftButton, {}, run4);
  QApplication::processEvents();
  EXPECT_EQ(tabs.currentIndex(), 1);
  // The copy kept for run 4 is back in the table: 4 * 2 = 8 in row 2 and 4 * 3 = 12 in row 3.
  EXPECT_EQ(integral.theDataLink(2)->Data[2], 8);
  EXPECT_EQ(integral.theDataLink(2)->Data[3], 12);
  form->Grid->viewport()->repaint();
  EXPECT_TRUE(test::SaveScreenshot(*form, "integral-run-tabs"));
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// Runs a solve or a format check from the Equations window while table windows are open, to see
// what it does to them.
class TablesAroundASolve : public TableWindow {
 protected:
  // Replaces the whole equations text with the given lines and then presses the key that acts on
  // it. Calls can follow one another in a test, since the old text is deleted first.
  void TypeAndPress(const std::vector<const char*>& lines, Qt::Key key,
                    Qt::KeyboardModifiers keys = {}) {
    equations->ShowInFront();
    equations->Editor->setFocus();
    equations->Editor->selectAll();
    QTest::keyClick(equations->Editor, Qt::Key_Delete);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Return is pressed only between lines, so the text does not end in an empty line.
      if (i > 0) QTest::keyClick(equations->Editor, Qt::Key_Return);
      QTest::keyClicks(equations->Editor, lines[i]);
    }
    QTest::keyClick(equations->Editor, key, keys);
    QApplication::processEvents();
  }
};

TEST_F(TablesAroundASolve, TheLookupWindowKeepsItsTabAndVisibility) {
  TTableForm* form = LookupTables({"Lookup 1", "Data"});
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  ASSERT_EQ(form->Table()->TabIndex, 1);
  TypeAndPress({"x = 2"}, Qt::Key_F2);
  // The window is looked up again after the solve instead of relying on the pointer taken before
  // it.
  form = FormOf(LookupKind);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Table()->TabIndex, 1);
  EXPECT_EQ(form->Table()->TableName, "Data");
  EXPECT_TRUE(form->IsVisible);

  form->close();
  TypeAndPress({"x = 3"}, Qt::Key_F2);
  // A solve must not bring back a window that the user has closed.
  EXPECT_FALSE(FormOf(LookupKind)->IsVisible);
}

TEST_F(TablesAroundASolve, ArrayElementsGoToTheArraysTable) {
  TypeAndPress({"X[1]=1", "X[2]=5", "X[3]=2"}, Qt::Key_F2);
  TTableForm* arrays = FormOf(ArraysKind);
  ASSERT_NE(arrays, nullptr);
  // Each variable here is an array element, so the Solution window has none to show and the Arrays
  // window comes to the front.
  EXPECT_FALSE(TSolutionForm::VarinSolution());
  EXPECT_TRUE(arrays->IsVisible);
  EXPECT_EQ(main->ClientArea().activeSubWindow(), arrays);
}

TEST_F(TablesAroundASolve, CheckFormatRetitlesTheParametricColumns) {
  // This first check makes a, b and c known, so that FindVariable can give their numbers for the
  // columns below.
  TypeAndPress({"a = 1", "b = a", "c = b"}, Qt::Key_K, Qt::ControlModifier);
  ParametricColumnVars = {static_cast<SmallInt>(FindVariable("A")),
                          static_cast<SmallInt>(FindVariable("B")),
                          static_cast<SmallInt>(FindVariable("C"))};
  // The column variables and their count are set before the call that creates the table, which
  // takes its columns from them.
  ParametricColumnCount = 3;
  CreateParametricTable(2, "Table 1");
  TableForm& table = *TableWindows[ParametricKind];
  // The third column's variable is gone from the main block.
  table.theDataLink(3)->VarNo = MainBlock->NVars + 1;
  TypeAndPress({"a = 1", "b = a"}, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(table.theDataLink(1)->Title, "a");
  EXPECT_EQ(table.theDataLink(2)->Title, "b");
  EXPECT_EQ(table.theDataLink(3)->Title, "??");
}

TEST_F(TablesAroundASolve, AShowWindowRequestChoosesTheTab) {
  TTableForm* form = LookupTables({"Lookup 1", "Data", "Lookup 3"});
  ASSERT_NE(form, nullptr);
  // The tab is named by the start of its name and in another case: "da" finds Data. Without the
  // request the window would keep its last table, Lookup 3.
  TypeAndPress({"$SHOWWINDOW Lookup da", "x = 2"}, Qt::Key_F2);
  form = FormOf(LookupKind);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Table()->TableName, "Data");
  EXPECT_TRUE(form->IsVisible);
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

TEST_F(TableWindow, ARightPressOnATabOpensItsInformation) {
  TTableForm* form = LookupTables({"Lookup 1", "Data", "Lookup 3"});
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  TableTabBar& tabs = *form->TabControl1;
  // The answerer is called several times: first for the tab's dialog, then for the colour dialog
  // opened from it, then for the tab's dialog again. The flag parts the first visit, which checks
  // and fills the fields, from the last, which presses OK.
  bool checked = false;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    if (auto* colors = dynamic_cast<QColorDialog*>(&modal)) {
      colors->setCurrentColor(QColor(0, 255, 0));
      colors->accept();
      return;
    }
    auto* dialog = dynamic_cast<TTabInfoDlg*>(&modal);
    if (!dialog) return;
    if (!checked) {
      checked = true;
      EXPECT_EQ(dialog->windowTitle(), "Information for Lookup Table 2");
      EXPECT_EQ(dialog->TitleEdit->text(), "Data");
      EXPECT_EQ(dialog->doPrintCB->text(), "Print Description when printing table");
      EXPECT_FALSE(dialog->Animation->isVisible());
      EXPECT_EQ(dialog->SpinPos->maximum(), 3);
      dialog->TitleEdit->setText("Pump");
      dialog->DescriptionEdit->setPlainText("head and flow");
      // The colour dialog opens from the dialog's own loop.
      QTimer::singleShot(0, dialog->FillColorBox, [dialog] { dialog->FillColorBox->click(); });
      return;
    }
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "table-tab-info"));
    dialog->OKBtn->click();
  });
  QTest::mouseClick(&tabs, Qt::RightButton, {}, tabs.tabRect(1).center());
  QApplication::processEvents();
  // Proves that the dialog opened at all. Without it, checks skipped inside the callback would go
  // unnoticed.
  ASSERT_TRUE(checked);
  const MultipleTableRec& record = *TableLists[LookupKind][1];
  EXPECT_EQ(record.Name, "Pump");
  EXPECT_EQ(record.Description, "head and flow");
  // Green fills the middle byte, so the value is the same whether red or blue comes first.
  EXPECT_EQ(record.TabColor, 0x00FF00u);
  EXPECT_EQ(tabs.tabText(1), "Pump");
  // Lookup 3 was shown before. That the second table's new name appears here means the right press
  // also brought that table up.
  EXPECT_EQ(form->Table()->TableName, "Pump");
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

TEST_F(TableWindow, WidenedColumnsAreStoredAndTheWheelSelectsRuns) {
  main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  TableForm& table = *form->Table();
  ShowAndSettle(*form);
  QWidget* viewport = form->Grid->viewport();

  // Column 2's right border dragged 40 pixels wider.
  const TRect header = form->Layout().CellRect(2, 0);
  // The point lies on the right edge of the heading cell, 20 pixels down, where a press takes hold
  // of the border.
  const QPoint border(header.Right, 20);
  // Set to true so that the drag can be seen to clear it: a changed column width counts as a
  // change to the document.
  DocumentSaved = true;
  const int widthBefore = form->width();
  QTest::mousePress(viewport, Qt::LeftButton, {}, border);
  // The move is built by hand so that it carries the left button as held down. No button caused
  // the event itself, hence NoButton before LeftButton.
  QMouseEvent move(QEvent::MouseMove, QPointF(border + QPoint(40, 0)),
                   viewport->mapToGlobal(QPointF(border + QPoint(40, 0))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, border + QPoint(40, 0));
  EXPECT_EQ(table.theDataLink(2)->ColWidth, header.Right - header.Left + 40);
  EXPECT_FALSE(DocumentSaved);
  // The window grows along with its column.
  EXPECT_GT(form->width(), widthBefore);

  // The wheel over the run numbers selects the next run.
  table.Grid.Selection = {1, 1, 2, 1};
  const QPoint runs = CellCentre(*form, 0, 1);
  // An angle of -120 is one notch of a usual wheel, turned down, which moves the selection of the
  // whole run from run 1 to run 2.
  QWheelEvent down(QPointF(runs), viewport->mapToGlobal(QPointF(runs)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &down);
  EXPECT_EQ((TRect{1, 2, 2, 2}), table.Grid.Selection);
}

}  // namespace
}  // namespace zol
