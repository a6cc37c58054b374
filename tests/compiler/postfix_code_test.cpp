/*
 * Compiles short statements, or texts already in token form, and checks the records they leave:
 * postfix codes, constants, counts and variable flags. Compile and Convert both leave their result
 * in CurrentEquation, so each check must come before the next statement is compiled. Statements
 * within a test build on one another, since a constant set by one is a known value to those after
 * it. The last group compiles inside a user function, where values go to the function's locals and
 * IF lines link equations into branches.
 */
#include <gtest/gtest.h>

#include "compiler/code_arrays.h"
#include "compiler/comments.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/postfix_code.h"
#include "compiler/statement_compiler.h"
#include "compiler/subscripts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"

namespace zol {
namespace {

// An unknown name is recorded as a failure, and entry 1 stands in for it so that a reference can
// still be returned.
VariableRec& Var(const std::string& name) {
  const std::int32_t n = FindVariable(name);
  EXPECT_GT(n, 0) << name;
  return *MainBlock->Variable[n > 0 ? n : 1];
}

using test::Compile;

std::vector<std::int32_t> Code(const EquationRec& eqn) {
  return {eqn.PolArray.begin(), eqn.PolArray.begin() + eqn.NPols};
}

// Runs the conversion on a text already in tokenised form.
std::vector<std::int32_t> Convert(const std::string& tokenised) {
  // ToPostfix fills CurrentEquation, so a fresh record is made first.
  NewEquationRec("test", 1);
  std::string text = tokenised;
  // ToPostfix consumes its text, hence the local copy. The text must come out empty even when the
  // conversion is refused, as with the 300 parentheses below.
  ToPostfix(text);
  EXPECT_TRUE(text.empty());
  return Code(*CurrentEquation);
}

TEST(CompileTimeAssignment, ConstantEquationsAreSolvedAndNotCounted) {
  Compile("x = 3");
  ASSERT_EQ(0, ErrorState);
  // A constant leaves the system of equations: the equation is skipped, its variable is marked -1
  // in InUse, and neither the equation count nor the variable count goes up.
  EXPECT_TRUE(CurrentEquation->Skip);
  EXPECT_EQ(-32766, CurrentEquation->Block);
  EXPECT_EQ(0, MainBlock->NEqns);
  EXPECT_EQ(-1, Var("x").InUse);
  EXPECT_EQ(3, Var("x").Value);
  EXPECT_EQ(0, MainBlock->NVarRefNo);

  Compile("y = -2.5 [m]");
  EXPECT_EQ(-2.5L, Var("y").Value);
  EXPECT_EQ("m", Var("y").Units);
  Compile("s$ = 'abc'");
  EXPECT_EQ("abc", GetPoolString(static_cast<int>(Var("s$").Value)));

  // Equations that only look like constants stay equations.
  Compile("z = 3 + x");
  // A sum on the right is not folded, even though x is already known. Since x is known it does not
  // count as a variable, which leaves z and w.
  EXPECT_FALSE(CurrentEquation->Skip);
  Compile("2 = w");
  EXPECT_FALSE(CurrentEquation->Skip);
  EXPECT_EQ(2, MainBlock->NEqns);
  EXPECT_EQ(2, MainBlock->NVarRefNo);  // z and w
}

TEST(CompileTimeAssignment, RefusesVariablesAlreadySetAndIntegrationVariables) {
  Compile("x = 3");
  Compile("x = 4");
  // The refused assignment keeps the first value, 3, and stays in the model as an ordinary
  // equation, so it is counted.
  EXPECT_EQ(310, ErrorState);
  EXPECT_EQ("The value of variable x has been previously set.", GetMessageText(310));
  EXPECT_EQ(3, Var("x").Value);
  EXPECT_FALSE(CurrentEquation->Skip);

  Compile("v = u");
  // Registers u as an integration variable by hand; the entries count from 1.
  MainBlock->NEqnIntegralVars = 1;
  MainBlock->IntegralInfo[1].IntVarNo = FindVariable("u");
  Compile("u = 5");
  EXPECT_EQ(309, ErrorState);
  EXPECT_EQ("u", ErrorArgs[1]);
  EXPECT_EQ(3, MainBlock->NEqns);  // v = u and the two refused assignments
}

TEST(CompileTimeAssignment, TakesLimitsFromTheirVariables) {
  Compile("y = x");
  Compile("low = -4");
  // The limit is the value of another variable. That variable must have its value before x is
  // assigned, because the limit is copied at the assignment.
  Var("x").LowerVarNo = static_cast<SmallInt>(FindVariable("low"));
  Compile("x = 2");
  EXPECT_EQ(-4, Var("x").Lower);

  // In compile-only mode the same steps leave the limit of z alone.
  CompileOnlyMode = true;
  Compile("q = z");
  Var("z").LowerVarNo = static_cast<SmallInt>(FindVariable("low"));
  Compile("z = 1");
  EXPECT_NE(-4, Var("z").Lower);
}

TEST(CompileTimeAssignment, CountsUnknownOccurrences) {
  Compile("k = 2");
  struct Case {
    const char* statement;
    bool one;
  } cases[] = {
      {"m*m = k", false},
      {"m + k = 5", true},
      {"a = b + k", false},
      {"c = k^2", true},
  };
  // The answer is true for exactly one occurrence of one unknown. With k known, m*m = k has two
  // occurrences of m and a = b + k has two unknowns, while m + k = 5 has one.
  for (const Case& c : cases) {
    Compile(c.statement);
    ASSERT_EQ(0, ErrorState) << c.statement;
    EXPECT_EQ(c.one, CountUnknownOccurrences()) << c.statement;
  }
  Var("c").InUse = -3;  // a Min/Max variable is never solved alone
  Compile("c + k = 5");
  EXPECT_FALSE(CountUnknownOccurrences());
}

TEST(Postfix, CompiledCodeEvaluates) {
  Compile("a = 2");
  Compile("b = 8");
  Compile("c = 3");
  // Powers group from the left: (2^8)^0.5 is 16, where 2^(8^0.5) would be about 7.1. The minus
  // after the plus is a sign, not a subtraction.
  Compile("y = (a+b)*c - a^b^0.5/b + -c");
  ASSERT_EQ(0, ErrorState);
  EquationRec* eqn = CurrentEquation;
  // (2+8)*3 - (2^8)^0.5/8 - 3 = 30 - 2 - 3
  Var("y").Value = 25;
  // The result is left side minus right side, and the right side is 25: y = 25 gives 0 and y = 20
  // gives -5.
  EXPECT_NEAR(0.0, static_cast<double>(EvaluateEquation(eqn, 0)), 1e-12);
  Var("y").Value = 20;
  EXPECT_NEAR(-5.0, static_cast<double>(EvaluateEquation(eqn, 0)), 1e-12);
}

TEST(Postfix, CallsAndChunks) {
  // A function code follows its argument and precedes the next operator.
  EXPECT_EQ((std::vector<std::int32_t>{-2, 1, -2, 2, 224, -1, 8, 7}),
            Convert("(y)=(\xE0(x)*2)\xC1"));

  // The text goes on in the next chunk.
  ContinuationChunks.push_back("b)\xC1");
  // \xC2 ends a chunk and \xC1 ends the whole text. The sum is split after its plus, yet its code
  // 5 still comes after both operands, just before the 7 of the equals sign.
  const auto chunked = Convert("(p)=(a+\xC2");
  EXPECT_EQ(7, chunked.back());
  EXPECT_EQ(5, chunked[chunked.size() - 2]);
  EXPECT_TRUE(ContinuationChunks.empty());

  // A user Function call takes its prepared record.
  FunctionRefRec* record = NewFunctionRef(5, "F", PendingFunctionRefs);
  // -2 is followed by a variable's index, while -1 stands alone and takes the next constant in
  // order. The function code 208 is the token \xD0 itself.
  EXPECT_EQ((std::vector<std::int32_t>{-2, 1, -1, -1, 4, 208, 7}), Convert("(y)=((1,5)\xD0)\xC1"));
  EXPECT_EQ(record, CurrentEquation->FirstFuncRefHndl);
  EXPECT_TRUE(CurrentEquation->CallsFunction);
  EXPECT_EQ(nullptr, PendingFunctionRefs);
  // The one prepared record was used up by the call before, so the same text now fails.
  Convert("(y)=((1,5)\xD0)\xC1");
  EXPECT_EQ(229, ErrorState);
}

TEST(Postfix, RangesOfAListCallAreOneOperandPerElement) {
  ListCallInStatement = true;
  CompilingRangeArguments = true;
  const auto code = Convert("(y)=(X[1..3])\xC1");
  ASSERT_EQ(0, ErrorState);
  // Each element takes two codes, -2 and its index: y, three elements and the closing 7 make 2 + 6
  // + 1 = 9. The indices of X[1] and X[3] therefore stand at 3 and 7.
  ASSERT_EQ(9u, code.size());
  EXPECT_EQ("X[1]", MainBlock->Variable[code[3]]->Name);
  EXPECT_EQ("X[3]", MainBlock->Variable[code[7]]->Name);
  Convert("(y)=(X[3..1])\xC1");
  EXPECT_EQ(3, CurrentEquation->NPols);  // an empty range gives no operand
}

TEST(Postfix, RefusesMoreThan255PendingOperators) {
  const std::string deep = std::string(300, '(') + "1" + std::string(300, ')');
  Convert("(y)=(" + deep + ")\xC1");
  EXPECT_EQ(2002, ErrorState);

  const std::string fits = std::string(250, '(') + "1" + std::string(250, ')');
  Convert("(y)=(" + fits + ")\xC1");
  EXPECT_EQ(0, ErrorState);
}

TEST(Postfix, SpecialStringNamesAreTakenAnewAtEveryCompile) {
  Compile("d$ = Date$");
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ('~', CurrentEquation->PEqn[0]);
  // The value of Date$ goes in as a string constant of the equation.
  EXPECT_EQ(1, CurrentEquation->NStrs);
  EXPECT_FALSE(GetPoolString(CurrentEquation->StrArray[0]).empty());
}

TEST(Postfix, MacroSubscriptsTakeTheCurrentValue) {
  Compile("k = 3");
  CompilingDetached = true;
  MacroSubscripts = true;
  Compile("y = X[k]");
  ASSERT_EQ(0, ErrorState);
  // The subscript is resolved while compiling, so the code refers to X[3] directly and not to k. A
  // subscript without a value, such as j, is therefore a compile error.
  EXPECT_EQ("X[3]", MainBlock->Variable[CurrentEquation->PolArray[3]]->Name);
  Compile("y = X[j]");
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ("Index of variable X[j] is not defined.", ErrorMessageText);
}

TEST(Postfix, ComplexPartsOnTheLeft) {
  MainBlock->doComplex = true;
  Compile("s$ = 'a'");
  // A string equation is not split into parts even in complex mode, while z gets a separate
  // variable z_i for its imaginary part.
  EXPECT_TRUE(CurrentEquation->RealonLeft);
  EXPECT_TRUE(Var("s$").isStringVar);
  Compile("z = x");
  EXPECT_FALSE(CurrentEquation->RealonLeft);
  EXPECT_EQ(imagPart, Var("z_i").EType);
}

// Compiles each statement as part of user function 1, whose locals form a linked list searched by
// name.
class RoutineStatements : public ::testing::Test {
 protected:
  void SetUp() override { test::EnterFunction(); }
  ParRec* Local(const std::string& name) {
    for (ParRec* par = UserFunctions[1]->FirstParHndl; par; par = par->next) {
      if (par->Name == name) return par;
    }
    ADD_FAILURE() << name;
    return UserFunctions[1]->FirstParHndl;
  }
};

TEST_F(RoutineStatements, ConstantsAndUnitsGoToLocals) {
  UnitsComment = "kPa";
  UnitsCommentLineNo = 4;
  Compile("p := 3", 4);
  EXPECT_EQ("kPa", Local("p")->Units);
  EXPECT_TRUE(UnitsComment.empty());
  EXPECT_EQ(3, Local("p")->Value);
  EXPECT_EQ(-1, Local("p")->InUse);
  Compile("q := -p", 5);
  // The negative of a local is not a constant, so q gets no value at compile time.
  EXPECT_EQ(LocalUnsetValue, Local("q")->Value);
  EXPECT_EQ(0, MainBlock->NEqns);  // routine statements are not counted
}

TEST_F(RoutineStatements, IfTargetsContinueAfterTheIfLine) {
  Compile("IF x>0 THEN y:=1 ELSE y:=2");
  TestInfoRec* withElse = PendingIfTest;
  ASSERT_NE(nullptr, withElse);
  EquationRec* thenEqn = withElse->ThenEqnHndl;
  EquationRec* elseEqn = withElse->ElseEqnHndl;
  // Both branches must meet at the next statement, so its compilation sets the next equation of
  // THEN and of ELSE and clears the pending test.
  Compile("z := 3");
  EXPECT_EQ(nullptr, PendingIfTest);
  EXPECT_EQ(elseEqn, withElse->ElseEqnHndl);
  EXPECT_EQ(CurrentEquation, thenEqn->NextEqn);
  EXPECT_EQ(CurrentEquation, elseEqn->NextEqn);
  // No chain reaches the ELSE equation any more: its test frees it.
  EXPECT_EQ(elseEqn, withElse->ElseOffChain.get());

  Compile("IF x>0 THEN y:=1");
  // Without an ELSE the false branch leads to whatever equation is compiled next, here the one
  // that holds the second test.
  TestInfoRec* withoutElse = PendingIfTest;
  Compile("IF x<0 THEN y:=3");  // the next IF line continues the first one
  EXPECT_EQ(withoutElse->ElseEqnHndl->TestHndl.get(), PendingIfTest);
  EXPECT_EQ(withoutElse->ThenEqnHndl->NextEqn, withoutElse->ElseEqnHndl);
  EXPECT_EQ(nullptr, withoutElse->ElseOffChain);  // its ELSE is the chain's next equation
}

}  // namespace
}  // namespace zol
