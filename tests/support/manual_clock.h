// Clocks that a test moves by hand.
#pragma once

#include <cstdint>
#include <ctime>

#include "core/ticks.h"
#include "core/wall_clock.h"

namespace zol::test {

// A tick clock that reads a function of the test (both resolutions alike).
class FunctionTickClock : public TickClock {
 public:
  std::uint32_t (*read)() = nullptr;
  std::uint32_t Now() override { return read(); }
  std::uint32_t CoarseNow() override { return read(); }
};

// TickCount() reads now() from here on; the global reset before each test,
// or SetTickClock(nullptr), puts the steady clock back.
inline void UseTickFunction(std::uint32_t (*now)()) {
  static FunctionTickClock clock;
  clock.read = now;
  SetTickClock(&clock);
}

inline std::uint32_t ManualNow = 0;

// TickCount() reads ManualNow from now on, starting at start.
inline void UseManualClock(std::uint32_t start) {
  ManualNow = start;
  UseTickFunction([] { return ManualNow; });
}

// The date and time read a function of the test, as UseTickFunction.
inline void UseWallClockFunction(std::time_t (*now)()) {
  static struct : WallClock {
    std::time_t (*read)() = nullptr;
    std::time_t Now() override { return read(); }
  } clock;
  clock.read = now;
  SetWallClock(&clock);
}

}  // namespace zol::test
