/*
 * Checks the LaTeX written for Parametric, Arrays, Lookup and Integral tables. A test builds
 * tables through the global table lists, sets cells and formats directly in the column records,
 * marks what is to be printed and calls WriteTablesOfKind, which appends to a string. Some tests
 * then look at the table window again, because writing must leave it showing what it showed
 * before. Table lists, sizes and format settings are global, so the fixture resets them first.
 */
#include "reports/latex_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/global_reset.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "tests/reports/report_text.h"
#include "tests/tables/table_fixture.h"

namespace zol::test {
namespace {

class LatexTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllGlobalState(); }
};

// Moves on by one character after a match, so overlapping occurrences count too.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Follows the linked columns up to number n, which must exist in the table: the result is
// dereferenced without a test for the end of the list.
TDataLink& Column(TableForm& table, int n) {
  TDataLink* link = table.FirstDataLink;
  while (link && link->Column != n) link = link->Next;
  return *link;
}

// A Parametric table of 3 runs over ten variables v1 .. v10, whose first
// two are T_sat [kPa] and m_dot; every cell holds run x column.
TableForm& TenColumnTable() {
  std::vector<SmallInt> vars;
  for (int i = 1; i <= 10; ++i) {
    const std::string name = i == 1 ? "T_sat" : i == 2 ? "m_dot" : "v" + std::to_string(i);
    vars.push_back(static_cast<SmallInt>(AddMainVariable(name, i == 1 ? "kPa" : "")));
  }
  // The columns take their numbers from the order of vars, so column c belongs to variable number
  // c of the loop above. Cells are indexed by run, from 1.
  TableForm& table = MakeParametricTable(3, vars, "Table 1");
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 3; ++r) Column(table, c).Data[r] = r * c;
  return table;
}

// Selects every table of the kind before writing. A test that wants just some of them printed sets
// PrintSelected itself and calls the writer directly.
std::string Written(int kind, const LatexReportOptions& options = {}) {
  for (auto& record : TableLists[kind]) record->PrintSelected = true;
  std::string out;
  WriteTablesOfKind(kind, options, out);
  return out;
}

TEST_F(LatexTablesTest, ParametricTableInGroupsOfColumns) {
  TableForm& table = TenColumnTable();
  // Three special cells: run 2 of v3 is empty, run 1 of v4 is 0.0015 shown with one decimal and an
  // exponent, and that same cell is marked as entered rather than calculated.
  Column(table, 3).Data[2] = UnsetValue;
  Column(table, 4).Data[1] = 1.5E-3L;
  MainBlock->Var(Column(table, 4).VarNo)->DisplayF = {FloatDecimal, 1};
  Column(table, 4).TableConst[1] = 1;
  FormatInfo.PrintHiliteTable = {1, 0};
  const std::string out = Written(ParametricKind);
  EXPECT_TRUE(Holds(out, "\\subsection*{Parametric Table:\\;Table\\;1}\r\n")) << out;
  // Ten columns are split into groups of eight and two. The run column is repeated in front of
  // each, so the rules span 1+8 = 9 and 1+2 = 3 columns.
  EXPECT_TRUE(Holds(out, "\\begin{longtable}{c|cccccccc}")) << out;
  EXPECT_TRUE(Holds(out, "\\cline{1-9}")) << out;
  EXPECT_TRUE(Holds(out, "\\begin{longtable}{c|cc}")) << out;
  EXPECT_TRUE(Holds(out, "\\cline{1-3}")) << out;
  EXPECT_EQ(Count(out, "Run & "), 2) << out;
  EXPECT_EQ(Count(out, "\r\n3 & "), 2) << out;
  // The last row of a group has no row end; a blank line stands before the end of the table.
  EXPECT_EQ(Count(out, "\r\n\r\n\\end{longtable}"), 2) << out;
  EXPECT_TRUE(Holds(out, "Run & $T_{sat}$ & $\\dot {m}$ & $v3$")) << out;
  EXPECT_TRUE(Holds(out, " & $\\rm {\\color{blue} \\left[kPa\\right] }$ & $\\rm $")) << out;
  EXPECT_TRUE(Holds(out, "Run & $v9$ & $v10$ \\\\\r\n & $\\rm $ & $\\rm $ \\\\\r\n")) << out;
  // An empty cell, an entered value in bold, an exponent boxed.
  EXPECT_TRUE(Holds(out, "\r\n2 & 2 & 4 &   & 8.0\\mbox{E0} & 10")) << out;
  EXPECT_TRUE(Holds(out, "\\bf 1.5\\mbox{E-3} \\rm")) << out;
  EXPECT_TRUE(Holds(out, "\r\n3 & 27 & 30\r\n\r\n\\end{longtable}")) << out;
  EXPECT_TRUE(TableLists[ParametricKind][0]->HoldPrintSelected);

  FormatInfo.ShowSum = true;
  table.ShowTable(1);  // the sum row is filled as the window shows it
  const std::string summed = Written(ParametricKind);
  // The sums over the runs are 1+2+3 = 6 and 2+4+6 = 12. The last run now needs a row end, since
  // the sum row follows it.
  EXPECT_TRUE(Holds(summed, "\\\\\r\nSum &6 & 12")) << summed;
}

TEST_F(LatexTablesTest, UncertaintyCellsAndColours) {
  const SmallInt a = static_cast<SmallInt>(AddMainVariable("A"));
  TableForm& table = MakeParametricTable(1, {a}, "T");
  TDataLink& column = *table.FirstDataLink;
  column.Data[1] = 6;
  column.UncertaintyPos = 0;
  // Indexed by run like Data, so 0.06 belongs to run 1 and is printed behind its value 6.
  column.UncertData = {0, 0.06L, 0};
  column.BackColorIndex = 3;
  table.ShowUncertainty = true;
  LatexReportOptions colour;
  colour.doColor = true;
  const std::string out = Written(ParametricKind, colour);
  EXPECT_TRUE(Holds(out, "\\colorbox{yellow}{{\\color{blue} ${6\\pm 0.06}$}}")) << out;
}

TEST_F(LatexTablesTest, ArraysLookupAndIntegralTables) {
  // CreateTableWindow takes no arguments: kind, rows and columns reach it through these globals,
  // which must be set before the call.
  NewTableKind = ArraysKind;
  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = *CreateTableWindow();
  arrays.TableName = "Main";
  arrays.FirstDataLink->Title = "X[i]\r[m]";
  // Row 1 holds 7 and row 2 holds 8; index 0 is no row. With MinArrayNumber at 0 the rows are
  // labelled 0 and 1 instead of 1 and 2.
  arrays.FirstDataLink->Data = {0, 7, 8, 0};
  MinArrayNumber = 0;
  std::string out = Written(ArraysKind);
  EXPECT_TRUE(Holds(out, "\\subsection*{Arrays Table:\\;Main}")) << out;
  EXPECT_TRUE(Holds(out, "Row & $X_{i}$ \\\\\r\n & $\\rm {\\color{blue} \\left[m\\right] }$"))
      << out;
  EXPECT_TRUE(Holds(out, "\r\n0 & 7 \\\\\r\n1 & 8\r\n")) << out;

  // The window shows L2 while L1 alone is written: afterwards it still shows
  // L2 with L2's counts.
  MakeLookupTable(1, 1, "L1");
  TableForm& lookup = MakeLookupTable(3, 2, "L2");
  // Selects L1 alone, which is why the helper Written is not used here.
  TableLists[LookupKind][0]->PrintSelected = true;
  TableLists[LookupKind][0]->Description = "C:\\runs & 50% of x_1^2";
  out.clear();
  WriteTablesOfKind(LookupKind, {}, out);
  EXPECT_TRUE(Holds(out, "Lookup Table:\\;L1") && !Holds(out, "L2")) << out;
  EXPECT_TRUE(Holds(out, "\\begin{longtable}{c|c}")) << out;
  EXPECT_FALSE(Holds(out, "\r\n2 & ")) << out;  // L1 has a single row
  // The description is text that compiles: no bare "\\", "&", "%" or "^".
  EXPECT_TRUE(Holds(out, "C:$\\backslash$runs \\& 50\\% of x\\_1\\^{}2\r\n\\newline")) << out;
  // Tab indexes count from 0, so 1 is L2, the second table made.
  EXPECT_EQ(lookup.TabIndex, 1);
  EXPECT_EQ(lookup.TableName, "L2");
  EXPECT_EQ(TableNR[LookupKind], 3);
  EXPECT_EQ(TableNC[LookupKind], 2);

  NewTableKind = IntegralKind;
  TableNR[IntegralKind] = 2;
  TableNC[IntegralKind] = 1;
  TableForm& integral = *CreateTableWindow();
  out.clear();
  WriteTablesOfKind(IntegralKind, {}, out);
  // Without integral data the heading carries no run name.
  EXPECT_TRUE(Holds(out, "\\subsection*{Integral Table:}")) << out;

  // One inner list for each run, with its values from index 1. Run 3 holds 3 and 4, which gives
  // the row "2 & 4" further down.
  integral.FirstDataLink->IntegralDataList = {{0, 1}, {0, 2}, {0, 3, 4}};
  integral.Tabs = {"Run 1", "Run 2", "Run 3"};
  // These flags are numbered from 1 like the runs, unlike the tab index checked at the end.
  IntegralPrintSelected[1] = IntegralPrintSelected[3] = true;
  out.clear();
  WriteTablesOfKind(IntegralKind, {}, out);
  EXPECT_EQ(Count(out, "\\subsection*{Integral Table:"), 2) << out;
  EXPECT_TRUE(Holds(out, "Run\\;1") && Holds(out, "Run\\;3") && !Holds(out, "Run\\;2")) << out;
  EXPECT_TRUE(Holds(out, "\r\n2 & 4\r\n")) << out;
  EXPECT_EQ(integral.TabIndex, 2);
}

}  // namespace
}  // namespace zol::test
