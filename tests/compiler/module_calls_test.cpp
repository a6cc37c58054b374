// CALLs of Modules from the main program, which merge the Module into it,
// and "$COMMON" in Modules, Subprograms, Functions and Procedures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/common_directive.h"
#include "compiler/compile_state.h"
#include "compiler/module_equations.h"
#include "compiler/statement_separation.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

using test::MainEquations;

// M has one input and one output, so a matching CALL needs one argument on each side of the colon.
const std::vector<std::string> Doubler = {"MODULE M(a : b)", "b = 2*a", "END"};

std::vector<std::string> WithModule(const std::vector<std::string>& main) {
  std::vector<std::string> lines = Doubler;
  lines.insert(lines.end(), main.begin(), main.end());
  return lines;
}

// The error a solve of the lines reports; empty when it succeeds.
std::string SolveError(const std::vector<std::string>& lines) {
  // Alerts pile up in the fake UI, so they are cleared first; otherwise a successful solve would
  // return the message of an earlier one.
  test::FakeUI().alerts.clear();
  test::SolveText(test::JoinLines(lines));
  return test::FakeUI().alerts.empty() ? "" : test::FakeUI().alerts.back().text;
}

// Drops one leading '~' from the stored text, so that expected strings can be written without the
// mark.
std::string Text(const EquationRec& eqn) {
  return !eqn.PEqn.empty() && eqn.PEqn[0] == '~' ? eqn.PEqn.substr(1) : eqn.PEqn;
}

// The main program after compiling: its equations (hidden ones in
// brackets), then its referenced variables.  After an error: the
// referenced variables, the error and the equations counted.
std::string MainProgram(const std::vector<std::string>& main) {
  test::CheckLines(WithModule(main));
  std::string out;
  for (const EquationRec* eqn : MainEquations()) {
    if (eqn->Skip || ErrorState != 0) continue;
    out += eqn->EHide ? "[" + Text(*eqn) + "] " : Text(*eqn) + " ";
  }
  out += "|";
  // Variables are numbered from 1. InUse is compared with 0 rather than tested for being positive,
  // since it can be -1, as for a variable tied by $COMMON.
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Variable[n]->InUse != 0) out += " " + MainBlock->Variable[n]->Name;
  if (ErrorState != 0)
    out += " error " + std::to_string(ErrorState) + " n=" + std::to_string(MainBlock->NEqns);
  return out;
}

// In a name such as @1\2.a the number after the backslash is that of the call, so two calls of M
// get separate variables. A call adds its input link first, then its output link, then the
// Module's own equation. In the last case n=3 is what the first call added: the failed second call
// leaves nothing, and x = 1 is not counted because it is solved at once.
TEST(ModuleCalls, ACallAddsCopiesOfTheModuleAndLinksThem) {
  struct Case {
    std::vector<std::string> main;
    std::string expected;
  } cases[] = {
      {{"CALL M(x : y)"}, "[@1\\1.a=x] @1\\1.b=y [@1\\1: b=2*a] | @1\\1.a @1\\1.b x y"},
      {{"CALL M(x : y)", "CALL M(y : z)"},
       "[@1\\1.a=x] @1\\1.b=y [@1\\1: b=2*a] [@1\\2.a=y] @1\\2.b=z [@1\\2: b=2*a] |"
       " @1\\1.a @1\\1.b x y @1\\2.a @1\\2.b z"},
      {{"CALL M(x+1 : y)"}, "[@1\\1.a=x+1] @1\\1.b=y [@1\\1: b=2*a] | @1\\1.a @1\\1.b x y"},
      // Counts that do not match the header add nothing.
      {{"CALL M(x, w : y)"}, "| error 184 n=0"},
      {{"CALL M(x)"}, "| error 184 n=0"},
      {{"CALL M(x, y)"}, "| error 183 n=0"},
      // A failed link equation takes back the whole call.
      {{"CALL M(x+ : y)"}, "| error 3 n=0"},
      {{"x = 1", "CALL M(x : y)", "CALL M(x + : z)"}, "| @1\\1.a @1\\1.b x y error 3 n=3"},
  };
  for (const Case& c : cases) EXPECT_EQ(MainProgram(c.main), c.expected) << c.main[0];

  // One input is given where T declares two; a, c : b would need something like CALL T(x, w : y).
  test::CheckLines({"MODULE T(a, c : b)", "b = a*c", "END", "CALL T(x : y)"});
  EXPECT_EQ(ErrorState, ErrCallArgumentCountFor);
  EXPECT_EQ(GetMessageText(ErrorState),
            "The number of arguments in the Call statement does not match the Module declaration.");
  // Two arguments match the header's total, so only the missing colon is reported. CALL M(x),
  // which also lacks the colon, gives the count error 184 instead.
  EXPECT_EQ(MainProgram({"CALL M(x, y)"}), "| error 183 n=0");
  EXPECT_EQ(GetMessageText(ErrorState),
            "A colon separating inputs from outputs was used in the Module header.  A matching "
            "colon must be used in the Call statement.");
}

TEST(ModuleCalls, TheLastLinkCarriesTheCall) {
  test::CheckLines(WithModule({"x = 3", "CALL M(x : y)", "CALL M(y : z)"}));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const std::vector<EquationRec*> eqns = MainEquations();
  // x = 3 and three equations for each of the two calls: input link, output link and copied
  // equation.
  ASSERT_EQ(eqns.size(), 7u);
  const EquationRec& inputLink = *eqns[1];
  const EquationRec& last = *eqns[2];
  // An input link holds no reference to the call. That sits on the output link, the last link of
  // the call, checked next.
  EXPECT_EQ(inputLink.CallBlockNo, 0);
  EXPECT_EQ(inputLink.EType, realOnly);
  EXPECT_EQ(last.CallBlockNo, -1);
  EXPECT_FALSE(last.EHide);
  ASSERT_TRUE(last.FirstFuncRefHndl);
  const FunctionRefRec& call = *last.FirstFuncRefHndl;
  EXPECT_EQ(call.FuncName, "M");
  EXPECT_EQ(call.theFuncNo, -20);
  EXPECT_EQ(call.NIns, 1);
  EXPECT_EQ(call.NOuts, 1);
  // Inputs and outputs together, here x and y.
  EXPECT_EQ(call.NActualArgs, 2);
  // -2 copy -2 y = : then -21, the code of the arguments x and y, -22.
  const std::int32_t y = FindVariable("y");
  // Only the first NPols entries of PolArray belong to the equation, so the comparison stops
  // there.
  const std::vector<std::int32_t> code(last.PolArray.begin(), last.PolArray.begin() + last.NPols);
  EXPECT_EQ(code, (std::vector<std::int32_t>{-2, FindVariable("@1\\1.b"), -2, y, 7, -21, -2,
                                             FindVariable("x"), -2, y, -22}));
  const BlockRec& m = test::BlockNamed("M");
  EXPECT_EQ(m.NCalls, 1);
  // Two CALL statements refer to M, which agrees with the 2 in the names of the second call's
  // copies.
  EXPECT_EQ(m.CallNo, 2);
  EXPECT_TRUE(m.AppendtoMain);
  // The copy over the copies: variable numbers of the main program.
  const EquationRec& copy = *eqns[3];
  EXPECT_TRUE(copy.EHide);
  // Entry 0 is the code -2 for a variable and entry 1 its number. A number left from the Module
  // would point at some other variable of the main program.
  EXPECT_EQ(copy.PolArray[1], FindVariable("@1\\1.b"));
  // The copy in the main program remembers in Extra which variable of the Module it stands for; a
  // is the first input.
  EXPECT_EQ(MainBlock->Variable[FindVariable("@1\\1.a")]->Extra, m.VarNoIns[1]);
  // x = 3 is solved at once; the rest are six equations in six unknowns.
  EXPECT_EQ(MainBlock->NEqns, 6);
}

TEST(ModuleCalls, AConstantArgumentKeepsItsValueInTheCallCode) {
  test::CheckLines(WithModule({"CALL M(x : y)", "CALL M(2.5 : z)"}));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // The second call's input link is assigned at once; its constant goes
  // with the code of the call after the equation's own constants (none).
  const EquationRec& last = *MainEquations()[4];
  // Equations 0 to 2 come from the first call and 3 is the second call's input link, which puts
  // the output link at 4.
  EXPECT_EQ(Text(last), "@1\\2.b=z");
  // The first five codes are the link itself, two variables of two codes each and the equals sign;
  // the code of the call follows them.
  const std::vector<std::int32_t> code(last.PolArray.begin() + 5,
                                       last.PolArray.begin() + last.NPols);
  // The constant appears as a lone -1 with no number after it, its value being in ConArray, while
  // the variable z takes -2 and its number.
  EXPECT_EQ(code, (std::vector<std::int32_t>{-21, -1, -2, FindVariable("z"), -22}));
  ASSERT_EQ(last.NCons, 1);
  EXPECT_EQ(last.ConArray[0], 2.5L);
}

TEST(ModuleCalls, TheCopyTakesTheGuessAndNarrowerLimitsOfItsArgument) {
  // This first compile only creates x, so that its guess and limit can be set. The second compile
  // then has values to hand on to the copy.
  test::CheckLines(WithModule({"CALL M(x : y)"}));
  ASSERT_EQ(ErrorState, 0);
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  x.Guess = 5;
  x.Lower = 0;
  test::CheckLines(WithModule({"CALL M(x : y)"}));
  ASSERT_EQ(ErrorState, 0);
  const VariableRec& a = *MainBlock->Variable[FindVariable("@1\\1.a")];
  EXPECT_EQ(a.Guess, 5);
  EXPECT_EQ(a.Lower, 0);
  // x still has no upper limit here, so the copy has none either.
  EXPECT_EQ(a.Upper, InfinityValue);
  // An expression is not the variable it begins with: x + 1 may exceed x's
  // upper limit.
  x.Upper = 10;
  test::CheckLines(WithModule({"CALL M(x + 1 : y)"}));
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainBlock->Variable[FindVariable("@1\\1.a")]->Upper, InfinityValue);
}

TEST(ModuleCalls, CopyEquationDataTranslatesOnlyRecordedSlots) {
  // Without a CALL the equation stays in the Module and uses the Module's own variable numbers,
  // where a is 1 and b is 2.
  test::CheckLines({"MODULE N(a : b)", "b = 2 + a", "END"});
  ASSERT_EQ(ErrorState, 0);
  BlockRec& n = test::BlockNamed("N");
  EquationRec& source = *n.FirstEqnHndl;
  ASSERT_EQ(source.NCons, 1);
  // The constant 2 happens to equal a variable number: only a recorded slot
  // is translated.
  n.Variable[1]->Extra = 7;
  // Extra gives the number that each Module variable is translated to: 1 becomes 7 and 2 becomes
  // 8.
  n.Variable[2]->Extra = 8;
  EquationRec copy;
  CopyEquationData(source, copy);
  EXPECT_EQ(copy.ConArray[0], 2);
  // Marks the constant at index 0 as a variable number. The same 2 that was plain data above must
  // now be translated to 8 when the Module is copied.
  source.VariableNumberSlots.push_back({0, 0});
  EquationRec slotted;
  CopyEquationData(source, slotted);
  ASSERT_EQ(slotted.VariableNumberSlots.size(), 1u);
  EXPECT_EQ(slotted.ConArray[0], 2);  // translated by the call's copy step, below
  // The copies go into the current block, so the main block has to be selected first; afterwards
  // CurrentEquation is the copy just made.
  CurrentBlock = MainBlock;
  CopyModuleEquations(n);
  EXPECT_EQ(CurrentEquation->ConArray[0], 8);  // variable 2's copy
}

TEST(ModuleCalls, ModulesSolveInTheMainProgram) {
  test::SolveText(test::JoinLines(WithModule({"x = 3", "CALL M(x : y)", "CALL M(y : z)"})));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // The first call doubles 3 to 6 and the second takes that 6 as its input, giving 12.
  EXPECT_NEAR(static_cast<double>(test::MainValue("y")), 6, 1E-12);
  EXPECT_NEAR(static_cast<double>(test::MainValue("z")), 12, 1E-12);
  EXPECT_NEAR(static_cast<double>(test::MainValue("@1\\2.a")), 6, 1E-12);
  // Solved again, the copies take over the equations of the first compile.
  test::SolveText(test::JoinLines(WithModule({"x = 4", "CALL M(x : y)", "CALL M(y : z)"})));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_NEAR(static_cast<double>(test::MainValue("z")), 16, 1E-12);
  // Still x and three equations per call; copies added beside the old ones would raise the count.
  EXPECT_EQ(MainEquations().size(), 7u);
}

// ---------------------------------------------------------------------------
// $COMMON

std::vector<std::string> TiedNames(const BlockRec& block) {
  // Lists each tie as local name, '>', main program name, in the order of CommonVarList.
  // CommonVarNo indexes the main block's variables, not those of the given block.
  std::vector<std::string> names;
  for (const std::int32_t n : block.CommonVarList) {
    const VariableRec& var = *block.Variable[n];
    names.push_back(var.Name + ">" + MainBlock->Variable[var.CommonVarNo]->Name);
  }
  return names;
}

// A range stands for one tie per element, with the last subscript running fastest. Four subscripts
// are refused even when three of them are single numbers, because the limit is on dimensions and
// not on elements.
TEST(CommonDirective, TiesBlockVariablesToTheMainProgram) {
  struct Case {
    std::string list;
    std::vector<std::string> tied;
    int error;
  } cases[] = {
      {"$COMMON g, R", {"g>g", "R>R"}, 0},
      {"$COMMON T[1..3]", {"T[1]>T[1]", "T[2]>T[2]", "T[3]>T[3]"}, 0},
      {"$COMMON A[1..2,1..2]",
       {"A[1,1]>A[1,1]", "A[1,2]>A[1,2]", "A[2,1]>A[2,1]", "A[2,2]>A[2,2]"},
       0},
      {"$COMMON A[1..2,1,1,1]", {}, ErrArrayDimensionLimit},
      {"$COMMON x..y", {}, ErrSyntax},
  };
  for (const Case& c : cases) {
    test::CheckLines({"MODULE H(v : e)", c.list, "e = v", "END"});
    EXPECT_EQ(ErrorState, c.error) << c.list;
    // After an error there is no list of ties to compare.
    if (c.error != 0) continue;
    EXPECT_EQ(TiedNames(test::BlockNamed("H")), c.tied) << c.list;
  }
  EXPECT_EQ(GetMessageText(ErrArrayDimensionLimit),
            "An implementation limit of of three dimensional arrays is imposed for variables in "
            "$Common, $Export and other directives.");
}

TEST(CommonDirective, ATieAsksForASecondPass) {
  test::CheckLines({"MODULE H(v : e)", "$COMMON g", "e = g*v", "END"});
  ASSERT_EQ(ErrorState, 0);
  // The directive line itself brings g into the main program, and the compile ends in pass 2
  // rather than pass 1.
  EXPECT_EQ(SetUpPassNo, 2);
  const BlockRec& h = test::BlockNamed("H");
  const VariableRec& g = *h.Variable[h.CommonVarList.at(0)];
  EXPECT_EQ(g.InUse, -1);
  // FindVariable gives the number in the main program, which the Module's record of g must hold to
  // reach it.
  EXPECT_EQ(FindVariable("g"), g.CommonVarNo);
}

TEST(CommonDirective, MustComeFirstAndNotInLibraries) {
  test::CheckLines({"MODULE H(v : e)", "e = v", "$COMMON g", "END"});
  EXPECT_EQ(ErrorState, ErrCommonNotFirst);
  EXPECT_EQ(GetMessageText(ErrorState),
            "$COMMON statements must precede all other equations in "
            "Module H.");
  // The flag is global, so it is lowered right after the compile; left up, it would make $COMMON
  // fail in later tests too.
  LoadingLibrary = true;
  test::CheckLines({"MODULE H(v : e)", "$COMMON g", "e = v", "END"});
  LoadingLibrary = false;
  EXPECT_EQ(ErrorState, ErrCommonInLibrary);
}

TEST(CommonDirective, AComplexMainProgramTiesBothParts) {
  // The directive comes after the block: the second pass ties the parts.
  test::CheckLines({"SUBPROGRAM S(v : e)", "$COMMON z, w_r", "e = v", "END", "$COMPLEX ON i",
                    "z = 1 + 2*i", "w = 3", "CALL S(1 : y)"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // z names a whole complex variable and is tied as its two parts z_r and z_i. w_r already names
  // one part, so it gives a single tie.
  EXPECT_EQ(TiedNames(test::BlockNamed("S")),
            (std::vector<std::string>{"z_r>z_r", "z_i>z_i", "w_r>w_r"}));
}

TEST(CommonDirective, AModuleCallLinksItsCommonVariables) {
  test::CheckLines(
      {"MODULE H(v : e)", "$COMMON g", "e = g*v", "END", "g = 9.81", "CALL H(2 : e2)"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  std::string texts;
  for (const EquationRec* eqn : MainEquations()) texts += Text(*eqn) + " ";
  // The link of the common variable comes before those of the arguments, and the Module's equation
  // follows last.
  EXPECT_EQ(texts, "g=9.81 @1\\1.g=g @1\\1.v=2 @1\\1.e=e2 @1\\1: e=g*v ");
}

// The link is made also when g, made by the $COMMON line, is the main
// program's last variable.
TEST(CommonDirective, TheMainProgramsLastVariableIsLinked) {
  test::CheckLines({"MODULE H(v : e)", "$COMMON g", "e = g*v", "END"});
  // g is the only variable so far, so its number equals NVars, the highest index a search for it
  // has to reach.
  ASSERT_EQ(MainBlock->NVars, 1);
  ASSERT_TRUE(test::Compile("CALL H(2 : e2)")) << ErrorState;
  EXPECT_EQ(Text(*MainEquations().front()), "@1\\1.g=g");
}

TEST(CommonDirective, ASubprogramReadsTheMainProgramAtEachCall) {
  const std::vector<std::string> sub = {"SUBPROGRAM S(v : e)", "$COMMON g", "e = g*v", "END"};
  std::vector<std::string> lines = sub;
  lines.insert(lines.end(), {"g = 2", "CALL S(3 : y)"});
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_NEAR(static_cast<double>(test::MainValue("y")), 6, 1E-12);
  // Taken after the solve, which has already run S an unknown number of times; only the increase
  // is checked.
  const int calls = test::BlockNamed("S").NCalls;
  test::SetMainValue("g", 4);
  EquationRec* call = MainEquations().back();
  // With g = 4 the Subprogram returns 4*3 = 12, so the residual is 0 only if the new g is read;
  // the old value 2 would return 6.
  test::SetMainValue("y", 12);
  EXPECT_NEAR(static_cast<double>(EvaluateEquation(call, 0)), 0, 1E-12);
  EXPECT_EQ(test::BlockNamed("S").NCalls, calls + 1);

  // The same Subprogram with no g in the main program. The directive's own mention of g does not
  // count as a definition.
  lines = sub;
  lines.push_back("CALL S(3 : y)");
  EXPECT_EQ(SolveError(lines),
            "Variable g appearing in $COMMON is not defined in the main program.");
}

TEST(CommonDirective, AFunctionReadsMainProgramVariables) {
  const std::vector<std::string> function = {"FUNCTION scaled(v)", "$COMMON g", "scaled := g*v",
                                             "END"};
  std::vector<std::string> lines = function;
  lines.insert(lines.end(), {"g = 9.81", "s = scaled(2)"});
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_NEAR(static_cast<double>(test::MainValue("s")), 19.62, 1E-12);
  const UserFunctionRec& routine = *UserFunctions[1];
  EXPECT_TRUE(routine.HasCommon);
  EXPECT_EQ(routine.CommonList, "g");
  const ParRec* common = routine.FirstParHndl->next->next;
  ASSERT_TRUE(common);
  // The sign tells the kinds of record apart: a common variable holds the negative of its number
  // in the main program. The third record is g, after two others of the routine.
  EXPECT_EQ(common->ParVarNo, -FindVariable("g"));
  // A change of g is a new call, not the cached one.
  const int runs = routine.NCalls;
  // The argument stays 2, so g is all that differs from the cached call. The result becomes 10*2 =
  // 20, matching the value given to s.
  test::SetMainValue("g", 10);
  test::SetMainValue("s", 20);
  EXPECT_NEAR(static_cast<double>(EvaluateEquation(MainEquations().back(), 0)), 0, 1E-12);
  EXPECT_EQ(UserFunctions[1]->NCalls, runs + 1);
}

// Kept as it was, the routine would keep its record of g.
TEST(CommonDirective, AChangedListRebuildsTheRoutine) {
  // Collects the names of the routine's common variables, recognised by a negative ParVarNo. It
  // looks up UserFunctions[1] at each call, so it also sees a routine that has been rebuilt.
  auto commons = [] {
    std::vector<std::string> names;
    for (const ParRec* par = UserFunctions[1]->FirstParHndl; par; par = par->next)
      if (par->ParVarNo < 0) names.push_back(par->Name);
    return names;
  };
  test::CheckLines({"FUNCTION f(v)", "$COMMON g", "f := g*v", "END", "g = 1", "s = f(2)"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(commons(), std::vector<std::string>{"g"});
  // The name and header are the same as before; the list and the body now use h, and no record of
  // g may remain.
  test::CheckLines({"FUNCTION f(v)", "$COMMON h", "f := h*v", "END", "h = 1", "s = f(2)"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(UserFunctions[1]->CommonList, "h");
  EXPECT_FALSE(UserFunctions[1]->HeaderLine.empty());
  EXPECT_EQ(commons(), std::vector<std::string>{"h"});
}

TEST(CommonDirective, RoutineErrors) {
  // Never referenced in the main program.
  EXPECT_EQ(SolveError({"FUNCTION f(v)", "$COMMON q", "f := q*v", "END", "s = f(2)"}),
            "Variable q appearing in $COMMON is not defined in the main program.");
  EXPECT_TRUE(UserFunctions[1]->FirstEqnHndl->PEqn.empty());  // the routine's texts freed
  // A value from elsewhere does not define it: the main program must use it.
  test::SetMainValue("q", 3);
  // The equation is evaluated directly, without a solve, so the failure is read from ErrorState
  // and not from an alert.
  EvaluateEquation(MainEquations().back(), 0);
  EXPECT_EQ(ErrorState, ErrCommonVariableUndefined);
  // Assigned in the routine.
  EXPECT_EQ(
      SolveError({"FUNCTION f(v)", "$COMMON g", "g := 1", "f := v", "END", "g = 2", "s = f(2)"}),
      "Variable g is in $COMMON and cannot be assigned a value in this routine.");
  // Also through subscripts computed at run time.
  EXPECT_EQ(SolveError({"FUNCTION f(n)", "$COMMON T[1..2]", "k := 2", "T[k] := 7", "f := T[k] + n",
                        "END", "T[1] = 1", "T[2] = 2", "y = f(1)"}),
            "Variable T[2] is in $COMMON and cannot be assigned a value in this routine.");
}

TEST(StatementSeparation, QuotedTextIsNotCut) {
  // The result is the index of the first semicolon outside quotes, or npos when there is none. In
  // the third text the one at index 7 is quoted, so the search goes on to the one at 10.
  EXPECT_EQ(FindStatementSeparator("E$ = 'a;b'"), std::string::npos);
  EXPECT_EQ(FindStatementSeparator("x = 1; y = 2"), 5u);
  EXPECT_EQ(FindStatementSeparator("E$ = 'a;b'; y = 2"), 10u);
  // t is 2, so the condition holds and ERROR is called. Its text reaches the alert whole only if
  // the line was not split at the quoted semicolon.
  EXPECT_EQ(SolveError({"FUNCTION f(t)", "IF (t > 1) THEN CALL ERROR('too hot; cool down')",
                        "f := t", "END", "y = f(2)"}),
            "too hot; cool down");
}

}  // namespace
}  // namespace zol
