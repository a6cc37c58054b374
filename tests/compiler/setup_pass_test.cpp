/*
 * Compiles short model texts and checks what the set-up pass leaves behind in global state. A text
 * goes in through test::CheckLines, or is put in EquationsText before a call to SetUpEquations or
 * CompileIfChanged; the results are read back from the equation list of MainBlock, from ErrorState
 * and from SetUpPassNo, which tells how many passes were needed. Several tests compile more than
 * once in a row, because what is carried over or forgotten between compiles is the point, so the
 * order of their calls matters. Fake windows, clocks and answers have to be installed before the
 * compile that uses them.
 */
#include "compiler/setup_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "compiler/comments.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "core/equations_text.h"
#include "compiler/name_scanning.h"
#include "compiler/reference_directive.h"
#include "compiler/solve_step_services.h"
#include "compiler/statement_compiler.h"
#include "compiler/window_directives.h"
#include "core/bookmarks.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/windows/equations_window.h"
#include "core/windows/warnings_window.h"
#include "tables/parametric_run.h"
#include "tables/table_store.h"
#include "tests/compiler/last_alert.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Follows the NextEqn links, so the list has the order of the compiled equations. The pointers are
// the block's own records and not copies, which lets tests compare addresses across compiles.
std::vector<EquationRec*> MainEquations() {
  std::vector<EquationRec*> list;
  for (EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) list.push_back(eqn);
  return list;
}

// The statements compiled, without blanks (the compiler keeps its own form).
std::vector<std::string> MainTexts() {
  // Each text is copied before its blanks are erased, so PEqn itself stays as compiled. A leading
  // "~" is kept and shows up in the expected texts.
  std::vector<std::string> texts;
  for (EquationRec* eqn : MainEquations()) {
    std::string text = eqn->PEqn;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    texts.push_back(text);
  }
  return texts;
}

using test::LastAlert;

// In "x=1; y=2" the first selection is 0 to 3 and stops before the semicolon; the second starts
// right after it, at 4, and so takes in the blank before "y". Line ends count as two characters:
// the first line is 8 long, hence "z=3" begins at 10.
TEST(SetUpPass, SplitsStatementsWithTheirOwnSelections) {
  test::CheckLines({"x=1; y=2", "z=3"});
  ASSERT_EQ(ErrorState, 0);
  auto eqns = MainEquations();
  ASSERT_EQ(eqns.size(), 3u);
  EXPECT_EQ(MainTexts()[0], "x=1");
  EXPECT_EQ(eqns[0]->SelBeg, 0);
  EXPECT_EQ(eqns[0]->SelEnd, 3);
  EXPECT_EQ(MainTexts()[1], "y=2");
  EXPECT_EQ(eqns[1]->SelBeg, 4);
  EXPECT_EQ(eqns[1]->SelEnd, 8);
  EXPECT_EQ(eqns[0]->LineNo, 1);
  EXPECT_EQ(eqns[1]->LineNo, 1);
  EXPECT_EQ(eqns[2]->SelBeg, 10);
  EXPECT_EQ(eqns[2]->LineNo, 2);
  EXPECT_TRUE(ModelCompiled);
}

// A variable is named as its first reference in the compile spells it, also
// when that reference is in an equation taken over from the compile before.
TEST(SetUpPass, TakenOverEquationsNameTheirVariablesAsTheyAreSpelled) {
  // The lookup ignores case, so "y" finds the variable also when it is stored as "Y"; the spelling
  // of the Name that comes back is what the test is about. CurrentBlock is set first so that the
  // index found fits MainBlock->Variable.
  const auto nameOfY = [] {
    CurrentBlock = MainBlock;
    return MainBlock->Variable[FindVariable("y")]->Name;
  };
  test::CheckLines({"z = Y", "Y = 2"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(nameOfY(), "Y");
  test::CheckLines({"a = y + 1", "z = Y", "Y = 2"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(nameOfY(), "y");
  // The record's address is kept to prove the take-over: the equation is second in this compile
  // and first in the next. Its variable was last named "y", by "a = y + 1", so the name must be
  // set again although the equation is not compiled again.
  EquationRec* const zEquation = MainEquations()[1];
  test::CheckLines({"z = Y", "Y = 2"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainEquations()[0], zEquation);  // taken over, not compiled again
  EXPECT_EQ(nameOfY(), "Y");
}

TEST(SetUpPass, JoinsContinuationLinesAndKeepsCommentPositions) {
  test::CheckLines({"z = 3 + &", "4 {note &", "more} + 1", "", "w=2"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"z=3+4+1", "w=2"}));
  auto eqns = MainEquations();
  EXPECT_EQ(eqns[0]->LineNo, 3);
  EXPECT_EQ(eqns[0]->SelBeg, 0);
  EXPECT_EQ(eqns[1]->LineNo, 5);
  // The comment runs from just after "{" on the second line to "}" on the third.
  ASSERT_NE(FirstComment, nullptr);
  // The first line has 9 characters and a line end of 2, so the second starts at 11 and its "{" is
  // at 13. The comment text then starts at 14 and stops at 26, the position of "}". Joining lines
  // must not shift these positions, since they refer to the unjoined EquationsText.
  EXPECT_EQ(FirstComment->Start, 14);
  EXPECT_EQ(FirstComment->Stop, 26);
  EXPECT_EQ(EquationsText.substr(FirstComment->Start, FirstComment->Stop - FirstComment->Start),
            "note &\r\nmore");
}

// A brace comment may end in the middle of a line, and the statement after it still counts. A "//"
// line goes as a whole, so the semicolon in it does not bring "q=4" back as a statement.
TEST(SetUpPass, LeavesCommentsAndCommentLinesOut) {
  test::CheckLines({"\"why\" x=1 {a", "b} y=2", "  // z=3; q=4", "w=5"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"x=1", "y=2", "w=5"}));
  EXPECT_EQ(MainEquations()[0]->SelBeg, 5);  // past the leading quote comment
}

TEST(SetUpPass, UnclosedCommentIsError17FromItsStartToTheEnd) {
  test::CheckLines({"x=1", "y=2 {open", "z=3"});
  EXPECT_EQ(ErrorState, 17);
  EXPECT_EQ(LastAlert(), "Unmatched comment delimeters. ");
  // "y=2 {open" starts at 5 and its brace is at 9, so the error selection starts at 10, just after
  // the brace, and takes in the "z=3" that the open comment swallows.
  EXPECT_EQ(StatementSelBeg, 10);
  EXPECT_EQ(StatementSelEnd, static_cast<std::int32_t>(EquationsText.size()));
  EXPECT_FALSE(ModelCompiled);
}

// MINMAX does not hold here. The $ELSE of the inner $IF UNCERTAINTY must not switch text on,
// because the branch around it is skipped already: both "a=1" and "b=1" stay out. In the outer
// $ELSE, $IFNOT MINMAX holds, so "e=1" is compiled and "f=1" is skipped.
TEST(SetUpPass, SkipsFalseBranchesWithNestedConditionals) {
  test::CheckLines({"$IF MINMAX", "$IF UNCERTAINTY", "a=1", "$ELSE", "b=1", "$ENDIF", "c=1",
                    "$ELSE", "d=1", "$IFNOT MINMAX", "e=1", "$ELSE", "f=1", "$ENDIF", "$ENDIF",
                    "g=1"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"d=1", "e=1", "g=1"}));
  // A nested $IF inside a skipped branch is recorded as skipped text, whereas its $ELSE and $ENDIF
  // are not. The inner $IFNOT is missing from the list because the branch around it is active.
  EXPECT_EQ(SkippedLines,
            (std::vector<std::string>{"$IF UNCERTAINTY", "a=1", "b=1", "c=1", "f=1"}));
  EXPECT_TRUE(IfActive);
}

// The two ways to be out of balance have their own errors: an $IF still open at the end of the
// text gives 683, and an $ENDIF with nothing open gives 682 with the directive as its argument.
TEST(SetUpPass, UnbalancedConditionalText) {
  test::CheckLines({"$IF MINMAX", "x=1"});
  EXPECT_EQ(ErrorState, 683);
  EXPECT_EQ(LastAlert(), "Missing $ENDIF for the $IF MINMAX directive.");

  test::CheckLines({"x=1", "$ENDIF"});
  EXPECT_EQ(ErrorState, 682);
  EXPECT_EQ(ErrorArgs[1], "$ENDIF");
}

TEST(SetUpPass, KeepsTheDoLastSectionAside) {
  test::CheckLines({"x=1", "$DOLAST", "y=2 {later}", "$ENDDOLAST", "z=3"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"x=1", "z=3"}));
  ASSERT_TRUE(DoLastLines.has_value());
  // The comment is taken out before the line is put aside, but the blank in front of it stays,
  // hence "y=2 " with a trailing blank.
  EXPECT_EQ(*DoLastLines, std::vector<std::string>{"y=2 "});
  EXPECT_TRUE(DoLastPresent);
}

// A second $DOLAST inside an open section gives the same error as a missing end, even though an
// $ENDDOLAST follows.
TEST(SetUpPass, UnclosedOrNestedDoLastIs701) {
  test::CheckLines({"x=1", "$DOLAST", "y=2"});
  EXPECT_EQ(ErrorState, 701);
  EXPECT_EQ(LastAlert(), "Missing $ENDDOLAST directive.");

  test::CheckLines({"$DOLAST", "$DOLAST", "$ENDDOLAST"});
  EXPECT_EQ(ErrorState, 701);
}

// A subscript whose variable comes later: only the second pass knows it.
TEST(SetUpPass, RunsASecondPassWhenTheFirstAsks) {
  test::CheckLines({"a=1", "y=X[N]", "N=2"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(SetUpPassNo, 2);
  // The equation that waited is compiled afresh next time.
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"a=1", "~y=X[N]", "N=2"}));

  test::CheckLines({"a=1", "b=2"});
  EXPECT_EQ(SetUpPassNo, 1);
}

// A settings directive with blanks around it is read, and a changed unit
// system compiles the model again under the new units.
TEST(SetUpPass, AUnitSystemLineAppliesAndRecompiles) {
  test::CheckLines({"a=1", "  $UnitSystem ENG  ", "b=2"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(UnitSettings.Units, Eng);
  // Two passes, yet just two equations: the second pass replaces what the first one made, and the
  // directive line itself leaves no equation.
  EXPECT_EQ(SetUpPassNo, 2);
  EXPECT_EQ(MainEquations().size(), 2u);
}

// "y=X[N]" stands before "N=2" to force a second pass; if the bookmarks of the first were kept,
// there would be four. Captions are stored in capitals and in text order, and the one in the false
// $IF branch is left out.
TEST(SetUpPass, EachPassMakesTheBookmarksOfItsTextAnew) {
  test::CheckLines({"a=1", "y=X[N]", "$BOOKMARK b", "$IF MINMAX", "$BOOKMARK skipped", "$ENDIF",
                    "$bookmark a", "N=2"});
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(SetUpPassNo, 2);
  ASSERT_EQ(BookMarkList.size(), 2u);
  EXPECT_EQ(BookMarkList[0].Caption, "B");
  EXPECT_EQ(BookMarkList[0].LineNo, 3);
  EXPECT_EQ(BookMarkList[1].Caption, "A");
  EXPECT_EQ(BookMarkList[1].LineNo, 7);
  // BookMarkList keeps the order of the text, B before A, while BookmarksByCaption gives them
  // sorted by caption.
  EXPECT_EQ(BookmarksByCaption()[0]->Caption, "A");

  test::CheckLines({"a=1"});  // the line was removed
  EXPECT_TRUE(BookMarkList.empty());
}

// Looks the substance up afresh at each call, so the value is the one in force after the latest
// compile. In the test below, 1 stands for the NBP state and 0 for no $REFERENCE line in the text.
std::uint8_t R134aRefState() { return SubstanceTable[FindSubstanceEntry("R134A", 1)].RefState; }

// A reference state is in force from the start of the second pass, and only
// while its line is in the text.
TEST(SetUpPass, AReferenceStateLastsWhileItsLineIsThere) {
  test::CheckLines({"x=1", "$REFERENCE R134a NBP"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(SetUpPassNo, 2);
  EXPECT_TRUE(ModelCompiled);
  EXPECT_EQ(R134aRefState(), 1);
  ASSERT_EQ(ReferenceStateList.size(), 1u);
  EXPECT_EQ(ReferenceStateList[0].Name, "R134A");

  test::CheckLines({"x=1"});  // the line was removed
  EXPECT_EQ(R134aRefState(), 0);
  EXPECT_TRUE(ReferenceStateList.empty());
  EXPECT_EQ(SetUpPassNo, 1);
}

// The lists are filled while statements are compiled, so a second pass that did not empty them
// first would double each entry. The forward subscript in "x=X[N]" is there to bring about that
// second pass.
TEST(SetUpPass, ASecondPassRecordsEachDirectiveOnce) {
  test::CheckLines({"$EXPORT 'out.csv' x", "$COPYTOLOOKUP /T Res 'T' 1 T[1..5]",
                    "$SAVETABLE P 'Out.csv'", "$SHOWWINDOW PLOT P", "x=X[N]", "N=1"});
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(SetUpPassNo, 2);
  EXPECT_EQ(ExportDirectiveList.size(), 1u);
  EXPECT_EQ(CopyToLookupList.size(), 1u);
  EXPECT_EQ(PostSolveSaveList.size(), 1u);
  EXPECT_TRUE(ShowWindowRequests[PlotWindowSlot]);
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"~x=X[N]", "N=1"}));
}

// Only the first pass forgets the integral table, so that a condition on it
// sees an "$INTEGRALTABLE" line that comes later in the text.
TEST(SetUpPass, TheIntegralTableLastsIntoTheSecondPass) {
  test::CheckLines(
      {"$IF INTEGRALTABLE", "x=1", "$ELSE", "x=2", "$ENDIF", "$INTEGRALTABLE t:0.5 x"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(SetUpPassNo, 2);
  // In the first pass the condition is met before the directive has been read, so "x=2" is chosen;
  // the second pass still knows the table and chooses "x=1". The next compile, without the
  // directive, must start with an empty text again.
  EXPECT_EQ(MainTexts(), std::vector<std::string>{"x=1"});
  EXPECT_EQ(IntegralTableDirectiveText, "T:0.5 X");

  test::CheckLines({"x=1"});
  EXPECT_EQ(IntegralTableDirectiveText, "");
}

TEST(SetUpPass, FirstPassForgivesUndefinedNamesOnly) {
  test::CheckLines({"q = foo(2)", "a=1"});
  EXPECT_EQ(ErrorState, 378);  // forgiven in pass 1, reported in pass 2
  EXPECT_EQ(SetUpPassNo, 2);

  test::CheckLines({"x = a*/b", "a=1"});
  EXPECT_EQ(ErrorState, 3);
  EXPECT_EQ(SetUpPassNo, 1);
  // The one equation left is the faulty statement itself; "a=1" was not reached.
  EXPECT_EQ(MainEquations().size(), 1u);  // nothing after it
}

TEST(SetUpPass, ReusesCompiledEquationsAndCompileIfChangedWaits) {
  test::CheckLines({"a=1", "b=2"});
  std::vector<const std::int32_t*> codes;
  // Addresses of the code arrays stand for identity: finding the same addresses after the second
  // compile shows that the equations were taken over with their code.
  for (EquationRec* eqn : MainEquations()) codes.push_back(eqn->PolArray.data());
  test::CheckLines({"a=1", "b=2"});
  ASSERT_EQ(MainEquations().size(), 2u);
  for (size_t i = 0; i < codes.size(); ++i)
    EXPECT_EQ(MainEquations()[i]->PolArray.data(), codes[i]);

  // Changing the text alone does not lead to a compile: CompileIfChanged goes by ModelCompiled,
  // which is still true here. Once the flag is cleared the same call compiles "c=3".
  EquationsText = "c=3";
  CompileIfChanged(false);
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"a=1", "b=2"}));  // still compiled
  ModelCompiled = false;
  CompileIfChanged(false);
  EXPECT_EQ(MainTexts(), std::vector<std::string>{"c=3"});
  EXPECT_TRUE(CheckOnlyMode);
  EXPECT_TRUE(CompileOnlyMode);
}

// An editor that records what the pass colours.
struct ColouredRange {
  // Positions as SetComment receives them, counted from 1 and with the end just past the last
  // character coloured. The defaulted comparison lets whole vectors be compared in order.
  int start, end, style;
  bool operator==(const ColouredRange&) const = default;
};
class ColouringEditor : public EquationsEditorLines {
 public:
  std::vector<ColouredRange> coloured;
  int LineFromChar(int) override { return 0; }
  int LineStart(int) override { return 0; }
  std::string Line(int) override { return {}; }
  void SetLine(int, const std::string&) override {}
  void SetComment(int start, int end, int style) override {
    coloured.push_back({start, end, style});
  }
};

TEST(SetUpPass, ColoursCommentsDirectivesAndSkippedText) {
  ColouringEditor editor;
  test::RecordingEquationsWindow equations;
  equations.editor = &editor;
  SetWindow<EquationsWindow>(&equations);
  // The lines start at 0, 11, 23, 28, 36 and 46; the editor counts from 1.
  test::CheckLines({"// a note", "$IF MINMAX", "a=1", "$ENDIF", "x=1 {!c}", "y=2 \"q\""});
  ASSERT_EQ(ErrorState, 0);
  // Styles are 0 for plain comments, 1 for the one that starts with "!", 8 for directives and 9
  // for skipped text. For "x=1 {!c}", which starts at 36, the "!" is at 41 and the "}" at 43,
  // which gives 42 to 44 when counted from 1. Braces and quotes are left out of the range, but the
  // slashes of "//" are in it.
  EXPECT_EQ(editor.coloured,
            (std::vector<ColouredRange>{
                {1, 10, 0}, {12, 22, 8}, {24, 27, 9}, {29, 35, 8}, {42, 44, 1}, {52, 53, 0}}));
}

// The Equations editor's lines, edited in place.
class LinesEditor : public EquationsEditorLines {
 public:
  explicit LinesEditor(std::vector<std::string> text) : lines(std::move(text)) {}
  std::vector<std::string> lines;
  int LineFromChar(int position) override {
    int line = 0;
    while (line + 1 < static_cast<int>(lines.size()) && LineStart(line + 1) <= position) ++line;
    return line;
  }
  int LineStart(int line) override {
    int start = 0;
    for (int i = 0; i < line; ++i) start += static_cast<int>(lines[i].size()) + 2;  // CR LF
    return start;
  }
  std::string Line(int line) override { return lines[line]; }
  void SetLine(int line, const std::string& text) override { lines[line] = text; }
};

// 0 leaves the spelling as typed, 1 asks for small letters and 2 for capitals. Two places must not
// change: "sinx", a variable whose name merely begins like a function, and the "sin" inside the
// comment.
TEST(SetUpPass, FunctionNamesTakeTheCaseThePreferenceAsks) {
  const std::vector<std::string> typed = {"sinx = 2", "x = sqrt(4) + sinx",
                                          "  y = Sin(x) + cos(x); z = arcsin(0.5) {sin}"};
  struct Case {
    int preference;
    std::vector<std::string> shown;
  } cases[] = {
      {0, typed},
      {1, {"sinx = 2", "x = sqrt(4) + sinx", "  y = sin(x) + cos(x); z = arcsin(0.5) {sin}"}},
      {2, {"sinx = 2", "x = SQRT(4) + sinx", "  y = SIN(x) + COS(x); z = ARCSIN(0.5) {sin}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preference);
    LinesEditor editor(typed);
    test::RecordingEquationsWindow equations;
    equations.editor = &editor;
    SetWindow<EquationsWindow>(&equations);
    FormatInfo.BoldFunctions = static_cast<std::uint8_t>(c.preference);
    // The three cases compile the same text, so without this the equations of the case before
    // could be taken over instead of compiled, and their names would not be respelled.
    ClearCompiledModel(0);  // as the Preferences dialog does for a new spelling
    test::CheckLines(typed);
    ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
    EXPECT_EQ(editor.lines, c.shown);
    // The window and editor live for one turn of the loop, so the registration is taken back
    // before they go out of scope.
    SetWindow<EquationsWindow>(nullptr);
  }
  FormatInfo.BoldFunctions = 0;
}

// What a failed compile left open must not reach the next one.
TEST(SetUpPass, StartsWithoutTheStateOfTheCompileBefore) {
  RepeatList = {1};
  LabelRangeLifted = true;
  PendingIfHasElse = true;
  test::RecordingWarningsWindow warnings;
  warnings.lines = {"a warning of the compile before"};
  SetWindow<WarningsWindow>(&warnings);
  ExportDirectiveList = {"$EXPORT of the compile before"};
  CopyToLookupList = {"$COPYTOLOOKUP of the compile before"};
  PostSolveSaveList = {{"$SAVETABLE of the compile before", SaveTableObject}};
  ShowWindowRequests[PlotWindowSlot] = HideWindowRequests[SolutionWindowSlot] = true;
  ShowWindowNames[PlotWindowSlot] = "PLOT 1";
  BookMarkList.push_back(BookMarkRec{});
  auto* library = new UserFunctionRec;  // a routine kept from a library
  library->FromLibrary = true;
  library->CallCount = 5;
  library->PrintFiles = {"log.txt"};
  // The table takes ownership here; the plain pointer is kept for the checks below. ASSERT_EQ on
  // UserFunctions[1] comes before those checks because it ends the test if the routine was
  // replaced, and then the pointer must not be used.
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(library));
  MacroSubscripts = true;
  test::CheckLines({"x=1"});
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(UserFunctions[1], library);
  // The library routine itself survives the compile, but its call count and print files belong to
  // one compile and are cleared.
  EXPECT_EQ(library->CallCount, 0);
  EXPECT_TRUE(library->PrintFiles.empty());
  EXPECT_FALSE(MacroSubscripts);
  EXPECT_TRUE(ExportDirectiveList.empty());
  EXPECT_TRUE(CopyToLookupList.empty());
  EXPECT_TRUE(PostSolveSaveList.empty());
  EXPECT_FALSE(ShowWindowRequests[PlotWindowSlot]);
  EXPECT_FALSE(HideWindowRequests[SolutionWindowSlot]);
  EXPECT_EQ(ShowWindowNames[PlotWindowSlot], "");
  EXPECT_TRUE(BookMarkList.empty());
  EXPECT_TRUE(RepeatList.empty());
  EXPECT_FALSE(LabelRangeLifted);
  EXPECT_FALSE(PendingIfHasElse);
  EXPECT_TRUE(warnings.lines.empty());

  // The second pass keeps only its own warnings.
  test::CheckLines({"y = X[N]", "N = 2", "X[2] = a--b", "a=1", "b=1"});
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(SetUpPassNo, 2);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST(SetUpPass, CompileIfChangedCountsTheParametricColumnsAsUsed) {
  test::CheckLines({"x=1", "unused=2"});
  ModelCompiled = false;
  EquationsText = "x=1";
  // The index is the variable's number from the first compile: x is 1 and "unused" is 2. The new
  // text no longer mentions it, so an InUse above 0 can come only from the table column.
  ParametricColumnVars = {2};  // "unused" is a column of the table
  TableNC[ParametricKind] = 1;
  CompileIfChanged(true);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_GT(MainBlock->Variable[2]->InUse, 0);
}

TEST(SetUpPass, CompileIfChangedAlwaysCompilesADoLastSection) {
  EquationsText = "a=1\r\n$DOLAST\r\nb=2\r\n$ENDDOLAST";
  SetUpEquations(false, false);  // as Solve does
  ASSERT_TRUE(ModelCompiled);
  ASSERT_TRUE(DoLastPresent);
  // ModelCompiled is still true and is not cleared here, which without a $DOLAST section would
  // leave the old equations in place. DoLastPresent is what makes the call compile.
  EquationsText = "c=3\r\n$DOLAST\r\nb=2\r\n$ENDDOLAST";
  CompileIfChanged(false);
  EXPECT_EQ(MainTexts(), std::vector<std::string>{"c=3"});
  EXPECT_TRUE(DoLastPresent);
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// Counts the readings so that the first differs from the rest. It is set back to 0 before use;
// otherwise the pass would start at 1100 and the time would come out as 0 instead of .1 sec.
std::uint32_t ClockCalls = 0;
// The pass starts at 1000 ms and everything after happens at 1100 ms.
std::uint32_t TenthOfASecondClock() { return ClockCalls++ == 0 ? 1000 : 1100; }

TEST(SetUpPassSummary, CheckShowsTheSummaryWithTheCompileTime) {
  ClockCalls = 0;
  test::UseTickFunction(TenthOfASecondClock);
  EquationsText = "x = 1";
  CheckOnlyMode = true;
  SetUpEquations(true, false);
  ASSERT_EQ(ErrorState, 0);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "There is one equation and one variable.  No syntax errors were detected.  "
            "Compilation time: .1 sec");
  EXPECT_EQ(test::FakeUI().alerts.back().icon, AlertIcon::Information);
}

// In the first pass N has no value yet when "X[N]" is read. The second pass knows N = 2 and must
// refer to X[2], without leaving behind variables made up for other subscripts.
TEST(SetUpPassSummary, ASubscriptSetLaterIsReadInTheSecondPass) {
  EquationsText = "y = X[N]\r\nN = 2\r\nX[2] = 5";
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(SetUpPassNo, 2);
  bool referenced = false;
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Variable[n]->Name == "X[2]") referenced = MainBlock->Variable[n]->InUse != 0;
  EXPECT_TRUE(referenced);
  EXPECT_EQ(MainBlock->NAlphaVar, 3);  // y, N and X[2]: no X[0] or X[1]
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// (Table runs call the set-up pass and the solver themselves; the solve step
// that SetUpEquations reaches starts every solve at table run 0.)
TEST(SetUpPassDoLast, RunsAfterASolveButNotInCheckMode) {
  const std::string text = "x = 1\r\n$DOLAST\r\ny = 2*x\r\n$ENDDOLAST";
  struct Case {
    bool checkOnly;
    std::int32_t tableRun;
    bool runs;
  };
  for (const Case c : {Case{false, 0, true}, Case{true, 0, false}}) {
    // The cases share all global state, and the first leaves DoLastPassRunning set, so each starts
    // from a full reset. The text and the modes have to be set after it.
    ResetAllGlobalState();
    EquationsText = text;
    CheckOnlyMode = c.checkOnly;
    TableRunNumber = c.tableRun;
    SetUpEquations(false, true);
    ASSERT_EQ(ErrorState, 0);
    EXPECT_EQ(DoLastPassRunning, c.runs);
    // Running the section uses up the lines put aside, and its equations take the place of the
    // main ones: "y=2*x" is left. In check mode the lines stay aside and "x=1" remains.
    EXPECT_EQ(DoLastLines.has_value(), !c.runs);
    EXPECT_EQ(MainTexts(), std::vector<std::string>{c.runs ? "y=2*x" : "x=1"});
  }
}

// The "$DOLAST" pass reads only its own lines: the states chosen by the text
// before it stay.
TEST(SetUpPassDoLast, KeepsTheReferenceStatesOfTheText) {
  EquationsText = "$REFERENCE R134a NBP\r\nx = 1\r\n$DOLAST\r\ny = 2*x\r\n$ENDDOLAST";
  SetUpEquations(false, true);
  ASSERT_EQ(ErrorState, 0);
  ASSERT_TRUE(DoLastPassRunning);
  EXPECT_EQ(R134aRefState(), 1);
  EXPECT_EQ(ReferenceStateList.size(), 1u);
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// Strings are compared without regard to case, so 'abc' meets 'ABC'. The variable must have its
// value above the $IF: with "T$ = 'a'" below it the condition fails with 684, and the error names
// the variable.
TEST(SetUpPassConditions, StringVariableConditions) {
  test::CheckLines({"S$ = 'abc'", "$IF S$ = 'ABC'", "x=1", "$ELSE", "y=1", "$ENDIF"});
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainTexts().back(), "x=1");

  EquationsText = "$IF T$ = 'a'\r\n$ENDIF\r\nT$ = 'a'";
  CheckOnlyMode = false;
  SetUpEquations(false, false);
  EXPECT_EQ(ErrorState, 684);
  EXPECT_EQ(ErrorArgs[1], "T$");
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// It keeps growing and is not set back, as the steps between readings matter and not the value.
std::uint32_t SlowClockTicks = 0;
// Every reading of the clock is 300 ms after the one before, so each
// statement polls for a stop request.
std::uint32_t SlowClock() { return SlowClockTicks += 300; }

TEST(SetUpPassStops, AnInterruptStopsThePassWith58) {
  test::UseTickFunction(SlowClock);
  test::FakeUI().interruptAfterPolls = 1;  // the poll of the first statement
  test::CheckLines({"a=1", "b=2"});
  EXPECT_EQ(ErrorState, 58);
  EXPECT_FALSE(ModelCompiled);
  EXPECT_TRUE(test::FakeUI().alerts.empty());  // 58 is never shown
}

// An editor that fails when a directive is coloured, inside the compile of
// its statement.
struct FailingEditor : EquationsEditorLines {
  int LineFromChar(int) override { return 0; }
  int LineStart(int) override { return 0; }
  std::string Line(int) override { return {}; }
  void SetLine(int, const std::string&) override {}
  void SetComment(int, int, int style) override {
    // Other styles pass, so the compile runs normally until it reaches the $BOOKMARK line.
    if (style == DirectiveStyle) throw std::runtime_error("editor fault");
  }
};

TEST(SetUpPassStops, AnExceptionWhileCompilingEndsWith58) {
  FailingEditor editor;
  test::RecordingEquationsWindow equations;
  equations.editor = &editor;
  SetWindow<EquationsWindow>(&equations);
  test::CheckLines({"a=1", "$BOOKMARK boom", "b=2"});
  EXPECT_EQ(ErrorState, 58);
  EXPECT_EQ(SetUpPassNo, 2);  // the first pass forgave it
}

TEST(SetUpPassInclude, ReadsAnIncludedTextFileWithItsSeparatorMark) {
  test::TempFolder folder;
  // The mark at the top makes the comma the decimal sign for this file, and ":" then separates its
  // statements. The compiled texts use a point all the same: "2,5" becomes "2.5".
  folder.Write("part.txt", "{$DS,}b = 2,5: c = 3\r\nd = 1,5*c\r\n");
  test::CheckLines({"a = 1", "$INCLUDE " + folder.Text() + "/part.txt", "e = 4"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"a=1", "b=2.5", "c=3", "d=1.5*c", "e=4"}));
  auto eqns = MainEquations();
  EXPECT_TRUE(eqns[1]->EHide);
  EXPECT_FALSE(eqns[4]->EHide);
  EXPECT_EQ(eqns[4]->LineNo, 3);
  ASSERT_EQ(IncludedFiles.size(), 1u);
  EXPECT_EQ(IncludedFiles[0].second, 1);  // the editor line, counted from 0
}

TEST(SetUpPassInclude, AMissingFileAsksToBrowseAndNoStops) {
  // The answer is queued before the compile, because the question comes up in the middle of it.
  // The quotes and the comment are not part of the file name in the alert, and after No the
  // statement "b = 2" is not compiled.
  test::FakeUI().answers.push_back(mrNo);
  test::CheckLines({"a = 1", "$INCLUDE 'nowhere.txt' {why}", "b = 2"});
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(LastAlert(),
            "File nowhere.txt was not found.  Do you want to browse to locate this file?");
  EXPECT_EQ(MainTexts(), std::vector<std::string>{"a=1"});
}

TEST(SetUpPassInclude, AModelDocumentCannotBeIncluded) {
  test::TempFolder folder;
  // The file really exists, so error 238 is a refusal of the document and not the result of a
  // failed search.
  folder.Write("other.zol", "binary");
  test::CheckLines({"$INCLUDE " + folder.Text() + "/other.zol"});
  EXPECT_EQ(ErrorState, 238);
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// One statement gives two records, the real part directly followed by the imaginary part. Both
// carry the line number of the statement they came from.
TEST(SetUpPassStatements, ComplexModeGivesEachEquationAnImaginaryTwin) {
  MainBlock->doComplex = true;
  test::CheckLines({"z = a*b"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  auto eqns = MainEquations();
  ASSERT_EQ(eqns.size(), 2u);
  EXPECT_EQ(eqns[0]->EType, realPart);
  EXPECT_EQ(eqns[1]->EType, imagPart);
  EXPECT_EQ(eqns[1]->LineNo, eqns[0]->LineNo);
}

// The extra line is compiled right after the first equation of the text, not at the end, so "q=5"
// stands between the two typed equations. It is marked and hidden, since it has no line in the
// editor.
TEST(SetUpPassStatements, VariableInformationLinesFollowTheFirstEquation) {
  MainBlock->VarInfoEqnList = {"q = 5"};
  test::CheckLines({"a = 1", "b = 2"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  EXPECT_EQ(MainTexts(), (std::vector<std::string>{"a=1", "q=5", "b=2"}));
  EXPECT_TRUE(MainEquations()[1]->isVarInfoEqn);
  EXPECT_TRUE(MainEquations()[1]->EHide);
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

TEST(SizeArraysTable, OneRowPerSubscriptAndOneColumnPerArray) {
  test::CheckLines({"X[3] = 1; X[1] = 2; Y[2,5] = 3; Z = 4"});
  ASSERT_EQ(ErrorState, 0) << LastAlert();
  // Cleared so that the check at the end shows that SizeArraysTable itself asks for the second
  // pass.
  NeedSecondPass = false;
  SizeArraysTable();
  // The rows cover the range of the first subscript, so X[2] gets a row although no equation sets
  // it. The second subscript of Y[2,5] belongs to the column, and the plain variable Z adds
  // nothing.
  EXPECT_EQ(ArraysTableRows, 3);     // subscripts 1 to 3
  EXPECT_EQ(ArraysTableColumns, 2);  // X[i] and Y[i,5]
  EXPECT_TRUE(NeedSecondPass);
}

}  // namespace
}  // namespace zol
