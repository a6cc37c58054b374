// Tables on a recording page with fixed-width fonts: every character 25
// pixels wide, the average character 10 (so the gap between columns is 40),
// lines 72 pixels high, margins of 300 on a page 5100 wide.
#include "windows/tables/table_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/drawing_state.h"
#include "core/number_text.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/user_interrupt.h"
#include "tests/support/recording_print_page.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::PrintedItem;
using Kind = PrintedItem::Kind;

constexpr int Char = 25;
constexpr int Gap = 40;
constexpr int Margin = 300;

// Counts bytes, so the one-byte sign in the uncertainty texts further down is one character wide
// like any other.
int Width(const std::string& text) { return static_cast<int>(text.size()) * Char; }

// Each test sets up a table, prints it as a whole job through Print and then looks at the items
// the recording target left in record. Expected positions are worked out from Char, Gap and
// Margin, so the checks on pixels hold only with the metrics SetUp leaves in place.
class TablePrintTest : public ::testing::Test {
 protected:
  test::RecordedPrint record;

  void SetUp() override {
    // Gap is four times this value. Changing one without the other shifts each expected column
    // position.
    record.Metrics.AvgCharWidth = 10;
    // With subscripts on, a name such as T_in is drawn as two items and a search for the whole
    // name finds nothing. The tests that want subscripts or the sum row turn them on themselves.
    FormatInfo.ShowSubscripts = false;
    FormatInfo.ShowSum = false;
  }

  // Prints table id of the window into a job of its own; every sheet's
  // items below the page header.
  std::vector<std::vector<PrintedItem>> Print(TableForm& table, std::int32_t id) {
    // A test may print several times into the same record; clearing it first makes index 0 the
    // first sheet of this job.
    record.Sheets.clear();
    // EXPECT rather than ASSERT, since an ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(InitPrinter(std::make_unique<test::RecordingPrintTarget>(record), "m.txt", 1));
    PrintTable(table, id);
    FinishPrinting();
    std::vector<std::vector<PrintedItem>> sheets;
    // A sheet gets its entry before its items are filtered, so an empty sheet still counts and the
    // indexes match the printed pages. Only texts are filtered by height: one at 3 * 72 = 216 or
    // above is dropped as page header, while lines and bands stay wherever they are.
    for (const auto& sheet : record.Sheets) {
      sheets.emplace_back();
      for (const PrintedItem& item : sheet)
        if (item.What != Kind::Text || item.Y > 3 * PrintLineHeight) sheets.back().push_back(item);
    }
    return sheets;
  }

  // Gives the first item in drawing order whose whole text matches, or null. Cell texts end in a
  // blank, so "1 " finds the cell 1 but neither "11 " nor the label "Run 1". The pointer goes into
  // items and must not outlive that vector.
  static const PrintedItem* Find(const std::vector<PrintedItem>& items, const std::string& text) {
    for (const PrintedItem& item : items)
      if (item.What == Kind::Text && item.Text == text) return &item;
    return nullptr;
  }
  // Keeps the drawing order, which the tests comparing whole lists of texts rely on.
  static std::vector<std::string> Texts(const std::vector<PrintedItem>& items) {
    std::vector<std::string> texts;
    for (const PrintedItem& item : items)
      if (item.What == Kind::Text) texts.push_back(item.Text);
    return texts;
  }
  // The label width of a table of n rows: "Run " + k digits + 2 gaps.
  static int LabelWidth(int digits) { return Width("Run ") + digits * Char + 2 * Gap; }

  // X entered in every run (1, 2, ...), Y computed in run 2 only.
  TableForm& ParametricXY(int runs, const std::string& xUnits = "kPa") {
    const auto x = test::AddMainVariable("X", xUnits);
    // Y has no units, so a "[...]" text in the printout can only belong to X.
    const auto y = test::AddMainVariable("Y");
    TableForm& table = test::MakeParametricTable(
        runs, {static_cast<SmallInt>(x), static_cast<SmallInt>(y)}, "Table 1");
    std::vector<Extended> xs;
    for (int r = 1; r <= runs; ++r) xs.push_back(r);
    test::EnterColumn(table, 1, xs);
    // Data is indexed by run number, starting at 1. Writing it directly, not through EnterColumn,
    // leaves the value a computed one, which the highlighting test tells apart from entered
    // values.
    test::TableColumn(table, 2).Data[2] = 7;
    return table;
  }
};

TEST_F(TablePrintTest, LabelsAreMeasuredForTheDigitsOfTheRowCount) {
  // The counts lie on both sides of a change in digits. For 120 rows the labels take 100 + 75 + 80
  // = 255, so the rule stands at 300 + 255 - 40 = 515; for 9 rows it stands at 465.
  for (const auto& [rows, digits] :
       std::vector<std::pair<int, int>>{{9, 1}, {10, 2}, {99, 2}, {120, 3}, {1000, 4}}) {
    SCOPED_TRACE(rows);
    TableForm& table = test::MakeLookupTable(rows, 1, "L" + std::to_string(rows));
    const auto sheets = Print(table, table.MultipleTableID);
    // The rule between labels and cells stands one gap left of the cells.
    const int ruleX = Margin + LabelWidth(digits) - Gap;
    // The first line whose two ends share an x is taken as the rule beside the labels.
    const auto vertical = std::find_if(sheets[0].begin(), sheets[0].end(), [](const auto& item) {
      return item.What == Kind::Line && item.Points[0].X == item.Points[1].X;
    });
    ASSERT_NE(vertical, sheets[0].end());
    EXPECT_EQ(ruleX, vertical->Points[0].X);
  }
}

// Each column gets its width from a different source: P from its units, T_in from its title, Z
// from its large value and S from its sum.
TEST_F(TablePrintTest, ColumnsTakeTheWidestOfTitleUnitsAndCells) {
  const auto p = test::AddMainVariable("P", "kPa");
  const auto t = test::AddMainVariable("T_in");
  const auto z = test::AddMainVariable("Z");
  const auto s = test::AddMainVariable("S");
  FormatInfo.ShowSum = true;
  TableForm& table = test::MakeParametricTable(2,
                                               {static_cast<SmallInt>(p), static_cast<SmallInt>(t),
                                                static_cast<SmallInt>(z), static_cast<SmallInt>(s)},
                                               "Table 1");
  test::EnterColumn(table, 1, {1, 2});
  test::EnterColumn(table, 2, {1, 2});
  test::EnterColumn(table, 3, {123456.75L, 1});
  test::EnterColumn(table, 4, {5, 7});
  // The sum 5 + 7 = 12 has two digits where the cells of S have one, so the width of S shows that
  // the sum row is measured as well.
  table.FillSumAvg(4);
  // An arbitrary width that the printout would not arrive at by itself; the end of the test checks
  // that printing left it alone.
  for (std::int32_t c = 1; c <= 4; ++c) test::TableColumn(table, c).ColWidth = 123;
  // Formatted with the variable's own display format, so the expected width follows the format
  // instead of assuming a number of digits.
  const std::string wide = ValueToText(MainBlock->Variable[z]->DisplayF, 123456.75L);
  ASSERT_GT(wide.size(), 2u);
  struct Case {
    bool subscripts;
    std::vector<int> widths;
  };
  // With subscripts on, T_in is a "T" of 25 and two small letters of 20 each, 65 in all instead of
  // 100, because the underscore is not drawn. The other three columns keep their widths.
  for (const Case& c : {Case{false, {Width("[kPa]"), Width("T_in"), Width(wide), Width("12")}},
                        Case{true, {Width("[kPa]"), 25 + 20 + 20, Width(wide), Width("12")}}}) {
    SCOPED_TRACE(c.subscripts);
    FormatInfo.ShowSubscripts = c.subscripts;
    const auto sheets = Print(table, 1);
    // Run 1's cells, drawn after its label, end 10 pixels right of their
    // column, the column's x being the margin, the labels and the columns
    // before it with a gap.
    const auto run1 = std::find_if(sheets[0].begin(), sheets[0].end(), [](const auto& item) {
      return item.What == Kind::Text && item.Text == "Run 1";
    });
    ASSERT_NE(run1, sheets[0].end());
    std::vector<PrintedItem> cells;
    // Relies on a row being drawn label first and then its cells from left to right.
    for (auto item = run1 + 1; item != sheets[0].end() && cells.size() < 4; ++item)
      if (item->What == Kind::Text) cells.push_back(*item);
    ASSERT_EQ(4u, cells.size());
    // Column 1 starts at 300 + 205 = 505. It is 125 wide, so its cell must end at 640, and column
    // 2 starts at 505 + 125 + 40 = 670.
    int x = Margin + LabelWidth(1);
    for (std::size_t col = 0; col < 4; ++col) {
      const PrintedItem* cell = &cells[col];
      EXPECT_EQ(run1->Y, cell->Y);
      EXPECT_EQ(' ', cell->Text.back());
      // The right edge includes the trailing blank of 25 pixels, so the digits themselves end 15
      // pixels inside the column.
      EXPECT_EQ(x + c.widths[col] + 10, cell->X + Width(cell->Text)) << "column " << col + 1;
      x += c.widths[col] + Gap;
    }
  }
  // The window's column widths are as they were.
  for (std::int32_t c = 1; c <= 4; ++c) EXPECT_EQ(123, test::TableColumn(table, c).ColWidth);
}

TEST_F(TablePrintTest, WidthsAreTakenInTheBoldHeadingFont) {
  constexpr int Bold = 30;
  record.BoldCharWidth = Bold;
  FormatInfo.PrintHiliteTable = {0, 0};  // every cell drawn plain, 25 a character
  // Without units the headings are single letters; "[kPa]" would set the width of X and hide the
  // effect of the bold digit.
  TableForm& table = ParametricXY(3, "");
  const auto items = Print(table, 1)[0];
  // "Run " and a digit in bold, two gaps; X and Y as wide as a bold digit.
  const int x = Margin + 5 * Bold + 2 * Gap;
  const PrintedItem* one = Find(items, "1 ");
  const PrintedItem* seven = Find(items, "7 ");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(seven, nullptr);
  // The column starts at 300 + 150 + 80 = 530 and is 30 wide, so the cell ends at 570. The cell
  // itself is drawn plain, two characters of 25, and therefore starts at 520.
  EXPECT_EQ(x + Bold + 10, one->X + 2 * Char);
  EXPECT_EQ(x + Bold + Gap + Bold + 10, seven->X + 2 * Char);
}

TEST_F(TablePrintTest, WideTablesPrintInColumnGroupsEachWithAllItsRows) {
  std::vector<SmallInt> vars;
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) {
    // The leading zero keeps all names 35 characters long, so the columns are equally wide and
    // each group holds the same number.
    names.push_back(std::string(33, 'A') + (i < 10 ? "0" : "") + std::to_string(i));
    vars.push_back(static_cast<SmallInt>(test::AddMainVariable(names.back())));
  }
  TableForm& table = test::MakeParametricTable(3, vars, "Table 1");
  const auto sheets = Print(table, 1);
  ASSERT_EQ(1u, sheets.size());
  const std::vector<std::string> texts = Texts(sheets[0]);
  // 35 characters and a gap a column: four fit beside the labels.
  const int column = Width(names[0]) + Gap;
  // A column takes 875 + 40 = 915 and 5100 - 600 - 205 = 4295 is left beside the labels: four
  // columns need 3660, five would need 4575. These two checks guard the set-up, as the groups of
  // four below depend on it.
  ASSERT_LE(4 * column, 5100 - 2 * Margin - LabelWidth(1));
  ASSERT_GT(5 * column, 5100 - 2 * Margin - LabelWidth(1));
  std::vector<std::string> expected;
  // Twelve columns make three groups, each with its own title, four names and all three run
  // labels. No values were entered, so no cell texts come between them.
  for (int group = 0; group < 3; ++group) {
    expected.push_back("Parametric Table: Table 1");
    for (int k = 0; k < 4; ++k) {
      expected.push_back(names[static_cast<std::size_t>(group * 4 + k)]);
      EXPECT_EQ(Margin + LabelWidth(1) + k * column,
                Find(sheets[0], names[static_cast<std::size_t>(group * 4 + k)])->X);
    }
    for (const char* run : {"Run 1", "Run 2", "Run 3"}) expected.push_back(run);
  }
  EXPECT_EQ(expected, texts);
}

TEST_F(TablePrintTest, HeadingsNameTheTableAndItsColumns) {
  TableForm& parametric = ParametricXY(3);
  TableForm& lookup = test::MakeLookupTable(2, 1, "Pump");
  // The carriage return divides a column title into the name line and the units line of the
  // heading.
  test::TableColumn(lookup, 1).Title = "flow\r[m3/s]";
  const auto depth = test::AddMainVariable("depth", "m");
  // Units set automatically are expected in purple; the other cases expect black.
  MainBlock->Variable[depth]->AutoSetUnits = true;
  // NewTable is only told the kind, so the row and column counts of that kind have to be set
  // before it is called.
  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  arrays.TableName = "Main";
  test::TableColumn(arrays, 1).Title = "depth[i]";
  test::TableColumn(arrays, 1).VarNoCopy = depth;
  arrays.MultipleTableRefresh();
  TableNR[IntegralKind] = 2;
  TableNC[IntegralKind] = 1;
  TableForm& integral = NewTable(IntegralKind);
  test::TableColumn(integral, 1).Title = "t";

  // One heading to check: the table and id to print, the texts expected for the title and the
  // first column, and the colour of the units. Empty units mean that the heading has no units
  // line.
  struct Case {
    TableForm* table;
    std::int32_t id;
    std::string title, name, units;
    RgbColor unitsColor;
  };
  const RgbColor black{0, 0, 0};
  // Id 0 prints the kind alone, even for a table that has a name, as the second case shows with
  // the same Parametric table.
  const Case cases[] = {
      {&parametric, 1, "Parametric Table: Table 1", "X", "[kPa]", black},
      {&parametric, 0, "Parametric Table", "X", "[kPa]", black},
      {&lookup, 1, "Lookup Table: Pump", "flow", "[m3/s]", black},
      {&arrays, 1, "Arrays Table: Main", "depth[i]", "[m]", {128, 0, 128}},
      {&integral, 0, "Integral Table", "t", "", black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto sheets = Print(*c.table, c.id);
    const auto& items = sheets[0];
    const PrintedItem* title = Find(items, c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Margin, title->X);
    EXPECT_TRUE(title->Style.Bold && title->Style.Underline);
    const PrintedItem* name = Find(items, c.name);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(title->Y + PrintLineHeight, name->Y);
    EXPECT_TRUE(name->Style.Bold);
    // Holds the y of the last heading line. A table without units ends its heading at the names,
    // so its rule and first row move up a line.
    int rowsFrom = name->Y;
    if (!c.units.empty()) {
      const PrintedItem* units = Find(items, c.units);
      ASSERT_NE(units, nullptr);
      EXPECT_EQ(name->Y + PrintLineHeight, units->Y);
      EXPECT_FALSE(units->Style.Bold);
      EXPECT_EQ(c.unitsColor, units->Color);
      // Centred on the name's column, whichever is wider.
      EXPECT_EQ(name->X + Width(c.name) / 2, units->X + Width(c.units) / 2);
      rowsFrom = units->Y;
    }
    // A rule half a line below the last heading line, from the margin; the
    // first row a line on.
    const auto rule = std::find_if(items.begin(), items.end(), [&](const auto& item) {
      return item.What == Kind::Line && item.Points[0].Y == item.Points[1].Y;
    });
    ASSERT_NE(rule, items.end());
    // With lines of 72 the rule lies 72 + 36 = 108 below the last heading line and the first row
    // 144 below it.
    EXPECT_EQ(rowsFrom + PrintLineHeight + PrintLineHeight / 2, rule->Points[0].Y);
    EXPECT_EQ(Margin, rule->Points[0].X);
    // Row labels depend on the kind: Arrays rows show a blank and the array index, counted from
    // MinArrayNumber, Parametric rows "Run n" and the others "Row n".
    const PrintedItem* row1 =
        Find(items, c.table->TN == ArraysKind ? " " + std::to_string(MinArrayNumber) : "Row 1");
    if (c.table->TN == ParametricKind) row1 = Find(items, "Run 1");
    ASSERT_NE(row1, nullptr);
    EXPECT_EQ(rowsFrom + 2 * PrintLineHeight, row1->Y);
  }
  // The Parametric X has no units text when its variable has none.
  MainBlock->Variable[test::TableColumn(parametric, 1).VarNo]->Units.clear();
  // The units of a Parametric column are those of its variable at the time of printing, so
  // clearing them there is enough. An empty unit must not leave a bare pair of brackets.
  EXPECT_EQ(nullptr, Find(Print(parametric, 1)[0], "[]"));
}

TEST_F(TablePrintTest, SubscriptedNamesAreDrawnLowered) {
  FormatInfo.ShowSubscripts = true;
  const auto t = test::AddMainVariable("T_in");
  TableForm& table = test::MakeParametricTable(1, {static_cast<SmallInt>(t)}, "Table 1");
  const auto items = Print(table, 1)[0];
  const PrintedItem* base = Find(items, "T");
  const PrintedItem* sub = Find(items, "in");
  ASSERT_NE(base, nullptr);
  ASSERT_NE(sub, nullptr);
  // The subscript sits a third of a line lower, 72 / 3 = 24 pixels, and starts right where the 25
  // pixels of "T" end.
  EXPECT_EQ(base->Y + PrintLineHeight / 3, sub->Y);
  EXPECT_EQ(PrintSmallFont, sub->Style.Font);
  EXPECT_EQ(base->X + Char, sub->X);
}

TEST_F(TablePrintTest, ANewPageRepeatsTheHeadingOneLineFurther) {
  TableForm& table = ParametricXY(120);
  const auto sheets = Print(table, 1);
  ASSERT_GE(sheets.size(), 2u);
  // Print has removed the page header, so the table's own title is expected as the first text of
  // the second sheet.
  const auto texts = Texts(sheets[1]);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ("Parametric Table: Table 1", texts[0]);
  const PrintedItem* title = Find(sheets[1], texts[0]);
  const PrintedItem* units = Find(sheets[1], "[kPa]");
  ASSERT_NE(units, nullptr);
  // The run that asked for the page follows the heading as the first run
  // follows the first one.
  const auto first = std::find_if(sheets[1].begin(), sheets[1].end(), [](const auto& item) {
    return item.What == Kind::Text && item.Text.starts_with("Run ");
  });
  ASSERT_NE(first, sheets[1].end());
  EXPECT_EQ(units->Y + 2 * PrintLineHeight, first->Y);
  EXPECT_EQ(5 * PrintLineHeight, title->Y);
  // Every run once, in order, over both pages.
  std::vector<std::string> runs;
  for (const auto& sheet : sheets)
    for (const std::string& text : Texts(sheet))
      if (text.starts_with("Run ")) runs.push_back(text);
  // A run lost or drawn twice at the page break would change the count.
  ASSERT_EQ(120u, runs.size());
  EXPECT_EQ("Run 120", runs.back());
}

TEST_F(TablePrintTest, DescriptionsWrapIntoAtMostThreeLines) {
  // DescriptionLines takes its measuring function as an argument, so it is tested here without a
  // print job.
  const auto measure = [](const std::string& s) { return Width(s); };
  const int width = 100 * Char;
  // Short enough: one line as it is.
  EXPECT_EQ(std::vector<std::string>{"short text"}, DescriptionLines("short text", width, measure));
  // 180 characters: each line runs past the width to the next blank.
  std::string words;
  while (words.size() < 180) words += "abcdefgh ";
  words.resize(180);
  // The blanks are characters 9, 18 and so on. Number 99 still lies within the 100 that fit, so
  // the line runs on to the one at 108, and the remaining 72 characters fit on the second line.
  const auto lines = DescriptionLines(words, width, measure);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(108u, lines[0].size());  // the blank after character 101
  EXPECT_EQ(' ', lines[0].back());
  EXPECT_EQ(words.substr(108), lines[1]);
  // No blank at all: cut at the width, still three lines at most.
  const std::string solid(255, 'x');
  const auto cut = DescriptionLines(solid, width, measure);
  ASSERT_EQ(3u, cut.size());
  EXPECT_EQ(100u, cut[0].size());
  EXPECT_EQ(100u, cut[1].size());
  EXPECT_EQ(55u, cut[2].size());
  // "+", "-" and "^" break too; the third line loses its leading blanks.
  const std::string signs = std::string(101, 'a') + "+" + std::string(100, 'b') + "-   " + "tail";
  // The first line takes the 101 letters and the "+", the second the 100 letters and the "-". A
  // sign stays at the end of the line it breaks; the three blanks after the "-" are dropped.
  const auto broken = DescriptionLines(signs, width, measure);
  ASSERT_EQ(3u, broken.size());
  EXPECT_EQ('+', broken[0].back());
  EXPECT_EQ('-', broken[1].back());
  EXPECT_EQ("tail", broken[2]);
}

TEST_F(TablePrintTest, DescriptionsPrintInTheHeadingsTheirKindAsksFor) {
  // Names of 41 characters take 1025 + 40 = 1065 each, so four of them (4260) fit into the 4295
  // beside the labels and eight columns print as two groups. The Lookup titles below are equally
  // long.
  std::vector<SmallInt> vars;
  for (int i = 1; i <= 8; ++i)
    vars.push_back(
        static_cast<SmallInt>(test::AddMainVariable(std::string(40, 'V') + std::to_string(i))));
  TableForm& parametric = test::MakeParametricTable(2, vars, "Table 1");
  TableNR[LookupKind] = 2;
  TableNC[LookupKind] = 8;
  TableForm& lookup = NewTable(LookupKind);
  std::int32_t c = 0;
  for (TDataLink* link = lookup.FirstDataLink; link; link = link->Next)
    link->Title = std::string(40, 'L') + std::to_string(++c);
  lookup.TableName = "Pump";
  lookup.MultipleTableRefresh();
  for (auto* table : {&parametric, &lookup}) {
    // This local record is the table's entry in TableLists and hides the fixture's print record
    // inside the loop.
    MultipleTableRec& record = *TableLists[table->TN][0];
    record.Description = "What the table holds";
    record.PrintDescription = true;
  }
  // Prints the table and returns how often the description appears and how many titles, hence
  // column groups, there are. The description is 20 characters long and stays on one line, so
  // comparing the whole text finds it.
  const auto count = [&](TableForm& table) {
    int n = 0, groups = 0;
    for (const auto& sheet : Print(table, 1)) {
      for (const std::string& text : Texts(sheet)) {
        n += text == "What the table holds";
        groups += text.ends_with("Table: Table 1") || text.ends_with("Table: Pump");
      }
    }
    return std::pair(n, groups);
  };
  // A Parametric table prints its description once, a Lookup table in the heading of each group,
  // and with PrintDescription off it is left out while the groups stay.
  EXPECT_EQ(std::pair(1, 2), count(parametric));
  EXPECT_EQ(std::pair(2, 2), count(lookup));
  TableLists[LookupKind][0]->PrintDescription = false;
  EXPECT_EQ(std::pair(0, 2), count(lookup));
}

TEST_F(TablePrintTest, RowsCarryLabelsStylesUncertaintiesAndBorders) {
  FormatInfo.ShowSum = true;
  // The first number is the style of entered values, the second that of computed ones; here 1
  // gives bold and 2 italic. HiliteTableColorNo is ordered the same way.
  FormatInfo.PrintHiliteTable = {1, 2};
  FormatInfo.HiliteTableColorNo = {0, 3};
  FormatInfo.PrintColor = true;
  TableForm& table = ParametricXY(3);
  TDataLink& x = test::TableColumn(table, 1);
  // Replaces the entered 1 before the sum is filled, which makes it 6 + 2 + 3 = 11. The value
  // still counts as entered.
  x.Data[1] = 6;
  table.FillSumAvg(1);
  x.UncertaintyPos = 0;
  // UncertData runs parallel to Data and needs the same size. A run left at UnsetValue prints an
  // uncertainty of 0, as run 2 shows.
  x.UncertData.assign(x.Data.size(), UnsetValue);
  x.UncertData[1] = 0.06L;
  x.SumUncertainty = 0.5L;
  table.ShowUncertainty = true;
  // RowInfo counts from 0 while Data counts from 1, so RowInfo[0] and Data[1] both belong to run
  // 1.
  table.RowInfo[0].Border = true;  // run 1 bordered and yellow
  table.RowInfo[0].ColorNo = 3;
  table.RowInfo[1].ColorNo = 3;  // run 2 yellow without a border
  const auto items = Print(table, 1)[0];

  struct Cell {
    std::string text;
    bool bold, italic;
    RgbColor color;
  };
  const RgbColor black{0, 0, 0};
  // The literals are split after \xB1 because a hex escape takes in all hex digits that follow,
  // and the 0 would become part of it. Y has no uncertainties of its own, so its 7 prints without
  // the sign.
  const Cell cells[] = {
      {"6\xB1"
       "0.06 ",
       true, false, ColorNoToRGB(0)},  // entered
      {"2\xB1"
       "0 ",
       true, false, ColorNoToRGB(0)},        // no uncertainty of its own
      {"7 ", false, true, ColorNoToRGB(3)},  // computed
      {"11\xB1"
       "0.5 ",
       true, false, black},  // the sum
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.text);
    const PrintedItem* item = Find(items, c.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(c.bold, item->Style.Bold);
    EXPECT_EQ(c.italic, item->Style.Italic);
    EXPECT_EQ(c.color, item->Color);
  }
  const PrintedItem* sum = Find(items, "Sum");
  ASSERT_NE(sum, nullptr);
  EXPECT_TRUE(sum->Style.Bold);
  // Run 3 of Y is empty: the sum row's Y cell is its only other text.
  EXPECT_EQ(nullptr, Find(items, "Run 4"));

  // Run 1: the yellow band above a rule at nine tenths of its line.
  const int top1 = Find(items, "Run 1")->Y;
  std::vector<const PrintedItem*> bands;
  for (const PrintedItem& item : items)
    if (item.What == Kind::Band) bands.push_back(&item);
  // Only run 1 has a band: the colour of run 2 is not printed, because that row has no border.
  ASSERT_EQ(1u, bands.size());
  EXPECT_EQ((RgbColor{255, 255, 0}), bands[0]->Color);
  EXPECT_EQ(top1, bands[0]->Rect.Top);
  // Multiplied before dividing, as 9 / 10 alone would be 0 in integers: 72 * 9 / 10 = 64, the
  // bottom of the band and the height of the rule.
  const int ruleY = top1 + PrintLineHeight * 9 / 10;
  EXPECT_EQ(ruleY, bands[0]->Rect.Bottom);
  const auto rule = std::find_if(items.begin(), items.end(), [&](const auto& item) {
    return item.What == Kind::Line && item.Points[0].Y == ruleY && item.Points[1].Y == ruleY;
  });
  ASSERT_NE(rule, items.end());
  EXPECT_EQ(static_cast<int>(std::lround(PrintScale() / 2)), rule->Width);
}

TEST_F(TablePrintTest, LabelsAndCellsOfTheOtherKinds) {
  TableForm& lookup = test::MakeLookupTable(3, 2, "L");
  test::TableColumn(lookup, 1).Data[3] = 4.5L;
  TDataLink& names = test::TableColumn(lookup, 2);
  // A string column keeps in its numeric data what InternString returns for a text; the printout
  // turns that back into the text.
  names.LForm.Style = StrVar;
  names.isStrVar = true;
  names.Data[3] = InternString("pump A");
  EXPECT_NE(nullptr, Find(Print(lookup, 1)[0], "Row 3"));
  EXPECT_NE(nullptr, Find(Print(lookup, 1)[0], "pump A "));
  TableNR[ArraysKind] = 3;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  // Three rows counted from 3 are labelled 3, 4 and 5, so " 5" must be there and " 6" must not.
  MinArrayNumber = 3;
  const auto items = Print(arrays, 0)[0];
  EXPECT_NE(nullptr, Find(items, " 5"));
  EXPECT_EQ(nullptr, Find(items, " 6"));
}

TEST_F(TablePrintTest, ASelectionPrintsItsBlockUnderTheHeading) {
  std::vector<SmallInt> vars;
  for (const char* name : {"A", "B", "C", "D"})
    vars.push_back(static_cast<SmallInt>(test::AddMainVariable(name)));
  TableForm& table = test::MakeParametricTable(5, vars, "Table 1");
  // The tens give the column and the units the run, so a value shows where it came from: 32 is
  // column C in run 2.
  for (std::int32_t c = 1; c <= 4; ++c)
    test::EnterColumn(table, c,
                      {10.0L * c + 1, 10.0L * c + 2, 10.0L * c + 3, 10.0L * c + 4, 10.0L * c + 5});
  // The order is left, top, right, bottom: columns 2 to 9, cut back to 4, and runs 2 to 4. The run
  // labels print although their column is not selected.
  table.Grid.Selection = {2, 2, 9, 4};  // beyond the last column: cut back
  table.PrintSelection = true;
  const auto texts = Texts(Print(table, 1)[0]);
  const std::vector<std::string> expected{"Parametric Table: Table 1",
                                          "B",
                                          "C",
                                          "D",
                                          "Run 2",
                                          "22 ",
                                          "32 ",
                                          "42 ",
                                          "Run 3",
                                          "23 ",
                                          "33 ",
                                          "43 ",
                                          "Run 4",
                                          "24 ",
                                          "34 ",
                                          "44 "};
  EXPECT_EQ(expected, texts);
}

TEST_F(TablePrintTest, AnotherTableIsReadFromItsRecordWithoutSwitchingTabs) {
  TableForm& table = ParametricXY(2);
  // CreateParametricTable takes its columns from these two globals, so they are set before the
  // call.
  ParametricColumnVars = {static_cast<SmallInt>(test::TableColumn(table, 2).VarNo)};
  ParametricColumnCount = 1;
  CreateParametricTable(4, "Table 2");
  // The form shows the new table at this point, so the values land in Table 2. ShowTable(1) then
  // brings Table 1 back, and table 2 is printed while it is not on show.
  test::EnterColumn(table, 1, {8, 9, 10, 11});
  table.ShowTable(1);
  ASSERT_EQ(1, table.MultipleTableID);
  const auto texts = Texts(Print(table, 2)[0]);
  EXPECT_EQ("Parametric Table: Table 2", texts[0]);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Run 4"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "11 "), texts.end());
  EXPECT_EQ(1, table.MultipleTableID);
  EXPECT_EQ(0, table.TabIndex);
  // Table 1 has 2 runs and Table 2 has 4, so a row count left over from the printed table would
  // show here.
  EXPECT_EQ(2, TableNR[ParametricKind]);
}

TEST_F(TablePrintTest, AnEmptyTablePrintsItsHeadingAndAnInterruptStopsIt) {
  TableForm& table = test::MakeLookupTable(2, 1, "Pump");
  test::TableColumn(table, 1).ColWidth = 77;
  table.Grid.Selection = {5, 1, 6, 2};  // right of every column
  table.PrintSelection = true;
  EXPECT_EQ(std::vector<std::string>{"Lookup Table: Pump"}, Texts(Print(table, 1)[0]));
  table.PrintSelection = false;
  // Set before the job starts, so not even the title is printed, though the sheet itself exists.
  InterruptRequested = true;
  EXPECT_EQ(std::vector<std::string>{}, Texts(Print(table, 1)[0]));
  EXPECT_EQ(77, test::TableColumn(table, 1).ColWidth);
}

TEST_F(TablePrintTest, PrintSelectionIsAJobOfItsOwn) {
  // PrintTableSelection is given no target, so this object directs the jobs it starts to record.
  test::RecordingPrintTargets targets(record);
  TableForm& table = ParametricXY(3);
  table.Grid.Selection = {1, 1, 1, 1};
  // Without a printer the job never starts; the flag is down again.
  PrintTableSelection(table);
  // PrintTable prints only the selected block while this flag is up, so one left standing would
  // cut down the next full printout. It is checked after each way the job can end.
  EXPECT_FALSE(table.PrintSelection);
  EXPECT_FALSE(Printing);
  EXPECT_EQ(0, record.Jobs);
  // With a file name to print to, the same call now starts a job without a printer.
  PrintFileName = "/tmp/selection.pdf";
  PrintTableSelection(table);
  EXPECT_EQ(1, record.Jobs);
  EXPECT_EQ(1, record.Ended);
  EXPECT_EQ("(Untitled)", record.Title);
  EXPECT_FALSE(table.PrintSelection);
  EXPECT_FALSE(Printing);
  EXPECT_FALSE(PrintingActive);
  const auto texts = record.Texts(0);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1 "), texts.end());
  // The selection is the single cell of X in run 1, so the value of run 2 must be missing.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "2 "), texts.end());
  // Now the job itself fails to begin, and the flags have to come down on this path too.
  record.FailBegin = true;
  PrintTableSelection(table);
  EXPECT_FALSE(table.PrintSelection);
  EXPECT_FALSE(Printing);
}

TEST_F(TablePrintTest, TheTableFontsComeFromThePrintFontNumbers) {
  const std::vector<std::tuple<int, int, std::string, int>> cases{{1, 0, "Arial", 8},
                                                                  {2, 1, "Times New Roman", 7},
                                                                  {3, 3, "Courier New", 9},
                                                                  {5, 4, "MS Sans Serif", 10},
                                                                  {6, 5, "Century SchoolBook", 12},
                                                                  {7, 6, "Bookman Old Style", 14}};
  for (const auto& [fontNo, sizeNo, face, points] : cases) {
    FormatInfo.PFontNo = static_cast<SmallInt>(fontNo);
    FormatInfo.PFontSizeNo = static_cast<SmallInt>(sizeNo);
    const auto fonts = TablePrintFonts(720);
    EXPECT_EQ(face, fonts[PrintNormalFont].Face);
    // At 720 pixels an inch and 72 points an inch a point is 10 pixels, so 8 points give a size of
    // 80.
    EXPECT_EQ(points * 10, fonts[PrintNormalFont].Size);
    EXPECT_TRUE(fonts[PrintBoldFont].Bold);
    EXPECT_EQ("Symbol", fonts[PrintSymbolFont].Face);
  }
  // The printout draws in them and gives the job its own back for the next.
  TableForm& table = test::MakeLookupTable(1, 1, "L");
  // The job is opened by hand instead of through Print, because the fonts have to be compared
  // before and after PrintTable while it is still running.
  ASSERT_TRUE(InitPrinter(std::make_unique<test::RecordingPrintTarget>(record), "m.txt", 1));
  const auto jobFonts = record.Fonts;
  PrintTable(table, 1);
  EXPECT_EQ(jobFonts, record.Fonts);
  FinishPrinting();
}

}  // namespace
}  // namespace zol
