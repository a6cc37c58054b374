/*
 * Reads millisecond ticks from whichever clock is registered; the count wraps after about 49.7
 * days, so an interval has to be taken by unsigned subtraction.
 */
#include "core/ticks.h"

#include <time.h>

#include <chrono>

#include "core/global_reset.h"
#include "core/handler_slot.h"

namespace zol {

std::uint32_t TickClock::Now() {
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::uint32_t TickClock::CoarseNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  // Both terms are widened to 64 bits and cut to 32 only after the sum: 5 s and 250,000,000 ns
  // give 5250.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

namespace {
HandlerSlot<TickClock> Clock;

void ResetTickClock() { Clock.Set(nullptr); }
ZOL_RESET_HOOK(ResetTickClock)
}  // namespace

void SetTickClock(TickClock* clock) { Clock.Set(clock); }

std::uint32_t TickCount() { return Clock.Get().Now(); }
std::uint32_t CoarseTickCount() { return Clock.Get().CoarseNow(); }

}  // namespace zol
