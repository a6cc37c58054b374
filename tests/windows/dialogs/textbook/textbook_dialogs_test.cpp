// "Select Problem" and "Select .TXB file" without their windows.
#include "windows/dialogs/textbook/textbook_dialogs.h"

#include <gtest/gtest.h>

#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Drives the models of two textbook dialogs without opening a window. The fixture writes a small
// book and two help pages into a temporary folder; its tests activate a chapter by number, select
// and accept entries, and read the results from the model's fields. Pages and addresses that the
// dialog opens end up in a recorded list. The book has one chapter before its @@@@@ line and one
// after it, so each test sees different headings.
class SelectProblem : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Broken entry has no bar after its file name. Reading chapter 2 stops there, which leaves
    // Pump, Fan and Notes and drops Lost.
    book = root.Write("book/book.txb",
                      "Book\n1\nDefault 1\nDefault 2\nhttp://example.org/default\n\n"
                      ">Single\nPump|pump.zol|pump.htm|\n"
                      "@@@@@\nMarked 1\nHTTP://example.org/marked\nMarked 3\nskip\n"
                      ">Several\nPump|pump.zol|\nFan|fan.zol|help\\fan.htm|\nNotes|-|notes.htm|\n"
                      "Broken|broken.zol\nLost|lost.zol|\n");
    root.Write("book/pump.htm", "<html></html>");
    root.Write("book/notes.htm", "<html></html>");
  }
  test::TempFolder root;
  std::string book;
  test::RecordingHelpWindow window;
  test::RecordingDesktopOpener desktop;
};

TEST_F(SelectProblem, AChapterOfOneProblemOpensWithItSelectedAndItsHelp) {
  SelectProblemModel dialog;
  dialog.Activate(book, 1);
  EXPECT_EQ(dialog.Headings,
            (std::array<std::string, 3>{"Default 1", "Default 2", "http://example.org/default"}));
  EXPECT_FALSE(dialog.HeadingIsLink(1));
  EXPECT_TRUE(dialog.HeadingIsLink(2));
  // With a single problem in the chapter, index 0 is selected without a click, so OK and the help
  // button are ready at once.
  EXPECT_EQ(dialog.Selected, 0);
  EXPECT_TRUE(dialog.OkEnabled);
  EXPECT_TRUE(dialog.HelpShown);
  EXPECT_EQ(dialog.HlpFile, root.Text() + "/book/pump.htm");
  dialog.HelpClick();
  EXPECT_EQ(desktop.opened, std::vector<std::string>{root.Text() + "/book/pump.htm"});
  dialog.HeadingClick(2);
  EXPECT_EQ(desktop.opened.back(), "http://example.org/default");
}

TEST_F(SelectProblem, AChapterAfterAMarkShowsItsHeadingAndTheEntriesBeforeAFault) {
  SelectProblemModel dialog;
  dialog.Activate(book, 2);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "Error in file " + book + ".");
  EXPECT_EQ(dialog.Headings[0], "Marked 1");
  // The address is written with HTTP in capitals, so the link test must ignore case.
  EXPECT_TRUE(dialog.HeadingIsLink(1));
  ASSERT_EQ(dialog.Problems().size(), 3u);
  // Several problems leave the choice open: -1 means no selection, and OK waits for one.
  EXPECT_EQ(dialog.Selected, -1);
  EXPECT_FALSE(dialog.OkEnabled);

  dialog.Select(0);  // no help file
  EXPECT_TRUE(dialog.OkEnabled);
  EXPECT_FALSE(dialog.HelpShown);
  dialog.Select(1);  // a help name with a folder part is not looked for in the book's folder
  EXPECT_FALSE(dialog.HelpShown);
  dialog.Select(0);
  dialog.Accept();
  EXPECT_EQ(dialog.FileName, "pump.zol");
  EXPECT_EQ(dialog.MenuStr, "Pump");

  // An entry without a model shows its help on OK.
  dialog.Select(2);
  EXPECT_FALSE(dialog.HelpShown);
  dialog.Accept();
  EXPECT_EQ(dialog.FileName, "-");
  // Comparing the whole list also proves that the earlier selections and the first Accept opened
  // nothing.
  EXPECT_EQ(desktop.opened, std::vector<std::string>{root.Text() + "/book/notes.htm"});
}

TEST(SelectTextbook, ListsTheNamesWithoutTheirExtensionsTheLastSelected) {
  SelectTextbookModel dialog({"/lib/a/Thermo.txb", "/lib/b/Fluids.TXB"});
  // Folder and extension are both cut off, the extension in either case.
  EXPECT_EQ(dialog.Names, (std::vector<std::string>{"Thermo", "Fluids"}));
  EXPECT_EQ(dialog.Selected, 1);
  EXPECT_EQ(dialog.Caption, "Select .TXB file");
}

}  // namespace
}  // namespace zol
