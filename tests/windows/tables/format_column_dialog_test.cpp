// The table column format dialog's model: the statistics of a column, the
// captions and controls by table kind, the position control and OK.
#include "windows/tables/format_column_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/alerts.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "tests/support/fixture.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::FakeUI;
using test::TableColumn;

// Each case checks the arithmetic and the formatting together. Empty cells do not count: 1, 2 and
// 3 average 6/3, and the deviation divides by n - 1, so it is sqrt(2/2) = 1. A single value leaves
// the deviation, minimum and maximum blank, and a column with nothing but infinities and empty
// cells leaves all five texts blank.
TEST(FormatColumnStatistics, OneTableOfColumns) {
  const Extended E = UnsetValue;
  struct Case {
    const char* what;
    std::vector<Extended> values;
    DecForm form;
    ColumnStatistics shown;
  };
  const Case cases[] = {
      {"1, 2, 3 and an empty cell", {1, 2, E, 3}, {Auto, 4}, {"6", "2", "1", "1", "3"}},
      {"a single value", {E, 5, E, E}, {Auto, 4}, {"5", "5", "", "", ""}},
      {"infinity and empty cells", {InfinityValue, E, -InfinityValue, E}, {Auto, 4}, {}},
      {"time style: fixed, 3 digits",
       {1, 2, 4, E},
       {TimeForm, 2},
       {"7.000", "2.333", "1.528", "1.000", "4.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableForm& table = test::MakeLookupTable(4, 1, "L");
    test::EnterColumn(table, 1, c.values);
    const ColumnStatistics got = SetStatistics(&table, 1, c.form);
    EXPECT_EQ(c.shown.Sum, got.Sum);
    EXPECT_EQ(c.shown.Average, got.Average);
    EXPECT_EQ(c.shown.StdDev, got.StdDev);
    EXPECT_EQ(c.shown.Minimum, got.Minimum);
    EXPECT_EQ(c.shown.Maximum, got.Maximum);
  }
  // No window, no column, a string column: nothing.
  EXPECT_EQ("", SetStatistics(nullptr, 1, {}).Sum);
  TableForm& table = test::MakeLookupTable(2, 1, "L");
  test::EnterColumn(table, 1, {1, 2});
  // The table has one data column, so column 2 is out of range. Column 1 keeps its numbers in the
  // last check, where the string flag alone silences it.
  EXPECT_EQ("", SetStatistics(&table, 2, {}).Sum);
  TableColumn(table, 1).isStrVar = true;
  EXPECT_EQ("", SetStatistics(&table, 1, {}).Sum);
}

TEST(FormatColumnStatistics, UncertaintiesOfTheirOwnRowsOnly) {
  TableForm& table = test::MakeLookupTable(3, 1, "L");
  test::EnterColumn(table, 1, {1, 2, 3});
  TDataLink& link = TableColumn(table, 1);
  // Rows are indexed from 1 in both vectors, so UncertData takes the size of Data. The uncertainty
  // of the sum is the root of the summed squares: sqrt(0.3^2 + 0.4^2) = 0.5.
  link.UncertData.assign(link.Data.size(), UnsetValue);
  link.UncertData[1] = 0.3L;
  link.UncertData[3] = 0.4L;  // row 2 has none: it adds nothing
  table.ShowUncertainty = true;
  // The expected text is split in two because a hex escape takes in every hex digit after it:
  // written as one literal, the 0 of "0.5" would become part of the escape.
  EXPECT_EQ(
      "6\xB1"
      "0.5",
      SetStatistics(&table, 1, {Auto, 4}).Sum);
  // The last row empty: no uncertainty shown.
  link.Data[3] = UnsetValue;
  EXPECT_EQ("3", SetStatistics(&table, 1, {Auto, 4}).Sum);
  table.ShowUncertainty = false;
  link.Data[3] = 3;
  EXPECT_EQ("6", SetStatistics(&table, 1, {Auto, 4}).Sum);
}

TEST(FormatColumnStatistics, ALongColumnOfMixedCells) {
  TableForm& table = test::MakeLookupTable(100000, 1, "L");
  TDataLink& link = TableColumn(table, 1);
  // Infinite cells are skipped like empty ones. Only rows 2, 5, ..., 99998 hold a number, which
  // makes 33333 cells of 2 and a sum of 66666; equal values give a deviation of zero.
  for (std::int32_t r = 1; r <= 100000; ++r)
    link.Data[r] = r % 3 == 0 ? InfinityValue : r % 3 == 1 ? UnsetValue : 2;
  const ColumnStatistics got = SetStatistics(&table, 1, {FixedDecimal, 1});
  EXPECT_EQ("66666.0", got.Sum);
  EXPECT_EQ("0.0", got.StdDev);
}

// The selection covers a single cell of the column, so its left and right ends agree and the form
// treats it as one column. A test that wants several columns replaces SelRect.
FormatTableFields Fields(int kind, std::int32_t column) {
  FormatTableFields f;
  f.TN = kind;
  f.ColNo = column;
  f.ColWidth = 90;
  f.Form = {FixedDecimal, 2};
  f.SelRect = {column, 1, column, 1};
  return f;
}

TEST(FormatTableForm, CaptionsAndControlsByKind) {
  struct Case {
    int kind;
    const char* caption;
    bool title, del, hidden;
  };
  const Case cases[] = {
      {ParametricKind, "Format Parametric Table Column 3", false, true, false},
      {LookupKind, "Format Lookup Table Column 3", true, true, false},
      {ArraysKind, "Format Arrays Window Column 3", false, false, true},
      {IntegralKind, "Format Integral Window Column 3", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // OK writes its results back into these fields, so they must be a named variable that outlives
    // the form. Captions and style rules work without a table, hence the nullptr.
    FormatTableFields f = Fields(c.kind, 3);
    FormatTableForm form(f, nullptr);
    EXPECT_EQ(c.caption, form.Caption);
    EXPECT_EQ(c.title, form.TitleEnabled);
    EXPECT_EQ(c.del, form.DeleteVisible);
    EXPECT_EQ(c.hidden, form.HiddenOffered);
    EXPECT_FALSE(form.SeveralColumns);
    EXPECT_EQ("Format: 987.65", form.GroupCaption());
  }
  FormatTableFields several = Fields(LookupKind, 2);
  several.SelRect = {2, 1, 5, 4};
  FormatTableForm columns(several, nullptr);
  EXPECT_EQ("Format Columns 2 to 5", columns.Caption);
  EXPECT_TRUE(columns.SeveralColumns);
  EXPECT_FALSE(columns.DeleteVisible);

  // Styles: the example, the digits, the String item, Hidden in Arrays only.
  FormatTableFields arrays = Fields(ArraysKind, 1);
  arrays.V = 2.5L;
  FormatTableForm form(arrays, nullptr);
  EXPECT_EQ("Format: 2.50", form.GroupCaption());
  EXPECT_FALSE(form.StringItemEnabled());
  form.StyleMenuClick(TimeForm);
  EXPECT_EQ("S", form.DigitText());
  EXPECT_TRUE(form.DigitBoxOpensTimeMenu());
  form.StyleMenuClick(Auto);
  EXPECT_FALSE(form.DigitsEnabled());
  EXPECT_EQ(0, form.CheckedStyleItem());
  form.StyleMenuClick(NoShow);
  EXPECT_EQ("Delete Column", form.GroupCaption());
  EXPECT_TRUE(form.NoteVisible());
  EXPECT_EQ(-1, form.CheckedStyleItem());
  FormatTableFields lookup = Fields(LookupKind, 1);
  FormatTableForm noHidden(lookup, nullptr);
  noHidden.StyleMenuClick(NoShow);
  // Hidden is not offered for a Lookup table, so the click leaves the style as it was.
  EXPECT_EQ(FixedDecimal, lookup.Form.Style);
  noHidden.StyleMenuClick(StrVar);
  EXPECT_EQ("Format", noHidden.GroupCaption());
  EXPECT_FALSE(noHidden.DigitsEnabled());
}

TEST(FormatTableForm, PositionOkAndDelete) {
  TableForm& table = test::MakeLookupTable(3, 5, "L");
  ASSERT_EQ(6, table.Grid.ColCount);
  FormatTableFields f = Fields(LookupKind, 3);
  FormatTableForm form(f, &table);
  const std::pair<const char*, std::int32_t> typed[] = {
      {"", 1}, {"-3", 1}, {"0", 1}, {"99", 5}, {"99999", 5}, {"x", 1}, {" 4 ", 4}};
  // The table has five data columns beside the grid's column 0, so positions run from 1 to 5. Text
  // that is empty or no number gives 1, numbers out of range go to the nearer end, and blanks
  // around a number are ignored. The last entry leaves 4, from where the two steps up below stop
  // at 5.
  for (const auto& [text, position] : typed) {
    form.ColEditChange(text);
    EXPECT_EQ(position, form.Position) << '"' << text << '"';
  }
  form.SpinUp();
  form.SpinUp();
  EXPECT_EQ(5, form.Position);
  form.Position = 1;
  form.SpinDown();
  EXPECT_EQ(1, form.Position);

  // Title and units of 30 characters with the line break ask 578.
  form.Title = std::string(20, 'T');
  form.Units = std::string(10, 'U');
  form.Position = 4;
  form.Width = 120;
  // Yes means the user wants to change the texts, so OK returns false and the dialog stays. No
  // accepts the long heading. DocumentSaved is set to true before the second try so that the
  // change to false can only come from OK.
  FakeUI().answers = {mrYes};
  EXPECT_FALSE(form.OKBtnClick());
  ASSERT_EQ(1u, FakeUI().alerts.size());
  EXPECT_EQ(
      "The combined length of the column name and units must be less than 30 characters.  "
      "Modify?",
      FakeUI().alerts[0].text);
  FakeUI().answers = {mrNo};
  DocumentSaved = true;
  EXPECT_TRUE(form.OKBtnClick());
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(4, f.ColNo);
  EXPECT_EQ(120, f.ColWidth);
  EXPECT_EQ(std::string(10, 'U'), f.UnitStr);
  // Trailing blanks are cut before the length is checked: 19 + 10 = 29 passes, while the 31
  // characters as typed would ask again and raise the alert count to 3.
  form.Title = std::string(19, 'T') + "  ";
  EXPECT_TRUE(form.OKBtnClick());
  EXPECT_EQ(2u, FakeUI().alerts.size());
  EXPECT_EQ(std::string(19, 'T'), f.TitleStr);

  // Delete keeps the table's undo copy.
  table.DisposeUndo();
  // The undo copy was disposed of just before, so a copy found afterwards was made by the delete
  // itself.
  form.DeleteBtnClick();
  EXPECT_NE(nullptr, table.UndoInfo.FirstDataLink);
}

}  // namespace
}  // namespace zol
