// A block's sparse structure: the nonzeros of its equations' incidence, which
// later carry the Jacobian values and the LU factors.  Each element sits in
// two singly linked lists, its row's (from RowHead) and its column's (from
// ColHead); rows and columns count from 1.  The permutations and the list
// rebuild work on CurrentBlock over its RowStart..RowStop.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model.h"

namespace zol {

// A new element at the head of its row list and of its column list; the
// arrays grow when its row or column lies beyond them.
SparseMatrixRecordType* AddSparseElement(BlockRec& block, std::int32_t row, std::int32_t col,
                                         std::int32_t varNo, EquationRec* eqn, Extended value = 0);

// Frees every element of the block's structure and clears the row and column
// heads; with nullptr, does so for every block that has the arrays and makes
// the main block current.
void FreeSparseStructure(BlockRec* block);

// New row (column) i is old row (column) p[i] for i in RowStart..RowStop; the
// elements are renumbered.  p is 1-based.
void PermuteRows(const std::vector<std::int32_t>& p);
void PermuteColumns(const std::vector<std::int32_t>& p);
void PermuteRowsAndColumns(const std::vector<std::int32_t>& p);

// Rebuilds the column lists from the rows RowStart..RowStop, then the row lists
// from the columns, so that each row lists its elements by ascending column and
// each column by ascending row.
void RebuildColumnLists();

}  // namespace zol
