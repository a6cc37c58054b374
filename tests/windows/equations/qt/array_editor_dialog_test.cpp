// The Array Editor on screen as a new user tries it: an array named P with
// three values goes into the Equations window as its block, and F2 solves
// its elements.
#include "windows/equations/qt/array_editor_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/equations_text.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/qt_application.h"
#include "windows/equations/qt/equation_form.h"

namespace zol {
namespace {

using ArrayEditorDialog = test::WindowedEquations;

TEST_F(ArrayEditorDialog, AnArrayTypedInTheGridIsSolved) {
  SetText("a = 1");
  bool checked = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TInsertArrayDlg*>(&modal);
    if (!dialog) {
      modal.close();
      return;
    }
    EXPECT_EQ(dialog->windowTitle(), "Array Editor");
    EXPECT_EQ(dialog->HelpContext, 220);
    EXPECT_EQ(dialog->ArrayNameList->itemText(0), "-> Enter Array Name");
    EXPECT_EQ(dialog->Grid->rowCount(), 10);
    EXPECT_EQ(dialog->Grid->columnCount(), 1);
    EXPECT_TRUE(dialog->UseArrayNotation->isChecked());
    EXPECT_EQ(dialog->Grid->verticalHeaderItem(0)->text(), "  Row 1");
    dialog->ArrayNameList->setEditText("P");
    dialog->RowEdit->setValue(3);
    for (int r = 0; r < 3; ++r) dialog->Grid->item(r, 0)->setText(QString::number(r + 1));
    EXPECT_EQ(dialog->Grid->horizontalHeaderItem(0)->text(), "P[i]");
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "array-editor"));
    checked = true;
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(OpenArrayEditor(main.get()));
  ASSERT_TRUE(checked);
  std::string text;
  std::vector<HighlightRun> highlights;
  WindowOf<EquationsWindow>().GetContent(text, highlights);
  EXPECT_EQ(text, "a = 1\r\n{Array P}\r\nP[1..3]=[1,2,3]\r\n{Array P end}");

  // F2 reaches the main window's Solve once it is active again.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  equations->ShowInFront();
  equations->Editor->setFocus();
  QTest::keyClick(equations->Editor, Qt::Key_F2);
  QApplication::processEvents();
  CurrentBlock = MainBlock;
  for (int i = 1; i <= 3; ++i) {
    const std::int32_t n = FindVariable("P[" + std::to_string(i) + "]");
    ASSERT_GT(n, 0) << i;
    EXPECT_EQ(MainBlock->Variable[n]->Value, i);
  }
}

}  // namespace
}  // namespace zol
