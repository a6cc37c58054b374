// User Functions and Procedures compiled from text and called from
// equations: their statements, results and errors, the result cache, the
// call limit, array arguments and elements, and deep chains of calls.
#include <gtest/gtest.h>

#include <pthread.h>

#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "core/windows/warnings_window.h"
#include "solver/evaluator.h"
#include "tests/compiler/last_alert.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

std::int32_t RoutineNumber(const std::string& name) {
  for (std::int32_t n = 1; n <= NUserFunctions; ++n)
    if (UserFunctions[n] && UserFunctions[n]->UCName == UpperCase(name)) return n;
  return 0;
}

UserFunctionRec& Routine(const std::string& name) { return *UserFunctions[RoutineNumber(name)]; }

using test::LastAlert;

// Solved models: a value of the main program, and how often the routine's
// statements ran in the solve.
TEST(RoutineEvaluation, SolvedModelsGiveTheRoutinesResults) {
  struct Case {
    std::vector<std::string> lines;
    const char* variable;
    Extended expected;
    const char* routine;
    int executions;  // -1: not counted
  } cases[] = {
      {{"FUNCTION m(a, b)", "IF a > b THEN", "m := a", "ELSE", "m := b", "ENDIF", "END",
        "y = m(3, 7)"},
       "y",
       7,
       "m",
       1},
      {{"FUNCTION fact(n)", "f := 1", "i := 0", "REPEAT", "i := i + 1", "f := f*i", "UNTIL i >= n",
        "fact := f", "END", "x = fact(5)"},
       "x",
       120,
       "fact",
       1},
      // Equal inputs within one solve: the statements run once.
      {{"FUNCTION f(x)", "f := x^2", "END", "y = f(2)", "z = f(2) + y"}, "z", 8, "f", 1},
      // RETURN leaves at once.
      {{"FUNCTION f(x)", "f := 1", "IF x < 0 THEN RETURN", "f := 2", "END", "y = f(-1)"},
       "y",
       1,
       "f",
       1},
      // Elements with computed subscripts, made in the first loop, read in the second.
      {{"FUNCTION s(n)", "k := 0", "REPEAT", "k := k + 1", "X[k] := k^2", "UNTIL k >= n", "t := 0",
        "k := 0", "REPEAT", "k := k + 1", "t := t + X[k]", "UNTIL k >= n", "s := t", "END",
        "y = s(3)"},
       "y",
       14,
       "s",
       1},
      // An assignment stores its right side exactly, whatever the old value.
      {{"FUNCTION f(x)", "t := 1E20", "t := x", "f := t", "END", "y = f(1)"}, "y", 1, "f", 1},
      // A Procedure used in equations: each output of the same run.
      {{"PROCEDURE p(x, y : u, v)", "u := x + y", "v := x*y", "END", "a = p(3, 4, 1)",
        "b = p(3, 4, 2)"},
       "b",
       12,
       "p",
       1},
      // Nested calls and a Function of a main-program unknown.
      {{"FUNCTION sq(x)", "sq := x*x", "END", "FUNCTION g(x)", "g := sq(x) + 1", "END",
        "g(w) = 10"},
       "w",
       3,
       "g",
       -1},
  };
  for (const Case& c : cases) {
    test::SolveText(test::JoinLines(c.lines));
    ASSERT_EQ(ErrorState, 0) << c.lines.back() << ": " << LastAlert();
    EXPECT_NEAR(static_cast<double>(test::MainValue(c.variable)), static_cast<double>(c.expected),
                1E-6)
        << c.lines.back();
    if (c.executions >= 0) {
      EXPECT_EQ(Routine(c.routine).NCalls, c.executions) << c.lines.back();
    }
  }
}

// What the user is shown.
TEST(RoutineEvaluation, ErrorsOfCallsAndStatements) {
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {{"FUNCTION f(x)", "IF x > 0 THEN f := 1", "END", "y = f(-1)"},
       "The value of f was not set to a value."},
      {{"PROCEDURE p(x, y : u, v)", "u := x + y", "END", "a = p(1, 2, 1)", "b = p(1, 2, 2)"},
       "The value of v was not set in Procedure p."},
      {{"FUNCTION f(x)", "f := T + x", "END", "y = f(1)"},
       "The right-hand side of equations in a Function, Procedure or Macro can refer only to "
       "previously defined variables. T is not defined."},
      // g is known to f only from the first pass: the call comes back into f.
      {{"FUNCTION f(x)", "f := g(x)", "END", "FUNCTION g(x)", "g := f(x)", "END", "y = f(1)"},
       "Recursion is not supported in Functions, Procedures, Modules or Subprograms."},
      {{"FUNCTION f(x)", "GOTO 10", "f := x", "END"}, "An equation with label 10 was not found."},
      // A Lookup cell is assigned, and a column title, of a table that exists.
      {{"FUNCTION f(x)", "Lookup(T$, 1, 1) := 2", "f := x", "END", "y = f(1)"},
       "An error was encountered in reading a Lookup file or table."},
      {{"FUNCTION f(x)", "LookupColName$('T', 1) := 'a'", "f := x", "END", "y = f(1)"},
       "A Lookup table or file with name T was not found."},
  };
  for (const Case& c : cases) {
    test::SolveText(test::JoinLines(c.lines));
    EXPECT_EQ(LastAlert(), c.message) << c.lines.back();
  }
}

// Compiles without solving; the main program's equations.
std::vector<EquationRec*> CompiledEquations(const std::vector<std::string>& lines) {
  test::CheckLines(lines);
  return test::MainEquations();
}

void SetMain(const std::string& name, Extended value) { test::SetMainValue(name, value); }

// The right side of "y = ...", with y at 0.
Extended RightSide(EquationRec* eqn) {
  SetMain("y", 0);
  ErrorState = 0;
  return -EvaluateEquation(eqn, 0);
}

TEST(RoutineEvaluation, TheCacheKeepsTenInputSetsAndEachMainValueRead) {
  EquationRec* call =
      CompiledEquations({"FUNCTION f(x)", "f := 2*x", "END", "y = f(a)", "c = 3"}).at(0);
  UserFunctionRec& f = Routine("f");
  for (int a = 1; a <= 11; ++a) {
    SetMain("a", a);
    EXPECT_EQ(RightSide(call), 2 * a);
  }
  EXPECT_EQ(f.NCalls, 11);
  SetMain("a", 2);  // still in slot 2
  EXPECT_EQ(RightSide(call), 4);
  EXPECT_EQ(f.NCalls, 11);
  EXPECT_TRUE(f.CacheHit);
  SetMain("a", 1);  // slot 1 now holds the eleventh set
  EXPECT_EQ(RightSide(call), 2);
  EXPECT_EQ(f.NCalls, 12);

  // A main-program value that the routine reads, as $COMMON lists it.
  CurrentBlock = MainBlock;
  auto* common = new ParRec;
  common->Name = common->UCName = "C";
  common->ParVarNo = -FindVariable("c");
  common->Value = 3;
  f.FirstParHndl->next->next = common;
  SetMain("c", 3);
  RightSide(call);
  const int runs = f.NCalls;
  RightSide(call);
  EXPECT_EQ(f.NCalls, runs);
  SetMain("c", 5);
  common->Value = 5;  // what the routine reads now
  RightSide(call);
  EXPECT_EQ(f.NCalls, runs + 1);
  RightSide(call);
  EXPECT_EQ(f.NCalls, runs + 1);
}

TEST(RoutineEvaluation, ARoutineThatWarnedIsNeverTakenFromTheCache) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  EquationRec* call =
      CompiledEquations({"FUNCTION f(x)", "w := warning('note')", "f := x^2", "END", "y = f(a)"})
          .at(0);
  SetMain("a", 2);
  // A power: its last bits vary between processors.
  EXPECT_NEAR(RightSide(call), 4, 1E-15L);
  EXPECT_NEAR(RightSide(call), 4, 1E-15L);
  EXPECT_EQ(Routine("f").NCalls, 2);
  EXPECT_EQ(warnings.lines, (std::vector<std::string>{"note", "note"}));
}

// A run without a warning in between does not make the inputs that warned
// cacheable.
TEST(RoutineEvaluation, InputsThatWarnedWarnAgainAfterAQuietRun) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  EquationRec* call = CompiledEquations({"FUNCTION f(x)", "IF x > 1 THEN w := warning('big')",
                                         "f := x^2", "END", "y = f(a)"})
                          .at(0);
  for (const int a : {2, 0, 2}) {
    SetMain("a", a);
    EXPECT_NEAR(RightSide(call), a * a, 1E-15L);
  }
  EXPECT_EQ(Routine("f").NCalls, 3);
  EXPECT_EQ(warnings.lines, (std::vector<std::string>{"big", "big"}));
}

TEST(RoutineEvaluation, AnArrayArgumentLargerThanDeclaredIs186) {
  EquationRec* call =
      CompiledEquations({"FUNCTION f(A[1..10])", "f := A[1]", "END", "y = f(X[1..12])"}).at(0);
  RightSide(call);
  EXPECT_EQ(ErrorState, ErrTooManyValuesSupplied);
  EXPECT_EQ(ErrorHelpContext, 231);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Array X supplies 12 values but the declaration of FUNCTION f allows only 10.");
}

TEST(RoutineEvaluation, DeclaredElementsThatTheCallDoesNotGiveAreNotSet) {
  EquationRec* call =
      CompiledEquations({"FUNCTION f(A[1..3])", "f := A[1] + A[2]", "END", "y = f(X[1..2])"}).at(0);
  SetMain("X[1]", 1);
  SetMain("X[2]", 2);
  EXPECT_EQ(RightSide(call), 3);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Routine("f").FirstParHndl->next->next->next->Value, UnsetValue);  // A[3]
}

TEST(RoutineEvaluation, MaxCallsStopsTheStatementsWithOneWarning) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  EquationRec* call = CompiledEquations({"FUNCTION f(x)", "f := 2*x", "END", "y = f(a)"}).at(0);
  UserFunctionRec& f = Routine("f");
  f.MaxCalls = 10;
  for (int a = 1; a <= 11; ++a) {
    SetMain("a", a);
    RightSide(call);
  }
  EXPECT_TRUE(warnings.lines.empty());
  SetMain("a", 12);
  EXPECT_EQ(RightSide(call), 22);  // the last values
  SetMain("a", 13);
  EXPECT_EQ(RightSide(call), 22);
  EXPECT_EQ(f.NCalls, 11);
  EXPECT_EQ(warnings.lines, std::vector<std::string>{"MaxCalls exceeded in f."});
}

TEST(RoutineEvaluation, AProcedureGivesTheOutputsOfOneRun) {
  std::vector<EquationRec*> calls =
      CompiledEquations({"PROCEDURE p(x, y : u, v)", "u := x + y", "v := x - y", "END",
                         "a = p(5, 2, 1)", "b = p(5, 2, 2)"});
  ASSERT_EQ(calls.size(), 2u);
  // As a CALL statement's expansion leaves them.
  for (EquationRec* eqn : calls) eqn->FirstFuncRefHndl->NOuts = 2;
  SetMain("a", 0);
  SetMain("b", 0);
  EXPECT_EQ(-EvaluateEquation(calls[0], 0), 7);
  EXPECT_EQ(-EvaluateEquation(calls[1], 0), 3);
  EXPECT_EQ(Routine("p").NCalls, 1);
}

TEST(RoutineEvaluation, ACallFindsItsRoutineAgainByName) {
  std::vector<EquationRec*> calls = CompiledEquations(
      {"FUNCTION f(x)", "f := x", "END", "FUNCTION g(x)", "g := 3*x", "END", "y = g(2)"});
  EquationRec* call = calls.at(0);
  // g moves to slot 3, as when routines are loaded anew.
  UserFunctions.Swap(2, 3);
  NUserFunctions = 3;
  EXPECT_EQ(RightSide(call), 6);
  EXPECT_EQ(call->FirstFuncRefHndl->theFuncNo, 3);
  EXPECT_EQ(call->PEqn, "");  // compiled afresh next time

  UserFunctions.Replace(3, nullptr);
  SetMain("y", 0);
  ErrorState = 0;
  EXPECT_EQ(EvaluateEquation(call, 0), 999);
  EXPECT_EQ(ErrorState, ErrRoutineNotFound);
  EXPECT_EQ(GetMessageText(ErrorState), "The Function or Procedure g could not be found.");
}

TEST(RoutineEvaluation, TheCallerIsOnTopOfTheCallStackAfterACallReturns) {
  EquationRec* call = CompiledEquations({"FUNCTION b(x)", "b := x", "END", "FUNCTION a(x)",
                                         "t := b(x)", "a := t + 1", "END", "y = a(1)"})
                          .at(0);
  EXPECT_EQ(RightSide(call), 2);
  ASSERT_FALSE(CallStack.empty());
  EXPECT_EQ(CallStack.front().RoutineNo, RoutineNumber("a"));
}

TEST(RoutineEvaluation, ArrayElementOfABlockEquationMustExist) {
  EquationRec* call = CompiledEquations({"X[1] = 5", "y = ARRAYELMT('X', 2)"}).back();
  RightSide(call);
  EXPECT_EQ(ErrorState, ErrNotDefined);
  EXPECT_EQ(GetMessageText(ErrorState), "X[2] has not been defined.");
  SetMain("X[1]", 5);
  EquationRec* first = CompiledEquations({"X[1] = 5", "y = ARRAYELMT('X', 1)"}).back();
  SetMain("X[1]", 5);
  EXPECT_EQ(RightSide(first), 5);
}

TEST(RoutineEvaluation, ArrayElementsOfARoutineAreItsLocalsFoundByTheirHash) {
  test::SolveText(test::JoinLines({"FUNCTION s(n)", "k := 0", "REPEAT", "k := k + 1", "X[k] := k",
                                   "UNTIL k >= n", "s := X[n]", "END", "y = s(3)"}));
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  const std::int32_t n = RoutineNumber("s");
  const UserFunctionRec& s = *UserFunctions[n];
  int elements = 0;
  for (const ParRec* par = s.FirstParHndl; par; par = par->next)
    if (par->Name.starts_with("X[")) ++elements;
  EXPECT_EQ(elements, 3);
  for (const char* name : {"X[1]", "X[2]", "X[3]"}) {
    const std::int32_t slot = LocalNameHashSlot(name, n);
    ASSERT_GT(slot, 0) << name;
    ASSERT_NE(s.LocalHash[slot], nullptr) << name;
    EXPECT_EQ(s.LocalHash[slot]->UCName, name);
  }
}

// 750 routines, each calling the one before, within the stack a program
// gets by default.
void* SolveChain(void* text) {
  test::SolveText(*static_cast<std::string*>(text));
  return nullptr;
}

TEST(RoutineEvaluation, AChainOf750RoutinesRunsWithinTheDefaultStack) {
  std::vector<std::string> lines = {"FUNCTION f1(x)", "f1 := x + 1", "END"};
  for (int k = 2; k <= MaxUserFunctions; ++k) {
    const std::string name = "f" + std::to_string(k);
    lines.insert(lines.end(), {"FUNCTION " + name + "(x)",
                               name + " := f" + std::to_string(k - 1) + "(x) + 1", "END"});
  }
  lines.push_back("y = f750(0)");
  std::string text = test::JoinLines(lines);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 8 * 1024 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, SolveChain, &text), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  EXPECT_EQ(test::MainValue("y"), 750);
}

}  // namespace
}  // namespace zol
