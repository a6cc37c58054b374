/*
 * Evaluates hand-built code for the function first with no propagation running, then with one of
 * the two propagation flags on, checking the answer, the error state and the UncertaintyOfUsed
 * mark.
 */
#include "solver/uncertainty_of.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/program_flags.h"
#include "solver/evaluator.h"
#include "solver/single_unknown.h"
#include "tests/solver/code_builder.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// UNCERTAINTYOF(X) as compiled: sub-code 5, X, X's number, code 249.
TEST(UncertaintyOfFunction, AnswersOnlyDuringAPropagation) {
  test::CodeBuilder code;
  VariableRec& x = code.Var("X");
  x.Value = 4;
  x.Uncertainty = 0.1L;
  const std::string number = std::to_string(code.VarNo("X"));
  const auto run = [&code](const std::string& text) {
    ErrorState = 0;
    return EvaluateEquation(&code.Equation(text), 0);
  };
  EXPECT_EQ(run("5 X " + number + " #249"), 0);
  EXPECT_FALSE(UncertaintyOfUsed);

  struct Case {
    bool table, relative;
    std::string varNo;
    Extended uncertainty, expected;
  };
  // A relative uncertainty is scaled by X's value, so 0.1 of 4 gives 0.4; an unset uncertainty and
  // the variable numbers 9999 and 0 give 0 without an error.
  const Case cases[] = {
      {false, false, number, 0.1L, 0.1L}, {true, false, number, 0.1L, 0.1L},
      {false, true, number, 0.1L, 0.4L},  {false, false, number, UnsetValue, 0},
      {false, false, "9999", 0.1L, 0},    {false, false, "0", 0.1L, 0},
  };
  for (const Case& c : cases) {
    UncertaintyActive = !c.table;
    UncertaintyTableRun = c.table;
    // Cleared for each case, since a mark left by the case before would satisfy the check below.
    UncertaintyOfUsed = false;
    x.RelativeUC = c.relative;
    x.Uncertainty = c.uncertainty;
    EXPECT_NEAR(run("5 X " + c.varNo + " #249"), c.expected, 1E-18L) << c.varNo;
    EXPECT_EQ(ErrorState, 0);
    EXPECT_TRUE(UncertaintyOfUsed);
  }
}

}  // namespace
}  // namespace zol
