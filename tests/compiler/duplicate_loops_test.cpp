// DUPLICATE loops as the set-up pass compiles them: unrolled into equations
// in the main program, built as statements with generated labels inside
// Functions, and the errors of their headers, limits and nesting.
#include "compiler/duplicate_loops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "tests/compiler/last_alert.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

// The equations' texts as compiled, without blanks.
std::vector<std::string> EquationTexts(const BlockRec& block) {
  // Walks the block's own chain, so the result also shows the order in which the copies were
  // linked.
  std::vector<std::string> texts;
  for (const EquationRec* eqn = block.FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    texts.push_back(eqn->PEqn);
  return texts;
}
std::vector<std::string> MainEquationTexts() { return EquationTexts(*MainBlock); }

// The cases are written with blanks for reading, while the stored texts have none. The parameter
// is a copy, so the table of cases keeps its spelling.
std::vector<std::string> WithoutBlanks(std::vector<std::string> texts) {
  for (std::string& text : texts) std::erase(text, ' ');
  return texts;
}

using test::LastAlert;

// Limits are worked out as each loop is unrolled, so an inner limit can depend on the outer index.
// In the three-deep case i=1, j=1 runs k to 1, i=1, j=2 runs k to 2, and i=2, j=2 runs k to 1,
// which makes four equations. A loop whose upper limit is below its lower one adds none.
TEST(DuplicateLoop, MainProgramLoopsUnrollIntoEquations) {
  struct Case {
    Lines lines;
    // Only the index is replaced by its number; the arithmetic is left as text, so 10*i + j
    // becomes 10*1 + 2 and not 12.
    std::vector<std::string> equations;
  } cases[] = {
      {{"DUPLICATE i=1,3", "x[i] = i", "END"}, {"x[1] = 1", "x[2] = 2", "x[3] = 3"}},
      {{"DUPLICATE i=3,1", "x[i] = i", "END", "y = 1"}, {"y = 1"}},
      {{"DUPLICATE i=1,3", "END", "y = 1"}, {"y = 1"}},
      {{"N = 4", "duplicate k=2,N-1", "x[k] = k", "end"}, {"N = 4", "x[2] = 2", "x[3] = 3"}},
      {{"DUPLICATE i=1,2", "DUPLICATE j=1,3", "a[i,j] = 10*i + j", "END", "END"},
       {"a[1,1] = 10*1 + 1", "a[1,2] = 10*1 + 2", "a[1,3] = 10*1 + 3", "a[2,1] = 10*2 + 1",
        "a[2,2] = 10*2 + 2", "a[2,3] = 10*2 + 3"}},
      // Three deep; a limit may use an enclosing index.
      {{"DUPLICATE i=1,2", "DUPLICATE j=i,2", "DUPLICATE k=1,j-i+1", "c[i,j,k] = k", "END", "END",
        "END"},
       {"c[1,1,1] = 1", "c[1,2,1] = 1", "c[1,2,2] = 2", "c[2,2,1] = 1"}},
      // A line after the inner loop, in the outer loop's body.
      {{"DUPLICATE i=1,2", "DUPLICATE j=1,2", "b[i,j] = j", "END", "s[i] = b[i,1] + b[i,2]", "END"},
       {"b[1,1] = 1", "b[1,2] = 2", "s[1] = b[1,1] + b[1,2]", "b[2,1] = 1", "b[2,2] = 2",
        "s[2] = b[2,1] + b[2,2]"}},
      // Not in units, not inside a longer name.
      {{"DUPLICATE m=1,2", "L[m] = 2*m [m]", "END"}, {"L[1] = 2*1 [m]", "L[2] = 2*2 [m]"}},
      {{"DUPLICATE i=1,1", "xi[i] = pi*i", "END"}, {"xi[1] = pi*1"}},
      // ENDX is a line of the loop, not its END.
      {{"DUPLICATE i=1,2", "ENDX[i] = i", "END"}, {"ENDX[1] = 1", "ENDX[2] = 2"}},
      {{"b[1,1] = 1", "b[1,2] = 2", "DUPLICATE i=1,1", "y[i] = sum(b[i,j], j=1, 2)", "END"},
       {"b[1,1] = 1", "b[1,2] = 2", "y[1] = sum(b[1,j], j=1, 2)"}},
  };
  for (const Case& c : cases) {
    test::CheckLines(c.lines);
    // A failure is labelled with the case's second line, so each case needs at least two lines.
    ASSERT_EQ(ErrorState, 0) << c.lines[1] << ": " << LastAlert();
    EXPECT_EQ(MainEquationTexts(), WithoutBlanks(c.equations)) << c.lines[1];
    // No loop may stay open after the compile; the error cases further down demand the same of a
    // compile that fails.
    EXPECT_EQ(DuplicateLoops, nullptr);
  }
}

TEST(DuplicateLoop, OnlyTheFirstCopyCarriesTheLineAsWrittenAndTheLoops) {
  test::CheckLines({"DUPLICATE i=1,3", "x[i] = i", "END"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  const EquationRec* first = MainBlock->FirstEqnHndl;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->LoopEqnInfo, nullptr);
  ASSERT_NE(first->LoopEqnInfo->LoopEqnHndl, nullptr);
  // The line as written still has the index in it, whereas the first copy itself reads x[1]=1.
  EXPECT_EQ(first->LoopEqnInfo->LoopEqnHndl->PEqn, "x[i]=i");
  // One record for each enclosing loop, with the limits kept as text. A single loop gives a single
  // record, so next is null.
  const LoopIndexRec* index = first->LoopEqnInfo->LoopIndexInfo;
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->LoopVar, "i");
  EXPECT_EQ(index->LowLoopS, "1");
  EXPECT_EQ(index->HighLoopS, "3");
  // Set for a loop unrolled into equations; a loop inside a Function leaves it false.
  EXPECT_TRUE(index->didInsert);
  EXPECT_EQ(index->next, nullptr);
  int copies = 0;
  // IsLoopEqn marks all three copies, but the loop information hangs on the first alone.
  for (const EquationRec* eqn = first; eqn; eqn = eqn->NextEqn, ++copies) {
    EXPECT_TRUE(eqn->IsLoopEqn);
    if (eqn != first) {
      EXPECT_EQ(eqn->LoopEqnInfo, nullptr);
    }
  }
  EXPECT_EQ(copies, 3);

  // Compiled again, the copies taken over keep no stale loop information.
  test::CheckLines({"DUPLICATE i=2,3", "x[i] = i", "END"});
  // The new copies x[2]=2 and x[3]=3 have the same texts as the second and third copies of the
  // compile before. The first of them carried no loop information then and must carry it now, with
  // the new lower limit; the other must still have none.
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  ASSERT_NE(MainBlock->FirstEqnHndl->LoopEqnInfo, nullptr);
  EXPECT_EQ(MainBlock->FirstEqnHndl->LoopEqnInfo->LoopIndexInfo->LowLoopS, "2");
  EXPECT_EQ(MainBlock->FirstEqnHndl->NextEqn->LoopEqnInfo, nullptr);
}

// The DUPLICATE and END lines of an unrolled loop add no equation; the first
// shown copy inside each loop keeps them for the displays.
TEST(DuplicateLoop, UnrolledLoopsKeepTheirOwnLinesOnTheirFirstCopies) {
  test::CheckLines(
      {"y = 0", "DUPLICATE i=1,2", "a[i] = i", "DUPLICATE j=1,3", "b[i,j] = j", "END", "END"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  // Each equation that keeps lines, with them: a header as its line number
  // and loop, an END as its line number.
  std::vector<std::string> kept;
  for (const EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    // Copies without loop information are passed over, so the final comparison also proves that no
    // other copy has any.
    if (!eqn->LoopEqnInfo) continue;
    std::string lines = eqn->PEqn;
    for (const OwnedEquation& header : eqn->LoopEqnInfo->HeaderLines) {
      // DuplicateInd tells the two kinds of kept line apart: 1 for a header and 2 for an END.
      EXPECT_EQ(header->DuplicateInd, 1);
      // SelBeg is an offset from 0 into the whole equations text and must point at the loop's own
      // line, not at the body; 9 is the length of the word DUPLICATE.
      EXPECT_EQ(EquationsText.substr(header->SelBeg, 9), "DUPLICATE");
      const LoopIndexRec& index = *header->LoopEqnInfo->LoopIndexInfo;
      lines += " | " + std::to_string(header->LineNo) + ": " + index.LoopVar + "=" +
               index.LowLoopS + "," + index.HighLoopS;
    }
    for (const OwnedEquation& end : eqn->LoopEqnInfo->EndLines) {
      EXPECT_EQ(end->DuplicateInd, 2);
      EXPECT_EQ(EquationsText.substr(end->SelBeg, 3), "END");
      lines += " | " + std::to_string(end->LineNo) + ": END";
    }
    kept.push_back(lines);
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"a[1]=1 | 2: i=1,2",
                                            "b[1,1]=1 | 4: j=1,3 | 6: END | 7: END"}));
}

// Complex mode: every copy keeps its imaginary twin in the block's chain.
TEST(DuplicateLoop, InComplexModeEveryCopyKeepsItsImaginaryTwin) {
  // The index is k because i is the imaginary unit here and has to survive the unrolling: for k=2
  // the body becomes 2 + 2*2*i.
  test::CheckLines({"$COMPLEX ON", "DUPLICATE k=1,2", "z[k] = k + 2*k*i", "END", "w = z[2]"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  // Copied before the next compile, which replaces the equations of MainBlock. The same system
  // written out by hand then serves as the expected result, so the texts of the twins need not be
  // spelled out.
  const std::vector<std::string> looped = MainEquationTexts();
  test::CheckLines({"$COMPLEX ON", "z[1] = 1 + 2*1*i", "z[2] = 2 + 2*2*i", "w = z[2]"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  EXPECT_EQ(looped, MainEquationTexts());
  // Three equations (two copies and w), each with a real and an imaginary part.
  EXPECT_EQ(looped.size(), 6u);
}

TEST(DuplicateLoop, EachCopyOfOneUnknownIsSolvedAsItIsUnrolled) {
  test::CheckLines({"x[1] = 0", "DUPLICATE i=2,4", "x[i] = x[i-1] + 1", "END"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  // FindVariable is given only a name, so the block to search has to be current first.
  CurrentBlock = MainBlock;
  // Only a check has run and no solve, so the values must come from the compile itself. Each copy
  // needs the one before it: x[1]=0 gives x[2]=1, then 2 and 3, which is i-1.
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "x[" + std::to_string(i) + "]";
    const VariableRec& var = *MainBlock->Variable[FindVariable(name)];
    EXPECT_EQ(var.Value, i - 1) << name;
    EXPECT_EQ(var.InUse, -1) << name;
  }
}

TEST(DuplicateLoop, InAModuleTheLoopUnrollsAndTheNextEndClosesTheModule) {
  // The first END closes the loop and the second the module. If the first one closed the module,
  // the equation for s would turn up in the main program instead of in M.
  test::CheckLines({"MODULE M(a : s)", "DUPLICATE i=1,3", "x[i] = a*i", "END",
                    "s = x[1] + x[2] + x[3]", "END", "z = 1"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  const BlockRec& m = test::BlockNamed("M");
  EXPECT_EQ(EquationTexts(m),
            (std::vector<std::string>{"x[1]=a*1", "x[2]=a*2", "x[3]=a*3", "s=x[1]+x[2]+x[3]"}));
  ASSERT_NE(m.FirstEqnHndl, nullptr);
  EXPECT_NE(m.FirstEqnHndl->LoopEqnInfo, nullptr);
  EXPECT_EQ(MainEquationTexts(), std::vector<std::string>{"z=1"});
}

// The full message is compared, so the names put into it are checked too. An index in use is found
// without regard to case: "I" inside a loop over i is refused, and the message spells it i. The
// same clash is caught for SUM in the main program and PRODUCT in a Function.
TEST(DuplicateLoop, ErrorsNameTheStatementAndTheLine) {
  struct Case {
    Lines lines;
    bool solve;  // 227 is a prepared warning under Check
    int error;
    std::string message;
    int line;
    // Zero means that the help context is not checked for this case.
    int help = 0;
  } cases[] = {
      {{"DUPLICATE i=1 3", "x[i] = i", "END"},
       false,
       ErrDuplicateSyntax,
       "Syntax error: The Duplicate statement must be of the form: Duplicate K=1,3",
       1},
      {{"DUPLICATE =1,3", "END"},
       false,
       ErrDuplicateSyntax,
       "Syntax error: The Duplicate statement must be of the form: Duplicate K=1,3",
       1},
      {{"y = 1", "DUPLICATE i=1,3", "x[i] = i"},
       false,
       ErrDuplicateWithoutEnd,
       "One or more Duplicate statements have not been terminated with an End statement.",
       3,
       102},
      {{"DUPLICATE i=1,2", "DUPLICATE j=1,2", "a[i,j] = 1", "END", "DUPLICATE k=1,2", "b[k] = 1",
        "END", "END"},
       false,
       ErrNestedDuplicates,
       "The current implementation does not allow more than one Duplicate clause to appear "
       "within the range of an outer Duplicate clause.  See the online help for way to work "
       "around this limitation.",
       5,
       102},
      {{"DUPLICATE i=1,2", "DUPLICATE I=1,2", "x[i] = 1", "END", "END"},
       false,
       ErrDuplicateIndexInUse,
       "Variable i is currently being used as an index in a Duplicate statement.  To avoid "
       "confusion, please use a loop variable name other than i in the Duplicate statement.",
       2},
      {{"DUPLICATE i=1,3", "y[i] = sum(x[i], i=1, 3)", "END"},
       false,
       ErrDuplicateIndexInUse,
       "Variable i is currently being used as an index in a Duplicate statement.  To avoid "
       "confusion, please use a loop variable name other than i in the SUM function.",
       2,
       102},
      {{"FUNCTION f(n)", "f := 1", "DUPLICATE k=1,n", "f := f*product(k, k=1, 2)", "END", "END"},
       false,
       ErrDuplicateIndexInUse,
       "Variable k is currently being used as an index in a Duplicate statement.  To avoid "
       "confusion, please use a loop variable name other than k in the PRODUCT function.",
       4,
       102},
      {{"y = z + 1", "DUPLICATE i=1,y", "x[i] = i", "END", "z = 2"},
       true,
       ErrLoopLimitUndefined,
       "The limit in the Duplicate/Sum/Product command must either be a numerical value or ZOL "
       "variable that has been previously-defined in the Equations window or Parametric table.  "
       "Consider definining y with the $Constant directive.",
       2,
       102},
      // The error of an unrolled line is shown at that line.
      {{"DUPLICATE i=1,2", "x[i] = 1", "y[i] = (", "END"},
       false,
       ErrSyntax,
       "There is a syntax error in this equation.",
       3},
  };
  for (const Case& c : cases) {
    if (c.solve) {
      test::SolveText(test::JoinLines(c.lines));
    } else {
      test::CheckLines(c.lines);
    }
    EXPECT_EQ(ErrorState, c.error) << c.lines[1];
    EXPECT_EQ(GetMessageText(ErrorState), c.message) << c.lines[1];
    EXPECT_EQ(SetUpLineNo, c.line) << c.lines[1];
    if (c.help) {
      // The help context is known only from the alert that was shown, so these cases also require
      // that one was.
      EXPECT_EQ(test::FakeUI().alerts.back().helpContext, c.help) << c.lines[1];
    }
    // A failed compile has to drop its loops as well, or they would still be open when the next
    // case is compiled.
    EXPECT_EQ(DuplicateLoops, nullptr) << c.lines[1];
  }
}

TEST(DuplicateLoop, UnderTheDecimalCommaTheSeparatorIsASemicolon) {
  SetLanguageCharacters(',');
  test::CheckLines({"DUPLICATE i=1;2", "x[i] = i", "END"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  EXPECT_EQ(MainEquationTexts(), (std::vector<std::string>{"x[1]=1", "x[2]=2"}));
  // Now the comma belongs to the number, so "1,2" no longer separates two limits. The sample form
  // in the message changes to ";" as well.
  test::CheckLines({"DUPLICATE i=1,2", "x[i] = i", "END"});
  EXPECT_EQ(GetMessageText(ErrorState),
            "Syntax error: The Duplicate statement must be of the form: Duplicate K=1;3");
}

// Routines are numbered from 1, and empty slots are skipped. The result 0 means not found;
// StatementCodes uses the number as an index without looking, so it must be given a name that was
// compiled.
std::int32_t RoutineNumber(const std::string& name) {
  for (std::int32_t n = 1; n <= NUserFunctions; ++n)
    if (UserFunctions[n] && UserFunctions[n]->UCName == UpperCase(name)) return n;
  return 0;
}

// The code of each statement of a routine, leaving out the labels below 100
// that the written-out forms put before their IF lines.
std::vector<std::vector<std::int32_t>> StatementCodes(const std::string& name) {
  std::vector<std::vector<std::int32_t>> codes;
  for (const EquationRec* eqn = UserFunctions[RoutineNumber(name)]->FirstEqnHndl; eqn;
       eqn = eqn->NextEqn) {
    // Only records without code and with a label from 1 to 99 are dropped. The labels from 28001
    // on stay, because the jump targets are part of the comparison.
    if (eqn->NPols == 0 && eqn->EqnLabel > 0 && eqn->EqnLabel < 100) continue;
    // PolArray can be longer than the code in it; only the first NPols entries count.
    codes.emplace_back(eqn->PolArray.begin(), eqn->PolArray.begin() + eqn->NPols);
    // The label is added as the last number, so that two routines match only if their labels stand
    // at the same statements.
    codes.back().push_back(eqn->EqnLabel);
  }
  return codes;
}

// A loop in a Function compiles as the statements written out in `g`.  A
// written-out IF line has a label of its own, so that it is not taken for an
// IF block.
TEST(DuplicateLoop, InAFunctionTheLoopIsBuiltAsStatements) {
  // The index starts one below the lower limit, and the test stands before the step. With n=3, k
  // starts at 0, the body runs for 1, 2 and 3, and the test at k=3 leaves the loop; with n=0 the
  // body never runs. Each loop takes two labels, the first for the repeat and the second for the
  // exit, so the next loop gets 28003 and 28004.
  struct Case {
    Lines loop;
    Lines writtenOut;
  } cases[] = {
      {{"FUNCTION f(n)", "DUPLICATE k=1,n", "f := k", "END", "END"},
       {"FUNCTION g(n)", "k=1-1", "28001:", "1: if (round(k)>=round(n)) then goto 28002", "k=k+1",
        "g := k", "goto 28001", "28002:", "END"}},
      // A second loop takes the next labels; limits are used as written.
      {{"FUNCTION f(n)", "t := 0", "DUPLICATE k=1,n", "t := t + k", "END", "DUPLICATE j=n-1,2*n",
        "t := t*j", "END", "f := t", "END"},
       {"FUNCTION g(n)", "t := 0", "k=1-1", "28001:", "1: if (round(k)>=round(n)) then goto 28002",
        "k=k+1", "t := t + k", "goto 28001", "28002:", "j=n-1-1",
        "28003:", "2: if (round(j)>=round(2*n)) then goto 28004", "j=j+1", "t := t*j", "goto 28003",
        "28004:", "g := t", "END"}},
      // The IF block of the body is expanded with the body, inside the loop.
      {{"FUNCTION f(n)", "t := 0", "DUPLICATE k=1,n", "IF k > 2 THEN", "t := t + k", "ENDIF", "END",
        "f := t", "END"},
       {"FUNCTION g(n)", "t := 0", "k=1-1", "28001:", "1: if (round(k)>=round(n)) then goto 28002",
        "k=k+1", "IF k > 2 THEN", "t := t + k", "ENDIF", "goto 28001", "28002:", "g := t", "END"}},
      // An inner loop is built in place.
      {{"FUNCTION f(n)", "t := 0", "DUPLICATE i=1,n", "DUPLICATE j=1,i", "t := t + j", "END",
        "t := t + 1", "END", "f := t", "END"},
       {"FUNCTION g(n)", "t := 0", "i=1-1", "28001:", "1: if (round(i)>=round(n)) then goto 28002",
        "i=i+1", "j=1-1", "28003:", "2: if (round(j)>=round(i)) then goto 28004", "j=j+1",
        "t := t + j", "goto 28003", "28004:", "t := t + 1", "goto 28001", "28002:", "g := t",
        "END"}},
  };
  for (const Case& c : cases) {
    // Both functions are compiled from one text. They can use the same label numbers because the
    // count is kept for each routine.
    Lines lines = c.loop;
    lines.insert(lines.end(), c.writtenOut.begin(), c.writtenOut.end());
    test::CheckLines(lines);
    ASSERT_EQ(ErrorState, 0) << c.loop[2] << ": " << LastAlert();
    EXPECT_EQ(StatementCodes("f"), StatementCodes("g")) << c.loop[2];
  }
}

TEST(DuplicateLoop, TheGeneratedStatementsAreMarked) {
  test::CheckLines({"FUNCTION f(n)", "DUPLICATE k=1,n", "f := k", "END", "END"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  std::vector<std::int32_t> marks, lines;
  for (const EquationRec* eqn = UserFunctions[1]->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    marks.push_back(eqn->DuplicateInd);
    lines.push_back(eqn->LineNo);
  }
  // k=1-1, 28001:, the test, its jump, k=k+1, the body line, goto, 28002:, 99999:
  EXPECT_EQ(marks, (std::vector<std::int32_t>{1, -1, -1, -1, -1, 0, -1, 2, 0}));
  // The generated statements carry 3, the line of the body, rather than 2 or 4 where DUPLICATE and
  // END stand. The test and its jump have -1 instead, and the last label has 5, the END of the
  // Function.
  EXPECT_EQ(lines, (std::vector<std::int32_t>{3, 3, -1, -1, 3, 3, 3, 3, 5}));
  const EquationRec& start = *UserFunctions[1]->FirstEqnHndl;
  ASSERT_NE(start.LoopEqnInfo, nullptr);
  // Nothing is substituted in a Function, so there is no line as written to keep, and the index is
  // not marked as inserted.
  EXPECT_EQ(start.LoopEqnInfo->LoopEqnHndl, nullptr);
  const LoopIndexRec& index = *start.LoopEqnInfo->LoopIndexInfo;
  EXPECT_EQ(index.LoopVar, "k");
  EXPECT_EQ(index.HighLoopS, "n");
  EXPECT_FALSE(index.didInsert);
  // One loop has used two labels; a further one would begin at 28003.
  EXPECT_EQ(UserFunctions[1]->LoopLabelCount, 2);
}

TEST(DuplicateLoop, ALoopWithoutBodyInAFunctionHasNoExit) {
  test::CheckLines({"FUNCTION f(n)", "f := 1", "DUPLICATE k=1,n", "END", "END"});
  // The jump to 28002 was built but its label was not. In the main program a loop without a body
  // just adds no equation.
  EXPECT_EQ(GetMessageText(ErrorState), "An equation with label 28002 was not found.");
}

TEST(DuplicateLoop, AFunctionSumsItsLoopWhateverAllowEqualHolds) {
  const Lines lines = {"FUNCTION tot(n)", "t := 0", "DUPLICATE k=1,n", "t := t + k", "END",
                       "tot := t",        "END",    "y = tot(10)"};
  // The written-out forms above show the loop's own statements assigning with "=", as in k=1-1,
  // while this text uses ":=". The sum 1+2+...+10 = 55 must come out under either setting.
  for (const bool allowEqual : {true, false}) {
    FormatInfo.AllowEqual = allowEqual;
    test::SolveText(test::JoinLines(lines));
    ASSERT_EQ(ErrorState, 0) << allowEqual << ": " << LastAlert();
    EXPECT_EQ(test::MainValue("y"), 55) << allowEqual;
  }
}

}  // namespace
}  // namespace zol
