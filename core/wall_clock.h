// The wall clock: the date and time of day that DATE$ and TIME$ read.
#pragma once

#include <ctime>
#include <string>

namespace zol {

// Where the date and time come from: the system clock unless another clock
// is registered (tests fix the time with one).
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since the epoch.
  virtual std::time_t Now() { return std::time(nullptr); }
};

// Registers clock (not owned; nullptr: the system clock again); reset with
// the rest of the global state.
void SetWallClock(WallClock* clock);

std::time_t WallClockNow();

// The wall clock's local time written with a strftime format, in the
// LC_TIME locale, as program text (code page 1252).
std::string WallClockText(const char* format);

}  // namespace zol
