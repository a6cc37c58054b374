// Solving the Parametric table run by run.
#include "compiler/table_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/window_table.h"
#include "tables/table_run_settings.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

class TableRun : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Compiles the lines and makes a Parametric table of the columns with
  // runs rows; entered[c] holds the entered values of column c (unset for
  // none).
  TableForm& Model(const std::vector<std::string>& lines, const std::vector<std::string>& columns,
                   std::int32_t runs) {
    test::CheckLines(lines);
    EXPECT_EQ(0, ErrorState);
    std::vector<SmallInt> vars;
    for (const auto& name : columns) vars.push_back(static_cast<SmallInt>(FindVariable(name)));
    TableForm& table = test::MakeParametricTable(runs, vars, "Table 1");
    FirstRun = 1;
    LastRun = runs;
    ErrorState = 0;
    return table;
  }
  void Enter(TableForm& table, std::int32_t column, const std::vector<Extended>& values) {
    for (size_t r = 0; r < values.size(); ++r)
      if (values[r] != UnsetValue)
        table.SetmyCell(0, values[r], ParametricKind, static_cast<std::int32_t>(r) + 1, column, 1);
  }
  Extended Cell(TableForm& table, std::int32_t column, std::int32_t row) {
    return table.theDataLink(column)->Data[row];
  }
  bool Entered(TableForm& table, std::int32_t column, std::int32_t row) {
    return table.theDataLink(column)->TableConst[row] != 0;
  }

  test::RecordingWarningsWindow warnings;
};

TEST_F(TableRun, EachRowIsSolvedFromItsEnteredCells) {
  TableForm& table = Model({"Y = 2*X"}, {"X", "Y"}, 5);
  Enter(table, 1, {1, 2, 3, 4, 5});
  SolveParametricTable();
  EXPECT_EQ(0, ErrorState);
  for (std::int32_t r = 1; r <= 5; ++r) {
    EXPECT_NEAR(2 * r, Cell(table, 2, r), 1E-12) << r;
    EXPECT_FALSE(Entered(table, 2, r));
    EXPECT_TRUE(Entered(table, 1, r));
  }
  EXPECT_EQ(0, TableRunNumber);
  EXPECT_TRUE(TableResultsAvailable);
  EXPECT_TRUE(warnings.lines.empty());
}

}  // namespace
}  // namespace zol
