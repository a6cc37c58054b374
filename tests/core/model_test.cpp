/*
 * Checks how blocks are created and looked up. The main block is entry 0 of BlockList and modules
 * follow it; FindOrCreateBlock returns an existing module or appends a new one with its own call
 * record. The tests share the global block list and expect it to hold only the main block when
 * they start.
 */
#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/model.h"

namespace zol {
namespace {

TEST(Blocks, OnlyTheMainBlockHasTheSparseStructure) {
  ASSERT_EQ(BlockList.size(), 1u);
  BlockRec* main = BlockList[0];
  EXPECT_EQ(main, MainBlock);
  EXPECT_EQ(main->Tag, 0);
  EXPECT_EQ(main->UCName, "MAIN");
  EXPECT_EQ(main->EndPos, 999999);
  // Only the spare entry 0 until a blocking sizes them.
  EXPECT_EQ(main->RowHead.size(), 1u);
  // These arrays are used from index 1, so size 1 means no real entries yet, whereas a module's
  // arrays are wholly empty.
  EXPECT_EQ(main->ColHead.size(), 1u);
  EXPECT_EQ(main->LSWR.size(), 1u);
  EXPECT_EQ(main->StartElem.size(), 1u);

  BlockRec* module = NewBlock();
  EXPECT_EQ(module->Tag, 1);
  EXPECT_TRUE(module->RowHead.empty());
  EXPECT_TRUE(module->ColHead.empty());
  EXPECT_TRUE(module->LSWR.empty());
  EXPECT_TRUE(module->StartElem.empty());
  EXPECT_EQ(module->VarNameHash.size(), 16001u);
  EXPECT_EQ(module->VarRefNo.size(), 12001u);
  EXPECT_EQ(module->AlphaVar.size(), 12001u);
  EXPECT_TRUE(module->HasColon);
  EXPECT_FALSE(module->inUse);
  EXPECT_EQ(module->ExtraE[5], UnsetValue);
  EXPECT_EQ(module->CopyBInsOuts[300], UnsetValue);
  EXPECT_EQ(module->inFileName, "Main");
}

TEST(Blocks, FindOrCreateMakesAModuleAndFindsItAgain) {
  BlockRec* made = FindOrCreateBlock("Main");  // entry 0 is never compared
  ASSERT_NE(made, MainBlock);
  EXPECT_EQ(BlockList.size(), 2u);
  EXPECT_EQ(made->StartPos, 0);
  EXPECT_EQ(made->EndPos, 32766);
  EXPECT_FALSE(made->inEqnWindow);
  EXPECT_FALSE(made->isExternal);
  EXPECT_EQ(made->inFileName, "Main");
  ASSERT_NE(made->ModuleFuncStack, nullptr);
  EXPECT_EQ(made->ModuleFuncStack->FuncName, "Main");
  EXPECT_EQ(made->ModuleFuncStack->theFuncNo, -20);
  EXPECT_EQ(made->ModuleFuncStack->ArgArraySize, 200);

  made->Name = "Pump";
  made->UCName = "PUMP";
  made->ModuleFuncStack->NArgs = 4;
  // The lookup ignores case: "pump" matches the UCName "PUMP". Finding the module again also
  // resets its argument count from 4 to 0, ready for a fresh definition, and adds no block.
  EXPECT_EQ(FindOrCreateBlock("pump"), made);
  EXPECT_EQ(made->ModuleFuncStack->NArgs, 0);
  EXPECT_EQ(BlockList.size(), 2u);
}

TEST(Blocks, NamesAreCutToThirtyCharactersInTheCallRecord) {
  BlockRec* made = FindOrCreateBlock(std::string(40, 'M'));
  EXPECT_EQ(made->ModuleFuncStack->FuncName, std::string(30, 'M'));
}

TEST(Blocks, FindingAKeptLibraryBlockKeepsItsVariablesMarks) {
  LoadingLibrary = true;
  BlockRec* lib = FindOrCreateBlock("LibMod");
  LoadingLibrary = false;
  EXPECT_TRUE(lib->isExternal);
  lib->UCName = "LIBMOD";
  lib->Variable.push_back(std::make_unique<VariableRec>());
  lib->NVars = 1;
  lib->Var(1)->InUse = 3;

  FindOrCreateBlock("libmod");
  // Outside library loading a lookup leaves the variable's mark at 3. The same lookup with
  // LoadingLibrary set clears it to 0, so the flag must be right before the call.
  EXPECT_EQ(lib->Var(1)->InUse, 3);

  LoadingLibrary = true;
  FindOrCreateBlock("libmod");
  EXPECT_EQ(lib->Var(1)->InUse, 0);
}

}  // namespace
}  // namespace zol
