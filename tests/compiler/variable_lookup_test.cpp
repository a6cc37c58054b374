/*
 * Pins down how a name becomes a variable number. Block names go through a hash table that stores
 * variable numbers; a routine's names go through a smaller table of its own or a walk along its
 * linked records. Expected slots are fixed numbers, so a changed hash formula or probing order
 * shows up here. The tests count on starting with an empty main block and ErrorState at 0.
 */
#include <gtest/gtest.h>

#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"

namespace zol {
namespace {

std::int32_t BlockStartSlot(const std::string& ucName) {
  return HashStartSlot(BlockNameHashValue(ucName), NameHashSlots);
}

TEST(NameHash, StartSlotsOfTheBlockHash) {
  EXPECT_EQ(4786, BlockStartSlot("A"));
  EXPECT_EQ(13510, BlockStartSlot("X[1]"));
  EXPECT_EQ(13510, BlockStartSlot("X[7]"));  // one-digit elements share a slot
  EXPECT_EQ(6410, BlockStartSlot("T_SAT"));
}

TEST(NameHash, ElementsOfOneStartSlotAreToldApartByProbing) {
  CreateVariable("X[1]");
  CreateVariable("X[7]");
  // The table holds variable numbers, not pointers. X[1] takes the shared start slot 13510; X[7]
  // finds it occupied and settles in 13511.
  EXPECT_EQ(1, MainBlock->VarNameHash[13510]);
  EXPECT_EQ(2, MainBlock->VarNameHash[13511]);
  EXPECT_EQ(1, FindVariable("x[1]"));
  EXPECT_EQ(2, FindVariable("X[7]"));
  // X[4] starts at 13510 too, so both occupied slots must be rejected by comparing names before
  // the search gives 0.
  EXPECT_EQ(0, FindVariable("X[4]"));
}

TEST(NameHash, RemovedEntriesAreSkippedAndNeverReturned) {
  // A negative entry marks a removed variable. The slot search steps over it instead of reusing
  // it, so A lands in 4787.
  MainBlock->VarNameHash[4786] = -5;
  EXPECT_EQ(4787, VarNameHashSlot("A"));
  CreateVariable("A");
  EXPECT_EQ(1, MainBlock->VarNameHash[4787]);
  EXPECT_EQ(1, FindVariable("a"));

  // The probe wraps from the last slot to the first.
  MainBlock->VarNameHash[16000] = -1;
  // With 16000 and 1 both marked as removed, the probe goes 16000, 1, 2. Slots count from 1, so
  // index 0 is no stop on the way.
  MainBlock->VarNameHash[1] = -1;
  const std::string wrapped = "PQAN";
  ASSERT_EQ(16000, BlockStartSlot(wrapped));
  EXPECT_EQ(2, VarNameHashSlot(wrapped));
}

// A routine with a hash of `size` slots whose ParRecs are given by name.
UserFunctionRec& RoutineWithHash(int size) {
  auto* routine = new UserFunctionRec;
  routine->Name = routine->UCName = "F";
  routine->LocalHashSize = size;
  // One element more than the size, because slots run from 1 to `size`.
  routine->LocalHash.assign(size + 1, nullptr);
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));
  return *routine;
}

TEST(NameHash, RoutineProbeDoesNotWrapPastTheLastSlot) {
  UserFunctionRec& routine = RoutineWithHash(8);
  std::string atLast;
  for (char c = 'A'; c <= 'Z' && atLast.empty(); ++c) {
    if (HashStartSlot(RoutineNameHashValue(std::string(1, c)), 8) == 8) atLast = std::string(1, c);
  }
  ASSERT_FALSE(atLast.empty());
  EXPECT_EQ(8, LocalNameHashSlot(atLast, 1));
  ParRec other;
  other.UCName = "OTHER";
  routine.LocalHash[8] = &other;
  EXPECT_EQ(0, LocalNameHashSlot(atLast, 1));  // slots 1..7 are empty, yet no wrap
  // Emptied again so that the zero below comes from the table size alone, and so that no pointer
  // to the local `other` outlives this test.
  routine.LocalHash[8] = nullptr;

  routine.LocalHashSize = 4;
  EXPECT_EQ(0, LocalNameHashSlot(atLast, 1));  // fewer than 5 slots: no hash
  EXPECT_EQ(0, LocalNameHashSlot(atLast, 2));  // no routine
}

TEST(NameHash, RoutineHashSumsTheSubscriptCharacters) {
  // "[12]": the last value is '1' + '2', not the character before "]".
  const std::int32_t withSubscript = RoutineNameHashValue("AB[12]");
  // In numbers: 99 * 1024 - 864 + 544 + 33 + 127 = 101216.
  const std::int32_t expected =
      ('1' + '2') * 1024 + (6 - 33) * 32 + ('B' - 32) * 16 + ('A' - 32) + 3 * '1' - 20;
  EXPECT_EQ(expected, withSubscript);
}

TEST(FindVariable, ModuleVariableNamedAfterItsModuleIsError253) {
  BlockRec* module = FindOrCreateBlock("Pump");
  module->Name = "Pump";
  module->UCName = "PUMP";
  CurrentBlock = module;
  EXPECT_EQ(0, FindVariable("pump"));
  EXPECT_EQ(253, ErrorState);
  EXPECT_EQ("Module Pump can not have a variable named Pump.", GetMessageText(253));

  ErrorState = 0;
  CreateVariable("PUMP");
  // Cleared again so that the 253 checked below can only come from FindVariable.
  ErrorState = 0;
  EXPECT_EQ(1, FindVariable("Pump"));  // the number is still returned
  EXPECT_EQ(253, ErrorState);

  module->isSubProgram = true;
  ErrorState = 0;
  FindVariable("PUMP");
  EXPECT_EQ("Subprogram Pump", ErrorArgs[1]);
}

TEST(FindLocalVariable, WalksTheParameterListAndFlagsUnknownSubscripts) {
  UserFunctionRec& routine = RoutineWithHash(0);
  auto* result = new ParRec;
  result->UCName = "F";
  auto* element = new ParRec;
  element->UCName = "Y[2]";
  element->ParVarNo = 1;
  element->Value = 4;
  result->next = element;
  routine.FirstParHndl = result;

  // The -7 values show whether the outputs are written: a miss sets inUse to 0. A miss returns -1
  // because 0 is the number of the routine's own result record.
  std::int32_t inUse = -7;
  Extended value = -7;
  EXPECT_EQ(-1, FindLocalVariable("q", 1, inUse, value));
  EXPECT_EQ(0, inUse);
  EXPECT_EQ(1, FindLocalVariable("y[2]", 1, inUse, value));
  EXPECT_EQ(4, value);
  EXPECT_EQ(481, ErrorState);  // known only when the routine runs
  ErrorState = 0;
  element->InUse = -1;
  FindLocalVariable("Y[2]", 1, inUse, value);
  EXPECT_EQ(0, ErrorState);
}

TEST(DisplayNames, StringValuesLocalNamesAndFormatCodes) {
  EXPECT_EQ("", StringVariableText("-", 0, false));
  CreateVariable("S$");  // value 1: the reserved entry, so the name stays
  EXPECT_EQ("S$", StringVariableText("S$", 0, false));
  // A string variable's Value is the number of a text in the string pool, so the text has to be
  // interned first.
  MainBlock->Variable[1]->Value = InternString("water");
  EXPECT_EQ("water", StringVariableText("s$", 0, false));
  EXPECT_EQ("T$", StringVariableText("T$", 0, false));  // not a variable

  EXPECT_EQ("Main\\X: Y", LocalNameDisplay("@0\\X.Y"));
  // No block 9 has been created here, so its number stays in place of a name and only the "@"
  // goes.
  EXPECT_EQ("9\\X", LocalNameDisplay("@9\\X"));
  EXPECT_EQ("ABC", LocalNameDisplay("@ABC"));
  EXPECT_EQ("plain", LocalNameDisplay("plain"));

  EXPECT_EQ("Tab", StripFormatCodes("T\\xy\\a{bold}b"));
  EXPECT_EQ("a\\b", StripFormatCodes("a\\b"));
  EXPECT_EQ("Tab", StringVariableText("T\\xy\\a{q}b", 0, true));
}

}  // namespace
}  // namespace zol
