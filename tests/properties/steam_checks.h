// What the tests of the steam routines share: the letter of an indicator
// code in messages, and how far a value lies from the one wanted.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/types.h"

namespace zol::test {

inline const char* Label(std::int32_t code) {
  static constexpr const char* labels[] = {"", "T", "P", "h", "u", "s", "v", "x"};
  return labels[code];
}

inline Extended Relative(Extended got, Extended want) { return std::fabs(got / want - 1); }

}  // namespace zol::test
