// The printout of the Variable Information list on a recorded print job: the
// columns start where the longest name puts them, the headings, the rows in
// order, and a solved variable's limits in italics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "tests/support/recording_print_page.h"
#include "tests/support/solve_text.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {
namespace {

// A name of 20 characters puts the guess column at 20 + 3 = 23. The three-letter name would give 6
// by the same sum, but 12 is expected, so short names keep a minimum width.
TEST(VarInfoPrint, ColumnsFollowTheLongestName) {
  struct Case {
    const char* model;
    int guessColumn;
  };
  const Case cases[] = {{"abc = 1\r\nb = 2", 12}, {"a_twenty_characters_ = 1\r\nb = 2", 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    test::SolveText(c.model);
    VarInfoModel model;
    EXPECT_EQ(model.PrintLayout().guessColumn, c.guessColumn);
  }
}

TEST(VarInfoPrint, HeadingsRowsAndItalicLimits) {
  test::SolveText("b = 2\r\na = b + c\r\nc = 1");
  VarInfoModel model;
  test::RecordedPrint record;
  // The recording targets must be in place before Print is called, so that the pages land in the
  // record.
  test::RecordingPrintTargets targets(record);
  // Without a printer or a PDF file nothing is printed.
  model.Print();
  EXPECT_TRUE(record.Sheets.empty());
  EXPECT_FALSE(PrintingActive);
  // With a file name set, the same call that printed nothing above now has a destination.
  const Held<std::string> pdf(PrintFileName, "list.pdf");
  model.Print();
  ASSERT_EQ(record.Sheets.size(), 1u);
  std::vector<std::string> texts;
  // The flag is combined with each limit found, so a single upright one turns it false for good.
  bool italicLimits = true;
  for (const test::PrintedItem& item : record.Sheets[0]) {
    // Skips items that are not text and those in the top line of the page, whose words could be
    // mistaken for part of the list.
    if (item.What != test::PrintedItem::Kind::Text || item.Y < PrintLineHeight) continue;
    texts.push_back(item.Text);
    if (item.Text == "infinity") italicLimits = italicLimits && item.Style.Italic;
  }
  const std::vector<std::string> headings = {"Variable", "Guess", "Lower",
                                             "Upper",    "Units", "Comment"};
  // Below the page header.
  const auto first = std::find(texts.begin(), texts.end(), "Variable");
  // Six items must follow before the range is built; reading first + 6 beyond the end would be
  // undefined.
  ASSERT_GE(texts.end() - first, 6);
  EXPECT_EQ(std::vector<std::string>(first, first + 6), headings);
  std::vector<std::string> names;
  for (const std::string& text : texts)
    if (text == "a" || text == "b" || text == "c") names.push_back(text);
  // The equations name b first, then a and c, but the rows come out in alphabetical order.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(italicLimits);
}

// A routine's rows print their names and units; the guess and limit columns
// stay empty.
TEST(VarInfoPrint, RoutineRowsLeaveGuessAndLimitsEmpty) {
  test::SolveText("FUNCTION F(x)\r\nF = x^2\r\nEND\r\nz = F(2)");
  VarInfoModel model;
  // One Function beside the main program makes two items, so index 1 below is the routine.
  ASSERT_EQ(model.Items().size(), 2u);
  model.ChooseItem(1);
  ASSERT_TRUE(model.ShowsRoutine());
  // Units are entered for row 0 so that the routine's printout has a text to find in the units
  // column.
  model.GridSetEditText(UnitsColumn, 0, "m");
  test::RecordedPrint record;
  test::RecordingPrintTargets targets(record);
  const Held<std::string> pdf(PrintFileName, "routine.pdf");
  model.Print();
  ASSERT_EQ(record.Sheets.size(), 1u);
  // Whole items are kept here, not just their texts, because the check below compares positions.
  std::vector<test::PrintedItem> texts;
  for (const test::PrintedItem& item : record.Sheets[0])
    if (item.What == test::PrintedItem::Kind::Text) texts.push_back(item);
  // Returns the first item with exactly this text, or the end iterator, which the assertions rule
  // out before a position is read.
  auto find = [&](const std::string& text) {
    return std::find_if(texts.begin(), texts.end(),
                        [&](const test::PrintedItem& item) { return item.Text == text; });
  };
  // The headings are taken from the message table, so the test follows the wording the program
  // uses.
  const auto guessHeading = find(GetMessageText(MsgColumnGuess));
  const auto unitsHeading = find(GetMessageText(MsgColumnUnits));
  ASSERT_NE(guessHeading, texts.end());
  ASSERT_NE(unitsHeading, texts.end());
  EXPECT_NE(find("m"), texts.end());
  for (const test::PrintedItem& item : texts)
    if (item.Y != guessHeading->Y) {
      // The range runs from the left edge of Guess up to, but not including, that of Units, so it
      // also covers the limit columns between them. The heading line itself is exempt, since its
      // own texts stand there.
      EXPECT_FALSE(item.X >= guessHeading->X && item.X < unitsHeading->X) << item.Text;
    }
}

}  // namespace
}  // namespace zol
