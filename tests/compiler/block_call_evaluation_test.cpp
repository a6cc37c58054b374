// Calls of Subprograms, Modules, Procedures and external procedures as the
// evaluator runs them: a Subprogram solved only when its inputs change, its
// errors, its own $EXPORT lines, and the call of an external procedure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "solver/block_call.h"
#include "solver/evaluator.h"
#include "solver/external_routines.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::MainEquations;
using test::SetMainValue;

// Runs calls either through a whole solve or one evaluation at a time, and checks the values, the
// callee's NCalls count and the error state they leave. SolveText gives the finished solution.
// CheckLines compiles, after which a test sets main variables by hand and passes a chosen call to
// EvaluateEquation, so that each single evaluation can be observed. Both routes work on shared
// globals such as ErrorState, CurrentBlock and BlockList, so ErrorState is looked at before the
// values. The lines here are the callee of two tests: an input of 2 gives 5, and 3 gives 10.
const std::vector<std::string> Square = {"SUBPROGRAM S(a : b)", "b = a^2 + 1", "END"};

TEST(BlockCallEvaluation, ASubprogramIsSolvedOnlyWhenItsInputsChange) {
  std::vector<std::string> lines = Square;
  lines.insert(lines.end(), {"CALL S(2 : y1)", "CALL S(2 : y2)", "CALL S(3 : y3)"});
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_EQ(test::MainValue("y1"), 5);
  EXPECT_EQ(test::MainValue("y2"), 5);
  EXPECT_NEAR(static_cast<double>(test::MainValue("y3")), 10, 1E-9);
  const BlockRec& s = test::BlockNamed("S");
  EXPECT_EQ(s.NCalls, 2);  // 2 once, then 3
  // CopyBInsOuts counts from 1 and holds the inputs first, then the outputs. For S(a : b) slot 1
  // is the input 3 of the latest solve and slot 2 its output, 3^2 + 1 = 10.
  EXPECT_EQ(s.CopyBInsOuts[1], 3);
  EXPECT_NEAR(static_cast<double>(s.CopyBInsOuts[2]), 10, 1E-9);

  const EquationRec& call = *MainEquations().front();
  // The call has just one variable, its output, and still must not be flagged as an equation with
  // one unknown.
  EXPECT_FALSE(call.OneUnknown);
  EXPECT_TRUE(call.CallsFunction);
  EXPECT_EQ(call.EType, realOnly);
}

// The next compile takes over the blocks and their equations; a changed
// header rebuilds its block's arguments.
TEST(BlockCallEvaluation, ASecondSolveOfTheTextGivesTheSameValues) {
  const std::vector<std::string> lines = {"SUBPROGRAM Q(a, b : s, d)", "s = a + b", "d = a - b",
                                          "END", "CALL Q(5, 3 : p, q)"};
  // The second run compiles the same text over what the first left behind. Stale arguments or
  // equations would show as a change in p = 5 + 3 = 8 or q = 5 - 3 = 2.
  for (int run = 0; run < 2; ++run) {
    test::SolveText(test::JoinLines(lines));
    ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
    EXPECT_NEAR(static_cast<double>(test::MainValue("p")), 8, 1E-9);
    EXPECT_NEAR(static_cast<double>(test::MainValue("q")), 2, 1E-9);
  }
  // The main program and Q. A second compile that added Q again instead of reusing it would give
  // 3.
  EXPECT_EQ(BlockList.size(), 2u);
  // Only the order of the header's inputs changes, so 5 now goes to b and 3 to a, and d = 3 - 5 =
  // -2. Arguments kept from the former header would still give 2.
  test::SolveText(test::JoinLines(
      {"SUBPROGRAM Q(b, a : s, d)", "s = a + b", "d = a - b", "END", "CALL Q(5, 3 : p, q)"}));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_NEAR(static_cast<double>(test::MainValue("q")), -2, 1E-9);
}

// A range passes one argument per element, as a range in the header takes
// one.
TEST(BlockCallEvaluation, ArrayRangesPassOneArgumentPerElement) {
  // After expansion the call has two inputs and two outputs: 3 and 4 go to x[1] and x[2], and 3 +
  // 4 = 7 and 3*4 = 12 come back in r[1] and r[2].
  test::SolveText(
      test::JoinLines({"SUBPROGRAM S(x[1..2] : y[1..2])", "y[1] = x[1] + x[2]", "y[2] = x[1]*x[2]",
                       "END", "a[1] = 3", "a[2] = 4", "CALL S(a[1..2] : r[1..2])"}));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_NEAR(static_cast<double>(test::MainValue("r[1]")), 7, 1E-9);
  EXPECT_NEAR(static_cast<double>(test::MainValue("r[2]")), 12, 1E-9);
}

// A string output takes the string its callee gives; a numeric one does
// not make a string.
TEST(BlockCallEvaluation, StringOutputsOfSubprogramsAndProcedures) {
  const std::vector<std::string> callees = {
      "SUBPROGRAM S(a$, x : b$, y)", "b$ = a$",  "y = 2*x", "END",
      "PROCEDURE p(a$ : b$, n)",     "b$ := a$", "n := 1",  "END"};
  std::vector<std::string> lines = callees;
  lines.insert(lines.end(), {"n$ = 'abc'", "CALL S(n$, 3 : r$, z)", "CALL p('xy' : q$, m)"});
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // The value of a string variable is the number of its text in the string pool. It is held as
  // floating point, so it is rounded to the nearest integer before the lookup.
  const auto text = [](const std::string& name) {
    return GetPoolString(static_cast<std::int32_t>(std::lround(test::MainValue(name))));
  };
  EXPECT_EQ(text("r$"), "abc");
  EXPECT_EQ(text("q$"), "xy");
  EXPECT_NEAR(static_cast<double>(test::MainValue("z")), 6, 1E-9);

  // Both calls put a string variable where the callee's second output is numeric, y of S and n of
  // p. The error must come from the compile, since nothing is evaluated here.
  for (const std::string call : {"CALL S('a', 3 : r$, z$)", "CALL p('a' : q$, m$)"}) {
    // Starting again from the callees leaves one faulty call in each text, so the error found
    // belongs to that call.
    lines = callees;
    lines.push_back(call);
    test::CheckLines(lines);
    EXPECT_EQ(ErrorState, ErrStringAssignment) << call;
  }
}

TEST(BlockCallEvaluation, EqualInputsAreServedFromTheLastSolve) {
  std::vector<std::string> lines = Square;
  lines.push_back("CALL S(x : y)");
  test::CheckLines(lines);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EquationRec* call = MainEquations().back();
  const BlockRec& s = test::BlockNamed("S");
  // x and y are set by hand to a matching pair, 5 = 2^2 + 1, so the residual of the call is 0 once
  // S has been solved.
  SetMainValue("x", 2);
  SetMainValue("y", 5);
  // Compiled only: the block gets its sparse structure at its first solve.
  ASSERT_FALSE(s.RowHead.empty());
  // The rows may be missing altogether or present but empty; both mean no structure yet. The size
  // is tested first so that index 1 is not read from a shorter list.
  EXPECT_TRUE(s.RowHead.size() < 2 || s.RowHead[1] == nullptr);
  EXPECT_NEAR(static_cast<double>(EvaluateEquation(call, 0)), 0, 1E-9);
  EXPECT_EQ(s.NCalls, 1);
  EXPECT_NE(s.RowHead[1], nullptr);
  // The input is still 2, so the residual is formed from the kept output and NCalls stays at 1.
  EXPECT_NEAR(static_cast<double>(EvaluateEquation(call, 0)), 0, 1E-9);
  EXPECT_EQ(s.NCalls, 1);
  SetMainValue("x", 3);
  // The changed input forces a new solve, which gives 10, while y still holds 5. The residual is
  // the caller's value less the callee's output, which fixes its sign: 5 - 10 = -5.
  EXPECT_NEAR(static_cast<double>(EvaluateEquation(call, 0)), 5 - 10, 1E-9);
  EXPECT_EQ(s.NCalls, 2);
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // Solving S must hand the current block back to the main program, or whatever follows would work
  // on the variables of S.
  EXPECT_EQ(CurrentBlock, MainBlock);
}

TEST(BlockCallEvaluation, AnErrorInsideASubprogramIsReportedInIt) {
  test::CheckLines({"SUBPROGRAM S(a : b)", "b = sqrt(a) + b^3", "END", "CALL S(x : y)"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // The square root of -4 has no real value. x gets it only after the compile, so the error can
  // arise only while S is being evaluated.
  SetMainValue("x", -4);
  EvaluateEquation(MainEquations().back(), 0);
  EXPECT_GT(ErrorState, 0);
  // After a failure the current block stays at S instead of going back to the main program, which
  // ties the error to the block it came from.
  EXPECT_EQ(CurrentBlock, &test::BlockNamed("S"));
}

TEST(BlockCallEvaluation, AFunctionMayCallASubprogramButNotAModule) {
  // g passes its z = 3 on to S, and the output w = 3^2 + 1 = 10 becomes the value of the Function.
  test::SolveText(test::JoinLines({"SUBPROGRAM S(a : b)", "b = a^2 + 1", "END", "FUNCTION g(z)",
                                   "CALL S(z : w)", "g := w", "END", "v = g(3)"}));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_NEAR(static_cast<double>(test::MainValue("v")), 10, 1E-9);

  // A Module reached from a Function's statement (its name used as a
  // function there).
  test::CheckLines({"MODULE M(a : b)", "b = 2*a", "END"});
  ASSERT_EQ(ErrorState, 0);
  test::BlockNamed("M").inUse = true;
  test::EnterFunction();
  ASSERT_TRUE(test::Compile("y := M(2, 1)")) << ErrorState;
  // The call's own value: the not-set marker.
  Extended values[4] = {0, 2, 1};  // slot 0, the input, the output wanted
  Extended imag[4] = {};
  EvaluationFrame frame;
  frame.Equation = CurrentEquation;
  frame.Routine = 1;
  frame.Values = values;
  frame.Imag = imag;
  // Top is the index of the last filled slot, here the output wanted. The call takes both entries
  // and leaves its result in slot 1, so Top must drop from 2 to 1.
  frame.Top = 2;
  EvaluateBlockCall(frame);
  EXPECT_EQ(frame.Top, 1);
  EXPECT_EQ(values[1], UnsetValue);
  EXPECT_EQ(ErrorState, ErrRoutineCallsModule);
  // Cleared so that the next check sees an error raised by evaluating the whole equation, not the
  // one left by the direct call.
  ErrorState = 0;
  EvaluateEquation(CurrentEquation, 1);
  EXPECT_EQ(ErrorState, ErrRoutineCallsModule);
  EXPECT_EQ(ErrorHelpContext, 361);
  EXPECT_EQ(GetMessageText(ErrorState),
            "A Function or Procedure cannot call a Module, but it can call a Subprogram.  Change "
            "the keyword MODULE to SUBPROGRAM.");
}

TEST(BlockCallEvaluation, ASubprogramWritesOnlyItsOwnExportLines) {
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  test::CheckLines({"SUBPROGRAM S(a : b)", "$EXPORT /A 'calls.csv' a, b", "b = a^2 + 1", "END",
                    "$EXPORT /A 'main.csv' x", "CALL S(x : y)"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EquationRec* call = MainEquations().back();
  // Three evaluations make two solves, because the second 2 repeats the input before it. The file
  // must therefore get one line for 2 and one for 3.
  for (const Extended x : {2.0L, 2.0L, 3.0L}) {
    SetMainValue("x", x);
    EvaluateEquation(call, 0);
    ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  }
  const std::string lines = test::ReadFileBytes(folder.Path() / "calls.csv");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;  // one a solve
  // This $EXPORT line belongs to the main program, and evaluating a call must not run it.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "main.csv"));
}

TEST(BlockCallEvaluation, ProcedureOutputsComeFromOneRun) {
  test::CheckLines(
      {"PROCEDURE p(x, y : u, v)", "u := x + y", "v := x*y", "END", "CALL p(3, 4 : a, b)"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const std::vector<EquationRec*> equations = MainEquations();
  // A CALL with two outputs compiles to two equations, one for each output.
  ASSERT_EQ(equations.size(), 2u);
  // These are the results of the Procedure, 3 + 4 = 7 and 3*4 = 12, so both residuals must be
  // exactly 0.
  SetMainValue("a", 7);
  SetMainValue("b", 12);
  EXPECT_EQ(EvaluateEquation(equations[0], 0), 0);
  EXPECT_EQ(EvaluateEquation(equations[1], 0), 0);
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_EQ(UserFunctions[1]->NCalls, 1);  // the second is served from the cache
}

TEST(BlockCallEvaluation, AnExternalProcedureIsNotFoundUntilLibrariesLoad) {
  ExternalProcedureRec external;
  external.Name = "P";
  external.RoutineNo = 7;
  // The compile has to find the name P among the external procedures, so a record is entered by
  // hand. It has a name and a number but no loaded routine behind it.
  ExternalProcedures.push_back(external);
  test::CheckLines({"CALL P(x, y : a, b)"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const std::vector<EquationRec*> equations = MainEquations();
  ASSERT_EQ(equations.size(), 2u);
  EXPECT_EQ(equations[1]->PolArray[equations[1]->NPols - 2], 254);
  SetMainValue("x", 1);
  SetMainValue("y", 2);
  SetMainValue("a", 0);
  // The compile passed without an error; the missing procedure is noticed only when an evaluation
  // needs to run it.
  EvaluateEquation(equations[0], 0);
  EXPECT_EQ(ErrorState, ErrExternalProcedureMissing);
  EXPECT_EQ(GetMessageText(ErrorState), "External procedure P was not found");
}

}  // namespace
}  // namespace zol
