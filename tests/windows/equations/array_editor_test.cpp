// The Array Editor's model and its array block: the block's lines in both
// notations, its place in the Equations text, the name list, loading an
// array, sizes, the clipboard and the checks of OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/variable_lookup.h"
#include "core/sounds.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/solve_text.h"
#include "windows/equations/array_block.h"
#include "windows/equations/array_editor.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;
using test::FakeUI;

// The outer list holds rows and each inner list the columns of one row, so a one-column array is a
// list of single-element rows.
ArrayCells Cells(const std::string& name, const std::vector<Lines>& rows) { return {name, rows}; }

TEST(ArrayBlock, Lines) {
  struct Case {
    const char* what;
    ArrayCells array;
    ArrayNotation notation;
    Lines want;
  };
  // The notation gives, in order, range or element form, the subscript separator, the separator
  // between equations, and the line width. Range form writes one line per column, while element
  // form skips empty cells. In the wrapped case the first element is 7 characters, under 12, so a
  // second one joins it; the line is then 17 long and the third starts a new one. An array without
  // data gives no lines, not even the markers.
  const Case cases[] = {
      {"range",
       Cells("X", {{"1"}, {"2"}, {"3"}}),
       {},
       {"{Array X}", "X[1..3]=[1,2,3]", "{Array X end}"}},
      {"two columns",
       Cells("Y", {{"1", "2"}, {"3", "4"}}),
       {},
       {"{Array Y}", "Y[1..2,1]=[1,3]", "Y[1..2,2]=[2,4]", "{Array Y end}"}},
      {"element",
       Cells("X", {{"1"}, {""}, {"3"}}),
       {false},
       {"{Array X}", "X[1]=1;  X[3]=3", "{Array X end}"}},
      {"decimal comma",
       Cells("X", {{"1,5"}, {"2,5"}}),
       {true, ';', ':'},
       {"{Array X}", "X[1..2]=[1,5;2,5]", "{Array X end}"}},
      {"decimal comma element",
       Cells("X", {{"1,5", "2"}}),
       {false, ';', ':'},
       {"{Array X}", "X[1;1]=1,5:  X[1;2]=2", "{Array X end}"}},
      {"wrapped",
       Cells("X", {{"10"}, {"20"}, {"30"}}),
       {false, ',', ';', 12},
       {"{Array X}", "X[1]=10;  X[2]=20", "X[3]=30", "{Array X end}"}},
      {"empty", Cells("X", {{""}, {""}}), {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ArrayBlockLines(c.array, c.notation), c.want) << c.what;

  // A long array is one range line of its full length.
  ArrayCells big{"P", std::vector<Lines>(300, Lines{"12345"})};
  const Lines lines = ArrayBlockLines(big, {});
  ASSERT_EQ(lines.size(), 3u);
  // The length is 12 for the frame, 300 * 5 for the digits and 299 for the commas, 1811 in all,
  // which shows that the range line is not wrapped.
  EXPECT_EQ(lines[1].size(), std::string("P[1..300]=[]").size() + 300 * 5 + 299);
}

TEST(ArrayBlock, PlaceInTheText) {
  const Lines block{"{Array X}", "X[1..1]=[9]", "{Array X end}"};
  // The text is taken by value, so the same original can be used again for the next edit.
  const auto apply = [](std::string text, const TextReplacement& edit) {
    return text.replace(edit.Start, edit.Length, edit.Text);
  };
  const std::string text = "a = 1\r\n{array x}\r\nX[1..2]=[1,2]\r\n{ARRAY X END}\r\nb = 2";
  // The markers are matched without regard to case, and the new block takes the old one's place
  // between a and b, with its own spelling of the markers.
  EXPECT_EQ(apply(text, PlaceArrayBlock(text, "X", block)),
            "a = 1\r\n{Array X}\r\nX[1..1]=[9]\r\n{Array X end}\r\nb = 2");
  // An empty block removes the old one together with a line break, so no blank line is left
  // between the neighbours.
  EXPECT_EQ(apply(text, PlaceArrayBlock(text, "X", {})), "a = 1\r\nb = 2");
  EXPECT_EQ(apply("a = 1", PlaceArrayBlock("a = 1", "X", block)),
            "a = 1\r\n{Array X}\r\nX[1..1]=[9]\r\n{Array X end}");
  // A text that already ends with a line break gets no second one, so the result equals that of
  // the case before.
  EXPECT_EQ(apply("a = 1\r\n", PlaceArrayBlock("a = 1\r\n", "X", block)),
            "a = 1\r\n{Array X}\r\nX[1..1]=[9]\r\n{Array X end}");
  // An end line before the start line is no block.
  const std::string reversed = "{Array X end}\r\n{Array X}";
  EXPECT_FALSE(HasArrayBlock(reversed, "X"));
  EXPECT_TRUE(HasArrayBlock(text, "x"));
}

class ArrayEditor : public ::testing::Test {
 protected:
  // The editor's text and the solved model must agree, because the form takes its blocks from the
  // text and the tests also read solved values. The main block is made current after the solve for
  // the lookups that follow.
  void Open(const Lines& lines) {
    editor_.text = test::JoinLines(lines);
    test::SolveText(editor_.text);
    CurrentBlock = MainBlock;
  }
  test::RecordingEquationsEditor editor_;
};

TEST_F(ArrayEditor, ListsAndLoadsArraysWithBlocks) {
  Open({"{Array X}", "X[1..3]=[1,2,3]", "{Array X end}", "{array y}", "Y[1..2,1]=[1,3]",
        "Y[1..2,2]=[2,4]", "{ARRAY Y END}", "Z[1] = 5"});
  ArrayEditorForm form;
  // Z is an array too, but it has no marker lines, so it is not offered. The names appear as
  // written in the markers, apart from y, which is listed as Y.
  EXPECT_EQ(form.Names, (Lines{EnterArrayNameItem, "X", "Y"}));
  EXPECT_EQ(form.Name, "X");
  // Three values still open a grid of ten rows, leaving room to enter more.
  EXPECT_EQ(form.Rows(), 10);
  // Cells counts from 0, while the headers count from 1: Cells[2][0] is X[3].
  EXPECT_EQ(form.Grid.Cells[2][0], "3");
  EXPECT_EQ(form.ColumnHeader(1), "X[i]");
  EXPECT_EQ(form.RowHeader(1), "  Row 1");
  EXPECT_TRUE(form.UseArrayNotation);

  form.ChooseName("Y");
  EXPECT_EQ(form.Cols(), 2);
  EXPECT_EQ(form.Grid.Cells[1][1], "4");
  // With more than one column the header carries the column number; a single column shows just
  // X[i].
  EXPECT_EQ(form.ColumnHeader(2), "Y[i,2]");
  // The grid is cut to the two rows and columns that hold data before OK, which refuses a grid
  // with missing cells.
  form.SetSize(2, 2);
  ASSERT_TRUE(form.OKBtnClick(80));
  // The last name comes back at the next opening.
  ArrayEditorForm again;
  EXPECT_EQ(again.Name, "Y");
}

TEST_F(ArrayEditor, SizesAndClipboard) {
  Open({"a = 1"});
  ArrayEditorForm form;
  EXPECT_EQ(form.Name, EnterArrayNameItem);
  EXPECT_EQ(form.ColumnHeader(1), "?[i]");
  // Sizes out of range are brought to the nearest limit: 0 rows become 1 and 500 columns become
  // 200. The spin steps below then stop at the same limits.
  form.SetSize(0, 500);
  EXPECT_EQ(form.Rows(), 1);
  EXPECT_EQ(form.Cols(), 200);
  form.SpinCol(true);
  EXPECT_EQ(form.Cols(), 200);
  form.SpinRow(false);
  EXPECT_EQ(form.Rows(), 1);
  form.SetSize(2, 2);
  // Pasting accepts a bare line feed between rows, while copying writes a carriage return and line
  // feed. The cell positions given here count from 1.
  ASSERT_TRUE(form.Paste("1\t2\n3\t4", 1, 1));
  EXPECT_EQ(form.Grid.Cells, (std::vector<Lines>{{"1", "2"}, {"3", "4"}}));
  EXPECT_EQ(form.CopyText(1, 1, 2, 2), "1\t2\r\n3\t4");
  LastBeepTime = 0;
  const size_t sounds = FakeUI().sounds.size();
  EXPECT_FALSE(form.Paste("7\tx\n8", 1, 1));
  EXPECT_GT(FakeUI().sounds.size(), sounds);
  // Pasting stops at the first entry that is not a number. The 7 before it stays, but the 8 in the
  // next row is never stored, so that row keeps 3 and 4.
  EXPECT_EQ(form.Grid.Cells, (std::vector<Lines>{{"7", "2"}, {"3", "4"}}));
}

TEST_F(ArrayEditor, OKChecksThenWritesTheBlock) {
  Open({"a = 1", "{Array X}", "X[1..1]=[5]", "{Array X end}", "b = 2"});
  struct Case {
    const char* name;
    std::int32_t cols;
    const char* message;
  };
  // The name is checked before the data: the first two cases also have an empty row 2 but report
  // the name. The column is added to the message when there is more than one.
  const Case cases[] = {
      {EnterArrayNameItem, 1, "Please enter the array name."},
      {"X[1]", 1, "Please enter a valid name (without brackets) for the array."},
      {"X", 1, "Missing data in row 2 "},
      {"X", 2, "Missing data in row 2  column 2"},
  };
  // A refused OK must leave the Equations text as it was, so each case is compared with this copy.
  const std::string before = editor_.text;
  for (const Case& c : cases) {
    ArrayEditorForm form;
    form.SetSize(3, c.cols);
    form.Name = c.name;
    form.Grid.Cells[0] = Lines(static_cast<size_t>(c.cols), "1");
    form.Grid.Cells[2] = Lines(static_cast<size_t>(c.cols), "3");
    // With two columns the first cell of row 2 is filled, so the gap is in column 2, the one the
    // message names.
    if (c.cols > 1) form.Grid.Cells[1][0] = "2";
    EXPECT_FALSE(form.OKBtnClick(80)) << c.name;
    EXPECT_EQ(FakeUI().alerts.back().text, c.message);
    EXPECT_EQ(editor_.text, before);
  }
  ArrayEditorForm form;
  form.SetSize(3, 1);
  form.Name = "X";
  form.Grid.Cells = {{"1"}, {"2"}, {"3"}};
  ASSERT_TRUE(form.OKBtnClick(80));
  // The one-element block is replaced where it stands, and the equations around it keep their
  // order.
  EXPECT_EQ(editor_.text,
            test::JoinLines({"a = 1", "{Array X}", "X[1..3]=[1,2,3]", "{Array X end}", "b = 2"}));
}

TEST_F(ArrayEditor, OpeningKeepsTheResultsOnScreen) {
  Open({"{Array X}", "X[1..3]=[1,2,3]", "{Array X end}", "y = X[2]^2 + z", "z^3 = 8 + y/100"});
  const auto value = [](const char* name) {
    CurrentBlock = MainBlock;
    return MainBlock->Variable[FindVariable(name)]->Value;
  };
  ASSERT_TRUE(SolveSucceeded);
  // Saved before the text changes. With X[2] = 2, y is near 6; a new solve with 5 in its place
  // would raise it above 25, so stale and new results cannot be confused.
  const Extended y = value("y"), z = value("z");
  // The array edited in the text since the solve: its compile is needed.
  const size_t at = editor_.text.find("1,2,3");
  editor_.text.replace(at, 5, "1,5,3");
  EquationsText = editor_.text;
  // Marking the model as not compiled makes the preparation compile the edited text.
  ModelCompiled = false;
  ASSERT_TRUE(PrepareArrayEditor());
  EXPECT_TRUE(SolveSucceeded);
  // Exact equality is meant: the old result has to be carried over the compile, not computed
  // again.
  EXPECT_EQ(value("y"), y);
  EXPECT_EQ(value("z"), z);
  CurrentBlock = MainBlock;
  ArrayEditorForm form;
  // The form shows the edited 5 even though y still belongs to the solve with 2.
  EXPECT_EQ(form.Grid.Cells[1][0], "5");
  FinishArrayEditor();
  // After the editor is finished the model counts as not compiled again, so the edited text still
  // has to go through a regular compile.
  EXPECT_FALSE(ModelCompiled);
}

}  // namespace
}  // namespace zol
