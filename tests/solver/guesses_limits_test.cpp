/*
 * Checks how guesses and trial values are held within their variables' limits, and how equations
 * left unsolved by those limits are reported. The tests build small blocks with AddUnknowns and
 * AddEquation, set limits, guesses or residuals directly, and read the outcome from the variable
 * records, ErrorState and the recorded alerts or warnings. Limits may be fixed numbers or come
 * from other variables, and the two kinds are treated differently when they cross.
 */
#include "solver/guesses_limits.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/windows/debug_window.h"
#include "core/windows/warnings_window.h"
#include "solver/solver_state.h"
#include "tests/solver/equation_system_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

// Variables are numbered from 1, as AddUnknowns creates them; without a block the main block is
// meant.
VariableRec& Var(int v, BlockRec* block = nullptr) {
  return *(block ? block : MainBlock)->Variable[v];
}

TEST(ClampToLimits, PullsTrialValuesInside) {
  struct Case {
    Extended lower, upper, x, expected;
    bool moved;
  };
  const Case cases[] = {
      {0, 1, 5, 1, true},  // the 1E-100 offset is lost in rounding
      {2, 3, -3, 2, true},       {0, 1, -3, 1E-100L, true},  // at a zero limit the offset stays
      {0, 1, 0.5L, 0.5L, false}, {-InfinityValue, InfinityValue, 1E300L, 1E300L, false},
  };
  test::AddUnknowns(1);
  for (const auto& c : cases) {
    Var(1).Lower = c.lower;
    Var(1).Upper = c.upper;
    Extended x = c.x;
    // Starts as the opposite of the expected flag, so a call that fails to set it is noticed in
    // either direction.
    bool moved = !c.moved;
    ClampToLimits(1, x, moved);
    EXPECT_EQ(x, c.expected) << static_cast<double>(c.x);
    EXPECT_EQ(moved, c.moved) << static_cast<double>(c.x);
    EXPECT_EQ(ErrorState, 0);
  }
}

// Clamping needs a real interval: limits of 0 and 0 give error 225 and report no move, although x
// already equals both. CheckGuessLimits, in contrast, lets equal limits pass.
TEST(ClampToLimits, EqualLimitsAreAnError) {
  test::AddUnknowns(1);
  Var(1).Name = "T";
  Var(1).Lower = Var(1).Upper = 0;
  Extended x = 0;
  bool moved = true;
  ClampToLimits(1, x, moved);
  EXPECT_EQ(ErrorState, 225);
  EXPECT_EQ(ErrorArgs[1], "T");
  EXPECT_FALSE(moved);
}

TEST(ClampToLimits, ALimitVariableWithoutValueMeansNoLimit) {
  test::AddUnknowns(3);
  // Variable 2 holds UnsetGuess, so the lower limit becomes -InfinityValue and -50 stays. Variable
  // 3 supplies 4 as the upper limit, which pulls 7 down to 4.
  Var(1).LowerVarNo = 2;
  Var(1).UpperVarNo = 3;
  Var(2).Value = UnsetGuess;
  Var(3).Value = 4;
  Extended x = -50;
  bool moved = true;
  ClampToLimits(1, x, moved);
  EXPECT_EQ(x, -50);
  EXPECT_FALSE(moved);
  EXPECT_EQ(Var(1).Lower, -InfinityValue);
  x = 7;
  ClampToLimits(1, x, moved);
  EXPECT_EQ(x, 4);
  EXPECT_TRUE(moved);
}

TEST(CheckGuessLimits, CrossedFixedLimitsNameTheVariable) {
  test::AddUnknowns(1);
  Var(1).Name = "P";
  Var(1).Lower = 10;
  Var(1).Upper = 1;
  CheckGuessLimits(1, true);
  EXPECT_EQ(ErrorState, 225);
  EXPECT_EQ(GetMessageText(225),
            "The lower bound for P must be set to a value that is lower than the upper bound.");
}

// The same limits, 10 and 1, that give error 225 as fixed numbers are accepted when they are read
// from variables of a module, and they are stored crossed, without being swapped.
TEST(CheckGuessLimits, CrossedLimitsFromAModulesVariablesPass) {
  BlockRec* module = NewBlock();
  module->Name = "PUMP";
  module->inUse = true;
  // CheckGuessLimits receives just a variable number, so the current block decides whose variable
  // 1 is checked.
  CurrentBlock = module;
  test::AddUnknowns(3, module);
  Var(1, module).LowerVarNo = 2;
  Var(1, module).UpperVarNo = 3;
  Var(2, module).Value = 10;
  Var(3, module).Value = 1;
  Var(1, module).Guess = 5;
  CheckGuessLimits(1, true);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Var(1, module).Lower, 10);
  EXPECT_EQ(Var(1, module).Upper, 1);
}

TEST(CheckGuessLimits, AGuessOutsideTheLimitsMovesWithAWarning) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  MainBlock->inUse = true;
  test::AddUnknowns(1);
  Var(1).Name = "X";
  Var(1).Lower = Var(1).Upper = 0;
  // The guess 5 is copied to Value before it is moved to the limit 0, which is why the two differ
  // afterwards.
  Var(1).Guess = 5;
  CheckGuessLimits(1, true);
  EXPECT_EQ(ErrorState, 0);  // equal limits pass here
  EXPECT_EQ(Var(1).Guess, 0);
  EXPECT_EQ(Var(1).Value, 5);  // the value keeps the copied guess
  EXPECT_EQ(ErrorHelpContext, 35);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "The guess value for X (5) is not within the specified lower (0) and upper (0) "
            "limits.  The guess value was changed to the value of the lower or upper limit.");
}

TEST(CheckGuessLimits, GuessAndLimitsComeFromTheirVariables) {
  MainBlock->inUse = true;
  test::AddUnknowns(4);
  Var(1).GuessVarNo = 2;
  Var(1).LowerVarNo = 3;
  Var(1).UpperVarNo = 4;
  Var(2).Value = 7;
  Var(3).Value = UnsetGuess;  // no lower limit
  Var(4).Value = 20;
  // Value starts unset, so the 7 found later can only have come through the guess variable, even
  // though the second argument is false.
  Var(1).Value = UnsetValue;
  CheckGuessLimits(1, false);
  EXPECT_EQ(Var(1).Guess, 7);
  EXPECT_EQ(Var(1).Value, 7);  // a guess from a variable is always copied
  EXPECT_EQ(Var(1).Lower, -InfinityValue);
  EXPECT_EQ(Var(1).Upper, 20);
}

TEST(CheckGuessLimits, AllBlocksStopAtTheFirstErrorAndRestoreTheCurrentBlock) {
  MainBlock->inUse = true;
  test::AddUnknowns(2);
  // Limits 3 and 2 are crossed, so the check ends at variable 1. Had it gone on, the guess 42
  // would have shown up as the value of variable 2.
  Var(1).Lower = 3;
  Var(1).Upper = 2;
  Var(2).Guess = 42;
  BlockRec* module = NewBlock();
  // The failing variable belongs to the main block, so the check has to switch blocks and must put
  // this module back even when it ends with an error.
  CurrentBlock = module;
  CheckAllGuessLimits();
  EXPECT_EQ(ErrorState, 225);
  EXPECT_EQ(CurrentBlock, module);
  EXPECT_NE(Var(2).Value, 42);  // the second variable was not reached
}

TEST(VariableDisplayName, ShowsAModuleLocalWithItsModule) {
  BlockRec* first = NewBlock();
  first->Name = "PUMP";
  BlockRec* second = NewBlock();
  second->Name = "COOLER";
  VariableRec var;
  // The number after the at sign picks the module in order of creation, here 2 for COOLER. A
  // prefix ending in a dot, as in STREAM.P, is left out of the shown name.
  var.Name = "@2\\T";
  EXPECT_EQ(VariableDisplayName(var), "T in module COOLER");
  var.Name = "@1\\STREAM.P";
  EXPECT_EQ(VariableDisplayName(var), "P in module PUMP");
  var.Name = "T_in";
  EXPECT_EQ(VariableDisplayName(var), "T_in");
}

// One equation is solved to 1E-12 and one is left with a residual of 0.5, so any report must come
// from the second.
class ConstrainedEquations : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AddUnknowns(2);
    satisfied = test::AddEquation({1});
    satisfied->Res = 1E-12L;
    satisfied->RelRes = 1E-12L;
    unsolved = test::AddEquation({2});
    unsolved->Res = 0.5L;
    unsolved->RelRes = 0.5L;
    SolutionValid = true;
  }
  EquationRec* satisfied = nullptr;
  EquationRec* unsolved = nullptr;
};

TEST_F(ConstrainedEquations, QuietLeavesTheErrorForTheCaller) {
  CheckConstrainedEquations(true);
  EXPECT_EQ(ErrorState, 54);
  EXPECT_EQ(MainBlock->LastEqnHndl, unsolved);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(ConstrainedEquations, ShownWithAnOfferOfTheDebugWindow) {
  test::RecordingDebugWindow debug;
  SetWindow<DebugWindow>(&debug);
  // The answer has to be queued before the call, because the alert asks its question during the
  // check. Yes passes the main block to the debug window; the error is then cleared and the
  // solution marked invalid.
  test::FakeUI().answers.push_back(mrYes);
  CheckConstrainedEquations(false);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(SolutionValid);
  EXPECT_EQ(debug.constrainedBlocks, std::vector<BlockRec*>{MainBlock});
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_NE(test::FakeUI().alerts[0].text.find("constrained"), std::string::npos);
  EXPECT_NE(test::FakeUI().alerts[0].text.find("Would you like more information?"),
            std::string::npos);
}

// RelRes stays at 0.5 throughout, so a large relative residual alone is not enough: Res must also
// have been evaluated and not be tiny against ResidTol.
TEST_F(ConstrainedEquations, NeverEvaluatedOrSmallResidualsDoNotCount) {
  unsolved->Res = UnsetValue;
  CheckConstrainedEquations(true);
  EXPECT_EQ(ErrorState, 0);
  unsolved->Res = StopCriteria.ResidTol / 2000;  // relative residual large, absolute tiny
  CheckConstrainedEquations(true);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(SolutionValid);
}

}  // namespace
}  // namespace zol
