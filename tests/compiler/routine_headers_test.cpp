// User Functions and Procedures as the set-up pass builds them from their
// headers: the routine records, their reuse and rebuilding, the name checks,
// library replacement and a routine left open.
#include "compiler/routine_headers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/windows/equations_window.h"
#include "solver/external_routines.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// The walk follows the list's own links, so the names come out in list order. For a function the
// routine's own name comes first, because its result is kept as a record ahead of the parameters:
// f(x) gives {"f", "x"}.
std::vector<std::string> ParNames(const UserFunctionRec& routine) {
  std::vector<std::string> names;
  for (const ParRec* par = routine.FirstParHndl; par; par = par->next) names.push_back(par->Name);
  return names;
}

// Collects the addresses of the records, not their contents. Two such lists taken before and after
// a pass are equal only when the routine kept the very same records, which a comparison of names
// could not show.
std::vector<const ParRec*> ParRecords(const UserFunctionRec& routine) {
  std::vector<const ParRec*> records;
  for (const ParRec* par = routine.FirstParHndl; par; par = par->next) records.push_back(par);
  return records;
}

// The start of each statement's code array serves as its identity. If the pointers match after
// another pass, the arrays are still in place; equal code in a newly allocated array would not
// pass.
std::vector<const std::int32_t*> StatementCodes(const UserFunctionRec& routine) {
  std::vector<const std::int32_t*> codes;
  for (const EquationRec* eqn = routine.FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    codes.push_back(eqn->PolArray.data());
  return codes;
}

// The header has to stay the first line: the first test expects HeaderLineNo 1 and TextStart 0 for
// it.
const std::vector<std::string> Square = {"FUNCTION f(x)", "f := x^2", "END", "y = f(2)"};

// The function's result is held in the parameter list but does not count as an output, so f(x) has
// two records while NIns is 1 and NOuts 0. UserFunctions is numbered from 1, hence the slot read
// here.
TEST(RoutineHeader, AFunctionBecomesRoutineOneWithItsResultAndParameter) {
  test::CheckLines(Square);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  ASSERT_EQ(NUserFunctions, 1);
  const UserFunctionRec& f = *UserFunctions[1];
  EXPECT_EQ(f.NIns, 1);
  EXPECT_EQ(f.NOuts, 0);
  EXPECT_EQ(f.NInTexts, 1);
  EXPECT_EQ(f.HeaderLine, "FUNCTION f(x)");
  EXPECT_EQ(ParNames(f), (std::vector<std::string>{"f", "x"}));
  EXPECT_EQ(f.FirstParHndl->next->ParVarNo, 1);
  EXPECT_TRUE(f.Compiled);
  EXPECT_EQ(f.HeaderLineNo, 1);
  EXPECT_EQ(f.TextStart, 0);
  EXPECT_EQ(RoutineOrder, std::vector<std::string>{"FuncProc 1"});
  // Zero means that no routine is being compiled. The END line must have closed f, or the
  // statement after it would have been compiled as part of the routine.
  EXPECT_EQ(CurrentRoutine, 0);
}

TEST(RoutineHeader, TheSameTextAgainReusesTheRoutineAndItsStatements) {
  test::CheckLines(Square);
  const UserFunctionRec* first = UserFunctions[1];
  const std::vector<const ParRec*> records = ParRecords(*first);
  const std::vector<const std::int32_t*> codes = StatementCodes(*first);
  test::CheckLines(Square);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(UserFunctions[1], first);
  EXPECT_EQ(ParRecords(*first), records);
  EXPECT_EQ(StatementCodes(*first), codes);
  EXPECT_EQ(NUserFunctions, 1);
}

// HelpText works as a marker: the header does not supply it, so text written by hand survives when
// the record is reused and is empty again when the routine was built anew. NUserFunctions staying
// at 1 shows that the new build took over the old number.
TEST(RoutineHeader, AChangedHeaderOrRebuildRoutinesBuildsItAnewUnderItsNumber) {
  test::CheckLines(Square);
  UserFunctions[1]->HelpText = "the first build";
  test::CheckLines({"FUNCTION f(x, z)", "f := x*z", "END", "y = f(2, 3)"});
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(NUserFunctions, 1);
  EXPECT_EQ(UserFunctions[1]->HelpText, "");
  EXPECT_EQ(ParNames(*UserFunctions[1]), (std::vector<std::string>{"f", "x", "z"}));

  UserFunctions[1]->HelpText = "the second build";
  // The text that follows equals that of the pass before, which alone would lead to reuse. The
  // flag is therefore the only reason for the rebuild seen here.
  RebuildRoutines = true;
  test::CheckLines({"FUNCTION f(x, z)", "f := x*z", "END", "y = f(2, 3)"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(UserFunctions[1]->HelpText, "");
  EXPECT_FALSE(RebuildRoutines);  // for one pass only
}

// Counts of values and counts of header texts differ once a range appears. The outputs "c" and
// "d[1..3]" are two texts, but the range expands to d[1], d[2] and d[3], so NOutTexts is 2 and
// NOuts is 1 + 3 = 4.
TEST(RoutineHeader, AProcedureHoldsItsInputsFirstAndItsOutputsLast) {
  test::CheckLines(
      {"PROCEDURE p(a, b : c, d[1..3])", "c := a", "d[1] := b", "d[2] := b", "d[3] := b", "END"});
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  const UserFunctionRec& p = *UserFunctions[1];
  EXPECT_EQ(p.NIns, 2);
  EXPECT_EQ(p.NOuts, 4);
  EXPECT_EQ(p.NInTexts, 2);
  EXPECT_EQ(p.NOutTexts, 2);
  // Counted from 1 in "p(a, b : c, d[1..3])": p is 1, the bracket 2, a 3, the comma 4, b 6 and the
  // colon 8.
  EXPECT_EQ(p.ColonPos, 8);  // where the ":" stood in the text after the keyword
  // The stored header is a normalized form: the keyword reads FUNCTION for a procedure too, and
  // the colon has become a comma. The division into inputs and outputs thus rests on NIns, NOuts
  // and ColonPos, not on this text.
  EXPECT_EQ(p.HeaderLine, "FUNCTION p(a, b , c, d[1..3])");
  EXPECT_EQ(ParNames(p), (std::vector<std::string>{"p", "a", "b", "c", "d[1]", "d[2]", "d[3]"}));
}

TEST(RoutineHeader, RoutineOrderFollowsTheText) {
  test::CheckLines({"FUNCTION g(x)", "g := x", "END", "PROCEDURE p(a : b)", "b := a", "END"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(RoutineOrder, (std::vector<std::string>{"FuncProc 1", "FuncProc 2"}));
  EXPECT_EQ(UserFunctions[2]->Name, "p");
}

TEST(RoutineHeader, The751stRoutineIsRefused) {
  std::vector<std::string> lines;
  // Runs one past the limit, and each routine gets a name of its own, so the last one can fail
  // only for the count and not for a repeated name.
  for (int k = 1; k <= MaxUserFunctions + 1; ++k) {
    const std::string name = "f" + std::to_string(k);
    lines.insert(lines.end(), {"FUNCTION " + name + "(x)", name + " := x", "END"});
  }
  test::CheckLines(lines);
  EXPECT_EQ(ErrorState, ErrTooManyRoutines);
  EXPECT_EQ(GetMessageText(ErrorState),
            "ZOL has an internal limit of 750 Functions and Procedures.");
  // The refused routine must not be counted: the 750 accepted before it stay, and the count does
  // not move past the limit.
  EXPECT_EQ(NUserFunctions, MaxUserFunctions);
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "ZOL has an internal limit of 750 Functions and Procedures.");
}

TEST(RoutineHeader, AFailedHeaderLeavesNoRoutine) {
  struct Case {
    std::vector<std::string> lines;
    int error;
    std::string message;
  } cases[] = {
      {{"FUNCTION f(x, x)", "f := x", "END"},
       ErrRepeatedParameter,
       "Variable x appears more than once in the input and/or output list for Function or "
       "Procedure f."},
      {{"FUNCTION f(x, 3y)", "f := x", "END"},
       ErrRoutineArgumentListSyntax,
       "A syntax error was encountered in the argument list of the Function, Procedure, Module or "
       "Subprogram statement.  The error occurs in 3y"},
      {{"FUNCTION SIN(x)", "SIN := x", "END"},
       ErrNameInUse,
       "SIN is the name of an existing ZOL function;  please use a different name."},
  };
  // The cases run one after another without a reset between them. A routine left behind by one
  // failed header would therefore show up in the count or in slot 1 of the next.
  for (const Case& c : cases) {
    test::CheckLines(c.lines);
    EXPECT_EQ(ErrorState, c.error) << c.lines[0];
    EXPECT_EQ(GetMessageText(ErrorState), c.message);
    EXPECT_EQ(NUserFunctions, 0) << c.lines[0];
    EXPECT_EQ(UserFunctions[1], nullptr) << c.lines[0];
    EXPECT_EQ(CurrentRoutine, 0);
  }
  // Compiled again, a refused header is refused again.
  test::CheckLines({"FUNCTION f(x, 3y)", "f := x", "END"});
  EXPECT_EQ(ErrorState, ErrRoutineArgumentListSyntax);
}

// The external routine is called "Ext" and the header says "EXT", so the clash is found without
// regard to case. The message quotes the name as the header spells it.
TEST(RoutineHeader, NamesOfExternalRoutinesAreTaken) {
  ExternalFunctionRec function;
  function.Name = "Ext";
  ExternalFunctions.push_back(function);
  test::CheckLines({"FUNCTION EXT(x)", "EXT := x", "END"});
  EXPECT_EQ(ErrorState, ErrNameInUse);
  EXPECT_EQ(GetMessageText(ErrorState),
            "EXT is the name of an existing ZOL function;  please use a different name.");
}

// The order of the routines matters: f is already a known function when the header of g is read,
// and so its parameter f is refused.
TEST(RoutineHeader, AParameterNamedLikeAnEarlierFunctionIs41) {
  test::CheckLines({"FUNCTION f(x)", "f := x", "END", "FUNCTION g(f)", "g := f", "END"});
  EXPECT_EQ(ErrorState, ErrParameterIsFunctionName);
  EXPECT_EQ(GetMessageText(ErrorState),
            "f  can not be used as a parameter because it is also the name of a function.");
}

// Assigning to y makes it a local of the routine and leaves the result f unset. The index is
// complete in spite of the error: f, x and y make three entries, and since LocalIndex counts from
// 0, y is at position 2.
TEST(RoutineEnd, AFunctionThatNeverSetsItsResultIs39WithItsIndexBuilt) {
  test::CheckLines({"FUNCTION f(x)", "y := x", "END"});
  EXPECT_EQ(ErrorState, ErrFunctionValueNotAssigned);
  EXPECT_EQ(GetMessageText(ErrorState),
            "The Function name must be assigned a value in the Function declaration.");
  const UserFunctionRec& f = *UserFunctions[1];
  EXPECT_EQ(f.NLocalIndex, 3);
  ASSERT_EQ(f.LocalIndex.size(), 3u);
  EXPECT_EQ(f.LocalIndex[2]->Name, "y");
}

TEST(RoutineHeader, ARoutineLeftOpenIsReportedAtItsHeader) {
  test::RecordingEquationsWindow equations;
  SetWindow<EquationsWindow>(&equations);
  test::CheckLines({"FUNCTION half(a)", "half := a/2", "b := half"});
  EXPECT_EQ(ErrorState, ErrRoutineNotClosed);
  EXPECT_EQ(test::FakeUI().alerts.back().text, "Function half is not closed by an END statement.");
  ASSERT_FALSE(equations.places.empty());
  EXPECT_EQ(equations.places.back().lineNo, 1);
  EXPECT_EQ(equations.places.back().selBeg, 0);
  EXPECT_EQ(CurrentRoutine, 0);
  EXPECT_EQ(ReusableEquations, nullptr);

  // Closed, the same routine compiles.
  test::CheckLines({"FUNCTION half(a)", "half := a/2", "END", "y = half(4)"});
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
}

// Answering No silences later questions but does not refuse the replacement: after the answer, the
// routine belongs to "two.lib" all the same. The first load asks nothing, since there is no
// earlier routine of that name.
TEST(RoutineHeader, ALibraryRoutineFromAnotherFileAsksBeforeItIsReplaced) {
  const std::vector<std::string> library = {"FUNCTION lib(x)", "lib := x", "END"};
  LoadingLibrary = true;
  LoadingLibraryFile = "one.lib";
  test::CheckLines(library);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_TRUE(UserFunctions[1]->FromLibrary);
  EXPECT_EQ(UserFunctions[1]->LibraryFile, "one.lib");
  EXPECT_TRUE(test::FakeUI().alerts.empty());

  LoadingLibraryFile = "two.lib";
  // The answer has to be queued before the pass, because the question comes up while the lines are
  // being compiled.
  test::FakeUI().answers.push_back(mrNo);
  test::CheckLines(library);
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "Function lib was previously defined in file one.lib and it will be overwritten with "
            "the routine found in two.lib.  Do you wish to see other warnings of this nature?");
  EXPECT_EQ(test::FakeUI().alerts[0].buttons, ButtonYes | ButtonNo);
  EXPECT_EQ(UserFunctions[1]->LibraryFile, "two.lib");

  // No means no more such questions.
  LoadingLibraryFile = "three.lib";
  test::CheckLines(library);
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(UserFunctions[1]->LibraryFile, "three.lib");
  EXPECT_FALSE(WarnLibraryReplace);
}

TEST(RoutineHeader, ALocalKeepsTheUnitsTheUserSetThroughARebuild) {
  test::CheckLines({"FUNCTION f(x)", "T := x", "f := T", "END"});
  ASSERT_EQ(ErrorState, 0);
  // T is the third record, after the result f and the parameter x. In the rebuilt routine the new
  // parameter y stands before it, so the same local is then one link further on.
  ParRec* t = UserFunctions[1]->FirstParHndl->next->next;
  ASSERT_EQ(t->Name, "T");
  t->Units = "K";
  t->SetUnits = true;
  test::CheckLines({"FUNCTION f(x, y)", "T := x", "f := T", "END"});
  ASSERT_EQ(ErrorState, 0);
  const ParRec* rebuilt = UserFunctions[1]->FirstParHndl->next->next->next;
  ASSERT_EQ(rebuilt->Name, "T");
  EXPECT_EQ(rebuilt->Units, "K");
  // The units are parked in SavedLocalSettings while the old records are replaced. The store must
  // be empty afterwards, or settings of one build could reach a later one.
  EXPECT_TRUE(SavedLocalSettings.empty());
}

// Blanks before the colon and after it are dropped: "10 :  END" splits into "10:" and "END". A
// name before a colon, as in "x: END", is no label, and the statement is then left as it was.
TEST(SplitStatementLabel, TakesALeadingLabelWithItsColon) {
  std::string statement = "10 :  END";
  std::string label;
  EXPECT_TRUE(SplitStatementLabel(statement, label));
  EXPECT_EQ(label, "10:");
  EXPECT_EQ(statement, "END");
  statement = "x: END";
  EXPECT_FALSE(SplitStatementLabel(statement, label));
  EXPECT_EQ(statement, "x: END");
}

}  // namespace
}  // namespace zol
