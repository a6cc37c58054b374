#include "solver/sparse_structure.h"

#include <algorithm>

#include "core/global_reset.h"
#include "core/memory.h"
#include "solver/sparse_analysis.h"

namespace zol {

SparseMatrixRecordType* AddSparseElement(BlockRec& block, std::int32_t row, std::int32_t col,
                                         std::int32_t varNo, EquationRec* eqn, Extended value) {
  // The structure grows to take elements placed by hand beyond the last blocking.
  const int reach = std::max(row, col);
  if (reach >= static_cast<int>(block.RowHead.size())) SizeSparseArrays(block, reach);
  SparseMatrixRecordType* element = block.SparseElements.Take();
  element->Row = row;
  element->Col = col;
  element->Value = value;
  element->VarNo = varNo;
  element->EqnHndl = eqn;
  element->RowNext = block.RowHead[row];
  block.RowHead[row] = element;
  element->ColNext = block.ColHead[col];
  block.ColHead[col] = element;
  return element;
}

namespace {

void FreeBlockStructure(BlockRec& block) {
  if (block.RowHead.empty()) return;
  block.SparseElements.GiveAll();
  std::fill(block.RowHead.begin(), block.RowHead.end(), nullptr);
  std::fill(block.ColHead.begin(), block.ColHead.end(), nullptr);
}

// Runs before the model records are deleted, so no element outlives its block.
void FreeAllStructures() {
  for (BlockRec* block : BlockList) FreeBlockStructure(*block);
}
ZOL_RESET_HOOK_ORDERED(FreeAllStructures, -20)

// Reorders the list heads of one direction and renumbers the elements.
void PermuteHeads(std::vector<SparseMatrixRecordType*>& heads, const std::vector<std::int32_t>& p,
                  bool rows) {
  const int first = CurrentBlock->RowStart;
  const int last = CurrentBlock->RowStop;
  // Kept between calls: the blocking of every solve permutes.
  static std::vector<SparseMatrixRecordType*> moved;
  if (!AllocateWorkArray(moved, last + 1)) return;
  for (int i = first; i <= last; ++i) moved[i] = heads[p[i]];
  for (int i = first; i <= last; ++i) {
    heads[i] = moved[i];
    if (rows) {
      for (auto* e = heads[i]; e; e = e->RowNext) e->Row = i;
    } else {
      for (auto* e = heads[i]; e; e = e->ColNext) e->Col = i;
    }
  }
}

}  // namespace

void FreeSparseStructure(BlockRec* block) {
  ForgetSparseAnalyses(block);
  if (block) {
    FreeBlockStructure(*block);
    return;
  }
  FreeAllStructures();
  CurrentBlock = MainBlock;
}

void PermuteRows(const std::vector<std::int32_t>& p) {
  PermuteHeads(CurrentBlock->RowHead, p, true);
}

void PermuteColumns(const std::vector<std::int32_t>& p) {
  PermuteHeads(CurrentBlock->ColHead, p, false);
}

void PermuteRowsAndColumns(const std::vector<std::int32_t>& p) {
  PermuteRows(p);
  PermuteColumns(p);
}

void RebuildColumnLists() {
  BlockRec& block = *CurrentBlock;
  const int first = block.RowStart;
  const int last = block.RowStop;
  auto inRange = [&](int k) { return k >= first && k <= last; };
  // Elements whose column lies outside the range keep their column list; they
  // are put back into their rows at the end.
  static std::vector<SparseMatrixRecordType*> outside;
  outside.clear();
  for (int c = first; c <= last; ++c) block.ColHead[c] = nullptr;
  // Pushing rows from the last to the first leaves each column ascending by row.
  for (int r = last; r >= first; --r) {
    for (auto* e = block.RowHead[r]; e; e = e->RowNext) {
      if (inRange(e->Col)) {
        e->ColNext = block.ColHead[e->Col];
        block.ColHead[e->Col] = e;
      } else {
        outside.push_back(e);
      }
    }
  }
  for (int r = first; r <= last; ++r) block.RowHead[r] = nullptr;
  for (int c = last; c >= first; --c) {
    for (auto* e = block.ColHead[c]; e; e = e->ColNext) {
      e->RowNext = block.RowHead[e->Row];
      block.RowHead[e->Row] = e;
    }
  }
  for (auto* e : outside) {
    SparseMatrixRecordType** link = &block.RowHead[e->Row];
    while (*link && (*link)->Col < e->Col) link = &(*link)->RowNext;
    e->RowNext = *link;
    *link = e;
  }
}

}  // namespace zol
