// The table grid's layout, drawing items, editing and selection rules,
// against the table store and a fixed-width font.
#include "windows/tables/table_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "tables/table_form.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "windows/tables/table_commands.h"
#include "windows/tables/table_editing.h"

namespace zol {
namespace {

// Every character 9 pixels wide, every line 16 pixels high.
class FixedTableMetrics : public TableMetrics {
 public:
  // Width is bytes times 9 and the font is ignored, so bold, italic and point size do not shift
  // positions. "10" takes 18 pixels in any font, which lets the tests work out x positions by
  // hand.
  int TextWidth(std::string_view text, const TableFont&) const override {
    return static_cast<int>(text.size()) * 9;
  }
  int TextHeight(const TableFont&) const override { return 16; }
};

// Holds the fixed metrics and at most one grid at a time. Tests that need several grids at once
// build further ones on the stack, passing the same metrics_.
class TableGridTest : public ::testing::Test {
 protected:
  // These globals must agree with FixedTableMetrics: the grid's sizes follow them, while text
  // positions follow the metrics object. Setting them before each test also undoes a test that
  // changes them, as SizesFollowTheFontFigures does.
  void SetUp() override {
    EquationCharWidth = 9;
    EquationLineHeight = 16;
  }
  // The returned reference lasts until the next call, which replaces grid_ and destroys the old
  // grid. The table is passed by reference and must outlive the grid's use.
  TableGrid& Grid(TableForm& table) {
    grid_ = std::make_unique<TableGrid>(table, metrics_);
    grid_->SetFont(true);
    return *grid_;
  }
  // Run 3 computed: X entered 1..10, Y computed in run 3 only.
  TableForm& TenRuns() {
    // The order of the variable list fixes the columns: X becomes column 1 and Y column 2, and
    // later tests rely on those numbers.
    const auto x = test::AddMainVariable("X");
    const auto y = test::AddMainVariable("Y");
    TableForm& table = test::MakeParametricTable(
        10, {static_cast<SmallInt>(x), static_cast<SmallInt>(y)}, "Table 1");
    // The second argument is the value, followed by kind, row and column. The last argument marks
    // the cell as entered (1) or computed (0), which decides both its highlighting and whether
    // TableConst is set.
    for (std::int32_t r = 1; r <= 10; ++r) table.SetmyCell(0, r, ParametricKind, r, 1, 1);
    // Run 3 gets Y = 6 as a computed value. The other Y cells stay unset, so a test can tell a
    // drawn value from an empty cell in the same column.
    table.SetmyCell(0, 6, ParametricKind, 3, 2, 0);
    return table;
  }
  FixedTableMetrics metrics_;
  std::unique_ptr<TableGrid> grid_;
};

TEST_F(TableGridTest, SizesFollowTheFontFigures) {
  TenRuns();
  test::MakeLookupTable(3, 2, "L");
  // NewTable is given just the kind, so the row and column counts have to be in TableNR and
  // TableNC before the call.
  for (int kind : {ArraysKind, IntegralKind}) {
    TableNR[kind] = 3;
    TableNC[kind] = 2;
    NewTable(kind);
  }
  // With 9-pixel characters the fixed column is 11 characters wide for parametric and lookup
  // tables (99), 9 for arrays (81) and 12 for integrals (108).
  for (const auto& [kind, fixedWidth] : std::vector<std::pair<int, int>>{
           {ParametricKind, 99}, {LookupKind, 99}, {ArraysKind, 81}, {IntegralKind, 108}}) {
    TableForm& table = *TableWindows[kind];
    TableGrid grid(table, metrics_);
    grid.SetFont(true);
    EXPECT_EQ(19, grid.DefaultRowHeight);
    // 13 characters of 9 pixels make 117. The 5-pixel case below expects 90 rather than 13 * 5 =
    // 65, so a narrow font does not shrink the columns in proportion.
    EXPECT_EQ(117, grid.DefaultColWidth);
    EXPECT_EQ(46, grid.HeaderHeight);
    EXPECT_EQ(fixedWidth, table.Grid.ColWidth(0)) << kind;
  }
  EquationLineHeight = 20;
  EquationCharWidth = 5;
  // A new grid is built after the globals change, and SetFont is called on it before the sizes are
  // read. Its default row height goes from 19 to 22 as the line height goes from 16 to 20.
  TableGrid grid(*TableWindows[ParametricKind], metrics_);
  grid.SetFont(true);
  EXPECT_EQ(22, grid.DefaultRowHeight);
  EXPECT_EQ(90, grid.DefaultColWidth);
}

TEST_F(TableGridTest, FontNumbersChooseFaceAndSize) {
  // Numbers 0 and 1 share a face, and 9, which is beyond the consecutive numbers, gives the same
  // face as 7. An unexpected stored number therefore still yields a usable font name.
  const std::vector<std::pair<int, std::string>> faces{{0, "Arial"},
                                                       {1, "Arial"},
                                                       {2, "Times New Roman"},
                                                       {3, "Courier New"},
                                                       {4, "MS Sans Serif"},
                                                       {5, "Century SchoolBook"},
                                                       {6, "Bookman Old Style"},
                                                       {7, "Symbol"},
                                                       {9, "Symbol"}};
  // The size numbers are not in order of size: 1 is the smallest at 8 points, while 0 and 2 both
  // mean 10. Numbers 6 and 7 both give 18.
  const std::vector<std::pair<int, int>> sizes{{0, 10}, {2, 10}, {1, 8},  {3, 12},
                                               {4, 14}, {5, 16}, {6, 18}, {7, 18}};
  TableGrid& grid = Grid(TenRuns());
  for (const auto& [no, face] : faces) {
    FormatInfo.SFontNo = static_cast<SmallInt>(no);
    grid.SetFont(false);
    EXPECT_EQ(face, grid.FontName) << no;
  }
  ScreenPPI = 120;
  for (const auto& [no, points] : sizes) {
    FormatInfo.SFontSizeNo = static_cast<SmallInt>(no);
    grid.SetFont(false);
    EXPECT_EQ(points, grid.FontPoints) << no;
    // Points are scaled by the screen resolution over 96 in whole numbers, so fractions are
    // dropped: 8 points give 10, 14 give 17 (from 17.5) and 18 give 22 (from 22.5).
    EXPECT_EQ(points * 120 / 96, grid.FontSize) << no;
  }
}

TEST_F(TableGridTest, CellsDrawTheirTextsColoursAndBorders) {
  FormatInfo.ShowSum = true;
  // The first entry of these two pairs applies to entered cells and the second to computed ones.
  // Style 2 draws bold and style 1 italic, so the two sorts of cell can be told apart below.
  FormatInfo.HiliteTableStyleNo = {2, 1};
  FormatInfo.HiliteTableColorNo = {0, 3};
  TableForm& table = TenRuns();
  TableGrid& grid = Grid(table);
  // RowInfo counts from 0 while grid rows count from 1, so index 1 is row 2 and the border at
  // index 2 belongs to row 3. Columns are addressed from 1.
  table.RowInfo[1].ColorNo = 3;  // row 2 yellow
  table.RowInfo[2].Border = true;
  test::TableColumn(table, 1).BackColorIndex = 9;
  test::TableColumn(table, 2).BackColorIndex = 6;

  const TableCellDrawing entered = grid.DrawCell(1, 1, false);
  ASSERT_EQ(1u, entered.Runs.size());
  EXPECT_EQ("1", entered.Runs[0].Text);
  // Numbers are right-aligned: the text's 9 pixels and a margin of 8 are taken off the right edge.
  EXPECT_EQ(entered.Rect.Right - 9 - 8, entered.Runs[0].X);
  EXPECT_EQ(entered.Rect.Top + 2, entered.Runs[0].Y);
  EXPECT_TRUE(entered.Runs[0].Font.Bold);
  EXPECT_EQ(RgbColor{}, entered.Runs[0].Color);
  EXPECT_EQ((RgbColor{255, 255, 255}), entered.Fill);  // index 9 reset to white
  // Drawing is not read-only here. DrawCell writes the corrected index back into the column, so
  // the bad value is gone after the first draw.
  EXPECT_EQ(0, test::TableColumn(table, 1).BackColorIndex);

  const TableCellDrawing computed = grid.DrawCell(2, 3, false);
  EXPECT_TRUE(computed.Runs[0].Font.Italic);
  EXPECT_EQ(ColorNoToRGB(3), computed.Runs[0].Color);
  // Row 3 has a border but no colour of its own, so the column's colour shows through. A row's
  // border and its colour work independently.
  EXPECT_EQ((RgbColor{0, 255, 0}), computed.Fill);  // the column's lime
  ASSERT_EQ(1u, computed.Marks.size());
  EXPECT_EQ(TableMarkKind::BottomBorder, computed.Marks[0].Kind);

  EXPECT_EQ((RgbColor{255, 255, 0}), grid.DrawCell(2, 2, false).Fill);  // the row wins
  table.RowInfo[3].ColorNo = 8;  // no such colour: the column's stays
  EXPECT_EQ((RgbColor{0, 255, 0}), grid.DrawCell(2, 4, false).Fill);
  // At the infinity marker a value reads as unset; below minus it, as its text.
  test::TableColumn(table, 2).Data[5] = InfinityValue;
  test::TableColumn(table, 2).Data[6] = -InfinityValue;
  EXPECT_EQ("", grid.DrawCell(2, 5, false).Text());
  EXPECT_EQ("-infinity", grid.DrawCell(2, 6, false).Text());
  // FillSumAvg(1) has to run before the sum row is drawn. With ten runs the sum sits in row 11,
  // and 1 + 2 + ... + 10 gives 55.
  table.FillSumAvg(1);
  const TableCellDrawing sum = grid.DrawCell(1, 11, false);
  EXPECT_EQ("55", sum.Text());
  EXPECT_EQ(RgbColor{}, sum.Runs[0].Color);

  // Inside a multi-cell selection the selection colours stay.
  table.Grid.Selection = {1, 1, 2, 2};
  // Row 2 is yellow and would normally be filled. Filled must be false here, or the row's colour
  // would paint over the selection.
  const TableCellDrawing selected = grid.DrawCell(2, 2, true);
  EXPECT_TRUE(selected.SelectionColors);
  EXPECT_FALSE(selected.Filled);

  // A narrow column never draws left of its edge.
  table.Grid.SetColWidth(1, 4);
  // "10" is 18 pixels wide, so with the margin of 8 right alignment in a 4-pixel column would
  // start it about 22 pixels left of the cell. The position is held at the left edge instead.
  const TableCellDrawing narrow = grid.DrawCell(1, 10, false);
  EXPECT_EQ(narrow.Rect.Left, narrow.Runs[0].X);
}

TEST_F(TableGridTest, EmptyTextsDrawNothing) {
  const auto s = test::AddMainVariable("S$", "", {StrVar, 0});
  const auto x = test::AddMainVariable("X");
  TableForm& table =
      test::MakeParametricTable(3, {static_cast<SmallInt>(s), static_cast<SmallInt>(x)}, "T");
  TableGrid& grid = Grid(table);
  // A string column stores the number of a pooled string, not the text. A number beyond the pool
  // must draw as empty rather than be looked up.
  test::TableColumn(table, 1).Data[1] = StringValuesCount() + 50;  // outside the pool
  test::TableColumn(table, 1).Data[2] = InternString("abc");
  EXPECT_EQ("", grid.DrawCell(1, 1, false).Text());
  EXPECT_EQ("abc", grid.DrawCell(1, 2, false).Text());
  // X was added but given no values, so this covers an unset number beside the unset and invalid
  // strings.
  EXPECT_EQ("", grid.DrawCell(2, 1, false).Text());
  EXPECT_EQ("", grid.DrawCell(3, 1, false).Text());  // no such column
}

TEST_F(TableGridTest, RowHeadersNameTheRows) {
  FormatInfo.ShowSum = true;
  TableForm& parametric = TenRuns();
  TableGrid& grid = Grid(parametric);
  const TableCellDrawing run = grid.DrawCell(0, 3, false);
  EXPECT_EQ("Run 3", run.Text());
  EXPECT_EQ(run.Rect.Left + 10, run.Runs[0].X);
  EXPECT_EQ(run.Rect.Top + 2, run.Runs[0].Y);
  EXPECT_EQ("Sum", grid.DrawCell(0, 11, false).Text());
  // The run a Diagram animation is solving is bold.
  EXPECT_FALSE(run.Runs[0].Font.Bold);
  // Both globals matter: the flag says an animation is running and TableRunNumber names the run.
  // They are put back afterwards so that the lookup and array headers below are drawn in the
  // normal state.
  AnimationRunning = true;
  TableRunNumber = 3;
  EXPECT_TRUE(grid.DrawCell(0, 3, false).Runs[0].Font.Bold);
  EXPECT_FALSE(grid.DrawCell(0, 4, false).Runs[0].Font.Bold);
  // Row 4 was drawn after row 3, yet the value is still 3: LastBorderRow keeps the row that was
  // drawn bold, not simply the last one drawn.
  EXPECT_EQ(3, grid.LastBorderRow);
  AnimationRunning = false;
  TableRunNumber = 0;

  TableForm& lookup = test::MakeLookupTable(4, 2, "L");
  EXPECT_EQ("Row 3", TableGrid(lookup, metrics_).DrawCell(0, 3, false).Text());

  TableNR[ArraysKind] = 4;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  // Array row headers are offset by the lowest index: row 3 with a minimum of 3 reads 3 + 3 - 1 =
  // 5.
  MinArrayNumber = 3;
  EXPECT_EQ("[5]", TableGrid(arrays, metrics_).DrawCell(0, 3, false).Text());
}

TEST_F(TableGridTest, HeadersDrawNumberNameAndUnits) {
  const auto t = test::AddMainVariable("T_in", "kJ/kg-K");
  const auto a = test::AddMainVariable("x[2]", "m2");
  TableForm& table =
      test::MakeParametricTable(3, {static_cast<SmallInt>(t), static_cast<SmallInt>(a)}, "T");
  MainBlock->Variable[a]->AutoSetUnits = true;
  TableGrid& grid = Grid(table);
  // Cleared first, so that the check on entry 0 below proves that drawing a header records the
  // column's variable number. The list counts from 0, so column 1 uses entry 0.
  ParametricColumnVars.assign(2, 0);

  const TableCellDrawing first = grid.DrawCell(1, 0, false);
  const TRect& r = first.Rect;
  ASSERT_EQ(4u, first.Runs.size());
  EXPECT_EQ("1", first.Runs[0].Text);
  EXPECT_EQ(7, first.Runs[0].Font.Points);
  EXPECT_EQ(TableDarkGreen, first.Runs[0].Color);
  EXPECT_EQ(r.Left + 2, first.Runs[0].X);
  EXPECT_EQ(TableMarkKind::AlterIcon, first.Marks[0].Kind);
  EXPECT_EQ(r.Right - 14, first.Marks[0].Rect.Left);
  // T with "in" 2 points smaller, a third of the line height lower.
  EXPECT_EQ("T", first.Runs[1].Text);
  EXPECT_EQ("in", first.Runs[2].Text);
  EXPECT_EQ(first.Runs[1].Font.Points - 2, first.Runs[2].Font.Points);
  // The drop is a whole-number division, 16 / 3 = 5 pixels.
  EXPECT_EQ(first.Runs[1].Y + 16 / 3, first.Runs[2].Y);
  EXPECT_EQ("[kJ/kg-K]", first.Runs[3].Text);
  EXPECT_EQ(TableBlue, first.Runs[3].Color);
  EXPECT_EQ(t, ParametricColumnVars[0]);

  const TableCellDrawing second = grid.DrawCell(2, 0, false);
  EXPECT_EQ("x", second.Runs[1].Text);
  EXPECT_EQ("2", second.Runs[2].Text);
  // The opening bracket shares a run with the text before the exponent. The raised 2 needs a run
  // of its own because its font and height differ, and the closing bracket then starts another.
  EXPECT_EQ("[m", second.Runs[3].Text);
  EXPECT_EQ("2", second.Runs[4].Text);
  EXPECT_EQ("]", second.Runs[5].Text);
  EXPECT_EQ(TablePurple, second.Runs[4].Color);  // set automatically

  // Without subscripts the name is plain, a quarter of the header down.
  FormatInfo.ShowSubscripts = false;
  const TableCellDrawing plain = grid.DrawCell(1, 0, false);
  EXPECT_EQ("T_in", plain.Runs[1].Text);
  EXPECT_EQ(r.Top + grid.HeaderHeight / 4, plain.Runs[1].Y);
}

// In complex mode the real part of a complex variable is headed by the
// variable's own name; a plain "_r" name keeps its suffix.
TEST_F(TableGridTest, ComplexRealPartsAreHeadedByTheirVariable) {
  const auto z = test::AddMainVariable("Z_r", "");
  const auto plain = test::AddMainVariable("q_r", "");
  const auto zi = test::AddMainVariable("Z_i", "");
  // The real part points to its partner through PVarNo, and the partner is marked as an imaginary
  // part. q_r gets no such link, so the link and not the "_r" ending must decide the heading.
  MainBlock->Variable[z]->PVarNo = static_cast<SmallInt>(zi);
  MainBlock->Variable[zi]->EType = imagPart;
  TableForm& table =
      test::MakeParametricTable(3, {static_cast<SmallInt>(z), static_cast<SmallInt>(plain)}, "T");
  TableGrid& grid = Grid(table);
  // With subscripts off the name stays in one plain run. Text() joins the runs, so the leading
  // digit in the expected strings is the column number.
  FormatInfo.ShowSubscripts = false;
  EXPECT_EQ("1Z_r", grid.DrawCell(1, 0, false).Text());
  MainBlock->doComplex = true;
  EXPECT_EQ("1Z", grid.DrawCell(1, 0, false).Text());
  EXPECT_EQ("2q_r", grid.DrawCell(2, 0, false).Text());
  MainBlock->doComplex = false;
}

TEST_F(TableGridTest, LookupTitlesAndTimeColumnsGiveUnits) {
  TableForm& table = test::MakeLookupTable(3, 2, "L");
  // A carriage return in a lookup title separates the name from the units. It is dropped from the
  // drawn text, and the units go in a run after the name.
  test::TableColumn(table, 1).Title = "T\r[C]";
  // A time format supplies the units itself: its second number chooses hr:min for 1 and hr:min:sec
  // for 2. The column keeps its default name.
  test::TableColumn(table, 2).LForm = {TimeForm, 1};
  TableGrid& grid = Grid(table);
  EXPECT_EQ("1T[C]", grid.DrawCell(1, 0, false).Text());
  EXPECT_EQ("2Column2[hr:min]", grid.DrawCell(2, 0, false).Text());
  test::TableColumn(table, 2).LForm = {TimeForm, 2};
  EXPECT_EQ("2Column2[hr:min:sec]", grid.DrawCell(2, 0, false).Text());
}

TEST_F(TableGridTest, NameDrawerTypesetsSubscriptsGreekAndAccents) {
  struct Case {
    std::string name;
    std::vector<std::string> texts;
    std::vector<bool> symbol;
    TableMarkKind mark = TableMarkKind::Frame;  // Frame: none
  };
  // A Greek name becomes one letter in the symbol font, both as the base and as a subscript. _BAR
  // adds a mark and no run. A leading @ is dropped and the rest, backslash included, is drawn as
  // it stands.
  const std::vector<Case> cases{
      {"T[3]", {"T", "3"}, {false, false}},          {"ALPHA_1", {"a", "1"}, {true, false}},
      {"X_BAR", {"X"}, {false}, TableMarkKind::Bar}, {"@2\\x", {"2\\x"}, {false}},
      {"T_ALPHA", {"T", "a"}, {false, true}},
  };
  TableFont font;
  for (const Case& c : cases) {
    std::vector<TableRun> runs;
    std::vector<TableMark> marks;
    // Runs and marks are appended to the caller's vectors, so fresh ones are needed for each name.
    // The 16 is the line height, and 100 and 10 are the starting position.
    DrawSubscriptName(metrics_, font, 16, c.name, 100, 10, TableBlack, runs, marks);
    // This must be an ASSERT: the loop below indexes c.texts and c.symbol by the number of runs
    // and would read past their ends if more runs came back.
    ASSERT_EQ(c.texts.size(), runs.size()) << c.name;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(c.texts[i], runs[i].Text) << c.name;
      EXPECT_EQ(c.symbol[i], runs[i].Font.Symbol) << c.name;
    }
    if (c.mark == TableMarkKind::Frame) {
      EXPECT_TRUE(marks.empty()) << c.name;
    } else {
      ASSERT_EQ(1u, marks.size()) << c.name;
      EXPECT_EQ(c.mark, marks[0].Kind);
    }
  }
}

TEST_F(TableGridTest, UnitsDrawerRaisesExponentsAndDrawsOhm) {
  struct Case {
    std::string units;
    std::vector<std::string> texts;  // runs; raised ones in a smaller font
    std::vector<bool> smaller;
  };
  // A digit after a letter is raised, and so is a minus followed by a digit. The minus in kg-K
  // precedes a letter and stays in line. A slash ends an exponent, a space ends a subscript, and
  // Ohm is recognised in either case, even after a prefix.
  const std::vector<Case> cases{
      {"m2", {"m", "2"}, {false, true}},
      {"s-1", {"s", "-1"}, {false, true}},
      {"kJ/kg-K", {"kJ/kg-K"}, {false}},
      {"m2/s", {"m", "2", "/s"}, {false, true, false}},
      {"Ohm", {"W"}, {false}},
      {"kOHM", {"k", "W"}, {false, false}},
      {"m_a b", {"m", "a", " b"}, {false, true, false}},
  };
  TableFont font;
  for (const Case& c : cases) {
    std::vector<TableRun> runs;
    DrawUnits(metrics_, font, c.units, 0, 200, 30, TableBlue, runs);
    ASSERT_EQ(c.texts.size(), runs.size()) << c.units;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(c.texts[i], runs[i].Text) << c.units;
      // A smaller font marks raised and lowered text alike, so this check cannot tell an exponent
      // from a subscript. The y position checked at the end of the test does that.
      EXPECT_EQ(c.smaller[i], runs[i].Font.Points < font.Points) << c.units;
    }
  }
  std::vector<TableRun> runs;
  DrawUnits(metrics_, font, "Ohm", 0, 200, 30, TableBlue, runs);
  EXPECT_TRUE(runs[0].Font.Symbol);
  runs.clear();
  DrawUnits(metrics_, font, "m_a", 0, 200, 30, TableBlue, runs);
  EXPECT_EQ(34, runs[1].Y);  // a subscript 4 pixels lower
}

TEST_F(TableGridTest, CornerShowsTheTriangleAndRunRange) {
  TableForm& table = TenRuns();
  TableGrid& grid = Grid(table);
  FirstRun = 1;
  LastRun = 10;
  const TableCellDrawing corner = grid.DrawCell(0, 0, false);
  // The 8-pixel square is centred in the 99-pixel fixed column: (99 - 8) / 2 = 45. The triangle's
  // rectangle is one pixel smaller than the clickable square at the right and bottom.
  const int x = (99 - 8) / 2;
  ASSERT_EQ(1u, corner.Marks.size());
  EXPECT_EQ(TableMarkKind::Triangle, corner.Marks[0].Kind);
  EXPECT_EQ((TRect{x, 10, x + 7, 24}), corner.Marks[0].Rect);
  EXPECT_EQ((TRect{x, 10, x + 8, 25}), grid.GoSquare);
  EXPECT_EQ("1..10", corner.Text());
  EXPECT_EQ(25, corner.Runs[0].Y);
  EXPECT_EQ(8, corner.Runs[0].Font.Points);

  table.Grid.Selection = {1, 3, 2, 7};
  // Holding Shift makes the corner show the selected rows, 3 to 7, in place of FirstRun to
  // LastRun, and turns editing off. Releasing it restores both.
  EXPECT_TRUE(grid.ShiftChanged(true));
  EXPECT_FALSE(grid.Editing);
  EXPECT_EQ("3..7", grid.DrawCell(0, 0, false).Text());
  EXPECT_TRUE(grid.ShiftChanged(false));
  EXPECT_TRUE(grid.Editing);
  EXPECT_EQ("1..10", grid.DrawCell(0, 0, false).Text());

  // The point (47, 12) lies inside the square from 45 to 53 across and 10 to 25 down. (2, 2) is
  // still in the corner cell but outside the square.
  EXPECT_EQ(TableHitKind::GoSquare, grid.HitTest(x + 2, 12).Kind);
  EXPECT_EQ("Solve Table", grid.HintAt(x + 2, 12));
  EXPECT_EQ(TableHitKind::Corner, grid.HitTest(2, 2).Kind);
}

TEST_F(TableGridTest, LookupCornerOffersPasteSpecialWithClipboardText) {
  TableForm& table = test::MakeLookupTable(3, 2, "L");
  TableGrid& grid = Grid(table);
  EXPECT_TRUE(grid.DrawCell(0, 0, false).Runs.empty());
  // The grid relies on this flag instead of asking the clipboard while drawing. The corner has to
  // be redrawn before PasteSpecialRect and the hit test are checked.
  grid.ClipboardHasText = true;
  const TableCellDrawing corner = grid.DrawCell(0, 0, false);
  EXPECT_EQ("PasteSpecial", corner.Text());
  EXPECT_EQ(12, corner.Runs[0].Y);
  EXPECT_EQ(25, corner.Runs[1].Y);
  EXPECT_EQ((TRect{10, 9, 99 - 10, 46 - 9}), grid.PasteSpecialRect);
  EXPECT_EQ(TableHitKind::PasteSpecial, grid.HitTest(20, 20).Kind);
}

TEST_F(TableGridTest, HitTestsFindHeadersIconsAndCells) {
  TableForm& table = TenRuns();
  TableGrid& grid = Grid(table);
  const int col1 = 100;  // 99 + the grid line
  EXPECT_EQ(col1, grid.ColumnX(1));
  // These columns are 90 pixels wide plus one for the grid line, so column 2 starts at 191. Rows
  // work the same way: the header ends at 47 and each row takes 19 + 1.
  EXPECT_EQ(col1 + 91, grid.ColumnX(2));
  EXPECT_EQ(47 + 20, grid.RowY(2));
  const auto hit = [&](int x, int y) { return grid.HitTest(x, y); };
  // The icon starts 14 pixels before the column's right edge, at 176, so x = 188 falls on it.
  // Further left the same header counts as ColumnHeader.
  EXPECT_EQ(TableHitKind::HeaderIcon, hit(col1 + 88, 3).Kind);
  EXPECT_EQ("Alter Values", grid.HintAt(col1 + 88, 3));
  EXPECT_EQ(TableHitKind::ColumnHeader, hit(col1 + 5, 20).Kind);
  EXPECT_EQ(TableHitKind::RowHeader, hit(5, 50).Kind);
  EXPECT_EQ(1, hit(5, 50).Row);
  const TableHit cell = hit(col1 + 91 + 5, 47 + 20 + 5);
  EXPECT_EQ(TableHitKind::DataCell, cell.Kind);
  EXPECT_EQ(2, cell.Col);
  EXPECT_EQ(2, cell.Row);
  // Two columns end at 100 + 2 * 91 = 282, so x = 287 is beyond the last one.
  EXPECT_EQ(TableHitKind::Outside, hit(col1 + 2 * 91 + 5, 50).Kind);
  // Scrolling changes which row a point means: y = 50 is now row 4. Rows above the top row have no
  // position, and RowY gives -1 for them.
  table.Grid.TopRow = 4;
  EXPECT_EQ(4, hit(5, 50).Row);
  EXPECT_EQ(-1, grid.RowY(3));
}

TEST_F(TableGridTest, RegisterEditCommitsOrKeepsTheText) {
  TableForm& table = TenRuns();
  table.SetmyCell(0, 1000, ParametricKind, 2, 2, 1);  // entered, clears run 2
  struct Case {
    std::int32_t col, row;
    std::string text;
    bool ok;
    Extended value;
    bool entered;
  };
  const Extended run3 = test::TableColumn(table, 2).Data[3];
  // Spaces inside a number are ignored, so "1 000" is 1000. Empty text unsets the cell and clears
  // its entered mark. Retyping the text already shown is no edit, so a computed value is not
  // turned into an entered one.
  const std::vector<Case> cases{
      {1, 1, "1 000", true, 1000, true},
      {1, 2, "", true, UnsetValue, false},
      {2, 3, test::CellText(table, 3, 2), true, run3, false},  // retyped: still computed
  };
  for (const Case& c : cases) {
    // GridSetEditText just holds the text as pending; RegisterEdit parses and stores it. EditRow
    // returns to -1 once nothing is pending.
    table.GridSetEditText(c.col, c.row, c.text);
    EXPECT_EQ(c.ok, table.RegisterEdit()) << c.text;
    EXPECT_EQ(c.value, test::TableColumn(table, c.col).Data[c.row]) << c.text;
    EXPECT_EQ(c.entered, test::TableColumn(table, c.col).TableConst[c.row] != 0) << c.text;
    EXPECT_EQ(-1, table.EditRow);
  }

  // A rejected number: sound, selection, the text kept for the editor.
  FormatInfo.Sounds[1] = 1;
  // Scrolled past row 4 on purpose, so that the later check on TopRow proves the rejected cell is
  // brought back into view.
  table.Grid.TopRow = 6;
  const Extended before = test::TableColumn(table, 1).Data[4];
  table.GridSetEditText(1, 4, "12a");
  EXPECT_FALSE(table.RegisterEdit());
  EXPECT_TRUE(table.EditErr);
  EXPECT_EQ(before, test::TableColumn(table, 1).Data[4]);
  EXPECT_EQ((TRect{1, 4, 1, 4}), table.Grid.Selection);
  EXPECT_EQ(4, table.Grid.TopRow);
  EXPECT_EQ(1u, test::FakeUI().sounds.size());
  // The editor gets the rejected text back for that one cell. Row 5 still returns its stored
  // value, so the pending text does not leak into its neighbours.
  EXPECT_EQ("12a", table.GridGetEditText(1, 4));
  EXPECT_EQ("5", table.GridGetEditText(1, 5));
  table.GridSetEditText(1, 4, "12");
  EXPECT_TRUE(table.RegisterEdit());
  EXPECT_EQ(12, test::TableColumn(table, 1).Data[4]);

  // The sum row takes no edit.
  table.GridSetEditText(1, 11, "5");
  EXPECT_EQ(-1, table.EditRow);
}

TEST_F(TableGridTest, StringColumnsInternTheirText) {
  const auto s = test::AddMainVariable("S$", "", {StrVar, 0});
  TableForm& table = test::MakeParametricTable(3, {static_cast<SmallInt>(s)}, "T");
  table.GridSetEditText(1, 1, "  abc");
  ASSERT_TRUE(table.RegisterEdit());
  // Interning the same text again returns the same number, so this compares the text. Leading
  // spaces are removed before the text is stored.
  EXPECT_EQ(InternString("abc"), test::TableColumn(table, 1).Data[1]);
  table.GridSetEditText(1, 1, "   ");
  ASSERT_TRUE(table.RegisterEdit());
  // Text made up of blanks counts as empty and unsets the cell rather than storing an empty
  // string.
  EXPECT_EQ(UnsetValue, test::TableColumn(table, 1).Data[1]);
}

TEST_F(TableGridTest, APendingInvalidEntryRefusesSelectionAndTabs) {
  TableForm& table = test::MakeLookupTable(3, 2, "Lookup 1");
  test::MakeLookupTable(3, 2, "Lookup 2");
  // Table 1 must be in front before the edit, so that the pending text belongs to it and the
  // second table is a real tab to move to.
  table.ShowTable(1);
  TableGrid& grid = Grid(table);
  table.GridSetEditText(1, 2, "12a");
  EXPECT_FALSE(grid.SelectCell(2, 2, false));
  // TabIndex counts from 0 and the table number from 1. The tab control has already moved when its
  // change handler runs, so a refusal must set TabIndex back to 0 as well as keep table 1.
  table.TabIndex = 1;
  table.TabControl1Change();
  EXPECT_EQ(1, table.MultipleTableID);
  EXPECT_EQ(0, table.TabIndex);
  table.GridSetEditText(1, 2, "12");
  // A successful move commits the pending entry first, as the stored 12 shows.
  EXPECT_TRUE(grid.SelectCell(2, 2, false));
  EXPECT_EQ(12, test::TableColumn(table, 1).Data[2]);
  // Ctrl selects only during a paste; headers are never selected.
  EXPECT_FALSE(grid.SelectCell(1, 1, true));
  grid.Table.Pasting = true;
  EXPECT_TRUE(grid.SelectCell(1, 1, true));
  EXPECT_FALSE(grid.SelectCell(0, 1, false));
  EXPECT_FALSE(grid.SelectCell(1, 0, false));
}

TEST_F(TableGridTest, EnterMovesDownAndCommitsOnTheLastRun) {
  TableForm& table = TenRuns();
  TableGrid& grid = Grid(table);
  ASSERT_TRUE(grid.SelectCell(1, 9, false));
  table.GridSetEditText(1, 9, "90");
  // Enter commits the entry before moving from row 9 to row 10. On row 10 there is no run below,
  // so the selection stays but the value must still be stored.
  grid.KeyEnter();
  EXPECT_EQ(10, table.Grid.Selection.Top);
  EXPECT_EQ(90, test::TableColumn(table, 1).Data[9]);
  table.GridSetEditText(1, 10, "100");
  grid.KeyEnter();
  EXPECT_EQ(10, table.Grid.Selection.Top);
  EXPECT_EQ(100, test::TableColumn(table, 1).Data[10]);
}

TEST_F(TableGridTest, HomeEndRowsColumnsAndTheWheel) {
  TableForm& table = TenRuns();
  TableGrid& grid = Grid(table);
  grid.SelectCell(2, 5, false);
  grid.KeyHome(false);
  EXPECT_EQ((TRect{1, 5, 1, 5}), table.Grid.Selection);
  // The arguments are Ctrl, the visible columns and the visible rows. The last cell must end up in
  // view: the top row is 10 - 4 + 1 = 7 and the left column 2 - 1 + 1 = 2.
  grid.KeyEnd(true, 1, 4);
  EXPECT_EQ((TRect{2, 10, 2, 10}), table.Grid.Selection);
  EXPECT_EQ(2, table.Grid.LeftCol);
  EXPECT_EQ(7, table.Grid.TopRow);
  grid.KeyHome(true);
  EXPECT_EQ((TRect{1, 1, 1, 1}), table.Grid.Selection);
  EXPECT_EQ(1, table.Grid.TopRow);

  grid.SelectRow(3, false);
  EXPECT_EQ((TRect{1, 3, 2, 3}), table.Grid.Selection);
  grid.SelectRow(4, true);
  EXPECT_EQ((TRect{1, 3, 2, 4}), table.Grid.Selection);
  grid.SelectRow(8, true);  // not adjacent
  EXPECT_EQ((TRect{1, 8, 2, 8}), table.Grid.Selection);
  // The drag reports row 10 but the selection grows only to row 9: one call extends it by one row
  // at most.
  grid.DragOverHeaders({TableHitKind::RowHeader, 0, 10});
  EXPECT_EQ((TRect{1, 8, 2, 9}), table.Grid.Selection);

  grid.SelectColumn(1, false);
  EXPECT_EQ((TRect{1, 1, 1, 10}), table.Grid.Selection);
  grid.SelectColumn(2, true);
  EXPECT_EQ((TRect{1, 1, 2, 10}), table.Grid.Selection);

  grid.SelectRow(3, false);
  // The arguments are down, extend and the time in milliseconds. A plain step moves the whole-row
  // selection, and an extending step adds the next row.
  EXPECT_TRUE(grid.WheelStep(true, false, 1000));
  EXPECT_EQ((TRect{1, 4, 2, 4}), table.Grid.Selection);
  EXPECT_FALSE(grid.WheelStep(true, false, 1001));  // within 2 ms
  EXPECT_TRUE(grid.WheelStep(true, true, 1010));
  EXPECT_EQ((TRect{1, 4, 2, 5}), table.Grid.Selection);
  // Stepping up without extending starts from the top of the selection, row 4 of 4 to 5, and
  // collapses it to row 3.
  EXPECT_TRUE(grid.WheelStep(false, false, 1020));
  EXPECT_EQ((TRect{1, 3, 2, 3}), table.Grid.Selection);
}

TEST_F(TableGridTest, ActivationForgetsWidthsAndStopsEditingInArrays) {
  TableForm& table = TenRuns();
  TableGrid& grid = Grid(table);
  test::TableColumn(table, 1).MaxColWidth = 80;
  grid.Activate(5000);
  // Activation puts the remembered widest text back to 25, so a column is measured afresh.
  EXPECT_EQ(25, test::TableColumn(table, 1).MaxColWidth);
  EXPECT_TRUE(grid.Editing);
  // The pause after activation lasts 100 ms and its end is exclusive: 99 ms after 5000 is too
  // soon, exactly 100 ms is not.
  EXPECT_TRUE(grid.TooSoonAfterActivation(5099));
  EXPECT_FALSE(grid.TooSoonAfterActivation(5100));
  TableNR[ArraysKind] = 4;
  TableNC[ArraysKind] = 1;
  TableGrid arrays(NewTable(ArraysKind), metrics_);
  arrays.Activate(6000);
  EXPECT_FALSE(arrays.Editing);
}

TEST_F(TableGridTest, TheTriangleSolvesTheShownRange) {
  test::CheckLines({"Y = 2*X"});
  ASSERT_EQ(0, ErrorState);
  const auto x = FindVariable("X");
  const auto y = FindVariable("Y");
  TableForm& table =
      test::MakeParametricTable(5, {static_cast<SmallInt>(x), static_cast<SmallInt>(y)}, "Table 1");
  for (std::int32_t r = 1; r <= 5; ++r) table.SetmyCell(0, r, ParametricKind, r, 1, 1);
  FirstRun = 1;
  LastRun = 5;
  table.GridSetEditText(1, 5, "5");  // pending, unchanged
  // A leftover error code and an active min/max flag are set to show that neither stops the table
  // run. The flag must also be cleared by the time the run ends.
  ErrorState = 7;
  MinMaxActive = true;
  MakeUndo(table);
  ASSERT_NE(nullptr, table.UndoInfo.FirstDataLink);
  // Solving runs 2 to 3 must leave Y unset in runs 1 and 4, and FirstRun and LastRun must read 1
  // and 5 afterwards, so the shown range is not lost to a partial solve.
  ASSERT_TRUE(SolveTableFromCorner(table, 2, 3));
  EXPECT_EQ(nullptr, table.UndoInfo.FirstDataLink);  // the run rewrote the table
  EXPECT_FALSE(MinMaxActive);
  EXPECT_FALSE(CalcInProgress);
  EXPECT_EQ(UnsetValue, test::TableColumn(table, 2).Data[1]);
  EXPECT_NEAR(4, test::TableColumn(table, 2).Data[2], 1E-15);
  EXPECT_NEAR(6, test::TableColumn(table, 2).Data[3], 1E-15);
  EXPECT_EQ(UnsetValue, test::TableColumn(table, 2).Data[4]);
  EXPECT_EQ(1, FirstRun);
  EXPECT_EQ(5, LastRun);
  ASSERT_TRUE(SolveTableFromCorner(table, 1, 5));
  for (std::int32_t r = 1; r <= 5; ++r)
    EXPECT_NEAR(2 * r, test::TableColumn(table, 2).Data[r], 1E-15) << r;

  // A pending invalid entry solves nothing.
  table.GridSetEditText(1, 1, "x1");
  // Run 1 was solved above, so its Y is unset again first. Otherwise the old value 2 would hide
  // whether the refused call had solved anything.
  test::TableColumn(table, 2).Data[1] = UnsetValue;
  EXPECT_FALSE(SolveTableFromCorner(table, 1, 5));
  EXPECT_EQ(UnsetValue, test::TableColumn(table, 2).Data[1]);
}

}  // namespace
}  // namespace zol
