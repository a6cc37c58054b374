// The Diagram window's small dialogs on screen, driven through their real
// widgets offscreen; each saves build/screenshots/diagram-dialog-NAME.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <climits>
#include <filesystem>
#include <fstream>

#include "compiler/alpha_order.h"
#include "compiler/variables.h"
#include "core/clipboard_formats.h"
#include "core/dialog_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/qt/palette_colors.h"
#include "core/sounds.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/diagram_grid_dialog.h"
#include "windows/diagram/qt/diagram_strings_dialog.h"
#include "windows/diagram/qt/diagram_zoom_dialog.h"
#include "windows/diagram/qt/insert_variable_dialog.h"
#include "windows/diagram/qt/paste_format_dialog.h"
#include "windows/plot/plot_alignment.h"
#include "windows/plot/qt/align_dialog.h"

namespace zol {
namespace {

// Each test shows a Qt form through ShowAndSettle, works its real widgets and checks the outcome.
// All but the alignment test, which builds its dialog straight from a setup value, lay the form
// over a plain model object, and that model is declared first so that it outlives the form.
// Results are read back from the model, or from the widgets where their own state is the point.
// There is no SetUp or TearDown, so a test that needs variables, clipboard text, recorded sounds
// or files prepares them itself before the form is built or the click is made.
class DiagramSmallDialogs : public ::testing::Test {
 protected:
  // The comma operator runs EnsureQtApplication for its effect and stores true. A fixture object
  // is built before each test body, so the application exists before the first widget; Qt aborts
  // when a widget is made without one.
  bool app_ = (test::EnsureQtApplication(), true);

  // Looks up the first button box among the dialog's descendants and its standard Ok button.
  // Neither lookup is checked for null, so it suits only dialogs that have both.
  static QPushButton* Ok(QWidget& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  }
};

TEST_F(DiagramSmallDialogs, ChangeWindowSize) {
  TDiagZoomDlg model;
  TDiagZoomDlgForm view(model);
  test::ShowAndSettle(view);
  EXPECT_TRUE(DialogActive);
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Change Window Size"));
  EXPECT_TRUE(view.ScaleGroup().button(TDiagZoomDlg::FitToWindow)->isChecked());
  EXPECT_EQ(view.ValueBox()->minimum(), 10);
  EXPECT_EQ(view.ValueBox()->maximum(), 1000);
  EXPECT_EQ(view.ValueBox()->value(), 100);
  EXPECT_TRUE(test::SaveScreenshot(view, "diagram-dialog-window-size"));
  QTest::mouseClick(Ok(view), Qt::LeftButton);
  // The value box still reads 100, yet the result is -100: an accepted fit-to-window choice comes
  // back negative, while an entered value, 250 below, comes back as itself.
  EXPECT_EQ(model.ScaleFactor(), -100);

  // Entering the value box chooses "Enter Value".
  TDiagZoomDlg typed;
  TDiagZoomDlgForm again(typed);
  test::ShowAndSettle(again);
  // The test never clicks the "Enter Value" button, so the choice checked below can come only from
  // the focus and the typing.
  again.ValueBox()->setFocus();
  QLineEdit* typing = again.ValueBox()->findChild<QLineEdit*>();
  // Selecting the old text first makes the keys replace the 100 already there instead of joining
  // it.
  typing->selectAll();
  QTest::keyClicks(typing, QStringLiteral("250"));
  EXPECT_TRUE(again.ScaleGroup().button(TDiagZoomDlg::EnterValue)->isChecked());
  QTest::mouseClick(Ok(again), Qt::LeftButton);
  EXPECT_EQ(typed.ScaleFactor(), 250);
}

TEST_F(DiagramSmallDialogs, InsertVariable) {
  // Variables live in global blocks, so the list is emptied and a new main block made. The names
  // below are then numbered in creation order, which gives T the number 1.
  BlockList.clear();
  CreateMainBlock();
  for (const char* name : {"T", "arr[1]", "@x", "P"}) CreateVariable(name);
  // The alphabetical index as the set-up pass leaves it.
  MainBlock->NAlphaVar = static_cast<SmallInt>(MainBlock->NVars);
  // The index is 1-based and starts as plain creation order, 1 to NVars; the sort then rearranges
  // these numbers, not the variables.
  for (SmallInt n = 1; n <= MainBlock->NVars; ++n) MainBlock->AlphaVar[n] = n;
  SortAlphaVar(1, MainBlock->NAlphaVar);
  TInsertVarintoRTFDlg model;
  TInsertVarintoRTFDlgForm view(model);
  test::ShowAndSettle(view);
  EXPECT_TRUE(DialogActive);
  // Of the four names only P and T are listed at first. Clicking the arrays box brings in arr[1],
  // which makes three, and @x stays out.
  ASSERT_EQ(view.VarList()->count(), 2);
  EXPECT_EQ(view.VarList()->item(0)->text(), QStringLiteral("P"));
  EXPECT_EQ(view.VarList()->currentRow(), 0);
  test::ClickBox(view.HideArrays());
  EXPECT_EQ(view.VarList()->count(), 3);
  EXPECT_TRUE(test::SaveScreenshot(view, "diagram-dialog-insert-variable"));

  // Name and Units without Value: the unexpected sound, and it stays open.
  test::ClickBox(view.ValueBox());
  // The recorded sounds and the last beep time are shared state outside the fixture. Both are
  // reset just before the click, so the count of one belongs to this click.
  test::FakeUI().sounds.clear();
  LastBeepTime = 0;
  QTest::mouseClick(Ok(view), Qt::LeftButton);
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
  test::ClickBox(view.UnitsBox());
  // With arr[1] showing, the rows are arr[1], P, T, so row 2 is T. VarNo is therefore the
  // variable's number in the block, 1, and not its place in the list.
  test::ClickListRow(view.VarList(), 2);
  QTest::mouseClick(Ok(view), Qt::LeftButton);
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(model.InsertType, 5);
  EXPECT_EQ(model.VarNo, 1);
}

TEST_F(DiagramSmallDialogs, DiagramGridInformation) {
  TDGridDlg model;
  // Set before the form is built, because the form takes its opening values from the model.
  model.SpinX = 12;
  TDGridDlgForm view(model);
  test::ShowAndSettle(view);
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Diagram Grid Information"));
  EXPECT_EQ(view.SpinX()->value(), 12);
  // The spin boxes span the whole int range, so they do not clamp a spacing themselves.
  EXPECT_EQ(view.SpinX()->minimum(), INT_MIN);
  EXPECT_EQ(view.SpinY()->maximum(), INT_MAX);
  ASSERT_EQ(view.GridColorBox()->count(), 16);
  for (int n = 0; n < 16; ++n) {
    // Each swatch is sampled twice: the middle must have the palette colour of its own index, and
    // the corner must be white, which shows that the fill stops short of the edge.
    const QImage swatch = view.GridColorBox()->itemIcon(n).pixmap(40, 14).toImage();
    EXPECT_EQ(swatch.pixelColor(20, 7), ColorNoToColor(n)) << n;
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(Qt::white)) << n;
  }
  view.GridColorBox()->setCurrentIndex(4);
  // The list is opened so that the screenshot shows the swatches, and closed again before OK,
  // since an open popup takes the mouse input.
  view.GridColorBox()->showPopup();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(view, "diagram-dialog-grid"));
  view.GridColorBox()->hidePopup();
  QTest::mouseClick(Ok(view), Qt::LeftButton);
  EXPECT_EQ(model.GridColorBox, 4);
}

TEST_F(DiagramSmallDialogs, AllowableStrings) {
  // The folder name is fixed, and create_directories accepts one that already exists. The test
  // uses only EXPECT checks, so a failed one still lets it reach the removal at the end.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zol_strings_qt";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "fluids.txt";
  // Binary mode keeps each \r\n as written on every platform. The temporary stream closes at the
  // end of the statement, so the file is complete before the form reads it.
  std::ofstream(file, std::ios::binary) << "Water\r\nAir\r\n";
  TGetDiagramStrings model;
  model.theChoices = "R134a";
  TGetDiagramStringsForm view(model);
  test::ShowAndSettle(view);
  EXPECT_TRUE(DialogActive);
  const int dpi = view.logicalDpiX();
  // The minimum is given for 96 dpi and scaled in whole numbers: at 144 dpi, 220 becomes 330 and
  // 180 becomes 270.
  EXPECT_EQ(view.minimumWidth(), 220 * dpi / 96);
  EXPECT_EQ(view.minimumHeight(), 180 * dpi / 96);
  EXPECT_FALSE(view.Memo()->isReadOnly());
  EXPECT_FALSE(view.BrowseButton()->isEnabled());

  // The name goes in before the box is clicked, so that switching to the file has something to
  // load.
  view.FileNameEdit()->setText(QString::fromStdString(file.string()));
  test::ClickBox(view.ReadFromFile());
  EXPECT_TRUE(view.Memo()->isReadOnly());
  // The carriage returns and the final line break of the file must not reach the memo.
  EXPECT_EQ(view.Memo()->toPlainText(), QStringLiteral("Water\nAir"));
  EXPECT_EQ(view.Memo()->palette().color(QPalette::Text), QColor(Qt::gray));
  EXPECT_TRUE(view.BrowseButton()->isEnabled());
  EXPECT_TRUE(test::SaveScreenshot(view, "diagram-dialog-strings"));
  test::ClickBox(view.ReadFromFile());
  EXPECT_FALSE(view.Memo()->isReadOnly());
  EXPECT_EQ(view.Memo()->palette().color(QPalette::Text), QColor(Qt::black));
  // This asks for less than the minimum in both directions; the width must stop at the minimum.
  view.resize(100, 100);
  EXPECT_GE(view.width(), view.minimumWidth());
  std::filesystem::remove_all(folder);
}

TEST_F(DiagramSmallDialogs, PasteSpecialWithTextAlone) {
  // The clipboard is filled first because the form is handed the list of formats when it is built.
  test::FakeUI().CopyTextToClipboard("some text", true);
  TPasteSpecialDlg model;
  TPasteSpecialDlgForm view(model, test::FakeUI().ClipboardFormats());
  test::ShowAndSettle(view);
  ASSERT_EQ(view.FormatList()->count(), 1);
  EXPECT_EQ(view.FormatList()->item(0)->text(), QStringLiteral("Text"));
  EXPECT_EQ(view.FormatList()->currentRow(), 0);
  EXPECT_TRUE(test::SaveScreenshot(view, "diagram-dialog-paste-special"));
  QTest::mouseClick(view.findChild<QDialogButtonBox*>()->buttons().front(), Qt::LeftButton);
  EXPECT_EQ(model.ChosenFormat(), TextClipboardFormat);
}

TEST_F(DiagramSmallDialogs, AlignmentInTheDiagramWindow) {
  // The first argument decides what is enabled: with 2, leading alignment is offered but equal
  // spacing is not; with 1, further down, neither is.
  TAllignDlg two(MakeAlignDialogSetup(2, false, false, true));
  test::ShowAndSettle(two);
  EXPECT_FALSE(two.HorizontalButtons[AlignSpaceEqually]->isEnabled());
  EXPECT_TRUE(two.HorizontalButtons[AlignLeading]->isEnabled());
  EXPECT_FALSE(two.HorizontalButtons[AlignOnAxis]->isVisible());
  EXPECT_FALSE(two.VerticalButtons[AlignOnAxis]->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(two, "diagram-dialog-alignment"));
  EXPECT_EQ(two.windowTitle(), QStringLiteral("Alignment"));
  // This dialog is never shown, so only enabled and checked states are tested; isVisible would be
  // false for every button here.
  TAllignDlg one(MakeAlignDialogSetup(1, false, false, true));
  // The codes are walked as integers, so both button arrays need an entry for each value from
  // AlignLeading to AlignSpaceEqually.
  for (int code = AlignLeading; code <= AlignSpaceEqually; ++code) {
    EXPECT_FALSE(one.HorizontalButtons[code]->isEnabled());
    EXPECT_FALSE(one.VerticalButtons[code]->isEnabled());
  }
  EXPECT_TRUE(one.HorizontalButtons[AlignNone]->isChecked());
}

}  // namespace
}  // namespace zol
