// The textbook dialogs on screen.
#include "windows/dialogs/textbook/qt/textbook_dialogs.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/qt_application.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Drives the dialog as a user would, from no selection to OK, with the desktop opener recorded so
// that clicking the link opens no browser.
TEST(SelectProblemDialog, ShowsTheHeadingAndTheProblemsAndALinkInBlue) {
  test::EnsureQtApplication();
  test::TempFolder root;
  test::RecordingDesktopOpener desktop;
  const std::string book = root.Write(
      "book.txb",
      "Engineering Examples\n1\nChapter 2: Pumps and fans\nWorked problems of the chapter\n"
      "http://example.org/examples\n\n>Chapter 2\n"
      "Pump|pump.zol|pump.htm|\nFan|fan.zol|\nBlower|blower.zol|\n");
  // The help page is put beside the book, and selecting Pump, the problem that names it, makes the
  // Help button appear.
  root.Write("pump.htm", "<html></html>");
  SelectProblemModel model;
  model.Activate(book, 1);
  TIndexDlg dialog(model);
  dialog.show();
  EXPECT_EQ(dialog.theList->count(), 3);
  // OK stays disabled until a row is chosen, so the dialog cannot be accepted without a problem.
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  EXPECT_TRUE(dialog.HelpBtn->isHidden());
  dialog.theList->setCurrentRow(0);
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
  EXPECT_FALSE(dialog.HelpBtn->isHidden());
  EXPECT_TRUE(dialog.Labels[2]->styleSheet().contains("blue"));
  test::SaveScreenshot(dialog, "select-problem");
  QTest::mouseClick(dialog.Labels[2], Qt::LeftButton);
  EXPECT_EQ(desktop.opened, std::vector<std::string>{"http://example.org/examples"});
  // OK puts the chosen problem's file name in the model, where the caller finds it after the
  // dialog closes.
  dialog.OKBtn->click();
  EXPECT_EQ(model.FileName, "pump.zol");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(SelectTextbookDialog, ListsTheBooksWithTheLastSelected) {
  test::EnsureQtApplication();
  SelectTextbookModel model({"/lib/a/Thermodynamics.txb", "/lib/b/Heat Transfer.txb"});
  TSelTXB dialog(model);
  dialog.show();
  // The last of the two books starts out selected, row 1 counting from 0.
  EXPECT_EQ(dialog.ListBox1->currentRow(), 1);
  test::SaveScreenshot(dialog, "select-txb");
  // Changing the row updates the model at once, without OK being pressed.
  dialog.ListBox1->setCurrentRow(0);
  EXPECT_EQ(model.Selected, 0);
}

}  // namespace
}  // namespace zol
