// The text item dialog and the hot-area dialog on screen, driven through
// their widgets offscreen.
#include "windows/diagram/qt/item_dialogs.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "compiler/variables.h"
#include "core/model.h"
#include "core/rich_text.h"
#include "core/sounds.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/qt/diagram_rich_edit.h"

namespace zol {
namespace {

// Checks that what a user does in the text item and hot area dialogs ends up in the global diagram
// data. A test fills the lists it needs, builds the dialog object, calls FormActivate on it and
// only then lays the view over it, so the view opens on activated state. A null item starts a new
// text item, and an existing one is edited in place. Results are read from Diagram, DiagramObjects
// and MainBlock, which are shared by all tests; SetUp therefore makes a new main block, and
// TearDown empties the diagram lists.
class ItemDialogsViewTest : public ::testing::Test {
 protected:
  // Members are built before SetUp runs, so constructing the model must not depend on the Qt
  // application that SetUp ensures.
  DiagramModel model;
  void SetUp() override {
    test::EnsureQtApplication();
    BlockList.clear();
    CreateMainBlock();
    // The hot area test checks only that some sound was played, so sounds left from an earlier
    // test would make it pass wrongly.
    test::FakeUI().sounds.clear();
    LastBeepTime = 0;
  }
  void TearDown() override {
    Diagram.TextList.clear();
    Diagram.HotAreaList.clear();
    DiagramObjects.ObjectList.clear();
  }
  // Creates a variable, takes NVars as its number because the new one is the last, and appends it
  // to the alphabetical index. Nothing is sorted here, so callers must add names in alphabetical
  // order, as with x and then y.
  SmallInt Listed(const std::string& name, Extended value) {
    CreateVariable(name);
    const SmallInt varNo = MainBlock->NVars;
    MainBlock->Variable[varNo]->Value = value;
    MainBlock->Variable[varNo]->InUse = 1;
    auto& alpha = MainBlock->AlphaVar;
    // The index must be long enough before it is written by position. The count is raised before
    // the write, so with a count of 0 the first entry goes to slot 1 and slot 0 stays unused.
    if (alpha.size() < 12001) alpha.resize(12001);
    alpha[static_cast<std::size_t>(++MainBlock->NAlphaVar)] = varNo;
    return varNo;
  }
};

TEST_F(ItemDialogsViewTest, ANewSliderInputIsMadeThroughTheWidgets) {
  const SmallInt x = Listed("x", 3);
  Listed("y", 6);
  TDiagTextDlg dialog(model, model.MainWindow(), nullptr);
  dialog.FormActivate();
  TDiagTextDlgForm view(dialog);
  test::ShowAndSettle(view);
  EXPECT_TRUE(view.TextEdit->isVisible());
  EXPECT_EQ(view.Apply->text(), QStringLiteral("New"));
  test::ClickBox(view.InputRB);
  EXPECT_TRUE(view.ListBox1->isVisible());
  EXPECT_FALSE(view.TextEdit->isVisible());
  // The entry for making a new string variable comes last, so row 0 is an ordinary variable: x, as
  // the VarNo check at the end confirms.
  EXPECT_EQ(view.ListBox1->item(view.ListBox1->count() - 1)->text(),
            QStringLiteral("*** New String Variable ***"));
  test::ClickListRow(view.ListBox1, 0);
  // Taken before the slider box opens, so the move can be measured against the box's own height.
  const int okTop = view.OKBtn->y();
  test::ClickBox(view.SliderCB);
  ASSERT_TRUE(view.SliderBox->isVisible());
  // The buttons make room for the slider box below it.
  EXPECT_EQ(view.OKBtn->y(), okTop + view.SliderBox->height());
  EXPECT_GT(view.OKBtn->y(), view.SliderBox->geometry().bottom());
  EXPECT_EQ(view.CancelBtn->y(), view.OKBtn->y());
  EXPECT_GT(view.height(), view.OKBtn->geometry().bottom());
  EXPECT_EQ(view.TabEdit->y(), view.SliderCB->y() + 18);
  // A name underlines the labels of what it binds.
  EXPECT_FALSE(view.LeftLabel->font().underline());
  QTest::keyClicks(view.NameEdit, QStringLiteral("Pump"));
  for (QWidget* label : std::initializer_list<QWidget*>{view.LeftLabel, view.TopLabel,
                                                        view.ColorLabel, view.HideB, view.textL})
    EXPECT_TRUE(label->font().underline());
  // Emptying the name must undo the underlining, so the labels follow the field's current text and
  // not just the first key.
  view.NameEdit->selectAll();
  QTest::keyClick(view.NameEdit, Qt::Key_Backspace);
  EXPECT_FALSE(view.LeftLabel->font().underline());
  view.SliderMinEdit->setText(QStringLiteral("0"));
  view.SliderMaxEdit->setText(QStringLiteral("10"));
  EXPECT_TRUE(test::SaveScreenshot(view, "text-item-dialog-input"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), QDialog::Accepted);
  // The new item is appended to the list, so it is the last one, and it exists only once OK has
  // been accepted.
  const DiagramTextRec& item = *Diagram.TextList.back();
  EXPECT_EQ(item.TextType, DiagTextType::inputvar);
  EXPECT_EQ(item.VarNo, x);
  ASSERT_TRUE(item.Slider);
  // The limits typed into the dialog are kept on the variable itself; the item only records that
  // it has a slider.
  EXPECT_EQ(MainBlock->Variable[x]->Lower, 0);
  EXPECT_EQ(MainBlock->Variable[x]->Upper, 10);
}

TEST_F(ItemDialogsViewTest, TheSymbolGridTypesAtTheCaret) {
  // The list owns the record through its own allocation, so this reference stays good while the
  // dialog edits it.
  auto& item = *Diagram.TextList.emplace_back(std::make_unique<DiagramTextRec>());
  item.SetText("abcdef");
  TDiagTextDlg dialog(model, model.MainWindow(), &item);
  dialog.FormActivate();
  TDiagTextDlgForm view(dialog);
  test::ShowAndSettle(view);
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Modify Diagram Text Item"));
  // The caret stands between "abc" and "def", so the place where the symbol goes in is visible in
  // the result.
  view.TextEdit->setCursorPosition(3);
  // Pressing alone opens the grid. The release is passed straight to SymbolMouseUp, whose first
  // argument is the button's number counted from 1: 1 for SymbolB[0], 3 for SymbolB[2].
  QTest::mousePress(view.SymbolB[0], Qt::LeftButton);
  ASSERT_TRUE(view.Grid1->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(view, "text-item-dialog-text"));
  // Released on the first cell: alpha.
  const int cell = view.logicalDpiX() * 18 / 96;
  // Half a cell in both directions is the middle of the first cell: at 96 dpi a cell is 18 pixels
  // and the point is (9, 9).
  view.SymbolMouseUp(1, QPoint(cell / 2, cell / 2));
  EXPECT_FALSE(view.Grid1->isVisible());
  EXPECT_EQ(view.TextEdit->text(), QStringLiteral("abc\\sa\\def"));
  EXPECT_EQ(view.TextEdit->cursorPosition(), 7);
  // Outside the grid nothing is typed.
  QTest::mousePress(view.SymbolB[2], Qt::LeftButton);
  view.SymbolMouseUp(3, QPoint(-5, 200));
  EXPECT_FALSE(view.Grid1->isVisible());
  EXPECT_EQ(view.TextEdit->text(), QStringLiteral("abc\\sa\\def"));
  view.TextEdit->setSelection(0, 1);
  QTest::mouseClick(view.SubscriptB, Qt::LeftButton);
  EXPECT_EQ(view.TextEdit->text(), QStringLiteral("\\da\\bc\\sa\\def"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(item.theText, "\\da\\bc\\sa\\def");
}

// "Formatted text": the rich edit takes the place of the list; typed into
// and OK, it becomes a rich-text object of the window and the placeholder
// text item goes.
TEST_F(ItemDialogsViewTest, AFormattedTextIsTypedIntoItsRichEdit) {
  TDiagTextDlg dialog(model, model.MainWindow(), nullptr);
  dialog.FormActivate();
  TDiagTextDlgForm view(dialog);
  test::ShowAndSettle(view);
  // The rich edit is made only when formatted text is chosen, so until then the pointer is null.
  EXPECT_EQ(view.aRichEdit, nullptr);
  test::ClickBox(view.FormattedTextRB);
  ASSERT_NE(view.aRichEdit, nullptr);
  EXPECT_TRUE(view.aRichEdit->isVisible());
  EXPECT_FALSE(view.GroupBox3->isVisible());
  EXPECT_TRUE(view.aRichEdit->toPlainText().startsWith(QStringLiteral("Enter or paste")));
  // The edit opens with a prompt as real text; selecting it all makes the typed words replace it,
  // or the prompt would be stored too.
  view.aRichEdit->selectAll();
  QTest::keyClicks(view.aRichEdit, QStringLiteral("Pump curve"));
  EXPECT_TRUE(test::SaveScreenshot(view, "text-item-dialog-formatted"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), QDialog::Accepted);
  EXPECT_TRUE(Diagram.TextList.empty());
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  const PlotObjectRec& object = *DiagramObjects.ObjectList[0];
  EXPECT_EQ(object.ObjectType, PlotObjecttype::PRTF);
  ASSERT_TRUE(object.RichText);
  const std::string bytes(object.RichText->begin(), object.RichText->end());
  EXPECT_TRUE(IsRichText(bytes));
  // The stored bytes carry formatting as well as words, so they are read back as a document and
  // only the plain text is compared.
  EXPECT_EQ(PlainText(ReadRichDocument(bytes)), "Pump curve");
}

TEST_F(ItemDialogsViewTest, SeveralSelectedItemsShowOnlyTheirLook) {
  for (const char* text : {"a", "b"}) {
    auto& item = *Diagram.TextList.emplace_back(std::make_unique<DiagramTextRec>());
    item.SetText(text);
    item.Selected = true;
  }
  // Only the first item is passed in. The dialog finds the other through its Selected flag, and
  // the size typed below must reach both.
  TDiagTextDlg dialog(model, model.MainWindow(), Diagram.TextList.front().get());
  dialog.FormActivate();
  TDiagTextDlgForm view(dialog);
  test::ShowAndSettle(view);
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Change Selected Diagram Text Items"));
  EXPECT_FALSE(view.GroupBox1->isVisible());
  EXPECT_FALSE(view.PositionBox->isVisible());
  EXPECT_TRUE(view.GroupBox3->isVisible());
  // With the two boxes hidden, the look box moves up to the top margin and the buttons follow it.
  EXPECT_EQ(view.GroupBox3->y(), 4);
  // QRect's bottom() is top + height - 1, hence the + 1 before the gap of 10. A box at 4 with a
  // height of 100 has its bottom at 103 and puts OK at 114.
  EXPECT_EQ(view.OKBtn->y(), view.GroupBox3->geometry().bottom() + 1 + 10);
  EXPECT_LT(view.height(), 300);
  view.SizeV->setText(QStringLiteral("18"));
  EXPECT_TRUE(test::SaveScreenshot(view, "text-item-dialog-multi"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(Diagram.TextList[0]->SizeNo, 18);
  EXPECT_EQ(Diagram.TextList[1]->SizeNo, 18);
}

TEST_F(ItemDialogsViewTest, TheHotAreaDialogRefusesBadBoxesAndDeletes) {
  // The numbers are left, top, right and bottom, so this area is 90 - 50 = 40 wide, the width the
  // dialog shows.
  AddHotArea("Pump", {50, 60, 90, 100}, 0);
  AddHotArea("Valve", {150, 60, 190, 100}, 0);
  auto& text = *Diagram.TextList.emplace_back(std::make_unique<DiagramTextRec>());
  // The text belongs to window 2, Valve. When window 1 is deleted, Valve moves down to 1 and the
  // text's number must follow it.
  text.WindowNo = 2;
  TModifyHotAreaDlg dialog(model, 1);
  dialog.FormActivate();
  TModifyHotAreaDlgForm view(dialog);
  test::ShowAndSettle(view);
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Modify Hot Area Information"));
  EXPECT_EQ(view.WidthBox->text(), QStringLiteral("40"));
  EXPECT_EQ(view.AccessedFromBox->count(), 2);
  // Text that gives no width is refused: the dialog stays open, sounds, and puts the focus back on
  // the field at fault.
  view.WidthBox->setText(QStringLiteral("a-b"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(view.WidthBox->hasFocus());
  EXPECT_FALSE(test::FakeUI().sounds.empty());
  EXPECT_TRUE(test::SaveScreenshot(view, "hot-area-dialog"));
  // Deleting is accepted even though the last OK was refused over the width.
  QTest::mouseClick(view.Delete, Qt::LeftButton);
  EXPECT_EQ(view.result(), QDialog::Accepted);
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  EXPECT_EQ(Diagram.HotAreaList[0]->Name, "Valve");
  EXPECT_EQ(text.WindowNo, 1);
}

}  // namespace
}  // namespace zol
