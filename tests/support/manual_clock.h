// A tick clock that a test moves by hand.
#pragma once

#include <cstdint>

#include "core/ticks.h"

namespace zol::test {

inline std::uint32_t ManualNow = 0;

// TickCount() reads ManualNow from now on, starting at start; the global
// reset before each test puts the real clock back.
inline void UseManualClock(std::uint32_t start) {
  ManualNow = start;
  SetTickCountSource([] { return ManualNow; });
}

}  // namespace zol::test
