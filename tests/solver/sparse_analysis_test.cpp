#include "solver/sparse_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "solver/newton_solver.h"
#include "tests/solver/newton_fixture.h"

namespace zol {
namespace {

// The Newton iterations of a block factorise Jacobians of one structure: the
// column order is found once for the block, and found anew for the next
// model once the solve has given up the structure.
TEST(SparseAnalysis, NewtonIterationsOfABlockShareOneAnalysis) {
  struct Case {
    std::vector<std::string> equations, unknowns;
    Extended x;  // the solution's x, reached from the guesses 1
  };
  const Case cases[] = {
      {{"x 2 ^ y + 11 =", "x y 2 ^ + 7 ="}, {"x", "y"}, 3},
      {{"x 2 ^ y + 3 =", "y 2 ^ z + 7 =", "x y + z + 6 ="}, {"x", "y", "z"}, 1},
  };
  long analyses = 0;
  for (const Case& c : cases) {
    test::BlockedSystem system;
    system.AddBlock(c.equations, c.unknowns);
    SolveEquations();
    ASSERT_EQ(ErrorState, 0);
    EXPECT_GT(MainBlock->Iteration, 2);
    EXPECT_EQ(SparseAnalysesMade, ++analyses);
    EXPECT_NEAR(system.Var("x").Value, c.x, 1E-6);
  }
}

}  // namespace
}  // namespace zol
