/*
 * Sends single commands to DispatchMacroCommand and checks which row took them and what error they
 * left. Row 0 means that nothing took the command, and 58 is where plain assignments end up.
 * Several rows can fit the same opening letters, so the tests pin down which one wins.
 */
#include "macros/macro_dispatch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "macros/macro_run_state.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

struct Dispatched {
  std::int32_t row;
  int error;
  std::string text;
};

// Both error globals are cleared first, so the copies returned belong to this command alone.
Dispatched Dispatch(const std::string& command) {
  ErrorState = 0;
  ErrorMessageText.clear();
  bool handled = false;
  const std::int32_t row = DispatchMacroCommand(command, handled, true);
  return {row, ErrorState, ErrorMessageText};
}

TEST(MacroDispatch, RowOrderSettlesKeywordCollisions) {
  // SOLVETABLE also begins with SOLVE yet gets row 5, while SOLVEX falls to SOLVE's row 6 and
  // "SOLVED = 1" is an assignment. Only the row is compared, so a command may leave an error and
  // still pass here.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"SOLVETABLE 'T'", 5},
      {"SOLVE", 6},
      {"SOLVEX", 6},
      {"SOLVED = 1", 58},
      {"QUITTIME = 5", 58},
      {"VARX = 1", 58},
      {"VAR X GUESS=2", 17},
      {"ASSIGN X = 1", 2},
      {"PRINTSETUP PRINTER='x'", 28},
      {"PRINT EQU", 20},
      {"X$ = GETDIRECTORY", 57},
      {"F$ = GETNEXTFILE('*.dat')", 65},
      {"DELETE ME", 56},
      {"IF(X>1) THEN LOG 'a'", 61},
      {"GO TO 10", 62},
      {"RESETGUESS", 26},
      {"RESET X", 27},
      {"CLEAR LOOKUPCOL 'T' 1", 34},
      {"NEWPLOT NAME 'P'", 36},
      {"LOAD #2", 64},
      {"LOG x", 68},
  };
  MacroLabels.push_back({10, 0});
  for (const auto& [command, row] : cases) EXPECT_EQ(Dispatch(command).row, row) << command;
}

TEST(MacroDispatch, AQuotedDeleteIsATextAndDeletesNothing) {
  test::TempFolder folder;
  const std::string me = folder.Write("ME");
  // The file ME lies in the current folder, where a DELETE picked out of the quoted text would
  // remove it.
  CurrentFolder = folder.Text();
  EXPECT_EQ(Dispatch("M$ = 'DELETE ME'").row, 58);
  EXPECT_TRUE(std::filesystem::exists(me));
}

TEST(MacroDispatch, UnknownCommandIsCutTo120Characters) {
  const Dispatched foo = Dispatch("FOO");
  EXPECT_EQ(foo.row, 0);
  EXPECT_EQ(foo.error, 359);
  EXPECT_EQ(ErrorArgs[1], "FOO");
  Dispatch(std::string(200, 'Z'));
  EXPECT_EQ(ErrorArgs[1], std::string(120, 'Z'));
  // An "=" line that does not compile and that no later row takes.
  EXPECT_EQ(Dispatch("X = = 2").error, 359);
}

TEST(MacroDispatch, LaterCommandsEndTheRunWithTheirKeyword) {
  // NEWCONTOURPLOT has its own row now: without a table it names the kind.
  const Dispatched plot = Dispatch("NEWCONTOURPLOT NAME 'P'");
  EXPECT_EQ(plot.row, 37);
  EXPECT_EQ(plot.text, "Can not plot because Parametric table does not exist.");
  for (const char* office : {"Word.Open 'a.doc'", "EXCEL.CELL(A1, 2)", "matlab.run x"}) {
    const Dispatched run = Dispatch(office);
    EXPECT_EQ(run.error, 100) << office;
    // The message repeats the keyword as typed, up to the first period: "Word.Open 'a.doc'" gives
    // "Word".
    const std::string typed = std::string(office).substr(0, std::string(office).find('.'));
    EXPECT_EQ(run.text, "The macro command " + typed +
                            " drives another program through the Windows automation services; "
                            "ZOL on Linux has none.");
  }
  // Without a period right after the keyword these are ordinary variable names.
  for (const char* assignment : {"WORDS = 2", "EXCELLENT = 1", "MATLABX = 3"})
    EXPECT_EQ(Dispatch(assignment).row, 58) << assignment;
}

}  // namespace
}  // namespace zol
