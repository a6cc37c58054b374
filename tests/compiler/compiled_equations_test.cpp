// The evaluator on code as the compiler writes it for equation text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"

namespace zol {
namespace {

using test::Compile;

// ASSERT_GT leaves this helper before a missing name can be used as an index. It ends the helper
// alone, and the calling test runs on.
void SetVar(const std::string& name, Extended value) {
  const std::int32_t n = FindVariable(name);
  ASSERT_GT(n, 0) << name;
  MainBlock->Variable[n]->Value = value;
}

// Gives every variable of the equation's code the value 0.
void ZeroVariables(const EquationRec& eq) {
  // The codes -2 and -12 are followed by a variable's index. The ++i fetches that index and also
  // keeps it from being read as a code, and the loop bound makes sure that it exists.
  for (int i = 0; i + 1 < eq.NPols; ++i) {
    if (eq.PolArray[i] == -2 || eq.PolArray[i] == -12) {
      MainBlock->Variable[eq.PolArray[++i]]->Value = 0;
    }
  }
}

struct Evaluated {
  Extended result;
  int error;
  int help;
};

// Compiles the equation and evaluates it as a block equation.
Evaluated Evaluate(const std::string& equation) {
  EXPECT_TRUE(Compile(equation)) << equation << ": error " << ErrorState;
  const Extended result = EvaluateEquation(CurrentEquation, 0);
  return {result, ErrorState, ErrorHelpContext};
}

// Powers group from the left, so 2^3^2 is 8^2 = 64 and the residual is -64. A failed operation
// gives -999 with help 388 for 3/0 and (-8)^(1/3), while 0^(-1) leaves error 4 with a residual of
// 1 and no help context.
TEST(CompiledEquations, Operators) {
  struct Case {
    const char* text;
    Extended result;
    int error;
    int help;
  };
  // y is 0, so the residual of "y = e" is -e.
  const Case cases[] = {
      {"x = 3/0", -999, 4, 388}, {"y = (-8)^(1/3)", -999, 5, 388},
      {"y = (-2)^3", 8, 0, 0},   {"y = (-2)^(-2)", -0.25L, 0, 0},
      {"y = 0^0", -1, 0, 0},     {"y = 0^(-1)", 1, 4, 0},
      {"y = -2^2", 4, 0, 0},  // the unary minus binds looser than "^"
      {"y = 2^3^2", -64, 0, 0},  {"y = 10 - 4 - 3", -3, 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Compile(c.text)) << c.text;
    ZeroVariables(*CurrentEquation);
    const Extended result = EvaluateEquation(CurrentEquation, 0);
    const Evaluated got{result, ErrorState, ErrorHelpContext};
    EXPECT_EQ(c.error, got.error) << c.text;
    EXPECT_EQ(c.help, got.help) << c.text;
    // The tolerance grows with the expected value, and the added 1 keeps it above zero for small
    // results.
    EXPECT_NEAR(c.result, got.result, 1E-15L * (1 + std::fabs(c.result))) << c.text;
  }
}

TEST(CompiledEquations, ResidualForms) {
  ASSERT_TRUE(Compile("a = b/c"));
  EquationRec* quotient = CurrentEquation;
  SetVar("a", 2);
  SetVar("b", 6);
  SetVar("c", 4);
  // The quotient is multiplied out: a*c - b = 2*4 - 6 = 2.
  EXPECT_EQ(2, EvaluateEquation(quotient, 0));
  EXPECT_EQ(6, quotient->LHS);
  // With this flag the equation is taken as written: 2 - 6/4 = 0.5.
  FormatInfo.DontEnhanceConvergence = true;
  EXPECT_EQ(0.5, EvaluateEquation(quotient, 0));

  ASSERT_TRUE(Compile("2 = 0*x"));
  EvaluateEquation(CurrentEquation, 0);
  EXPECT_EQ(1.0000000000011L, CurrentEquation->LHS);

  ASSERT_TRUE(Compile("0 = x - 2"));
  SetVar("x", 5);
  EXPECT_EQ(-3, EvaluateEquation(CurrentEquation, 0));
  // With 0 on the left side the relative residual is the plain one: 0 - (5 - 2) = -3.
  EXPECT_EQ(-3, CurrentEquation->RelRes);
}

TEST(CompiledEquations, AngleMarks) {
  EXPECT_FALSE(Compile("y = 30DEG"));
  EXPECT_EQ(376, ErrorState);
  // The blank before DEG changes the error from 376 to 9.
  EXPECT_FALSE(Compile("y = 30 DEG"));
  EXPECT_EQ(9, ErrorState);

  MainBlock->doComplex = true;
  ASSERT_TRUE(Compile("y = 30DEG"));
  EquationRec* angle = CurrentEquation;
  ZeroVariables(*angle);
  EXPECT_EQ(-30, EvaluateEquation(angle, 0));  // degrees mode: y = 0 against 30
  // The equation is not compiled again, so the angle unit is applied during evaluation: 30 degrees
  // become pi/6 = 0.5236 radians.
  UnitSettings.Trig = Radians;
  UnitSettings.RDConv = 1;
  EXPECT_NEAR(-0.5235987755983L, EvaluateEquation(angle, 0), 1E-13L);
}

TEST(CompiledEquations, ComplexDivisionByZero) {
  MainBlock->doComplex = true;
  // Both parts of the divisor are zero, which ends like the real 3/0: error 4 and -999.
  const Evaluated got = Evaluate("z = (3+4*j)/(0+0*j)");
  EXPECT_EQ(4, got.error);
  EXPECT_EQ(-999, got.result);
}

}  // namespace
}  // namespace zol
