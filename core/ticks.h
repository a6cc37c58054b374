// The tick count: milliseconds of a steady clock, wrapping at 2^32 like the
// system's.
#pragma once

#include <cstdint>

namespace zol {

// Where the ticks come from: the steady clock unless another clock is
// registered (tests move time by hand with one).
class TickClock {
 public:
  virtual ~TickClock() = default;
  virtual std::uint32_t Now();
  // The same milliseconds from the kernel's coarse clock (a few ms of
  // resolution), for gates read on every evaluation.
  virtual std::uint32_t CoarseNow();
};

// Registers clock (not owned; nullptr: the steady clock again); reset with
// the rest of the global state.
void SetTickClock(TickClock* clock);

std::uint32_t TickCount();
std::uint32_t CoarseTickCount();

}  // namespace zol
