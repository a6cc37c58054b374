// Choosing a textbook problem: its model opens in place of the open one and
// the Help menu gains the problem's help item.
#include "app/textbook_menu.h"

#include <gtest/gtest.h>

#include "app/user_libraries.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"
#include "windows/warnings/help_viewer.h"

namespace zol {
namespace {

// Chooses a row of "Select Problem" and records what the command asks.
class ChoosingShell : public TextbookShell {
 public:
  bool RunSelectProblem(SelectProblemModel& dialog) override {
    if (row < 0) return false;
    // Rows count from 0 over the problems alone: the chapter line is not one, so row 0 is Pump.
    dialog.Select(row);
    dialog.Accept();
    return true;
  }
  bool CanClear() override {
    // Keeps the document's name as it is at the moment of asking, which shows whether the old
    // model was still open then.
    cleared.push_back(DocumentFileName);
    return mayClear;
  }
  void OpenModel(const std::string& fileName) override { opened.push_back(fileName); }
  void SetProblemHelpItem(const std::string& caption) override { helpItems.push_back(caption); }

  int row = 0;
  bool mayClear = true;
  std::vector<std::string> cleared, opened, helpItems;
};

// The book has four problems: row 0, Pump, with a model and a help file; row 1, Tank, with a model
// only; row 2, Gone, whose model file does not exist; and row 3, Notes, with "-" in place of a
// model.
class ProblemChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = root.MakeFolder("data");
    root.Write("data/Examples/tank.zol", "x");
    root.Write("book/pump.zol", "x");
    root.Write("book/pump.htm", "<html></html>");
    // Tank's path, taken from the book's own folder, would lead to root/Examples, which is not
    // there. The model is found under the data folder instead, as the first test checks.
    TextBookFileName = root.Write("book/book.txb",
                                  "Book\n1\nA\nB\nC\n\n>Chapter\n"
                                  "Pump|pump.zol|pump.htm|\nTank|..\\Examples\\tank.zol|\n"
                                  "Gone|gone.zol|\nNotes|-|\n");
    DocumentFileName = "/home/me/old.zol";
  }
  test::TempFolder root;
  ChoosingShell shell;
  test::RecordingDesktopOpener desktop;
};

TEST_F(ProblemChoice, OpensTheModelAfterCanClearAndAddsItsHelpItem) {
  TextBookItemClick(1, shell);
  EXPECT_EQ(shell.cleared, std::vector<std::string>{"/home/me/old.zol"});
  EXPECT_EQ(shell.opened, std::vector<std::string>{root.Text() + "/book/pump.zol"});
  EXPECT_EQ(shell.helpItems, std::vector<std::string>{"Help for Pump"});
  // Takes no argument: it opens the help of the problem chosen last.
  doTextBookHelp();
  EXPECT_EQ(desktop.opened, std::vector<std::string>{root.Text() + "/book/pump.htm"});

  shell.row = 1;  // from the data folder, without help: the item goes
  TextBookItemClick(1, shell);
  EXPECT_EQ(shell.opened.back(), root.Text() + "/data/Examples/tank.zol");
  EXPECT_EQ(shell.helpItems.back(), "");
}

TEST_F(ProblemChoice, CancelMissingModelsAndHelpOnlyEntriesKeepTheOpenModel) {
  // Row 0 has an existing model, so only the refusal from CanClear can keep it from opening.
  shell.mayClear = false;
  TextBookItemClick(1, shell);
  EXPECT_TRUE(shell.opened.empty());

  shell.mayClear = true;
  shell.row = 2;
  TextBookItemClick(1, shell);
  EXPECT_TRUE(shell.opened.empty());
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "File " + root.Text() + "/book/gone.zol was not found.");

  shell.row = 3;
  // Emptied because the earlier choices may have added to it; an entry without a model must not
  // even ask whether the open one may be cleared.
  shell.cleared.clear();
  TextBookItemClick(1, shell);
  EXPECT_TRUE(shell.cleared.empty());
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(ProblemChoice, HelpOnAFileThatHasGonePlaysTheUnexpectedSound) {
  TextBookItemClick(1, shell);
  // Removed only after the choice, so the problem still has its help item but the file behind it
  // is gone.
  std::filesystem::remove(root.Text() + "/book/pump.htm");
  FormatInfo.Sounds[5] = 1;
  doTextBookHelp();
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
}

// With the viewer dialog in place, the problem's help goes to it under the
// problem's name.
TEST_F(ProblemChoice, HelpGoesToTheViewerDialog) {
  struct RecordingViewer : HelpViewerDialog {
    void Show(const HelpViewerRequest& request) override { requests.push_back(request); }
    std::vector<HelpViewerRequest> requests;
  } viewer;
  // While a viewer is set, help goes to it and nothing reaches the desktop opener. It is a local
  // object, so it must be unset again before the test ends.
  HelpViewerDialogs().Set(&viewer);
  TextBookItemClick(1, shell);
  doTextBookHelp();
  HelpViewerDialogs().Set(nullptr);
  ASSERT_EQ(viewer.requests.size(), 1u);
  EXPECT_EQ(FilePart(viewer.requests[0].FileName), "pump.htm");
  EXPECT_EQ(viewer.requests[0].FuncName, "Pump");
  EXPECT_FALSE(viewer.requests[0].LibFile);
  EXPECT_TRUE(desktop.opened.empty());
}

}  // namespace
}  // namespace zol
