// The table windows' pop-up menus, editing keys, Edit menu answers, Sort and
// Paste Special dialogs and header drags, driven offscreen as a user drives
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QPainter>
#include <QTest>

#include "core/dialog_state.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/windows/tables/qt/table_window_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/tables/table_fixture.h"
#include "windows/tables/qt/lookup_paste_dialog.h"
#include "windows/tables/qt/sort_dialog.h"
#include "windows/tables/qt/table_window.h"

namespace zol {
namespace {

// Separators come back as "-", while an entry with empty text stays "", so one vector comparison
// checks the order, the grouping and the blank entries together.
std::vector<std::string> Captions(const QMenu& menu) {
  std::vector<std::string> captions;
  for (const QAction* action : menu.actions())
    captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return captions;
}

// The first entry whose text equals the caption exactly, case included, or null. Most callers use
// the result at once, so the caption has to suit the menu's present state: a border item reads
// "Add Border" or "Remove Border" depending on the row.
QAction* Item(const QMenu& menu, const char* caption) {
  for (QAction* action : menu.actions())
    if (action->text() == QString::fromLatin1(caption)) return action;
  return nullptr;
}

// The window with its open menus drawn over it, on a canvas that holds
// them whole.
QImage WithOpenMenus(QWidget& window, const std::vector<QMenu*>& menus) {
  // The area is in screen coordinates and grows by union with the menus, which may stick out past
  // the window. Subtracting its top left corner gives picture coordinates: with the window at x =
  // 100 and a menu at x = 80, the area starts at 80 and the window is drawn at x = 20.
  QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
  for (QMenu* menu : menus) area |= QRect(menu->pos(), menu->size());
  QImage picture(area.size(), QImage::Format_RGB32);
  picture.fill(Qt::darkGray);
  QPainter painter(&picture);
  painter.drawImage(window.mapToGlobal(QPoint(0, 0)) - area.topLeft(), window.grab().toImage());
  // Menus are painted in list order, so a submenu must come after its parent to lie on top of it.
  for (QMenu* menu : menus) painter.drawImage(menu->pos() - area.topLeft(), menu->grab().toImage());
  return picture;
}

// Adds right clicks and two ready-made table windows to the shared window fixture. The helpers
// return null when no menu opened, so a test can check for a menu's absence as well as its
// contents.
class TableMenus : public test::TableWindowFixture {
 protected:
  void TearDown() override {
    // Menus are top-level widgets, and a test may end with one still open, as WhichMenuOpens does.
    // They are closed before the base class takes the windows down.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(widget)) menu->close();
    TableWindowFixture::TearDown();
  }
  // A right click: the press, then the context-menu request it brings.
  QMenu* RightClick(TTableForm& form, std::int32_t col, std::int32_t row) {
    const QPoint at = CellCentre(form, col, row);
    QTest::mousePress(form.Grid->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(form.Grid->viewport(), Qt::RightButton, {}, at);
    return RequestMenu(form, col, row);
  }
  // The context-menu request alone (over the in-place editor the press
  // belongs to the editor).
  QMenu* RequestMenu(TTableForm& form, std::int32_t col, std::int32_t row) {
    const QPoint at = CellCentre(form, col, row);
    // Popup may still point to a menu from an earlier click. Only a pointer that has changed and a
    // menu that is visible count as an answer to this request.
    QMenu* before = form.Popup;
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, form.Grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(form.Grid->viewport(), &request);
    // Pending events run first, so that the menu's visibility is judged after it has had its
    // chance to show.
    QApplication::processEvents();
    return form.Popup != before && form.Popup && form.Popup->isVisible() ? form.Popup : nullptr;
  }
  // Parametric "Table 1" of 6 runs over X, Y, Z, W (X entered 1..6).
  TTableForm& SixRuns() {
    std::vector<SmallInt> vars;
    for (const char* name : {"X", "Y", "Z", "W"})
      vars.push_back(static_cast<SmallInt>(test::AddMainVariable(name)));
    TableForm& table = test::MakeParametricTable(6, vars, "Table 1");
    // Runs 1 to 6 receive 6, 5, 4, 3, 2, 1 in that order, so an ascending sort visibly changes the
    // column.
    test::EnterColumn(table, 1, {6, 5, 4, 3, 2, 1});
    TTableForm& form = *FormOf(ParametricKind);
    ShowAndSettle(form);
    return form;
  }
  // Lookup tables of 3 rows and 2 columns, cell (r, c) = 10 r + c.
  TTableForm& LookupTables(int count) {
    for (int i = 1; i <= count; ++i) {
      TableForm& table = test::MakeLookupTable(3, 2, "Table " + std::to_string(i));
      for (std::int32_t r = 1; r <= 3; ++r)
        for (std::int32_t c = 1; c <= 2; ++c) table.theDataLink(c)->Data[r] = 10 * r + c;
    }
    TTableForm& form = *FormOf(LookupKind);
    // One TableForm serves all the lookup tables and stands for whichever is shown. The loop made
    // the last table most recently, so the first is brought back, and the tabs are then matched to
    // it.
    form.Table()->ShowTable(1);
    form.SyncTabs();
    ShowAndSettle(form);
    return form;
  }
};

// Selections are written {left column, top row, right column, bottom row}, counted from 1. In cell
// positions, row 0 is the header and column 0 holds the run numbers.
TEST_F(TableMenus, WhichMenuOpens) {
  TTableForm& form = SixRuns();
  TableForm& table = *form.Table();
  // A header outside the selection: that column alone, every run.
  table.Grid.Selection = {1, 1, 2, 6};
  QMenu* menu = RightClick(form, 3, 0);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ((TRect{3, 1, 3, 6}), table.Grid.Selection);
  EXPECT_EQ(Captions(*menu), (std::vector<std::string>{
                                 "Alter Values", "Properties", "Sort", "Insert Column to the Left",
                                 "Insert Column to the Right", "Delete column"}));
  EXPECT_TRUE(Item(*menu, "Sort")->isEnabled());
  menu->close();

  // A data cell: the cell menu with its shortcuts; none over the editor.
  Click(form, CellCentre(form, 2, 3));
  menu = RightClick(form, 2, 3);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Captions(*menu),
            (std::vector<std::string>{"Cut", "Copy", "Copy (E-format)", "Copy with Headers",
                                      "Paste", "Alter Values", "Print Selection"}));
  EXPECT_EQ(Item(*menu, "Copy with Headers")->shortcut(), QKeySequence("Ctrl+H"));
  EXPECT_EQ(Item(*menu, "Cut")->shortcut(), QKeySequence("Ctrl+X"));
  EXPECT_TRUE(test::SaveScreenshot(WithOpenMenus(form, {menu}), "table-cell-menu"));
  menu->close();
  // Typing into the grid opens the in-place editor over the current cell, which the earlier click
  // set to column 2, row 3.
  QTest::keyClicks(form.Grid, "7");
  ASSERT_TRUE(form.Grid->Editor->isVisible());
  EXPECT_EQ(RequestMenu(form, 2, 3), nullptr);
  QTest::keyClick(form.Grid->Editor, Qt::Key_Escape);
  // The editor is closed and the pending edit dropped, so that the typed 7 does not carry over
  // into the steps below.
  form.Grid->CloseEditor();
  table.ClearPendingEdit();

  // A run number inside the selection keeps it; the border item reads by
  // row 6.
  table.Grid.Selection = {1, 4, 4, 6};
  table.ManageRowInfo();
  // RowInfo counts from 0, so entry 5 is run 6, the last selected run. The click lands on run 5,
  // yet the menu must offer "Remove Border", which shows that the caption follows the end of the
  // selection.
  table.RowInfo[5].Border = true;
  menu = RightClick(form, 0, 5);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ((TRect{1, 4, 4, 6}), table.Grid.Selection);
  EXPECT_EQ(Captions(*menu),
            (std::vector<std::string>{"Remove Border", "Background Color", "Insert Runs",
                                      "Delete Runs", "Clear Runs", "Show Sum"}));
  EXPECT_TRUE(Item(*menu, "Clear Runs")->isEnabled());
  EXPECT_TRUE(Item(*menu, "Show Sum")->isEnabled());
  menu->close();

  // From the keyboard the menu opens 20 pixels above the mouse.
  const QPoint mouse = form.Grid->viewport()->mapToGlobal(CellCentre(form, 2, 4));
  // The event carries the point (5, 5), far from the mouse, so the position check can tell which
  // of the two the menu follows.
  QCursor::setPos(mouse);
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                        form.Grid->viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form.Grid->viewport(), &key);
  ASSERT_NE(form.Popup, nullptr);
  // The position check below means something only if the platform really moved the cursor.
  ASSERT_EQ(QCursor::pos(), mouse);
  EXPECT_EQ(form.Popup->pos(), mouse - QPoint(0, 20));
  form.Popup->close();

  // The Arrays window opens no column menu from a header: the column
  // format dialog comes at once.
  TableNR[ArraysKind] = 3;
  // The row and column counts go into the shared arrays before NewTable, which is passed nothing
  // but the kind.
  TableNC[ArraysKind] = 2;
  NewTable(ArraysKind);
  TTableForm& arrays = *FormOf(ArraysKind);
  ShowAndSettle(arrays);
  EXPECT_TRUE(arrays.SortButton->isVisible());
  QString formatCaption;
  // The answerer must exist before the click: a modal dialog holds up the click's return until
  // something closes it. The caption is stored so it can be checked afterwards.
  test::ModalAnswerer cancel([&](QWidget& modal) {
    formatCaption = modal.windowTitle();
    modal.close();
  });
  EXPECT_EQ(RightClick(arrays, 1, 0), nullptr);
  EXPECT_EQ("Format Arrays Window Column 1", formatCaption);
  menu = RightClick(arrays, 0, 2);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(Item(*menu, "Insert Row(s)")->isEnabled());
  EXPECT_FALSE(Item(*menu, "Show Sum")->isEnabled());
}

TEST_F(TableMenus, RowBordersAndColours) {
  TTableForm& form = SixRuns();
  TableForm& table = *form.Table();
  table.Grid.Selection = {1, 4, 4, 6};
  // Set to true first, so that the false seen after the menu item must come from the item itself.
  DocumentSaved = true;
  QMenu* menu = RightClick(form, 0, 5);
  ASSERT_NE(menu, nullptr);
  Item(*menu, "Add Border")->trigger();
  // With runs 4 to 6 selected, entry 2 is run 3, just above the selection, and entry 5 is run 6,
  // its last. Borders are drawn at a row's bottom, so these two lines enclose the block.
  EXPECT_TRUE(table.RowInfo[2].Border);
  EXPECT_TRUE(table.RowInfo[5].Border);
  EXPECT_FALSE(DocumentSaved);

  table.Grid.Selection = {1, 2, 4, 3};
  menu = RightClick(form, 0, 2);
  ASSERT_NE(menu, nullptr);
  QMenu* colors = Item(*menu, "Background Color")->menu();
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(Captions(*colors), (std::vector<std::string>{"None", "White", "Aqua", "Gray", "Yellow",
                                                         "", "", "", "Lime"}));
  EXPECT_TRUE(colors->actions()[0]->icon().isNull());
  // "Lime" shows the buff swatch.
  const QImage lime = colors->actions()[8]->icon().pixmap(16, 16).toImage();
  // The middle of the 16 by 16 icon is sampled, clear of any frame at its edges.
  EXPECT_EQ(lime.pixelColor(8, 8), QColor(255, 255, 206));
  // Opening the submenu marks nothing changed.
  DocumentSaved = true;
  colors->popup(
      menu->mapToGlobal(menu->actionGeometry(Item(*menu, "Background Color")).topRight()));
  QApplication::processEvents();
  EXPECT_TRUE(DocumentSaved);
  EXPECT_TRUE(test::SaveScreenshot(WithOpenMenus(form, {menu, colors}), "table-row-menu"));
  Item(*colors, "Yellow")->trigger();
  // Runs 2 and 3 are entries 1 and 2. "Yellow" is at position 4 in the submenu but is stored as 3,
  // one less than its position.
  EXPECT_EQ(3, table.RowInfo[1].ColorNo);
  EXPECT_EQ(3, table.RowInfo[2].ColorNo);
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(TableMenus, SortFromTheColumnMenu) {
  TTableForm& form = SixRuns();
  TableForm& table = *form.Table();
  bool seen = false;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TSortForm*>(&modal);
    // Any other modal window is passed over, and the flag later proves that the sort dialog itself
    // was met. Without it the expectations in here could be skipped unnoticed.
    if (!dialog) return;
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), "Sort X in Table 1");
    EXPECT_EQ(dialog->TopSpin->value(), 1);
    EXPECT_EQ(dialog->BotSpin->value(), 6);
    EXPECT_TRUE(dialog->Ascending->isChecked());
    EXPECT_TRUE(dialog->AllColumns->isChecked());
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "table-sort-dialog"));
    dialog->TopSpin->setValue(2);
    dialog->BotSpin->setValue(5);
    dialog->OKBtn->click();
  });
  QMenu* menu = RightClick(form, 1, 0);
  ASSERT_NE(menu, nullptr);
  Item(*menu, "Sort")->trigger();
  ASSERT_TRUE(seen);
  std::vector<Extended> x;
  for (std::int32_t r = 1; r <= 6; ++r) x.push_back(table.theDataLink(1)->Data[r]);
  // Sorting is limited to runs 2 to 5: their 5, 4, 3, 2 become 2, 3, 4, 5, while the 6 in run 1
  // and the 1 in run 6 stay put.
  EXPECT_EQ(x, (std::vector<Extended>{6, 2, 3, 4, 5, 1}));
}

TEST_F(TableMenus, PasteSpecialFromTheLookupCorner) {
  TTableForm& form = LookupTables(1);
  TableForm& table = *form.Table();
  test::FakeUI().clipboard = {"T\tP\r\nC\tkPa\r\n1\t2"};
  // The grid is painted with text already on the clipboard before the box's rectangle is read, so
  // that the layout reflects that text. An empty rectangle would leave nothing to click.
  form.Grid->viewport()->repaint();
  const TRect box = form.Layout().PasteSpecialRect;
  ASSERT_GT(box.Right, box.Left);
  bool seen = false;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TLookupTablePaste*>(&modal);
    if (!dialog) return;
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), "Paste Special into Lookup Table");
    EXPECT_EQ(dialog->RowEdit->value(), 1);
    EXPECT_EQ(dialog->RowEdit->maximum(), 99999999);
    EXPECT_TRUE(dialog->OptionsRG[0]->isChecked());
    EXPECT_TRUE(DialogActive);
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "paste-special-dialog"));
    dialog->OptionsRG[2]->setChecked(true);
    dialog->OKBtn->click();
  });
  Click(form, {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
  ASSERT_TRUE(seen);
  EXPECT_FALSE(DialogActive);
  // With the third option, the clipboard's first line gives the names and its second the units,
  // joined as name, carriage return, bracketed unit. The third line, 1 and 2, becomes data row 1.
  EXPECT_EQ(table.theDataLink(1)->Title, "T\r[C]");
  EXPECT_EQ(table.theDataLink(2)->Title, "P\r[kPa]");
  EXPECT_EQ(table.theDataLink(1)->Data[1], 1);
  EXPECT_EQ(table.theDataLink(2)->Data[1], 2);
}

TEST_F(TableMenus, DraggingAHeaderMovesItsColumn) {
  TTableForm& form = SixRuns();
  TableForm& table = *form.Table();
  const QPoint from = CellCentre(form, 1, 0), to = CellCentre(form, 4, 0);
  QTest::mousePress(form.Grid->viewport(), Qt::LeftButton, {}, from);
  // The move between press and release is what makes this a drag and not a click on the header.
  QTest::mouseMove(form.Grid->viewport(), to);
  QTest::mouseRelease(form.Grid->viewport(), Qt::LeftButton, {}, to);
  QApplication::processEvents();
  std::string order;
  // The order is read from the linked columns themselves, not from the drawn headers. Moving the
  // first column to position 4 shifts the other three one place left.
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) order += link->Title;
  EXPECT_EQ(order, "YZWX");
  EXPECT_EQ(table.Grid.Selection.Left, 4);
  EXPECT_EQ(table.Grid.Selection.Right, 4);
}

TEST_F(TableMenus, EditKeysAndTheEditMenu) {
  TTableForm& form = LookupTables(1);
  TableForm& table = *form.Table();
  // Select All, through the Edit menu.
  FrontWindow = &form;
  // The items are brought up to date for the front window before one is triggered, because Qt
  // ignores a trigger on a disabled action.
  main->UpdateEditingItems();
  main->Menu().selectAll->trigger();
  EXPECT_EQ((TRect{1, 1, 2, 3}), table.Grid.Selection);
  main->UpdateEditingItems();
  EXPECT_TRUE(main->Menu().copy->isEnabled());

  // Ctrl+C copies; Ctrl+X cuts in the exponential format; Ctrl+Z undoes.
  form.Grid->setFocus();
  QTest::keyClick(form.Grid, Qt::Key_C, Qt::ControlModifier);
  // Cells are parted by tabs and rows by CR LF, with no line end after the last row.
  EXPECT_EQ(test::FakeUI().clipboard.back(), "11\t12\r\n21\t22\r\n31\t32");
  table.Grid.Selection = {1, 1, 1, 2};
  QTest::keyClick(form.Grid, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(test::FakeUI().clipboard.back(), "1.10000000000E+01\r\n2.10000000000E+01");
  EXPECT_EQ(table.theDataLink(1)->Data[2], UnsetValue);
  main->UpdateEditingItems();
  EXPECT_TRUE(main->Menu().undo->isEnabled());
  EXPECT_TRUE(main->Menu().paste->isEnabled());
  // After a key in the grid the Edit menu's Delete stays off for cells: the
  // Delete key is the grid's own.
  EXPECT_FALSE(main->Menu().clear->isEnabled());
  QTest::keyClick(form.Grid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(table.theDataLink(1)->Data[2], 21);
  // Ctrl+V pastes at the current cell; the Edit menu's Paste does the same.
  table.Grid.Selection = {2, 1, 2, 1};
  QTest::keyClick(form.Grid, Qt::Key_V, Qt::ControlModifier);
  // The cut text, still in exponential format, is read back as numbers: 11 and 21 fill column 2
  // downwards from the current cell.
  EXPECT_EQ(table.theDataLink(2)->Data[1], 11);
  EXPECT_EQ(table.theDataLink(2)->Data[2], 21);
  table.Grid.Selection = {1, 3, 1, 3};
  test::FakeUI().clipboard = {"5"};
  main->UpdateEditingItems();
  main->Menu().paste->trigger();
  EXPECT_EQ(table.theDataLink(1)->Data[3], 5);
}

// The Delete key belongs to the grid: it clears the selection's rows once,
// and where nothing may be cleared it keeps the selection, which the Edit
// menu's Delete removes.
TEST_F(TableMenus, TheDeleteKeyIsTheGrids) {
  TTableForm& form = LookupTables(1);
  TableForm& table = *form.Table();
  table.Grid.Selection = {1, 1, 2, 2};
  FrontWindow = &form;
  main->UpdateEditingItems();
  EXPECT_EQ(main->Menu().clear->text(), "&Delete Rows");
  form.Grid->setFocus();
  QTest::keyClick(form.Grid, Qt::Key_Delete);
  // Rows 1 and 2 go and one of three remains; the old row 3, which starts with 31, moves up to row
  // 1. A second deletion for the same key press would upset this count.
  EXPECT_EQ(TableNR[LookupKind], 1);
  EXPECT_EQ(table.theDataLink(1)->Data[1], 31);

  TableNR[ArraysKind] = 3;
  TableNC[ArraysKind] = 2;
  NewTable(ArraysKind);
  TTableForm& arrays = *FormOf(ArraysKind);
  ShowAndSettle(arrays);
  TableForm& shown = *arrays.Table();
  shown.theDataLink(1)->Data[1] = 5;
  shown.Grid.Selection = {1, 1, 2, 2};
  arrays.Grid->setFocus();
  QTest::keyClick(arrays.Grid, Qt::Key_Delete);
  EXPECT_EQ((TRect{1, 1, 2, 2}), shown.Grid.Selection);
  EXPECT_EQ(shown.theDataLink(1)->Data[1], 5);
  FrontWindow = &arrays;
  main->UpdateEditingItems();
  EXPECT_FALSE(main->Menu().clear->isEnabled());
  // The command is called directly because the menu item is disabled. All four edges at -1 mean
  // that nothing is selected.
  arrays.Edit(EditCommand::Delete);
  EXPECT_EQ((TRect{-1, -1, -1, -1}), shown.Grid.Selection);
}

TEST_F(TableMenus, ANewUserCopiesBetweenTablesAndUndoes) {
  TTableForm& form = LookupTables(2);
  TableForm& table = *form.Table();
  Click(form, CellCentre(form, 1, 1));
  Click(form, CellCentre(form, 2, 3), Qt::ShiftModifier);
  EXPECT_EQ((TRect{1, 1, 2, 3}), table.Grid.Selection);
  QTest::keyClick(form.Grid, Qt::Key_C, Qt::ControlModifier);

  // The second tab, row 2, column 1: Ctrl+V asks once to add rows.
  QTest::mouseClick(form.TabControl1, Qt::LeftButton, {}, form.TabControl1->tabRect(1).center());
  QApplication::processEvents();
  ASSERT_EQ(table.MultipleTableID, 2);
  ShowAndSettle(form);
  Click(form, CellCentre(form, 1, 2));
  // The answer is queued before the paste, which asks its question while the key press is still
  // being handled.
  test::FakeUI().answers = {mrYes};
  form.Grid->setFocus();
  QTest::keyClick(form.Grid, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "The number of rows of data on the clipboard is greater than the number of rows in "
            "the table.  Do you wish to add rows to the table?");
  // Three copied rows placed from row 2 need rows 2 to 4, one more than the table has. Row 2 then
  // holds 11 and 12, and row 4 holds 31 and 32.
  EXPECT_EQ(TableNR[LookupKind], 4);
  for (std::int32_t r = 2; r <= 4; ++r) {
    EXPECT_EQ(table.theDataLink(1)->Data[r], 10 * (r - 1) + 1);
    EXPECT_EQ(table.theDataLink(2)->Data[r], 10 * (r - 1) + 2);
  }
  QTest::keyClick(form.Grid, Qt::Key_Z, Qt::ControlModifier);
  // One undo takes back both the added row and the overwritten values: row 2 starts with 21 again.
  EXPECT_EQ(TableNR[LookupKind], 3);
  EXPECT_EQ(table.theDataLink(1)->Data[2], 21);

  // Row 2's number: "Add Border", then the yellow colour.
  QMenu* menu = RightClick(form, 0, 2);
  ASSERT_NE(menu, nullptr);
  Item(*menu, "Add Border")->trigger();
  menu = RightClick(form, 0, 2);
  ASSERT_NE(menu, nullptr);
  Item(*Item(*menu, "Background Color")->menu(), "Yellow")->trigger();
  // DrawCell describes how the cell would be drawn, so the fill and the border mark can be checked
  // as values without comparing pixels.
  const TableCellDrawing cell = form.Layout().DrawCell(1, 2, false);
  EXPECT_EQ(cell.Fill, (RgbColor{255, 255, 0}));
  ASSERT_FALSE(cell.Marks.empty());
  EXPECT_EQ(cell.Marks[0].Kind, TableMarkKind::BottomBorder);
  form.Grid->viewport()->repaint();
  EXPECT_TRUE(test::SaveScreenshot(form, "table-row-border-colour"));
}

}  // namespace
}  // namespace zol
