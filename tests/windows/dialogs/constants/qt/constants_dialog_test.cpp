// The Constants dialogs on screen, opened from the Options menu: a constant
// pasted and solved as a new user would, a constant added and given up
// again, and the size that the next opening takes.
#include "windows/dialogs/constants/qt/constants_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "info/constants.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

using ConstantsDialog = test::WindowedEquations;

// Emitting aboutToShow stands in for a user opening the menu, so that whatever updates the items
// runs before isEnabled is read. The trigger returns after the dialogs have been answered. A
// failed assertion leaves only this function, so callers check their own flags afterwards.
void OpenConstantsFromOptionsMenu(TZOL_D& main) {
  emit main.Menu().options->aboutToShow();
  ASSERT_TRUE(main.Menu().constants->isEnabled());
  main.Menu().constants->trigger();
}

// Rows here count from 0, unlike in ConstantsForm, because a QTableWidget keeps its headings apart
// from its rows. Returns -1 when the name is not found.
int RowOf(QTableWidget* grid, const QString& name) {
  for (int row = 0; row < grid->rowCount(); ++row)
    if (grid->item(row, 0)->text() == name) return row;
  return -1;
}

TEST_F(ConstantsDialog, ANewUserPastesGravityAndSolves) {
  SetText("F = 10*");
  // The paste goes in at the cursor, so it has to stand behind the "*".
  equations->Editor->moveCursor(QTextCursor::End);
  bool pasted = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TConstantDlg*>(&modal);
    // Closes other modal windows, and a second Constants dialog too, so that an unexpected one
    // cannot block the test.
    if (!dialog || pasted) {
      modal.close();
      return;
    }
    pasted = true;
    EXPECT_EQ(dialog->windowTitle(), "Constants");
    EXPECT_EQ(dialog->Grid->rowCount(), static_cast<int>(ConstantsList.size()));
    EXPECT_EQ(dialog->Grid->horizontalHeaderItem(3)->text(), "Units");
    const int g = RowOf(dialog->Grid, "g#");
    // Returns from the answer only, leaving the dialog unanswered for this call.
    ASSERT_GE(g, 0);
    EXPECT_EQ(dialog->Grid->item(g, 2)->text(), "9.807");
    EXPECT_EQ(dialog->Grid->item(g, 3)->text(), "m/s^2");
    EXPECT_FALSE(dialog->StoreBtn->isVisible());
    dialog->Grid->selectRow(g);
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "constants"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  OpenConstantsFromOptionsMenu(*main);
  ASSERT_TRUE(pasted);
  EXPECT_EQ(EquationsText, "F = 10*g#");
  main->Menu().solve->trigger();
  EXPECT_TRUE(SolveSucceeded) << ErrorState;
  for (const auto& alert : test::FakeUI().alerts) ADD_FAILURE() << alert.text;
  // The index found is used on MainBlock, so that block is made current before the lookup.
  CurrentBlock = MainBlock;
  const std::int32_t f = FindVariable("F");
  ASSERT_GT(f, 0);
  // The equation uses the full value of g#, 10 * 9.80665 = 98.0665, not the 9.807 shown in the
  // grid, which would give 98.07.
  EXPECT_NEAR(static_cast<double>(MainBlock->Variable[f]->Value), 98.0665, 1e-12);
}

TEST_F(ConstantsDialog, AnAddedConstantIsGoneAfterCancelAndTheSizeStays) {
  const std::vector<ConstantRec> atOpening = ConstantsList;
  // The answers go through three stages: the Constants dialog first requests Add, then the Add New
  // Constant dialog is filled and sets added, and then the Constants dialog is checked and
  // cancelled.
  bool added = false;
  bool addRequested = false;
  QSize closedSize;
  test::ModalAnswerer answer([&](QWidget& modal) {
    if (auto* add = dynamic_cast<TNewConstDlg*>(&modal)) {
      added = true;
      EXPECT_EQ(add->windowTitle(), "Add New Constant");
      EXPECT_FALSE(add->ConvertBtn->isEnabled());
      QTest::keyClicks(add->NameE, "len#");
      QTest::keyClicks(add->DescriptE, "A length");
      QTest::keyClicks(add->SIValueE, "1");
      QTest::keyClicks(add->SIUnitsE, "m");
      QTest::keyClicks(add->EngUnitsE, "ft");
      EXPECT_TRUE(add->ConvertBtn->isEnabled());
      QTest::mouseClick(add->ConvertBtn, Qt::LeftButton);
      EXPECT_EQ(add->EngValueE->text(), "3.280840E+00");
      // Goes to the string kind and back, so that OK is clicked with the value kind chosen again.
      add->StringB->click();
      EXPECT_FALSE(add->ValueBox->isVisible());
      add->ValueB->click();
      EXPECT_TRUE(test::SaveScreenshot(*add, "add-constant"));
      QTest::mouseClick(add->OKBtn, Qt::LeftButton);
      return;
    }
    auto* dialog = dynamic_cast<TConstantDlg*>(&modal);
    if (!dialog) {
      modal.close();
      return;
    }
    if (!added) {
      // Add opens its dialog from the loop, so that this answer returns
      // and the next one can fill it.
      if (!addRequested) QTimer::singleShot(0, dialog->AddBtn, &QPushButton::click);
      // Keeps a further call from queuing a second click while the add dialog is not up yet.
      addRequested = true;
      return;
    }
    EXPECT_EQ(dialog->Grid->rowCount(), static_cast<int>(atOpening.size()) + 1);
    EXPECT_EQ(dialog->Grid->currentRow(), dialog->Grid->rowCount() - 1);
    EXPECT_EQ(dialog->Grid->item(dialog->Grid->rowCount() - 1, 0)->text(), "len#");
    EXPECT_TRUE(dialog->StoreBtn->isVisible());
    EXPECT_FALSE(dialog->OKBtn->isVisible());
    EXPECT_EQ(dialog->CancelBtn->text(), "Cancel");
    dialog->resize(640, 360);
    dialog->Grid->setColumnWidth(0, 120);
    // Read back after the resize, as the layout may not grant exactly 640 by 360.
    closedSize = dialog->size();
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  });
  OpenConstantsFromOptionsMenu(*main);
  ASSERT_TRUE(added);
  EXPECT_EQ(ConstantsList, atOpening);

  // Built directly and not shown, so the size and column width must already be taken over on
  // construction.
  TConstantDlg again(main.get());
  EXPECT_EQ(again.size(), closedSize);
  EXPECT_EQ(again.Grid->columnWidth(0), 120);
}

}  // namespace
}  // namespace zol
