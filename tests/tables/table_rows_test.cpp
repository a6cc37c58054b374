/*
 * Checks that ResizeTableRows changes the row count in step across the column data, the grid, the
 * table record and TableNR. Kept rows hold their values and flags, and the sum is worked out again
 * at its new place. When memory runs out, the old size stays in force.
 */
#include "tables/table_rows.h"

#include <gtest/gtest.h>

#include "core/memory.h"
#include "core/settings.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// A Parametric table of 3 runs over x, its sum row shown, x = 1, 2, 4.
TableForm& SummedTable() {
  // Set before the table is made, so that the grid gets its extra row for the sum.
  FormatInfo.ShowSum = true;
  const auto x = static_cast<SmallInt>(test::AddMainVariable("x"));
  TableForm& table = test::MakeParametricTable(3, {x}, "Table 1");
  TDataLink& column = *table.theDataLink(1);
  column.Data[1] = 1;
  column.Data[2] = 2;
  column.Data[3] = 4;
  column.TableConst[1] = 1;
  table.FillSumAvg(1);
  return table;
}

TEST(ResizeTableRows, GrowingKeepsTheRowsAndRefillsTheSums) {
  TableForm& table = SummedTable();
  ASSERT_TRUE(ResizeTableRows(ParametricKind, 3, 5));
  const TDataLink& column = *table.theDataLink(1);
  EXPECT_EQ(5, TableNR[ParametricKind]);
  // The grid also counts the header row and the extra rows.
  EXPECT_EQ(5 + 1 + table.NExtraRows, table.Grid.RowCount);
  EXPECT_EQ(5, TableLists[ParametricKind][0]->NR);
  // The sum sits one past the last run, so it moves from slot 4 to slot 6; 1 + 2 + 4 = 7 shows
  // that unset rows are skipped.
  EXPECT_EQ((std::vector<Extended>{1, 2, 4, UnsetValue, UnsetValue, 7}),
            std::vector<Extended>(column.Data.begin() + 1, column.Data.begin() + 7));
  // Entered flags stay; new Parametric rows are computed cells.
  EXPECT_EQ(1, column.TableConst[1]);
  EXPECT_EQ(0, column.TableConst[4]);
  // Shrinking drops the last rows; the sum follows.
  ASSERT_TRUE(ResizeTableRows(ParametricKind, 5, 2));
  EXPECT_EQ(2, TableNR[ParametricKind]);
  // With two runs left the sum is in slot 3: 1 + 2 = 3.
  EXPECT_EQ(3, table.theDataLink(1)->Data[3]);
}

TEST(ResizeTableRows, NewLookupRowsAreEnteredAndAFailureChangesNothing) {
  TableForm& table = test::MakeLookupTable(2, 2, "Data");
  table.theDataLink(2)->Data[2] = 9;
  ASSERT_TRUE(ResizeTableRows(LookupKind, 2, 4));
  EXPECT_EQ(9, table.theDataLink(2)->Data[2]);
  EXPECT_EQ(1, table.theDataLink(2)->TableConst[4]);
  InjectAllocationFailures(1, 1);
  EXPECT_FALSE(ResizeTableRows(LookupKind, 4, 8));
  EXPECT_EQ(4, TableNR[LookupKind]);
  // Six slots are those of four rows: slot 0, the rows, and one after them.
  EXPECT_EQ(6u, table.theDataLink(2)->Data.size());
}

}  // namespace
}  // namespace zol
