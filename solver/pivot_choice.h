// Threshold pivoting, the rule both the sparse and the dense factorisation
// follow: a pivot must be at least 0.1 of the largest entry left in its
// column (and above 1E-20).  Among those rows, the row the blocking assigned
// to the column's variable comes first, then the row with the fewest
// elements, so that little fill-in follows; then the larger entry.
#pragma once

#include <algorithm>

#include "core/types.h"

namespace zol {

constexpr Extended SmallestPivot = 1E-20L;
constexpr Extended PivotThreshold = 0.1L;

class PivotChoice {
 public:
  // largest: the largest magnitude among the candidates, above SmallestPivot.
  explicit PivotChoice(Extended largest)
      : least_(std::max(PivotThreshold * largest, SmallestPivot)) {}

  bool Acceptable(Extended magnitude) const {
    return magnitude >= least_ && magnitude > SmallestPivot;
  }

  void Consider(int row, Extended magnitude, int rowLength) {
    if (!Acceptable(magnitude)) return;
    if (row_ < 0 || rowLength < length_ || (rowLength == length_ && magnitude > magnitude_)) {
      row_ = row;
      length_ = rowLength;
      magnitude_ = magnitude;
    }
  }

  int Row() const { return row_; }

 private:
  Extended least_;
  int row_ = -1;
  int length_ = 0;
  Extended magnitude_ = 0;
};

}  // namespace zol
