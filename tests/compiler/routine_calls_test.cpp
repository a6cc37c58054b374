// Calls of external functions, of Modules and Subprograms used as functions
// and of user Functions and Procedures, as they compile.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/postfix_code.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "solver/external_routines.h"
#include "tests/support/code_text.h"
#include "tests/support/compile_statement.h"

namespace zol {
namespace {

long double Zero(char*, std::int32_t, ParamRec*) { return 0; }

// The number given here is what the call's code carries; the function's position in
// ExternalFunctions does not appear there.
void RegisterExternal(const std::string& name, std::int32_t number) {
  ExternalFunctionRec function;
  function.Name = name;
  function.RoutineNo = number;
  function.Entry = Zero;
  ExternalFunctions.push_back(function);
}

// A user routine at slot number, with inputs and outputs as its header
// gives them (no outputs: a Function).
UserFunctionRec& AddRoutine(std::int32_t number, const std::string& name, int inputs,
                            int outputs = 0) {
  // The slot takes ownership of the routine through Replace, so the returned reference holds only
  // as long as the slot keeps it.
  auto* routine = new UserFunctionRec;
  routine->Name = name;
  routine->UCName = UpperCase(name);
  routine->NIns = inputs;
  routine->NOuts = outputs;
  // A Procedure with 2 inputs and 2 outputs gets 4 here, although a call used as a function passes
  // 3 arguments: the inputs and one output number.
  routine->CallRef.NActualArgs = inputs + outputs;
  UserFunctions.Replace(number, std::unique_ptr<UserFunctionRec>(routine));
  return *routine;
}

// The code of the statement's equation, or its error as "error N [%%1]".
std::string Compiled(const std::string& statement) {
  // The bracketed part appears only if the error has a first argument, hence "error 38" but "error
  // 184 [Module]".
  if (!test::Compile(statement)) {
    return "error " + std::to_string(ErrorState) +
           (ErrorArgs[1].empty() ? "" : " [" + ErrorArgs[1] + "]");
  }
  return test::CodeText(*CurrentEquation);
}

// Gives the call records in the order of the equation's chain, so a test can check order and
// routine numbers together.
std::vector<std::string> RecordNames(const EquationRec& eqn) {
  std::vector<std::string> names;
  for (const FunctionRefRec* r = eqn.FirstFuncRefHndl; r; r = r->next)
    names.push_back(r->FuncName + "#" + std::to_string(r->theFuncNo));
  return names;
}

// The code is postfix: the routine number comes first, then one string id, then the numbers, and
// last the count of string and numbers together. Without a string argument the id 0 is put in and
// still counted, so ext(a, b) passes 3. The name without parentheses is an ordinary variable.
TEST(ExternalFunctionCall, PassesNumberStringAndCount) {
  RegisterExternal("EXT", 4);
  // The expected code holds the pool's id for the text, so the literal in the statements has to
  // resolve to the id obtained here.
  const std::string abc = std::to_string(InternString("abc"));
  struct Case {
    const char* statement;
    std::string code;
  } cases[] = {
      {"y = ext('abc', x)", "-2 y -1:4 -1:" + abc + " 4 -2 x 4 -1:2 4 255 7"},
      {"y = ext(x)", "-2 y -1:4 -1:0 4 -2 x 4 -1:2 4 255 7"},
      // A string variable passes its own id: nothing inserted for it.
      {"y = ext(s$, x)", "-2 y -1:4 -2 s$ 4 -2 x 4 -1:2 4 255 7"},
      {"y = ext(s$)", "-2 y -1:4 -2 s$ 4 -1:1 4 255 7"},
      // The string alone: no numbers, and the count 1.
      {"y = ext('abc')", "-2 y -1:4 -1:" + abc + " 4 -1:1 4 255 7"},
      // A text among the numbers is the string all the same.
      {"y = ext(x, 'abc')", "-2 y -1:4 -1:" + abc + " 4 -2 x 4 -1:2 4 255 7"},
      {"y = ext(a, 'abc', b)", "-2 y -1:4 -1:" + abc + " 4 -2 a 4 -2 b 4 -1:3 4 255 7"},
      {"y = 2*ext(a, b) + 1", "-2 y -1:2 -1:4 -1:0 4 -2 a 4 -2 b 4 -1:3 4 255 8 -1:1 5 7"},
      {"y = ext + 1", "-2 y -2 ext -1:1 5 7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.code, Compiled(c.statement)) << c.statement;
  }
}

// The record carries -3 in place of a user routine's slot number; the registered number 4 stands
// in the code alone.
TEST(ExternalFunctionCall, MarksTheEquationAndRecordsTheCall) {
  RegisterExternal("EXT", 4);
  ASSERT_TRUE(test::Compile("y = ext('abc', x)"));
  const EquationRec& eqn = *CurrentEquation;
  EXPECT_TRUE(eqn.CallsFunction);
  EXPECT_TRUE(ListCallInStatement);
  EXPECT_EQ(std::vector<std::string>{"EXT#-3"}, RecordNames(eqn));
}

// Both names match EXT whatever their case, so the 7 in the code and the unset Used flag show
// which of the two was taken.
TEST(ExternalFunctionCall, IsTakenBeforeAUserFunctionOfTheSameName) {
  AddRoutine(1, "ext", 1);
  RegisterExternal("Ext", 7);
  EXPECT_EQ("-2 y -1:7 -1:0 4 -2 x 4 -1:2 4 255 7", Compiled("y = EXT(x)"));
  EXPECT_FALSE(UserFunctions[1]->Used);
}

// Sets two inputs, so a call needs three arguments: the inputs and the number of the output
// wanted.
BlockRec& AddModule(const std::string& name, bool subprogram = false) {
  // The header's compiler names the block.
  BlockRec& block = *FindOrCreateBlock(name);
  block.Name = name;
  block.UCName = UpperCase(name);
  block.inUse = true;
  block.isSubProgram = subprogram;
  block.NIns = 2;
  return block;
}

// The block's number is kept in the equation's CallBlockNo and not in the code. Adding Other first
// puts M in slot 2, so the test can tell M's number from that of the first block added.
TEST(ModuleFunctionCall, TakesTheInputsAndTheOutputNumber) {
  AddModule("Other");
  AddModule("M");
  EXPECT_EQ("-2 y -1:3 -1:4 4 -1:1 4 253 7", Compiled("y = M(3, 4, 1)"));
  EXPECT_EQ(2, CurrentEquation->CallBlockNo);
  EXPECT_EQ("M", BlockList[2]->UCName);
}

TEST(ModuleFunctionCall, AnyOtherCountIsRefused) {
  AddModule("M");
  AddModule("S", true);
  EXPECT_EQ("error 184 [Module]", Compiled("y = M(3, 1)"));
  // The message is read before the next statement is compiled, since that one sets the error and
  // its argument again.
  EXPECT_EQ("The number of arguments in the Call statement does not match the Module declaration.",
            GetMessageText(ErrorState));
  EXPECT_EQ("error 184 [Subprogram]", Compiled("y = S(1, 2, 3, 4)"));
}

// With M as the current block, the statement compiles as if it stood inside M, and the call is
// refused with the same error as a Function that calls itself.
TEST(ModuleFunctionCall, ABlockCannotUseItself) {
  CurrentBlock = &AddModule("M");
  EXPECT_EQ("error 38", Compiled("y = M(3, 4, 1)"));
}

TEST(ModuleFunctionCall, ABlockNotInUseIsPassedOver) {
  AddModule("M").inUse = false;
  // The same statement fails in two ways: with error 15 when compiled directly with SetUpPassNo at
  // 1, and with error 378, which names M, through Compiled.
  SetUpPassNo = 1;
  CompileStatement("y = M(3, 4, 1)", 0, 14, 1);
  EXPECT_EQ(15, ErrorState);
  EXPECT_EQ("error 378 [Function M]", Compiled("y = M(3, 4, 1)"));
}

// Inside a Function, the names f and x compile to local references, -3 instead of the main
// program's -2. The bare name on the left takes the result and sets ResultAssigned, while the name
// with arguments is a recursive call.
TEST(UserFunctionCall, InsideAFunctionItsNameIsTheResult) {
  test::EnterFunction();
  EXPECT_EQ("-3 f -3 x -1:2 11 7", Compiled("f := x^2"));
  EXPECT_TRUE(UserFunctions[1]->ResultAssigned);
  EXPECT_EQ("error 38", Compiled("y := f(2)"));
  EXPECT_EQ("Recursion is not supported in Functions, Procedures, Modules or Subprograms.",
            GetMessageText(ErrorState));
}

// The routine's slot number follows the arguments here, whereas an external function's number
// precedes them.
TEST(UserFunctionCall, PassesTheArgumentsAndTheRoutineNumber) {
  AddRoutine(2, "g", 2);
  EXPECT_EQ("-2 y -1:1 -1:2 4 -1:2 4 208 7", Compiled("y = g(1, 2)"));
  EXPECT_EQ(std::vector<std::string>{"g#2"}, RecordNames(*CurrentEquation));
  // The finished equation owns its call record, so none is left pending for a later statement to
  // pick up.
  EXPECT_EQ(nullptr, PendingFunctionRefs);
  EXPECT_TRUE(CurrentEquation->CallsFunction);
  EXPECT_TRUE(ListCallInStatement);
  // The range expands to both elements but stays one argument, so the code has one 4 fewer than
  // for g(1, 2). The function's two inputs are matched against the values, not the arguments.
  EXPECT_EQ("-2 y -2 X[1] -2 X[2] -1:2 4 208 7", Compiled("y = g(X[1..2])"));
  // One argument of two values.
  const FunctionRefRec& range = *CurrentEquation->FirstFuncRefHndl;
  EXPECT_EQ(1, range.NActualArgs);
  EXPECT_EQ(2, range.ArgCount[1]);
  EXPECT_EQ(2, range.NIns);
}

// Both functions take two inputs, so the records differ by name and slot alone. Their order is
// that in which the calls are completed, not that in which the names are read.
TEST(UserFunctionCall, RecordsFollowTheOrderOfTheCalls) {
  AddRoutine(2, "g", 2);
  AddRoutine(3, "h", 2);
  ASSERT_TRUE(test::Compile("y = g(1, 2) + h(3, 4)"));
  EXPECT_EQ((std::vector<std::string>{"g#2", "h#3"}), RecordNames(*CurrentEquation));
  // An inner call is evaluated first.
  ASSERT_TRUE(test::Compile("z = g(h(1, 2), 3)"));
  EXPECT_EQ((std::vector<std::string>{"h#3", "g#2"}), RecordNames(*CurrentEquation));
}

TEST(UserFunctionCall, ArgumentCountMustMatchTheFunction) {
  AddRoutine(2, "g", 2);
  EXPECT_EQ("error 7", Compiled("y = g(1)"));
  EXPECT_EQ(
      "The number of arguments in the function reference does not match the Function "
      "declaration.",
      GetMessageText(ErrorState));
  EXPECT_EQ("error 7", Compiled("y = g(1, 2, 3)"));
  // A Procedure used as a function also takes the number of the output.
  AddRoutine(3, "p", 2, 2);
  // After the inputs 1 and 2 come the output number 1 and then the slot 3.
  EXPECT_EQ("-2 a -1:1 -1:2 4 -1:1 4 -1:3 4 208 7", Compiled("a = p(1, 2, 1)"));
}

// The first call sets Used and puts '~' before the equation's text, the mark by which
// PruneReusableEquations drops an equation from reuse. The second call finds Used already set and
// leaves its text unmarked.
TEST(UserFunctionCall, OnlyTheFirstCallOfAPassMarksItsEquation) {
  UserFunctionRec& g = AddRoutine(2, "g", 2);
  ASSERT_TRUE(test::Compile("y = g(1, 2)"));
  EXPECT_TRUE(g.Used);
  EXPECT_EQ('~', CurrentEquation->PEqn.front());
  ASSERT_TRUE(test::Compile("z = g(3, 4)"));
  EXPECT_NE('~', CurrentEquation->PEqn.front());
}

// A Function is refused with error 313, while the Procedure call compiles with a split into a_r
// and a_i on the left side.
TEST(UserFunctionCall, ComplexModeAllowsProceduresOnly) {
  MainBlock->doComplex = true;
  AddRoutine(2, "g", 2);
  AddRoutine(3, "p", 2, 2);
  EXPECT_EQ("error 313", Compiled("y = g(1, 2)"));
  EXPECT_EQ("-2 a_r -12 a_i -1:1 -1:2 4 -1:1 4 -1:3 4 208 7", Compiled("a = p(1, 2, 1)"));
  // Complex mode compiles every call anew.
  EXPECT_EQ('~', CurrentEquation->PEqn.front());
}

// A bare or quoted substance name becomes a text constant, but a string variable stays a
// reference. The label T= leaves no trace in the code, and neither the function's name nor the
// label depends on case. The substance counts as one of the two inputs, and an unlabelled T is
// simply a variable.
TEST(UserFunctionCall, LibraryPropertyFunctionsTakeASubstance) {
  AddRoutine(5, "RHO_", 2);
  EXPECT_EQ("-2 y -5:'Water' -1:300 4 -1:5 4 208 7", Compiled("y = RHO_(Water, T=300)"));
  EXPECT_EQ("-2 y -2 W$ -1:300 4 -1:5 4 208 7", Compiled("y = rho_(W$, t=300)"));
  EXPECT_EQ("-2 y -5:'Air' -2 T 4 -1:5 4 208 7", Compiled("y = RHO_('Air', T)"));
}

}  // namespace
}  // namespace zol
