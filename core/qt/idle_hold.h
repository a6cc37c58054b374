// Idle processing belongs to the main event loop alone.  While an IdleHold
// lives (a calculation command runs, or a calculation lets waiting input
// through) the idle pass waits, so that it cannot clear CalcInProgress or
// change the menus under a running calculation.  The outermost hold also
// notes when the main loop was left, which the calculation's own passes of
// the event loop time themselves from.
#pragma once

#include <cstdint>

namespace zol {

class IdleHold {
 public:
  IdleHold();
  ~IdleHold();
  IdleHold(const IdleHold&) = delete;
  IdleHold& operator=(const IdleHold&) = delete;
};

// No IdleHold lives.
bool IdleAllowed();

// Milliseconds of the coarse monotonic clock.
std::int64_t CoarseMs();

// When the outermost hold began (CoarseMs): the main event loop had just let
// the waiting input through, so a calculation's first pass of the event loop
// and its first stop poll can wait their intervals from there.
std::int64_t MainLoopLeftMs();

}  // namespace zol
