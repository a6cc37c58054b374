#include "core/qt/idle_hold.h"

#include <time.h>

#include "core/global_reset.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"

namespace zol {

static int IdleHolds = 0;
static std::int64_t MainLoopLeft = 0;

static void ResetIdleHolds() {
  IdleHolds = 0;
  MainLoopLeft = 0;
}
ZOL_RESET_HOOK(ResetIdleHolds)

IdleHold::IdleHold() {
  if (IdleHolds++ == 0) {
    MainLoopLeft = CoarseMs();
    LastInterruptPoll = TickCount();
  }
}

IdleHold::~IdleHold() { --IdleHolds; }

bool IdleAllowed() { return IdleHolds <= 0; }

// The solver asks once per Jacobian element, and this clock reads in a
// fraction of the exact one's time; its grain of a few milliseconds is
// nothing against the intervals it times.
std::int64_t CoarseMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::int64_t MainLoopLeftMs() { return MainLoopLeft; }

}  // namespace zol
