// The table column format dialog on screen, opened from a solved
// Parametric table's column header as a user opens it.
#include "windows/tables/qt/format_column_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "core/alerts.h"
#include "tests/support/fixture.h"
#include "tests/support/golden_image.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/qt/table_window_fixture.h"

namespace zol {
namespace {

using FormatColumn = test::TableWindowFixture;

// Opens the column format dialog through the Properties item of the header's popup menu, changes
// style, decimals, position and colour, and checks the table after OK. The answerer stands ready
// before the item is triggered, because the trigger comes back after the modal dialog has closed.
// What the callback sets in the dialog reaches the table with OK, so the column is examined at the
// very end.
TEST_F(FormatColumn, StatisticsStyleAndPositionOfAParametricColumn) {
  TTableForm* form = SolvedParamTable();
  ASSERT_NE(nullptr, form);
  bool checked = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFormatTableDlg*>(&modal);
    // checked is set at the start, so a second call for the same dialog returns at once and does
    // not work its controls twice.
    if (!dialog || checked) return;
    checked = true;
    EXPECT_EQ("Format Parametric Table Column 2", dialog->windowTitle());
    EXPECT_FALSE(dialog->Title->isEnabled());
    EXPECT_TRUE(dialog->DeleteBtn->isVisible());
    // Column 2 holds 2, 4 and 6: the sum is 12, the mean 4, and the deviation the root of (4 + 0 +
    // 4) / 2, which is 2, dividing by one less than the count.
    EXPECT_EQ("12", dialog->Sum->text());
    EXPECT_EQ("4", dialog->Average->text());
    EXPECT_EQ("2", dialog->StdDev->text());
    EXPECT_EQ("2", dialog->Minimum->text());
    EXPECT_EQ("6", dialog->Maximum->text());
    QTest::mouseClick(dialog->Stylebox, Qt::LeftButton);
    ASSERT_TRUE(dialog->StyleMenu->isVisible());
    EXPECT_EQ(6, dialog->StyleMenu->actions().size());           // no Hidden here
    EXPECT_FALSE(dialog->StyleMenu->actions()[5]->isEnabled());  // String
    dialog->StyleMenu->actions()[1]->trigger();                  // Fixed decimal
    dialog->StyleMenu->hide();
    QTest::mouseClick(dialog->DigitBox, Qt::LeftButton);
    dialog->DigitMenu->actions()[3]->trigger();
    dialog->DigitMenu->hide();
    EXPECT_EQ("Format: 2.000", dialog->FormatGroup->title());
    // The statistics take on the new format at once, before OK.
    EXPECT_EQ("12.000", dialog->Sum->text());
    // The position: typed beyond the last column, held to it.
    dialog->ColEdit->selectAll();
    // With the old text selected, the typed digits replace it instead of being added to it.
    QTest::keyClicks(dialog->ColEdit, "99");
    EXPECT_EQ(2, dialog->Form.Position);
    // Counts down from the held position 2, not from the typed 99.
    QTest::mouseClick(dialog->SpinColDown, Qt::LeftButton);
    EXPECT_EQ("1", dialog->ColEdit->text());
    // The list must be open and painted before its viewport can be grabbed for the comparison.
    dialog->ColorBox->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(test::MatchesGolden(dialog->ColorBox->view()->viewport()->grab().toImage(),
                                    "format-column-colors"));
    dialog->ColorBox->hidePopup();
    dialog->ColorBox->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "format-column"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  TableForm& table = *TableWindows[ParametricKind];
  form->GridContextPopup(CellCentre(*form, 2, 0), false);
  ASSERT_NE(nullptr, form->Popup);
  QAction* properties = nullptr;
  // Found by its text, so the test does not depend on the item's place in the menu.
  for (QAction* item : form->Popup->actions())
    if (item->text() == "Properties") properties = item;
  ASSERT_NE(nullptr, properties);
  ASSERT_TRUE(properties->isEnabled());
  // The menu is closed first, so that it does not stand open beside the modal dialog.
  form->Popup->hide();
  properties->trigger();
  ASSERT_TRUE(checked);
  // Y moved to column 1, in yellow, with three decimals.
  TDataLink& first = test::TableColumn(table, 1);
  EXPECT_EQ(3, first.BackColorIndex);
  // Run 3 of the moved column: Y is 2 * 3, shown with the three decimals chosen.
  EXPECT_EQ("6.000", test::CellText(table, 3, 1));
}

}  // namespace
}  // namespace zol
