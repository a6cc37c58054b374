// Min/Max problems set up in-process as the solve step sets them up before
// the dialog opens: on the model alone, or over a Parametric table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_flags.h"
#include "solver/minmax_driver.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol::test {

inline void SetUpProblem(const std::vector<std::string>& lines) {
  CheckLines(lines);
  ASSERT_EQ(ErrorState, 0);
  MinMaxActive = true;
  ASSERT_TRUE(SetUpMinMax(false));
}

// f = (x - a)^2 over "Table 1" of 3 runs with the columns a, x and f, a
// entered as 1, 2 and 3: the table mode's problem.
inline TableForm& SetUpShiftTable() {
  CheckLines({"f = (x - a)^2"});
  CurrentBlock = MainBlock;
  TableForm& table = MakeParametricTable(
      3,
      {static_cast<SmallInt>(FindVariable("a")), static_cast<SmallInt>(FindVariable("x")),
       static_cast<SmallInt>(FindVariable("f"))},
      "Table 1");
  EnterColumn(table, 1, {1, 2, 3});
  FirstRun = 1;
  LastRun = 3;
  MinMaxActive = true;
  EXPECT_TRUE(SetUpMinMax(true));
  return table;
}

}  // namespace zol::test
