// External functions called from equations: solved in-process the way the
// Solve command solves, with entries that stand in for a library's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "solver/evaluator.h"
#include "solver/external_routines.h"
#include "tests/support/compile_statement.h"
#include "tests/compiler/last_alert.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Set by LengthTimesFirst during the call, so that a test can see afterwards what the entry was
// given and where it ran.
std::int32_t ModeGiven = 0;
std::string FolderDuringCall;

// The length of s times the first input.
long double LengthTimesFirst(char* s, std::int32_t mode, ParamRec* inputs) {
  ModeGiven = mode;
  FolderDuringCall = CurrentFolder;
  return static_cast<long double>(std::strlen(s)) * (inputs ? inputs->value : 0);
}

// Signals its failure through the text alone; the 1 it returns looks like any other result.
long double TooHot(char* s, std::int32_t, ParamRec*) {
  std::strcpy(s, "too hot");
  return 1;
}

long double Faulty(char*, std::int32_t, ParamRec*) { throw std::runtime_error("fault"); }

// 1 / (first input - 2).
long double DividesByZero(char*, std::int32_t, ParamRec* inputs) {
  // With the input 2 the divisor is 0, which raises a floating-point flag and gives infinity
  // instead of throwing.
  return 1.0L / static_cast<long double>(inputs->value - 2);
}

void Register(ExternalFunctionEntry entry, const std::string& folder = {}) {
  ExternalFunctionRec function;
  // The equations below write ext in lower case and still find this name.
  function.Name = "EXT";
  function.RoutineNo = 4;
  function.Folder = folder;
  function.Entry = entry;
  ExternalFunctions.push_back(function);
}

using test::LastAlert;

TEST(ExternalFunctionSolve, CallsTheEntryInItsLibrarysFolder) {
  test::TempFolder before, library;
  Register(LengthTimesFirst, library.Text());
  CurrentFolder = before.Text();
  test::SolveText("y = ext('abc', 2)");
  EXPECT_EQ("", LastAlert());
  // Three characters times 2.
  EXPECT_EQ(6, test::MainValue("y"));
  EXPECT_EQ(1, ModeGiven);
  EXPECT_EQ(library.Text(), FolderDuringCall);
  EXPECT_EQ(before.Text(), CurrentFolder);
  // The folder that was current before the call has been entered in FolderList.
  EXPECT_NE(FolderList.end(), std::find(FolderList.begin(), FolderList.end(), before.Text()));
}

TEST(ExternalFunctionSolve, ThePassedTextLeftAsItWasIsNoError) {
  Register(LengthTimesFirst);
  // Four characters times 0.5 give 2. The entry leaves 'four' in its buffer, and that unchanged
  // argument must not be taken for an error text.
  test::SolveText("s$ = 'four'\r\ny = ext(s$, x)\r\nx = 0.5");
  EXPECT_EQ("", LastAlert());
  EXPECT_EQ(2, test::MainValue("y"));
}

// Compiles the call and evaluates it once more with y known.
Extended EvaluateCall() {
  EXPECT_TRUE(test::Compile("y = ext('abc', 2)"));
  // With y at 0 the residual depends on the call's result alone, and clearing ErrorState leaves
  // only the errors of this evaluation.
  MainBlock->Variable[FindVariable("y")]->Value = 0;
  ErrorState = 0;
  return EvaluateEquation(CurrentEquation, 0);
}

TEST(ExternalFunctionSolve, ATextLeftInTheStringStopsTheSolve) {
  Register(TooHot);
  // The single evaluation shows the error state; the full solve after it shows that the same text
  // reaches the user as an alert.
  EvaluateCall();
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ("too hot", ErrorMessageText);
  test::SolveText("y = ext('abc', 2)");
  EXPECT_EQ("too hot", LastAlert());
}

TEST(ExternalFunctionSolve, ACallWithoutItsEntryEndsTheEvaluation) {
  Register(LengthTimesFirst);
  ASSERT_TRUE(test::Compile("y = ext('abc', 2)"));
  // The equation is already compiled, so the missing record is noticed only when it is evaluated.
  // With no record there is no name either, hence the two blanks in the message.
  ExternalFunctions.clear();
  ErrorState = 0;
  EXPECT_EQ(-999, EvaluateEquation(CurrentEquation, 0));
  EXPECT_EQ(382, ErrorState);
  EXPECT_EQ("External procedure  was not found", GetMessageText(ErrorState));
}

// An exception or a floating-point fault: the library's own, which leaves
// no fault flag behind for the equation.
TEST(ExternalFunctionSolve, AFaultInTheLibraryIsReported) {
  for (ExternalFunctionEntry entry : {Faulty, DividesByZero}) {
    // Both rounds register the name EXT, so the state of the first has to go before the second
    // begins.
    ResetAllGlobalState();
    test::TempFolder before;
    // A folder other than the current one, so that the last check shows CurrentFolder being put
    // back after a failed call too.
    Register(entry, "/");
    CurrentFolder = before.Text();
    // Cleared first, so that a flag found afterwards can only come from the evaluation.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(-999, EvaluateCall());
    EXPECT_EQ(0, std::fetestexcept(FE_DIVBYZERO));
    EXPECT_EQ(ErrPreparedText, ErrorState);
    EXPECT_EQ(
        "An unresolvable error was encountered while trying to access EXT.    "
        "Check to ensure that the inputs to this external routine are correct.",
        ErrorMessageText);
    EXPECT_EQ(before.Text(), CurrentFolder);
  }
}

}  // namespace
}  // namespace zol
