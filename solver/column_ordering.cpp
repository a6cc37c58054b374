#include "solver/column_ordering.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>
#include <numeric>

namespace zol {

std::vector<int> FillReducingColumnOrder(const std::vector<int>& colStart,
                                         const std::vector<int>& rowIndex) {
  const int n = static_cast<int>(colStart.size()) - 1;
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  if (n < 3) return order;

  // The ordering reads the pattern only; the values are placeholders.
  std::vector<char> values(rowIndex.size(), 1);
  const Eigen::Map<const Eigen::SparseMatrix<char, Eigen::ColMajor, int>> pattern(
      n, n, static_cast<int>(rowIndex.size()), colStart.data(), rowIndex.data(), values.data());
  Eigen::COLAMDOrdering<int>::PermutationType position;
  Eigen::COLAMDOrdering<int>()(pattern, position);

  // position maps a column to its place in the order; a result that is not a
  // permutation (the ordering gave up) leaves the natural order.
  std::vector<int> byPlace(n, -1);
  for (int col = 0; col < n; ++col) {
    const int place = position.indices()(col);
    if (place < 0 || place >= n || byPlace[place] != -1) return order;
    byPlace[place] = col;
  }
  return byPlace;
}

}  // namespace zol
