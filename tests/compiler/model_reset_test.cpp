/*
 * Checks that closing a model with ResetModel leaves the next model unaffected, while library
 * Modules and the equation font are kept. The tests first dirty global state, by compiling or
 * solving text or by assigning globals, then call ResetModel and look at that state again. Blocks,
 * user functions, settings and flags are shared by the whole program, so the order of these steps
 * matters. One test solves a model alone and again after a different model, and expects identical
 * values.
 */
#include "compiler/model_reset.h"

#include <gtest/gtest.h>

#include "compiler/compile_driver.h"
#include "core/default_var_file.h"
#include "core/defaults_file.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/variable_comments.h"
#include "tables/parametric_run.h"
#include "tables/table_store.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Goes up at each run of the registered hook. No reset clears it, so a test must zero it just
// before the ResetModel it wants to count.
int modelResets = 0;
void CountModelReset() { ++modelResets; }
ZOL_MODEL_RESET_HOOK(CountModelReset)

// A Module loaded from a library, as the library loader makes one.
BlockRec* LoadLibraryModule(const std::string& name) {
  // The flag is up only while the block is created, so that text compiled afterwards is not
  // treated as library text.
  LoadingLibrary = true;
  BlockRec* block = FindOrCreateBlock(name);
  LoadingLibrary = false;
  block->inUse = true;
  block->UCName = name;
  return block;
}

TEST(ResetModel, LeavesTheMainBlockEmptyAndKeepsLibraryModules) {
  LoadLibraryModule("LIB");
  test::SolveText(test::JoinLines({"MODULE M(a : b)", "b = 2*a", "END", "FUNCTION F(u)",
                                   "F := u + 1", "END", "CALL M(3 : y)", "z = F(y)"}));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // The main block, LIB and M. F adds no block; it is counted in NUserFunctions.
  ASSERT_EQ(BlockList.size(), 3u);
  ASSERT_GT(NUserFunctions, 0);

  ResetModel();
  ASSERT_EQ(BlockList.size(), 2u);
  EXPECT_EQ(BlockList[0], MainBlock);
  EXPECT_EQ(CurrentBlock, MainBlock);
  EXPECT_EQ(MainBlock->NVars, 0);
  EXPECT_EQ(MainBlock->FirstEqnHndl, nullptr);
  EXPECT_EQ(BlockList[1]->UCName, "LIB");
  EXPECT_FALSE(BlockList[1]->inUse);
  // With M gone, the Tag of the kept block equals its index in BlockList.
  EXPECT_EQ(BlockList[1]->Tag, 1);
  EXPECT_EQ(NUserFunctions, 0);
  EXPECT_FALSE(ResettingModel);
}

TEST(ResetModel, RestoresTheStoredSettingsButNotTheEquationFont) {
  StoredFormatInfo.ConditionNumberMaxExp = 20;
  StoredFormatInfo.SFontNo = 2;
  StoredStopCriteria.ResidTol = 1E-8L;
  StoredUnitSettings.Trig = Radians;
  // The live values differ from the stored ones, so a copy made or left out shows: SFontNo must
  // stay 5, not become 2, while ResidTol must go from 1E-3 to 1E-8.
  FormatInfo.SFontNo = 5;
  FormatInfo.SFontSizeNo = 3;
  StopCriteria.ResidTol = 1E-3L;
  ErrorState = 12;

  ResetModel();
  // 20 was stored but 7 is expected, so this field does not come back as a plain copy.
  EXPECT_EQ(FormatInfo.ConditionNumberMaxExp, 7);
  EXPECT_EQ(FormatInfo.SFontNo, 5);
  EXPECT_EQ(FormatInfo.SFontSizeNo, 3);
  EXPECT_EQ(StopCriteria.ResidTol, 1E-8L);
  EXPECT_EQ(UnitSettings.Trig, Radians);
  EXPECT_EQ(ErrorState, 0);
}

TEST(ResetModel, RunsEveryPerModelReset) {
  NeedSecondPass = RecompileAll = RebuildRoutines = ConstantValueChanged = true;
  VariableComments.push_back("x");
  ParametricColumnVars = {1, 2};
  modelResets = 0;
  ResetModel();
  EXPECT_EQ(modelResets, 1);
  EXPECT_FALSE(NeedSecondPass || RecompileAll || RebuildRoutines || ConstantValueChanged);
  EXPECT_TRUE(VariableComments.empty());
  EXPECT_TRUE(ParametricColumnVars.empty());
}

// The next model is set up by its first Check, not taken for compiled.
TEST(ResetModel, TheNextModelIsCompiledAfresh) {
  test::CheckLines({"a=1", "b=2"});
  ASSERT_TRUE(ModelCompiled);
  ResetModel();
  EXPECT_FALSE(ModelCompiled);
  EquationsText = "c=3";
  CompileIfChanged(false);
  // A leftover a=1 or b=2 would raise these counts above one.
  ASSERT_EQ(test::MainEquations().size(), 1u);
  EXPECT_EQ(MainBlock->NVars, 1);
}

// A routine local's units set by the user belong to the model closed.
TEST(ResetModel, TheNextModelTakesNoLocalUnitsOfTheLast) {
  const std::vector<std::string> model = {"FUNCTION f(x)", "T := x", "f := T", "END", "y = f(2)"};
  test::CheckLines(model);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  ParRec* t = UserFunctions[1]->FirstParHndl->next->next;
  ASSERT_EQ(t->Name, "T");
  t->Units = "K";
  t->SetUnits = true;
  ResetModel();
  test::CheckLines(model);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // Fetched again because t still points at a record of the model that was closed.
  t = UserFunctions[1]->FirstParHndl->next->next;
  EXPECT_EQ(t->Units, "");
  EXPECT_FALSE(t->SetUnits);
}

// Both models define F and M differently, so a stale routine or Module shows.
const std::string FirstModel =
    test::JoinLines({"MODULE M(a : b)", "b = 2*a", "END", "FUNCTION F(u)", "F := u + 1", "END",
                     "CALL M(3 : y)", "z = F(y)", "DUPLICATE i=1,3", "w[i] = i*z", "END"});
const std::string SecondModel =
    test::JoinLines({"MODULE M(a : b)", "b = a^2", "END", "FUNCTION F(u)", "F := 10*u", "END",
                     "CALL M(4 : y)", "z = F(y) + x", "x^3 + x = 30"});

TEST(ResetModel, AModelAfterAnotherSolvesAsItDoesAlone) {
  const std::vector<std::string> names = {"x", "y", "z"};
  test::SolveText(SecondModel);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  std::vector<Extended> alone;
  for (const auto& name : names) alone.push_back(test::MainValue(name));

  ResetAllGlobalState();
  test::SolveText(FirstModel);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  EXPECT_NEAR(test::MainValue("w[3]"), 21, 1E-12);
  ResetModel();
  test::SolveText(SecondModel);
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // Compared exactly, not with a tolerance: x comes from x^3 + x = 30, where a guess left by the
  // first model could change the last digits.
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(test::MainValue(names[i]), alone[i]) << names[i];
  EXPECT_EQ(test::MainValue("w[3]"), UnsetValue);
}

// Functions, Modules, Subprograms and DUPLICATE loops, a thousand equations
// in all: the reset frees every one of them (the sanitizer build checks).
TEST(ResetModel, ALargeModelIsFreedWhole) {
  std::vector<std::string> lines = {
      "FUNCTION F(u)",       "F := 2*u",        "END", "MODULE M(a : b)",   "b = a + 1",   "END",
      "SUBPROGRAM S(a : b)", "b = 3*a",         "END", "DUPLICATE i=1,500", "y[i] = F(i)", "END",
      "DUPLICATE i=1,300",   "z[i] = y[i] + 1", "END"};
  for (int k = 1; k <= 100; ++k) {
    lines.push_back("CALL M(" + std::to_string(k) + " : m" + std::to_string(k) + ")");
    lines.push_back("CALL S(" + std::to_string(k) + " : s" + std::to_string(k) + ")");
  }
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // y[300] = 2*300 = 600, so z[300] = 601; s100 = 3*100.
  EXPECT_EQ(test::MainValue("z[300]"), 601);
  EXPECT_EQ(test::MainValue("s100"), 300);
  ResetModel();
  EXPECT_EQ(BlockList.size(), 1u);
  EXPECT_EQ(MainBlock->NVars, 0);
  EXPECT_EQ(NUserFunctions, 0);
}

TEST(ResetModel, ReadsTheDefaultVariableFileAgain) {
  test::TempFolder folder;
  const std::string dataFolder = DataFolder;
  DataFolder = folder.Text();
  DefaultVarArray defaults;
  // Defaults are kept by first letter: slot 19 is T, which is where T1 finds its guess.
  defaults['T' - 'A'].Guess = 300;
  const std::vector<std::uint8_t> bytes = DefaultVarFileBytes(defaults);
  folder.Write(DefaultVarFileName, std::string(bytes.begin(), bytes.end()));
  ResetModel();
  // ResetModel reads the file while DataFolder names the temporary folder, so the old path can
  // only be put back after it.
  DataFolder = dataFolder;
  EXPECT_EQ(DefaultVarInfoFor("T1").Guess, 300);
}

}  // namespace
}  // namespace zol
