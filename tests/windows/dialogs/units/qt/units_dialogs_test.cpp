// The unit picker and the Unit Conversion Information dialog on screen,
// driven through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QTest>

#include "core/folders.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/units_table.h"
#include "units/default_units.h"
#include "windows/dialogs/units/qt/unit_conversion_dialog.h"
#include "windows/dialogs/units/qt/unit_list_dialog.h"

namespace zol {
namespace {

// Operates the unit picker and the unit conversion dialog through simulated clicks. The picker
// runs modally inside PickUnits, so its tests install answerers beforehand that act on the open
// window; the conversion dialog is shown without blocking and clicked directly. Results are read
// from the returned unit, the shared default list and the recorded clipboard. Clicks need a point
// within a list's viewport, which is why the row centre is taken from the item's visible
// rectangle.
QPoint RowCenter(QListWidget& list, int row) {
  return list.visualItemRect(list.item(row)).center();
}

TEST(UnitPicker, AddNewThenADoubleClickPastes) {
  test::EnsureQtApplication();
  DefaultUnitsList = {"m/s", "kPa", "C"};
  DefaultUnitsFileName = "SI_DefaultUnits.unt";
  // Lets the picker's answer act once. Later calls, also those with a picker opened again, return
  // without doing anything.
  int step = 0;
  // The input box opens while the picker's answer runs: a timer of its own.
  test::ModalAnswerer inputBox([&](QWidget& modal) {
    if (auto* input = dynamic_cast<QInputDialog*>(&modal)) {
      EXPECT_EQ("New Unit String", input->windowTitle());
      EXPECT_EQ("Enter a unit designation", input->labelText());
      // The blanks around the text are part of the test: the list must receive "J/kg" without
      // them.
      input->setTextValue("  J/kg ");
      input->accept();
    }
  });
  // A failed ASSERT in here ends just this callback, not the test.
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* picker = dynamic_cast<TSelUnitsDlg*>(&modal);
    if (!picker || step++ > 0) return;
    EXPECT_EQ("SI_DefaultUnits.unt", picker->windowTitle());
    EXPECT_FALSE(picker->ExitB->isEnabled());
    EXPECT_EQ("Add a new unit", picker->IncludeBtn->toolTip());
    // The click returns after the input box has been answered, so the new unit is in the list on
    // the next line.
    QTest::mouseClick(picker->IncludeBtn, Qt::LeftButton);
    ASSERT_EQ(4, picker->ListBox1->count());
    // Sorting ignores case: C, J/kg, kPa, m/s. The new unit therefore has index 1, and m/s moves
    // to 3.
    EXPECT_EQ("J/kg", picker->ListBox1->item(1)->text());
    EXPECT_TRUE(picker->ExitB->isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*picker, "unit-picker"));
    const int row = 3;  // m/s
    ASSERT_EQ("m/s", picker->ListBox1->item(row)->text());
    QTest::mouseClick(picker->ListBox1->viewport(), Qt::LeftButton, {},
                      RowCenter(*picker->ListBox1, row));
    // The single click selects the row; the double click then takes its unit and closes the
    // picker.
    QTest::mouseDClick(picker->ListBox1->viewport(), Qt::LeftButton, {},
                       RowCenter(*picker->ListBox1, row));
  });
  // Blocks until the picker closes, so both answerers must exist before this call.
  const std::optional<std::string> units = PickUnits(nullptr, QPoint(100, 100));
  ASSERT_TRUE(units.has_value());
  EXPECT_EQ("m/s", *units);
  EXPECT_EQ(4u, DefaultUnitsList.size());  // OK keeps the new entry
  EXPECT_TRUE(DefaultUnitsChanged);

  // Cancel keeps nothing.

  test::ModalAnswerer cancel([&](QWidget& modal) {
    if (auto* picker = dynamic_cast<TSelUnitsDlg*>(&modal)) {
      // Clears the picker's own copy of the list. After Cancel the shared list must still have its
      // four units, and no unit is returned.
      picker->Form.ClearAllClick();
      QTest::mouseClick(picker->CancelBtn, Qt::LeftButton);
    }
  });
  EXPECT_FALSE(PickUnits(nullptr, QPoint(100, 100)).has_value());
  EXPECT_EQ(4u, DefaultUnitsList.size());
}

// The lists the build puts into the data folder, as the start-up loads the
// one of the unit system.
TEST(UnitPicker, ListsTheShippedUnitsOfTheUnitSystem) {
  test::EnsureQtApplication();
  DataFolder = std::string(ZOL_BINARY_DIR) + "/data";
  for (const UnitType system : {SI, Eng}) {
    // The unit system has to be set before loading, because it decides which list is read.
    UnitSettings.Units = system;
    LoadDefaultUnitsList();
    const char* wanted = system == SI ? "kJ/kg-K" : "Btu/lbm-R";
    test::ModalAnswerer answer([&](QWidget& modal) {
      auto* picker = dynamic_cast<TSelUnitsDlg*>(&modal);
      if (!picker) return;
      EXPECT_GT(picker->ListBox1->count(), 40);
      EXPECT_FALSE(picker->ListBox1->findItems(wanted, Qt::MatchExactly).isEmpty()) << wanted;
      QApplication::processEvents();
      EXPECT_TRUE(test::SaveScreenshot(
          *picker, system == SI ? "unit-picker-si-list" : "unit-picker-english-list"));
      QTest::mouseClick(picker->CancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(PickUnits(nullptr, QPoint(100, 100)).has_value());
  }
  // The unit system is global, so it is set back for the tests that follow.
  UnitSettings.Units = SI;
}

TEST(UnitConversionDialog, LengthFactorsAndCopy) {
  test::EnsureQtApplication();
  test::LoadShippedUnitsTable();
  TConvertInfoDlg dialog;
  // Activation fails on an empty units table, so the shipped one is loaded before the dialog is
  // created.
  ASSERT_TRUE(dialog.FormActivate());
  EXPECT_EQ("Unit Conversion Information", dialog.windowTitle());
  EXPECT_EQ(ConvertInfoForm::SelectTwoText, dialog.ConvValue->text().toStdString());
  EXPECT_FALSE(dialog.CopyBtn->isEnabled());
  dialog.show();
  // The rows need their final positions on screen before their centres can be clicked.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
  // Matches the beginning of a row and takes the first hit. When nothing matches, the failure is
  // recorded and row 0 keeps the test running.
  const auto row = [](QListWidget& list, const QString& text) {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchStartsWith);
    EXPECT_FALSE(found.isEmpty()) << text.toStdString();
    return found.isEmpty() ? 0 : list.row(found.front());
  };
  const auto click = [](QListWidget& list, int r) {
    // A row outside the visible part has no clickable point in the viewport, so it is scrolled
    // into view first.
    list.scrollToItem(list.item(r));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCenter(list, r));
  };
  click(*dialog.DimensionBox, row(*dialog.DimensionBox, "Length"));
  click(*dialog.UnitsBox, row(*dialog.UnitsBox, "ft"));
  EXPECT_TRUE(dialog.CopyBtn->isEnabled());
  click(*dialog.UnitsBox, row(*dialog.UnitsBox, "m"));
  EXPECT_EQ("1 m = 3.2808399 ft", dialog.ConvValue->text().toStdString());
  EXPECT_EQ("1 ft = 0.3048 m", dialog.ConInvValue->text().toStdString());
  EXPECT_EQ(2, dialog.UnitsBox->selectedItems().size());
  // Copy takes a single unit; with two lines selected it is not clear which is meant, so it is
  // disabled.
  EXPECT_FALSE(dialog.CopyBtn->isEnabled());
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(dialog, "unit-conversion"));
  // Back to one line: Copy puts it on the clipboard and closes.
  click(*dialog.UnitsBox, row(*dialog.UnitsBox, "m"));
  // The second click on m deselected it, leaving ft alone and Copy available again.
  ASSERT_TRUE(dialog.CopyBtn->isEnabled());
  QTest::mouseClick(dialog.CopyBtn, Qt::LeftButton);
  EXPECT_EQ("ft", static_cast<RecordingUserInterface&>(UI()).clipboard.back());
  EXPECT_EQ(QDialog::Accepted, dialog.result());
}

}  // namespace
}  // namespace zol
