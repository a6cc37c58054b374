// CALL statements of Subprograms, Modules, Procedures and external
// procedures: the equations they compile into, with their call
// descriptions, and the errors of calls that do not match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "solver/external_routines.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// One routine of each kind with known counts, placed before the calls under test. T has two
// outputs, so that a call of it must give two equations.
const std::vector<std::string> Definitions = {"PROCEDURE p(x, y : u, v)",
                                              "u := x",
                                              "v := y",
                                              "END",
                                              "SUBPROGRAM S(a, b : c)",
                                              "c = a + b",
                                              "END",
                                              "SUBPROGRAM T(a : b, d)",
                                              "b = a",
                                              "d = 2*a",
                                              "END",
                                              "MODULE M(a : b)",
                                              "b = a",
                                              "END"};

// The equation texts as compiled (external calls show their token as "#"),
// then for each equation its last call description: name, NIns, NOuts and
// the argument count.
std::string Compiled(const std::vector<std::string>& calls) {
  // The definitions go in front, so that the routines are known when the calls are compiled.
  std::vector<std::string> lines = Definitions;
  lines.insert(lines.end(), calls.begin(), calls.end());
  test::CheckLines(lines);
  std::string out;
  for (const EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    std::string text = eqn->PEqn;
    // The leading mark is dropped so that the expected texts need not say which equations carry
    // it.
    if (!text.empty() && text[0] == '~') text.erase(0, 1);
    for (char& c : text)
      if (c == '\xFE') c = '#';
    out += (out.empty() ? "" : " ; ") + text;
    const FunctionRefRec* last = eqn->FirstFuncRefHndl;
    while (last && last->next) last = last->next;
    if (last) {
      out += " {" + last->FuncName + " " + std::to_string(last->NIns) + " " +
             std::to_string(last->NOuts) + " " + std::to_string(last->NArgs) + "}";
    }
    // None of the expected texts contains this suffix, so the comparison also proves that no
    // equation is marked as having one unknown.
    if (eqn->OneUnknown) out += " one-unknown";
  }
  // An expected text that is just " error 83" therefore also states that the refused call left no
  // equation in the main block.
  if (ErrorState != 0) out += " error " + std::to_string(ErrorState);
  return out;
}

TEST(CallStatements, CompiledEquationsAndDescriptions) {
  // The routine number shows up in the compiled text. In "#(' ',x,y,3,2,7,1)" the arguments are
  // followed by their number (3, with the string), the outputs (2), routine 7 and the output
  // wanted (1). A call that does not begin with a string gets ' ' in front.
  ExternalProcedureRec external;
  external.Name = "P7";
  external.RoutineNo = 7;
  ExternalProcedures.push_back(external);
  struct Case {
    std::vector<std::string> calls;
    std::string expected;
  } cases[] = {
      {{"CALL S(1, 2 : y)"}, "y=S(1,2,1) {S 2 1 3}"},
      {{"CALL T(1 : y, z)"}, "y=T(1,1) ; z=T(1,2) {T 1 2 3}"},
      {{"CALL p(1, 2 : a, b)"}, "a=p(1,2,1) {p 3 2 5} ; b=p(1,2,2) {p 3 2 5}"},
      {{"CALL P7(x, y : a, b)"}, "a=#(' ',x,y,3,2,7,1) ; b=#(' ',x,y,3,2,7,2) {P7 2 2 5}"},
      {{"CALL P7('text', y : a)"}, "a=#('text',y,2,1,7,1) {P7 2 1 3}"},
      {{"CALL p(1, 2)"}, " error 83"},
      {{"CALL p(1, 2, 3 : a, b)"}, " error 84"},
      {{"CALL ERROR('bad')"}, " error 171"},
      {{"CALL M(1 : y)"}, " error 2110"},
      {{"CALL nothing(1 : y)"}, " error 15"},
  };
  // A call becomes one equation for each output, with the output's number as last argument: CALL
  // p(1, 2 : a, b) gives a=p(1,2,1) and b=p(1,2,2). For the Procedure that number is counted among
  // the inputs, hence NIns 3 for two written inputs.
  for (const Case& c : cases) EXPECT_EQ(Compiled(c.calls), c.expected) << c.calls[0];
}

// $REQUIREDOUT 1: one output of two is enough.
TEST(CallStatements, RequiredOutputsAllowAShorterCall) {
  test::CheckLines({"PROCEDURE q(x : u, v)", "u := x", "v := x", "END"});
  ASSERT_EQ(ErrorState, 0);
  // Without the setting, one output for two declared ones is an error.
  EXPECT_FALSE(test::Compile("CALL q(1 : a)"));
  EXPECT_EQ(ErrorState, ErrCallArgumentCount);
  // q is the sole routine defined, so it has number 1. The field is set directly, after the
  // definition was compiled.
  UserFunctions[1]->RequiredOuts = 1;
  EXPECT_TRUE(test::Compile("CALL q(1 : a)")) << ErrorState;
  ASSERT_TRUE(CurrentEquation->FirstFuncRefHndl);
  // The description counts the outputs given, 1, and not the 2 declared. More outputs than
  // declared stay an error, as the next call shows.
  EXPECT_EQ(CurrentEquation->FirstFuncRefHndl->NOuts, 1);
  EXPECT_FALSE(test::Compile("CALL q(1 : a, b, c)"));
}

TEST(CallStatements, InsideAFunctionTheCallAssigns) {
  test::CheckLines({"SUBPROGRAM S(a, b : c)", "c = a + b", "END", "FUNCTION f(z)",
                    "CALL S(1, 2 : y)", "f := y", "END"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // f is number 1 although S is defined before it, since a Subprogram takes no number among the
  // user functions. Its first statement is the CALL, turned into an assignment with ":=".
  const EquationRec* first = UserFunctions[1]->FirstEqnHndl;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->PEqn, "~y:=S(1,2,1)");
}

// While calculating, calls that do not match their Subprogram's header.
TEST(CallStatements, MismatchedSubprogramCalls) {
  // In the second case the three arguments equal the header's 2 + 1, so it is the colon that gets
  // reported and not the count. The empty message means that the error number alone is compared.
  struct Case {
    const char* call;
    int error;
    std::string message;
  } cases[] = {
      {"CALL S(1 : y)", ErrCallArgumentCountFor,
       "The number of arguments in the Call statement does not match the Subprogram "
       "declaration."},
      {"CALL S(1, 2, y)", ErrCallColonMissing,
       "A colon separating inputs from outputs was used in the Subprogram header.  A matching "
       "colon must be used in the Call statement."},
      {"CALL S(1, 2 : y, z)", ErrCallArgumentCountFor, ""},
  };
  for (const Case& c : cases) {
    // The flag is global and is cleared right after the compile, before the checks, so that it
    // does not reach the next case or test.
    CalcInProgress = true;
    test::CheckLines({"SUBPROGRAM S(a, b : c)", "c = a + b", "END", c.call});
    CalcInProgress = false;
    EXPECT_EQ(ErrorState, c.error) << c.call;
    if (!c.message.empty()) {
      EXPECT_EQ(GetMessageText(ErrorState), c.message) << c.call;
    }
  }
}

TEST(CallStatements, ABlockCallingItselfAndAModuleInComplexMode) {
  // The call stands in S's own body, so the recursion is found while S itself is being compiled.
  test::CheckLines({"SUBPROGRAM S(a : b)", "CALL S(a : b)", "END"});
  EXPECT_EQ(ErrorState, ErrRecursion);

  test::CheckLines({"MODULE M(a : b)", "b = a", "END", "SUBPROGRAM S(a : b)", "b = a", "END"});
  ASSERT_EQ(ErrorState, 0);
  // The definitions are compiled before complex mode is switched on, so that the refusal comes
  // from the call and not from the Module. The single statements below then go into the main
  // program.
  CurrentBlock = MainBlock;
  MainBlock->doComplex = true;
  EXPECT_FALSE(test::Compile("CALL M(1 : y)"));
  EXPECT_EQ(ErrorState, ErrComplexModeRoutines);
  EXPECT_EQ(ErrorHelpContext, 361);
  // Subprograms may be called in complex mode.
  EXPECT_TRUE(test::Compile("CALL S(1 : y)")) << ErrorState;
}

TEST(CallStatements, CallErrorAndWarningInsideAFunction) {
  // The text given to ERROR reaches the user as an alert. It sits in the branch taken for x = 1.
  test::SolveText(test::JoinLines(
      {"FUNCTION f(x)", "IF x > 0 THEN CALL ERROR('bad')", "f := x", "END", "y = f(1)"}));
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text, "bad");

  // WARNING, unlike ERROR, lets the function go on: no error is left and y gets the value 1.
  test::SolveText(
      test::JoinLines({"FUNCTION f(x)", "CALL WARNING('careful')", "f := x", "END", "y = f(1)"}));
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_EQ(test::MainValue("y"), 1);
}

}  // namespace
}  // namespace zol
