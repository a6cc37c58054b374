// The symbolic side of factorising a solver block's Jacobian: where each
// element of CurrentBlock's structure over RowStart..RowStop goes in
// compressed columns, and the fill-reducing order of the columns.  The
// Newton iterations of one block factorise matrices of one pattern, so an
// analysis is kept per block and row range and used again as long as the
// structure is element for element the one it was made from; it also keeps
// the memory of the block's factors from one factorisation to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model.h"
#include "solver/lu_factors.h"

namespace zol {

struct SparseAnalysis {
  // Rows and columns are numbered 0..n-1 from RowStart.
  int n = 0;
  // The elements of the range's rows whose column lies in the range, rows in
  // order and each in its list order, with the Col each had.
  std::vector<SparseMatrixRecordType*> elements;
  std::vector<std::int32_t> elementCol;
  // Where elements[k] goes in the compressed columns.
  std::vector<int> slot;
  // The pattern in compressed columns (rows of column j: rowIndex[colStart[j]]
  // .. rowIndex[colStart[j+1] - 1]).
  std::vector<int> colStart, rowIndex;
  // The columns in the order to factorise them.
  std::vector<int> columnOrder;
  // Each row's number of elements, for the choice among pivot candidates.
  std::vector<int> rowLength;
  // The last factors: their memory serves the next factorisation.
  LUFactors factors;
};

// The analysis of CurrentBlock's range: the kept one when the structure is
// unchanged, else a new one.  nullptr when memory ran out (ErrorState 75).
SparseAnalysis* AnalyseCurrentBlock();

// Drops the analyses kept for the block (every block with nullptr); called
// whenever its structure is freed.
void ForgetSparseAnalyses(const BlockRec* block);

// Analyses made since the last reset (tests and benchmarks watch the reuse).
extern long SparseAnalysesMade;

}  // namespace zol
