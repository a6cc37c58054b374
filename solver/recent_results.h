// The last few results of a pure function of one extended real, kept by
// their arguments.  A solver block's Jacobian evaluates a row's equation once
// for each of its unknowns with only that one moved, so most calls in it
// repeat an argument of the calls just before.  The function's result
// depends on its argument alone, so a kept result is the one it would give
// again, bit for bit, and never goes stale.
#pragma once

#include <cstddef>
#include <limits>

#include "core/types.h"

namespace zol {

template <std::size_t Size>
class RecentResults {
 public:
  RecentResults() {
    for (Extended& x : arguments_) x = std::numeric_limits<Extended>::quiet_NaN();
  }

  // The result kept for argument x; false when none is (NaN never is).
  bool Find(Extended x, Extended& result) const {
    for (std::size_t k = 0; k < Size; ++k) {
      if (arguments_[k] == x) {
        result = results_[k];
        return true;
      }
    }
    return false;
  }

  // Keeps the result in place of the oldest one.
  void Keep(Extended x, Extended result) {
    arguments_[next_] = x;
    results_[next_] = result;
    next_ = (next_ + 1) % Size;
  }

 private:
  Extended arguments_[Size] = {};
  Extended results_[Size] = {};
  std::size_t next_ = 0;
};

}  // namespace zol
