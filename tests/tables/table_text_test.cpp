/*
 * Checks the text a table is written as and read back from. WriteTable gives either the full form,
 * with column lines and a flag before each value, or a plain grid of values; ReadTable takes the
 * cell lines of the full form back into the table shown. SaveTable writes delimited files with a
 * heading line. Cells are filled through SetmyCell, whose last argument tells an entered value (1)
 * from a computed one (0), and that difference is what the flags carry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::AddMainVariable;
using test::CurrentFakeUI;
using test::MakeLookupTable;
using test::MakeParametricTable;

// Drops the \r of a "\r\n" ending, so the expected texts need not mention it. The line break at
// the end of the text adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// 3 x 2 over x and y with the sum row: x entered 1.5 and 2, y computed
// -3.25 in run 1, the rest empty.
class ParametricText : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatInfo.ShowSum = true;
    x = static_cast<SmallInt>(AddMainVariable("x"));
    y = static_cast<SmallInt>(AddMainVariable("y"));
    TableForm& t = MakeParametricTable(3, {x, y}, "Table 1");
    t.SetmyCell(0, 1.5L, 1, 1, 1, 1);
    t.SetmyCell(0, 2, 1, 3, 1, 1);
    t.SetmyCell(0, -3.25L, 1, 1, 2, 0);
    // Fills the sum as well, so that the line counts in the tests show whether the sum row gets
    // written.
    t.FillSumAvg(1);
  }
  TableForm& table() { return *TableWindows[ParametricKind]; }
  std::string Written(bool full) {
    std::ostringstream out;
    table().WriteTable(out, full);
    return out.str();
  }
  SmallInt x = 0, y = 0;
};

TEST_F(ParametricText, ExportFormRoundTrips) {
  const std::vector<std::string> lines = Lines(Written(true));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "3 2");
  EXPECT_EQ(lines[1], std::to_string(x));
  EXPECT_EQ(lines[2], std::to_string(y));
  const std::regex cell("[01] [ 0-9.E+-]{20}");
  for (std::size_t i = 3; i < 9; ++i) EXPECT_TRUE(std::regex_match(lines[i], cell)) << lines[i];
  EXPECT_EQ(lines[3][0], '1');
  EXPECT_EQ(lines[4][0], '0');

  // Into a fresh table of the same size, past the two column lines.
  std::istringstream in(Written(true));
  // The size line goes too, three lines in all, because ReadTable expects to start at the first
  // cell.
  for (int skip = 0; skip < 3; ++skip) in.ignore(1000, '\n');
  // The new table becomes the one shown, so table() now reads into Table 2 and its empty cells,
  // not back into the source.
  MakeParametricTable(3, {x, y}, "Table 2");
  table().ReadTable(in);
  EXPECT_EQ(ErrorState, 0);
  const TDataLink& first = *table().theDataLink(1);
  const TDataLink& second = *table().theDataLink(2);
  EXPECT_EQ(first.Data[1], 1.5L);
  EXPECT_EQ(first.Data[3], 2);
  EXPECT_EQ(first.Data[2], UnsetValue);
  EXPECT_EQ(second.Data[1], -3.25L);
  EXPECT_TRUE(first.TableConst[1] && first.TableConst[3]);
  EXPECT_FALSE(first.TableConst[2] || second.TableConst[1]);
}

TEST_F(ParametricText, ReadingStopsAtABadLine) {
  // The lines fill x and y of run 1, then x of run 2. 9.99E+98 reads as an empty cell yet keeps
  // its entered flag. The fourth line is no cell, so reading stops there: y of run 2 stays empty,
  // the 6 is never used, and what was read before remains.
  std::istringstream in("1 9.99E+98\r\n0 4\r\n1 5\r\nnonsense\r\n0 6\r\n");
  table().ReadTable(in);
  EXPECT_EQ(ErrorState, ErrLookupRead);
  const TDataLink& first = *table().theDataLink(1);
  EXPECT_EQ(first.Data[1], UnsetValue);
  EXPECT_TRUE(first.TableConst[1]);
  EXPECT_EQ(table().theDataLink(2)->Data[1], 4);
  EXPECT_EQ(first.Data[2], 5);
  EXPECT_EQ(table().theDataLink(2)->Data[2], UnsetValue);
}

TEST_F(ParametricText, PlainForm) {
  const std::vector<std::string> lines = Lines(Written(false));
  // The size line and one line per run: the plain form has no column lines, no flags and no sum
  // row.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "3 2");
  EXPECT_TRUE(std::regex_match(lines[1], std::regex("([ 0-9.E+-]{12} ){2}"))) << lines[1];
  std::istringstream row(lines[1]);
  long double a = 0, b = 0;
  row >> a >> b;
  EXPECT_EQ(a, 1.5L);
  EXPECT_EQ(b, -3.25L);
}

TEST(TableText, LookupColumnsAndArraysFlags) {
  TableForm& lookup = MakeLookupTable(1, 2, "Lookup 1");
  // The \r inside the title would break its line, so the written form leaves it out.
  lookup.theDataLink(2)->Title = "Y\r[m]";
  lookup.theDataLink(2)->LForm = {FixedDecimal, 2};
  std::ostringstream out;
  lookup.WriteTable(out, true);
  const std::vector<std::string> lines = Lines(out.str());
  // The size line, three lines per column (title and two for the format) and two cells: 1 + 2 x 3
  // + 2 = 9.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"1 2", "Column1", "3", "3", "Y[m]", "1", "2"}));

  NewTableKind = ArraysKind;
  TableNR[ArraysKind] = 1;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = *CreateTableWindow();
  std::ostringstream arraysOut;
  arrays.WriteTable(arraysOut, true);
  const std::vector<std::string> arraysLines = Lines(arraysOut.str());
  // An arrays table has no column lines, so its single cell follows the size line directly.
  ASSERT_EQ(arraysLines.size(), 2u);
  EXPECT_EQ(arraysLines[1][0], '0');  // flags of other kinds are 0
}

TEST(TableText, SaveTableDelimitsAndAppends) {
  test::TempFolder folder;
  CurrentFolder = folder.Text() + "/";
  TableForm& lookup = MakeLookupTable(2, 2, "Lookup 1");
  lookup.theDataLink(1)->Title = "N$";
  lookup.theDataLink(1)->LForm.Style = StrVar;
  // A string column stores the number InternString returns; SaveTable has to turn it back into
  // "abc".
  lookup.SetmyCell(0, InternString("abc"), 2, 1, 1, 0);
  lookup.SetmyCell(0, 2.5L, 2, 1, 2, 0);
  // With a decimal comma the csv separator becomes a semicolon. The number itself is still written
  // with a point, or stold below would not read 2.5.
  SetLanguageCharacters(',');
  lookup.SaveTable(folder.Text() + "/out.csv", false);
  SetLanguageCharacters('.');
  const std::vector<std::string> csv = Lines(test::ReadFileBytes(folder.Path() / "out.csv"));
  ASSERT_EQ(csv.size(), 3u);
  EXPECT_EQ(csv[0], "N$;Column2");
  EXPECT_EQ(csv[1].substr(0, 4), "abc;");
  EXPECT_EQ(std::stold(csv[1].substr(4)), 2.5L);
  // An empty string cell has no string to write.
  EXPECT_EQ(csv[2].substr(0, 1), ";");

  lookup.SaveTable(folder.Text() + "/out.txt", false);
  // The flag appends: the second save adds its own heading and two rows after the first three
  // lines, so 6 lines result and the heading comes back at index 3.
  lookup.SaveTable(folder.Text() + "/out.txt", true);
  const std::vector<std::string> txt = Lines(test::ReadFileBytes(folder.Path() / "out.txt"));
  ASSERT_EQ(txt.size(), 6u);
  EXPECT_EQ(txt[3], "N$\tColumn2");

  CurrentFakeUI->alerts.clear();
  // The folder does not exist, so the file cannot be opened. That must give exactly one alert,
  // naming the full path.
  const std::string bad = folder.Text() + "/missing/out.txt";
  lookup.SaveTable(bad, false);
  ASSERT_EQ(CurrentFakeUI->alerts.size(), 1u);
  EXPECT_NE(CurrentFakeUI->alerts[0].text.find("Can not write to " + bad), std::string::npos);
}

}  // namespace
}  // namespace zol
