/*
 * Checks the evaluator's helpers through the global state they share. Each test prepares that
 * state, such as table columns, linked variables or a substance file, calls one helper and
 * examines its result or what it changed.
 */
#include "solver/evaluator_helpers.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/windows/parametric_table_window.h"
#include "tables/parametric_run.h"
#include "tables/table_store.h"
#include "tests/solver/code_builder.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(EvaluatorHelpersTest, TableRunVariablesOnlyDuringARun) {
  // Variable 5 counts only while a window is registered, the run number is not 0 and the columns
  // list it, so the checks drop one condition at a time.
  ParametricColumnVars = {3, 5};
  TableNC[ParametricKind] = 2;
  ParametricTableWindow window;
  TableRunNumber = 1;
  EXPECT_FALSE(IsTableRunVariable(5));  // no Parametric table
  SetWindow<ParametricTableWindow>(&window);
  EXPECT_TRUE(IsTableRunVariable(5));
  EXPECT_FALSE(IsTableRunVariable(4));
  TableRunNumber = 0;
  EXPECT_FALSE(IsTableRunVariable(5));
  SetWindow<ParametricTableWindow>(nullptr);
}

TEST(EvaluatorHelpersTest, BoundsFollowTheirVariables) {
  test::CodeBuilder code;
  code.Set("lo", 2);
  code.Set("hi", 9);
  code.Set("g", 4);
  VariableRec& x = code.Var("x");
  x.LowerVarNo = static_cast<SmallInt>(code.VarNo("lo"));
  x.UpperVarNo = static_cast<SmallInt>(code.VarNo("hi"));
  x.GuessVarNo = static_cast<SmallInt>(code.VarNo("g"));
  MainBlock->NVarRefNo = 1;
  MainBlock->VarRefNo[1] = static_cast<SmallInt>(code.VarNo("x"));

  RefreshLinkedBounds();
  EXPECT_EQ(2, x.Lower);
  EXPECT_EQ(9, x.Upper);
  EXPECT_EQ(4, x.Guess);
  EXPECT_EQ(4, x.Value);  // not inside a call: the value starts at the guess

  // With a call number set, the new guess 6 still reaches Guess, but Value keeps the 4 from the
  // first refresh.
  MainBlock->CallNo = 1;
  code.Set("g", 6);
  RefreshLinkedBounds();
  EXPECT_EQ(6, x.Guess);
  EXPECT_EQ(4, x.Value);
}

TEST(EvaluatorHelpersTest, SolidLiquidListClearsUnknownSubstance) {
  test::TempFolder folder;
  ProgramFolder = folder.Text();
  folder.Write("USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS/fluids.txt", "Copper\r\nGLYCEROL\r\n");
  ErrorState = 29;
  // Both lookups return -1, so ErrorState tells them apart: Brass leaves 29 standing, while
  // glycerol matches GLYCEROL despite its case and blanks and resets it to 0.
  EXPECT_EQ(-1, CheckSolidLiquidSubstance(InternString("Brass")));
  EXPECT_EQ(29, ErrorState);
  EXPECT_EQ(-1, CheckSolidLiquidSubstance(InternString(" glycerol ")));
  EXPECT_EQ(0, ErrorState);
}

}  // namespace
}  // namespace zol
