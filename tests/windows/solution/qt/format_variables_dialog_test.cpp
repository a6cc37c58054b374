// "Format Selected Variables" on screen, tried as a new user would: x of a
// solved model formatted through the Solution window's opener, shown in
// bold red with two decimals, and back again through the undo entries.
#include "windows/solution/qt/format_variables_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/golden_image.h"
#include "windows/solution/qt/solution_form.h"

namespace zol {
namespace {

// Runs the real format dialog inside the windowed program. A text is set in the editor and solved
// with F2, then the dialog is opened from the Solution or the Equations window. The dialog is
// modal and holds up its opener, so a ModalAnswerer made beforehand operates it from a callback
// and clicks OK. Once the opener returns, the tests read the drawn items or the variable's record
// to see what was applied.
class FormatVariables : public test::WindowedEquations {
 protected:
  // The base class must set up first, as it provides the main window in whose slot the Solution
  // window is found.
  void SetUp() override {
    WindowedEquations::SetUp();
    solution = dynamic_cast<TSolutionForm*>(main->FormInSlot(SolutionWindowSlot));
    ASSERT_NE(solution, nullptr);
  }
  // The drawn pieces of the cell of x's value.
  const SolutionItem* ValueItem() {
    // Laying out again first makes the items reflect the current formats. The pointer leads into
    // View.Items, so the tests fetch it anew after each change.
    solution->Relayout();
    for (const SolutionItem& item : solution->View.Items)
      if (item.Kind == SolutionItemKind::Text && item.Text.starts_with(" = ")) return &item;
    return nullptr;
  }
  // The open list of a colour box as a picture.
  static QImage OpenList(ColorListBox& box) {
    // The list has to be open and its events processed before it can be grabbed, and the picture
    // is taken before the list closes.
    box.showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = box.view();
    const QImage image = list->viewport()->grab().toImage();
    box.hidePopup();
    return image;
  }
  TSolutionForm* solution = nullptr;
};

TEST_F(FormatVariables, FixedTwoDigitsBoldRedAndUndo) {
  SetText("x = 3 [m]");
  QTest::keyClick(equations->Editor, Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  ASSERT_NE(nullptr, ValueItem());
  EXPECT_EQ(" = 3 ", ValueItem()->Text);

  // Keeps the callback from running its steps twice, and afterwards proves that the dialog really
  // appeared.
  bool checked = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFormatSolnDlg*>(&modal);
    if (!dialog || checked) return;
    checked = true;
    EXPECT_EQ("Format Selected Variables", dialog->windowTitle());
    EXPECT_EQ("m", dialog->Unitstr->text());
    EXPECT_FALSE(dialog->ComplexStyleBox->isVisible());
    EXPECT_TRUE(dialog->KeyVariableCB->isVisible());
    EXPECT_FALSE(dialog->DigitBox->isEnabled());  // Auto format
    QTest::mouseClick(dialog->Stylebox, Qt::LeftButton);
    ASSERT_TRUE(dialog->StylePopUp->isVisible());
    EXPECT_TRUE(dialog->StylePopUp->actions()[0]->isChecked());
    // Triggering an action from code does not close its menu as a click would, so each menu is
    // hidden by hand before the next box is clicked.
    dialog->StylePopUp->actions()[1]->trigger();  // Fixed decimal
    dialog->StylePopUp->hide();
    QTest::mouseClick(dialog->DigitBox, Qt::LeftButton);
    ASSERT_TRUE(dialog->DigitPopUp->isVisible());
    dialog->DigitPopUp->actions()[2]->trigger();
    dialog->DigitPopUp->hide();
    QTest::mouseClick(dialog->HiliteBox, Qt::LeftButton);
    // Actions are counted by their place in the menu, which differs from the code the model takes:
    // Bold is action 2 here, but 3 in HiliteMenuClick.
    dialog->HilitePopup->actions()[2]->trigger();  // Bold
    dialog->HilitePopup->hide();
    dialog->FColorBox->setCurrentIndex(2);  // red
    EXPECT_EQ("Fixed decimal", dialog->Stylebox->text());
    EXPECT_EQ("2", dialog->DigitBox->text());
    EXPECT_EQ("Bold", dialog->HiliteBox->text());
    EXPECT_TRUE(test::MatchesGolden(OpenList(*dialog->FColorBox), "format-variables-fg"));
    EXPECT_TRUE(test::MatchesGolden(OpenList(*dialog->BColorBox), "format-variables-bg"));
    // Lets pending repaints finish so that the screenshot shows the chosen values.
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "format-variables"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  CurrentBlock = MainBlock;
  // Returns only after the callback has clicked OK, so the checks below see the applied format.
  ASSERT_TRUE(FormatSolutionVariable(*solution, MainBlock, FindVariable("x")));
  ASSERT_TRUE(checked);
  EXPECT_FALSE(DocumentSaved);
  const SolutionItem* value = ValueItem();
  ASSERT_NE(nullptr, value);
  // Two fixed decimals turn 3 into 3.00; the blanks around it belong to the drawn text.
  EXPECT_EQ(" = 3.00 ", value->Text);
  EXPECT_EQ(SolutionFont::Bold, value->Font);
  EXPECT_EQ((RgbColor{255, 0, 0}), value->Color);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "format-variables-solution"));

  // The Solution window's Undo swaps the entries back.
  SwapFormatBackups();
  // The swap changes only the records; the layout done by ValueItem brings the former look back to
  // the window.
  value = ValueItem();
  ASSERT_NE(nullptr, value);
  EXPECT_EQ(" = 3 ", value->Text);
  EXPECT_EQ(SolutionFont::Normal, value->Font);
}

TEST_F(FormatVariables, TheEquationsWindowHidesTheHighlight) {
  SetText("x = 3 [m]");
  QTest::keyClick(equations->Editor, Qt::Key_F2);
  QApplication::processEvents();
  bool checked = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFormatSolnDlg*>(&modal);
    if (!dialog || checked) return;
    checked = true;
    // Opened from the Equations window, the dialog is titled with the variable's name and offers
    // units but no highlight or colours.
    EXPECT_EQ("x", dialog->windowTitle());
    EXPECT_FALSE(dialog->HiliteBox->isVisible());
    EXPECT_FALSE(dialog->FColorBox->isVisible());
    EXPECT_TRUE(dialog->Unitstr->isVisible());
    dialog->Unitstr->setText("kJ / kg");
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  // "Variable Info" on the selected name.
  equations->Editor->selectAll();
  QTextCursor cursor = equations->Editor->textCursor();
  cursor.setPosition(0);
  // Selects just the first character, which is the whole name x in "x = 3 [m]".
  cursor.setPosition(1, QTextCursor::KeepAnchor);
  equations->Editor->setTextCursor(cursor);
  equations->VariableInfo1Click();
  ASSERT_TRUE(checked);
  CurrentBlock = MainBlock;
  // The typed blanks around the slash are stored as B7 bytes, as in the model's own test.
  EXPECT_EQ("kJ\xB7/\xB7kg", MainBlock->Variable[FindVariable("x")]->Units);
}

}  // namespace
}  // namespace zol
