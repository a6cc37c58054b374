// The Plot window keeps its coordinates as 16-bit numbers: wider results
// are clamped into that range.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/types.h"

namespace zol {

// v clamped to -32768 .. 32767.
inline SmallInt ClampedSmall(std::int64_t v) {
  return static_cast<SmallInt>(std::clamp<std::int64_t>(v, -32768, 32767));
}

}  // namespace zol
