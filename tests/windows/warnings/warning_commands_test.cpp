/*
 * Checks which warning commands a running calculation refuses. One warning is tied to an equation,
 * the commands are tried inside a CalculationScope, and the two settings are then tried again
 * after it. A recording Equations window shows which selections got through.
 */
#include "windows/warnings/warning_commands.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/warning_list.h"
#include "core/window_commands.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// The settings are refused while a model solves; the mouse still selects
// the equation of a warning.
TEST(WarningCommands, SettingsWaitForTheCalculation) {
  test::RecordingEquationsWindow equations;
  SetWindow<EquationsWindow>(&equations);
  CreateMainBlock();
  EquationRec& eqn = *new EquationRec;
  MainBlock->FirstEqnHndl = &eqn;
  eqn.PEqn = "x=1";
  eqn.SelBeg = 4;
  EvalEquationHndl = &eqn;
  AddWarning("A warning.");
  EvalEquationHndl = nullptr;
  // All three start as false, so a refused command that still wrote its setting would show.
  AlwaysDisplayWarnings = FormatInfo.ShowWarnings = ScrollToWarningLine = false;
  {
    CalculationScope calculation;
    EXPECT_FALSE(SetAlwaysDisplayWarnings(true));
    EXPECT_FALSE(SetScrollToWarningLine(true));
    EXPECT_TRUE(SelectWarningEquation(0));
    // There is one warning, at index 0; an index past it selects nothing and returns false.
    EXPECT_FALSE(SelectWarningEquation(1));
  }
  EXPECT_FALSE(AlwaysDisplayWarnings || FormatInfo.ShowWarnings || ScrollToWarningLine);
  ASSERT_EQ(1u, equations.selected.size());
  EXPECT_EQ(4, equations.selected[0].selBeg);
  EXPECT_TRUE(SetAlwaysDisplayWarnings(true));
  EXPECT_TRUE(SetScrollToWarningLine(true));
  // ShowWarnings has no call of its own here: SetAlwaysDisplayWarnings sets it too.
  EXPECT_TRUE(AlwaysDisplayWarnings && FormatInfo.ShowWarnings && ScrollToWarningLine);
  SetWindow<EquationsWindow>(nullptr);
}

}  // namespace
}  // namespace zol
