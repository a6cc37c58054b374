// TABLENAME$ in a solved model reads the shown Parametric table's name
// through the table store.
#include <gtest/gtest.h>

#include <cmath>

#include "core/string_pool.h"
#include "tables/table_form.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// The string id that n$ = TABLENAME$ gets.
std::int32_t SolvedTableNameId() {
  test::SolveText(test::JoinLines({"x=2", "n$=TABLENAME$"}));
  EXPECT_EQ(ErrorState, 0);
  return static_cast<std::int32_t>(std::lround(test::MainValue("n$")));
}

TEST(ParametricTableName, TableNameGivesTheShownTablesName) {
  EXPECT_EQ(SolvedTableNameId(), 0);  // no Parametric table
  CurrentBlock = MainBlock;
  ParametricColumnVars = {static_cast<SmallInt>(FindVariable("x"))};
  ParametricColumnCount = 1;
  CreateParametricTable(2, "Table 1");
  EXPECT_EQ(GetPoolString(SolvedTableNameId()), "Table 1");
  DestroyTableWindow(ParametricKind);
  EXPECT_EQ(SolvedTableNameId(), 0);
}

}  // namespace
}  // namespace zol
