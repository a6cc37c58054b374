/*
 * Checks how tables are made and how their cells are read, entered, cleared, summed and logged.
 * New tables go into TableLists and are shown in one window for each kind. GetMyCell and ReadCell
 * take a table ID, where 0 means the shown table, while negative rows ask for header parts.
 * SetmyCell ties the rest together: entering a value sets its flag, clears computed cells of the
 * row, adjusts the sum, marks the document unsaved and may record a macro line. The global
 * settings and the fake user interface are shared state that the tests set and inspect.
 */
#include <gtest/gtest.h>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "tables/parametric_run.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::AddMainVariable;
using test::CellText;
using test::CurrentFakeUI;
using test::MakeLookupTable;
using test::MakeParametricTable;

// Kinds 1 to 4 have the window numbers 4, 6, 8 and 10, that is 2 * kind + 2. Kinds 0 and 5 lie
// just outside and give "?" and 0.
TEST(TableKinds, NamesAndWindowNumbers) {
  const char* names[] = {"?", "Parametric Table", "Lookup Table", "Arrays Table", "Integral Table",
                         "?"};
  const int windows[] = {0, 4, 6, 8, 10, 0};
  for (int kind = 0; kind <= 5; ++kind) {
    EXPECT_EQ(TableKindName(kind), names[kind]);
    EXPECT_EQ(TableKindToWindowNo(kind), windows[kind]);
    // Kind 5 has window number 0, which maps back to kind 0 and not to 5.
    EXPECT_EQ(WindowNoToTableKind(windows[kind]), kind == 5 ? 0 : kind);
  }
  EXPECT_EQ(WindowNoToTableKind(5), 0);
  TDataLink link;
  link.Title = "Y\r[m]";
  EXPECT_EQ(DataLinkColumnName(&link), "Y");
  EXPECT_EQ(DataLinkColumnName(nullptr), "");
}

// Makes two tables in turn, the first with a sum row and the second without, and checks the form,
// the record and the columns of each.
TEST(NewTables, ParametricColumnsRecordAndSumRow) {
  const auto x = AddMainVariable("x", "", {FixedDecimal, 2});
  const auto y = AddMainVariable("y");
  for (const bool sum : {true, false}) {
    FormatInfo.ShowSum = sum;
    DocumentSaved = true;
    TableForm& table = MakeParametricTable(10, {static_cast<SmallInt>(x), static_cast<SmallInt>(y)},
                                           sum ? "Table 1" : "Table 2");
    EXPECT_EQ(table.NExtraRows, sum ? 1 : 0);
    // One header row and ten runs, plus the sum row when it is shown.
    EXPECT_EQ(table.Grid.RowCount, sum ? 12 : 11);
    EXPECT_FALSE(DocumentSaved);
    EXPECT_EQ(FirstRun, 1);
    EXPECT_EQ(LastRun, 10);
    const MultipleTableRec& record = *TableLists[ParametricKind].back();
    // IDs follow the order in which the tables are made, so the second pass expects 2.
    EXPECT_EQ(record.ID, sum ? 1 : 2);
    EXPECT_EQ(record.NR, 10);
    EXPECT_EQ(record.NC, 2);
    EXPECT_EQ(record.FirstR, 1);
    EXPECT_EQ(record.LastR, 10);
    EXPECT_TRUE(record.ShowDescriptionHint);
    EXPECT_EQ(record.TabColor, 0xFF00000Fu);
    EXPECT_EQ(record.Name, table.TableName);
    EXPECT_EQ(table.Tabs.back(), sum ? "Table 1" : "Table 2");
    int column = 0;
    for (const TDataLink* link = table.FirstDataLink; link; link = link->Next) {
      ++column;
      EXPECT_EQ(link->Column, column);
      EXPECT_EQ(link->Title, column == 1 ? "x" : "y");
      EXPECT_EQ(link->LForm, MainBlock->Variable[link->VarNo]->DisplayF);
      // Twelve slots with or without the sum row: slot 0, ten runs, and slot 11 for the sum. The
      // ASSERTs guard the indexing in the loop below.
      ASSERT_EQ(link->Data.size(), 12u);
      ASSERT_EQ(link->TableConst.size(), 12u);
      for (std::size_t r = 0; r < 12; ++r) {
        EXPECT_EQ(link->Data[r], UnsetValue);
        EXPECT_FALSE(link->TableConst[r]);
      }
    }
    EXPECT_EQ(column, 2);
  }
}

// Lookup columns start with their cells flagged as entered, unlike those of a Parametric table,
// which start as computed.
TEST(NewTables, LookupColumnsAreNamedAndEntered) {
  TableForm& table = MakeLookupTable(3, 2, "Lookup 1");
  int column = 0;
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    EXPECT_EQ(link->Title, "Column" + std::to_string(++column));
    EXPECT_EQ(link->LForm, (DecForm{Auto, 3}));
    for (const auto flag : link->TableConst) EXPECT_TRUE(flag);
  }
  EXPECT_EQ(column, 2);
}

// A bad variable number gives one sound and no table, though the window itself is there without
// tabs.
TEST(NewTables, AVariableOutOfRangeMakesNoTable) {
  for (const int bad : {0, 2}) {  // one above NVars
    // The reset makes x variable 1 again in the second pass, so that 2 is really one above the
    // range.
    ResetAllGlobalState();
    CurrentFakeUI->sounds.clear();
    const auto x = static_cast<SmallInt>(AddMainVariable("x"));
    MakeParametricTable(3, {x, static_cast<SmallInt>(bad)}, "Table 1");
    EXPECT_EQ(CurrentFakeUI->sounds.size(), 1u);
    EXPECT_TRUE(TableLists[ParametricKind].empty());
    EXPECT_TRUE(TableWindows[ParametricKind]->Tabs.empty());
  }
}

TEST(NewTables, MemoryRunningOutAtTheSecondColumn) {
  const auto x = AddMainVariable("x");
  // The first column's values and flags are had; the second's values are not.
  InjectAllocationFailures(1, 2);
  TableForm& table =
      MakeParametricTable(3, {static_cast<SmallInt>(x), static_cast<SmallInt>(x)}, "Table 1");
  EXPECT_EQ(ErrorState, ErrOutOfMemoryOperation);
  ASSERT_FALSE(CurrentFakeUI->alerts.empty());
  EXPECT_EQ(CurrentFakeUI->alerts.back().text,
            "There is not enough memory to complete this operation.  Sorry...");
  EXPECT_EQ(CurrentFakeUI->alerts.back().icon, AlertIcon::Error);
  // The finished first column stays in the list, which ends there; the half-made second column is
  // not linked in.
  ASSERT_NE(table.FirstDataLink, nullptr);
  EXPECT_EQ(table.FirstDataLink->Next, nullptr);
}

// Two Parametric tables over x and y: table 1 shown.
class ParametricCells : public ::testing::Test {
 protected:
  void SetUp() override {
    x = AddMainVariable("x", "m");
    y = AddMainVariable("y", "kg");
    FormatInfo.ShowSum = true;
    MakeParametricTable(5, {static_cast<SmallInt>(x), static_cast<SmallInt>(y)}, "Table 2");
    MakeParametricTable(5, {static_cast<SmallInt>(x), static_cast<SmallInt>(y)}, "Table 1");
    // The table made first, as "Table 2", is shown again and renamed "Table 1". The second record
    // becomes "Other", so the two IDs can be told apart by name.
    table().ShowTable(1);
    table().TableName = "Table 1";
    table().MultipleTableRefresh();
    TableLists[ParametricKind][1]->Name = "Other";
  }
  // The window and the columns are looked up at each call, so a test does not hold a pointer that
  // a change of table could outdate.
  TableForm& table() { return *TableWindows[ParametricKind]; }
  TDataLink& column(int c) { return *table().theDataLink(c); }
  std::int32_t x = 0, y = 0;
};

// Row -3 looks for the column named in s, ignoring case, and returns its number or -1. Rows -1, -2
// and -4 put the column name, the table name and the units into s.
TEST_F(ParametricCells, HeaderCodes) {
  bool entered = false;
  std::string s = "y";
  EXPECT_EQ(table().GetMyCell(0, -3, 2, entered, s, 1), 2);
  EXPECT_EQ(s, "Y");
  s = "nothing";
  EXPECT_EQ(table().GetMyCell(0, -3, 2, entered, s, 1), -1);
  EXPECT_EQ(table().GetMyCell(0, -1, 2, entered, s, 2), -1);
  EXPECT_EQ(s, "y");
  EXPECT_EQ(table().GetMyCell(0, -2, 2, entered, s, 1), -2);
  EXPECT_EQ(s, "Table 1");
  EXPECT_EQ(table().GetMyCell(2, -2, 2, entered, s, 1), -2);
  EXPECT_EQ(s, "Other");
  EXPECT_EQ(table().GetMyCell(0, -4, 2, entered, s, 2), 2);
  EXPECT_EQ(s, "kg");
  // A variable number past the end of the model must give "?" for the units and not read beyond
  // the list.
  ParametricColumnVars[1] = static_cast<SmallInt>(MainBlock->NVars + 1);
  table().GetMyCell(0, -4, 2, entered, s, 2);
  EXPECT_EQ(s, "?");
}

// Mode 0 returns the number and mode 2 gives the text. An unset cell reads as UnsetValue or as
// empty text.
TEST_F(ParametricCells, CellsValuesFlagsAndUncertainty) {
  table().SetmyCell(0, 1.5L, 1, 2, 1, 1);
  EXPECT_EQ(CellText(table(), 1, 1), "");
  EXPECT_EQ(CellText(table(), 2, 1), "1.5");
  bool entered = false;
  std::string s;
  EXPECT_EQ(table().GetMyCell(0, 2, 0, entered, s, 1), 1.5L);
  EXPECT_TRUE(entered);
  EXPECT_EQ(table().GetMyCell(0, 1, 0, entered, s, 1), UnsetValue);
  EXPECT_FALSE(entered);
  // A sum without uncertainties shows no "±0".
  table().FillSumAvg(1);
  EXPECT_EQ(CellText(table(), 6, 1), "1.5");

  column(1).UncertaintyPos = 0;
  column(1).UncertData.assign(column(1).Data.size(), UnsetValue);
  column(1).UncertData[2] = 0.1L;
  // The literal is split because a hex escape takes in as many hex digits as follow; written as
  // one, the 0 of "0.1" would become part of it.
  EXPECT_EQ(CellText(table(), 2, 1),
            "1.5\xB1"
            "0.1");
  // A negative column asks for the uncertainty: -1 is that of column 1.
  EXPECT_EQ(table().GetMyCell(0, 2, 0, entered, s, -1), 0.1L);
  // Row 6 is the sum row of five runs. Its uncertainty is kept in SumUncertainty, not in
  // UncertData.
  column(1).SumUncertainty = 0.25L;
  column(1).Data[6] = 1.5L;
  EXPECT_EQ(table().GetMyCell(0, 6, 0, entered, s, -1), 0.25L);
  // The read without text gives the same.
  EXPECT_EQ(table().ReadCell(0, 2, 0, entered, -1), 0.1L);
}

// Mode 0 needs a numeric column and mode 1 a text column. A mismatch returns -999, sets the error
// and leaves the caller's text alone.
TEST_F(ParametricCells, StringColumnsAndModes) {
  column(2).isStrVar = true;
  column(2).Data[1] = InternString("abc");
  bool entered = false;
  std::string s = "kept";
  EXPECT_EQ(table().GetMyCell(0, 1, 0, entered, s, 2), -999);
  EXPECT_EQ(ErrorState, ErrFormatMismatch);
  EXPECT_EQ(s, "kept");
  ErrorState = 0;
  EXPECT_EQ(table().GetMyCell(0, 1, 1, entered, s, 1), -999);
  ErrorState = 0;
  column(2).Data[2] = 0;
  // A text cell holding 0 is read as string number 1.
  EXPECT_EQ(table().GetMyCell(0, 2, 1, entered, s, 2), 1);
}

// Reading by ID from a table that is not shown must leave the shown table's ID and columns in
// place, or later calls with ID 0 would go to the wrong table.
TEST_F(ParametricCells, ReadingAnotherTableLeavesTheShownOne) {
  TableLists[ParametricKind][1]->FirstLink->Data[3] = 7;
  TDataLink* shown = table().FirstDataLink;
  EXPECT_EQ(CellText(table(), 3, 1, 2), "7");
  EXPECT_EQ(table().MultipleTableID, 1);
  EXPECT_EQ(table().FirstDataLink, shown);
  EXPECT_EQ(CellText(table(), 3, 1), "");
}

// Follows row 3 through the cases of SetmyCell. The sum of x starts as 10 + 2 = 12.
TEST_F(ParametricCells, EnteringAValueClearsTheComputedCellsOfItsRow) {
  // Row 3: x computed 2, y entered 4; other rows give the sums.
  column(1).Data[3] = 2;
  column(2).Data[3] = 4;
  column(2).TableConst[3] = 1;
  column(1).Data[1] = 10;
  table().FillSumAvg(1);
  EXPECT_EQ(column(1).Data[6], 12);
  test::RecordedMacroLines recorded;
  std::vector<std::string>& log = recorded.lines;
  MacroRecording = true;

  // The value the cell holds changes nothing.
  DocumentSaved = true;
  // Entering the 2 already there must not even turn the computed cell into an entered one.
  table().SetmyCell(0, 2, 1, 3, 1, 1);
  EXPECT_FALSE(column(1).TableConst[3]);
  EXPECT_EQ(column(1).Data[6], 12);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_TRUE(log.empty());

  table().SetmyCell(0, 5, 1, 3, 1, 1);
  EXPECT_TRUE(column(1).TableConst[3]);
  EXPECT_EQ(column(1).Data[3], 5);
  EXPECT_EQ(column(2).Data[3], 4);  // entered: stays
  // The sum follows by the difference, 12 + (5 - 2) = 15, with no call of FillSumAvg.
  EXPECT_EQ(column(1).Data[6], 15);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(log, std::vector<std::string>{"Parametric['Table 1',3,1]=5"});

  // A computed y in row 3 goes when x is entered there.
  column(2).TableConst[3] = 0;
  table().SetmyCell(0, 6, 1, 3, 1, 1);
  // The test takes away y's entered flag by hand, so the 4 now counts as computed and no longer
  // fits the new x.
  EXPECT_EQ(column(2).Data[3], UnsetValue);

  // Clearing an entered cell clears its flag and the row's computed cells.
  column(2).Data[3] = 8;
  table().SetmyCell(0, UnsetValue, 1, 3, 1, 1);
  EXPECT_FALSE(column(1).TableConst[3]);
  EXPECT_EQ(column(2).Data[3], UnsetValue);
  EXPECT_EQ(column(1).Data[6], UnsetValue);  // empty until FillSumAvg
  table().FillSumAvg(1);
  // Row 1 holds the only x value left, so the new sum is 10.
  EXPECT_EQ(column(1).Data[6], 10);

  // Table runs write without SetTableConst: nothing logged.
  log.clear();
  // The last argument 0 marks a value from a table run, which is not recorded for a Parametric
  // table.
  table().SetmyCell(0, 9, 1, 4, 2, 0);
  EXPECT_TRUE(log.empty());
  CurrentFakeUI->sounds.clear();
  // Column 3 does not exist; the call gives one sound and writes nothing.
  table().SetmyCell(0, 9, 1, 4, 3, 1);
  EXPECT_EQ(CurrentFakeUI->sounds.size(), 1u);
}

// With a comma as decimal sign the row and column are separated by a semicolon, or "3,2" could be
// taken for one number.
TEST_F(ParametricCells, MacroLinesUnderTheDecimalComma) {
  test::RecordedMacroLines recorded;
  std::vector<std::string>& log = recorded.lines;
  MacroRecording = true;
  SetLanguageCharacters(',');
  table().SetmyCell(0, 2.5L, 1, 3, 2, 1);
  // The point is restored before the ASSERT, which could otherwise leave the comma set for later
  // tests.
  SetLanguageCharacters('.');
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Parametric['Table 1',3;2]=2,5");
}

// Clearing run 3 empties the computed y and its sum. The entered x and its sum stay.
TEST_F(ParametricCells, ClearTableRunKeepsEnteredCells) {
  column(1).Data[3] = 1;
  column(1).TableConst[3] = 1;
  column(2).Data[3] = 2;
  column(2).Data[6] = 2;
  column(1).Data[6] = 1;
  DocumentSaved = true;
  table().ClearTableRun(3);
  EXPECT_EQ(column(1).Data[3], 1);
  EXPECT_EQ(column(1).Data[6], 1);
  EXPECT_EQ(column(2).Data[3], UnsetValue);
  EXPECT_EQ(column(2).Data[6], UnsetValue);
  EXPECT_FALSE(DocumentSaved);
}

// Unset rows are skipped and uncertainties add as the root of their squares: 1 + 3 = 4 and
// sqrt(0.09 + 0.16) = 0.5.
TEST_F(ParametricCells, SumsWithUncertainties) {
  // Column [1, unset, 3, unset, unset] with uncertainties [0.3, none, 0.4].
  column(1).Data[1] = 1;
  column(1).Data[3] = 3;
  column(1).UncertaintyPos = 0;
  column(1).UncertData.assign(column(1).Data.size(), UnsetValue);
  column(1).UncertData[1] = 0.3L;
  column(1).UncertData[3] = 0.4L;
  table().ShowUncertainty = true;
  table().FillSumAvg(1);
  EXPECT_EQ(column(1).Data[6], 4);
  EXPECT_NEAR(static_cast<double>(column(1).SumUncertainty), 0.5, 1e-15);
  table().FillSumAvg(2);
  // A column without values has an unset sum, not 0; a text column gets a single blank in its sum
  // cell.
  EXPECT_EQ(column(2).Data[6], UnsetValue);
  column(2).isStrVar = true;
  table().FillSumAvg(2);
  EXPECT_EQ(column(2).Data[6], InternString(" "));
  FormatInfo.ShowSum = false;
  column(1).Data[1] = 100;
  // With the sum row switched off FillSumAvg leaves the cell alone: it stays 4, not 103.
  table().FillSumAvg(1);
  EXPECT_EQ(column(1).Data[6], 4);
}

// A Lookup column has no variable, so its units come from the title and keep their brackets. A
// title without units gives an empty text.
TEST(LookupCells, UnitsEnteredAndMacroLines) {
  TableForm& table = MakeLookupTable(3, 2, "Lookup 1");
  table.theDataLink(2)->Title = "Y\r[m]";
  bool entered = false;
  std::string s;
  table.GetMyCell(0, -4, 2, entered, s, 2);
  EXPECT_EQ(s, "[m]");
  table.GetMyCell(0, -4, 2, entered, s, 1);
  EXPECT_EQ(s, "");
  s = "y";
  EXPECT_EQ(table.GetMyCell(0, -3, 2, entered, s, 1), 2);
  table.GetMyCell(0, 1, 2, entered, s, 1);
  // The cell is empty, but new Lookup cells count as entered.
  EXPECT_TRUE(entered);
  test::RecordedMacroLines recorded;
  std::vector<std::string>& log = recorded.lines;
  MacroRecording = true;
  // For a Lookup table the change is recorded even though the last argument is 0.
  table.SetmyCell(0, 7, 2, 2, 1, 0);
  EXPECT_EQ(log, std::vector<std::string>{"Lookup['Lookup 1',2,1]=7"});
}

// Headers: a Parametric column from its variable; Lookup and Arrays columns
// from their titles, an Arrays column from its auto-set variable.
TEST(HeaderInfo, NameFormAndUnitsByKind) {
  const auto v = AddMainVariable("v", "kPa", {FixedDecimal, 2});
  MainBlock->Variable[v]->AutoSetUnits = true;
  TableForm& parametric = MakeParametricTable(2, {static_cast<SmallInt>(v)}, "Table 1");
  TableForm& lookup = MakeLookupTable(2, 1, "Lookup 1");
  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  // VarNoCopy ties the Arrays column to v, from which its units may be taken.
  arrays.FirstDataLink->VarNoCopy = v;
  struct Case {
    TableForm* table;
    std::string title;
    bool autoSetUnits;
    std::string name, units;
  };
  // The Lookup title without units leaves the caller's units as they were. The Arrays column shows
  // the variable's "kPa" in place of the title's "bar" only while DoAutoSetUnits is on.
  const Case cases[] = {
      {&parametric, "v", true, "v", "kPa"},           {&lookup, "Y\r[m]", true, "Y", "m"},
      {&lookup, "Y", true, "Y", "unchanged"},         {&arrays, "P[i]\r[bar]", true, "P[i]", "kPa"},
      {&arrays, "P[i]\r[bar]", false, "P[i]", "bar"},
  };
  for (const Case& c : cases) {
    FormatInfo.DoAutoSetUnits = c.autoSetUnits;
    TDataLink& link = *c.table->FirstDataLink;
    link.Title = c.title;
    // The same form is given to the three kinds; the Parametric column must ignore it and use the
    // variable's own FixedDecimal form.
    link.LForm = {Auto, 3};
    std::string name, units = "unchanged";
    DecForm form;
    c.table->HeaderInfo(link, name, form, units);
    EXPECT_EQ(name, c.name) << c.title;
    EXPECT_EQ(units, c.units) << c.title;
    EXPECT_EQ(form, c.table == &parametric ? (DecForm{FixedDecimal, 2}) : (DecForm{Auto, 3}));
  }
}

}  // namespace
}  // namespace zol
