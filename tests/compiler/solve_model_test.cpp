#include "compiler/solve_model.h"

#include <gtest/gtest.h>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/residuals_window.h"
#include "tests/solver/model_builder.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

int DebugWindowsShown = 0;
struct TallyingDebugWindow : DebugWindow {
  void ShowBlock(BlockRec*) override { ++DebugWindowsShown; }
} CountDebugWindow;

const char* const Overspecified =
    "There are 3 equations and 2 variables.  The problem is overspecified and cannot be solved.";

class SolveModelTest : public ::testing::Test {
 protected:
  void SetUp() override { DebugWindowsShown = 0; }

  // x + y = 3, x - y = 1 and a third equation in x and y: one too many.
  void BuildOverspecified() {
    model.Add("x y + 3 =");
    model.Add("x y - 1 =");
    model.Add("x y * 2 =");
    model.ReferenceAll();
  }

  test::ModelBuilder model;
};

TEST_F(SolveModelTest, DirectlySolvedModelNeedsNoBlockSolver) {
  model.Add("y x 1 + =");
  model.Add("x 2 =");
  model.ReferenceAll();
  SolveModel();
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(0, DegreesOfFreedom);
  EXPECT_TRUE(ModelReady);
  EXPECT_TRUE(SolvingStarted);
  EXPECT_NEAR(3, model.Var("y").Value, 1E-9);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(SolveModelTest, UnbalancedModelOffersTheDebugWindow) {
  SetWindow<DebugWindow>(&CountDebugWindow);
  auto& ui = test::FakeUI();
  BuildOverspecified();
  ui.answers = {mrNo};
  SolveModel();
  EXPECT_EQ(-1, DegreesOfFreedom);
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_EQ(std::string(Overspecified) + " Show Debug information?", ui.alerts[0].text);
  EXPECT_EQ(AlertIcon::Error, ui.alerts[0].icon);
  EXPECT_EQ(unsigned(ButtonYes | ButtonNo), ui.alerts[0].buttons);
  EXPECT_EQ(0, DebugWindowsShown);
  EXPECT_FALSE(ResidualsAvailable);
  EXPECT_EQ(0, ErrorState);  // answered: nothing more to report

  ui.answers = {mrYes};
  SolveModel();
  EXPECT_EQ(1, DebugWindowsShown);
  EXPECT_TRUE(ResidualsAvailable);
  EXPECT_EQ(0, ErrorState);
}

TEST_F(SolveModelTest, UnderAMacroTheSummaryIsThePreparedError) {
  BuildOverspecified();
  MacroRunning = true;
  SolveModel();
  EXPECT_EQ(100, ErrorState);
  EXPECT_EQ(Overspecified, ErrorMessageText);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(SolveModelTest, SingleUnknownFailureIsReportedAtItsEquation) {
  test::RecordingEquationsWindow equations;
  SetWindow<EquationsWindow>(&equations);
  EquationRec* eq = model.Add("0 x 2 ^ 1 + =");
  eq->SelBeg = 1;
  eq->SelEnd = 12;
  eq->LineNo = 4;
  model.ReferenceAll();
  SolveModel();
  auto& ui = test::FakeUI();
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_EQ(GetMessageText(23), ui.alerts[0].text);
  ASSERT_EQ(1u, equations.places.size());
  EXPECT_EQ(4, equations.places[0].lineNo);
  EXPECT_EQ(eq, MainBlock->LastEqnHndl);
  EXPECT_EQ(0, ErrorState);  // reported already
}

TEST_F(SolveModelTest, UnderAnAnimationTheSolveErrorStopsTheLoop) {
  model.Add("0 x 2 ^ 1 + =");
  model.ReferenceAll();
  AnimationRunning = true;
  SolveModel();
  EXPECT_EQ(23, ErrorState);  // reported, and kept for the animation loop
  EXPECT_EQ(1u, test::FakeUI().alerts.size());
}

TEST_F(SolveModelTest, FailedSetUpGetsItsValuesBackAndIsReported) {
  model.Var("x").Value = UnsetGuess;
  model.Var("x").HoldValue = 7;
  model.Var("y").Value = 3;
  model.Var("y").HoldValue = 1;
  test::RecordingEquationsWindow equations;
  SetWindow<EquationsWindow>(&equations);
  StatementSelBeg = 10;
  StatementSelEnd = 14;
  SetUpLineNo = 2;
  ErrorState = 21;
  HandleSetUpError();
  EXPECT_EQ(7, model.Var("x").Value);
  EXPECT_EQ(3, model.Var("y").Value);
  ASSERT_EQ(1u, equations.places.size());
  EXPECT_EQ(15, equations.places[0].selEnd);  // the statement's end plus one
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ(GetMessageText(21), test::FakeUI().alerts[0].text);
}

TEST_F(SolveModelTest, UnbalancedModuleAtSetUpOffersTheDebugWindow) {
  SetWindow<DebugWindow>(&CountDebugWindow);
  CurrentBlock = FindOrCreateBlock("PUMP");
  auto& ui = test::FakeUI();
  ui.answers = {mrYes};
  ErrorState = 251;
  HandleSetUpError();
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_TRUE(ui.alerts[0].text.ends_with(" Show Debug information?")) << ui.alerts[0].text;
  EXPECT_EQ(1, DebugWindowsShown);
  EXPECT_TRUE(ResidualsAvailable);
  EXPECT_EQ(0, ErrorState);

  ui.answers = {mrNo};
  ErrorState = 251;
  HandleSetUpError();
  EXPECT_EQ(1, DebugWindowsShown);
  EXPECT_EQ(251, ErrorState);
}

// Compiles and solves the lines as the Solve command does.
void Solve(const std::string& text) {
  EquationsText = text;
  ErrorState = 0;
  CheckOnlyMode = false;
  SetUpEquations(false, false);
}

std::vector<std::int32_t> EquationBlocks() {
  std::vector<std::int32_t> blocks;
  for (EquationRec* eq = MainBlock->FirstEqnHndl; eq != nullptr; eq = eq->NextEqn)
    blocks.push_back(eq->Block);
  return blocks;
}

Extended Value(const std::string& name) {
  for (int n = 1; n <= MainBlock->NVars; ++n) {
    if (MainBlock->Variable[n]->Name == name) return MainBlock->Variable[n]->Value;
  }
  return UnsetValue;
}

TEST(SolveModelRoad, BlocksAreSolvedInOrder) {
  Solve("x+y=3\r\nx-y=1\r\nz=x*y\r\nw=2*z");
  EXPECT_EQ(0, ErrorState);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_NEAR(2, Value("x"), 1E-9);
  EXPECT_NEAR(1, Value("y"), 1E-9);
  EXPECT_NEAR(2, Value("z"), 1E-9);
  EXPECT_NEAR(4, Value("w"), 1E-9);
  EXPECT_EQ((std::vector<std::int32_t>{1, 1, 2, 3}), EquationBlocks());
  EXPECT_EQ(3, MainBlock->Blocks);
  EXPECT_TRUE(ModelReady);
}

TEST(SolveModelRoad, SingleUnknownEquationsAreNumberedInSolutionOrder) {
  Solve("z=y*y+1\r\ny=x^2+x\r\nx^2=4");
  EXPECT_EQ(0, ErrorState);
  EXPECT_NEAR(2, Value("x"), 1E-9);
  EXPECT_NEAR(37, Value("z"), 1E-6);
  EXPECT_EQ((std::vector<std::int32_t>{-3, -2, -1}), EquationBlocks());

  // Equations that the set-up pass can solve as it reads them.
  Solve("x^2=4\r\ny^3=8\r\nz=x+y");
  EXPECT_EQ(0, ErrorState);
  EXPECT_NEAR(4, Value("z"), 1E-6);
  EXPECT_EQ((std::vector<std::int32_t>{-1, -2, -3}), EquationBlocks());
}

VariableRec& Variable(const std::string& name) {
  for (int n = 1; n <= MainBlock->NVars; ++n) {
    if (MainBlock->Variable[n]->Name == name) return *MainBlock->Variable[n];
  }
  ADD_FAILURE() << name;
  return *MainBlock->Variable[1];
}

TEST(SolveModelRoad, GuessesAndLimitsChooseTheRoot) {
  const std::string circle = "x^2+y^2=25\r\ny=x+1\r\nz^2=4";
  Solve(circle);
  ASSERT_EQ(0, ErrorState);
  EXPECT_NEAR(3, Value("x"), 1E-6);
  EXPECT_NEAR(2, Value("z"), 1E-6);

  // The variable information kept with the model leads to the other roots.
  Variable("x").Guess = -1;
  Variable("x").Upper = 0;
  Variable("y").Guess = -1;
  Variable("z").Guess = -1;
  Variable("z").Upper = 0;
  Solve(circle);
  ASSERT_EQ(0, ErrorState);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_NEAR(-4, Value("x"), 1E-6);
  EXPECT_NEAR(-3, Value("y"), 1E-6);
  EXPECT_NEAR(-2, Value("z"), 1E-6);
}

TEST(SolveModelRoad, CrossedLimitsAreReportedBeforeBlocking) {
  const std::string circle = "x^2+y^2=25\r\ny=x+1";
  Solve(circle);
  ASSERT_EQ(0, ErrorState);
  Variable("x").Lower = 5;
  Variable("x").Upper = 0;
  Solve(circle);
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ("The lower bound for x must be set to a value that is lower than the upper bound.",
            test::FakeUI().alerts[0].text);
  EXPECT_FALSE(ModelReady);
}

TEST(SolveModelRoad, FailedBlockOffersTheResidualsWindow) {
  struct CountingResidualsWindow : ResidualsWindow {
    int shown = 0;
    void Show() override { ++shown; }
  } residuals;
  SetWindow<ResidualsWindow>(&residuals);
  auto& ui = test::FakeUI();
  const std::string noRealSolution = "x^2+y^2=-1\r\nx-y=0";
  ui.answers = {mrYes};
  Solve(noRealSolution);
  ASSERT_EQ(1u, ui.alerts.size());
  const std::string& text = ui.alerts[0].text;
  EXPECT_TRUE(
      text.starts_with("The problem failed to converge after 250 iterations while solving "
                       "equations in Block 1. Possible causes"))
      << text;
  EXPECT_TRUE(text.ends_with(
      "The Residuals window may provide useful information.  Show Residuals window?"))
      << text;
  EXPECT_EQ(unsigned(ButtonYes | ButtonNo), ui.alerts[0].buttons & (ButtonYes | ButtonNo));
  EXPECT_EQ(1, residuals.shown);
  EXPECT_EQ(0, ErrorState);  // shown once; nothing else reports it
  EXPECT_FALSE(ModelReady);

  // A distributable program only says what failed.
  ui.alerts.clear();
  DistributableMode = true;
  Solve(noRealSolution);
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_EQ(std::string::npos, ui.alerts[0].text.find("The Residuals"));
  EXPECT_EQ(unsigned(ButtonOK), ui.alerts[0].buttons & (ButtonOK | ButtonYes));
  EXPECT_EQ(1, residuals.shown);

  // A run nobody watches (/SOLVE, /HIDE), and one from a Diagram button
  // that skips confirmations, asks nothing: the message without its
  // question, then the listing.
  DistributableMode = false;
  for (bool* quiet : {&HiddenRun, &SkipConfirmations}) {
    ui.alerts.clear();
    *quiet = true;
    Solve(noRealSolution);
    *quiet = false;
    ASSERT_EQ(1u, ui.alerts.size());
    EXPECT_TRUE(ui.alerts[0].text.ends_with("The Residuals window may provide useful information."))
        << ui.alerts[0].text;
    EXPECT_EQ(unsigned(ButtonOK), ui.alerts[0].buttons & (ButtonOK | ButtonYes));
  }
  EXPECT_EQ(3, residuals.shown);
}

}  // namespace
}  // namespace zol
