// The help, link, print and load or save button dialogs on screen, driven
// through their real widgets offscreen, and the tools and the right click
// of a Diagram window that open them.  Each dialog saves
// build/screenshots/NAME-button-dialog.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>

#include "core/dialog_state.h"
#include "core/model.h"
#include "diagram/diagram_items.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/help_button_dialog_view.h"
#include "windows/diagram/qt/link_button_dialog_view.h"
#include "windows/diagram/qt/load_save_button_dialog_view.h"
#include "windows/diagram/qt/plot_button_view.h"
#include "windows/diagram/qt/print_button_dialog_view.h"

namespace zol {
namespace {

class ButtonDialogsView : public ::testing::Test {
 protected:
  bool app_ = (test::EnsureQtApplication(), true);

  void SetUp() override {
    BlockList.clear();
    CreateMainBlock();
  }
  void TearDown() override { Diagram.HotAreaList.clear(); }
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
  EXPECT_GT(model.VarNo[0], 0);
}

TEST_F(ButtonDialogsView, LinkDialogRefusesAWidthThatIsNoWholeNumber) {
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
  view.OKBtn->setFocus();
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(view.WidthE->hasFocus());
  EXPECT_EQ(view.WidthE->selectedText(), QStringLiteral("abc"));
  Type(view.WidthE, QStringLiteral("90"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), ButtonDialogOK);
  EXPECT_EQ(model.ButtonNo, 4);
  EXPECT_EQ(model.FileName, "1");
  EXPECT_EQ(model.WB, 90);
}

TEST_F(ButtonDialogsView, PrintDialogsDeleteGivesTheDefaultsBack) {
  TPrintButtonDlg model;
  model.theCaption = "Print the pump";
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
    if (type == TLoadSaveButtonInfoDlg::LoadType) {
      EXPECT_TRUE(test::SaveScreenshot(view, "load-button-dialog"));
    }
    QTest::mouseClick(view.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(view.result(), ButtonDialogCancel);
  }
  EXPECT_FALSE(DialogActive);
}

// The Diagram window's tools and a right click on the button they made.
class ButtonToolsView : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(700, 450);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
    area.show();
    model.Show(model.MainWindow(), true);
    QApplication::processEvents();
  }
  void TearDown() override {
    Diagram.ButtonList.clear();
    form.Controls().Sync();
    area.removeSubWindow(&form);
  }
  QToolButton* Tool(const char* hint) {
    for (QToolButton* tool : form.ToolBar()->findChildren<QToolButton*>())
      if (tool->toolTip() == QLatin1String(hint)) return tool;
    return nullptr;
  }
  // Runs action on the modal dialog that the next click opens.
  static void OnNextDialog(std::function<void(QDialog&)> action) {
    QTimer::singleShot(50, [action] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(nullptr, dialog);
      action(*dialog);
    });
  }

  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
};

TEST_F(ButtonToolsView, ThePrintToolMakesAButtonThatTheRightClickEdits) {
  QToolButton* print = Tool("Add Print Button");
  ASSERT_NE(print, nullptr);
  QTest::mouseClick(print, Qt::LeftButton);
  ASSERT_EQ(Diagram.ButtonList.size(), 1u);
  DiagramButtonRec& button = *Diagram.ButtonList.back();
  TPlotButton* view = form.Controls().ButtonOf(button);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->text(), QStringLiteral("Print"));

  OnNextDialog([](QDialog& dialog) {
    auto& print = static_cast<TPrintButtonDlgForm&>(dialog);
    EXPECT_EQ(print.Edit1->text(), QStringLiteral("Print"));
    print.Edit1->setText(QStringLiteral("Print the pump"));
    QTest::mouseClick(print.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(view, Qt::RightButton);
  EXPECT_EQ(button.Caption, "Print the pump");
  EXPECT_EQ(view->text(), QStringLiteral("Print the pump"));

  // Delete from the dialog takes the button and its view away.
  OnNextDialog([](QDialog& dialog) {
    QTest::mouseClick(static_cast<TPrintButtonDlgForm&>(dialog).DeleteBtn, Qt::LeftButton);
  });
  QTest::mouseClick(view, Qt::RightButton);
  EXPECT_TRUE(Diagram.ButtonList.empty());
}

TEST_F(ButtonToolsView, TheHelpToolsCancelMakesNothing) {
  OnNextDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Help Button Information"));
    dialog.reject();
  });
  QTest::mouseClick(Tool("Add Help button"), Qt::LeftButton);
  EXPECT_TRUE(Diagram.ButtonList.empty());
}

}  // namespace
}  // namespace zol
