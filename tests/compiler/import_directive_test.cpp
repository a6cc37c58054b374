/*
 * Runs $IMPORT directives against fixture files, a file name held in a string variable and a faked
 * clipboard, then checks what the main block holds. Most tests go through Import, which passes the
 * directive text straight to ImportDirective; others put the directive in a whole model and use
 * SetUpEquations or SolveText. Results are read back by name with Var, Value and Text. Input and
 * outcome both lie in globals such as CurrentFolder, ErrorState and MainBlock, so a test that
 * bypasses Import has to set them itself.
 */
#include "compiler/import_directive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/solve_model.h"
#include "compiler/variables.h"
#include "core/check_summary.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The fixture folder holds data.txt ("1.5 2:30:00", "3 4"), strings.txt
// ("'abc' 2"), bad.txt ("1.5x 7"), gaps.txt (a header line, a blank line,
// "5,6") and an empty file.
void Import(const std::string& text, bool macro = false) {
  CurrentFolder = test::FixturePath("import");
  CurrentBlock = MainBlock;
  // Cleared so that several directives can run in one test, each judged by its own error.
  // MainBlock is not cleared here, so variables of earlier calls remain.
  ErrorState = 0;
  ImportDirective(text, macro);
}

// Null for an unknown name, which lets a test assert that a failed item created no variable. The
// index is used on MainBlock, so that block is made current before the lookup.
const VariableRec* Var(const std::string& name) {
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  return n > 0 ? MainBlock->Variable[n] : nullptr;
}

Extended Value(const std::string& name) {
  const VariableRec* var = Var(name);
  return var ? var->Value : UnsetValue;
}

// A string variable's Value is the number of its text in the string pool, so the name must belong
// to an existing string variable.
std::string Text(const std::string& name) {
  return GetPoolString(static_cast<std::int32_t>(Value(name)));
}

TEST(ImportDirective, ValuesAreReadLineAfterLineAndBecomeKnown) {
  const std::string model = "$IMPORT 'data.txt' a, b, X[1..2]\r\nc = a + b + X[1]*X[2]";
  CurrentFolder = test::FixturePath("import");
  EquationsText = model;
  // The check alone counts a, b, X[1], X[2] and c; the four imported ones are set, which leaves c
  // for the one equation.
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  // One equation in one unknown.
  EXPECT_TRUE(CheckSummaryText(MainBlock, 0)
                  .starts_with("There is one equation and 5 variables with 4 set with $IMPORT."));

  test::SolveText(model);
  ASSERT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(Value("a"), 1.5L);
  EXPECT_EQ(Value("b"), 2.5L);  // 2:30:00 in hours
  EXPECT_EQ(Value("X[1]"), 3);
  EXPECT_EQ(Value("X[2]"), 4);
  for (const char* name : {"a", "b", "X[1]", "X[2]"}) EXPECT_EQ(Var(name)->InUse, -5) << name;
  // 1.5 + 2.5 + 3*4.
  EXPECT_EQ(Value("c"), 16);
}

TEST(ImportDirective, SourcesAndOptions) {
  // Skipping one line passes over "1.5 2:30:00", so p and q come from "3 4".
  Import("'data.txt' /SKIPLINE=1 p, q");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Value("p"), 3);
  EXPECT_EQ(Value("q"), 4);

  // Blank lines are passed over; a comma separates items too.
  Import("'GAPS.TXT' /skipline = 1, g h");
  // The name's case differs from gaps.txt, and the option is in lower case with spaces round its
  // equals sign; neither matters.
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Value("g"), 5);
  EXPECT_EQ(Value("h"), 6);

  Import("'strings.txt' S$, n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Text("S$"), "abc");
  EXPECT_EQ(Value("n"), 2);

  CurrentFolder = test::FixturePath("import");
  test::SolveText("F$ = 'data.txt'\r\n$IMPORT F$ f\r\nd = f");
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(Value("d"), 1.5L);

  test::TempFolder elsewhere;
  CurrentFolder = elsewhere.Text();
  // ImportDirective is called directly below because Import would reset CurrentFolder to the
  // fixtures, and the file would be found without FolderList.
  FolderList = {test::FixturePath("import")};
  ErrorState = 0;
  ImportDirective("'data.txt' r", false);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Value("r"), 1.5L);
  EXPECT_EQ(CurrentFolder, elsewhere.Text());  // later names still count from here

  test::FakeUI().clipboard = {"'abc'"};
  Import("clipboard T$");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Text("T$"), "abc");
}

TEST(ImportDirective, EveryFailureHasItsMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  // In bad.txt the x of "1.5x" is the fourth character, hence position 4. G$ is never assigned, so
  // it gives no file name.
  const Case cases[] = {
      {"", "Syntax error in the $IMPORT directive."},
      {"'nofile.txt' a", "File nofile.txt was not found."},
      {"'/dev/null' a",
       "/dev/null is not a plain file (it is a device, a pipe or a socket), so it cannot be read "
       "as data."},
      {"G$ a", "G$ is not a valid filename.  The $Import directive has been aborted."},
      {"'data.txt' /SKIPLINE 1 p", "Syntax error in the $IMPORT directive."},
      {"'data.txt' /SKIPLINE=1.5 p", "Syntax error in the $IMPORT directive."},
      {"'bad.txt' a",
       "An illegal character was encountered in position 4 of the string 1.5x while reading "
       "bad.txt. "},
      {"'empty.txt' a", "End of data encountered while reading empty.txt."},
      {"'data.txt' X1..2", "There is a syntax error in this equation."},
      {"'data.txt' X[1..2,1,1,1]",
       "An implementation limit of of three dimensional arrays is imposed for variables in "
       "$Common, $Export and other directives."},
      {"CLIPBOARD a", "There is no text information on the clipboard."},
  };
  for (const Case& c : cases) {
    Import(c.text);
    EXPECT_EQ(GetMessageText(ErrorState), c.message) << c.text;
  }
  Import("'data.txt' 1a");
  EXPECT_EQ(ErrorState, ErrIllegalVariableName);
}

TEST(ImportDirective, AnErrorLeavesItsVariableAndTheOthersAreRead) {
  CreateVariable("a");
  // The new variable is the last one, so NVars is its index. The 9 would be overwritten if the
  // unreadable item were stored.
  MainBlock->Variable[MainBlock->NVars]->Value = 9;
  Import("'bad.txt' a, b");
  EXPECT_EQ(ErrorState, ErrIllegalCharacterReading);
  EXPECT_EQ(Value("a"), 9);
  EXPECT_EQ(Var("a")->InUse, 0);
  // The bad item is used up, so b gets the 7 after it.
  EXPECT_EQ(Value("b"), 7);

  // The last error is the one reported; a bad name takes its item.
  Import("'data.txt' v1 v2 v3 v4 v5 1a");
  // Four items serve v1 to v4; v5 and 1a find none, and the end of data is what stands, not the
  // bad name.
  EXPECT_EQ(ErrorState, ErrEndOfData);
  Import("'data.txt' v1 1a v3");
  EXPECT_EQ(ErrorState, ErrIllegalVariableName);
  // 1a uses up 2:30:00, so v3 gets the third item.
  EXPECT_EQ(Value("v3"), 3);
  Import("'data.txt' w1 w2 w3 w4 w5");
  EXPECT_EQ(GetMessageText(ErrorState), "End of data encountered while reading data.txt.");
  EXPECT_EQ(Value("w4"), 4);
  EXPECT_EQ(Var("w5"), nullptr);
}

// The check needs no values: without a clipboard, or with an item that is
// no number, the variables still count as imported.
TEST(ImportDirective, WithoutAClipboardOnlyTheCheckGoesOn) {
  SetUserInterface(nullptr);  // the headless interface
  Import("CLIPBOARD a, b");
  EXPECT_EQ(ErrorState, ErrClipboardNoText);
  // The same directive that just failed now passes, because only the check is running.
  CheckOnlyMode = true;
  Import("CLIPBOARD a, b");
  EXPECT_EQ(ErrorState, 0);
  Import("'bad.txt' c");
  EXPECT_EQ(ErrorState, 0);
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(Var(name)->InUse, -5) << name;
}

TEST(ImportDirective, TheMacroCommandListsWhatItSets) {
  // b exists before the directive and counts as an unknown, while a is created by it; both paths
  // must end in the same list.
  CreateVariable("b");
  MarkVariableReferenced(MainBlock->NVars, "");  // an unknown of the equations
  Import("'data.txt' a, b", true);
  Import("'data.txt' a", true);
  EXPECT_EQ(ErrorState, 0);
  // The macro form marks its variables -4, where the directive in a model marks them -5.
  EXPECT_EQ(Var("a")->InUse, -4);
  EXPECT_EQ(Var("a")->HoldValue, 1.5L);
  ASSERT_EQ(AssignedMacroVariables.size(), 2u);
  EXPECT_EQ(AssignedMacroVariables[0].Name, "a");
  EXPECT_EQ(AssignedMacroVariables[0].VarNo, FindVariable("a"));
  EXPECT_EQ(AssignedMacroVariables[1].Name, "b");
  // No longer an unknown, and listed once.
  EXPECT_EQ(MainBlock->NVarRefNo, 0);
  EXPECT_EQ(MainBlock->NAlphaVar, 2);
}

}  // namespace
}  // namespace zol
