// The textbook reader: the book's menu, a chapter's problems and heading,
// and the file names of its entries.
#include "files/textbook.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Checks the textbook reader on books held in strings, so that only the last test goes to the file
// system. TextbookLines cuts the text into lines, and both the menu reader and the chapter reader
// work on that list; a chapter is picked by its number in it. Failures come back as false with the
// global ErrorState set, so it is cleared before a result is checked against it. Head supplies the
// six lines that stand before the first chapter line.
const char* const Head = "Book\n1\nLine 3\nLine 4\nLine 5\nline 6\n";

// Flattens the menu into one string to compare: "2<1:a1 " is item 2 under parent 1, and a parent
// of 0 marks a top item and is left out.
std::string MenuText(const TextbookMenu& menu) {
  std::string text;
  for (const TextbookMenuItem& item : menu.items)
    text += std::to_string(item.tag) + (item.parent ? "<" + std::to_string(item.parent) : "") +
            ":" + item.caption + " ";
  return text;
}

TEST(TextbookMenu, ItemsAreNumberedOverEveryChapterLine) {
  struct Case {
    std::string text;
    bool read;
    std::string items;
  };
  // Problem entries, blank lines and notes use up no number, so B is 3 in the second case. A lone
  // CR also ends a line.
  const Case cases[] = {
      {std::string(Head) + ">A\n>>a1\n>>a2\n>B\n", true, "1:A 2<1:a1 3<1:a2 4:B "},
      {std::string(Head) + "\n>A\nPump|p.zol|\n  \n;note\n  >>a1\n>B\n", true, "1:A 2<1:a1 3:B "},
      // An orphan sub-item adds nothing but keeps its number.
      {std::string(Head) + ">>early\n>A\n", true, "2:A "},
      {"Book\r1\rL3\rL4\rL5\rL6\r>A\r>B", true, "1:A 2:B "},
      {"Book\n2\nL3\n", false, ""},
      {"Book\nx1\n", false, ""},
      {"Book", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ErrorState = 0;
    TextbookMenu menu;
    EXPECT_EQ(ReadTextbookMenu(TextbookLines(c.text), menu), c.read);
    EXPECT_EQ(ErrorState, c.read ? 0 : ErrTextbookFormat);
    // A refused book must leave the menu without items.
    EXPECT_EQ(MenuText(menu), c.items);
    if (c.read) {
      EXPECT_EQ(menu.caption, "Book");
    }
  }
}

TEST(TextbookLines, AreCutTo255Characters) {
  // The 45 characters beyond the limit are dropped, not carried into a further line, and CR LF
  // counts as one break.
  const auto lines = TextbookLines(std::string(300, 'x') + "\r\nend");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 255u);
  EXPECT_EQ(lines[1], "end");
}

TEST(TextbookChapter, TakesItsProblemsAndTheHeadingOfTheLastMarkBeforeIt) {
  const std::string text = std::string(Head) +
                           ">One\n"
                           "Pump|pump.zol|\n"
                           "Fan|fan.zol|fan.htm|fig1|\n"
                           "@@@@@\nNew 1\nhttp://example.org/book\nNew 3\nskipped\n"
                           ">Two\n"
                           "; a comment\n"
                           "\n"
                           "Tank|..\\Examples\\tank.zol|\n"
                           "Valve|valve.zol\n"
                           "Never|never.zol|\n";
  const auto lines = TextbookLines(text);
  TextbookChapter one;
  ASSERT_TRUE(ReadTextbookChapter(lines, 1, "/b/book.txb", one));
  EXPECT_EQ(one.headings, (std::array<std::string, 3>{"Line 3", "Line 4", "Line 5"}));
  ASSERT_EQ(one.problems.size(), 2u);
  EXPECT_EQ(one.problems[0].helpFile, "");
  EXPECT_EQ(one.problems[1].helpFile, "fan.htm");
  EXPECT_EQ(one.problems[1].figure, "fig1");

  TextbookChapter two;
  ErrorState = 0;
  // Valve has no bar after its model file, which ends the read before Never.
  EXPECT_FALSE(ReadTextbookChapter(lines, 2, "/b/book.txb", two));
  EXPECT_EQ(ErrorState, ErrInFile);
  EXPECT_EQ(ErrorArgs[1], "/b/book.txb");
  EXPECT_EQ(two.headings[1], "http://example.org/book");
  ASSERT_EQ(two.problems.size(), 1u);  // the problems before the faulty entry
  EXPECT_EQ(two.problems[0].modelFile, "..\\Examples\\tank.zol");
}

TEST(TextbookNames, CountFromTheDataFolderTheBookOrStandAsGiven) {
  DataFolder = "/opt/zol/data";
  // The leading ".." stands for the data folder itself, not for its parent.
  EXPECT_EQ(TextbookModelPath("..\\Examples\\tank.zol", "/b"), "/opt/zol/data/Examples/tank.zol");
  EXPECT_EQ(TextbookModelPath("tank.zol", "/b"), "/b/tank.zol");
  EXPECT_EQ(TextbookModelPath("sub\\tank.zol", "/b"), "/b/sub/tank.zol");
  EXPECT_EQ(TextbookModelPath("\\models\\tank.zol", "/b"), "/models/tank.zol");
  EXPECT_EQ(TextbookModelPath("C:\\models\\tank.zol", "/b"), "C:/models/tank.zol");
  EXPECT_EQ(TextbookHelpPath("pump.htm", "/b"), "/b/pump.htm");
  // Unlike a model name, a help name with a folder in it is not joined to the book's folder.
  EXPECT_EQ(TextbookHelpPath("help\\pump.htm", "/b"), "help/pump.htm");
  EXPECT_EQ(TextbookHelpPath("", "/b"), "");
}

TEST(TextbookFile, AMissingFileIsReportedWith374) {
  std::vector<std::string> lines;
  // The reader shows the alert itself, once, besides returning false.
  EXPECT_FALSE(ReadTextbookFile("/no/such/book.txb", lines));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "File /no/such/book.txb was not found.");
}

}  // namespace
}  // namespace zol
