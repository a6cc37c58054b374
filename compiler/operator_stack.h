// The operator stack of the postfix conversion: at most 255 bytes, its bottom
// a blank.  A push beyond the last slot is refused with an error instead of
// writing past the stack.
#pragma once

#include <array>
#include <cstdint>

#include "compiler/code_arrays.h"
#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

class OperatorStack {
 public:
  static constexpr int Capacity = 255;

  OperatorStack() { entries_[0] = ' '; }

  // False, with ErrorState set, when all slots are taken.
  bool Push(std::uint8_t c) {
    if (depth_ >= Capacity) {
      ErrorState = ErrOperatorStackFull;
      return false;
    }
    entries_[depth_++] = c;
    return true;
  }
  std::uint8_t Top() const { return entries_[depth_ - 1]; }
  // The blank bottom entry is never popped.
  void Pop() {
    if (depth_ > 1) --depth_;
  }
  // Entries in use, the bottom included.
  int Depth() const { return depth_; }

 private:
  std::array<std::uint8_t, Capacity> entries_{};
  int depth_ = 1;
};

}  // namespace zol
