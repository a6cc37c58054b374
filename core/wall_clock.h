// The wall clock: the date and time of day that DATE$ and TIME$ read.  Tests
// may replace it, as they replace the tick clock (core/ticks.h).
#pragma once

#include <ctime>
#include <string>

namespace zol {

// Seconds since the epoch, from the system clock or the replacement.
std::time_t WallClockNow();

// Replaces the clock (nullptr: the system clock again); reset with the rest
// of the global state.
void SetWallClockSource(std::time_t (*source)());

// The wall clock's local time written with a strftime format, in the
// LC_TIME locale, as program text (code page 1252).
std::string WallClockText(const char* format);

}  // namespace zol
