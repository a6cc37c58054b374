// INTEGRAL calls as they compile: the term each call leaves on its equation,
// the integral record of its variable, and the errors of bad calls.  (The
// rewritten code is in the statement golden file.)
#include "compiler/integral_arguments.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/integral_term.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "core/windows/parametric_table_window.h"
#include "tests/support/compile_statement.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

using test::Compile;

// The name must already exist in MainBlock, since the result of FindVariable is used directly as
// the index.
const VariableRec& MainBlockVariable(const std::string& name) {
  return *MainBlock->Variable[FindVariable(name)];
}

// Searches the numbers of the variables that the equations refer to; the list counts from 1 to
// NVarRefNo. An integration variable with limits must be missing from it, or it would be counted
// as an unknown.
bool Referenced(const std::string& name) {
  const std::int32_t n = FindVariable(name);
  for (int k = 1; k <= MainBlock->NVarRefNo; ++k)
    if (MainBlock->VarRefNo[k] == n) return true;
  return false;
}

TEST(IntegralArguments, TheLimitsFormFixesItsVariableAndStep) {
  struct Case {
    const char* equation;
    Extended fixedStep;
    bool autoStep;
    bool relativeStep;
    Extended stepFraction;  // 0: SmallestStep
    Extended guess;
  };
  // A negative FixedStep selects the automatic step, and a positive one becomes the StepFraction,
  // as 0.01 does in the second case. A fifth argument overrides both: the step is neither
  // automatic nor relative, and StepFraction is -999. The guess for t is the lower limit when its
  // value is known at compile time, so a gives 2, while the unknown b leaves the guess at 1.
  const Case cases[] = {
      {"y = INTEGRAL(t^2, t, 0, 10)", -0.004L, true, true, 0, 0},
      {"y = INTEGRAL(t^2, t, 0, 10)", 0.01L, false, true, 0.01L, 0},
      {"y = INTEGRAL(t^2, t, 0, 10, 0.5)", -0.004L, false, false, -999, 0},
      {"y = INTEGRAL(t^2, t, -1.5, 10)", -0.004L, true, true, 0, -1.5L},
      {"y = INTEGRAL(t^2, t, a, 10)", -0.004L, true, true, 0, 2},  // a is known
      {"y = INTEGRAL(t^2, t, b, 10)", -0.004L, true, true, 0, 1},  // b is not: no guess
  };
  for (const Case& c : cases) {
    // Each case starts from an empty model, so its record is number 1 and t carries no guess over
    // from the case before.
    ResetAllGlobalState();
    IntegralStepSettings.FixedStep = c.fixedStep;
    // Compiled first so that a has its value when a call uses it as the lower limit.
    ASSERT_TRUE(Compile("a = 2"));
    ASSERT_TRUE(Compile(c.equation)) << c.equation << ": " << GetMessageText(ErrorState);
    const IntegralTerm* term = CurrentEquation->FirstIntegral;
    ASSERT_NE(nullptr, term);
    EXPECT_EQ(88881, term->TermNo);
    EXPECT_EQ(FindVariable("t"), term->VarNo);
    EXPECT_FALSE(term->TableForm);
    EXPECT_EQ(c.autoStep, term->AutoStep) << c.equation;
    EXPECT_EQ(nullptr, term->Next);
    ASSERT_EQ(1, term->InfoIndex);
    ASSERT_EQ(1, MainBlock->NEqnIntegralVars);
    const IntegralInfoRec& record = MainBlock->IntegralInfo[1];
    EXPECT_EQ(term->VarNo, record.IntVarNo);
    EXPECT_EQ(c.relativeStep, record.RelativeStep) << c.equation;
    EXPECT_EQ(c.stepFraction == 0 ? IntegralStepSettings.SmallestStep : c.stepFraction,
              record.StepFraction)
        << c.equation;
    EXPECT_FALSE(record.OutsideMain);
    EXPECT_EQ(c.guess, MainBlockVariable("t").Guess) << c.equation;
    // -3 marks t as an integration variable, which keeps it out of the unknowns checked next.
    EXPECT_EQ(-3, MainBlockVariable("t").InUse);
    EXPECT_FALSE(Referenced("t"));
    EXPECT_TRUE(Referenced("y"));
    EXPECT_TRUE(CurrentEquation->CallsFunction);
    EXPECT_EQ('~', CurrentEquation->PEqn[0]);  // never taken over by the next compile
  }
}

TEST(IntegralArguments, FurtherTermsAreNumberedOnAndShareTheirVariablesRecord) {
  // Two terms over s and one over t: the s terms share record 1, whose NTerms becomes 2, and t
  // gets record 2.
  ASSERT_TRUE(Compile("y = INTEGRAL(t, s, 0, 1) + INTEGRAL(s, s, 0, 1) + INTEGRAL(t, t, 0, 2)"));
  const IntegralTerm* first = CurrentEquation->FirstIntegral;
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, first->Next);
  ASSERT_NE(nullptr, first->Next->Next);
  const IntegralTerm* third = first->Next->Next;
  EXPECT_EQ(88882, first->Next->TermNo);
  EXPECT_EQ(88883, third->TermNo);
  EXPECT_EQ(1, first->InfoIndex);
  EXPECT_EQ(1, first->Next->InfoIndex);
  EXPECT_EQ(2, third->InfoIndex);  // t's own record, not the last one counted
  EXPECT_EQ(2, first->Next->Index);
  EXPECT_EQ(2, MainBlock->IntegralInfo[1].NTerms);

  // The constants that hold the variables' numbers: after the sub-code and
  // the integrand's constants, if any.
  EXPECT_EQ(1, first->VarNoConstant);
  // No integrand here holds a constant, so each call takes up six constants and the positions run
  // 1, 7, 13.
  EXPECT_EQ(7, first->Next->VarNoConstant);
  EXPECT_EQ(13, third->VarNoConstant);
  EXPECT_EQ(FindVariable("t"), CurrentEquation->ConArray[third->VarNoConstant]);
}

TEST(IntegralArguments, TheVariablesConstantIsFoundBehindConstantsAndCalls) {
  // The outer call comes first in the term list although the inner one lies inside its integrand.
  // The factors 2 and 3 and the call of sin shift the constants, so the test looks up each
  // position instead of expecting fixed numbers. The term's number follows directly after the
  // variable's number.
  ASSERT_TRUE(Compile("y = 2*INTEGRAL(3*sin(t) + INTEGRAL(s, s, 0, 1), t, 0, 1)"));
  const IntegralTerm& outer = *CurrentEquation->FirstIntegral;
  const IntegralTerm& inner = *outer.Next;
  EXPECT_EQ(FindVariable("t"), CurrentEquation->ConArray[outer.VarNoConstant]);
  EXPECT_EQ(FindVariable("s"), CurrentEquation->ConArray[inner.VarNoConstant]);
  EXPECT_EQ(outer.TermNo, CurrentEquation->ConArray[outer.VarNoConstant + 1]);
  EXPECT_EQ(inner.TermNo, CurrentEquation->ConArray[inner.VarNoConstant + 1]);
}

TEST(IntegralArguments, AnIntegralInAModuleMarksItsRecordOutsideMain) {
  test::CheckLines({"MODULE M(a : b)", "b = INTEGRAL(a*t, t, 0, 1)", "END"});
  // The record belongs to the module's own block, so it is looked up there and not in MainBlock.
  const BlockRec& m = test::BlockNamed("M");
  ASSERT_EQ(1, m.NEqnIntegralVars);
  EXPECT_TRUE(m.IntegralInfo[1].OutsideMain);
}

// Stands in for the Parametric Table: only tVar has a column, number 3, and 0 means that a
// variable has none.
struct ParametricColumns : ParametricTableWindow {
  std::int32_t VariableColumn(std::int32_t varNo) override { return varNo == tVar ? 3 : 0; }
  std::int32_t tVar = 0;
};

TEST(IntegralArguments, TheTableFormTakesItsVariablesColumn) {
  ParametricColumns table;
  // Creates t, so that its number is known to the table before the INTEGRAL call asks for its
  // column.
  ASSERT_TRUE(Compile("z = t + q"));
  table.tVar = FindVariable("t");
  SetWindow<ParametricTableWindow>(&table);
  const bool compiled = Compile("y = INTEGRAL(t^2, t)");
  // Unregistered before the assertion, which returns from the test on failure and would leave the
  // window pointer on a destroyed local.
  SetWindow<ParametricTableWindow>(nullptr);
  ASSERT_TRUE(compiled) << GetMessageText(ErrorState);
  const IntegralTerm& term = *CurrentEquation->FirstIntegral;
  EXPECT_TRUE(term.TableForm);
  EXPECT_FALSE(term.AutoStep);
  // Records count from 1, so 0 says that the term has none.
  EXPECT_EQ(0, term.InfoIndex);
  EXPECT_EQ(3, term.Column);
  EXPECT_EQ(0, MainBlock->NEqnIntegralVars);  // the table form has no record
  // In contrast to the form with limits, t stays among the referenced variables.
  EXPECT_TRUE(Referenced("t"));
}

TEST(IntegralArguments, BadCallsGetTheirMessages) {
  struct Case {
    const char* before;  // compiled first; nullptr none
    const char* equation;
    int error;
    const char* text;
  };
  // Error 25 covers a number, an expression and a string variable as second argument. Three
  // arguments fit neither the form with two nor those with four or five, hence 311. Error 71
  // arises because no table gives t a column. Where text is nullptr only the code is compared.
  const Case cases[] = {
      {nullptr, "y = INTEGRAL(f, 3)", 25,
       "The second argument of the integral function must be a variable name. "},
      {nullptr, "y = INTEGRAL(f, 3, 0, 1)", 25, nullptr},
      {nullptr, "y = INTEGRAL(f, t, 0)", 311, "Wrong number of arguments for integral function"},
      {nullptr, "y = INTEGRAL(f, t+1, 0, 1)", 25, nullptr},
      {nullptr, "y = INTEGRAL(t, t$, 0, 1)", 25, nullptr},
      {nullptr, "y = INTEGRAL(, t, 0, 1)", 24,
       "A syntax error in the Integral function was encountered."},
      {nullptr, "y = INTEGRAL( , t)", 24, nullptr},
      {nullptr, "y = INTEGRAL(t, t)", 71,
       "t: The second argument of the integral function must be a variable name with "
       "pre-defined values in the Parametric Table."},
      {"t = 1", "y = INTEGRAL(t^2, t, 0, 1)", 612,
       "Variable t is in use as an integration variable.  It cannot be assigned to a value."},
  };
  for (const Case& c : cases) {
    // Without the reset, the t of one case would still be known in the next, and the value from "t
    // = 1" could reach later calls.
    ResetAllGlobalState();
    if (c.before) {
      ASSERT_TRUE(Compile(c.before));
    }
    ErrorHelpContext = 0;
    // The return value is not needed, since ErrorState tells which error ended the compile.
    Compile(c.equation);
    EXPECT_EQ(c.error, ErrorState) << c.equation;
    if (c.text) {
      EXPECT_EQ(c.text, GetMessageText(ErrorState)) << c.equation;
    }
  }
}

TEST(IntegralArguments, NotInAFunctionAndNoTableFormInAModule) {
  test::EnterFunction();
  Compile("f := INTEGRAL(t, t, 0, 1)");
  EXPECT_EQ(255, ErrorState);
  EXPECT_EQ(107, ErrorHelpContext);
  EXPECT_EQ(
      "An Integral can not be used within a Function or Procedure.  You can use an Integral in a "
      "Module or Subprogram.",
      GetMessageText(ErrorState));

  ErrorState = 0;
  // Leaves the function entered above, so that the module is compiled from the top level and gets
  // its own error, 254, instead of 255.
  CurrentRoutine = 0;
  test::CheckLines({"MODULE M(a : b)", "b = INTEGRAL(a*t, t)", "END"});
  EXPECT_EQ(254, ErrorState);
}

}  // namespace
}  // namespace zol
