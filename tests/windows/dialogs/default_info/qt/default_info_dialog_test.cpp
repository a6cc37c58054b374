// The Default Variable Information dialog on screen: its grid and menus,
// and a guess typed for T that a new variable T2 then takes.
#include "windows/dialogs/default_info/qt/default_info_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/qt_application.h"
#include "windows/tables/new_table_dialog.h"

namespace zol {
namespace {

using DefaultInfoDialog = test::WindowedEquations;

TEST_F(DefaultInfoDialog, AGuessForTGoesToNewVariables) {
  bool checked = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TDVarInfoDlg*>(&modal);
    if (!dialog) {
      modal.close();
      return;
    }
    EXPECT_EQ(dialog->windowTitle(), "Default Variable Information");
    EXPECT_EQ(dialog->HelpContext, 39);
    ASSERT_EQ(dialog->Grid->rowCount(), 26);
    ASSERT_EQ(dialog->Grid->columnCount(), 7);
    const int t = 'T' - 'A';
    EXPECT_EQ(dialog->Grid->item(t, 0)->text(), "T");
    EXPECT_EQ(dialog->Grid->item(t, 4)->text(), "A");
    EXPECT_FALSE(dialog->Grid->item(t, 4)->flags() & Qt::ItemIsEditable);
    // The style menu opens with the entry's style checked.
    dialog->GridMouseDown(t, 4);
    EXPECT_TRUE(dialog->StyleMenu->isVisible());
    EXPECT_TRUE(dialog->StyleMenu->actions()[0]->isChecked());
    dialog->StyleMenu->hide();
    dialog->Grid->item(t, 1)->setText("300");
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "default-variable-info"));
    checked = true;
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(OpenDefaultInfo(main.get()));
  ASSERT_TRUE(checked);
  SetText("T2 = 2*a\na = 150");
  ASSERT_TRUE(CompileForNewTable());
  CurrentBlock = MainBlock;
  EXPECT_EQ(MainBlock->Variable[FindVariable("T2")]->Guess, 300);
}

}  // namespace
}  // namespace zol
