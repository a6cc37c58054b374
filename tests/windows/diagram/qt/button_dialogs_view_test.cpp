// The help, link, print and load or save button dialogs on screen, driven
// through their real widgets offscreen, and the picture boxes' measure of a
// picture file.  Each dialog saves build/screenshots/NAME-button-dialog.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "core/dialog_state.h"
#include "core/model.h"
#include "diagram/diagram_items.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/calc_button_dialog.h"
#include "windows/diagram/qt/help_button_dialog_view.h"
#include "windows/diagram/qt/link_button_dialog_view.h"
#include "windows/diagram/qt/load_save_button_dialog_view.h"
#include "windows/diagram/qt/print_button_dialog_view.h"

namespace zol {
namespace {

// Each test fills a dialog model, calls its FormActivate and only then builds the view on that
// same object, so the widgets start from the model and OK or Delete can be checked by reading the
// model back. The last test needs no view and calls PictureChosen on the model directly.
// BlockList, Diagram and DialogActive are globals that outlive a test, so the fixture resets the
// lists around each one.
class ButtonDialogsView : public ::testing::Test {
 protected:
  // The comma expression runs EnsureQtApplication while the fixture is being built, because Qt
  // allows no widget before its application object exists.
  bool app_ = (test::EnsureQtApplication(), true);

  void SetUp() override {
    BlockList.clear();
    CreateMainBlock();
  }
  // The link test adds a hot area to this global list, which would otherwise still be there for
  // the next test.
  void TearDown() override { Diagram.HotAreaList.clear(); }
  // Selecting everything first makes the first key replace the old text, so "90" typed over "abc"
  // gives "90". Real key events also raise the signals of user editing, which setText does not.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
};

TEST_F(ButtonDialogsView, HelpDialogKeepsOkDisabledWithoutAFile) {
  THelpButtonInfoDlg model;
  model.theCaption = "Help";
  model.GlyphIndB = StandardGlyph;
  model.LB = model.TB = 10;
  model.WB = 70;
  model.HB = 25;
  model.FormActivate();
  THelpButtonInfoDlgForm view(model);
  test::ShowAndSettle(view);
  EXPECT_TRUE(DialogActive);
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Help Button Information"));
  EXPECT_EQ(view.Edit1->text(), QStringLiteral("Help"));
  EXPECT_EQ(view.GlyphIndB->currentIndex(), StandardGlyph);
  EXPECT_FALSE(view.OKBtn->isEnabled());
  // OK was disabled a line earlier with no file name, so typing one here is what enables it.
  Type(view.Edit2, QStringLiteral("pump.pdf"));
  EXPECT_TRUE(view.OKBtn->isEnabled());
  // A name underlines the place and "Hide": variables give them.
  Type(view.NameEdit, QStringLiteral("Pump"));
  EXPECT_TRUE(view.LeftLabel->font().underline());
  EXPECT_TRUE(view.HideB->font().underline());
  EXPECT_TRUE(test::SaveScreenshot(view, "help-button-dialog"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), ButtonDialogOK);
  EXPECT_EQ(model.theFileName, "pump.pdf");
  // The typed name "Pump" has been given a variable by OK: a number above 0 stands in the first
  // slot.
  EXPECT_GT(model.VarNo[0], 0);
}

TEST_F(ButtonDialogsView, LinkDialogRefusesAWidthThatIsNoWholeNumber) {
  // The hot area is listed before the model and the view are set up, so that ChildNameList can
  // offer it. It turns up below as item 1, behind the entry at index 0.
  Diagram.HotAreaList.push_back(std::make_unique<HotAreaRec>());
  Diagram.HotAreaList.back()->Name = "Pump";
  TDiagLinkButtonDlg model;
  model.GlyphIndB = StandardGlyph;
  model.LB = model.TB = 10;
  model.WB = 60;
  model.HB = 25;
  model.FormActivate();
  TDiagLinkButtonDlgForm view(model);
  test::ShowAndSettle(view);
  // A widget gets the keyboard focus only in the active window, and the hasFocus check below
  // depends on it.
  view.activateWindow();
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Link Button Properties"));
  EXPECT_FALSE(view.DeleteBtn->isVisible());
  EXPECT_EQ(view.Edit1->text(), QStringLiteral("Link"));
  EXPECT_EQ(view.GlyphIndB->count(), 4);
  EXPECT_TRUE(view.KindButtons[0]->isChecked());
  EXPECT_TRUE(view.ExternalEdit->isEnabled());
  EXPECT_FALSE(view.ChildNameList->isEnabled());
  test::ClickBox(view.KindButtons[3]);
  EXPECT_TRUE(view.ChildNameList->isEnabled());
  EXPECT_FALSE(view.ExternalEdit->isEnabled());
  EXPECT_EQ(view.ChildNameList->itemText(1), QStringLiteral("Pump"));
  view.ChildNameList->setCurrentIndex(1);
  EXPECT_EQ(view.ImageBox->currentIndex(), 2);
  EXPECT_TRUE(test::SaveScreenshot(view, "link-button-dialog"));

  Type(view.WidthE, QStringLiteral("abc"));
  // Focus leaves the width box before the click, so finding it there afterwards shows that the
  // refusal moved it back.
  view.OKBtn->setFocus();
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(view.WidthE->hasFocus());
  EXPECT_EQ(view.WidthE->selectedText(), QStringLiteral("abc"));
  Type(view.WidthE, QStringLiteral("90"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), ButtonDialogOK);
  // The kind is stored as its index plus one, so KindButtons[3] gives 4. FileName holds the number
  // "1" as text and not the name "Pump".
  EXPECT_EQ(model.ButtonNo, 4);
  EXPECT_EQ(model.FileName, "1");
  EXPECT_EQ(model.WB, 90);
}

TEST_F(ButtonDialogsView, PrintDialogsDeleteGivesTheDefaultsBack) {
  TPrintButtonDlg model;
  model.theCaption = "Print the pump";
  // Caption and action both start away from their defaults, so that the reset by Delete can be
  // seen.
  model.theAction = 1;
  model.GlyphIndB = PlainGlyph;
  model.FormActivate();
  TPrintButtonDlgForm view(model);
  test::ShowAndSettle(view);
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Print Button Characteristics"));
  EXPECT_TRUE(view.ActionGroup->button(1)->isChecked());
  EXPECT_TRUE(test::SaveScreenshot(view, "print-button-dialog"));
  QTest::mouseClick(view.DeleteBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), TPrintButtonDlg::DeleteResult);
  EXPECT_EQ(model.theCaption, "Print");
  EXPECT_EQ(model.theAction, 0);
}

TEST_F(ButtonDialogsView, LoadAndSaveDialogsShowTheirFileOnly) {
  // Both passes use the same caption and file, so the type alone accounts for the different window
  // titles.
  for (const std::int32_t type :
       {TLoadSaveButtonInfoDlg::LoadType, TLoadSaveButtonInfoDlg::SaveType}) {
    TLoadSaveButtonInfoDlg model;
    model.ButtonType = type;
    model.theCaption = "Load";
    model.LinkButtonFileName = "case1.var";
    model.GlyphIndB = StandardGlyph;
    model.FormActivate();
    TLoadSaveButtonInfoDlgForm view(model);
    test::ShowAndSettle(view);
    EXPECT_EQ(view.windowTitle(), type == TLoadSaveButtonInfoDlg::SaveType
                                      ? QStringLiteral("Save Button Information")
                                      : QStringLiteral("Load Button Information"));
    EXPECT_EQ(view.FileName->text(), QStringLiteral("case1.var"));
    EXPECT_FALSE(view.FileName->isEnabled());
    Type(view.NameEdit, QStringLiteral("Inputs"));
    EXPECT_TRUE(view.FileNameLabel->font().underline());
    // The screenshot name is fixed, so a second one from the Save pass would overwrite the first.
    if (type == TLoadSaveButtonInfoDlg::LoadType) {
      EXPECT_TRUE(test::SaveScreenshot(view, "load-button-dialog"));
    }
    QTest::mouseClick(view.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(view.result(), ButtonDialogCancel);
  }
  // The help test sees this flag true while its dialog is up; here both dialogs are closed and
  // gone.
  EXPECT_FALSE(DialogActive);
}

// The picture boxes measure with QImageReader: a file that is missing,
// empty or no picture shows 0 by 0.
TEST_F(ButtonDialogsView, PictureBoxesMeasureReadablePicturesOnly) {
  test::TempFolder folder;
  const std::string jpeg =
      test::ReadFileBytes(test::FixturePath("button_pictures/red_blue_40x20.jpg"));
  const struct {
    const char* file;
    std::string contents;
    const char* width;
  } cases[] = {{"pump.jpg", jpeg, "40"},
               {"PUMP.JPG", jpeg, "40"},
               {"empty.bmp", "", "0"},
               {"text.jpg", "not a picture", "0"}};
  // Nothing below names the runner, so it matters only for what its construction sets up. It
  // stands ahead of the loop to exist during each PictureChosen call.
  QtButtonDialogRunner runner(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TCalcButtonDlg dialog;
    dialog.FormActivate();
    dialog.PictureChosen(folder.Write(c.file, c.contents));
    EXPECT_EQ(dialog.WidthE, c.width);
  }
  // The loop writes a file for each case, so the path with no file behind it needs its own dialog.
  TCalcButtonDlg missing;
  missing.FormActivate();
  missing.PictureChosen(folder.Text() + "/missing.jpg");
  EXPECT_EQ(missing.WidthE, "0");
  EXPECT_EQ(missing.HeightE, "0");
}

}  // namespace
}  // namespace zol
