// The tick count: milliseconds of a steady clock, wrapping at 2^32 like the
// system's.  Tests may replace the clock.
#pragma once

#include <cstdint>

namespace zol {

std::uint32_t TickCount();

// Replaces the clock (nullptr: the steady clock again); reset with the rest
// of the global state.
// The same milliseconds from the kernel's coarse clock (a few ms of
// resolution), for gates read on every evaluation; the replaced clock when
// tests set one.
std::uint32_t CoarseTickCount();

void SetTickCountSource(std::uint32_t (*source)());

}  // namespace zol
