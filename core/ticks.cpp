#include "core/ticks.h"

#include <time.h>

#include <chrono>

#include "core/global_reset.h"

namespace zol {

namespace {
std::uint32_t (*tick_source)() = nullptr;

void ResetTickSource() { tick_source = nullptr; }
ZOL_RESET_HOOK(ResetTickSource)
}  // namespace

std::uint32_t TickCount() {
  if (tick_source) return tick_source();
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::uint32_t CoarseTickCount() {
  if (tick_source) return tick_source();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

void SetTickCountSource(std::uint32_t (*source)()) { tick_source = source; }

}  // namespace zol
