#include "solver/evaluator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/settings.h"
#include "solver/call_stack.h"
#include "solver/evaluator_operands.h"
#include "tests/solver/code_builder.h"
#include "tests/solver/routed_calls.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

struct Outcome {
  Extended result;
  int error;
  int help;
};

class EvaluatorTest : public ::testing::Test {
 protected:
  Outcome Run(const std::string& code, std::int32_t routine = 0) {
    EquationRec& eq = code_.Equation(code);
    last_ = &eq;
    const Extended result = EvaluateEquation(&eq, routine);
    return {result, ErrorState, ErrorHelpContext};
  }

  void UseRadians() {
    UnitSettings.Trig = Radians;
    UnitSettings.RDConv = 1;
  }

  test::CodeBuilder code_;
  EquationRec* last_ = nullptr;
};

struct EvaluatedCase {
  const char* code;
  Extended result;
  int error;
  int help;
};

void ExpectCases(const std::vector<EvaluatedCase>& cases,
                 const std::function<Outcome(const std::string&)>& run) {
  for (const EvaluatedCase& c : cases) {
    ErrorState = 0;
    ErrorHelpContext = 0;
    const Outcome got = run(c.code);
    EXPECT_EQ(c.error, got.error) << c.code;
    EXPECT_EQ(c.help, got.help) << c.code;
    EXPECT_NEAR(static_cast<double>(c.result), static_cast<double>(got.result), 1E-15) << c.code;
  }
}

TEST_F(EvaluatorTest, ArithmeticAndPowers) {
  ExpectCases(
      {
          {"2 3 + 4 *", 20, 0, 0},
          {"7 2 - 10 /", 0.5, 0, 0},
          {"3 neg", -3, 0, 0},
          {"2 10 ^", 1024, 0, 0},
          {"2 neg 3 ^", -8, 0, 0},
          {"2 neg 2 neg ^", 0.25, 0, 0},
          {"0 0 ^", 1, 0, 0},
          {"0 2 ^", 0, 0, 0},
          // the power's result is 0, but the error ends the walk with 1.0
          {"0 1 neg ^", 1, 4, 0},
          {"8 neg 1 3 / ^", -999, 5, 388},
          {"x 3 0 / =", -999, 4, 388},
      },
      [&](const std::string& c) { return Run(c); });
}

TEST_F(EvaluatorTest, LargeWholePowerOfNegativeBaseIsExact) {
  // A loop of that length would never end; the value is still exact.
  EXPECT_EQ(1, Run("1 neg 1E15 ^").result);
  EXPECT_EQ(-1, Run("1 neg 1E15 1 + ^").result);
}

TEST_F(EvaluatorTest, AngleMarksFollowTheUnitSystem) {
  EXPECT_EQ(30, Run("30 deg").result);  // degrees mode: already in the angle unit
  EXPECT_NEAR(static_cast<double>(180 / 3.14159265359L), static_cast<double>(Run("1 rad").result),
              1E-12);
  UseRadians();
  EXPECT_NEAR(0.5235987755983L, Run("30 deg").result, 1E-13L);
  EXPECT_EQ(2, Run("2 rad").result);
}

TEST_F(EvaluatorTest, FinalDivisionScalesTheResidual) {
  code_.Set("a", 2);
  code_.Set("b", 6);
  code_.Set("c", 4);
  Outcome got = Run("a b c / =");
  EXPECT_EQ(2, got.result);  // (2 - 1.5) * 4
  EXPECT_EQ(6, last_->LHS);
  EXPECT_NEAR(2.0L / 6, last_->RelRes, 1E-18L);

  FormatInfo.DontEnhanceConvergence = true;
  got = Run("a b c / =");
  EXPECT_EQ(0.5, got.result);
  EXPECT_EQ(1.5, last_->LHS);

  // Only a division compared by the final "=" is scaled.
  FormatInfo.DontEnhanceConvergence = false;
  EXPECT_EQ(0.5, Run("a b c / 1 * =").result);
  // ... and only in block equations.
  EXPECT_EQ(0.5, Run("a b c / =", 1).result);
}

TEST_F(EvaluatorTest, LhsAndRelativeResidual) {
  code_.Set("x", 5);
  Run("2 0 x * =");
  EXPECT_EQ(NeutralLHS, last_->LHS);
  EXPECT_EQ(1.0000000000011L, last_->LHS);

  // LHS 3 and a residual of -3: a quotient of exactly 1 gives the residual itself.
  const Outcome got = Run("0 x 2 - =");
  EXPECT_EQ(-3, got.result);
  EXPECT_EQ(3, last_->LHS);
  EXPECT_EQ(-3, last_->RelRes);

  // A zero right side takes the first term of a sum on the left.
  code_.Set("y", -5);
  EXPECT_EQ(-2, Run("y 3 + 0 =").result);
  EXPECT_EQ(5, last_->LHS);
  EXPECT_EQ(-0.4L, last_->RelRes);
  DirectEvaluation = true;
  Run("y 3 + 0 =");
  EXPECT_EQ(NeutralLHS, last_->LHS);
}

TEST_F(EvaluatorTest, RelativeResidualOfTinyLhs) {
  code_.Set("t", -1E-25L);
  Run("0 t =");  // LHS -1E-25, not above 1E-20 and not positive: the residual
  EXPECT_EQ(1E-25L, last_->RelRes);
  code_.Set("t", 1E-25L);
  Run("t 1E-35 + t =");  // residual small against the tolerance: not divided
  EXPECT_NEAR(1E-35L, last_->RelRes, 1E-40L);
  Run("1 t =");  // residual large against the tolerance: divided
  EXPECT_NEAR(1E25L, last_->RelRes, 1E7L);
}

TEST_F(EvaluatorTest, RelationalTest) {
  code_.Set("a", 1);
  struct RelCase {
    int sub;
    Extended left, right, expected;
  };
  const RelCase cases[] = {
      {1, 1, 2, 1},          {1, 2, 1, 0},          {2, 2, 1, 1},      {3, 2, 2, 1},
      {4, 1, 2, 0},          {5, 1, 1 + 1E-12L, 1}, {5, 1, 1.001L, 0}, {6, 1, 1.001L, 1},
      {6, 1, 1 + 1E-12L, 0}, {5, 0, 1E-11L, 1},     {5, 0, 1E-9L, 0},  {7, 1, 1, 1},
      {7, 1, 0, 0},          {8, 0, 1, 1},          {8, 0, 0, 0},      {0, 3, 4, 0},
      {42, 3, 4, 42},
  };
  for (const RelCase& c : cases) {
    code_.Set("l", c.left);
    code_.Set("r", c.right);
    const Outcome got = Run(std::to_string(c.sub) + " l r rel");
    EXPECT_EQ(0, got.error) << c.sub;
    EXPECT_EQ(c.expected, got.result)
        << c.sub << " " << static_cast<double>(c.left) << " " << static_cast<double>(c.right);
  }
}

TEST_F(EvaluatorTest, RelationalErrors) {
  ExpectCases(
      {
          {"7 1 2 rel", -999, 380, 176},
          {"8 1.6 0 rel", -999, 380, 176},
          {"1 2 rel", -999, 89, 150},
      },
      [&](const std::string& c) { return Run(c); });
}

TEST_F(EvaluatorTest, StackLimits) {
  std::string pushes;
  for (int n = 0; n < 2010; ++n) pushes += "1 ";
  std::string sums;
  for (int n = 0; n < 2009; ++n) sums += "+ ";
  EXPECT_EQ(2010, Run(pushes + sums).result);

  Outcome got = Run(pushes + "1");
  EXPECT_EQ(267, got.error);
  EXPECT_EQ(0, got.help);
  EXPECT_EQ(-999, got.result);

  // A variable that overflows lets the walk stop at the next element.
  ErrorState = 0;
  got = Run(pushes + "x");
  EXPECT_EQ(267, got.error);
  EXPECT_EQ(231, got.help);
  EXPECT_EQ(1, got.result);
}

TEST_F(EvaluatorTest, MalformedCodeIsASyntaxError) {
  ExpectCases(
      {
          {"1 2", 1, 9, 0},
          {"+", 1, 9, 0},
          {"1 *", 1, 9, 0},
          {"", 1, 9, 0},
          {"x 1 = 2 =", 1, 13, 0},
      },
      [&](const std::string& c) { return Run(c); });
}

TEST_F(EvaluatorTest, OperandsAndInertElements) {
  TableRunNumber = 3;
  LoopCounter = 7;
  ExpectCases(
      {
          {"#-6", 3, 0, 0},
          {"#-9", 7, 0, 0},
          {"#-31", 96, 0, 0},
          {"#-8", 0, 0, 0},
          {"2 3 #4 +", 5, 0, 0},  // argument separator
          {"#-4 #0 #-11 2 #150 #205 #224", 2, 0, 0},
          {"1 #-21 2 +", 1, 0, 0},  // end of the evaluated code
      },
      [&](const std::string& c) { return Run(c); });

  EquationRec& eq = code_.Equation("#-5 #-5 +");
  eq.StrArray = {4, 6};
  EXPECT_EQ(10, EvaluateEquation(&eq, 0));
}

TEST_F(EvaluatorTest, CallsGoToTheDispatcher) {
  // Without an evaluation for the code (no table functions yet) the function is undefined.
  Outcome got = Run("1 #241");
  EXPECT_EQ(9, got.error);
  EXPECT_EQ(1, got.result);

  ErrorState = 0;
  test::RouteCallsTo([](EvaluationFrame& frame, int code) {
    frame.Values[frame.Top] = frame.Values[frame.Top] * 100 + code;
  });
  EXPECT_EQ(425, Run("2 #225").result);
  test::RouteCallsTo([](EvaluationFrame& frame, int) {
    ErrorState = 8;
    frame.EndAtOnce = true;
  });
  EXPECT_EQ(-999, Run("2 #231 1 +").result);
}

// A call sees the stack as the operators before it left it, and the
// operators after it go on from the stack it leaves, deeper or shallower.
TEST_F(EvaluatorTest, CallsAndOperatorsShareTheStack) {
  code_.Set("x", 4);
  test::RouteCallsTo([](EvaluationFrame& frame, int code) {
    if (code == 225) {  // two arguments: their difference, times 10
      frame.Values[frame.Top - 1] = (frame.Values[frame.Top - 1] - frame.Values[frame.Top]) * 10;
      --frame.Top;
    } else {  // pushes 7
      frame.Values[++frame.Top] = 7;
    }
  });
  ExpectCases(
      {
          {"1 x 2 * 3 #225 +", 51, 0, 0},
          {"x #226 * 2 - x =", 22, 0, 0},
          {"x #226 #226 #225 + x /", 1, 0, 0},
          {"2 x #226 / =", 10, 0, 0},  // the quotient compared by "=" scales the residual
          {"9 x 1 + #225 x 2 ^ - 3 =", 21, 0, 0},
      },
      [&](const std::string& c) { return Run(c); });
}

TEST_F(EvaluatorTest, EntryAndExitBookkeeping) {
  EquationRec& eq = code_.Equation("x 1 =");
  eq.Block = 4;
  EXPECT_EQ(-1, EvaluateEquation(&eq, 0));
  EvaluateEquation(&eq, 0);
  EXPECT_EQ(2, eq.CountUse);
  EXPECT_EQ(2, eq.IterationNo);
  EXPECT_EQ(&eq, LastVisibleEquation);
  EXPECT_EQ(&eq, MainBlock->LastEqnHndl);
  EXPECT_EQ(NoEquationBlock, CurrentEquationBlock);
  EXPECT_EQ(0, CurrentRoutine);

  // An error leaves the block number of the failing equation.
  EquationRec& bad = code_.Equation("x 1");
  bad.Block = 5;
  EvaluateEquation(&bad, 0);
  EXPECT_EQ(5, CurrentEquationBlock);
  EXPECT_EQ(&bad, MainBlock->LastEqnHndl);

  // Equations of an outside block are not shown to the user.
  ErrorState = 0;
  MainBlock->isExternal = true;
  EvaluateEquation(&eq, 0);
  EXPECT_EQ(&bad, LastVisibleEquation);
}

TEST_F(EvaluatorTest, RoutineStatements) {
  auto* routine = new UserFunctionRec;
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));
  auto* param = new ParRec;
  param->ParVarNo = 1;
  param->Value = 7;
  routine->FirstParHndl = param;

  EquationRec& statement = code_.Equation("#-3 #1 2 -");
  EXPECT_EQ(5, EvaluateEquation(&statement, 1));
  EXPECT_EQ(1, CurrentRoutine);
  EXPECT_EQ(&statement, LastVisibleEquation);
  EXPECT_EQ(&statement, MainBlock->LastEqnHndl);

  // The lines of a library routine are never pointed to, even on an error.
  routine->FromLibrary = true;
  EquationRec& hidden = code_.Equation("#-3 #1 2");
  EXPECT_EQ(1, EvaluateEquation(&hidden, 1));
  EXPECT_EQ(9, ErrorState);
  EXPECT_EQ(&statement, LastVisibleEquation);
  EXPECT_EQ(&statement, MainBlock->LastEqnHndl);
}

TEST_F(EvaluatorTest, TracebackFollowsTheEvaluations) {
  auto* routine = new UserFunctionRec;
  routine->CallCount = 4;
  UserFunctions.Replace(2, std::unique_ptr<UserFunctionRec>(routine));
  EquationRec& main = code_.Equation("x 1 =");
  EquationRec& statement = code_.Equation("x 1 -");

  EvaluateEquation(&main, 0);
  ASSERT_EQ(1u, CallStack.size());
  EXPECT_EQ(MainBlock, CallStack[0].Block);
  EXPECT_EQ(&main, CallStack[0].Equation);

  // A routine called from the main program goes on top; its statements
  // count the routine's calls.
  EvaluateEquation(&statement, 2);
  ASSERT_EQ(2u, CallStack.size());
  EXPECT_EQ(2, CallStack[0].RoutineNo);
  EXPECT_EQ(4, CallStack[0].CallCount);
  EXPECT_EQ(4, statement.IterationNo);
  EXPECT_EQ(&main, CallStack[1].Equation);

  // Back in the main program: the routine's call has returned.
  EquationRec& next = code_.Equation("x 2 =");
  EvaluateEquation(&next, 0);
  ASSERT_EQ(1u, CallStack.size());
  EXPECT_EQ(&next, CallStack[0].Equation);
}

TEST(CallStack, TooManyEntriesEmptyTheList) {
  for (std::size_t n = 0; n <= MaxCallStackEntries; ++n) PushCallStack(MainBlock, 1, 0, nullptr);
  EXPECT_EQ(MaxCallStackEntries + 1, CallStack.size());
  PushCallStack(MainBlock, 2, 0, nullptr);
  ASSERT_EQ(1u, CallStack.size());
  EXPECT_EQ(2, CallStack[0].RoutineNo);
}

TEST_F(EvaluatorTest, WarningStateDoesNotStopTheWalk) {
  EquationRec& eq = code_.Equation("5 2 =");
  ErrorState = -1;
  EXPECT_EQ(3, EvaluateEquation(&eq, 0));
  EXPECT_EQ(-1, ErrorState);
  EXPECT_EQ(&eq, WarningEquation);

  // The equation that left the warning clears it when evaluated again.
  EXPECT_EQ(3, EvaluateEquation(&eq, 0));
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(nullptr, WarningEquation);
}

TEST_F(EvaluatorTest, UserStopEndsTheEvaluation) {
  test::FakeUI().interruptAfterPolls = 0;
  const Outcome got = Run("1 1 =");
  EXPECT_EQ(ErrUserCancelled, got.error);
  EXPECT_EQ(1, got.result);
}

// Complex mode: each variable is pushed as its real part followed by its
// imaginary part.
class ComplexEvaluatorTest : public EvaluatorTest {
 protected:
  void SetUp() override { MainBlock->doComplex = true; }
};

TEST_F(ComplexEvaluatorTest, Arithmetic) {
  ExpectCases(
      {
          {"1 2 i * + 3 4 i * + *", -5, 0, 0},
          {"1 2 i * + 3 4 i * + /", 0.44L, 0, 0},
          {"i 2 ^", -1, 0, 0},
          {"0 2 ^", 0, 0, 0},
          {"i neg i *", 1, 0, 0},
          {"3 4 i * + 0 0 i * + /", -999, 4, 388},
      },
      [&](const std::string& c) { return Run(c); });
}

TEST_F(ComplexEvaluatorTest, RealAndImaginaryResiduals) {
  code_.Set("zr", -5);
  code_.Set("zi", 11);
  const char* equation = "zr im:zi 1 2 i * + 3 4 i * + * =";
  EquationRec& real = code_.Equation(equation);
  EXPECT_EQ(0, EvaluateEquation(&real, 0));
  EXPECT_EQ(-5, real.LHS);

  EquationRec& imag = code_.Equation(equation);
  imag.EType = imagPart;
  EXPECT_EQ(1, EvaluateEquation(&imag, 0));  // (-5 + 11i) - (-5 + 10i)
  EXPECT_EQ(10, imag.LHS);
  EXPECT_EQ(0.1L, imag.RelRes);
  EXPECT_EQ(0, ErrorState);
}

TEST_F(ComplexEvaluatorTest, RealOnlyOperandsKeepTheirOwnImaginarySlot) {
  // x_r alone and a real quantity such as TABLERUN# carry no imaginary part of
  // their own; the imaginary part of w that follows must stay with w.
  code_.Set("xr", 2);
  code_.Set("wr", 3);
  code_.Set("wi", 4);
  code_.Set("zr", 6);
  code_.Set("zi", 8);
  TableRunNumber = 2;
  for (const char* equation :
       {"zr im:zi xr wr im:wi * =", "zr im:zi #-6 wr im:wi * =", "zr im:zi wr im:wi xr * ="}) {
    EquationRec& real = code_.Equation(equation);
    EXPECT_EQ(0, EvaluateEquation(&real, 0)) << equation;
    EquationRec& imag = code_.Equation(equation);
    imag.EType = imagPart;
    EXPECT_EQ(0, EvaluateEquation(&imag, 0)) << equation;  // (6 + 8i) - 2 (3 + 4i)
    EXPECT_EQ(0, ErrorState) << equation;
  }
  // An imaginary part alone is the number 0 + 8i: (0 + 8i) - (6 + 0i).
  EXPECT_EQ(-6, Run("im:zi 6 =").result);
}

TEST_F(ComplexEvaluatorTest, ImaginaryPartAloneOnTheLeft) {
  code_.Set("zi", 4);
  EquationRec& eq = code_.Equation("im:zi 3 =");
  eq.EType = imagPart;
  eq.ImagonLeft = true;
  EXPECT_EQ(1, EvaluateEquation(&eq, 0));
  EXPECT_EQ(0, ErrorState);
}

TEST_F(ComplexEvaluatorTest, DeepRealStackCannotBeBalanced) {
  std::string pushes;
  for (int n = 0; n < 130; ++n) pushes += "#-6 ";
  const Outcome got = Run(pushes + "+");
  EXPECT_EQ(267, got.error);
  EXPECT_EQ(-999, got.result);
}

TEST_F(ComplexEvaluatorTest, RoutinesComputeInRealMode) {
  // The imaginary unit pushes 0 on the value stack: (1 + 0) * (3 + 0).
  EXPECT_EQ(3, Run("1 2 i * + 3 4 i * + *", 1).result);
}

}  // namespace
}  // namespace zol
