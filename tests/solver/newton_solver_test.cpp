#include "solver/newton_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/memory.h"
#include "core/messages.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "core/windows/warnings_window.h"
#include "solver/blocking.h"
#include "solver/evaluate_guarded.h"
#include "solver/function_calls.h"
#include "solver/solve_summary.h"
#include "tests/solver/newton_fixture.h"
#include "tests/solver/routed_calls.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// The call code 227 in test equations applies Curve to its argument and
// records the argument and the residual-scaling setting of each evaluation.
struct CallLog {
  std::function<Extended(Extended)> Curve = [](Extended x) { return x; };
  std::vector<Extended> Args;
  std::vector<bool> EnhanceOff;
};
CallLog Log;

void RecordingCall(EvaluationFrame& frame, int) {
  Extended& top = frame.Values[frame.Top];
  Log.Args.push_back(top);
  Log.EnhanceOff.push_back(FormatInfo.DontEnhanceConvergence);
  top = Log.Curve(top);
}

class NewtonSolver : public ::testing::Test {
 protected:
  void SetUp() override {
    Log = CallLog{};
    test::RouteCallsTo(RecordingCall);
  }

  // Solves one block of the equations in x and y from x = y = 1.
  static void SolveFromOnes(test::BlockedSystem& system,
                            const std::vector<std::string>& equations) {
    system.AddBlock(equations, {"x", "y"});
    system.Var("x").Value = 1;
    system.Var("y").Value = 1;
    SolveEquations();
  }
};

TEST_F(NewtonSolver, CircleAndLineConvergeOnTheResidualTest) {
  test::BlockedSystem system;
  SolveFromOnes(system, {"x 2 ^ y 2 ^ + 25 =", "y x 1 + ="});
  EXPECT_EQ(0, ErrorState);
  EXPECT_NEAR(3, system.Var("x").Value, 1E-6);
  EXPECT_NEAR(4, system.Var("y").Value, 1E-6);
  EXPECT_LT(std::fabs(MainBlock->MaxRes), StopCriteria.ResidTol);
  EXPECT_TRUE(BlockConverged);
  EXPECT_TRUE(SolutionValid);
  const BlockSolveSummary* summary = BlockSummary(1);
  ASSERT_NE(nullptr, summary);
  EXPECT_EQ(BlockStop::Residual, summary->Reason);
  EXPECT_EQ(MainBlock->Iteration, summary->Iterations);
  EXPECT_EQ(MainBlock->MaxRes, summary->MaxResidual);
  EXPECT_NE(std::string::npos, std::string("xy").find(summary->MaxChangeVariable));
  // The structure is released after an interactive solve of the main block.
  EXPECT_EQ(nullptr, MainBlock->RowHead[1]);
}

TEST_F(NewtonSolver, LinearBlockStopsAfterItsFirstIteration) {
  test::BlockedSystem system;
  system.AddBlock({"x y + 3 =", "x y - 1 ="}, {"x", "y"});
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(1, MainBlock->Iteration);
  EXPECT_NEAR(2, system.Var("x").Value, 1E-12);
  EXPECT_NEAR(1, system.Var("y").Value, 1E-12);
}

TEST_F(NewtonSolver, SolvesTheBlocksThatBlockingForms) {
  test::BlockedSystem system;
  system.AddBlock({"x y + 3 =", "x y - 1 =", "z x y * =", "w 2 z * ="}, {"x", "y", "z", "w"});
  BlockEquations(MainBlock);
  ASSERT_EQ(0, ErrorState);
  ASSERT_EQ(3, MainBlock->Blocks);
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_NEAR(2, system.Var("x").Value, 1E-9);
  EXPECT_NEAR(1, system.Var("y").Value, 1E-9);
  EXPECT_NEAR(2, system.Var("z").Value, 1E-9);
  EXPECT_NEAR(4, system.Var("w").Value, 1E-9);
}

TEST_F(NewtonSolver, TraceRecordsTheUpdatesButNotTheJacobianTrials) {
  test::BlockedSystem system;
  system.AddBlock({"x 2 ="}, {"x"});
  system.Var("x").Value = 1;
  TraceCount = 1;
  TraceVariables = {system.code.VarNo("x")};
  TraceBuffers = {std::vector<Extended>(11, 0)};
  TraceBuffers[0][0] = 1;
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(2, static_cast<int>(TraceBuffers[0][0]));  // one value recorded
  EXPECT_EQ(2, TraceBuffers[0][1]);
}

TEST_F(NewtonSolver, ChangeTestCountsOnlyAfterTenIterations) {
  // x is held at its upper limit, so nothing changes from the first step on,
  // while the residual stays large.
  test::BlockedSystem system;
  system.AddBlock({"x 5 ="}, {"x"});
  system.Var("x").Value = 1;
  system.Var("x").Upper = 1;
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_TRUE(BlockConverged);
  EXPECT_EQ(11, MainBlock->Iteration);
  EXPECT_EQ(1, system.Var("x").Value);
  ASSERT_NE(nullptr, BlockSummary(1));
  EXPECT_EQ(BlockStop::Change, BlockSummary(1)->Reason);
}

TEST_F(NewtonSolver, TinyChangesWithALargeResidualAreWarnedAbout) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  // A steep jump at x = 1 with no root: the steps shrink to about 1E-14
  // while the residual stays near 0.01.
  Log.Curve = [](Extended x) { return (x >= 1 ? 0.01L : -0.01L) + 1E12L * (x - 1); };
  test::BlockedSystem system;
  system.AddBlock({"x #227 0 ="}, {"x"});
  system.Var("x").Value = 1;
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_TRUE(BlockConverged);
  EXPECT_EQ(11, MainBlock->Iteration);
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_EQ(0u, warnings.lines[0].find("The change in the value of x (1) is small"))
      << warnings.lines[0];

  FormatInfo.ShowWarnings = false;
  warnings.lines.clear();
  system.Var("x").Value = 1;
  test::BlockedSystem quiet;
  quiet.AddBlock({"x #227 0 ="}, {"x"});
  SolveEquations();
  EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(NewtonSolver, ModelWithoutSolverBlocksIsDoneAtOnce) {
  MainBlock->Iteration = 7;
  MainBlock->MaxRes = 3;
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(1, MainBlock->Iteration);
  EXPECT_EQ(0, MainBlock->MaxRes);
}

TEST_F(NewtonSolver, StepThatRaisesTheResidualIsPulledBack) {
  // From x = 1 the Newton step is d = 2; the curve is steep on the left.
  struct Case {
    const char* what;
    Extended level;                // residual at x = 1, twice the slope there
    std::vector<Extended> points;  // evaluations after the Jacobian's
  };
  const Case cases[] = {
      {"pulled back 7 times", 2, {-1, 0, -0.5, -0.25, -0.375, -0.3125, -0.34375, -0.328125}},
      // Below the residual tolerance before the step: no pulling back; the
      // next evaluation is already the Jacobian's at the new point.
      {"residual below tolerance", 2E-8, {-1, -1 * 1.00001L}},
  };
  for (const Case& c : cases) {
    Log = CallLog{};
    const Extended level = c.level;
    Log.Curve = [level](Extended x) {
      return level + level / 2 * (x - 1) + (x < 1 ? 10 * (x - 1) * (x - 1) : 0);
    };
    {
      test::BlockedSystem system;
      system.AddBlock({"x #227 0 ="}, {"x"});
      system.Var("x").Value = 1;
      StopCriteria.Iterations = 1;
      SolveEquations();
    }
    ASSERT_GE(Log.Args.size(), c.points.size() + 2) << c.what;
    EXPECT_EQ(1, Log.Args[0]) << c.what;         // the residual before the step
    EXPECT_EQ(1.00001L, Log.Args[1]) << c.what;  // the Jacobian's trial
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_NEAR(c.points[i], Log.Args[i + 2], 1E-12) << c.what << " point " << i;
    }
    ErrorState = 0;
    FormatInfo.DontEnhanceConvergence = false;
  }
}

// The Jacobian element of equation `code` for x at value x0 within limits.
Extended ElementAt(test::BlockedSystem& system, const char* code, Extended x0, Extended lower,
                   Extended upper) {
  VariableRec& x = system.Var("x");
  x.Value = x0;
  x.Lower = lower;
  x.Upper = upper;
  EquationRec& eq = system.code.Equation(code);
  eq.Res = EvaluateGuarded(&eq);
  Log.Args.clear();
  const Extended d = JacobianElement(system.code.VarNo("x"), &eq);
  EXPECT_EQ(x0, x.Value) << "the value is put back";
  return d;
}

TEST_F(NewtonSolver, JacobianStepsAwayFromALimit) {
  test::BlockedSystem system;
  const Extended h = 2 * 1.00001L - 2;
  // Forward difference of x^2 at 2 is about 4 + h, backward about 4 - h.
  EXPECT_NEAR(4 + h, ElementAt(system, "x 2 ^ 0 =", 2, -InfinityValue, InfinityValue), 1E-9);
  EXPECT_NEAR(4 - h, ElementAt(system, "x 2 ^ 0 =", 2, -InfinityValue, 2), 1E-9);
  // Both directions blocked.
  EXPECT_EQ(1, ElementAt(system, "x 2 ^ 0 =", 2, 2, 2));
  // Near zero the step is absolute.
  EXPECT_NEAR(1E-5, ElementAt(system, "x 2 ^ 0 =", 0, -InfinityValue, InfinityValue), 1E-12);
}

TEST_F(NewtonSolver, JacobianWidensTheStepOfAFlatResidual) {
  test::BlockedSystem system;
  system.Var("y").Value = 1;
  // y - 5 does not depend on x: six tenfold widenings, then 0.
  EXPECT_EQ(0, ElementAt(system, "x #227 0 * y + 5 =", 3, -InfinityValue, InfinityValue));
  ASSERT_EQ(7u, Log.Args.size());
  Extended step = 3 * 1.00001L - 3;
  for (std::size_t i = 0; i < Log.Args.size(); ++i, step *= 10) {
    EXPECT_NEAR(3 + step, Log.Args[i], 1E-12) << i;
  }
  // A residual of zero is not widened.
  system.Var("y").Value = 5;
  EXPECT_EQ(0, ElementAt(system, "x #227 0 * y + 5 =", 3, -InfinityValue, InfinityValue));
  EXPECT_EQ(1u, Log.Args.size());
  // The widened step is clamped too, but divides by its unclamped length.
  system.Var("y").Value = 1;
  Log.Curve = [](Extended x) { return x > 3.4L ? Extended(1) : Extended(0); };
  const Extended d = ElementAt(system, "x #227 y + 5 =", 3, -InfinityValue, 3.5);
  EXPECT_NEAR(1 / ((3 * 1.00001L - 3) * 1E5), d, 1E-9);
  EXPECT_EQ(3.5, Log.Args.back());
  // A limit that holds the widened step is tried once, not at each widening.
  const Extended limit = 3.001L;
  EXPECT_EQ(0, ElementAt(system, "x #227 0 * y + 5 =", 3, -InfinityValue, limit));
  ASSERT_EQ(3u, Log.Args.size());
  EXPECT_EQ(limit, Log.Args[2]);
}

TEST_F(NewtonSolver, AFaultInTheJacobianIsTheFirstElementsOwn) {
  // Equation 1's trial of x makes an invalid operation, its trial of y an
  // overflow; the row's flags hold both, the error is that of the element
  // evaluated first.
  Log.Curve = [](Extended v) {
    volatile Extended zero = 0;
    volatile Extended big = std::numeric_limits<Extended>::max();
    if (v == 1.00001L) return zero / zero;
    if (v == 10 * 1.00001L) return big * 2;
    return v;
  };
  test::BlockedSystem system;
  system.AddBlock({"x #227 y 10 * #227 + 11 =", "x y - 0 ="}, {"x", "y"});
  system.Var("x").Value = 1;
  system.Var("y").Value = 1;
  // The equation's row is the first; its elements are evaluated in list order.
  ASSERT_NE(nullptr, MainBlock->RowHead[1]);
  const int firstInRow = MainBlock->RowHead[1]->VarNo;
  SolveEquations();
  EXPECT_EQ(firstInRow == system.code.VarNo("x") ? ErrInvalidOperation : ErrOverflow, ErrorState);
}

// What a Jacobian pass leaves: its error, the equation an error report points
// to, and every element's value in row order.
struct JacobianPass {
  int error = 0;
  const EquationRec* errorEquation = nullptr;
  std::vector<Extended> values;
};

// Runs pass on the rows of the current block from the residuals at the
// variables' values, every element marked beforehand so that an element the
// pass leaves alone shows.
template <typename Pass>
JacobianPass RunJacobianPass(Pass pass) {
  BlockRec& block = *CurrentBlock;
  ErrorState = 0;
  block.LastEqnHndl = nullptr;
  for (int row = block.RowStart; row <= block.RowStop; ++row) {
    EquationRec* equation = block.RowHead[row]->EqnHndl;
    equation->Res = EvaluateGuarded(equation);
    for (auto* e = block.RowHead[row]; e; e = e->RowNext) e->Value = -12345;
  }
  pass();
  JacobianPass result{ErrorState, block.LastEqnHndl, {}};
  for (int row = block.RowStart; row <= block.RowStop; ++row)
    for (auto* e = block.RowHead[row]; e; e = e->RowNext) result.values.push_back(e->Value);
  return result;
}

// The Jacobian taken element by element, each evaluation tested for faults
// on its own.
void JacobianElementByElement() {
  BlockRec& block = *CurrentBlock;
  for (int row = block.RowStart; row <= block.RowStop && ErrorState <= 0; ++row)
    for (auto* e = block.RowHead[row]; e && ErrorState <= 0; e = e->RowNext) {
      const Extended d = JacobianElement(e->VarNo, e->EqnHndl);
      if (ErrorState <= 0) e->Value = d;
    }
}

TEST_F(NewtonSolver, AFaultInAJacobianRowIsReportedAsElementByElement) {
  SetFunctionCallHandler(nullptr);  // #227 is the built-in ln
  // 1 at x = 1 (y = 2); the trial x = 1.00001 (y = 2.00002) overflows in the
  // product.
  const std::string overflowInX = "1E+3000 1 1E+8 x 1 - * + * 1E+1931 * 1E+4931 /";
  const std::string overflowInY = "1E+3000 1 1E+8 y 2 - * + * 1E+1931 * 1E+4931 /";
  struct Case {
    const char* what;
    std::string row2;
    std::vector<int> errors;  // one of these, as the elements come in the row
  };
  const Case cases[] = {
      {"none", "x y * 5 =", {0}},
      {"division by zero", "1 x 1.00001 - / y + 5 =", {ErrDivisionByZero}},
      {"log of a negative", "1.000005 x - #227 y + 5 =", {ErrLogOfNonPositive}},
      {"overflow", overflowInX + " y + 5 =", {ErrOverflow}},
      // The fault flags of one trial and the evaluator's own error at the
      // other in one row, both ways round: the first element's error wins.
      {"overflow in x, log error in y",
       overflowInX + " 2.00001 y - #227 + 5 =",
       {ErrOverflow, ErrLogOfNonPositive}},
      {"log error in x, overflow in y",
       "1.000005 x - #227 " + overflowInY + " + 5 =",
       {ErrOverflow, ErrLogOfNonPositive}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::BlockedSystem system;
    system.AddBlock({"x y + 3 =", c.row2}, {"x", "y"});
    system.Var("x").Value = 1;
    system.Var("y").Value = 2;
    MainBlock->RowStart = 1;
    MainBlock->RowStop = 2;
    const JacobianPass expected = RunJacobianPass(JacobianElementByElement);
    const JacobianPass rowWise = RunJacobianPass(ComputeJacobian);
    EXPECT_EQ(expected.error, rowWise.error);
    EXPECT_EQ(expected.errorEquation, rowWise.errorEquation);
    EXPECT_EQ(expected.values, rowWise.values);
    EXPECT_NE(c.errors.end(), std::find(c.errors.begin(), c.errors.end(), rowWise.error));
    if (rowWise.error > 0) {
      EXPECT_EQ(MainBlock->RowHead[2]->EqnHndl, rowWise.errorEquation);
    }
    EXPECT_EQ(0, std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
    ErrorState = 0;
  }
}

TEST_F(NewtonSolver, TheJacobianKeepsTheCallersFaultFlags) {
  test::BlockedSystem system;
  system.AddBlock({"x y + 3 =", "x y * 5 ="}, {"x", "y"});
  MainBlock->RowStart = 1;
  MainBlock->RowStop = 2;
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_OVERFLOW);
  const JacobianPass rowWise = RunJacobianPass(ComputeJacobian);
  EXPECT_EQ(0, rowWise.error);
  EXPECT_NE(0, std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST_F(NewtonSolver, SingularBlockFailsAfterTwoRestarts) {
  {
    test::BlockedSystem system;
    system.AddBlock({"x #227 y + 3 =", "x #227 y + 3 ="}, {"x", "y"});
    SolveEquations();
  }
  EXPECT_EQ(19, ErrorState);
  EXPECT_EQ("1", ErrorArgs[1]);
  EXPECT_EQ(362, ErrorHelpContext);
  // The first iteration and one for each restart.
  EXPECT_EQ(3, MainBlock->Iteration);
  EXPECT_FALSE(SolutionValid);
  EXPECT_TRUE(ConvergenceFailed);
  ASSERT_NE(nullptr, BlockSummary(1));
  EXPECT_EQ(BlockStop::Singular, BlockSummary(1)->Reason);
  EXPECT_EQ(2, BlockSummary(1)->Restarts);
  EXPECT_EQ(3, BlockSummary(1)->Iterations);

  // The next solve starts afresh: a small value is stepped by a relative
  // step again, not by the absolute one the last restart used near zero.
  ErrorState = 0;
  Log.Args.clear();
  test::BlockedSystem next;
  next.AddBlock({"x #227 0 ="}, {"x"});
  next.Var("x").Value = 1E-8L;
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  ASSERT_GE(Log.Args.size(), 2u);
  EXPECT_EQ(1E-8L * 1.00001L, Log.Args[1]);  // the Jacobian's trial
}

// The Jacobians of these pairs are singular but for rounding: the step
// throws the values to 1E13 and beyond, where the relative residual looks
// small.  They have no solution.
TEST_F(NewtonSolver, InconsistentLinearPairsAreSingular) {
  const std::vector<std::vector<std::string>> pairs = {
      {"x 2 y * 1 + =", "3 x * 6 y * 1 + ="},  // x = 2*y + 1, 3*x = 6*y + 1
      {"x y 1 + =", "y x 1 + ="},              // x = y + 1, y = x + 1
  };
  for (const std::vector<std::string>& pair : pairs) {
    ErrorState = 0;
    {
      test::BlockedSystem system;
      SolveFromOnes(system, pair);
    }
    EXPECT_EQ(19, ErrorState) << pair[1];
    EXPECT_EQ("1", ErrorArgs[1]) << pair[1];
    EXPECT_EQ(362, ErrorHelpContext) << pair[1];
    EXPECT_FALSE(BlockConverged) << pair[1];
    EXPECT_FALSE(SolutionValid) << pair[1];
    EXPECT_TRUE(ConvergenceFailed) << pair[1];
  }
}

TEST_F(NewtonSolver, HugeStepIsConfirmedByTheNextIteration) {
  test::BlockedSystem system;
  SolveFromOnes(system, {"x y + 3000 =", "x 2 y * ="});
  EXPECT_EQ(0, ErrorState);
  EXPECT_NEAR(2000, system.Var("x").Value, 1E-12);
  EXPECT_NEAR(1000, system.Var("y").Value, 1E-12);
  // The step from 1 to 2000 met the residual test; one more iteration
  // showed that the values stay.
  EXPECT_EQ(2, MainBlock->Iteration);
}

TEST_F(NewtonSolver, RandomRestartLeavesASingularGuess) {
  // At x = y = 1 the Jacobian [[y, x], [1, 1]] is singular.
  test::BlockedSystem system;
  system.AddBlock({"x y * 2 =", "x y + 3 ="}, {"x", "y"});
  system.Var("x").Value = 1;
  system.Var("y").Value = 1;
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  const Extended x = system.Var("x").Value;
  const Extended y = system.Var("y").Value;
  EXPECT_NEAR(2, x * y, 1E-5);
  EXPECT_NEAR(3, x + y, 1E-5);
}

TEST_F(NewtonSolver, IterationLimitNamesTheBlockAndRetriesWithoutScaling) {
  struct Case {
    const char* module;  // nullptr: the main program
    const char* where;
  };
  for (const Case& c : {Case{nullptr, "3"}, Case{"M", "3 in M"}}) {
    Log = CallLog{};
    Log.Curve = [](Extended z) { return z * z + 1; };  // no real root
    if (c.module) {
      CurrentBlock = FindOrCreateBlock(c.module);
      CurrentBlock->Name = c.module;
    }
    {
      test::BlockedSystem system;
      system.AddBlock({"a 1 ="}, {"a"});
      system.AddBlock({"b a 2 * ="}, {"b"});
      system.AddBlock({"z #227 0 ="}, {"z"});
      StopCriteria.Iterations = 5;
      SolveEquations();
    }
    EXPECT_EQ(57, ErrorState) << c.where;
    EXPECT_EQ(c.where, ErrorArgs[1]);
    EXPECT_EQ(MessageTableText(56), ErrorArgs[2]);
    EXPECT_EQ("5", ErrorArgs[3]);
    EXPECT_EQ(std::string("The problem failed to converge after 5 iterations while solving "
                          "equations in Block ") +
                  c.where + ". " + MessageTableText(56) +
                  " The Residuals window may provide useful information.  Show Residuals window?",
              GetMessageText(57));
    EXPECT_EQ(418, ErrorHelpContext);
    // The message came from the record of block 3's second run.
    const BlockSolveSummary* summary = BlockSummary(3, c.module ? c.module : "");
    ASSERT_NE(nullptr, summary) << c.where;
    EXPECT_EQ(BlockStop::Iterations, summary->Reason);
    EXPECT_EQ(6, summary->Iterations);
    EXPECT_EQ("z", summary->MaxChangeVariable);
    ASSERT_NE(nullptr, BlockSummary(1, c.module ? c.module : ""));
    EXPECT_TRUE(BlockSummary(1, c.module ? c.module : "")->Converged());
    // Block 3 ran twice: with the residual scaling, then once more without.
    ASSERT_FALSE(Log.EnhanceOff.empty());
    EXPECT_FALSE(Log.EnhanceOff.front()) << c.where;
    EXPECT_TRUE(Log.EnhanceOff.back()) << c.where;
    EXPECT_FALSE(FormatInfo.DontEnhanceConvergence) << "restored";
    ErrorState = 0;
    CurrentBlock = MainBlock;
  }
}

TEST_F(NewtonSolver, TimeLimitEndsTheSolve) {
  test::BlockedSystem system;
  Log.Curve = [](Extended z) { return z * z + 1; };
  system.AddBlock({"z #227 0 ="}, {"z"});
  StopCriteria.Time = 0;
  SolveEquations();
  EXPECT_EQ(50, ErrorState);
  EXPECT_EQ(1, MainBlock->Iteration);
  ASSERT_NE(nullptr, BlockSummary(1));
  EXPECT_EQ(BlockStop::Time, BlockSummary(1)->Reason);
}

TEST_F(NewtonSolver, StopRequestBetweenPollsEndsAsCancelled) {
  // The request arrives while the poll is not due: the iteration still ends
  // as cancelled, not as a solve that found nothing wrong.
  Log.Curve = [](Extended z) {
    if (Log.Args.size() == 3) InterruptRequested = true;
    return z * z + 1;
  };
  test::BlockedSystem system;
  system.AddBlock({"z #227 0 ="}, {"z"});
  SolveEquations();
  EXPECT_EQ(ErrUserCancelled, ErrorState);
  EXPECT_FALSE(SolutionValid);
  ASSERT_NE(nullptr, BlockSummary(1));
  EXPECT_EQ(BlockStop::Cancelled, BlockSummary(1)->Reason);
}

TEST_F(NewtonSolver, InconsistentStructureTooManyUnknownsAndNoMemory) {
  {
    test::BlockedSystem system;
    system.AddBlock({"x 1 =", "2 3 ="}, {"x", "y"});  // row 2 has no element
    SolveEquations();
    EXPECT_EQ(322, ErrorState);
    EXPECT_EQ("1", ErrorArgs[1]);
    EXPECT_EQ(362, ErrorHelpContext);
    ASSERT_NE(nullptr, BlockSummary(1));
    EXPECT_EQ(BlockStop::Error, BlockSummary(1)->Reason);
  }
  ErrorState = 0;
  MainBlock->NVarRefNo = MaxVariables + 1;
  SolveEquations();
  EXPECT_EQ(26, ErrorState);

  ErrorState = 0;
  MainBlock->NVarRefNo = 1;
  InjectAllocationFailures(1);  // the right-hand side
  SolveEquations();
  EXPECT_EQ(75, ErrorState);
}

TEST_F(NewtonSolver, InteractiveSolveShowsTheProgressWindowAndItsSummary) {
  RecordingUserInterface& ui = test::FakeUI();
  ui.progressWindow = true;
  bool summaryShown = false;
  ui.onWait = [&summaryShown] {
    summaryShown = ProgressDlg && ProgressDlg->AllDone && ProgressDlg->Summary.Visible;
    ProgressDlg->ContinueClick();
  };
  test::BlockedSystem system;
  system.AddBlock({"x 2 ="}, {"x"});
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_TRUE(summaryShown);
  EXPECT_EQ(nullptr, ProgressDlg);
  EXPECT_EQ(1, ui.progressHides);

  // A table run keeps the structure for its next solve and opens no window.
  ui.waits = 0;
  TableRunNumber = 2;
  test::BlockedSystem again;
  again.AddBlock({"w 3 ="}, {"w"});
  SolveEquations();
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(0, ui.waits);
  EXPECT_NE(nullptr, MainBlock->RowHead[1]);
}

}  // namespace
}  // namespace zol
