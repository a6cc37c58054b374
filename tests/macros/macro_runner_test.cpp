#include "macros/macro_runner.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "compiler/model_reset.h"
#include "core/charsets.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "macros/diagram_macro_runner.h"
#include "macros/macro_run_state.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/manual_clock.h"
#include "windows/diagram/macro_link.h"

namespace zol {
namespace {

using test::RunMacroText;
using Lines = std::vector<std::string>;

Extended MainValue(const std::string& name) {
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  return n > 0 ? MainBlock->Variable[n]->Value : -1;
}

class MacroRunner : public ::testing::Test {
 protected:
  test::TempFolder folder;
};

TEST_F(MacroRunner, ReadsLinesLabelsAndComments) {
  struct Case {
    const char* text;
    Lines body;
    int error;
  };
  const std::string labels101 = [] {
    std::string text;
    for (int i = 1; i <= 101; ++i) text += std::to_string(i) + ": LOG 'x'\n";
    return text;
  }();
  const Case cases[] = {
      {"10: LOG 'a'\n", {"a", ""}, 0},
      {"LABEL 20\nLOG 'b'\n", {"", "b", ""}, 0},
      {"10: LOG 'a'\n10: LOG 'b'\n",
       {"*** Error *** There is more than one equation with label 10"},
       92},
      {labels101.c_str(),
       {"*** Error *** The maximum number of labels in a macro command set is 100"},
       100},
      {"1a: LOG 'x'\n",
       {"*** Error *** A label consisting of an integer between 1 and 30000 must follow the GOTO "
        "keyword."},
       87},
      {"   10: LOG 'x'\nGOTO 30\n30: LOG 'y'\n", {"x", "y", ""}, 0},
      {"ABC: LOG 'x'\n", {"*** Error *** Unrecognized command: ABC: LOG 'x'."}, 359},
      {"LOG 'a' // note\n// note\nLOG 'see http://x.org'\n; kept\n",
       {"a", "", "see http://x.org", "; kept", ""},
       0},
      {"", {""}, 0},
  };
  for (const Case& c : cases) {
    const test::MacroRun run = RunMacroText(folder, c.text);
    EXPECT_EQ(run.Body(), c.body) << c.text;
    EXPECT_EQ(ErrorState, c.error) << c.text;
  }
}

TEST_F(MacroRunner, SubstitutesArgumentsOnce) {
  struct Case {
    std::optional<Lines> arguments;
    const char* logged;
  };
  const Case cases[] = {
      {Lines{"x", "y"}, "x y %%3"},
      {std::nullopt, "%%1 %%2 %%3"},
      {Lines{"%%1", "y"}, "%%1 y %%3"},
      {Lines{"x"}, "x %%a %%1"},
  };
  for (const Case& c : cases) {
    MacroArguments = c.arguments;
    const bool bad = std::string(c.logged).find("%%a") != std::string::npos;
    const test::MacroRun run =
        RunMacroText(folder, bad ? "LOG %%1 %%a %%1\n" : "LOG %%1 %%2 %%3\n");
    EXPECT_EQ(run.Body(), (Lines{c.logged, ""}));
  }
}

// A link button "RUN.EMF X" runs the macro with X's value for "%%1"; the
// arguments and the run flags are gone afterwards.
TEST_F(MacroRunner, DiagramLinkPassesAVariablesValueToTheMacro) {
  RunMacroText(folder, "X=3.5\n");
  folder.Write("RUN.EMF", "Y=%%1\n");
  CurrentFolder = folder.Text();
  InstallDiagramMacroRunner();
  ErrorState = 0;
  RunMacroWithArguments("RUN.EMF X");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_NEAR(static_cast<double>(MainValue("Y")), 3.5, 1e-12);
  EXPECT_FALSE(MacroArguments.has_value());
  EXPECT_FALSE(MacroRunning || DiagramMacroRunning);
  DiagramMacroRunners().Set(nullptr);
}

TEST_F(MacroRunner, SplitsCommandsAtTheSeparatorOfTheDecimalCharacter) {
  RunMacroText(folder, "A=1; B=2\n");
  EXPECT_EQ(MainValue("A"), 1);
  EXPECT_EQ(MainValue("B"), 2);

  DecimalChar = ',';
  StatementSeparator = ':';
  ArgSeparator = ';';
  RunMacroText(folder, "C=1: D=2\n");
  EXPECT_EQ(MainValue("C"), 1);
  EXPECT_EQ(MainValue("D"), 2);
  // Without a blank after it the colon stays inside the one command.
  RunMacroText(folder, "E=1:F=2\n");
  EXPECT_GT(ErrorState, 0);
  EXPECT_EQ(MainValue("F"), -1);
}

TEST_F(MacroRunner, IfBranchesAndGoto) {
  struct Case {
    const char* line;
    Extended y;
    int error;
    Lines logged;
  };
  const Case cases[] = {
      {"IF X > 2 THEN Y = 1 ELSE Y = 2", 1, 0, {"IF X > 2 THEN Y = 1 ELSE Y = 2", "Y = 1"}},
      {"IF X < 2 THEN Y = 1 ELSE Y = 2", 2, 0, {"IF X < 2 THEN Y = 1 ELSE Y = 2", "Y = 2"}},
      {"IF X > 2 Y=1", -1, 91, {"IF X > 2 Y=1"}},
      {"IF (X) THEN LOG 'a'", -1, 3, {"IF (X) THEN LOG 'a'"}},
      // Parentheses around each side are not taken for parentheses around the whole.
      {"IF (X) > (2) THEN LOG 'a'", -1, 0, {"IF (X) > (2) THEN LOG 'a'", "a"}},
      {"IF (X > 2) THEN LOG 'a'", -1, 0, {"IF (X > 2) THEN LOG 'a'", "a"}},
      {"IF X < 2 THEN LOG 'a'", -1, 0, {"IF X < 2 THEN LOG 'a'", ""}},
      {"IF S$ = 'abc' THEN LOG 'same'", -1, 0, {"IF S$ = 'abc' THEN LOG 'same'", "same"}},
      {"IF S$ <> 'abd' THEN LOG 'other'", -1, 0, {"IF S$ <> 'abd' THEN LOG 'other'", "other"}},
      // The second command of the line runs before the queued branch.
      {"IF X > 2 THEN LOG 'a'; LOG 'b'", -1, 0, {"IF X > 2 THEN LOG 'a'", "b", "a"}},
      // The line is echoed and its branch run as written; only IF, THEN and
      // ELSE are found in any case.
      {"if X < 2 then LOG 'a' else LOG 'No'", -1, 0, {"if X < 2 then LOG 'a' else LOG 'No'", "No"}},
      {"GOTO 20\nLOG 'skipped'\n20: LOG 'here'", -1, 0, {"here"}},
      {"GOTO 99", -1, 341, {"*** Error *** An equation with label 99 was not found."}},
  };
  for (const Case& c : cases) {
    ResetModel();
    const test::MacroRun run = RunMacroText(folder, std::string("X = 3\nS$ = 'abc'\n") + c.line);
    EXPECT_EQ(ErrorState, c.error) << c.line;
    EXPECT_EQ(MainValue("Y"), c.y) << c.line;
    const Lines body = run.Body();
    ASSERT_GE(body.size(), 2u + c.logged.size() - (c.error ? 1 : 0)) << c.line;
    const Lines tail(body.begin() + 2, body.begin() + 2 + c.logged.size());
    EXPECT_EQ(tail, c.logged) << c.line;
  }
}

TEST_F(MacroRunner, RepeatLoopsUntilItsConditionHolds) {
  for (const char* until : {"UNTIL N >= 5", "UNTIL (N) >= (5)", "UNTIL(N >= 5)"}) {
    RunMacroText(folder, std::string("N=0\nREPEAT\nN=N+1\n") + until + "\n");
    EXPECT_EQ(ErrorState, 0) << until;
    EXPECT_EQ(MainValue("N"), 5) << until;
  }

  // A REPEAT directly followed by UNTIL does not loop: its condition, which
  // names no variable with a value, is never evaluated.
  RunMacroText(folder, "REPEAT\nUNTIL Q > 1\nLOG 'after'\n");
  EXPECT_EQ(ErrorState, 0);

  // The word UNTIL inside a text does not end the body.
  const test::MacroRun run =
      RunMacroText(folder, "K=0\nREPEAT\nLOG 'wait until done'\nK=K+1\nUNTIL K=2\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MainValue("K"), 2);
  EXPECT_EQ(run.Body(), (Lines{"K=0", "wait until done", "K=K+1", "wait until done", "K=K+1", ""}));

  // A failure in the body names the body line, not the UNTIL line.
  RunMacroText(folder, "N=0\nREPEAT\nN=N+1\nFOO\nUNTIL N>=3\n");
  EXPECT_EQ(ErrorState, 359);
  EXPECT_EQ(MainValue("N"), 1);
  EXPECT_EQ(FailedMacroLine, 4);

  for (const char* unbalanced : {"REPEAT\nN=1\n", "REPEAT\nREPEAT\nUNTIL N > 1\n"}) {
    const test::MacroRun failed = RunMacroText(folder, unbalanced);
    EXPECT_EQ(ErrorState, 80) << unbalanced;
    EXPECT_EQ(failed.Body().back(), "*** Error *** Unbalanced REPEAT - UNTIL statements.");
  }
}

// A UTF-8 file, byte-order mark and all, runs in the program's 8-bit text,
// and its log is UTF-8 again.
TEST_F(MacroRunner, ReadsUtf8FilesAndLogsUtf8) {
  ResetModel();
  const test::MacroRun run = RunMacroText(folder, "\xEF\xBB\xBFS$ = 'caf\xC3\xA9'\nLOG S$\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(MainValue("S$"))), "caf\xE9");
  EXPECT_EQ(run.Body(), (Lines{"S$ = 'caf\xC3\xA9'", "caf\xC3\xA9", ""}));
}

TEST_F(MacroRunner, LogShowsTheClockInTheLocaleOfTheTime) {
  std::setlocale(LC_TIME, "C");
  test::UseWallClockFunction([] {
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    when.tm_isdst = -1;
    return std::mktime(&when);
  });
  folder.Write("loop.emf", "");
  CurrentFolder = folder.Text();
  RunMacro("loop.emf");
  const Lines log = SplitLines(test::ReadFileBytes(folder.Path() / "ZOLMacro.log"));
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log.front(), "Starting execution of loop.emf at: 03/05/24 14:07:09");
  EXPECT_EQ(log.back(), "Stopping at: 03/05/24 14:07:09");
}

TEST_F(MacroRunner, LogThatCannotBeCreatedLeavesTheModelAlone) {
  std::filesystem::create_directory(folder.Path() / "ZOLMacro.log");
  ErrorState = 0;
  RunMacro(folder.Write("m.emf", "X = 1\n"));
  EXPECT_EQ(ErrorState, ErrMacroLogNotCreated);
  EXPECT_NE(ErrorMessageText.find("ZOLMacro.log"), std::string::npos);
  EXPECT_EQ(MainValue("X"), -1);
}

// "sub/m.emf" counts from the current folder, which then becomes sub.
TEST_F(MacroRunner, RelativeNameWithAFolderRunsFromThatFolder) {
  folder.Write("sub/m.emf", "LOG 'ran'\n");
  CurrentFolder = folder.Text();
  ErrorState = 0;
  RunMacro("sub/m.emf");
  EXPECT_EQ(ErrorState, 0) << ErrorMessageText;
  const Lines log = SplitLines(test::ReadFileBytes(folder.Path() / "sub" / "ZOLMacro.log"));
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].substr(0, 33), "Starting execution of sub/m.emf a");
  EXPECT_EQ(log[1], "ran");
}

// Variables a macro assigned survive a model opened and solved after them;
// an endless loop's log stays short; a stop request ends the run before its
// next line, which the log's last line names.
TEST_F(MacroRunner, AssignedVariablesLoopsAndStops) {
  folder.Write("m.txt", "y = 2*x\nx = 3\n");
  // The model names N only in comments and a string.
  folder.Write("m2.txt",
               "{ N counts the runs {nested N} }\n\"N\"\n  // N here too\ny = 2*x\n"
               "s$ = 'N'\nx = 3\n");
  std::string longLoop = "N = 0\nREPEAT\n";
  for (int i = 0; i < 16; ++i)
    longLoop += "X" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  longLoop += "N = N + 1\nUNTIL N >= 1000\n";
  struct Case {
    const char* what;
    std::string macro;
    int stopAfterPolls;  // -1: no stop request
    int error;
    const char* lastLine;  // the log's last line before the stop line
    size_t mostLogLines;
  };
  const Case cases[] = {
      {"assigned before OPEN, then SOLVE",
       "N = 1\nOPEN m.txt\nSOLVE\nIF N = 1 THEN LOG 'yes' ELSE LOG 'no'\n", -1, 0, "yes", 100},
      {"used in an assignment after SOLVE", "N = 1\nOPEN m.txt\nSOLVE\nM = N + 1\n", -1, 0,
       "M = N + 1", 100},
      {"a model naming it only in comments",
       "N = 1\nOPEN m2.txt\nSOLVE\nIF N = 1 THEN LOG 'yes' ELSE LOG 'no'\nM = N + 1\n", -1, 0,
       "M = N + 1", 100},
      {"through a second OPEN",
       "N = 1\nOPEN m.txt\nSOLVE\nOPEN m.txt\nSOLVE\nIF N = 1 THEN LOG 'yes'\n", -1, 0, "yes", 100},
      {"a long loop's log", "N = 0\nREPEAT\nN = N + 1\nUNTIL N >= 100000\n", -1, 0,
       "the line above repeated 99,998 times", 8},
      {"a loop of 17 logged lines", longLoop, -1, 0, "the 17 lines above repeated 998 times", 40},
      {"a stop request", "N = 1\nN = 2\n", 0, ErrUserCancelled,
       "line 1: Calculations cancelled by user.", 3},
      {"a stop request in a loop", "10: N = 1\nGOTO 10\n", 40, ErrUserCancelled,
       ": Calculations cancelled by user.", 10},
  };
  for (const Case& c : cases) {
    ResetModel();
    RecordingUserInterface ui;
    ui.interruptAfterPolls = c.stopAfterPolls;
    SetUserInterface(&ui);
    // Every poll of the stop request comes after the poll interval.
    test::UseTickFunction([] {
      static std::uint32_t now = 0;
      return now += 1000;
    });
    MacroRunning = true;  // as the command line runs it
    const test::MacroRun run = RunMacroText(folder, c.macro);
    MacroRunning = false;
    SetUserInterface(nullptr);
    EXPECT_EQ(ErrorState, c.error) << c.what << ": " << ErrorMessageText;
    Lines body = run.Body();
    while (!body.empty() && body.back().empty()) body.pop_back();
    ASSERT_FALSE(body.empty()) << c.what;
    EXPECT_TRUE(body.back().ends_with(c.lastLine)) << c.what << ": " << body.back();
    EXPECT_LE(run.log.size(), c.mostLogLines) << c.what;
  }
  SetTickClock(nullptr);
  EXPECT_EQ(MainValue("N"), 1);
}

TEST_F(MacroRunner, MissingFileRunsNothing) {
  ErrorState = 0;
  RunMacro((folder.Path() / "missing.emf").string());
  EXPECT_EQ(ErrorState, 256);
  EXPECT_EQ(ErrorMessageText,
            "File " + (folder.Path() / "missing.emf").string() + " was not found.");
}

}  // namespace
}  // namespace zol
