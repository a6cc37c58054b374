#include "solver/sparse_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error_state.h"
#include "solver/newton_solver.h"
#include "tests/solver/newton_fixture.h"

namespace zol {
namespace {

// The Newton iterations of a block factorise Jacobians of one structure: the
// column order is found once for the block and given up with its structure.
TEST(SparseAnalysis, NewtonIterationsOfABlockShareOneAnalysis) {
  test::BlockedSystem system;
  system.AddBlock({"x 2 ^ y 2 ^ + 25 =", "y x 1 + ="}, {"x", "y"});
  system.Var("x").Value = 1;
  system.Var("y").Value = 1;
  SolveEquations();
  ASSERT_EQ(ErrorState, 0);
  EXPECT_GT(MainBlock->Iteration, 2);
  EXPECT_EQ(SparseAnalysesMade, 1);
  EXPECT_NEAR(system.Var("x").Value, 3, 1E-6);
}

}  // namespace
}  // namespace zol
