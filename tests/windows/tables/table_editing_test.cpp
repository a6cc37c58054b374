// The table window's editing commands, undo, sorting, column format and
// column order against the table store, with the recording fake's answers.
#include "windows/tables/table_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/alerts.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "tables/arrays_tables.h"
#include "tables/table_events.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/table_column_readers.h"
#include "windows/tables/table_clipboard.h"
#include "windows/tables/table_formats.h"
#include "windows/tables/table_popup.h"
#include "windows/tables/table_sort.h"

namespace zol {
namespace {

using test::ColumnTitles;
using test::ColumnValues;
using test::FakeUI;
using test::TableColumn;

// Parametric "Table 1": runs rows over X (entered 1..runs) and Y (10 times X).
TableForm& Runs(std::int32_t runs) {
  // X is added before Y, so on an empty main block X is variable 1 and Y is variable 2. The tests
  // below index MainBlock->Variable and ParametricColumnVars by these numbers.
  const auto x = test::AddMainVariable("X", "m");
  const auto y = test::AddMainVariable("Y");
  TableForm& table = test::MakeParametricTable(
      runs, {static_cast<SmallInt>(x), static_cast<SmallInt>(y)}, "Table 1");
  for (std::int32_t r = 1; r <= runs; ++r) {
    // Cell data counts from 1, like the grid's rows. X is marked as entered here and Y is not,
    // which lets the tests tell entered cells from computed ones.
    TableColumn(table, 1).Data[r] = r;
    TableColumn(table, 1).TableConst[r] = 1;
    TableColumn(table, 2).Data[r] = 10 * r;
  }
  return table;
}

// Lookup "L" of rows x cols, cell (r, c) = 100 c + r.
TableForm& Lookup(std::int32_t rows, std::int32_t cols) {
  TableForm& table = test::MakeLookupTable(rows, cols, "L");
  for (std::int32_t c = 1; c <= cols; ++c) {
    TableColumn(table, c).Title = std::string(1, static_cast<char>('A' + c - 1));
    // A cell's value names its place: row 2 of column C holds 302. After a move, a failed check
    // shows which cell ended up where.
    for (std::int32_t r = 1; r <= rows; ++r) TableColumn(table, c).Data[r] = 100 * c + r;
  }
  return table;
}

TEST(TableUndo, SwapsThePastedStateBackAndForth) {
  TableForm& table = Lookup(3, 2);
  TableColumn(table, 2).LForm = {FixedDecimal, 2};
  table.Grid.SetColWidth(1, 140);
  FakeUI().answers = {mrYes, mrYes};
  // The block has three lines and is pasted at row 2, so it ends in row 4 of a 3-row table. Its
  // first cell is text, so column 1 must turn into a string column. Undo therefore has to restore
  // both the row count and the column type.
  FakeUI().clipboard = {"x\t7\r\n8\t9\r\n1\t2"};
  table.Grid.Selection = {1, 2, 1, 2};
  Paste(table);
  ASSERT_TRUE(TableColumn(table, 1).isStrVar);
  ASSERT_EQ(4, TableNR[LookupKind]);
  Undo(table);
  EXPECT_EQ(3, TableNR[LookupKind]);
  // The grid counts its header row too: three table rows give a RowCount of 4.
  EXPECT_EQ(4, table.Grid.RowCount);
  EXPECT_FALSE(TableColumn(table, 1).isStrVar);
  EXPECT_EQ((std::vector<Extended>{101, 102, 103}), ColumnValues(table, 1));
  EXPECT_EQ((DecForm{FixedDecimal, 2}), TableColumn(table, 2).LForm);
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), ColumnTitles(table));
  // Custom widths stay, in the grid and in the stored table.
  EXPECT_EQ(140, table.Grid.ColWidth(1));
  EXPECT_EQ(140, TableLists[LookupKind][0]->FirstLink->ColWidth);
  // Undo exchanges the snapshot and the current state, so a second call works as a redo. The
  // pasted "8\t9" line went to row 3, hence the 9 in column 2.
  Undo(table);
  EXPECT_EQ(140, table.Grid.ColWidth(1));
  EXPECT_EQ(4, TableNR[LookupKind]);
  EXPECT_TRUE(TableColumn(table, 1).isStrVar);
  EXPECT_EQ(9, TableColumn(table, 2).Data[3]);
}

TEST(TableUndo, SnapshotsEndWithTheirTable) {
  TableForm& table = Lookup(3, 2);
  test::MakeLookupTable(2, 2, "M");  // a new table: no snapshot
  // ShowTable counts from 1 in the order of creation, so 1 is "L" and 2 is "M". TableLists, in
  // contrast, is indexed from 0.
  table.ShowTable(1);
  MakeUndo(table);
  ASSERT_NE(nullptr, table.UndoInfo.FirstDataLink);
  table.ShowTable(2);
  EXPECT_EQ(nullptr, table.UndoInfo.FirstDataLink);
  // With no snapshot Undo must leave the table alone; 2 is the row count of "M", not the 3 of "L".
  Undo(table);
  EXPECT_EQ(2, TableNR[LookupKind]);
  // A new table of the window: the snapshot was of the table shown before.
  MakeUndo(table);
  ASSERT_NE(nullptr, table.UndoInfo.FirstDataLink);
  test::MakeLookupTable(4, 1, "N");
  EXPECT_EQ(nullptr, table.UndoInfo.FirstDataLink);

  // Arrays windows keep no snapshot.
  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  MakeUndo(arrays);
  EXPECT_EQ(nullptr, arrays.UndoInfo.FirstDataLink);
  Undo(arrays);
  EXPECT_EQ(2, TableNR[ArraysKind]);
}

TEST(TableUndo, ParametricVariablesTakeTheColumnFormats) {
  TableForm& table = Runs(3);
  TableColumn(table, 1).LForm = {FixedDecimal, 3};
  // A selection reads left, top, right, bottom. Columns 1 to 2 at row 2 cover the whole of run 2,
  // so Clear removes that run after taking its snapshot.
  table.Grid.Selection = {1, 2, 2, 2};
  ASSERT_FALSE(Clear(table));
  // Both the column and its variable get another format after the snapshot. Undo must put the old
  // one back in the column and also pass it on to the variable, or the two would disagree.
  TableColumn(table, 1).LForm = {FloatDecimal, 1};
  MainBlock->Variable[1]->DisplayF = {FloatDecimal, 1};
  Undo(table);
  EXPECT_EQ((DecForm{FixedDecimal, 3}), MainBlock->Variable[1]->DisplayF);
  EXPECT_EQ(20, TableColumn(table, 2).Data[2]);
}

TEST(TableClear, RowsCellsAndWholeTables) {
  TableForm& table = Runs(10);
  // Whole rows 3 and 4: runs 5..10 move up.
  table.Grid.Selection = {1, 3, 2, 4};
  // Clear returns true when it has released the window and false while the window lives on,
  // whatever happened to the cells.
  EXPECT_FALSE(Clear(table));
  EXPECT_EQ(8, TableNR[ParametricKind]);
  EXPECT_EQ(8, LastRun);
  EXPECT_EQ((std::vector<Extended>{1, 2, 5, 6, 7, 8, 9, 10}), ColumnValues(table, 1));

  // A block of cells: empty and not entered.
  table.Grid.Selection = {1, 1, 1, 2};
  Clear(table);
  EXPECT_EQ(UnsetValue, TableColumn(table, 1).Data[2]);
  EXPECT_EQ(0, TableColumn(table, 1).TableConst[2]);
  // Clear drops the selection, so the test has to set a new one before the next command.
  EXPECT_EQ((TRect{-1, -1, -1, -1}), table.Grid.Selection);

  // "Clear Runs" keeps the entered flags and clears the computed cells.
  table.Grid.Selection = {1, 3, 2, 3};
  ClearRows(table);
  EXPECT_EQ(UnsetValue, TableColumn(table, 1).Data[3]);
  EXPECT_EQ(1, TableColumn(table, 1).TableConst[3]);
  EXPECT_EQ(UnsetValue, TableColumn(table, 2).Data[3]);

  // Every row: a question; Cancel keeps the table, OK with two tables
  // deletes the shown one.
  test::MakeParametricTable(2, ParametricColumnVars, "Table 2");
  SelectAll(table);
  // SelectAll starts at column 1. Moving the left edge to 0 takes in the run numbers as well, and
  // Clear must still see a selection of the whole table.
  table.Grid.Selection.Left = 0;
  FakeUI().answers = {mrCancel, mrOk};
  EXPECT_FALSE(Clear(table));
  EXPECT_EQ(2u, TableLists[ParametricKind].size());
  // "Table 2" was the shown table and is deleted, but "Table 1" remains, so the window stays and
  // the result is false.
  EXPECT_FALSE(Clear(table));
  ASSERT_EQ(2u, FakeUI().alerts.size());
  EXPECT_EQ(GetMessageText(MsgDeleteParametricTable), FakeUI().alerts[1].text);
  EXPECT_EQ(AlertIcon::Warning, FakeUI().alerts[1].icon);
  ASSERT_EQ(1u, TableLists[ParametricKind].size());
  EXPECT_EQ("Table 1", TableLists[ParametricKind][0]->Name);
  // The only table: OK releases the window.
  SelectAll(table);
  FakeUI().answers = {mrOk};
  // The window is gone after this call, so the reference table must not be used again.
  EXPECT_TRUE(Clear(table));
  EXPECT_EQ(nullptr, TableWindows[ParametricKind]);
  // The Lookup window asks its own question.
  TableForm& lookup = Lookup(2, 2);
  SelectAll(lookup);
  FakeUI().answers = {mrCancel};
  EXPECT_FALSE(Clear(lookup));
  EXPECT_EQ(GetMessageText(MsgDeleteLookupTable), FakeUI().alerts.back().text);
  EXPECT_EQ(2, TableNR[LookupKind]);

  // Arrays and Integral windows keep their cells.
  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  TableNR[IntegralKind] = 2;
  TableNC[IntegralKind] = 1;
  // The count is taken before the loop, so the comparison at the end shows that neither Clear nor
  // Cut asked anything in these windows.
  const std::size_t alerts = FakeUI().alerts.size();
  for (int kind : {ArraysKind, IntegralKind}) {
    TableForm& other = NewTable(kind);
    TableColumn(other, 1).Data[1] = 5;
    SelectAll(other);
    EXPECT_FALSE(Clear(other)) << kind;
    EXPECT_EQ(2, TableNR[kind]) << kind;
    EXPECT_EQ(5, TableColumn(other, 1).Data[1]) << kind;
    // Cut neither copies nor empties there.
    FakeUI().clipboard.clear();
    other.Grid.Selection = {1, 1, 1, 1};
    CutSelection(other);
    EXPECT_TRUE(FakeUI().clipboard.empty()) << kind;
    EXPECT_EQ(5, TableColumn(other, 1).Data[1]) << kind;
  }
  EXPECT_EQ(alerts, FakeUI().alerts.size());
}

TEST(TableRows, InsertAndDeleteRows) {
  TableForm& table = Lookup(10, 2);
  // The second argument is the row after which the change starts, and the sign of the third
  // chooses the action. Here -3 removes rows 5 to 7, so 108 moves up to row 5.
  InsertDeleteRows(table, 4, -3);
  EXPECT_EQ((std::vector<Extended>{101, 102, 103, 104, 108, 109, 110}), ColumnValues(table, 1));
  // Row 5 now holds 108. Two empty rows go in below it as rows 6 and 7, which moves 109 to row 8
  // and makes 7 + 2 = 9 rows.
  InsertDeleteRows(table, 5, 2);
  EXPECT_EQ(9, TableNR[LookupKind]);
  EXPECT_EQ(UnsetValue, TableColumn(table, 1).Data[6]);
  EXPECT_EQ(1, TableColumn(table, 1).TableConst[7]);  // entered in a Lookup table
  EXPECT_EQ(109, TableColumn(table, 1).Data[8]);

  TableForm& param = Runs(3);
  // The number of selected rows sets how many are inserted. Rows 1 and 2 are selected, so two runs
  // go in as rows 3 and 4, and the old run 3 moves to row 5.
  param.Grid.Selection = {1, 1, 2, 2};
  InsertRowsBelowSelection(param);
  EXPECT_EQ(5, TableNR[ParametricKind]);
  EXPECT_EQ(0, TableColumn(param, 1).TableConst[3]);  // not entered in a Parametric table
  EXPECT_EQ(3, TableColumn(param, 1).Data[5]);
  EXPECT_EQ(6, param.NRowInfo());
}

TEST(TableRows, AFailedDeletionLeavesTheTableAsItWas) {
  TableForm& table = Lookup(6, 3);
  table.Grid.Selection = {1, 2, 3, 3};
  // The snapshot takes three allocations, the first two columns four more.
  InjectAllocationFailures(1, 7);
  Clear(table);
  // Injection is switched off before the checks, so nothing after Clear can run into a forced
  // failure.
  InjectAllocationFailures(0);
  EXPECT_EQ(6, TableNR[LookupKind]);
  for (std::int32_t c = 1; c <= 3; ++c) {
    // Six rows take eight slots: index 0, the rows 1 to 6, and one more after them, where a sum
    // row keeps its values.
    EXPECT_EQ(8u, TableColumn(table, c).Data.size());
    EXPECT_EQ(100 * c + 3, TableColumn(table, c).Data[3]);
  }
  ASSERT_FALSE(FakeUI().alerts.empty());
  EXPECT_EQ(GetMessageText(ErrOutOfMemory), FakeUI().alerts.back().text);
}

TEST(TableColumns, DeleteAndInsert) {
  TableForm& table = Lookup(3, 3);
  table.Grid.SetColWidth(2, 70);
  table.Grid.SetColWidth(3, 130);
  table.TableChangeColumn = 2;
  table.Grid.Selection = {2, 2, 2, 2};
  // The flag is set first so that its reset by the deletion can be seen.
  ModelCompiled = true;
  EXPECT_FALSE(DeleteColumnCommand(table));
  EXPECT_EQ((std::vector<std::string>{"A", "C"}), ColumnTitles(table));
  // The width belongs to the column and not to its position: C brings its 130 along when it moves
  // from place 3 to 2.
  EXPECT_EQ(130, table.Grid.ColWidth(2));
  EXPECT_EQ(3, table.Grid.ColCount);
  EXPECT_FALSE(ModelCompiled);
  // Undo brings it back at its place, with its width.
  Undo(table);
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), ColumnTitles(table));
  EXPECT_EQ(70, table.Grid.ColWidth(2));
  EXPECT_EQ(130, table.Grid.ColWidth(3));

  // "Insert Column to the Right" of column 2, and its undo.
  table.Grid.Selection = {2, 1, 2, 3};
  // The flag true means to the right, so the new empty column becomes number 3 and C moves on to
  // number 4.
  InsertLookupColumn(table, true);
  ASSERT_EQ(4, TableNC[LookupKind]);
  EXPECT_EQ(UnsetValue, TableColumn(table, 3).Data[1]);
  EXPECT_EQ("C", TableColumn(table, 4).Title);
  Undo(table);
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), ColumnTitles(table));

  // The Parametric window's column variables follow a deletion; the last
  // column of the only table releases the window.
  TableForm& param = Runs(2);
  // X goes, so Y moves to the first place. Its variable number 2 must move to the front of
  // ParametricColumnVars, and its link must be renumbered to 1.
  EXPECT_FALSE(DeleteColumn(param, &TableColumn(param, 1)));
  EXPECT_EQ(2, ParametricColumnVars[0]);
  EXPECT_EQ(1, TableColumn(param, 1).Column);
  // TableColumn is called again because column 1 is now Y. It is the last column, so the result is
  // true and param must not be used afterwards.
  EXPECT_TRUE(DeleteColumn(param, &TableColumn(param, 1)));
  EXPECT_EQ(nullptr, TableWindows[ParametricKind]);
}

TEST(TableColumns, SumRowAndUncertaintyWidths) {
  // The preference is cleared first because the click toggles it; the test needs to start from
  // "off".
  FormatInfo.ShowSum = false;
  TableForm& table = Runs(3);
  ShowSumClick(table);
  // Header, three runs and the sum row make 5. The sums stand one place after the last run: 1 + 2
  // + 3 = 6 and 10 + 20 + 30 = 60.
  EXPECT_EQ(5, table.Grid.RowCount);
  EXPECT_EQ(6, TableColumn(table, 1).Data[4]);
  EXPECT_EQ(60, TableColumn(table, 2).Data[4]);
  test::MakeParametricTable(2, ParametricColumnVars, "Table 2");
  EXPECT_EQ(1, table.NExtraRows);  // the next table takes the preference
  // Switching the sum row off while "Table 2" is shown also counts for "Table 1": when shown again
  // it has 3 runs and a header, 4 rows.
  ShowSumClick(table);
  EXPECT_EQ(3, table.Grid.RowCount);
  table.ShowTable(1);
  EXPECT_EQ(4, table.Grid.RowCount);

  table.Grid.SetColWidth(1, 50);
  table.Grid.SetColWidth(2, 120);
  TableColumn(table, 1).MaxColWidth = 80;
  TableColumn(table, 2).MaxColWidth = 80;
  // Without ShowUncertainty the call changes nothing. With it, the narrow column grows from 50 to
  // 100, while the column of 120 is neither widened nor shrunk.
  SetUncertColWidths(table);
  EXPECT_EQ(50, table.Grid.ColWidth(1));
  table.ShowUncertainty = true;
  SetUncertColWidths(table);
  EXPECT_EQ(100, table.Grid.ColWidth(1));
  EXPECT_EQ(120, table.Grid.ColWidth(2));
}

TEST(TableSelection, BordersColoursAndCut) {
  TableForm& table = Lookup(8, 2);
  table.Grid.Selection = {0, 4, 2, 6};
  DocumentSaved = true;
  // A border is drawn below its row, so framing rows 4 to 6 marks row 3 for the upper line and row
  // 6 for the lower one. RowInfo counts from 0, so these are entries 2 and 5.
  SetBorder(table);
  EXPECT_TRUE(table.RowInfo[2].Border);  // row 3
  EXPECT_TRUE(table.RowInfo[5].Border);  // row 6
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ((TRect{0, 4, 0, 4}), table.Grid.Selection);
  // SetBorder shrank the selection to one cell, so the block has to be selected again before the
  // second call. That call finds the border of the bottom row set and takes both lines away.
  table.Grid.Selection = {0, 4, 2, 6};
  EXPECT_TRUE(BottomRowHasBorder(table));
  SetBorder(table);
  EXPECT_FALSE(table.RowInfo[2].Border);
  EXPECT_FALSE(table.RowInfo[5].Border);

  table.Grid.Selection = {1, 2, 2, 3};
  DocumentSaved = true;
  SetRowColor(table, 3);
  EXPECT_EQ(3, table.RowInfo[1].ColorNo);
  EXPECT_EQ(3, table.RowInfo[2].ColorNo);
  EXPECT_FALSE(DocumentSaved);
  table.Grid.Selection = {1, 2, 2, 2};
  SetRowColor(table, -1);
  EXPECT_EQ(-1, table.RowInfo[1].ColorNo);

  // Cut: an exponential copy, the cells emptied, Undo brings them back.
  table.Grid.Selection = {1, 1, 2, 2};
  // Both columns are selected, yet Cut empties the cells and does not remove the rows as Clear
  // would. With rows 1 and 2 removed, column B would show 204 in row 2 and not an empty cell.
  CutSelection(table);
  EXPECT_EQ("1.01000000000E+02\t2.01000000000E+02\r\n1.02000000000E+02\t2.02000000000E+02",
            FakeUI().clipboard.back());
  EXPECT_EQ(UnsetValue, TableColumn(table, 2).Data[2]);
  Undo(table);
  EXPECT_EQ(202, TableColumn(table, 2).Data[2]);

  SelectAll(table);
  EXPECT_EQ((TRect{1, 1, 2, 8}), table.Grid.Selection);
}

TEST(TableSort, RangesOrdersAndColumns) {
  TableForm& table = Runs(5);
  TDataLink& x = TableColumn(table, 1);
  const std::vector<Extended> keys{5, 3, UnsetValue, 1, 9};
  // Refills both columns before sorting, so the calls do not depend on one another. Column 2 gets
  // the original row numbers and so shows how the rows were moved.
  const auto sorted = [&](bool ascending, bool thisColumn, std::int32_t top, std::int32_t bottom) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      x.Data[i + 1] = keys[i];
      x.TableConst[i + 1] = i % 2;
      TableColumn(table, 2).Data[i + 1] = static_cast<Extended>(i + 1);
    }
    table.Grid.Selection = {1, 1, 1, 5};
    SortForm form;
    // The form opens with the selected rows as its range, ascending, for all columns. The checks
    // run before the test puts in its own choices.
    EXPECT_TRUE(SortDialogFor(table, form));
    EXPECT_EQ("Sort X in Table 1", form.ColumnName);
    EXPECT_EQ(1, form.TopSpin);
    EXPECT_EQ(5, form.BotSpin);
    EXPECT_TRUE(form.Ascending);
    EXPECT_FALSE(form.ThisColumn);
    form.Ascending = ascending;
    form.ThisColumn = thisColumn;
    form.TopSpin = top;
    form.BotSpin = bottom;
    form.OKClick();
    return std::make_pair(ColumnValues(table, 1), ColumnValues(table, 2));
  };
  const Extended E = UnsetValue;
  auto [up, upOthers] = sorted(true, false, 2, 4);
  // Rows 2 to 4 hold 3, empty and 1, and become 1, 3 and empty; rows 1 and 5 lie outside the range
  // and keep 5 and 9. The second column records the same exchange as 4, 2, 3.
  EXPECT_EQ((std::vector<Extended>{5, 1, 3, E, 9}), up);
  EXPECT_EQ((std::vector<Extended>{1, 4, 2, 3, 5}), upOthers);  // "All Columns"
  EXPECT_EQ(1, x.TableConst[2]);  // the flag of 1 (row 4) moved with it
  auto [down, downOthers] = sorted(false, true, 2, 4);
  // An empty cell ranks above any number here: it comes last in ascending order and first in
  // descending order.
  EXPECT_EQ((std::vector<Extended>{5, E, 3, 1, 9}), down);
  EXPECT_EQ((std::vector<Extended>{1, 2, 3, 4, 5}), downOthers);  // "This column "
  auto [one, oneOthers] = sorted(true, false, 3, 3);
  // A range of one row has nothing to exchange, so the keys come back in their original order.
  EXPECT_EQ(keys, one);

  // A string column sorts by text; an id outside the pool as "??".
  TableForm& lookup = Lookup(4, 1);
  TDataLink& s = TableColumn(lookup, 1);
  s.isStrVar = true;
  s.LForm.Style = StrVar;
  // In a string column the cells hold ids of the string pool. Their numeric order means nothing,
  // so the sort must compare the texts behind them.
  s.Data[1] = InternString("b");
  s.Data[2] = InternString("B");
  s.Data[3] = 9999;
  s.Data[4] = InternString("a");
  SortForm form;
  // One selected cell is enough here: the unchanged form sorts all four rows.
  lookup.Grid.Selection = {1, 1, 1, 1};
  ASSERT_TRUE(SortDialogFor(lookup, form));
  form.OKClick();
  EXPECT_EQ((std::vector<Extended>{9999, s.Data[2], s.Data[3], s.Data[4]}),
            ColumnValues(lookup, 1));
  EXPECT_EQ("B", GetPoolString(static_cast<std::int32_t>(s.Data[2])));
  EXPECT_EQ("a", GetPoolString(static_cast<std::int32_t>(s.Data[3])));
  EXPECT_EQ("b", GetPoolString(static_cast<std::int32_t>(s.Data[4])));
}

// A plot curve's x and y columns of a Lookup table, following moves as
// plot/'s handler does.
struct CurveFixture : TableEvents {
  std::int32_t x = 1, y = 2;
  void TableColumnsMoved(int kind, std::int32_t,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& moves) override {
    if (kind != LookupKind) return;
    // The comparisons read the old x and y while the results go to nx and ny. In the exchange 1 to
    // 2 and 2 to 1, a curve at x = 1 therefore ends at 2 and is not sent back by the second pair.
    // The minus sign marks a moved number, and abs removes it at the end.
    std::int32_t nx = x, ny = y;
    for (const auto& [from, to] : moves) {
      if (x == from) nx = -to;
      if (y == from) ny = -to;
    }
    x = std::abs(nx);
    y = std::abs(ny);
  }
};

TEST(TableOrder, ReorderMovesColumnsWidthsAndReferences) {
  TableForm& table = Lookup(2, 3);
  for (const auto& [from, to, expected] : std::vector<std::tuple<int, int, std::string>>{
           {1, 3, "BCA"}, {1, 2, "BAC"}, {3, 1, "CAB"}}) {
    // Back to A, B, C with widths 10, 20, 30.
    std::vector<TDataLink*> links;
    // Collects the links by title, whatever order the previous round left them in, so the chain
    // can be rebuilt as A, B, C.
    for (char name : std::string("ABC"))
      for (TDataLink* l = table.FirstDataLink; l; l = l->Next)
        if (l->Title == std::string(1, name)) links.push_back(l);
    table.FirstDataLink = links[0];
    for (int i = 0; i < 3; ++i) {
      // The chain, the column numbers and the widths must be reset together, since the grid is
      // addressed through Column. The last link has to end the chain with a null pointer.
      links[i]->Next = i < 2 ? links[i + 1] : nullptr;
      links[i]->Column = links[i]->VarNo = i + 1;
      table.Grid.SetColWidth(i + 1, 10 * (i + 1));
    }
    // The column moves to the target place and those between close up: moving 1 to 3 makes ABC
    // into BCA, and 3 to 1 makes it CAB.
    Reorder(table, from, to);
    std::string order;
    for (TDataLink* l = table.FirstDataLink; l; l = l->Next) {
      order += l->Title;
      // The widths were given by title, 10 for A up to 30 for C, so the title tells which width
      // must have come along.
      EXPECT_EQ(10 * (l->Title[0] - 'A' + 1), table.Grid.ColWidth(l->Column)) << expected;
    }
    EXPECT_EQ(expected, order);
  }

  // A curve over columns 1 and 2 keeps showing the same data.
  CurveFixture curve;
  TableEventHandlers().Set(&curve);
  ModelCompiled = DocumentSaved = true;
  Reorder(table, 1, 2);
  // The handler points to a local object, so it is taken out before that object goes out of scope
  // and before further columns are moved.
  TableEventHandlers().Set(nullptr);
  EXPECT_EQ(2, curve.x);
  EXPECT_EQ(1, curve.y);
  EXPECT_FALSE(ModelCompiled);
  EXPECT_FALSE(DocumentSaved);

  // Parametric: the column variables follow.
  TableForm& param = Runs(2);
  Reorder(param, 2, 1);
  EXPECT_EQ((std::vector<SmallInt>{2, 1}),
            std::vector<SmallInt>(ParametricColumnVars.begin(), ParametricColumnVars.begin() + 2));
}

// The Arrays table of the main block: columns Y[i], X[i], X2[i] and their
// elements.
TableForm& ArraysYXX2() {
  // The variables get the numbers 1 to 4 in this order, assuming an empty main block. The ColNo
  // settings below rely on that.
  for (const char* name : {"X[1]", "X[3]", "X2[3]", "Y[2]"}) {
    const auto n = test::AddMainVariable(name);
    MainBlock->Variable[n]->Show = 1;
  }
  TableNR[ArraysKind] = 3;
  TableNC[ArraysKind] = 3;
  TableForm& table = NewTable(ArraysKind);
  const char* titles[] = {"Y[i]", "X[i]", "X2[i]"};
  std::int32_t c = 0;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    // A title holds the name, a carriage return and then the units, which are empty here. The
    // counter is raised after the title is read, so titles[0] goes to column 1.
    link->Title = std::string(titles[c]) + "\r";
    link->Column = link->VarNo = ++c;
  }
  MainBlock->Variable[1]->ColNo = 2;
  MainBlock->Variable[2]->ColNo = 2;
  MainBlock->Variable[3]->ColNo = 3;
  MainBlock->Variable[4]->ColNo = 1;
  return table;
}

TEST(TableOrder, ArraysSortButtonAndMoves) {
  TableForm& table = ArraysYXX2();
  SortArraysColumns(table);
  std::vector<std::string> names;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    names.push_back(DataLinkColumnName(link));
  // Character order would put "X2[i]" before "X[i]", because '2' comes before '['. The expected
  // result has X first, so the sort cannot simply compare the full titles.
  EXPECT_EQ((std::vector<std::string>{"X[i]", "X2[i]", "Y[i]"}), names);
  EXPECT_EQ(1, MainBlock->Variable[1]->ColNo);
  EXPECT_EQ(2, MainBlock->Variable[3]->ColNo);  // X2[3] points at X2[i]
  EXPECT_EQ(3, MainBlock->Variable[4]->ColNo);
  EXPECT_EQ(3, MainBlock->Variable[2]->ArrayNo);

  // An exchange of two columns renumbers each variable once.
  Reorder(table, 2, 1);
  EXPECT_EQ(2, MainBlock->Variable[1]->ColNo);
  EXPECT_EQ(1, MainBlock->Variable[3]->ColNo);
  EXPECT_EQ(3, MainBlock->Variable[4]->ColNo);
}

// The column format dialog: records what it was given and answers with the
// fields a test sets.
struct FakeFormatDialog : FormatTableDialog {
  FormatTableFields given;
  std::function<void(FormatTableFields&)> change;
  int answer = FormatDialogOk;
  int ShowModal(FormatTableFields& fields) override {
    // The fields are copied before the change is applied, so given shows what doFormat passed in
    // and not what the test answered. Without a change function they go back as they came.
    given = fields;
    if (change) change(fields);
    return answer;
  }
};

TEST(TableFormat, WhatTheDialogGetsAndGives) {
  TableForm& table = Lookup(2, 3);
  TDataLink& a = TableColumn(table, 1);
  a.Title = "T\r[C]";
  a.Data[1] = 1.5L;
  a.Data[2] = UnsetValue;
  a.BackColorIndex = 2;
  table.Grid.SetColWidth(1, 77);
  // TableChangeColumn names the column whose properties fill the dialog, while the selection
  // decides which columns take the answer.
  table.TableChangeColumn = 1;
  table.Grid.Selection = {1, 1, 1, 2};
  FakeFormatDialog dialog;
  dialog.change = [](FormatTableFields& f) { f.Form.Style = StrVar; };
  DocumentSaved = true;
  EXPECT_FALSE(doFormat(table, dialog));
  EXPECT_EQ(1, dialog.given.ColNo);
  EXPECT_EQ(77, dialog.given.ColWidth);
  EXPECT_EQ(2, dialog.given.BackColorIndex);
  EXPECT_EQ("T", dialog.given.TitleStr);
  EXPECT_EQ("C", dialog.given.UnitStr);
  EXPECT_EQ(1.5L, dialog.given.V);
  EXPECT_EQ((TRect{1, 1, 1, 2}), dialog.given.SelRect);
  EXPECT_NE(nullptr, table.UndoInfo.FirstDataLink);
  EXPECT_FALSE(DocumentSaved);
  // The next lines read the cells as pool ids, which makes sense only once the column has become a
  // string column. The number 1.5 became the text "1.5" and the empty cell an empty text.
  ASSERT_TRUE(a.isStrVar);
  EXPECT_EQ("1.5", GetPoolString(static_cast<std::int32_t>(a.Data[1])));
  EXPECT_EQ("", GetPoolString(static_cast<std::int32_t>(a.Data[2])));
  // And numeric again; a text that is no number becomes empty.
  a.Data[2] = InternString("abc");
  // The dialog handles title and units separately and without brackets. doFormat joins "P" and
  // "kPa" again to "P\r[kPa]".
  dialog.change = [](FormatTableFields& f) {
    f.Form = {Auto, 4};
    f.UnitStr = "kPa";
    f.TitleStr = "P";
  };
  ModelCompiled = true;
  doFormat(table, dialog);
  EXPECT_FALSE(ModelCompiled);  // the compiled model reads Lookup titles
  EXPECT_FALSE(a.isStrVar);
  EXPECT_EQ(1.5L, a.Data[1]);
  EXPECT_EQ(UnsetValue, a.Data[2]);
  EXPECT_EQ("P\r[kPa]", a.Title);

  // Several columns: a width equal to the first column's keeps every width.
  table.Grid.SetColWidth(2, 60);
  table.Grid.Selection = {1, 1, 3, 2};
  // ColWidth is left at the 77 of the first column, which counts as "not changed", so column 2
  // keeps its 60. A different value such as 120 goes to all selected columns.
  dialog.change = [](FormatTableFields& f) { f.Form = {FixedDecimal, 1}; };
  doFormat(table, dialog);
  EXPECT_EQ(77, table.Grid.ColWidth(1));
  EXPECT_EQ(60, table.Grid.ColWidth(2));
  EXPECT_EQ((DecForm{FixedDecimal, 1}), TableColumn(table, 3).LForm);
  table.Grid.Selection = {1, 1, 3, 2};
  dialog.change = [](FormatTableFields& f) { f.ColWidth = 120; };
  doFormat(table, dialog);
  for (std::int32_t c = 1; c <= 3; ++c) EXPECT_EQ(120, table.Grid.ColWidth(c));

  // A changed column number moves the column; Delete deletes it.
  table.Grid.Selection = {1, 1, 1, 2};
  dialog.change = [](FormatTableFields& f) { f.ColNo = 3; };
  doFormat(table, dialog);
  EXPECT_EQ("P\r[kPa]", TableColumn(table, 3).Title);
  // The column has just moved from place 1 to 3, so the number has to follow for Delete to hit it.
  table.TableChangeColumn = 3;
  dialog.change = nullptr;
  dialog.answer = FormatDialogDelete;
  doFormat(table, dialog);
  EXPECT_EQ(2, TableNC[LookupKind]);

  // Parametric: the variable takes the format and the units.
  TableForm& param = Runs(2);
  param.TableChangeColumn = 2;
  param.Grid.Selection = {2, 1, 2, 2};
  // Set beforehand to show that units typed in the dialog end the automatic setting of units.
  MainBlock->Variable[2]->AutoSetUnits = true;
  dialog.answer = FormatDialogOk;
  dialog.change = [](FormatTableFields& f) {
    f.Form = {FixedDecimal, 2};
    f.UnitStr = "kJ";
  };
  doFormat(param, dialog);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), MainBlock->Variable[2]->DisplayF);
  EXPECT_EQ("kJ", MainBlock->Variable[2]->Units);
  EXPECT_FALSE(MainBlock->Variable[2]->AutoSetUnits);

  // Integral: as Parametric.
  TableNR[IntegralKind] = 2;
  TableNC[IntegralKind] = 1;
  TableForm& integral = NewTable(IntegralKind);
  // The format reaches the variable through VarNo, so the column is tied to variable 1, the X made
  // by Runs. The dialog still holds the change function of the Parametric case.
  TableColumn(integral, 1).VarNo = 1;
  integral.TableChangeColumn = 1;
  integral.Grid.Selection = {1, 1, 1, 2};
  doFormat(integral, dialog);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), MainBlock->Variable[1]->DisplayF);
  EXPECT_EQ("kJ", MainBlock->Variable[1]->Units);
}

TEST(TableFormat, TheHiddenStyleTakesAnArraysColumnAway) {
  FormatInfo.UseArrayWindow = true;
  test::SolveText("$ARRAYS ON\r\nX[1..3] = [1, 2, 3]\r\nY[1..3] = [4, 5, 6]");
  FillArraysTables(true);
  TableForm* table = TableWindows[ArraysKind];
  ASSERT_NE(nullptr, table);
  // Fetches the window from TableWindows at each call, so the list is right even if doFormat has
  // rebuilt the table.
  const auto names = [] {
    std::vector<std::string> shown;
    for (TDataLink* link = TableWindows[ArraysKind]->FirstDataLink; link; link = link->Next)
      shown.push_back(DataLinkColumnName(link));
    return shown;
  };
  ASSERT_EQ((std::vector<std::string>{"X[i]", "Y[i]"}), names());
  table->TableChangeColumn = 1;
  table->Grid.Selection = {1, 1, 1, 3};
  FakeFormatDialog dialog;
  dialog.change = [](FormatTableFields& f) { f.Form.Style = NoShow; };
  doFormat(*table, dialog);
  const VariableRec* x2 = MainBlock->Variable[FindVariable("X[2]")];
  // Hiding works through the Show flag of the array's elements, with X[2] as the sample. NoShow
  // must not end up as the element's number format.
  EXPECT_EQ(0, x2->Show);
  EXPECT_NE(NoShow, x2->DisplayF.Style);
  EXPECT_EQ(std::vector<std::string>{"Y[i]"}, names());
}

TEST(TablePopups, WhichMenuAndItsItems) {
  TableForm& param = Runs(6);
  // A header outside the selection: that column alone, every row.
  param.Grid.Selection = {1, 1, 1, 6};
  param.Grid.SetColCount(4);
  // The arguments are column, row and whether an editor is open. Row 0 is the header and column 0
  // holds the run numbers.
  TablePopup popup = GridContextPopup(param, 2, 0, false);
  EXPECT_EQ(TablePopupKind::Column, popup.Kind);
  EXPECT_EQ((TRect{2, 1, 2, 6}), param.Grid.Selection);
  EXPECT_TRUE(popup.Item("Alter Values")->Enabled);
  param.Grid.Selection = {1, 1, 2, 6};
  // This time the clicked header lies inside the selection, so both columns stay selected, and
  // "Alter Values" is disabled for more than one column.
  EXPECT_FALSE(GridContextPopup(param, 2, 0, false).Item("Alter Values")->Enabled);

  // A data cell: the cell menu, none over an open editor.
  param.Grid.Selection = {1, 2, 1, 2};
  popup = GridContextPopup(param, 1, 2, false);
  EXPECT_EQ(TablePopupKind::Cell, popup.Kind);
  EXPECT_EQ("Ctrl+H", popup.Item("Copy with Headers")->Shortcut);
  EXPECT_TRUE(popup.Item("Alter Values")->Enabled);
  EXPECT_TRUE(popup.Item("Alter Values")->Usable());
  EXPECT_TRUE(GridContextPopup(param, 2, 0, false).Item("Properties")->Usable());
  // The header click in the line before moved the selection to column 2, so the single cell is
  // selected again.
  param.Grid.Selection = {1, 2, 1, 2};
  EXPECT_TRUE(popup.Item("Cut")->Usable());
  EXPECT_FALSE(popup.Item("Paste")->Usable());  // nothing on the clipboard
  FakeUI().clipboard = {"1"};
  EXPECT_TRUE(GridContextPopup(param, 1, 2, false).Item("Paste")->Usable());
  DistributableMode = true;
  EXPECT_FALSE(GridContextPopup(param, 1, 2, false).Item("Paste")->Usable());
  // This is a global flag, so it is put back before the remaining menus are tested.
  DistributableMode = false;
  EXPECT_EQ(TablePopupKind::None, GridContextPopup(param, 1, 2, true).Kind);

  // A run number inside the selection keeps it; the border item reads by
  // its bottom row.
  param.Grid.Selection = {1, 4, 2, 6};
  param.ManageRowInfo();
  // RowInfo counts from 0, so entry 5 is run 6, the bottom of the selection. The click is on run
  // 5, which has no border of its own set here, and the menu still offers "Remove Border".
  param.RowInfo[5].Border = true;
  popup = GridContextPopup(param, 0, 5, false);
  EXPECT_EQ(TablePopupKind::Row, popup.Kind);
  EXPECT_EQ((TRect{1, 4, 2, 6}), param.Grid.Selection);
  EXPECT_EQ(5, param.SelRowInfo);
  std::vector<std::string> captions;
  for (const TablePopupItem& item : popup.Items) captions.push_back(item.Caption);
  EXPECT_EQ((std::vector<std::string>{"Remove Border", "Background Color", "Insert Runs",
                                      "Delete Runs", "Clear Runs", "Show Sum"}),
            captions);

  TableForm& lookup = Lookup(3, 2);
  lookup.Grid.Selection = {1, 1, 2, 1};
  // Row 3 lies outside the selection, so the click selects that row alone, across both columns. A
  // Lookup menu speaks of rows where the Parametric one speaks of runs.
  popup = GridContextPopup(lookup, 0, 3, false);
  EXPECT_EQ((TRect{1, 3, 2, 3}), lookup.Grid.Selection);
  EXPECT_EQ("Add Border", popup.Items[0].Caption);
  EXPECT_EQ("Insert Rows", popup.Items[2].Caption);
  EXPECT_FALSE(popup.Item("Show Sum")->Enabled);

  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  // The header of an Arrays column gets a menu kind of its own, not the Column kind seen in the
  // Parametric window.
  EXPECT_EQ(TablePopupKind::ColumnFormat, GridContextPopup(arrays, 1, 0, false).Kind);
  arrays.Grid.Selection = {1, 1, 1, 1};
  popup = GridContextPopup(arrays, 0, 1, false);
  EXPECT_FALSE(popup.Item("Insert Row(s)")->Enabled);
  EXPECT_FALSE(popup.Item("Clear Row(s)")->Enabled);
  // Cut empties cells only where they are entered.
  EXPECT_FALSE(GridContextPopup(arrays, 1, 1, false).Item("Cut")->Usable());
  EXPECT_TRUE(GridContextPopup(arrays, 1, 1, false).Item("Copy")->Usable());
}

}  // namespace
}  // namespace zol
