// The table window's click and drag commands against the table store: what
// each does, and that a calculation under way refuses each one.
#include "windows/tables/table_window_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/window_commands.h"
#include "tests/support/fixture.h"
#include "tests/tables/table_fixture.h"
#include "windows/tables/table_grid.h"

namespace zol {
namespace {

// Text measures that do not depend on the installed fonts: 7 per character and 16 high whatever
// the font, so "12" is 14 wide.
struct FixedMetrics : TableMetrics {
  int TextWidth(std::string_view text, const TableFont&) const override {
    return 7 * static_cast<int>(text.size());
  }
  int TextHeight(const TableFont&) const override { return 16; }
};

// Lookup tables "A" and "B" of 3 rows and 2 columns, "A" shown, cell
// (r, c) = 10 r + c.
TableForm& TwoTables() {
  // "B" is made before "A" and so comes first in the list: tab index 0 is "B" and 1 is "A", while
  // ShowTable counts from one.
  test::MakeLookupTable(3, 2, "B");
  TableForm& table = test::MakeLookupTable(3, 2, "A");
  table.ShowTable(2);
  for (std::int32_t c = 1; c <= 2; ++c)
    for (std::int32_t r = 1; r <= 3; ++r) test::TableColumn(table, c).Data[r] = 10 * r + c;
  return table;
}

std::vector<std::string> TabOrder() {
  std::vector<std::string> names;
  for (const auto& record : TableLists[LookupKind]) names.push_back(record->Name);
  return names;
}

TEST(TableWindowCommands, EachIsRefusedDuringACalculation) {
  TableForm& table = TwoTables();
  ASSERT_EQ("A", table.TableName);
  FixedMetrics metrics;
  TableGrid grid(table, metrics);
  table.Grid.SetColWidth(1, 90);
  // Taken after column 1 was set to 90, so column 2's later 150 is the one width that differs from
  // it.
  const std::vector<std::int32_t> before = table.Grid.ColWidths;
  table.GridSetEditText(1, 2, "7");
  // Set so that the check after the block shows whether a refused command marked the document as
  // changed.
  DocumentSaved = true;
  {
    const CalculationScope calculation;
    // The pending edit stays pending, and the selection where it was.
    table.Grid.Selection = {1, 2, 1, 2};
    EXPECT_FALSE(CommitEdit(table));
    EXPECT_FALSE(grid.SelectCell(2, 3, false));
    EXPECT_EQ((TRect{1, 2, 1, 2}), table.Grid.Selection);
    EXPECT_EQ(21, test::TableColumn(table, 1).Data[2]);
    EXPECT_EQ(2, table.EditRow);

    SelectTab(table, 0);
    // Without the refusal this would put "A" before "B", as the same call does at the end of the
    // test.
    DropTab(table, 0);
    EXPECT_FALSE(OpenTabInfo(table, table.TabIndex).has_value());
    table.Grid.SetColWidth(2, 150);
    EXPECT_FALSE(CommitColumnWidths(table, before));
    // The grid already holds 150 when the commit is refused, so the refusal has to put the old
    // width back.
    EXPECT_EQ(DefaultColumnWidth, table.Grid.ColWidth(2));
    DropColumn(table, 1, 2);
    SortForm sort;
    // The sort dialog can still be set up during a calculation; it is SortColumn that refuses.
    ASSERT_TRUE(SortDialogFor(table, sort));
    sort.Ascending = false;
    SortColumn(table, sort);
  }
  EXPECT_EQ((std::vector<std::string>{"B", "A"}), TabOrder());
  EXPECT_EQ("A", table.TableName);
  EXPECT_EQ(DefaultColumnWidth, test::TableColumn(table, 2).ColWidth);
  // 11 rules out both commands: moving the column would have brought 12 here, the downward sort
  // 31.
  EXPECT_EQ(11, test::TableColumn(table, 1).Data[1]);
  EXPECT_EQ(12, test::TableColumn(table, 2).Data[1]);
  EXPECT_TRUE(DocumentSaved);

  // Afterwards the same commands run.
  EXPECT_TRUE(CommitEdit(table));
  EXPECT_EQ(7, test::TableColumn(table, 1).Data[2]);
  table.Grid.SetColWidth(2, 150);
  EXPECT_TRUE(CommitColumnWidths(table, before));
  EXPECT_EQ(150, test::TableColumn(table, 2).ColWidth);
  EXPECT_FALSE(DocumentSaved);
  SortForm sort;
  ASSERT_TRUE(SortDialogFor(table, sort));
  sort.Ascending = false;
  DocumentSaved = true;
  SortColumn(table, sort);
  // Rows move whole: column 1 held 11, 7, 31 before the sort, so the third row comes first and
  // brings its 32 along.
  EXPECT_EQ(31, test::TableColumn(table, 1).Data[1]);
  EXPECT_EQ(32, test::TableColumn(table, 2).Data[1]);
  EXPECT_FALSE(DocumentSaved);
  DropColumn(table, 1, 2);
  EXPECT_EQ(32, test::TableColumn(table, 1).Data[1]);
  // The selection follows the moved column to place 2 and covers its rows 1 to 3.
  EXPECT_EQ((TRect{2, 1, 2, 3}), table.Grid.Selection);
  ModelCompiled = true;
  DropTab(table, 0);
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), TabOrder());
  EXPECT_FALSE(ModelCompiled);
}

TEST(TableWindowCommands, TheTabInformationOfTheShownTab) {
  TableForm& table = TwoTables();
  // The form's name now differs from the record's. The title must come from the record, and the
  // call also puts "A" back into the form.
  table.TableName = "renamed in between";
  const std::optional<TabInfo> info = OpenTabInfo(table, table.TabIndex);
  ASSERT_TRUE(info);
  EXPECT_EQ("A", info->Title);
  EXPECT_EQ("A", table.TableName);
  EXPECT_FALSE(OpenTabInfo(table, 0).has_value());  // not the shown tab
}

}  // namespace
}  // namespace zol
