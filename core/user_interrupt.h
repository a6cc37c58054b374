// The user's request to stop a long calculation (Esc or the progress
// window's Abort button).  First cut: polls the user interface on every call;
// the throttle and the cursor cycling come with the progress window.
#pragma once

namespace zol {

// Set when the user asked to stop; the drivers clear it when a calculation starts.
extern bool InterruptRequested;

// Looks for a stop request and turns a pending one into ErrorState 58.
void PollUserInterrupt();
// When a stop was requested: ErrorState 58 and the current block forgets its
// last equation.
void CheckStopRequest();

}  // namespace zol
