// The value lists of the external-procedure interface: the inputs and the
// outputs of a call, each a chain of nodes holding one 64-bit real.
#pragma once

#include <cstdint>

namespace zol {

struct ExtValueNode {
  double Value = 0;
  ExtValueNode* Next = nullptr;
};

// The number of nodes of a list (0 for none).
inline std::int32_t CountListNodes(const ExtValueNode* list) {
  std::int32_t count = 0;
  for (; list; list = list->Next) ++count;
  return count;
}

}  // namespace zol
