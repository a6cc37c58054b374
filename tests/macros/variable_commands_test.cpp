// VAR, DEFVARINFO, RESET, UPDATEGUESS and LOADLIB, run through RunMacro.
#include <gtest/gtest.h>

#include "compiler/model_reset.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "tests/macros/macro_test_support.h"

namespace zol {
namespace {

using test::RunMacroText;

// The result is null when the main program has no such variable, which one test below relies on.
VariableRec* MainVar(const std::string& name) { return test::MainVariable(name); }

// Each test runs its macro text from a temporary folder. Run makes that folder current first, so
// that file names without a path, as in OPEN and LOADLIB, refer to files the test wrote there.
class VariableCommands : public ::testing::Test {
 protected:
  void SetUp() override { MacroRunning = true; }
  test::MacroRun Run(const std::string& text) {
    CurrentFolder = folder.Text();
    return RunMacroText(folder, text);
  }
  test::TempFolder folder;
};

TEST_F(VariableCommands, VarLinesSetTheFieldsTheyName) {
  // The values are those X must have after the lines have run, whether or not they end in an
  // error.
  struct Case {
    const char* lines;
    int error;
    Extended guess, lower, upper;
    DecForm form;
    const char* units;
  };
  const Extended inf = InfinityValue;
  const DecForm plain{Auto, 4};
  // The first case gives the values of a new X: guess 1, infinite limits, Auto with 4 digits. The
  // others change only what they name. Items apply from left to right, so F3 followed by 5 ends as
  // fixed with 5 digits, and GUESS=2 LOWER=0 FOO keeps 2 and 0 although FOO fails. A bare number
  // sets the guess, as the 7 after UPPER does, and a macro variable can supply it: N = 2.6 arrives
  // as 3.
  const Case cases[] = {
      {"VAR X", 0, 1, -inf, inf, plain, ""},
      {"VAR X DISPLAY=F3", 0, 1, -inf, inf, {FixedDecimal, 3}, ""},
      {"VAR X DISPLAY=E", 0, 1, -inf, inf, {FloatDecimal, 4}, ""},
      {"VAR X DISPLAY=A", 0, 1, -inf, inf, {Auto, 3}, ""},
      // As the Variable Information dialog records them.
      {"VAR X DISPLAY=A2", 0, 1, -inf, inf, {Auto, 2}, ""},
      {"VAR X DISPLAY=F3 DISPLAY=5", 0, 1, -inf, inf, {FixedDecimal, 5}, ""},
      {"VAR X DISPLAY=G2", 0, 1, -inf, inf, {EngDecimal, 2}, ""},
      {"VAR X DISPLAY=T2", 0, 1, -inf, inf, {TimeForm, 2}, ""},
      {"VAR X DISPLAY=Fx", 0, 1, -inf, inf, {FixedDecimal, -1}, ""},
      {"VAR X UNITS='kJ/kg' GUESS=5", 0, 5, -inf, inf, plain, "kJ/kg"},
      {"VAR X UNITS=kPa GUESS=5", 0, 5, -inf, inf, plain, "kPa"},
      {"VAR X UNITS='kJ", ErrUnmatchedQuotes, 1, -inf, inf, plain, ""},
      {"N = 2.6\nVAR X GUESS=N", 0, 3, -inf, inf, plain, ""},
      {"VAR X GUESS=ABC", ErrVarInfoNumber, 1, -inf, inf, plain, ""},
      {"VAR X LOWER=-5 UPPER=-infinity 7", 0, 7, -5, -inf, plain, ""},
      {"VAR X GUESS=2 LOWER=0 FOO", ErrVarInfoInstruction, 2, 0, inf, plain, ""},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh X, since a VAR line leaves the fields it doesn't name as they were.
    ResetModel();
    Run(c.lines);
    EXPECT_EQ(ErrorState, c.error) << c.lines;
    const VariableRec* x = MainVar("X");
    // A line that fails must still have created X. The check is fatal because the lines below
    // dereference the pointer.
    ASSERT_NE(x, nullptr) << c.lines;
    EXPECT_EQ(x->Guess, c.guess) << c.lines;
    EXPECT_EQ(x->Lower, c.lower) << c.lines;
    EXPECT_EQ(x->Upper, c.upper) << c.lines;
    EXPECT_EQ(x->DisplayF, c.form) << c.lines;
    EXPECT_EQ(x->Units, c.units) << c.lines;
  }
  Run("VAR X UNITS='kJ");
  // The second error argument is the whole command line in parentheses.
  EXPECT_EQ(ErrorArgs[1], "(VAR X UNITS='kJ)");
}

TEST_F(VariableCommands, VarLogsEachItemAsTyped) {
  const test::MacroRun run = Run("VAR m DISPLAY=F1 GUESS=+2 UNITS='kg'\n");
  // The name keeps its lower case and the number its plus sign, while DISPLAY is logged as Format
  // and the quotes around the units are dropped.
  EXPECT_EQ(run.Body()[0], "Setting VarInfo for m:Format=F1  Guess=+2  Units=kg");
}

TEST_F(VariableCommands, VarReachesASubprogramAndRestoresTheBlock) {
  folder.Write("sub.txt",
               "SUBPROGRAM SUB(A: B)\r\nB = 2*A + X\r\nX = 1\r\nEND\r\nCALL SUB(1: Y)\r\n");
  // SUB/X names the X inside the subprogram. The unknown block NOSUCH raises no error, and its
  // line must not fall back to the main program, which the last check of this test confirms.
  Run("OPEN sub.txt\nCHECK\nVAR SUB/X GUESS=2\nVAR NOSUCH/X GUESS=3\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(CurrentBlock, MainBlock);
  BlockRec* sub = nullptr;
  for (std::size_t n = 0; n < BlockList.size(); ++n)
    if (UpperCase(BlockList[n]->Name) == "SUB") sub = BlockList[n];
  ASSERT_NE(sub, nullptr);
  // FindVariable works on CurrentBlock, so the subprogram is made current for the lookup and the
  // main block is put back before any check can end the test.
  CurrentBlock = sub;
  const std::int32_t x = FindVariable("X");
  CurrentBlock = MainBlock;
  ASSERT_GT(x, 0);
  EXPECT_EQ(sub->Variable[x]->Guess, 2);
  EXPECT_EQ(MainVar("X"), nullptr);
}

TEST_F(VariableCommands, DefVarInfoGivesNewVariablesTheirDefaults) {
  // T1 is created after the defaults for T are set and takes them by its first letter. The second
  // line shows that keywords may be in lower case and the equals sign may be left out.
  Run("DEFVARINFO T LOWER=0 UPPER=INF\nDEFVARINFO S lower=-5 guess -INFINITY\nVAR T1\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MainVar("T1")->Lower, 0);
  EXPECT_EQ(MainVar("T1")->Upper, InfinityValue);
  // The defaults are stored by letter, A at index 0, so S is at 18.
  EXPECT_EQ(DefaultVarInfo['S' - 'A'].Lower, -5);
  EXPECT_EQ(DefaultVarInfo['S' - 'A'].Guess, -InfinityValue);
  const struct {
    const char* line;
    int error;
  } failures[] = {
      {"DEFVARINFO 1 GUESS=2", ErrUnknownCommand},
      {"DEFVARINFO T GUESS=abc", ErrVarInfoNumber},
      {"DEFVARINFO T abc", ErrDefVarInfoInstruction},
      {"DEFVARINFO T UNITS='kJ", ErrUnmatchedQuotes},
  };
  for (const auto& f : failures) {
    Run(f.line);
    EXPECT_EQ(ErrorState, f.error) << f.line;
  }
}

TEST_F(VariableCommands, ResetUpdateGuessAndLoadLib) {
  folder.Write("m.txt", "C = A + B\r\n");
  // SOLVE finds C = 1 + 2 = 3, and UPDATEGUESS turns that into the guess of C. RESET then releases
  // A and B, and the unknown Q causes no error.
  test::MacroRun run = Run("OPEN m.txt\nA = 1\nB = 2\nSOLVE\nUPDATEGUESS\nRESET A B Q\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MainVar("A")->InUse, 0);
  EXPECT_EQ(MainVar("B")->InUse, 0);
  EXPECT_TRUE(AssignedMacroVariables.empty());
  EXPECT_EQ(MainVar("C")->Guess, 3);
  // The log has one entry per command, counted from 0, so UPDATEGUESS is entry 4 and RESET entry
  // 5.
  EXPECT_EQ(run.Body()[4], "Updating guess values");
  EXPECT_EQ(run.Body()[5], "Reseting guess values");

  Run("LOADLIB nofile\n");
  EXPECT_EQ(ErrorState, ErrLibraryLoad);
  EXPECT_EQ(ErrorArgs[1], "nofile");
  // No loader installed (the start-up installs one): nothing can load.
  folder.Write("lib.lib", "x");
  Run("LOADLIB lib.lib\n");
  EXPECT_EQ(ErrorState, ErrLibraryLoad);
  EXPECT_EQ(ErrorArgs[1], "lib.lib");
}

}  // namespace
}  // namespace zol
