// Window commands that arrive while a model solves: the numerics let waiting
// input through, and a command that changes the model must change nothing.
#include "core/window_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// x^2 + x - 12 = 0 from the guess 1: a block that Newton iterations solve.
const std::string BlockModel = "x^2+y=10\r\nx-y=2";

Extended MainValue(const std::string& name) {
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Variable[n]->Name == name) return MainBlock->Variable[n]->Value;
  return UnsetValue;
}

void Solve() {
  EquationsText = BlockModel;
  ErrorState = 0;
  CheckOnlyMode = false;
  SetUpEquations(false, false);
}

TEST(WindowCommands, ACommandThatChangesTheModelMidSolveChangesNothing) {
  int ran = 0, refused = 0, readsRan = 0;
  test::FakeUI().onProcessMessages = [&] {
    const bool edited = RunWindowCommand(CommandEffect::ChangesModel, [&] {
      EquationsText = "x=1";
      ClearCompiledModel(1);
      ++ran;
    });
    if (!edited) ++refused;
    if (RunWindowCommand(CommandEffect::ReadsModel, [&] { ++readsRan; })) {
      EXPECT_GT(readsRan, 0);
    }
  };
  {
    CalculationScope calculation;
    Solve();
  }
  test::FakeUI().onProcessMessages = nullptr;

  EXPECT_GT(refused, 0);  // the commands did arrive mid-solve
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(readsRan, refused);
  EXPECT_FALSE(CalcInProgress);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(EquationsText, BlockModel);
  EXPECT_NEAR(MainValue("x"), 3, 1E-9);
  EXPECT_NEAR(MainValue("y"), 1, 1E-9);
}

TEST(WindowCommands, OutsideACalculationEveryCommandRuns) {
  int ran = 0;
  EXPECT_TRUE(RunWindowCommand(CommandEffect::ChangesModel, [&] { ++ran; }));
  EXPECT_TRUE(RunWindowCommand(CommandEffect::ReadsModel, [&] { ++ran; }));
  EXPECT_EQ(ran, 2);
  {
    CalculationScope outer;
    { CalculationScope inner; }
    EXPECT_TRUE(CalcInProgress);  // the inner scope gives back what it found
  }
  EXPECT_FALSE(CalcInProgress);
}

}  // namespace
}  // namespace zol
