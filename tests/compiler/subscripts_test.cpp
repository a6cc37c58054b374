/*
 * Checks how subscripts are turned into numbers while compiling, how an assignment to a range of
 * array elements is split into one equation per element, and how loop limits are evaluated.
 * Resolve feeds one text to ResolveSubscript and hands back the error, the rewritten text and the
 * names flag. AssignRange first puts the statement's own record on the main block and then goes
 * through Resolve, and EquationTexts reads the outcome back from the block's equation list. The
 * tests steer the compiler through global flags such as SetUpPassNo, CheckOnlyMode and
 * LenientCompile, so the order of the lines inside a test matters.
 */
#include <gtest/gtest.h>

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/subscripts.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "core/windows/warnings_window.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// Marks the variable with InUse -1, the state in which subscripts and limits take its Value at
// once. A variable added by FindOrAddVariable alone counts as undetermined, which the tests for
// unknown values rely on.
void Known(const std::string& name, Extended value) {
  const std::int32_t n = FindOrAddVariable(name, 0, 0);
  MainBlock->Variable[n]->Value = value;
  MainBlock->Variable[n]->InUse = -1;
}

struct Resolved {
  int error;
  std::string text;
  bool holdsNames;
};

// The input must contain a '['. ResolveSubscript rewrites its text argument in place, so a copy is
// passed and returned. ErrorState is cleared first to keep the failure of one case out of the
// next.
Resolved Resolve(const std::string& input) {
  ErrorState = 0;
  std::string text = input;
  size_t p = text.find('[');
  bool names = false;
  const int error = ResolveSubscript(text, p, names);
  // On success p has moved to the closing bracket of the rewritten text: "X[2*3]" becomes "X[6]"
  // with p at 3. After an error its position is left unchecked.
  EXPECT_TRUE(error != 0 || text[p] == ']') << input;
  return {error, text, names};
}

TEST(Subscripts, KnownValuesAreWorkedOutWhileCompiling) {
  Known("N", 4);
  // An array element is a variable of its own, stored under its name with the number in it. That
  // is how the nested X[X[2]] below finds 9.
  Known("X[2]", 9);
  // The names flag is true as soon as the subscript mentions a variable or TABLERUN#, even when
  // the result is a plain number. Some literals are split after \xC0 because a hex escape takes in
  // every hex digit that follows it, so an attached 1 would become part of the escape.
  struct Case {
    const char* input;
    const char* text;
    bool names;
  } cases[] = {
      {"X[2*3]", "X[6]", false},
      {"X[N+1]", "X[5]", true},
      {"X[1]", "X[1]", false},
      {"X[\xC0"
       "1+3]",
       "X[2]", false},
      {"A[1+1,N]", "A[2,4]", true},
      {"A[3,2]", "A[3,2]", false},
      {"X[2*N-10/4]", "X[6]", true},  // 8 - 2.5, halves up
      {"X[X[2]]", "X[9]", true},
      {"X[\xB7N\xB7]+y", "X[4]+y", true},
      {"X[TABLERUN#]", "X[0]", true},
  };
  // Each index of a list is worked out separately, so A[1+1,N] gives A[2,4] with N at 4. The \xC0
  // byte acts as a leading minus: -1+3 gives 2.
  for (const Case& c : cases) {
    const Resolved r = Resolve(c.input);
    EXPECT_EQ(0, r.error) << c.input;
    EXPECT_EQ(c.text, r.text) << c.input;
    EXPECT_EQ(c.names, r.holdsNames) << c.input;
  }
}

TEST(Subscripts, MalformedSubscriptsAreErrors) {
  Known("N", 4);
  struct Case {
    const char* input;
    int error;
  } cases[] = {
      {"X[2*]", 3},
      {"X[2,]", 14},
      {"X[a.b]", 14},
      {"X[N/0]", 14},
      {"X[(2)]", 14},
      {"X[_a]", 14},
      {"X[2\xC0"
       "1]",
       14},
      {"X[2+,1]", 14},
      {"X[S$]", 14},
      {"X[1", 14},
      {"X[N..3]", 14},
  };
  // A missing operand after * has its own code 3, while the other malformed forms share 14.
  // Resolve clears ErrorState but leaves ErrorHelpContext alone, so the check after the loop sees
  // what the failures left there.
  for (const Case& c : cases) EXPECT_EQ(c.error, Resolve(c.input).error) << c.input;
  EXPECT_EQ(4, ErrorHelpContext);
}

TEST(Subscripts, UnknownValuesAskForASecondPass) {
  // N is the first variable of the block and gets number 1. The later lines depend on this: M
  // becomes 2, and N is reached as Variable[1].
  FindOrAddVariable("N", 0, 0);
  SetUpPassNo = 1;
  // In the first pass an undetermined name is no error. The subscript gets a provisional negative
  // number, and NeedSecondPass asks for the statements to be compiled again.
  EXPECT_EQ("X[-9990]", Resolve("X[N]").text);
  EXPECT_TRUE(NeedSecondPass);

  // Cleared so that the check below shows the unseen name M raising the request by itself. M is
  // also added to the block on the way.
  NeedSecondPass = false;
  const Resolved fresh = Resolve("X[M]");
  EXPECT_EQ(0, fresh.error);
  EXPECT_EQ(2, FindVariable("M"));
  EXPECT_EQ("X[-9902]", fresh.text);
  EXPECT_TRUE(NeedSecondPass);

  // The second pass takes the value N had at the end of the first.
  SetUpPassNo = 2;
  VariableRec& n = *MainBlock->Variable[1];
  // Extra decides whether HoldValue may be used: with -1 the 3 is taken, with 1 the same HoldValue
  // is refused with error 14.
  n.Extra = -1;
  n.HoldValue = 3;
  EXPECT_EQ("X[3]", Resolve("X[N]").text);
  n.Extra = 1;
  EXPECT_EQ(14, Resolve("X[N]").error);
  // A name not met before is accepted in the first pass, as M was, but is an error in the second.
  EXPECT_EQ(14, Resolve("X[Q]").error);

  // The subscript that just failed with 14 now reports 661, with the name of the variable as its
  // argument.
  UncertaintyActive = true;
  EXPECT_EQ(661, Resolve("X[N]").error);
  EXPECT_EQ("N", ErrorArgs[1]);
}

TEST(Subscripts, CheckOnlyModePreparesTheExplanation) {
  FindOrAddVariable("N", 0, 0);
  SetUpPassNo = 2;
  CheckOnlyMode = true;
  // The returned code stays 14; the mode adds the full explanation in ErrorMessageText.
  EXPECT_EQ(14, Resolve("X[N]").error);
  EXPECT_EQ(
      "Subscript N cannot be determined at this time.  An error will occur during calculations "
      "unless N is set in the Parametric table.  Consider defining N with the $Constant "
      "directive.",
      ErrorMessageText);
  // CheckOnlyMode is still on here, yet the lenient mode wins and the subscript gets a provisional
  // number instead of an error.
  LenientCompile = true;
  EXPECT_EQ("X[-991]", Resolve("X[N]").text);
}

TEST(Subscripts, RangeArgumentsKeepTheirRange) {
  Known("N", 4);
  CompilingRangeArguments = true;
  // The two ends of a range are worked out separately and the dots stay: N-2..N gives 2..4 with N
  // at 4.
  EXPECT_EQ("X[1..4]", Resolve("X[1..N]").text);
  EXPECT_EQ("X[2..4]", Resolve("X[N-2..N]").text);
  // Switched off first, so that the last case depends on CompilingDetached alone.
  CompilingRangeArguments = false;
  CompilingDetached = true;
  EXPECT_EQ("X[N+1]", Resolve("X[N+1]").text);  // left for the caller
}

// The statement's own equation, as the statement compiler makes it before
// the subscript of its left side is read.
int AssignRange(const std::string& statement) {
  // The statement counts as one equation until it is split. In the first range test the count goes
  // from 1 to 2 and is back at 1 afterwards.
  MainBlock->NEqns += 1;
  // Leaves the new record in CurrentEquation, which the next line fills. The element equations
  // take over its line number 7.
  NewEquationRec(statement, 7);
  CurrentEquation->PEqn = statement;
  return Resolve(statement).error;
}

// Follows the list from its head, so the texts come in the order in which the equations are
// linked.
std::vector<std::string> EquationTexts() {
  std::vector<std::string> texts;
  for (EquationRec* e = MainBlock->FirstEqnHndl; e; e = e->NextEqn) texts.push_back(e->PEqn);
  return texts;
}

// The equation y=1 stands before the range statement to show that splitting replaces the
// statement's own record and leaves its neighbour in place.
TEST(ArrayRangeAssignment, OneEquationPerElement) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  NewEquationRec("y=1", 1);
  CurrentEquation->PEqn = "y=1";
  MainBlock->NEqns = 1;
  // ErrRangeCompiled is the sign of success here: the statement has been dealt with as a whole.
  // The \xB7 bytes are dropped, and \xC0 comes out as an ordinary minus.
  EXPECT_EQ(ErrRangeCompiled, AssignRange("(X[1..3])=([1,\xB7-2,\xB7\xC0"
                                          "3])\xC1"));
  EXPECT_EQ((std::vector<std::string>{"y=1", "X[1]=1", "X[2]=-2", "X[3]=-3"}), EquationTexts());
  // Each element statement is a constant, solved while compiling.
  EXPECT_EQ(1, MainBlock->NEqns);
  EXPECT_EQ(-2, MainBlock->Variable[FindVariable("X[2]")]->Value);
  EXPECT_EQ(7, MainBlock->LastEqnHndl->LineNo);
  EXPECT_TRUE(warnings.lines.empty());
}

TEST(ArrayRangeAssignment, CountsAndFormOfTheValues) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  // Too few values are an error, whereas too many, further down, give a warning and still compile.
  EXPECT_EQ(751, AssignRange("(X[1..3])=([1,2])\xC1"));
  EXPECT_EQ("3 values were expected to be assigned to X[1..3]; only 2 were provided.",
            GetMessageText(751));

  // Head, tail and count describe one list and are reset together, so the record of the failed
  // statement does not appear among the texts below.
  MainBlock->FirstEqnHndl.clear();
  MainBlock->LastEqnHndl = nullptr;
  MainBlock->NEqns = 0;
  // The range is in the first index and the 1 is kept in each name. Two elements take 5 and 6; the
  // 7 and 8 are left over and cause the warning.
  EXPECT_EQ(ErrRangeCompiled, AssignRange("(A[2..3,1])=([5,6,7,8])\xC1"));
  EXPECT_EQ((std::vector<std::string>{"A[2,1]=5", "A[3,1]=6"}), EquationTexts());
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_EQ("2 values were assigned to A[2..3,1]; it appears that extra values were provided.",
            warnings.lines[0]);

  // Values in parentheses without square brackets are not accepted as a list.
  EXPECT_EQ(753, AssignRange("(X[1..3])=(1,2,3)\xC1"));
}

TEST(ArrayRangeAssignment, TextAfterTheValuesIsNamed) {
  struct Case {
    const char* statement;
    const char* named;  // nullptr: the statement is accepted
  } cases[] = {
      {"(X[1..3])=([1,2,3]*m)\xC1", "*m"},
      {"(X[1..3])=([1,2,3]+[4,5,6])\xC1", "+[4,5,6]"},
      {"(X[1..3])=([1,2,3]\xC0"
       "1)\xC1",
       "-1"},
      {"(X[1..3])=(([1,2,3])*2)\xC1", "*2"},
      {"(X[1..3])=(([1,2,3]))\xC1", nullptr},
      {"(X[1..3])=([1,2,3] )\xC1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    MainBlock->FirstEqnHndl.clear();
    MainBlock->LastEqnHndl = nullptr;
    MainBlock->NEqns = 0;
    ErrorState = 0;
    // Extra parentheses around the list and a blank before the closing one are not text after the
    // values.
    if (!c.named) {
      EXPECT_EQ(ErrRangeCompiled, AssignRange(c.statement));
      continue;
    }
    EXPECT_EQ(ErrTextAfterArrayValues, AssignRange(c.statement));
    EXPECT_EQ(std::string("Syntax error: ") + c.named +
                  " follows the values assigned to X[1..3].  Only a comment may follow the "
                  "closing ] of the values, e.g., X[1..3] = [1, 2, 3].",
              GetMessageText(ErrTextAfterArrayValues));
    // Nothing was assigned: the statement keeps its own record.
    EXPECT_EQ(1u, EquationTexts().size());
  }
}

// Operators of equal rank group from the left: 12/2*3 is 6*3 = 18, and 10-2+3 is 8+3 = 11. The 7/2
// gives 3, while a subscript would round 3.5 up to 4.
TEST(Limits, GroupFromLeftToRight) {
  Known("N", 4);
  Known("X[2]", 7);
  struct Case {
    const char* text;
    long value;
  } cases[] = {
      {"10-2+3", 11}, {"12/2*3", 18}, {"-5+2", -3}, {"(2+3)*2", 10}, {"N*2", 8},
      {"X[N-2]", 7},  {"7/2", 3},     {"2*-3", -6}, {" 4 ", 4},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    EXPECT_EQ(c.value, EvaluateLimit(c.text)) << c.text;
    EXPECT_EQ(0, ErrorState) << c.text;
  }
}

TEST(Limits, FailuresAndTheirMessages) {
  FindOrAddVariable("M", 0, 0);
  struct Case {
    const char* text;
    int error;
  } cases[] = {{"7/0", 4}, {"M", 227}, {"Q", 227}, {"abc$", 245}, {"2x", 2}, {"X[2", 227}};
  for (const Case& c : cases) {
    ErrorState = 0;
    // A failed limit returns -999, and the reason is in ErrorState.
    EXPECT_EQ(-999, EvaluateLimit(c.text)) << c.text;
    EXPECT_EQ(c.error, ErrorState) << c.text;
  }
  // The same two texts now report other codes: the division by zero ends as ErrUserCancelled, and
  // the undetermined M leaves a prepared text to show.
  CheckOnlyMode = true;
  ErrorState = 0;
  EvaluateLimit("7/0");
  EXPECT_EQ(ErrUserCancelled, ErrorState);
  ErrorState = 0;
  EvaluateLimit("M");
  EXPECT_EQ(ErrPreparedText900, ErrorState);
  EXPECT_EQ(
      "Loop limit M cannot be determined at this time.  An error will occur during calculations "
      "unless M is set in the Parametric table.  Consider defining M with the $Constant "
      "directive.",
      ErrorMessageText);
  CheckOnlyMode = false;

  ErrorState = 0;
  // The command word is put into the message arguments in capitals, and failure is -1 here rather
  // than -999.
  EXPECT_EQ(-1, EvaluateLimitName("M", "duplicate"));
  EXPECT_EQ("DUPLICATE", ErrorArgs[1]);
  EXPECT_EQ(102, ErrorHelpContext);

  // In lenient mode the undetermined M yields 2 and no error, so compiling can go on.
  LenientCompile = true;
  ErrorState = 0;
  EXPECT_EQ(2, EvaluateLimit("M"));
  EXPECT_EQ(0, ErrorState);
}

TEST(Limits, ModuleLimitsNameTheirBlock) {
  BlockRec* module = FindOrCreateBlock("PUMP");
  module->Name = module->UCName = "PUMP";
  // The current block decides the wording: inside a module the message names the module and speaks
  // of passing a parameter.
  CurrentBlock = module;
  FindOrAddVariable("K", 0, 0);
  EvaluateLimit("K");
  EXPECT_EQ(227, ErrorState);  // 230 becomes the prepared text's number
  EXPECT_EQ(
      "The limit in the Duplicate/Sum/Product command must either be a numerical value or ZOL "
      "variable that has been previously-defined in Module PUMP. K cannot be passed as a "
      "parameter.  Consider definining K with the $Constant directive.",
      ErrorMessageText);
}

}  // namespace
}  // namespace zol
