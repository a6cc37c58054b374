/*
 * Checks how the program's arguments turn into its start-up settings. ParseCommandLine leaves its
 * results in global variables, so its tests reset the global state before each argument list and
 * then compare the globals. The two other functions take an argument list and return their answer,
 * so they are checked directly. The tables hold the rules at the edges: letter case, unknown
 * switches, and names split at blanks.
 */
#include "app/command_line_switches.h"

#include <gtest/gtest.h>

#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/progress_window.h"

namespace zol {
namespace {

// One argument list with the value each global must have after parsing; a field left at its
// default value is checked as well.
struct SwitchCase {
  std::vector<std::string> args;
  int batchMode;
  bool hiddenRun;
  bool splashAllowed;
  bool macroRunning;
  std::string macroFile;
  std::string commandLineFile;
};

TEST(ParseCommandLine, SetsTheSwitchesOfEachArgumentList) {
  const SwitchCase cases[] = {
      {{"/solve", "a.zol"}, 1, true, true, false, "", "a.zol"},
      {{"/SOLVETABLE", "m.zol"}, 2, false, true, false, "", "m.zol"},
      // A macro file is no switch: alone it is also the (unused) file name.
      {{"x.emf"}, 0, false, true, true, "x.emf", "x.emf"},
      {{"x.EMF", "/HIDE"}, 0, true, true, true, "x.EMF", ""},
      {{"/NOSPLASH"}, 0, false, false, false, "", ""},
      {{"/HIDE"}, 0, true, true, false, "", ""},
      // No switch: the parameters are one file name with a blank, as typed.
      {{"my", "Model.zol"}, 0, false, true, false, "", "my Model.zol"},
      // The model number of a distributable program is a switch.
      {{"m.zol", "/7"}, 0, false, true, false, "", "m.zol"},
      // Without its "/" a short name is no model number: alone it is opened.
      {{"a1"}, 0, false, true, false, "", "a1"},
      {{"m.zol", "a1"}, 0, false, true, false, "", "m.zol a1"},
      {{"/check", "m.zol"}, 0, false, true, false, "", "m.zol"},
      {{"m.zol", "/verbose"}, 0, false, true, false, "", "m.zol"},
      {{"Dir/My.Model.ZOL", "/mult"}, 0, false, true, false, "", "Dir/My.Model.ZOL"},
      // An unknown switch is a file name.
      {{"/XYZ"}, 0, false, true, false, "", "/XYZ"},
  };
  for (const SwitchCase& c : cases) {
    // Without the reset, a switch set by one case, such as the batch mode of "/solve", would still
    // stand in the next.
    ResetAllGlobalState();
    ParseCommandLine(c.args);
    const std::string label = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(BatchMode, c.batchMode) << label;
    EXPECT_EQ(HiddenRun, c.hiddenRun) << label;
    EXPECT_EQ(SplashAllowed, c.splashAllowed) << label;
    EXPECT_EQ(MacroRunning, c.macroRunning) << label;
    EXPECT_EQ(MacroFileName, c.macroFile) << label;
    EXPECT_EQ(CommandLineFile, c.commandLineFile) << label;
  }
}

// The preferences file is taken out wherever it stands and the rest is joined with blanks: "my",
// "rad.PRF", "Model.zol" leave "my Model.zol".
TEST(ParseCommandLine, APreferencesFileIsNoPartOfTheModelsName) {
  const struct {
    std::vector<std::string> args;
    std::string preferences, commandLineFile;
  } cases[] = {
      {{"rad.prf"}, "rad.prf", ""},
      {{"my", "rad.PRF", "Model.zol"}, "rad.PRF", "my Model.zol"},
      {{"/solve", "m.zol", "rad.prf"}, "rad.prf", "m.zol"},
  };
  for (const auto& c : cases) {
    ResetAllGlobalState();
    ParseCommandLine(c.args);
    EXPECT_EQ(CommandLinePreferences, c.preferences) << c.args.front();
    EXPECT_EQ(CommandLineFile, c.commandLineFile) << c.args.front();
  }
}

// Zero, 250 and a list without a number all give model 1. Trailing letters are cut off, so "/12x"
// gives 12.
TEST(GetDistributableFileIndex, ReadsTheModelNumber) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"/7"}, 7},    {{"/250"}, 1},       {{"/12x"}, 12},      {{"/0"}, 1},
      {{"m.zol"}, 1}, {{"/3", "/45"}, 45}, {{"/3x", "/45"}, 3},
  };
  for (const auto& [args, index] : cases)
    EXPECT_EQ(GetDistributableFileIndex(args), index) << args[0];
}

TEST(SkipsMultipleCopyCheck, FindsTheOptionInAnyCaseButNotInAFileName) {
  EXPECT_TRUE(SkipsMultipleCopyCheck({"a.zol", "/Mult"}));
  EXPECT_TRUE(SkipsMultipleCopyCheck({"a.zol /MULT"}));
  // The path does contain "/mult", but as the start of a longer name, so finding those characters
  // alone is not enough.
  EXPECT_FALSE(SkipsMultipleCopyCheck({"/home/me/multiphase.zol"}));
  EXPECT_FALSE(SkipsMultipleCopyCheck({"a.zol", "/mul"}));
}

}  // namespace
}  // namespace zol
