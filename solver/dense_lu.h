// LU factorisation of a dense square matrix of 80-bit reals, in place, with
// the threshold pivoting of the sparse LU: the end of a sparse factorisation
// where fill-in has made what is left of the matrix full.  The work is done
// in panels so that most of it runs in a kernel that keeps its sums in
// registers instead of loading and storing every entry at every step.
#pragma once

#include <cstddef>
#include <vector>

#include "core/types.h"

namespace zol {

struct DenseLU {
  int m = 0;
  // Column-major; after factorising, L (unit diagonal) lies below the
  // diagonal and U on and above it, row i being the row first at rowAt[i].
  std::vector<Extended> a;
  std::vector<int> rowAt;

  Extended& At(int i, int j) { return a[static_cast<std::size_t>(j) * m + i]; }
  Extended At(int i, int j) const { return a[static_cast<std::size_t>(j) * m + i]; }
};

// Factorises lu.a (m by m, rows numbered by where they start).  Column j
// prefers the row preferredRow[j] (-1: none) and then the rows with the
// smaller rowLength.  Returns the column that found no pivot, or -1;
// lastMagnitude gets the magnitude of the last pivot (or of the largest
// candidate of the column that found none).  Throws std::bad_alloc.
int FactoriseDense(DenseLU& lu, const std::vector<int>& preferredRow,
                   const std::vector<int>& rowLength, Extended& lastMagnitude);

}  // namespace zol
