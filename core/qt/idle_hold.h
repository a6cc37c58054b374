// Idle processing belongs to the main event loop alone.  While an IdleHold
// lives (a calculation command runs, or a calculation lets waiting input
// through) the idle pass waits, so that it cannot clear CalcInProgress or
// change the menus under a running calculation.
#pragma once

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

}  // namespace zol
