/*
 * Exercises the tabs of parametric, lookup and integral table windows: switching, looking up,
 * deleting, duplicating, and setting up a table that fails halfway. The state is global and
 * indexed by table kind. TableWindows, TableNR and TableNC describe the table shown, while the
 * records in TableLists keep each table's own data. ShowTable stores the table being left into its
 * record and loads the next one, so tests often change one side, switch, and look at the other.
 * Tab numbers and IDs start at 1, the positions in TableLists at 0.
 */
#include <gtest/gtest.h>

#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tables/parametric_run.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::AddMainVariable;
using test::CellText;
using test::MakeLookupTable;
using test::MakeParametricTable;

// Parametric tables "Table 1" over (a, b), 3 runs, and "Table 2" over c, 5 runs;
// table 2 shown.
class ParametricTabs : public ::testing::Test {
 protected:
  // The variables come first because the columns are made from their numbers. The second
  // MakeParametricTable call leaves Table 2 shown, so Table 1 gets its values before that call,
  // while theDataLink still reaches its columns.
  void SetUp() override {
    a = static_cast<SmallInt>(AddMainVariable("a"));
    b = static_cast<SmallInt>(AddMainVariable("b"));
    c = static_cast<SmallInt>(AddMainVariable("c"));
    MakeParametricTable(3, {a, b}, "Table 1");
    // Data is indexed by run from 1. Run 3 gets no value, so column a holds 1, 2 and an empty
    // cell.
    table().theDataLink(1)->Data[1] = 1;
    table().theDataLink(1)->Data[2] = 2;
    MakeParametricTable(5, {c}, "Table 2");
  }
  // Looks the window up again on each call, so it follows a window that is replaced. It must not
  // be called once the window is gone, as the entry is then null.
  TableForm& table() { return *TableWindows[ParametricKind]; }
  SmallInt a = 0, b = 0, c = 0;
};

TEST_F(ParametricTabs, SwitchingLoadsTheTableAndItsRunState) {
  // Written into the record of Table 1 while Table 2 is shown, so the window can only get these
  // values by loading them in ShowTable.
  TableLists[ParametricKind][0]->FirstR = 2;
  TableLists[ParametricKind][0]->FirstRunVarNo = a;
  TableLists[ParametricKind][0]->ShowMTRUncertainty = true;
  FormatInfo.ShowSum = true;
  table().ShowTable(1);
  EXPECT_EQ(table().MultipleTableID, 1);
  EXPECT_EQ(table().TableName, "Table 1");
  EXPECT_EQ(TableNR[ParametricKind], 3);
  EXPECT_EQ(TableNC[ParametricKind], 2);
  EXPECT_EQ(table().NExtraRows, 1);
  // 3 runs, the extra row for the sum and one more row make 5.
  EXPECT_EQ(table().Grid.RowCount, 5);
  // The sum lies one past the last run, at index 3 + 1 = 4. It is 1 + 2 = 3, the empty run 3
  // adding nothing.
  EXPECT_EQ(table().theDataLink(1)->Data[4], 3);  // a fresh sum
  EXPECT_EQ(FirstRun, 2);
  EXPECT_EQ(LastRun, 3);
  EXPECT_EQ(table().FirstVarNo, a);
  EXPECT_TRUE(table().ShowUncertainty);
  EXPECT_EQ(ParametricColumnVariables(), (std::vector<std::int32_t>{a, b}));
  // Table 2 was stored when it was left.
  EXPECT_EQ(TableLists[ParametricKind][1]->NR, 5);

  // An index outside the list loads nothing.
  table().ShowTable(3);
  // Only two tables exist, so tab 3 is refused and Table 1 stays shown with its 3 runs.
  EXPECT_EQ(table().MultipleTableID, 1);
  EXPECT_EQ(TableNR[ParametricKind], 3);
}

TEST_F(ParametricTabs, SwitchingDuringACalculationLeavesSizesAndWidths) {
  // Both looks are set while Table 2 is shown. During a calculation the switch still loads the
  // values, so run 2 reads "2", but it neither replaces width and height nor stores the 150 into
  // the record of Table 2, which keeps the default width.
  table().Grid.SetColWidth(1, 150);
  table().WindowHeight = 321;
  CalcInProgress = true;
  table().ShowTable(1);
  CalcInProgress = false;
  EXPECT_EQ(CellText(table(), 2, 1), "2");
  EXPECT_EQ(table().Grid.ColWidth(1), 150);
  EXPECT_EQ(table().WindowHeight, 321);
  EXPECT_EQ(TableLists[ParametricKind][1]->FirstLink->ColWidth, DefaultColumnWidth);
}

TEST_F(ParametricTabs, LookupsByNumberAndName) {
  // Starting n at 7 makes it visible that a failed search leaves the argument untouched, where a
  // hit writes the tab number. The match ignores case.
  std::int32_t n = 7, rows = 0, cols = 0;
  EXPECT_TRUE(table().ExistingName("table 1", n));
  EXPECT_EQ(n, 1);
  n = 7;
  EXPECT_FALSE(table().ExistingName("table 9", n));
  EXPECT_EQ(n, 7);
  // The live counts before any refresh.
  TableNR[ParametricKind] = 8;
  // Number 0 stands for the table shown and takes its rows from the global count, here the 8 just
  // set, although the table was made with 5 runs.
  table().MultipleTableRowsCols(0, rows, cols);
  EXPECT_EQ(rows, 8);
  EXPECT_EQ(cols, 1);
  // Table 1 is not shown, so the changed global count has no part in its answer of 3 runs and 2
  // columns.
  table().MultipleTableRowsCols(1, rows, cols);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(cols, 2);
}

// Lower layers read the tabs' columns through the window interface without
// switching the tab shown.
TEST_F(ParametricTabs, TheColumnsOfEachTabAsLowerLayersReadThem) {
  TableTabs& tabs = WindowOf<ParametricTableWindow>();
  EXPECT_EQ(tabs.TableCount(), 2);
  EXPECT_EQ(tabs.TableCaption(1), "Table 1");
  // The search ignores case and returns a tab number from 1, which leaves 0 free to mean that
  // there is no such tab.
  EXPECT_EQ(tabs.FindTab("TABLE 2"), 2);
  EXPECT_EQ(tabs.FindTab("Table 9"), 0);
  TableFacts facts;
  ASSERT_TRUE(tabs.ReadTableColumns(1, facts));
  EXPECT_EQ(facts.Rows, 3);
  EXPECT_EQ(facts.Columns, 2);
  ASSERT_EQ(facts.ColumnList.size(), 2u);
  EXPECT_EQ(facts.ColumnList[0].Column, 1);
  EXPECT_EQ(facts.ColumnList[0].VarNo, a);
  // The first value is that of run 1. Column a got a 1 there in SetUp, while b was never filled
  // and reports UnsetValue.
  EXPECT_EQ(facts.ColumnList[0].FirstValue, 1);
  EXPECT_EQ(facts.ColumnList[1].Title, "b");
  EXPECT_EQ(facts.ColumnList[1].FirstValue, UnsetValue);
  ASSERT_TRUE(tabs.ReadTableColumns(0, facts));  // the table shown
  EXPECT_EQ(facts.Rows, 5);
  EXPECT_EQ(facts.ColumnList.front().VarNo, c);
  EXPECT_FALSE(tabs.ReadTableColumns(3, facts));
  // Reading tab 1 and asking for the absent tab 3 have both left Table 2 shown.
  EXPECT_EQ(table().MultipleTableID, 2);
}

TEST_F(ParametricTabs, DeletingTheShownFirstTableShowsTheNext) {
  // With a third table, two remain after the deletion, which shows that the IDs close up: Table 2
  // goes from 2 to 1 and Table 3 from 3 to 2.
  MakeParametricTable(2, {a}, "Table 3");
  table().ShowTable(1);
  table().DeleteSingleTable(1);
  ASSERT_EQ(TableLists[ParametricKind].size(), 2u);
  EXPECT_EQ(TableLists[ParametricKind][0]->Name, "Table 2");
  EXPECT_EQ(TableLists[ParametricKind][0]->ID, 1);
  EXPECT_EQ(TableLists[ParametricKind][1]->ID, 2);
  EXPECT_EQ(table().MultipleTableID, 1);
  EXPECT_EQ(table().TableName, "Table 2");
  EXPECT_EQ(table().Tabs, (std::vector<std::string>{"Table 2", "Table 3"}));
  // Frees the window along with its tables. From here on table() would dereference null, so the
  // checks below read the globals directly.
  table().DisposeAll();
  EXPECT_EQ(TableWindows[ParametricKind], nullptr);
  EXPECT_TRUE(TableLists[ParametricKind].empty());
  EXPECT_EQ(WindowTable[ParametricTableSlot], nullptr);
}

TEST_F(ParametricTabs, DuplicateCopiesValuesAndLooksButNotEquations) {
  table().ShowTable(1);
  TDataLink& source = *table().theDataLink(1);
  source.TableConst[1] = 1;
  // The equation and the uncertainty data are filled in so that the copy can be seen to come
  // without them.
  source.Equation = "a=1";
  source.UncertaintyPos = 0;
  source.UncertData.assign(source.Data.size(), 0.5L);
  source.BackColorIndex = 3;
  // Width and row colour are set on the window, not in the record of Table 1, so the copy has to
  // pick up the current state of the table shown.
  table().Grid.SetColWidth(1, 120);
  table().RowInfo[1].ColorNo = 4;
  TableLists[ParametricKind][0]->Description = "inputs";
  TableLists[ParametricKind][0]->PrintDescription = true;
  TableLists[ParametricKind][0]->TabColor = 5;
  table().DuplicateTable();
  ASSERT_EQ(TableLists[ParametricKind].size(), 3u);
  // The copy goes to the end of the list, so it is the third record, at index 2.
  const MultipleTableRec& copy = *TableLists[ParametricKind][2];
  EXPECT_EQ(copy.Name, "Table 1 (copy)");
  EXPECT_EQ(table().Tabs.back(), "Table 1 (copy)");
  EXPECT_EQ(copy.Description, "inputs");
  EXPECT_TRUE(copy.PrintDescription);
  EXPECT_EQ(copy.TabColor, 5u);
  EXPECT_EQ(copy.RowInfo[1].ColorNo, 4);
  const TDataLink& column = *copy.FirstLink;
  EXPECT_EQ(column.Data[1], 1);
  EXPECT_EQ(column.Data[2], 2);
  EXPECT_TRUE(column.TableConst[1]);
  EXPECT_EQ(column.ColWidth, 120);
  EXPECT_EQ(column.BackColorIndex, 3);
  EXPECT_TRUE(column.Equation.empty());
  EXPECT_TRUE(column.UncertData.empty());
  EXPECT_EQ(column.UncertaintyPos, NoUncertainty);
}

TEST_F(ParametricTabs, RowInfoGrowsKeepingItsEntries) {
  table().RowInfo[2] = {true, true, 6};
  // Adds two grid rows behind the back of RowInfo, which ManageRowInfo must then bring to the
  // length of the grid without losing the entry of row 2.
  table().Grid.RowCount += 2;
  table().ManageRowInfo();
  ASSERT_EQ(table().NRowInfo(), table().Grid.RowCount);
  EXPECT_TRUE(table().RowInfo[2].Border);
  EXPECT_EQ(table().RowInfo[2].ColorNo, 6);
  const TRowInfoItem& added = table().RowInfo.back();
  EXPECT_FALSE(added.Border || added.Extra);
  EXPECT_EQ(added.ColorNo, -1);
  // The record of the table shown, Table 2 at index 1, has to grow as well, not only the window's
  // list.
  EXPECT_EQ(TableLists[ParametricKind][1]->NRInfo(), table().Grid.RowCount);
}

TEST_F(ParametricTabs, TheSeamAnswersForTheShownTable) {
  ParametricTableWindow& seam = WindowOf<ParametricTableWindow>();
  EXPECT_EQ(seam.TableName(), "Table 2");
  table().ShowTable(1);
  // Enters 3 in run 2 of column 1. TableRunNumber then picks run 2 as the one the calls below
  // read, so a gives 3 rather than the 1 of run 1.
  table().SetmyCell(0, 3, 1, 2, 1, 1);
  TableRunNumber = 2;
  Extended value = 0;
  EXPECT_TRUE(ParametricRunValue(a, value));
  EXPECT_EQ(value, 3);
  EXPECT_EQ(seam.RunCell(a), "3");
  EXPECT_FALSE(ParametricRunValue(b, value));  // empty
  EXPECT_FALSE(ParametricRunValue(c, value));  // no column
  EXPECT_EQ(seam.VariableColumn(b), 2);
  // The arguments are column, then run: this is the 3 entered above.
  EXPECT_TRUE(seam.CellEntered(1, 2));
  TableRunNumber = 0;
  // IDs close up after a deletion, so deleting tab 1 twice removes both tables.
  table().DeleteSingleTable(1);
  table().DeleteSingleTable(1);
  DestroyTableWindow(ParametricKind);
  EXPECT_FALSE(WindowOpen<ParametricTableWindow>());
  // WindowOf still gives an object to call when no window is open, and its table name is then
  // empty.
  EXPECT_EQ(WindowOf<ParametricTableWindow>().TableName(), "");
}

// A set-up that stops (a column variable out of range, memory running out
// at the second column) must not write its unfinished columns, sizes or
// name into the record of the table shown before it.
TEST_F(ParametricTabs, ASetUpThatStopsLeavesTheShownTableAsItWas) {
  struct Case {
    std::vector<SmallInt> vars;
    int failingAllocation;  // 0: none
  };
  // The first case stops at variable number 0. In the second the third allocation fails, so 3 - 1
  // = 2 go through before it.
  const Case cases[] = {{{a, 0}, 0}, {{a, b}, 3}};
  for (const Case& failing : cases) {
    if (failing.failingAllocation) InjectAllocationFailures(1, failing.failingAllocation - 1);
    MakeParametricTable(4, failing.vars, "Table 3");
    // The stopped set-up may leave an error behind, which must not reach the switches below or the
    // next case.
    ErrorState = 0;
    ASSERT_EQ(TableLists[ParametricKind].size(), 2u);
    const MultipleTableRec& shown = *TableLists[ParametricKind][1];
    EXPECT_EQ(table().MultipleTableID, 2);
    EXPECT_EQ(table().TableName, "Table 2");
    EXPECT_EQ(table().FirstDataLink, shown.FirstLink);
    EXPECT_EQ(TableNR[ParametricKind], 5);
    EXPECT_EQ(TableNC[ParametricKind], 1);
    EXPECT_EQ(ParametricColumnVars[0], c);
    // Leaving Table 2 stores the window into its record and coming back loads it again, so
    // anything left over from the stopped set-up would turn up in the checks that follow.
    table().ShowTable(1);
    table().ShowTable(2);
    EXPECT_EQ(shown.Name, "Table 2");
    EXPECT_EQ(shown.NR, 5);
    ASSERT_NE(shown.FirstLink, nullptr);
    EXPECT_EQ(shown.FirstLink->Title, "c");
    EXPECT_EQ(shown.FirstLink->Next, nullptr);
    EXPECT_EQ(table().Tabs, (std::vector<std::string>{"Table 1", "Table 2"}));
  }
}

TEST(LookupTabs, DeletingTheLastTableFreesTheWindow) {
  MakeLookupTable(3, 2, "Lookup 1");
  WindowOf<LookupTableWindow>().DeleteLookupTable(1);
  // With no table left the row count is -10, not 0, while the column count does go to 0.
  EXPECT_EQ(TableNR[LookupKind], -10);
  EXPECT_EQ(TableNC[LookupKind], 0);
  EXPECT_EQ(WindowTable[LookupTableSlot], nullptr);
  EXPECT_EQ(TableWindows[LookupKind], nullptr);
}

TEST(IntegralTabs, ATabShowsTheValuesOfItsRun) {
  // CreateTableWindow takes no arguments: kind and size come from these globals, which must be set
  // before the call.
  NewTableKind = IntegralKind;
  TableNR[IntegralKind] = 2;
  TableNC[IntegralKind] = 2;
  TableForm& table = *CreateTableWindow();
  TDataLink& first = *table.FirstDataLink;
  TDataLink& second = *first.Next;
  // Each column holds one list of values per run, and index 0 of a list is not a row. Run 2 thus
  // has 5 entries but 4 rows, which is the count expected once tab 2 is shown.
  first.IntegralDataList = {{0, 1, 2}, {0, 5, 6, 7, 8}};
  second.IntegralDataList = {{0, 3, 4}, {0, 9, 9, 9, 9}};
  table.ShowTable(2);
  EXPECT_EQ(first.Data, (std::vector<Extended>{0, 5, 6, 7, 8}));
  EXPECT_EQ(first.SizeData, 50);
  EXPECT_EQ(TableNR[IntegralKind], 4);
  EXPECT_EQ(second.Data[1], 9);
  // A column without the run stops the switch there.
  second.IntegralDataList.pop_back();
  // Tab 1 loads run 1 into both columns. Tab 2 then loads run 2 into the first, giving 5, and
  // stops at the second, which has only one list left and keeps its 3 from run 1.
  table.ShowTable(1);
  table.ShowTable(2);
  EXPECT_EQ(first.Data[1], 5);
  EXPECT_EQ(second.Data[1], 3);
}

TEST(IntegralTabs, TheIntegralInterfaceFindsTheColumnOfAVariable) {
  NewTableKind = IntegralKind;
  TableNR[IntegralKind] = 2;
  TableNC[IntegralKind] = 2;
  TableForm& table = *CreateTableWindow();
  // Only the second column gets variable 7, so the search returns 2 for it, and 0 for variable 8,
  // which has no column.
  table.FirstDataLink->Next->VarNo = 7;
  ASSERT_TRUE(WindowOpen<IntegralTableWindow>());
  EXPECT_EQ(WindowOf<IntegralTableWindow>().VariableColumn(7), 2);
  EXPECT_EQ(WindowOf<IntegralTableWindow>().VariableColumn(8), 0);
}

}  // namespace
}  // namespace zol
