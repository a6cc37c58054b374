// The user's request to stop a long calculation (Esc or the progress
// window's Abort button).  The calculations poll often; the poll itself looks
// at the user's input at most every 250 ms, so they pay almost nothing for it.
#pragma once

#include <cstdint>

namespace zol {

// Set when the user asked to stop; the drivers clear it when a calculation starts.
extern bool InterruptRequested;
// Tick count of the last poll that looked at the input.
extern std::uint32_t LastInterruptPoll;
// The busy cursor alternates between the hour-glass and the program's own
// busy cursor: the tick count of the last change, and whether the latter shows.
extern std::uint32_t CursorSwitchTime;
extern bool CursorPhase;

// Looks for a stop request (at most every 250 ms) and turns a pending one
// into ErrorState 58.
void PollUserInterrupt();
// When a stop was requested: ErrorState 58 and the current block forgets its
// last equation.
void CheckStopRequest();

}  // namespace zol
