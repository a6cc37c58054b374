#include "solver/single_unknown.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "solver/newton_solver.h"
#include "tests/solver/model_builder.h"
#include "tests/solver/routed_calls.h"

namespace zol {
namespace {

// Values of the recording call (#227), in order of evaluation.
std::vector<Extended> Seen;

// The call #227 records its argument and returns it.
void RecordingCall(EvaluationFrame& frame, int) { Seen.push_back(frame.Values[frame.Top]); }

// The call #227 as a step: 0 below 1E5, 1 from there on.
void StepCall(EvaluationFrame& frame, int code) {
  RecordingCall(frame, code);
  frame.Values[frame.Top] = frame.Values[frame.Top] >= 1E5L ? 1 : 0;
}

class SingleUnknownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Seen.clear();
    test::RouteCallsTo(RecordingCall);
  }

  EquationRec* Add(const std::string& text) { return model.Add(text); }
  void ReferenceAll() { model.ReferenceAll(); }

  // The first points of the attempts seen: each starts at x0 and goes on to
  // x0 * 1.001.
  static std::vector<Extended> AttemptStarts() {
    std::vector<Extended> starts;
    for (size_t i = 0; i + 1 < Seen.size(); ++i) {
      if (Seen[i] != 0 && Seen[i + 1] == Seen[i] * 1.001L) starts.push_back(Seen[i]);
    }
    return starts;
  }

  test::ModelBuilder model;
  test::CodeBuilder& code = model.code;
};

TEST_F(SingleUnknownTest, SolvesChainsPassAfterPassInSolutionOrder) {
  EquationRec* z = Add("z y 3 * =");
  EquationRec* y = Add("y x 1 + =");
  EquationRec* x = Add("x 2 =");
  ReferenceAll();
  SolveSingleUnknownEquations(false);
  ASSERT_EQ(0, ErrorState);
  EXPECT_NEAR(2, code.Var("x").Value, 1E-9);
  EXPECT_NEAR(3, code.Var("y").Value, 1E-9);
  EXPECT_NEAR(9, code.Var("z").Value, 1E-9);
  EXPECT_EQ(-1, x->Block);
  EXPECT_EQ(-2, y->Block);
  EXPECT_EQ(-3, z->Block);
  EXPECT_EQ(-3, code.Var("z").DebugBlock);
  for (EquationRec* eq : {x, y, z}) EXPECT_TRUE(eq->Skip);
  for (const char* name : {"x", "y", "z"}) EXPECT_EQ(-1, code.Var(name).InUse);
  EXPECT_EQ(0, MainBlock->NVarRefNo);
  EXPECT_EQ(0, MainBlock->NEqns);

  // A later pass after one equation came back continues below the lowest number.
  y->Skip = false;
  code.Var("y").InUse = 1;
  MainBlock->VarRefNo[1] = static_cast<SmallInt>(code.VarNo("y"));
  MainBlock->NVarRefNo = 1;
  SolveSingleUnknownEquations(false);
  EXPECT_EQ(-4, y->Block);
}

TEST_F(SingleUnknownTest, SecondPointStepsAwayFromZeroAndInwardFromALimit) {
  Add("x #227 5 =");
  ReferenceAll();
  VariableRec& x = code.Var("x");
  x.Guess = 0;
  SolveSingleUnknownEquations(false);
  ASSERT_GE(Seen.size(), 2u);
  EXPECT_EQ(0, Seen[0]);
  EXPECT_EQ(StopCriteria.VarChangeTol * 1E-4L, Seen[1]);
  EXPECT_EQ(1E-13L, Seen[1]);
  EXPECT_NEAR(5, x.Value, 1E-9);

  // A guess on the upper limit: 2 * 1.001 is pulled back to 2, so 2 * 0.999.
  MainBlock->FirstEqnHndl->Skip = false;
  ReferenceAll();
  MainBlock->NEqns = 1;
  x.Guess = 2;
  x.Upper = 2;
  Seen.clear();
  SolveSingleUnknownEquations(false);
  ASSERT_GE(Seen.size(), 2u);
  EXPECT_EQ(2, Seen[0]);
  EXPECT_EQ(2 * 0.999L, Seen[1]);
}

TEST_F(SingleUnknownTest, NoRealRootFailsWith23AfterEightRestarts) {
  EquationRec* eq = Add("0 x #227 2 ^ 1 + =");
  ReferenceAll();
  SolveSingleUnknownEquations(false);
  EXPECT_EQ(23, ErrorState);
  EXPECT_EQ(389, ErrorHelpContext);
  EXPECT_EQ(
      "Convergence not obtained in attempting the solution of this equation.  Try changing "
      "the guess value and/or limits for variable x.",
      GetMessageText(23));
  const std::vector<Extended> starts = AttemptStarts();
  ASSERT_EQ(1u + SingleUnknownRestarts, starts.size());
  // The guess 1, then guess * (r - 0.5) * 10 for random r in [0, 1).
  EXPECT_EQ(1, starts[0]);
  for (size_t k = 1; k < starts.size(); ++k) {
    EXPECT_TRUE(starts[k] >= -5 && starts[k] < 5) << static_cast<double>(starts[k]);
    EXPECT_NE(starts[k], starts[k - 1]);
  }
  EXPECT_TRUE(ConvergenceFailed);
  EXPECT_EQ(eq, MainBlock->LastEqnHndl);
  EXPECT_EQ(-1, eq->Block);  // the number given back is taken again by each restart
  EXPECT_FALSE(eq->Skip);
  EXPECT_GT(code.Var("x").InUse, 0);
}

TEST_F(SingleUnknownTest, FlatResidualIsScaledBeforeTheSearch) {
  test::RouteCallsTo(StepCall);
  Add("x #227 0.5 =");
  ReferenceAll();
  SolveSingleUnknownEquations(false);
  // The guess, the second point, then -r1 / 2 after a zero slope, then
  // that point times 1000 until the residual moves.
  const std::vector<Extended> start{1, 1.001L, 0.25L, 250, 250000};
  ASSERT_GE(Seen.size(), start.size());
  for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(start[i], Seen[i]) << i;
}

// x = x + 1 has a residual of exactly 0 once adding 1 no longer changes x:
// the search runs out there, and such a root is no root.  Equations whose
// roots lie far away, on a plateau or in tiny units still solve.
TEST_F(SingleUnknownTest, RootThatExistsOnlyThroughRoundingIsRefused) {
  struct Case {
    const char* text;
    bool solves;
  };
  const Case cases[] = {
      {"x x 1 + =", false},                       // x = x + 1
      {"0 x x 1 + - =", false},                   // 0 = x - (x + 1)
      {"x 2 * 2 x * 7E-05 - =", false},           // 2*x = 2*x - 7E-05
      {"x 1E-15 + x =", false},                   // x + 1E-15 = x, run out to 1E5
      {"1E-30 x * 1E-10 =", true},                // a true root at 1E20
      {"x #227 1 =", true},                       // a step to 1 at 1E5: any x from there
      {"1.2E-30 x * 1.6E-14 + 1.6E-14 =", true},  // met within tolerance near the guess
  };
  test::RouteCallsTo(StepCall);
  for (const Case& c : cases) {
    test::CodeBuilder local;
    EquationRec& eq = local.Equation(c.text);
    VariableRec& x = local.Var("x");
    x.InUse = 1;
    x.Guess = 1;
    ErrorState = 0;
    ConvergenceFailed = false;
    bool solved = false;
    std::int32_t counter = 0;
    SolveEquationForUnknown(&eq, solved, counter, false);
    EXPECT_EQ(c.solves, solved) << c.text << " gave x = " << static_cast<double>(x.Value);
    EXPECT_EQ(c.solves ? 0 : 23, ErrorState) << c.text;
    EXPECT_EQ(!c.solves, ConvergenceFailed) << c.text;
  }
}

TEST_F(SingleUnknownTest, EqualLimitsFailBeforeAnyEvaluation) {
  Add("x #227 5 =");
  ReferenceAll();
  VariableRec& x = code.Var("x");
  x.Lower = x.Upper = x.Guess = 3;
  SolveSingleUnknownEquations(false);
  EXPECT_EQ(225, ErrorState);
  EXPECT_TRUE(Seen.empty());
}

TEST_F(SingleUnknownTest, CompilingWithoutSolvingLeavesCallsOfUserRoutinesAlone) {
  // CompileIfChanged with evaluation sets CheckOnlyMode, as the Check
  // command does, but not CompileOnlyMode.
  EquationRec* eq = Add("x 2 =");
  eq->CallsFunction = true;
  ReferenceAll();
  CheckOnlyMode = true;
  SolveSingleUnknownEquations(false);
  EXPECT_FALSE(eq->Skip);
  EXPECT_GT(code.Var("x").InUse, 0);

  CheckOnlyMode = false;  // the solve itself
  SolveSingleUnknownEquations(false);
  EXPECT_TRUE(eq->Skip);
  EXPECT_NEAR(2, code.Var("x").Value, 1E-9);
}

TEST_F(SingleUnknownTest, EquationsThatAreNotSolvedHere) {
  struct Case {
    const char* text;
    int error;
  };
  const Case cases[] = {
      {"2 2 =", 21},     // no variable at all
      {"k 2 =", 22},     // its only variable is known already
      {"x #-6 =", 0},    // TABLERUN#
      {"x y + 3 =", 0},  // two unknowns
  };
  for (const Case& c : cases) {
    test::CodeBuilder local;
    EquationRec& eq = local.Equation(c.text);
    for (int n = 1; n <= MainBlock->NVars; ++n) MainBlock->Variable[n]->InUse = 1;
    local.Var("k").InUse = -1;
    ErrorState = 0;
    bool solved = true;
    std::int32_t counter = 0;
    SolveEquationForUnknown(&eq, solved, counter, false);
    EXPECT_FALSE(solved) << c.text;
    EXPECT_EQ(c.error, ErrorState) << c.text;
    EXPECT_EQ(0, counter) << c.text;
  }
}

TEST_F(SingleUnknownTest, IntegrationVariablesAndBorrowedGuessesWait) {
  EquationRec* eq = Add("x 2 =");
  ReferenceAll();
  MainBlock->NEqnIntegralVars = 1;
  MainBlock->IntegralInfo[1].IntVarNo = code.VarNo("x");
  bool solved = true;
  std::int32_t counter = 0;
  SolveEquationForUnknown(eq, solved, counter, false);
  EXPECT_FALSE(solved);
  EXPECT_EQ(0, ErrorState);

  // A guess taken from another variable: left for the blocks, solved on a restart.
  MainBlock->NEqnIntegralVars = 0;
  code.Var("x").GuessVarNo = static_cast<SmallInt>(code.VarNo("g"));
  SolveEquationForUnknown(eq, solved, counter, false);
  EXPECT_FALSE(solved);
  SolveEquationForUnknown(eq, solved, counter, true);
  EXPECT_TRUE(solved);
  EXPECT_NEAR(2, code.Var("x").Value, 1E-9);
}

TEST_F(SingleUnknownTest, InterruptStopsThePass) {
  EquationRec* eq = Add("x 2 =");
  ReferenceAll();
  InterruptRequested = true;
  SolveSingleUnknownEquations(false);
  EXPECT_EQ(58, ErrorState);
  EXPECT_EQ(nullptr, MainBlock->LastEqnHndl);
  EXPECT_FALSE(eq->Skip);
}

}  // namespace
}  // namespace zol
