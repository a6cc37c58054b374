// The printout of the Variable Information list on a recorded print job: the
// columns start where the longest name puts them, the headings, the rows in
// order, and a solved variable's limits in italics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/held_value.h"
#include "core/print_job.h"
#include "tests/support/recording_print_page.h"
#include "tests/support/solve_text.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {
namespace {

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
  test::RecordingPrintTargets targets(record);
  // Without a printer or a PDF file nothing is printed.
  model.Print();
  EXPECT_TRUE(record.Sheets.empty());
  EXPECT_FALSE(PrintingActive);
  const Held<std::string> pdf(PrintFileName, "list.pdf");
  model.Print();
  ASSERT_EQ(record.Sheets.size(), 1u);
  std::vector<std::string> texts;
  bool italicLimits = true;
  for (const test::PrintedItem& item : record.Sheets[0]) {
    if (item.What != test::PrintedItem::Kind::Text || item.Y < PrintLineHeight) continue;
    texts.push_back(item.Text);
    if (item.Text == "infinity") italicLimits = italicLimits && item.Style.Italic;
  }
  const std::vector<std::string> headings = {"Variable", "Guess", "Lower",
                                             "Upper",    "Units", "Comment"};
  // Below the page header.
  const auto first = std::find(texts.begin(), texts.end(), "Variable");
  ASSERT_GE(texts.end() - first, 6);
  EXPECT_EQ(std::vector<std::string>(first, first + 6), headings);
  std::vector<std::string> names;
  for (const std::string& text : texts)
    if (text == "a" || text == "b" || text == "c") names.push_back(text);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(italicLimits);
}

// A routine's rows print as the grid shows them: no guess or limits.
TEST(VarInfoPrint, RoutineRowsAsTheGridShowsThem) {
  test::SolveText("FUNCTION F(x)\r\nF = x^2\r\nEND\r\nz = F(2)");
  VarInfoModel model;
  ASSERT_EQ(model.Items().size(), 2u);
  model.ChooseItem(1);
  ASSERT_TRUE(model.ShowsRoutine());
  model.GridSetEditText(UnitsColumn, 0, "m");
  test::RecordedPrint record;
  test::RecordingPrintTargets targets(record);
  const Held<std::string> pdf(PrintFileName, "routine.pdf");
  model.Print();
  ASSERT_EQ(record.Sheets.size(), 1u);
  std::vector<int> notApplicableRows;
  std::vector<std::string> texts;
  for (const test::PrintedItem& item : record.Sheets[0]) {
    if (item.What != test::PrintedItem::Kind::Text) continue;
    texts.push_back(item.Text);
    if (item.Text == "not appl.") notApplicableRows.push_back(item.Y);
  }
  // Three cells on each of the routine's rows.
  ASSERT_EQ(notApplicableRows.size(), 3u * static_cast<std::size_t>(model.NVarNoArray()));
  EXPECT_EQ(notApplicableRows[0], notApplicableRows[2]);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "m"), texts.end());
}

}  // namespace
}  // namespace zol
