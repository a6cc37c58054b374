/*
 * Frees compiled equations and whole program blocks. Chains are emptied from the head through
 * FreeEquationRecord, which gives up what an equation owns before the record itself.
 * ClearCompiledModel empties blocks but keeps their variables, while DisposeBlocks removes the
 * blocks behind entry 0 and renumbers the rest.
 */
#include "core/model_disposal.h"

#include <algorithm>
#include <cstdlib>

#include "core/equation_arena.h"
#include "core/integral_term.h"
#include "core/memory.h"
#include "core/model_status.h"
#include "core/property_caches.h"
#include "core/routine_disposal.h"
#include "core/warning_list.h"
#include "core/windows/equations_window.h"
#include "core/windows/solution_window.h"

namespace zol {

void DisposeLoopInfo(EquationRec& eqn) {
  LoopEqnRec* info = eqn.LoopEqnInfo.get();
  if (!info) return;
  if (info->LoopEqnHndl) info->LoopEqnHndl->NextEqn = nullptr;
  eqn.LoopEqnInfo.reset();  // with its equation and its index list
}

void FreeEquationRecord(EquationRec* record) {
  // The smaller of NPtrs and the list's size ends the loop: with NPtrs 3 and two entries, only 0
  // and 1 are freed.
  for (int i = 0; i < record->NPtrs && i < static_cast<int>(record->EPtrs.size()); ++i)
    std::free(record->EPtrs[i]);
  DisposeLoopInfo(*record);
  FreeIntegralTerms(record->FirstIntegral);
  // CurrentEquation would otherwise point at freed memory.
  if (CurrentEquation == record) CurrentEquation = nullptr;
  // With its IF branches, property objects and lists of calls and sums.
  DestroyEquationRecord(record);
}

void DisposeEquation(EquationRec*& eqn) {
  if (!eqn) return;
  EquationRec* record = eqn;
  // The head moves on first, because NextEqn cannot be read once the record is freed.
  eqn = record->NextEqn;
  FreeEquationRecord(record);
}

void DisposeEquationChain(EquationRec*& first) {
  while (first) DisposeEquation(first);
}

void DropLeftoverReusableEquations() {
  for (const BlockRec* block : BlockList) {
    if (block->FirstEqnHndl == ReusableEquations) {
      ReusableEquations = nullptr;  // still the block's own chain
      return;
    }
  }
  DisposeEquationChain(ReusableEquations);
}

void ClearCompiledModel(std::int32_t mode) {
  if (mode == 1) {
    DisposeUserFunctions();
    WindowOf<SolutionWindow>().Hide();
    WindowOf<EquationsWindow>().HideSolution();
  }
  InvalidatePropertyCaches();
  ForgetWarningEquations();
  // Must come before the loop below: it compares ReusableEquations with each FirstEqnHndl, and
  // once those are null a shared chain would be freed twice.
  DropLeftoverReusableEquations();
  for (BlockRec* block : BlockList) {
    if (!block || (block->isExternal && !UnloadLibraries)) continue;
    DisposeEquationChain(block->FirstEqnHndl);
    block->LastEqnHndl = nullptr;
    for (int n = 1; n <= block->NVars; ++n) {
      VariableRec& v = *block->Variable[n];
      v.InUse = 0;
      v.ArrayNo = NoArrayNo;
      v.CommonVarNo = 0;
      // Units that were not set automatically stay.
      if (v.AutoSetUnits) {
        v.AutoSetUnits = false;
        v.Units.clear();
      }
    }
    for (int i = 1; i <= MaxBlockArgs; ++i) block->CopyBInsOuts[i] = UnsetValue;
  }
  ModelCompiled = false;
}

void DisposeBlockVariables(BlockRec& block) {
  block.Variable.resize(1);  // entry 0 is unused
  block.NVars = 0;
  block.NAlphaVar = 0;
  block.NVarRefNo = 0;
  std::fill(block.VarNameHash.begin(), block.VarNameHash.end(), 0);
  std::fill(block.VarNameFreeHint.begin(), block.VarNameFreeHint.end(), 0);
  block.VarNameSlotCache.Clear();
}

void DisposeBlock(size_t index) {
  if (CurrentBlock == BlockList[index]) CurrentBlock = MainBlock;
  BlockList.erase(index);  // the block owns its variables, equations and lists
}

void DisposeBlocks() {
  // Counting down keeps the positions still to visit unmoved by an erase; with three blocks it
  // takes 2, then 1, and never the entry 0.
  for (size_t i = BlockList.size(); i-- > 1;) {
    BlockRec* block = BlockList[i];
    if (block && block->isExternal && !UnloadLibraries) {
      block->inUse = false;
      continue;
    }
    DisposeBlock(i);
  }
  // Positions in BlockList are the blocks' tags.
  for (size_t i = 0; i < BlockList.size(); ++i)
    if (BlockList[i]) BlockList[i]->Tag = static_cast<SmallInt>(i);
  if (MainBlock) {
    MainBlock->StartPos = 0;
    MainBlock->VarInfoEqnList.clear();
  }
}

}  // namespace zol
