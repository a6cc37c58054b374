/*
 * Drives MacroWindowModel against a fake view that holds the memo lines, selection, lock state and
 * window place, so what the model did can be read back from plain fields. Saving writes the lock
 * and place as header lines above the memo text, and loading strips them off again and applies
 * them to the view. The model also shares globals with these tests: MacroRecording and
 * MacroMemoAdd depend on a live model, and MacroFileName decides where a closing window saves.
 * Alerts, sounds and dialog answers go through FakeUI, whose answers must be queued before the
 * call that asks.
 */
#include "windows/macro/macro_window_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/program_flags.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "tests/support/fake_macro_window_view.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::FakeMacroWindowView;
using test::FakeUI;

// Binary mode keeps the "\r\n" line ends that the tests compare; a file that cannot be opened
// reads as empty text.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MacroWindowModel, SavesAndLoadsItsHeaderLines) {
  test::TempFolder folder;
  {
    FakeMacroWindowView view;
    MacroWindowModel model(view);
    view.lines = {"X = 2", "SOLVE"};
    view.place = {10, 20, 400, 86};
    model.ToggleLock();
    ASSERT_TRUE(model.SaveTo(folder.Text() + "/m.emf"));
    EXPECT_EQ(ReadText(folder.Path() / "m.emf"),
              "//LOCKED\r\n//WINDOWSIZE 10 20 400 86\r\nX = 2\r\nSOLVE\r\n");
  }
  struct Case {
    const char* text;
    bool locked;
    MacroWindowPlace place;
  };
  // The place expected when the header gives no usable numbers; a short header replaces just its
  // leading values, so "5 6 7" still ends with 600 and 86.
  const MacroWindowPlace start{0, 300, 600, 86};
  // The two header lines may come in either order, and a second lock line undoes the first. A top
  // of 5000 with height 100 becomes 768 - 100 - 50 = 618.
  const Case cases[] = {
      {"//LOCKED\r\n//WINDOWSIZE 10 20 400 86\r\nX = 2\r\nSOLVE\r\n", true, {10, 20, 400, 86}},
      {"//WINDOWSIZE 10 20 400 86\r\n//LOCKED\r\nX = 2\r\nSOLVE\r\n", true, {10, 20, 400, 86}},
      {"//LOCKED\r\n//LOCKED\r\nX = 2\r\nSOLVE\r\n", false, start},
      // Three numbers: left and top, and the header ends there.
      {"//WINDOWSIZE 5 6 7\r\n//LOCKED\r\nX = 2\r\nSOLVE\r\n", false, {5, 6, 600, 86}},
      {"//WINDOWSIZE a b c d\nX = 2\nSOLVE\n", false, start},
      // Below the screen: back onto it.
      {"//WINDOWSIZE 1 5000 400 100\r\nX = 2\r\nSOLVE", false, {1, 768 - 100 - 50, 400, 100}},
  };
  for (const Case& c : cases) {
    folder.Write("h.emf", c.text);
    FakeMacroWindowView view;
    MacroWindowModel model(view);
    model.LoadMacroFile(folder.Text() + "/h.emf");
    // The three-number header ends header reading, so the lock line after it stays in the memo as
    // text and does not lock the window.
    const std::vector<std::string> expected =
        Contains(c.text, "WINDOWSIZE 5 6 7")
            ? std::vector<std::string>{"//LOCKED", "X = 2", "SOLVE"}
            : std::vector<std::string>{"X = 2", "SOLVE"};
    EXPECT_EQ(view.lines, expected) << c.text;
    EXPECT_EQ(view.locked, c.locked) << c.text;
    EXPECT_EQ(model.Locked(), c.locked) << c.text;
    EXPECT_EQ(view.place, c.place) << c.text;
  }
  // A file that is not there leaves the memo as it was.
  FakeMacroWindowView view;
  MacroWindowModel model(view);
  view.lines = {"kept"};
  model.LoadMacroFile(folder.Text() + "/missing.emf");
  EXPECT_EQ(view.lines, std::vector<std::string>{"kept"});
  EXPECT_TRUE(FakeUI().alerts.empty());
}

TEST(MacroWindowModel, CommentOrUncomment) {
  FakeMacroWindowView view;
  MacroWindowModel model(view);
  view.lines = {"", "x", "//y", "  //z", "w"};
  // From the first line to the last character of the fourth.
  view.selStart = 0;
  // Each line counts its length plus one for the line break, so the sum is 13, the offset where
  // "w" begins; that line stays unchanged.
  view.selEnd = 1 + 2 + 4 + 6;
  model.ToggleComments();
  // Each line is toggled on its own: the empty one is left alone, and "//" after leading blanks
  // does not count as a comment, so that line gains a second mark.
  EXPECT_EQ(view.lines, (std::vector<std::string>{"", "//x", "y", "//  //z", "w"}));
}

TEST(MacroWindowModel, FindFromTheSelectionStart) {
  FakeMacroWindowView view;
  MacroWindowModel model(view);
  view.lines = {"X = 2", "SOLVE", "solve"};
  // Case is ignored by default, so "SOLVE" matches at 6, after the five characters of "X = 2" and
  // its line break.
  EXPECT_TRUE(model.Find("solve", {}));
  EXPECT_EQ(view.selStart, 6);
  EXPECT_EQ(view.selEnd, 11);
  // Again from the same start: the same match.
  EXPECT_TRUE(model.Find("solve", {}));
  EXPECT_EQ(view.selStart, 6);
  EXPECT_TRUE(model.Find("solve", {.matchCase = true}));
  EXPECT_EQ(view.selStart, 12);
  // Nothing found: one sound, the selection stays.
  FormatInfo.Sounds[4] = 1;
  EXPECT_FALSE(model.Find("plot", {}));
  EXPECT_EQ(FakeUI().sounds.size(), 1u);
  EXPECT_EQ(view.selStart, 12);
  EXPECT_EQ(view.selEnd, 17);
}

TEST(MacroWindowModel, RecordsUnlessLocked) {
  {
    FakeMacroWindowView view;
    MacroWindowModel model(view);
    EXPECT_TRUE(MacroRecording);
    MacroMemoAdd("Solve");
    model.ToggleLock();
    MacroMemoAdd("NEW");
    EXPECT_EQ(view.lines, std::vector<std::string>{"Solve"});
  }
  // The model's destruction at the end of the block switched recording off.
  EXPECT_FALSE(MacroRecording);
  MacroMemoAdd("NEW");  // no window: dropped
}

TEST(MacroWindowModel, ClosingAModifiedWindowOffersToSave) {
  test::TempFolder folder;
  MacroFileName = folder.Text() + "/m.emf";
  FakeMacroWindowView view;
  MacroWindowModel model(view);
  view.lines = {"SOLVE"};
  view.modified = true;
  FakeUI().answers = {mrYes};
  model.CloseQuery();
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text, "Save macro in file " + MacroFileName + "?");
  EXPECT_EQ(ReadText(MacroFileName), "//WINDOWSIZE 0 300 600 86\r\nSOLVE\r\n");

  // Untitled: the save dialog names the file.
  MacroFileName.clear();
  // Saving clears this flag, so it is set again to make the second close ask.
  view.modified = true;
  FakeUI().answers = {mrYes};
  FakeUI().chosenFiles = {folder.Text() + "/new.emf"};
  model.CloseQuery();
  EXPECT_EQ(MacroFileName, folder.Text() + "/new.emf");
  EXPECT_EQ(ReadText(MacroFileName), "//WINDOWSIZE 0 300 600 86\r\nSOLVE\r\n");
  EXPECT_FALSE(view.modified);
}

}  // namespace
}  // namespace zol
