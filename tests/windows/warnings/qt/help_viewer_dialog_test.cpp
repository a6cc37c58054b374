// TAddHelpDlg as help viewer: a library's listing, scrolled to the line
// searched for, beside the program's Warnings window.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>

#include "core/folders.h"
#include "core/windows/warnings_window.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

TEST(HelpViewerDialog, ListsALibraryAtTheLineSearchedFor) {
  test::EnsureQtApplication();
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  std::string text = "{$SQUARE Returns the square of x.}\r\n";
  for (int i = 1; i <= 40; ++i) text += "{ line " + std::to_string(i) + " of notes }\r\n";
  text += "FUNCTION Square(x)\r\n  Square := x^2\r\nEND\r\n";
  folder.Write("m.lib", text);

  TAddHelpDlg warnings;
  WindowModel* const warningsWindow = WindowTable[WarningsWindowSlot];
  ASSERT_NE(warningsWindow, nullptr);
  TAddHelpDlg viewer(nullptr, false);
  // The viewer leaves the Warnings window where it was.
  EXPECT_EQ(WindowTable[WarningsWindowSlot], warningsWindow);
  viewer.resize(560, 260);
  viewer.SetupWindow({"m.lib", "SQUARE", "function square", false, true});
  EXPECT_FALSE(viewer.isWindowsHLP);
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Listing of SQUARE"));
  EXPECT_FALSE(viewer.WarningCB->isVisibleTo(&viewer));
  viewer.show();
  const QTextBlock line = viewer.HelpMemo->document()->findBlockByNumber(41);
  EXPECT_EQ(line.text(), QStringLiteral("FUNCTION Square(x)"));
  EXPECT_GT(viewer.HelpMemo->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(test::SaveScreenshot(viewer, "help-viewer"));
}

}  // namespace
}  // namespace zol
