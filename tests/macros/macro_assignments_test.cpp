/*
 * Checks how a macro command such as "X = 3" becomes a variable of the main block.
 * AssignMacroVariables computes the value, stores it in the variable's record and lists the name
 * in AssignedMacroVariables. SaveMacroVariables empties that list, and RestoreMacroVariables
 * brings the variables back after a ResetModel. All of this is global state, so the order of calls
 * inside a test matters.
 */
#include "macros/macro_assignments.h"

#include <gtest/gtest.h>

#include "compiler/model_reset.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "macros/macro_conditions.h"
#include "macros/macro_run_state.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// Returns whether the command was taken as an assignment, not whether it worked: "Y = Z + 1" gives
// true with ErrorState 37, "X = = 1" gives false with 0. Clearing ErrorState first ties the code
// to this one command.
bool Assign(const std::string& command) {
  bool handled = false;
  ErrorState = 0;
  AssignMacroVariables(command, handled);
  return handled;
}

using test::MainVariable;

bool Referenced(std::int32_t n) {
  for (int k = 1; k <= MainBlock->NVarRefNo; ++k)
    if (MainBlock->VarRefNo[k] == n) return true;
  return false;
}

TEST(MacroAssignments, StoreTheValueOnceListed) {
  ASSERT_TRUE(Assign("X = 3"));
  ASSERT_TRUE(Assign("X = 3"));
  const VariableRec& x = *MainVariable("X");
  EXPECT_EQ(x.Value, 3);
  EXPECT_EQ(x.HoldValue, 3);
  EXPECT_EQ(x.InUse, InUseSetByMacro);
  // A macro's variable has a record and a value but stays out of the block's list of referenced
  // variables.
  EXPECT_FALSE(Referenced(FindVariable("X")));
  ASSERT_EQ(AssignedMacroVariables.size(), 1u);
  EXPECT_EQ(AssignedMacroVariables[0].Name, "X");

  ASSERT_TRUE(Assign("Z0 = 0"));
  EXPECT_EQ(MainVariable("Z0")->Value, 0);

  ASSERT_TRUE(Assign("S$ = 'abc'"));
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(MainVariable("S$")->Value)), "abc");
}

TEST(MacroAssignments, Errors) {
  EXPECT_TRUE(Assign("Y = Z + 1"));
  EXPECT_EQ(ErrorState, 37);
  EXPECT_EQ(ErrorArgs[1], "Z");
  EXPECT_TRUE(Assign("Y = 9.99E+3998"));
  EXPECT_EQ(ErrorState, 678);
  EXPECT_FALSE(Assign("X = = 1"));
  EXPECT_EQ(ErrorState, 0);
}

TEST(MacroAssignments, SubscriptsTakeTheValueOfTheirName) {
  ASSERT_TRUE(Assign("N = 3"));
  // N is 3, so the value lands in X[3]; K below has no value, so X[K] ends in an error.
  ASSERT_TRUE(Assign("X[N] = 2"));
  ASSERT_NE(MainVariable("X[3]"), nullptr);
  EXPECT_EQ(MainVariable("X[3]")->Value, 2);
  EXPECT_TRUE(Assign("X[K] = 2"));
  EXPECT_EQ(ErrorState, 100);
  EXPECT_EQ(ErrorMessageText, "Index of variable X[K] is not defined.");
}

TEST(MacroAssignments, SurviveTheOpeningOfAnotherModel) {
  ASSERT_TRUE(Assign("X = 5"));
  ASSERT_TRUE(Assign("Y = 1"));
  MainVariable("X")->Units = "m";
  MainVariable("X")->DisplayF.Digits = 7;
  const std::int32_t oldX = FindVariable("X");
  ParseUntilCondition("X > 6");
  ASSERT_EQ(ErrorState, 0);
  SaveMacroVariables();
  EXPECT_TRUE(AssignedMacroVariables.empty());

  ResetModel();
  EXPECT_TRUE(AssignedMacroVariables.empty());
  // A, B and Y take their numbers first, so the restored X gets a number other than oldX;
  // otherwise the renumbering check below would prove nothing.
  test::CheckLines({"A = 1", "B = 2", "Y = 7"});
  ErrorState = 0;
  RestoreMacroVariables();
  const VariableRec* x = MainVariable("X");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->Value, 5);
  EXPECT_EQ(x->Units, "m");
  EXPECT_EQ(x->DisplayF.Digits, 7);
  EXPECT_EQ(MainVariable("Y")->Value, 7);  // the new model's own Y
  const std::int32_t newX = FindVariable("X");
  ASSERT_NE(newX, oldX);
  bool renumbered = false;
  // The parsed condition holds a variable as -2 followed by its number, so one such pair must now
  // name newX.
  for (std::int32_t i = 0; i + 1 < UntilCondition->NPols; ++i)
    renumbered = renumbered ||
                 (UntilCondition->PolArray[i] == -2 && UntilCondition->PolArray[i + 1] == newX);
  EXPECT_TRUE(renumbered);
}

TEST(MacroAssignments, SetUpPassKeepsThemWhileAMacroRuns) {
  // Either flag alone keeps X = 5 as a known value, so Y = 2*5 = 10; with neither, X loses the
  // macro's mark.
  struct Case {
    bool macro;
    bool dataExchange;
    bool known;
  };
  for (const Case c :
       {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
    ResetModel();
    MacroRunning = c.macro;
    DDERequestRunning = c.dataExchange;
    ASSERT_TRUE(Assign("X = 5"));
    test::SolveText("Y = 2*X");
    const VariableRec& y = *MainVariable("Y");
    if (c.known) {
      EXPECT_EQ(y.Value, 10);
      EXPECT_EQ(MainVariable("X")->InUse, InUseSetByMacro);
    } else {
      EXPECT_NE(MainVariable("X")->InUse, InUseSetByMacro);
      EXPECT_NE(y.Value, 10);
    }
    MacroRunning = DDERequestRunning = false;
  }
}

}  // namespace
}  // namespace zol
