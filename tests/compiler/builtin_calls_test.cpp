// What a built-in call leaves beside its code: the list-call record and the
// index-form record of SUM and PRODUCT.  (The code itself is in the
// statement golden file.)
#include <gtest/gtest.h>

#include <string>

#include "compiler/builtin_families.h"
#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/charsets.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using test::Compile;

TEST(BuiltinCalls, ListCallLeavesARecordOnTheEquation) {
  Compile("y = max(a, b) + min(X[1..3])");
  ASSERT_EQ(0, ErrorState);
  const FunctionRefRec* first = CurrentEquation->FirstNArgFuncRefHndl;
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(-3, first->theFuncNo);
  EXPECT_EQ("MAX", first->FuncName);
  ASSERT_NE(nullptr, first->next);
  EXPECT_EQ("MIN", first->next->FuncName);
  EXPECT_EQ(nullptr, first->next->next);
}

// The record counts the values of each argument: a range gives one per
// element, an empty range none.
TEST(BuiltinCalls, ListCallRecordCountsTheValuesOfEachArgument) {
  Compile("y = max(a, X[1..3], X[2..1], b)");
  ASSERT_EQ(0, ErrorState);
  const FunctionRefRec& record = *CurrentEquation->FirstNArgFuncRefHndl;
  ASSERT_EQ(4, record.NActualArgs);
  EXPECT_EQ(1, record.ArgCount[1]);
  EXPECT_EQ(3, record.ArgCount[2]);
  EXPECT_EQ(0, record.ArgCount[3]);
  EXPECT_EQ(1, record.ArgCount[4]);
}

TEST(BuiltinCalls, IndexFormKeepsItsTermsAndShowsKnownLimits) {
  Compile("N = 5");
  Compile("y = sum(X[i], i=1, N) + product(Z[j], j=2, 3)");
  ASSERT_EQ(0, ErrorState);
  const SumProdInfoRec* sum = CurrentEquation->FirstSumProdInfo;
  ASSERT_NE(nullptr, sum);
  EXPECT_EQ("X[i]", sum->Term);
  EXPECT_EQ("1", sum->FirstS);
  EXPECT_EQ("N", sum->LastS);
  EXPECT_EQ("i", sum->Index);
  ASSERT_NE(nullptr, sum->next);
  EXPECT_EQ("Z[j]", sum->next->Term);
  // The limit's name shows its value; such a text is never reused.
  EXPECT_EQ("~y=sum(X[i],i=1,5)+product(Z[j],j=2,3)", CurrentEquation->PEqn);
}

TEST(BuiltinCalls, ArgumentCountErrorsCarryTheirTextsAndHelp) {
  struct Case {
    const char* equation;
    int error;
    int help;
    const char* text;  // nullptr: the message has no parameters to check
  };
  const Case cases[] = {
      {"y = sin(x, 2)", 312, 118, "The sin function should have 1 argument(s)."},
      {"y = lookup(1)", 164, 110, nullptr},
      {"y = lookupcol('T', 1, 2, 3)", 165, 111, nullptr},
      {"y = lookuprow(1)", 166, 112, nullptr},
      {"y = integral(x, t, 0)", 311, 0, nullptr},
  };
  for (const Case& c : cases) {
    ErrorHelpContext = 0;
    Compile(c.equation);
    EXPECT_EQ(c.error, ErrorState) << c.equation;
    if (c.help) {
      EXPECT_EQ(c.help, ErrorHelpContext) << c.equation;
    }
    if (c.text) {
      EXPECT_EQ(c.text, GetMessageText(ErrorState)) << c.equation;
    }
  }
}

TEST(BuiltinCalls, ARangeInsideARoutineTakesItsLimitsFromLocals) {
  test::EnterFunction();
  auto* n = new ParRec;
  n->Name = "n";
  n->UCName = "N";
  n->Value = 4;
  n->ParVarNo = 2;
  n->InUse = -1;
  UserFunctions[1]->FirstParHndl->next = n;
  struct Case {
    const char* equation;
    int count;
  };
  const Case cases[] = {
      {"y := max(X[1..n])", 4},
      {"y := max(X[2..n-1])", 2},  // every name of a bound, not only a bound that is one name
      {"y := max(X[n-2..n])", 3},
      {"y := max(X[1..2*n])", 8},
  };
  for (const Case& c : cases) {
    Compile(c.equation);
    ASSERT_EQ(0, ErrorState) << c.equation;
    // The elements become locals of their own, after y.
    int elements = -1;
    for (int k = 0; k + 1 < CurrentEquation->NPols; ++k) {
      if (CurrentEquation->PolArray[k] == -3) elements += 1;
    }
    EXPECT_EQ(c.count, elements) << c.equation;
  }
}

TEST(BuiltinCalls, RandomMakesTheModelRunDependent) {
  Compile("y = random(0, 1)");
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ('~', CurrentEquation->PEqn[0]);
  EXPECT_TRUE(RecompileEachRun);
}

TEST(BuiltinCalls, DecimalCommaSeparatesInsertedArguments) {
  SetLanguageCharacters(',');
  FormatInfo.DontEnhanceConvergence = true;
  struct Case {
    const char* equation;
    Extended value;
  };
  const Case cases[] = {
      {"y = max(2,5; 7)", 7},
      {"y = sum(k^2; k=1; 3)", 14},
      {"y = product(a; b)", 0},
      {"y = mod(7; 3) + unitsystem('SI')", 2},
  };
  for (const Case& c : cases) {
    Compile(c.equation);
    ASSERT_EQ(0, ErrorState) << c.equation;
    for (int n = 1; n <= MainBlock->NVars; ++n) MainBlock->Variable[n]->Value = 0;
    EXPECT_NEAR(static_cast<double>(-c.value),
                static_cast<double>(EvaluateEquation(CurrentEquation, 0)), 1E-12)
        << c.equation;
  }
  Compile("y = random(0; 5)");
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(99999, CurrentEquation->ConArray[3]);
  SetLanguageCharacters('.');
}

// A family from a folder above registers its names in one place: ERF gets an
// argument compiler and an evaluator of the test's own.
TEST(BuiltinCalls, AFamilyRegistersItsArgumentCompilerAndEvaluator) {
  static int compiled = 0;
  // ERF's own evaluator, looked up first so that the solver's families are
  // registered before the test's row replaces it; put back at the end.
  const BuiltinEvaluator erf = FindBuiltinEvaluator(247, 8);
  const BuiltinFamilyRow rows[] = {{"ERF",
                                    [](BuiltinCallText& call) { compiled += call.Scan.Count; },
                                    [](BuiltinCall& call) { call.Result(1, 2 * call.Arg(0)); }}};
  RegisterBuiltinFamily(rows);
  FormatInfo.DontEnhanceConvergence = true;
  Compile("y = erf(3) + abs(-1)");
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(1, compiled);
  for (int n = 1; n <= MainBlock->NVars; ++n) MainBlock->Variable[n]->Value = 0;
  EXPECT_EQ(-7, EvaluateEquation(CurrentEquation, 0));

  // Taken back: ERF is unknown to the evaluator again.
  const BuiltinFamilyRow none[] = {{"ERF", nullptr, nullptr}};
  RegisterBuiltinFamily(none);
  const BuiltinEvaluatorRow noEvaluator[] = {{"ERF", nullptr}};
  RegisterBuiltinEvaluators(noEvaluator);
  Compile("y = erf(3)");
  ASSERT_EQ(0, ErrorState);
  EvaluateEquation(CurrentEquation, 0);
  EXPECT_EQ(9, ErrorState);
  EXPECT_EQ(1, compiled);
  const BuiltinEvaluatorRow restored[] = {{"ERF", erf}};
  RegisterBuiltinEvaluators(restored);
}

}  // namespace
}  // namespace zol
