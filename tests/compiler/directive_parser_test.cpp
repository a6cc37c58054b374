/*
 * Checks how a directive line is recognised and what it leaves behind. RowOf asks only which row
 * takes the text and has no side effects to check, while ParseLine runs the directive. The outcome
 * is then read from global state: ErrorState and ErrorArgs, the recorded directive lists, the
 * window requests and the settings. Lines within a test build on each other through that state, so
 * their order matters, and loops over cases put back whatever the previous case could have
 * changed. Tests that count records expect the lists to be empty when they begin.
 */
#include "compiler/directive_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/reference_directive.h"
#include "compiler/solve_step_services.h"
#include "compiler/window_directives.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/windows/plot_window.h"
#include "tests/support/compile_statement.h"

namespace zol {
namespace {

// True means that the line was taken as a directive, not that it worked: a $REFERENCE line with an
// unknown fluid also returns true and reports through ErrorState.
bool ParseLine(const std::string& line) { return test::ParseDirectiveLine(line); }

// The row a line as typed reaches: the parser tests the text after "$" in
// upper case.
int RowOf(const std::string& line) { return DirectiveRowOf(UpperCase(line.substr(1))); }

// Rows are tried in order, and some match a prefix while others need a whole word. "$UNITSYSTEM
// SI" and "$units si" both end in row 9, but "$IFNOT" passes row 31 and reaches 32, and "$IFX"
// reaches none.
TEST(DirectiveRowOf, EachLineReachesTheFirstRowThatTakesIt) {
  struct Case {
    const char* line;
    int row;  // 0: no directive
  };
  const Case cases[] = {
      {"$BOOKMARK Start", 1},
      {"$WARN OFF", 2},
      {"$REFERENCE R134a NBP", 3},
      {"$LOCAL ON", 4},
      {"$UPDATE", 5},
      {"$CHECKUNITS AUTOON", 6},
      {"$AUTOSETUNITS ON", 7},
      {"$STOPCRIT ITER=10", 8},
      {"$units si", 9},  // upper case, prefix
      {"$UNITSYSTEM SI", 9},
      {"$PRIVATE", 10},
      {"$MAXCALLS 5", 11},
      {"$TRACE X", 12},
      {"$TABWIDTH 1", 13},
      {"$TABSTOPS 1", 13},
      {"$SAVELOOKUP Table1 f.lkt", 14},
      {"$SAVETABLE Parametric f.csv", 14},
      {"$INTEGRALAUTOSTEP FIXED=10", 15},
      {"$INTEGRALTABLE t 0.1", 16},
      {"$INTEGRALTABLE", 16},  // a directive that records nothing
      {"$COPYTOLOOKUP /T Res 'T' 1 T[1..5]", 17},
      {"$EXPORT 'out.csv' x", 18},
      {"$IMPORT 'a.txt' x", 19},
      {"$CONSTANT g#=9.81", 20},
      {"$SHOWWINDOW PLOT", 21},
      {"$HIDEWINDOW PLOT", 22},
      {"$OPENLOOKUP 'a.lkt'", 23},
      {"$ARRAY ON", 24},
      {"$COMPLEX ON", 25},
      {"$SUMROW ON", 27},
      {"$DOLAST", 28},
      {"$ENDDOLAST", 29},
      {"$REQUIREDOUTPUTS 2", 30},
      {"$IF MINMAX", 31},
      {"$IFNOT MINMAX", 32},
      {"$ELSE", 33},
      {"$ENDIF", 34},
      {"$ ENDIF", 34},  // only this row looks past leading blanks
      {"$IFX", 0},
      {"$IF", 0},
      {"$COMMON g", 0},
      {"$SAVE x y", 0},
      {"$SAVELOOKUP", 0},  // without a blank it fails in the statement compiler
      {"$REAL x", 0},      // outside complex mode
      {"$ INCLUDE x", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RowOf(c.line), c.row) << c.line;

  // Row 26 depends on the blocks as well as the text. The same line gives 0 in the table above, 26
  // once MainBlock is complex, and 0 again when another block is current, even though that one is
  // complex too.
  MainBlock->doComplex = true;
  EXPECT_EQ(RowOf("$REAL x"), 26);
  CurrentBlock = NewBlock();  // a Subprogram in complex mode declares no real names
  CurrentBlock->doComplex = true;
  EXPECT_EQ(RowOf("$REAL x"), 0);
}

TEST(ParseDirective, OnlyLinesThatBeginWithADollarAreDirectives) {
  EXPECT_FALSE(ParseLine("x = 1"));
  EXPECT_FALSE(ParseLine(""));
  // A dollar is not enough: $SAVE has no row, so the line is refused as a directive and must leave
  // no save record behind.
  EXPECT_FALSE(ParseLine("$SAVE x y"));
  EXPECT_TRUE(PostSolveSaveList.empty());
  EXPECT_TRUE(ParseLine("   $UPDATE   "));
  EXPECT_EQ(ErrorState, 0);
}

// ---------------------------------------------------------------------------
// Reference states.

std::uint8_t RefStateOf(const char* upperName) {
  // Pass only upper-case names that the table holds, because the result of the search indexes
  // SubstanceTable directly.
  return SubstanceTable[FindSubstanceEntry(upperName, 1)].RefState;
}

// The stored codes are 0 for DFT, 1 for NBP, 2 for ASHRAE and 3 for IIR. A line that fails must
// leave R134a at 3, the value set just before it. Short forms such as "ASHR" are accepted, but
// "NB" is not.
TEST(ParseDirective, ReferenceChoosesTheStateOfAHelmholtzFluid) {
  struct Case {
    const char* line;
    const char* fluid;  // whose state is checked (upper case)
    int state;
    // Only a choice that takes effect and differs from the present one asks for another pass.
    // Repeating IIR does not, and neither does a line that ends in an error.
    bool secondPass;  // the line asks for one
    int error;
    // Compared with ErrorArgs[1] only where an error is expected. Unknown names come back in upper
    // case ("FOO", "NBP X"), while a fluid with a fixed state keeps its mixed case ("R134a_mh").
    const char* errorArg;
  };
  // Each line follows "$REFERENCE R134a IIR" in the same pass.
  const Case cases[] = {
      {"$REFERENCE R134a NBP", "R134A", 1, true, 0, ""},
      {"$REFERENCE R134a IIR", "R134A", 3, false, 0, ""},  // the same choice again
      {"$reference r744 ashrae", "CARBONDIOXIDE", 2, true, 0, ""},
      {"$REFERENCE R717 DFT", "AMMONIA", 0, true, 0, ""},
      {"$REFERENCE R134a,NBP", "R134A", 1, true, 0, ""},
      {"$REFERENCE R134a, NBP", "R134A", 1, true, 0, ""},  // the separator before the blank
      {"$REFERENCE R134a ASHR", "R134A", 2, true, 0, ""},
      {"$REFERENCE R134a NB", "R134A", 3, false, ErrUnknownReferenceState, "NB"},
      {"$REFERENCE R134a NBP x", "R134A", 3, false, ErrUnknownReferenceState, "NBP X"},
      {"$REFERENCE Air NBP", "AIR", 0, false, ErrReferenceStateFixed, "Air"},
      {"$REFERENCE R134a_mh NBP", "R134A_MH", 0, false, ErrReferenceStateFixed, "R134a_mh"},
      {"$REFERENCE Foo NBP", "R134A", 3, false, ErrUnknownSubstance, "FOO"},
      {"$REFERENCE R134a", "R134A", 3, false, ErrBadDirectiveFormat, "$REFERENCE"},
      {"$REFERENCE", "R134A", 3, false, 0, ""},  // no argument: nothing happens
  };
  for (const Case& c : cases) {
    // Without the reset, a state chosen by an earlier case would decide whether this one counts as
    // a change.
    ResetReferenceStates();
    ErrorState = 0;
    ParseLine("$REFERENCE R134a IIR");
    // Cleared after the preparing line, so that the flag checked below can come only from the
    // case's own line.
    NeedSecondPass = false;
    EXPECT_TRUE(ParseLine(c.line)) << c.line;
    EXPECT_EQ(ErrorState, c.error) << c.line;
    if (c.error) {
      EXPECT_EQ(ErrorArgs[1], c.errorArg) << c.line;
    }
    EXPECT_EQ(RefStateOf(c.fluid), c.state) << c.line;
    EXPECT_EQ(NeedSecondPass, c.secondPass) << c.line;
  }
}

// R744 and CarbonDioxide are the same table entry. The second line therefore overwrites state 1
// with 2 instead of adding a record, and three lines give two entries.
TEST(ParseDirective, ReferenceListsEachFluidOnceByItsTableName) {
  ParseLine("$REFERENCE R744 NBP");
  ParseLine("$REFERENCE CarbonDioxide ASH");
  ParseLine("$REFERENCE R134a NBP");
  ASSERT_EQ(ReferenceStateList.size(), 2u);
  EXPECT_EQ(ReferenceStateList[0].Name, "CARBONDIOXIDE");
  EXPECT_EQ(ReferenceStateList[0].State, 2);
  EXPECT_EQ(ReferenceStateList[1].Name, "R134A");
  EXPECT_EQ(ReferenceStateList[1].State, 1);

  SetLanguageCharacters(',');  // the decimal comma: the separator is ";"
  ParseLine("$REFERENCE R290;IIR");
  EXPECT_EQ(ErrorState, 0);
  // R290 is found under PROPANE, and state 3 (IIR) shows that ";" split the fluid from the state.
  EXPECT_EQ(RefStateOf("PROPANE"), 3);
}

// ---------------------------------------------------------------------------
// Recorded directives.

TEST(ParseDirective, ExportAndCopyToLookupRecordTheirOwnerAndTheTextAsTyped) {
  // A record is the owner's number, the character 1 and the argument. The owner is 0 for the main
  // program, the block's Tag for another block, and the negated routine number inside a routine,
  // so routine 3 gives "-3".
  EXPECT_TRUE(ParseLine("$EXPORT   'out.csv' x, Y"));
  CurrentRoutine = 3;
  EXPECT_TRUE(ParseLine("$COPYTOLOOKUP /T Res 'T' 1 T[1..5]"));
  CurrentRoutine = 0;
  CurrentBlock = NewBlock();
  CurrentBlock->Tag = 2;
  EXPECT_TRUE(ParseLine("$export 'Out.csv' x"));
  // The escape \x01 ends at the quote or slash because neither is a hex digit. An expected text
  // starting with a digit or a letter from a to f would need two adjacent literals.
  EXPECT_EQ(ExportDirectiveList,
            (std::vector<std::string>{"0\x01'out.csv' x, Y", "2\x01'Out.csv' x"}));
  EXPECT_EQ(CopyToLookupList, std::vector<std::string>{"-3\x01/T Res 'T' 1 T[1..5]"});
  EXPECT_EQ(ErrorState, 0);
}

TEST(ParseDirective, SaveDirectivesRecordTheirArgumentOutsideRoutines) {
  // Case and quotes survive, but the blank at the end is dropped before the argument is recorded.
  EXPECT_TRUE(ParseLine("$SAVETABLE Parametric 'Out.csv' "));
  EXPECT_TRUE(ParseLine("$SaveLookup Table1 data"));
  ASSERT_EQ(PostSolveSaveList.size(), 2u);
  EXPECT_EQ(PostSolveSaveList[0].Text, "Parametric 'Out.csv'");
  EXPECT_EQ(PostSolveSaveList[0].Object, SaveTableObject);
  EXPECT_EQ(PostSolveSaveList[1].Text, "Table1 data");
  EXPECT_EQ(PostSolveSaveList[1].Object, SaveLookupObject);

  // Inside a Function the line still counts as a directive, but it sets an error naming itself and
  // the list stays at two records.
  test::EnterFunction();
  EXPECT_TRUE(ParseLine("$SAVETABLE x"));
  EXPECT_EQ(ErrorState, ErrDirectiveOutsideMain);
  EXPECT_EQ(ErrorArgs[1], "$SAVETABLE");
  EXPECT_EQ(PostSolveSaveList.size(), 2u);
}

// The test relies on there being no file a.txt: ErrFileNotFound then proves that the check of the
// place was passed. ErrorArgs[1] tells the two outcomes apart, holding the file name in one case
// and the directive's name in the other.
TEST(ParseDirective, ImportRunsOnlyInTheMainProgramOrASubprogram) {
  struct Case {
    bool inFunction;
    bool inModule;
    bool inSubprogram;
    int error;
  };
  const Case cases[] = {
      {false, false, false, ErrFileNotFound},  // reached the import itself
      {false, false, true, ErrFileNotFound},
      {false, true, false, ErrDirectiveOutsideMainOrSubprogram},
      {true, false, false, ErrDirectiveOutsideMainOrSubprogram},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    CurrentRoutine = c.inFunction ? 1 : 0;
    CurrentBlock = MainBlock;
    // The module and Subprogram cases differ only in isSubProgram; both compile in a block other
    // than MainBlock.
    if (c.inModule || c.inSubprogram) {
      CurrentBlock = NewBlock();
      CurrentBlock->isSubProgram = c.inSubprogram;
    }
    EXPECT_TRUE(ParseLine("$IMPORT 'a.txt' x"));
    EXPECT_EQ(ErrorState, c.error);
    EXPECT_EQ(ErrorArgs[1], c.error == ErrFileNotFound ? "a.txt" : "$IMPORT");
  }
}

TEST(ParseDirective, IntegralTableKeepsItsArgumentInUpperCase) {
  EXPECT_TRUE(ParseLine("$INTEGRALTABLE t:0.5 x"));
  EXPECT_EQ(IntegralTableDirectiveText, "T:0.5 X");
  // Without an argument the line is still taken, but the text recorded earlier stays.
  EXPECT_TRUE(ParseLine("$INTEGRALTABLE"));
  EXPECT_EQ(IntegralTableDirectiveText, "T:0.5 X");
}

// ---------------------------------------------------------------------------
// Settings.

TEST(ParseDirective, TheWarningAndLocalSwitchesTakeOnOrOffWithoutBlanks) {
  // Blanks inside the argument are dropped before it is compared, so "O N" means ON and "O F F"
  // means OFF. Anything else, such as "maybe" or a switch joined to the word as in "$WARNOFF", is
  // taken as a directive yet changes neither setting.
  struct Case {
    const char* line;
    bool warnings;  // ShowWarnings and AlwaysDisplayWarnings after the line
    bool local;
  };
  // Each line starts from both settings on.
  const Case cases[] = {
      {"$WARN OFF", false, true},    {"$WARN O N", true, true},   {"$warn  off ", false, true},
      {"$WARNOFF", true, true},      {"$WARN maybe", true, true}, {"$LOCAL OFF", true, false},
      {"$LOCAL O F F", true, false},
  };
  for (const Case& c : cases) {
    FormatInfo.ShowWarnings = AlwaysDisplayWarnings = FormatInfo.ShowLocal = true;
    EXPECT_TRUE(ParseLine(c.line));
    EXPECT_EQ(FormatInfo.ShowWarnings, c.warnings) << c.line;
    EXPECT_EQ(AlwaysDisplayWarnings, c.warnings) << c.line;
    EXPECT_EQ(FormatInfo.ShowLocal, c.local) << c.line;
  }
  // The cases above start with everything on, where a dead ON switch would go unnoticed, so ON is
  // tried again from off.
  FormatInfo.ShowWarnings = AlwaysDisplayWarnings = false;
  ParseLine("$WARN ON");
  EXPECT_TRUE(FormatInfo.ShowWarnings);
  EXPECT_TRUE(AlwaysDisplayWarnings);
  ParseLine("$LOCAL ON");
  ParseLine("$LOCAL OFF");
  EXPECT_FALSE(FormatInfo.ShowLocal);
}

// Words after $UPDATE are ignored, and the flag goes to the block being compiled, leaving
// MainBlock alone.
TEST(ParseDirective, UpdateSetsTheCurrentBlocksGuessUpdates) {
  CurrentBlock = NewBlock();
  EXPECT_TRUE(ParseLine("$UPDATE guesses please"));
  EXPECT_TRUE(CurrentBlock->AutoUpdateGuesses);
  EXPECT_FALSE(MainBlock->AutoUpdateGuesses);
}

// ---------------------------------------------------------------------------
// Windows.

TEST(ParseDirective, ShowWindowFlagsTheFirstWindowWordFound) {
  // PARAMETRIC wins although LOOKUP stands before it: the order in which the parser tries the
  // words decides, not their order in the line.
  ParseLine("$SHOWWINDOW LOOKUP PARAMETRIC");
  EXPECT_TRUE(ShowWindowRequests[ParametricTableSlot]);
  EXPECT_FALSE(ShowWindowRequests[LookupTableSlot]);
  EXPECT_EQ(ShowWindowNames[ParametricTableSlot], "");  // nothing follows the word

  // Requests add up from line to line, and a later line for the same window replaces its name, so
  // "PLOT 2" gives way to "SOLUTION".
  ParseLine("$SHOWWINDOW PLOT Plot 2");
  ParseLine("$SHOWWINDOW Solution Tab 1");
  ParseLine("$SHOWWINDOW CALCULATOR");
  ParseLine("$SHOWWINDOW INTEGRAL Table");  // no name for this window
  ParseLine("$SHOWWINDOW PLOT SOLUTION");   // "SOLUTION" counts only first
  EXPECT_TRUE(ShowWindowRequests[PlotWindowSlot]);
  EXPECT_EQ(ShowWindowNames[PlotWindowSlot], "SOLUTION");
  EXPECT_TRUE(ShowWindowRequests[SolutionWindowSlot]);
  EXPECT_EQ(ShowWindowNames[SolutionWindowSlot], "TAB 1");
  EXPECT_TRUE(ShowWindowRequests[CalculatorRequestSlot]);
  EXPECT_TRUE(ShowWindowRequests[IntegralTableSlot]);
  EXPECT_EQ(ShowWindowNames[IntegralTableSlot], "");

  // NONE withdraws the requests of all the lines above, including the one for PARAMETRIC.
  ParseLine("$SHOWWINDOW NONE");
  for (bool flagged : ShowWindowRequests) EXPECT_FALSE(flagged);
  EXPECT_EQ(ErrorState, 0);
}

TEST(ParseDirective, ShowWindowRecordsTheNameAfterTheWord) {
  // The first PLOT is the window word and the rest is the name, in upper case and without outer
  // blanks.
  ParseLine("$SHOWWINDOW PLOT Plot 2");
  EXPECT_EQ(ShowWindowNames[PlotWindowSlot], "PLOT 2");
  ParseLine("$SHOWWINDOW DIAGRAM   Pump  ");
  EXPECT_EQ(ShowWindowNames[DiagramWindowSlot], "PUMP");
}

// Counts the calls to Hide, so that a test can tell one call from none or from a repeated one.
class FakePlotWindow : public PlotWindow {
 public:
  int hidden = 0;
  void Hide() override { ++hidden; }
};

TEST(ParseDirective, HideWindowHidesAWindowThatExists) {
  // Without windows only the four windows that always exist are flagged.
  const char* words[] = {"SOLUTION", "PARAMETRIC", "ARRAYS", "INTEGRAL",  "DIAGRAM", "PLOT",
                         "LOOKUP",   "EQUATIONS",  "FORMAT", "RESIDUALS", "REPORT"};
  for (const char* word : words) EXPECT_TRUE(ParseLine(std::string("$HIDEWINDOW ") + word));
  // Slots are collected in ascending order, so the expected list follows the slot numbers and not
  // the order of the words.
  std::vector<int> flagged;
  for (int slot = 0; slot < WindowRequestSlots; ++slot)
    if (HideWindowRequests[slot]) flagged.push_back(slot);
  EXPECT_EQ(flagged, (std::vector<int>{EquationsWindowSlot, SolutionWindowSlot, ParametricTableSlot,
                                       DiagramWindowSlot}));

  FakePlotWindow plot;
  SetWindow<PlotWindow>(&plot);
  ParseLine("$HIDEWINDOW PLOT");
  EXPECT_EQ(plot.hidden, 1);
  EXPECT_TRUE(HideWindowRequests[PlotWindowSlot]);
  // Neither line may touch the plot: CALCULATOR gets no hide request, and the count of Hide calls
  // stays at 1.
  ParseLine("$HIDEWINDOW CALCULATOR");
  ParseLine("$HIDEWINDOW NONE");
  EXPECT_FALSE(HideWindowRequests[CalculatorRequestSlot]);
  EXPECT_EQ(plot.hidden, 1);
  // The window lives on this test's stack, so its registration must end before it is destroyed.
  SetWindow<PlotWindow>(nullptr);
}

// ---------------------------------------------------------------------------

TEST(FindTopLevelSeparator, SkipsSeparatorsInsideBrackets) {
  // Positions count from 0, and brackets nest. In "A[B[1],2],C" the comma at 6 follows the inner
  // bracket but is still inside the outer one, so the answer is 9.
  EXPECT_EQ(FindTopLevelSeparator("A[1,2],B"), 6u);
  EXPECT_EQ(FindTopLevelSeparator("A[1,2]"), std::string_view::npos);
  EXPECT_EQ(FindTopLevelSeparator("A[B[1],2],C"), 9u);
  EXPECT_EQ(FindTopLevelSeparator(""), std::string_view::npos);
  SetLanguageCharacters(',');  // the decimal comma: arguments are separated by ";"
  // With ";" as separator, the comma at 6 is ordinary text even outside brackets, and the search
  // goes on to 8.
  EXPECT_EQ(FindTopLevelSeparator("A[1;2],B;C"), 8u);
}

}  // namespace
}  // namespace zol
