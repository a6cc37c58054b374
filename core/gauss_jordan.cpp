/*
 * Solves a dense linear system in place by Gauss-Jordan elimination, turning the matrix into its
 * inverse along the way. Each pass picks the largest unused element, swaps it onto the diagonal,
 * scales its row and clears its column; the recorded swaps are undone at the end.
 */
#include "core/gauss_jordan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

FitMatrix ZeroFitMatrix(int n) {
  return FitMatrix(static_cast<size_t>(n), std::vector<Extended>(static_cast<size_t>(n), 0));
}

bool GaussJordan(int kind, FitMatrix& a, int n, std::vector<Extended> b, std::vector<Extended>& x) {
  std::vector<bool> used(static_cast<size_t>(n), false);
  std::vector<std::pair<int, int>> swaps;  // (row, column) of each pass
  for (int pass = 0; pass < n; ++pass) {
    int r = 0, c = 0;
    Extended best = 0;
    for (int i = 0; i < n; ++i) {
      if (used[i]) continue;
      for (int j = 0; j < n; ++j) {
        if (used[j]) continue;
        if (std::fabs(a[i][j]) >= best) {
          best = std::fabs(a[i][j]);
          r = i;
          c = j;
        }
      }
    }
    // One flag serves row and column alike, because the swap below moves the pivot row to index c.
    used[c] = true;
    if (r != c) {
      std::swap(a[r], a[c]);
      std::swap(b[r], b[c]);
    }
    swaps.emplace_back(r, c);
    if (a[c][c] == 0) {
      ErrorState = ErrSingularity;
      return false;
    }
    const Extended p = 1 / a[c][c];
    // Storing 1 before the scaling leaves the reciprocal here: a pivot of 4 ends as 0.25.
    a[c][c] = 1;
    for (int j = 0; j < n; ++j) a[c][j] *= p;
    b[c] *= p;
    for (int i = 0; i < n; ++i) {
      if (i == c) continue;
      const Extended d = a[i][c];
      a[i][c] = 0;
      for (int j = 0; j < n; ++j) a[i][j] -= a[c][j] * d;
      b[i] -= b[c] * d;
    }
  }
  // Row swaps of the input come out as column swaps of its inverse, so they are undone last to
  // first; b already stands in solution order.
  for (int k = n - 1; k >= 0; --k) {
    const auto [r, c] = swaps[k];
    if (r == c) continue;
    for (int i = 0; i < n; ++i) std::swap(a[i][r], a[i][c]);
  }
  x.resize(std::max<size_t>(x.size(), static_cast<size_t>(n)));
  for (int i = 0; i < n; ++i) x[i] = b[i];
  if (kind == ExponentialFitKind || kind == PowerFitKind) x[0] = std::exp(x[0]);
  return true;
}

}  // namespace zol
