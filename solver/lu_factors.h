// The factors of a solver block's Jacobian, P A Q = L U, as the sparse LU
// makes and uses them.  Rows and columns are numbered 0..n-1 from RowStart:
// step k factorised column columnOrder[k] (of the block's analysis) and took
// its pivot from row stepRow[k].  From step tailStart on the factors are
// dense (tail); before it, and for the rows before tailStart in every
// column, they are sparse.
#pragma once

#include <vector>

#include "core/types.h"
#include "solver/dense_lu.h"

namespace zol {

struct LUFactors {
  // Column k of L below the pivot (k < tailStart): its rows (local row
  // numbers while factorising, steps once done) and the multipliers.
  std::vector<int> lowerStart, lowerRow;
  std::vector<Extended> lowerValue;
  // Column k of U above the pivot, rows before tailStart: their steps and
  // the entries.
  std::vector<int> upperStart, upperStep;
  std::vector<Extended> upperValue;
  std::vector<Extended> pivot;
  std::vector<int> rowStep, stepRow;  // rowStep -1: not pivoted yet
  int tailStart = 0;
  DenseLU tail;

  // Empties the factors for a matrix of n rows, keeping the memory.
  void Clear(int n) {
    lowerStart.assign(1, 0);
    upperStart.assign(1, 0);
    lowerRow.clear();
    lowerValue.clear();
    upperStep.clear();
    upperValue.clear();
    pivot.assign(n, 0);
    rowStep.assign(n, -1);
    stepRow.assign(n, 0);
    tailStart = n;
    tail.m = 0;
    tail.a.clear();
  }
};

}  // namespace zol
