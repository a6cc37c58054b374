/*
 * Solves small models given as text and checks the Arrays tables they leave: which tabs and
 * columns appear, which values the rows hold, and when a table or the whole window goes away.
 * Solve runs the lines, and the tests then read the table through Arrays and the globals indexed
 * by ArraysKind. Columns form a linked list numbered from 1. A later solve may change or delete
 * the tables, so the tests look them up again afterwards.
 */
#include "tables/arrays_tables.h"

#include <gtest/gtest.h>

#include "core/charsets.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/arrays_table_window.h"
#include "tables/table_form.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// Needs an open Arrays window: the pointer is null once the last table is deleted, so tests that
// expect this check TableWindows directly.
TableForm& Arrays() { return *TableWindows[ArraysKind]; }

// The titles of the shown Arrays table's columns.
std::vector<std::string> ColumnTitles() {
  std::vector<std::string> titles;
  for (const TDataLink* link = Arrays().FirstDataLink; link; link = link->Next)
    titles.push_back(link->Title);
  return titles;
}

std::vector<std::string> TabCaptions() { return Arrays().Tabs; }

void Solve(const std::vector<std::string>& lines) {
  // Each solve starts from the general setting, so what an earlier model left in the main
  // program's switch has no effect.
  MainBlock->UseArrayTable = FormatInfo.UseArrayWindow;
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0);
}

TEST(ArraysTables, OneColumnPerArrayOneRowPerFirstIndex) {
  Solve({"duplicate i=1,5", "X[i]=i", "end", "duplicate i=3,7", "Y[i]=10*i", "end"});
  ASSERT_NE(TableWindows[ArraysKind], nullptr);
  EXPECT_EQ(TabCaptions(), std::vector<std::string>{"Main"});
  // X has the indexes 1 to 5 and Y 3 to 7, so the shared rows run from 1 to 7, and cells without
  // an element hold UnsetValue.
  EXPECT_EQ(TableNR[ArraysKind], 7);
  EXPECT_EQ(MinArrayNumber, 1);
  EXPECT_EQ(ColumnTitles(), (std::vector<std::string>{"X[i]", "Y[i]"}));
  const TDataLink& x = *Arrays().theDataLink(1);
  const TDataLink& y = *Arrays().theDataLink(2);
  EXPECT_EQ(x.Data[5], 5);
  EXPECT_EQ(x.Data[6], UnsetValue);
  EXPECT_EQ(x.Data[7], UnsetValue);
  EXPECT_EQ(y.Data[1], UnsetValue);
  EXPECT_EQ(y.Data[2], UnsetValue);
  EXPECT_EQ(y.Data[7], 70);
  CurrentBlock = MainBlock;
  for (int n = 1; n <= MainBlock->NVars; ++n) {
    const VariableRec& v = *MainBlock->Variable[n];
    // Skips plain variables and names containing "[i]", leaving the real elements, each of which
    // must carry the number of its array's column.
    if (v.Name.find('[') == std::string::npos || v.Name.find("[i]") != std::string::npos) continue;
    EXPECT_EQ(v.ColNo, v.Name[0] == 'X' ? 1 : 2) << v.Name;
  }
  EXPECT_EQ(ArrayTablePosition("main", nullptr), 1);
  std::int32_t rows = 0;
  EXPECT_EQ(FindArrayColumn("Y[3]", rows), 2);
  EXPECT_EQ(rows, 9);  // the values a column holds: the rows, a sum row and a spare
  // An unknown array still gives column 1; the row count of 0 is what tells it from a real match.
  EXPECT_EQ(FindArrayColumn("Z[3]", rows), 1);
  EXPECT_EQ(rows, 0);
}

TEST(ArraysTables, SecondIndexesAndStringArrays) {
  Solve({"X[2,1]=1", "X[2,2]=2", "N$[1]='a'", "N$[2]='b'", "N$[3]='c'"});
  // Each value of the second index gets its own column, while the first index still selects the
  // row.
  EXPECT_EQ(ColumnTitles(), (std::vector<std::string>{"N$[i]", "X[i,1]", "X[i,2]"}));
  EXPECT_TRUE(Arrays().theDataLink(1)->isStrVar);
  // A string column stores the string's number in the pool, not its text, so the value has to be
  // looked up.
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(Arrays().theDataLink(1)->Data[3])), "c");
  std::int32_t rows = 0;
  EXPECT_EQ(FindArrayColumn("X[3,2]", rows), 3);
  EXPECT_EQ(rows, 5);
  // The prefix up to the dot does not affect the search: X[3,1] is still found in column 2.
  EXPECT_EQ(FindArrayColumn("@1\\2.X[3,1]", rows), 2);
}

TEST(ArraysTables, WhatTheUserSetStaysAfterTheNextSolve) {
  Solve({"X[1]=1", "Y[1]=2"});
  // Widen and colour X[i], then move it after Y[i].
  TableForm& table = Arrays();
  TDataLink* x = table.theDataLink(1);
  TDataLink* y = table.theDataLink(2);
  x->BackColorIndex = 3;
  table.Grid.SetColWidth(1, 300);  // Y[i]
  table.Grid.SetColWidth(2, 150);  // X[i]
  table.FirstDataLink = y;
  y->Next = x;
  // x pointed to y before the move. Without this null the list would run in a circle and a walk
  // along it would never end.
  x->Next = nullptr;
  y->Column = 1;
  x->Column = 2;
  table.MultipleTableRefresh();

  Solve({"X[1]=1", "Y[1]=2", "Z[1]=3", "A[1]=4"});
  // Columns that were there keep the user's order, Y before X; the new arrays follow them, A
  // before Z.
  EXPECT_EQ(ColumnTitles(), (std::vector<std::string>{"Y[i]", "X[i]", "A[i]", "Z[i]"}));
  EXPECT_EQ(Arrays().theDataLink(2)->ColWidth, 150);
  EXPECT_EQ(Arrays().theDataLink(2)->BackColorIndex, 3);
  EXPECT_EQ(Arrays().theDataLink(1)->ColWidth, 90);  // 300 is out of range
  EXPECT_EQ(Arrays().theDataLink(2)->Data[1], 1);
}

TEST(ArraysTables, EveryCallOfAModuleGetsItsTable) {
  Solve({"MODULE B(a : c)", "$ARRAY ON", "V[1]=a", "V[2]=2*a", "c=V[1]+V[2]", "END",
         "CALL B(1 : p)", "CALL B(2 : q)", "CALL B(3 : r)"});
  EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"B\\1", "B\\2", "B\\3"}));
  for (std::int32_t n = 1; n <= 3; ++n) {
    const MultipleTableRec& record = *TableLists[ArraysKind][n - 1];
    EXPECT_EQ(record.Description.substr(0, 7), "CALL B(");
    // The module sets V[2] to 2*a and call n passes a = n, so row 2 holds 2, 4 and 6.
    EXPECT_EQ(record.FirstLink->Data[2], 2 * n) << n;
  }
  EXPECT_EQ(ArrayTablePosition("B", &test::BlockNamed("B")), 1);
  // Each table keeps its own lowest index.
  TableLists[ArraysKind][1]->MinArrayNumber = 5;
  Arrays().ShowTable(2);
  EXPECT_EQ(MinArrayNumber, 5);
  EXPECT_EQ(Arrays().TableName, "B\\2");
}

TEST(ArraysTables, ArrayOffInAModuleDeletesTheTablesOfItsCalls) {
  const std::vector<std::string> calls = {"CALL B(1 : p)", "CALL B(2 : q)", "CALL B(3 : r)"};
  std::vector<std::string> model = {"MODULE B(a : c)", "$ARRAY ON", "V[1]=a", "c=V[1]", "END"};
  model.insert(model.end(), calls.begin(), calls.end());
  Solve(model);
  ASSERT_EQ(TabCaptions().size(), 3u);
  // The main program has no arrays of its own, so once the module's tables are gone no table is
  // left to keep the window.
  model[1] = "$ARRAY OFF";
  Solve(model);
  EXPECT_EQ(TableWindows[ArraysKind], nullptr);
}

TEST(ArraysTables, AFunctionWithArraysGetsATab) {
  Solve({"FUNCTION f(a)", "$ARRAY ON", "W[1]=a", "W[2]=a*a", "f=W[1]+W[2]", "END", "y=f(3)"});
  std::int32_t tab = 0;
  ASSERT_TRUE(Arrays().ExistingName("f", tab));
  Arrays().ShowTable(tab);
  EXPECT_EQ(ColumnTitles(), std::vector<std::string>{"W[i]"});
  // f is called with 3, so W[2] = a*a leaves 9 in row 2.
  EXPECT_EQ(Arrays().theDataLink(1)->Data[2], 9);
}

TEST(ArraysTables, ArrayOffDeletesTheTableAndTheLastOneTheWindow) {
  Solve({"X[1]=1"});
  ASSERT_NE(TableWindows[ArraysKind], nullptr);
  Solve({"$ARRAY OFF", "X[1]=1"});
  EXPECT_EQ(TableWindows[ArraysKind], nullptr);
  EXPECT_EQ(TableNR[ArraysKind], -10);
  EXPECT_FALSE(WindowOpen<ArraysTableWindow>());
}

// The Solution window reads a main-program column's format and units from
// the Main tab, whichever tab is shown.
TEST(ArraysTables, MainColumnFormatComesFromTheMainTab) {
  Solve({"FUNCTION f(a)", "$ARRAY ON", "W[1]=a", "f=W[1]", "END", "X[1]=1", "y=f(3)"});
  std::int32_t mainTab = 0;
  ASSERT_TRUE(Arrays().ExistingName("Main", mainTab));
  Arrays().ShowTable(mainTab);
  TDataLink& x = *Arrays().theDataLink(1);
  x.LForm = {FixedDecimal, 2};
  // The units are the bracketed part after the line break, which is why "m" is expected below.
  x.Title = "X[i]\r[m]";
  std::int32_t functionTab = 0;
  ASSERT_TRUE(Arrays().ExistingName("f", functionTab));
  Arrays().ShowTable(functionTab);

  DecForm form;
  std::string units = "kept";
  ASSERT_TRUE(WindowOf<ArraysTableWindow>().MainColumnFormat(1, form, units));
  EXPECT_EQ(form, (DecForm{FixedDecimal, 2}));
  EXPECT_EQ(units, "m");
  // The Main tab has only the X column, so there is no column 2 to report.
  EXPECT_FALSE(WindowOf<ArraysTableWindow>().MainColumnFormat(2, form, units));
}

TEST(ArraysTables, SolvedModelLeavesItsValues) {
  Solve({"X[1]=1", "X[2]=5", "X[3]=2", "Y[2]=X[2]^2", "s=sum(X[1..3])"});
  EXPECT_EQ(TableNR[ArraysKind], 3);
  const TDataLink& x = *Arrays().theDataLink(1);
  const TDataLink& y = *Arrays().theDataLink(2);
  // Rows count from 1, so element 0 is skipped and the range covers rows 1 to 3.
  EXPECT_EQ(std::vector<Extended>(x.Data.begin() + 1, x.Data.begin() + 4),
            (std::vector<Extended>{1, 5, 2}));
  EXPECT_EQ(y.Data[1], UnsetValue);
  EXPECT_NEAR(y.Data[2], 25, 1E-15L);  // a power: its last bits vary between processors
  EXPECT_EQ(y.Data[3], UnsetValue);
}

}  // namespace
}  // namespace zol
