/*
 * Exercises services that work on variables after they have been created: refreshing guesses from
 * solved values, restoring defaults, keeping the reference list dense, spreading units over
 * arrays, recording traces and indexing a routine's locals. Variables are numbered from 1 in order
 * of creation within their block, and the tests use those numbers as links and indexes. The order
 * in which a test creates its variables is therefore part of its setup.
 */
#include <gtest/gtest.h>

#include "compiler/compile_state.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"

namespace zol {
namespace {

// Switches CurrentBlock because CreateVariable adds to the current block. Afterwards the main
// block is current, whatever was current before. The result refers to the stored record, so later
// changes by the services show through it.
VariableRec& NewVar(BlockRec* block, const std::string& name) {
  CurrentBlock = block;
  CreateVariable(name);
  VariableRec& var = *block->Variable[block->NVars];
  CurrentBlock = MainBlock;
  return var;
}

TEST(UpdateGuesses, CopiesSolvedValuesButNotMarkers) {
  MainBlock->inUse = true;
  struct Case {
    Extended value;
    SmallInt inUse;
    Extended guess;
  } cases[] = {
      {5, 1, 5},                // solved: the value becomes the guess
      {UnsetGuess, 1, 1},       // -9999 stays out
      {UnsetValue, 1, 1},       // not set: the old guess is put back
      {LocalUnsetValue, 1, 1},  // not defined
      {5, 0, 1},                // not referenced
  };
  for (const Case& c : cases) {
    VariableRec& var = NewVar(MainBlock, "V" + std::to_string(MainBlock->NVars + 1));
    var.Value = c.value;
    var.InUse = c.inUse;
  }
  UpdateGuesses(-1);
  // Cases count from 0 and variables from 1. The rows that expect 1 rely on the default guess
  // given at creation.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cases[i].guess, MainBlock->Variable[i + 1]->Guess) << i;
}

TEST(UpdateGuesses, ModuleVariableTakesTheGuessOfItsMainVariable) {
  VariableRec& main = NewVar(MainBlock, "A");
  main.Value = 42;
  NewVar(MainBlock, "B").Value = 7;
  BlockRec* module = FindOrCreateBlock("M");
  module->inUse = true;
  module->CallNo = 1;
  VariableRec& linked = NewVar(module, "X");
  // The link is a main-block variable number. Here it equals NVars, so the upper bound must be
  // inclusive: the linked guess becomes B's 7, while A's 42 would reveal an index that is off by
  // one.
  linked.Extra = 2;  // the last main-block variable
  VariableRec& own = NewVar(module, "Y");
  own.Guess = 3;
  UpdateGuesses(1);
  EXPECT_EQ(7, linked.Guess);
  EXPECT_EQ(3, own.Guess);
  // UpdateGuesses(1) reached the module while its CallNo was 1. With CallNo 2 the same call must
  // leave the guess at 1.
  module->CallNo = 2;
  linked.Guess = 1;
  AutoUpdateGuesses();  // no block asks for it
  UpdateGuesses(1);
  EXPECT_EQ(1, linked.Guess);
}

TEST(ResetGuessesAndLimits, UseTheEntryOfTheFirstLetter) {
  MainBlock->inEqnWindow = true;
  DefaultVarInfo[1].Guess = 9;  // B
  DefaultVarInfo[1].Lower = 2;
  VariableRec& b = NewVar(MainBlock, "bee");
  VariableRec& c = NewVar(MainBlock, "cee");
  // Both variables already received their defaults at creation, so other values go in first;
  // otherwise the resets would have nothing visible to do.
  b.Guess = c.Guess = 5;
  b.Lower = -1;
  b.LowerVarNo = 2;
  ResetGuesses(0);
  EXPECT_EQ(9, b.Guess);
  EXPECT_EQ(1, c.Guess);
  ResetLimits(1);
  EXPECT_EQ(2, b.Lower);
  // Resetting the number alone is not enough: the link to variable 2 has to go as well.
  EXPECT_EQ(0, b.LowerVarNo);
}

TEST(RemoveVarRef, ClosesTheGapInTheReferenceList) {
  for (const char* name : {"a", "b", "c"}) FindOrAddVariable(name, 0, 0);
  RemoveVarRef(9);  // not referenced: nothing changes
  EXPECT_EQ(3, MainBlock->NVarRefNo);
  // The list 1, 2, 3 becomes 2, 3. InUse is a variable's position in that list, so it must drop by
  // one for b and c; otherwise VarRefNo and InUse would no longer point at each other.
  RemoveVarRef(1);
  EXPECT_EQ(2, MainBlock->NVarRefNo);
  EXPECT_EQ(2, MainBlock->VarRefNo[1]);
  EXPECT_EQ(3, MainBlock->VarRefNo[2]);
  EXPECT_EQ(1, MainBlock->Variable[2]->InUse);
  EXPECT_EQ(2, MainBlock->Variable[3]->InUse);
}

TEST(MainVariableHasValue, TurnsUnsetIntoTheNoValueMark) {
  VariableRec& var = NewVar(MainBlock, "x");
  // This query has a side effect: a fresh variable holds UnsetValue, and asking about it rewrites
  // that to UnsetGuess.
  EXPECT_FALSE(MainVariableHasValue(1));
  EXPECT_EQ(UnsetGuess, var.Value);
  // Numbers outside 1..NVars, here 0 and 2, give false.
  EXPECT_FALSE(MainVariableHasValue(0));
  EXPECT_FALSE(MainVariableHasValue(2));
  EXPECT_FALSE(MainVariableHasValueOrHeld(1));
  var.HoldValue = 3;
  EXPECT_TRUE(MainVariableHasValueOrHeld(1));
  // Zero is a real value, so the query has to compare with the marks and not with zero.
  var.Value = 0;
  EXPECT_TRUE(MainVariableHasValue(1));
}

TEST(PropagateArrayUnits, SpreadsFromElementOneExceptTypedUnits) {
  for (const char* name : {"X[1]", "X[2]", "X[3]", "X[4]", "XY", "Y[1]"})
    FindOrAddVariable(name, 0, 0);
  VariableRec& x1 = *MainBlock->Variable[1];
  VariableRec& x3 = *MainBlock->Variable[3];
  VariableRec& x4 = *MainBlock->Variable[4];
  x3.Units = "ft";  // typed by the user
  x4.Units = "cm";  // the previous units of X[1]
  x1.Units = "m";
  // X[4] still carries the former units "cm", so it counts as following X[1] and changes to "m".
  // X[3] has "ft", which is neither blank nor the former units, and is kept. XY and Y[1] only
  // resemble the array's name.
  PropagateArrayUnits(1, *MainBlock, "m", true, "cm");
  EXPECT_EQ("m", MainBlock->Variable[2]->Units);
  EXPECT_TRUE(MainBlock->Variable[2]->AutoSetUnits);
  EXPECT_EQ("ft", x3.Units);
  EXPECT_EQ("m", x4.Units);
  EXPECT_EQ("", MainBlock->Variable[5]->Units);
  EXPECT_EQ("", MainBlock->Variable[6]->Units);

  // Only units flagged AutoSetUnits are blanked, so the typed "ft" survives.
  ClearAutoSetUnits();
  EXPECT_EQ("", MainBlock->Variable[2]->Units);
  EXPECT_EQ("ft", x3.Units);

  FormatInfo.DoAutoSetUnits = false;
  PropagateArrayUnits(1, *MainBlock, "kg", true, "m");
  EXPECT_EQ("", MainBlock->Variable[2]->Units);
}

TEST(Trace, RecordsValuesUntilTheBufferIsFull) {
  VariableRec& var = NewVar(MainBlock, "t");
  TraceCount = 1;
  TraceLength = 3;
  TraceVariables = {1};
  TraceBuffers = {std::vector<Extended>(4, 0)};
  // Element 0 is a header whose whole part is the next index to write. Values 10 and 11 go to
  // indexes 2 and 3, which moves it to 4, past TraceLength, so 12 and 13 are dropped. The fraction
  // is the block number over 10000: 4 + 5/10000 = 4.0005.
  TraceBuffers[0][0] = 2;
  MainBlock->Block = 5;
  for (int v = 10; v < 14; ++v) {
    var.Value = v;
    RecordTraceValue(1);
  }
  EXPECT_EQ(10, TraceBuffers[0][2]);
  EXPECT_EQ(11, TraceBuffers[0][3]);
  EXPECT_EQ(4.0005L, TraceBuffers[0][0]);
  EXPECT_EQ(0, TraceIndex(2));
}

TEST(BuildFunctionVarIndex, IndexesAndHashesTheParameters) {
  auto* routine = new UserFunctionRec;
  routine->Name = routine->UCName = "F";
  routine->CommonList = "x";
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));
  CurrentRoutine = 1;
  // The result record must head the list as number 0 before locals are added, and CurrentRoutine
  // tells FindOrAddLocalVariable which routine receives them.
  routine->FirstParHndl = new ParRec;
  NewParRec(*routine->FirstParHndl, 1, 0, "F");
  for (const char* name : {"a", "b", "c[1]"}) FindOrAddLocalVariable(name, 0);
  BuildFunctionVarIndex(1);
  // The result record counts too: F is entry 0 and a, b and c[1] are 1 to 3.
  EXPECT_EQ(4, routine->NLocalIndex);
  EXPECT_EQ(16, routine->LocalHashSize);
  EXPECT_EQ("C[1]", routine->LocalIndex[3]->UCName);
  const std::int32_t slot = LocalNameHashSlot("B", 1);
  ASSERT_GT(slot, 0);
  // The hash and the index must lead to the same record, not to copies.
  EXPECT_EQ(routine->LocalIndex[2], routine->LocalHash[slot]);
  EXPECT_FALSE(routine->HasCommon);
  EXPECT_EQ("", routine->CommonList);
}

}  // namespace
}  // namespace zol
