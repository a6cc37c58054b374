// Builds a block's sparse structure straight from matrix entries, so tests and
// benchmarks can hand the solver a Jacobian without compiling equations.
#pragma once

#include <algorithm>
#include <vector>

#include "core/model.h"
#include "solver/sparse_structure.h"

namespace zol::test {

struct MatrixEntry {
  int row;
  int col;
  Extended value;
};

// Makes rows 1..n of block (the main block by default) hold the entries, each
// row belonging to an equation of its own chained into the block; the block's
// range becomes 1..n.  Returns the row equations, 1-based.
inline std::vector<EquationRec*> LoadMatrix(int n, const std::vector<MatrixEntry>& entries,
                                            BlockRec* block = nullptr) {
  if (!block) block = MainBlock;
  FreeSparseStructure(block);
  if (block->RowHead.empty()) AllocateSparseArrays(block);
  if (static_cast<int>(block->RowHead.size()) <= n) SizeSparseArrays(*block, n);
  std::vector<EquationRec*> rows(n + 1, nullptr);
  EquationRec** link = &block->FirstEqnHndl.Head();
  while (*link) link = &(*link)->NextEqn;
  for (int r = 1; r <= n; ++r) {
    rows[r] = new EquationRec;
    *link = rows[r];
    link = &rows[r]->NextEqn;
    block->LastEqnHndl = rows[r];
  }
  for (const auto& e : entries) AddSparseElement(*block, e.row, e.col, e.col, rows[e.row], e.value);
  block->NVarRefNo = static_cast<SmallInt>(n);
  block->NEqns = static_cast<SmallInt>(n);
  block->RowStart = 1;
  block->RowStop = static_cast<SmallInt>(n);
  block->N = n;
  return rows;
}

}  // namespace zol::test
