// The Variable Info command (F9) without windows: the values the dialog
// shows, when it shows at all, and what the command leaves behind.
#include "app/variable_info_command.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// Notes each opening with the value of x and the flag the dialog reads.
struct RecordingVarInfoShell : VariableInfoShell {
  int shown = 0;
  Extended x = 0;
  bool fromEquations = false;
  void ShowVarInfoDialog(const VarInfoOpening& /*opening*/) override {
    ++shown;
    CurrentBlock = MainBlock;
    x = MainBlock->Var(FindVariable("x"))->Value;
    fromEquations = VarInfoFromEquations;
  }
};

TEST(VariableInfoCommand, ShowsTheSolvedValuesWhetherOrNotItCompiles) {
  for (const bool stillSolved : {true, false}) {
    SCOPED_TRACE(stillSolved ? "solution on screen" : "recompiled");
    test::RecordingEquationsEditor equations;
    test::RecordingDebugWindow debug;
    SetWindow<DebugWindow>(&debug);
    test::SolveText(test::JoinLines({"x = 2*y", "y = 3"}));
    ASSERT_TRUE(SolveSucceeded);
    SolveSucceeded = stillSolved;
    RecordingVarInfoShell shell;
    RunVariableInfoCommand(true, shell);
    EXPECT_EQ(shell.shown, 1);
    EXPECT_EQ(shell.x, 6);
    EXPECT_TRUE(shell.fromEquations);
    EXPECT_FALSE(VarInfoFromEquations);
    EXPECT_EQ(SolveSucceeded, stillSolved);
    EXPECT_EQ(WindowTable[DebugWindowSlot], nullptr);
    EXPECT_EQ(equations.undoClears, 1);
  }
}

TEST(VariableInfoCommand, OpensNothingDuringACalculationOrAfterACompileError) {
  test::RecordingEquationsEditor equations;
  RecordingVarInfoShell shell;
  test::SolveText("x = 1");
  CalcInProgress = true;
  RunVariableInfoCommand(false, shell);
  CalcInProgress = false;
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_EQ(equations.undoClears, 0);

  // A compile error in a model of the main program alone.
  EquationsText = equations.text = "x = (";
  SolveSucceeded = false;
  ModelCompiled = false;
  RunVariableInfoCommand(false, shell);
  EXPECT_NE(ErrorState, 0);
  EXPECT_EQ(shell.shown, 0);
  EXPECT_EQ(equations.undoClears, 1);
}

}  // namespace
}  // namespace zol
