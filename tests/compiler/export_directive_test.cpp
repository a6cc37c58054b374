/*
 * Checks, byte for byte, the text that $EXPORT directives write to files and to the clipboard, and
 * the message a failure gives. Most tests go through Solved, which solves a whole model with its
 * directives and reads the file back; others hand entries to ExportDirective directly, often
 * through Failure. Such an entry is normally a routine number, the character 1 and the directive's
 * text. The tests work on the global model, CurrentFolder and ErrorState, so a model whose
 * variables an entry names has to be solved first.
 */
#include "compiler/export_directive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/user_interface.h"
#include "tables/parametric_run.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The solved model a = 1.5, c = 16, s$ = 'hi', with the directives after it.
const std::string ExportedModel = "a = 1.5\r\nc = 16\r\ns$ = 'hi'\r\n";

class ExportDirectiveTest : public ::testing::Test {
 protected:
  // Relative file names in the directives then land in the temporary folder, where File and Exists
  // look.
  void SetUp() override { CurrentFolder = folder.Text(); }

  // Solves the model with the directive lines; answers the file's bytes.
  std::string Solved(const std::string& directives, const std::string& file = "out.csv") {
    test::SolveText(ExportedModel + directives);
    // Set again after the solve, so that later entries start from the temporary folder whatever
    // the solve left here.
    CurrentFolder = folder.Text();
    return File(file);
  }
  std::string File(const std::string& file) const {
    return test::ReadFileBytes(folder.Path() / file);
  }
  bool Exists(const std::string& file) const {
    return std::filesystem::exists(folder.Path() / file);
  }
  // Runs one entry of the main program on the model solved before.
  std::string Failure(const std::string& text) {
    // Cleared so that an error left by an earlier solve or entry is not taken for this one's.
    ErrorState = 0;
    ExportDirective(0, {std::string("0\x01") + text});
    return ErrorState > 0 ? GetMessageText(ErrorState) : "no error";
  }

  test::TempFolder folder;
};

TEST_F(ExportDirectiveTest, OneLinePerSolve) {
  EXPECT_EQ(Solved("$EXPORT 'out.csv' a, c:F2, s$"), "1.50000000E+00,16.00,'hi'\r\n");
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  // Without /A a second solve replaces the line; with /A the next one adds to it.
  EXPECT_EQ(Solved("$EXPORT 'out.csv' a, c:F2, s$"), "1.50000000E+00,16.00,'hi'\r\n");
  EXPECT_EQ(Solved("$EXPORT /A 'out.csv' c:E3 s$"),
            "1.50000000E+00,16.00,'hi'\r\n1.600E+01,'hi'\r\n");
  // /C starts the file anew even beside /a, and /Q strips the quotes from the strings after it, so
  // 'hi' becomes hi.
  EXPECT_EQ(Solved("$EXPORT /a /C 'out.csv' c : F1 /Q s$"), "16.0,hi\r\n");
  // zz is no variable, so its name is written as it stands. Under /q the doubled quote inside
  // 'it''s' goes too.
  EXPECT_EQ(Solved("$EXPORT 'out.csv' /q 'it''s' zz, c:A"), "its,zz,16\r\n");
  EXPECT_EQ(Solved("F$ = 'named.csv'\r\n$EXPORT F$ a", "named.csv"), "1.50000000E+00\r\n");
}

TEST_F(ExportDirectiveTest, TheExtensionChoosesTheSeparator) {
  EXPECT_EQ(Solved("$EXPORT 'out.TAB' a c", "out.TAB"), "1.50000000E+00\t1.60000000E+01\r\n");
  EXPECT_EQ(Solved("$EXPORT 'out.dat' a, c", "out.dat"), "1.50000000E+00 1.60000000E+01\r\n");
  // A new lookup text file: rows counted when read, then one line a column.
  EXPECT_EQ(Solved("$EXPORT 'out.txt' a, c:F2", "out.txt"),
            "-1 -2\r\nA4 a\r\nA4 c\r\n1.50000000E+00 16.00\r\n");
  // /A adds only the data row; the header, with its -2 for two columns, is not repeated.
  EXPECT_EQ(Solved("$EXPORT /A 'out.txt' a, c:F2", "out.txt"),
            "-1 -2\r\nA4 a\r\nA4 c\r\n1.50000000E+00 16.00\r\n1.50000000E+00 16.00\r\n");
  // Appending to a file in another folder leaves the current folder as it was.
  folder.MakeFolder("sub");
  // All three directives run in one solve, because Solved sets CurrentFolder afterwards and would
  // hide a change made by the append.
  EXPECT_EQ(Solved("$EXPORT 'sub/s.dat' a\r\n$EXPORT /A 'sub/s.dat' c\r\n$EXPORT 'here.dat' a",
                   "sub/s.dat"),
            "1.50000000E+00\r\n1.60000000E+01\r\n");
  EXPECT_TRUE(Exists("here.dat"));
}

TEST_F(ExportDirectiveTest, AnUnusedVariableIsMinus999) {
  test::SolveText(ExportedModel + "u = 2");
  // u is known from the solve before but stands in no equation now, so it gives neither its old
  // value 2 nor, like an unknown word, its name.
  EXPECT_EQ(Solved("$EXPORT 'out.csv' u, a"), "-999,1.50000000E+00\r\n");
}

TEST_F(ExportDirectiveTest, ArrayRangesAndTheirFormat) {
  // The format after the range holds for each of its elements, and F0 rounds 1.5 to 2.
  EXPECT_EQ(Solved("X[1] = 1\r\nX[2] = 2\r\n$EXPORT 'out.csv' X[1..2]:F1, a:F0"), "1.0,2.0,2\r\n");
  EXPECT_EQ(Failure("'o.csv' X[1..2,1,1,1]"),
            "An implementation limit of of three dimensional arrays is imposed for variables in "
            "$Common, $Export and other directives.");
  EXPECT_FALSE(Exists("o.csv"));
}

TEST_F(ExportDirectiveTest, ARoutinesEntryWritesItsLocalVariables) {
  test::EnterFunction();  // routine 1, f
  CurrentRoutine = 0;
  auto* t = new ParRec;
  t->Name = "t";
  t->UCName = "T";
  t->ParVarNo = 1;
  t->Value = 2.123456L;
  // t joins the parameter list of routine 1, which the entry's -1 selects although CurrentRoutine
  // is 0. Without a format it is written as 2.123, not with the eight decimals of the main
  // program's values.
  UserFunctions[1]->FirstParHndl->next = t;
  ExportDirective(0, {"-1\x01'loc.csv' t, a"});
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(File("loc.csv"), "2.123,a\r\n");  // a is no local of f
}

TEST_F(ExportDirectiveTest, EveryFailureHasItsMessageAndWritesNothing) {
  test::SolveText(ExportedModel);
  struct Case {
    const char* text;
    const char* message;
  };
  // An unknown word such as zz, which a .csv line takes as text, is an error for a .txt file.
  const Case cases[] = {
      {"'out.xyz' a",
       "The filename extension in the $Export directive must be .TXT, .CSV, .DAT, or .TAB. Excel "
       "can read .CSV files. .DAT and .TAB files separate values with spaces and tabs, "
       "respectively, instead of commas. .TXT files are formatted as ZOL Lookup files."},
      {"'out.csv a", "Missing single quote mark or syntax error."},
      {"q$ a", "q$ is not a valid filename.  The $Export directive has been aborted."},
      {"out.csv a", "out.csv is not a valid filename.  The $Export directive has been aborted."},
      {"'out.txt' a zz", "Variable zz in the $EXPORT directive was not found."},
  };
  for (const Case& c : cases) EXPECT_EQ(Failure(c.text), c.message) << c.text;
  Failure("'no/such/out.csv' a");
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText,
            "Can not write to " + folder.Text() + "/no/such/out.csv: The folder does not exist.");
  // This check has to come before the pipe is made, since the pipe is itself an entry in the
  // folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  // A pipe with no reader would keep the export waiting.
  ASSERT_EQ(mkfifo((folder.Path() / "pipe.csv").c_str(), 0600), 0);
  EXPECT_EQ(Failure("'pipe.csv' a"),
            "Can not write to pipe.csv.  Check the file name and ensure the disk is not "
            "write-protected.");
}

TEST_F(ExportDirectiveTest, UnderTheDecimalCommaItemsAreSeparatedBySemicolons) {
  // Set before the solve, so that 1,5 is read as one number; the comma can then no longer separate
  // items.
  SetLanguageCharacters(',');
  test::SolveText("X = 1,5\r\nY = 2");
  EXPECT_EQ(Failure("'o.csv' X,Y"), "Items must be separated by a space or ;.");
  EXPECT_FALSE(Exists("o.csv"));
  EXPECT_EQ(Failure("'o.csv' X;Y:F1"), "no error");
  EXPECT_EQ(File("o.csv"), "1,50000000E+00;2,0\r\n");
}

TEST_F(ExportDirectiveTest, NothingIsWrittenAfterAFailedOrUnbalancedSolve) {
  Solved("$EXPORT 'out.csv' x\r\nexp(x) = -1");
  EXPECT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_FALSE(Exists("out.csv"));
  // One equation with two unknowns: the model cannot be solved, and the directive again leaves no
  // file.
  Solved("$EXPORT 'out.csv' x\r\nx + y = 1");
  EXPECT_FALSE(Exists("out.csv"));
}

TEST_F(ExportDirectiveTest, ATableRunStartsTheFileAndAddsALineARun) {
  test::SolveText(ExportedModel);
  TableRunFirst = 2;
  TableRunLast = 4;
  // Run 2, equal to TableRunFirst, starts all.csv, and runs 3 and 4 add to it, which gives three
  // lines. With /F the same three runs leave a single line.
  for (std::int32_t run = 2; run <= 4; ++run) {
    ExportDirective(run, {"0\x01'all.csv' a", "0\x01/F 'last.csv' c"});
    ASSERT_EQ(ErrorState, 0);
  }
  EXPECT_EQ(File("all.csv"), "1.50000000E+00\r\n1.50000000E+00\r\n1.50000000E+00\r\n");
  EXPECT_EQ(File("last.csv"), "1.60000000E+01\r\n");
}

TEST_F(ExportDirectiveTest, TheClipboardTakesLinesSeparatedByBlanks) {
  test::SolveText(ExportedModel);
  auto& clipboard = test::FakeUI().clipboard;
  // Here no routine number and no character 1 stand before the text.
  ExportDirective(-1, {"CLIPBOARD a c:F0"});  // the macro command's form
  EXPECT_EQ(clipboard.back(), "1.50000000E+00 16");
  ExportDirective(-1, {"/A clipboard s$"});
  EXPECT_EQ(clipboard.back(), "1.50000000E+00 16\r\n'hi'");

  clipboard = {std::string(65001, 'x')};
  EXPECT_EQ(Failure("/A CLIPBOARD a"),
            "There is not enough memory to complete this process.  Sorry...");
  // 64990 characters and the line break make 64992, which leaves room for six characters of
  // 1.50000000E+00.
  clipboard = {std::string(64990, 'x')};
  EXPECT_EQ(Failure("/A CLIPBOARD a"), "no error");
  EXPECT_EQ(clipboard.back(), std::string(64990, 'x') + "\r\n1.5000");  // cut at 64998

  SetUserInterface(nullptr);  // the headless interface
  EXPECT_EQ(Failure("CLIPBOARD a"),
            "Can not write to CLIPBOARD.  Check the file name and ensure the disk is not "
            "write-protected.");
}

}  // namespace
}  // namespace zol
