// A fill-reducing order for the columns of a sparse square matrix, chosen
// from its pattern alone (column approximate minimum degree): factorising the
// columns in this order, with rows picked by any pivoting, keeps the factors
// close to as sparse as the pattern allows.
#pragma once

#include <vector>

namespace zol {

// The pattern in compressed columns: the rows (0-based) of column j are
// rowIndex[colStart[j]] .. rowIndex[colStart[j+1] - 1]; n = colStart.size() - 1.
// Returns the columns in the order to factorise them.  Throws std::bad_alloc
// when memory runs out.
std::vector<int> FillReducingColumnOrder(const std::vector<int>& colStart,
                                         const std::vector<int>& rowIndex);

}  // namespace zol
