#include "core/user_interrupt.h"

#include <cstdlib>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/progress_window.h"
#include "core/ticks.h"
#include "core/user_interface.h"

namespace zol {

bool InterruptRequested = false;
std::uint32_t LastInterruptPoll = 0;
std::uint32_t CursorSwitchTime = 0;
bool CursorPhase = false;

namespace {

constexpr std::int64_t PollIntervalMs = 250;
constexpr std::uint32_t BusyCursorAfterMs = 5000;  // hour-glass, then the busy cursor
constexpr std::uint32_t HourGlassAfterMs = 1000;   // busy cursor, then the hour-glass

void ResetInterrupt() {
  InterruptRequested = false;
  LastInterruptPoll = CursorSwitchTime = 0;
  CursorPhase = false;
}
ZOL_RESET_HOOK(ResetInterrupt)

// Alternates the busy cursor so that a long calculation visibly lives.
void CycleBusyCursor(std::uint32_t now) {
  if (CursorPhase && now - CursorSwitchTime > HourGlassAfterMs) {
    UI().SetCalcCursor(CalcCursor::HourGlass);
    CursorPhase = false;
    CursorSwitchTime = now;
  } else if (!CursorPhase && now - CursorSwitchTime > BusyCursorAfterMs) {
    UI().SetCalcCursor(CalcCursor::Busy);
    CursorPhase = true;
    CursorSwitchTime = now;
  }
}

}  // namespace

void PollUserInterrupt() {
  // Read on every evaluation of an equation: the coarse clock is several
  // times cheaper and fine enough for the poll interval.
  const std::uint32_t now = CoarseTickCount();
  const std::int64_t since =
      std::llabs(static_cast<std::int64_t>(now) - static_cast<std::int64_t>(LastInterruptPoll));
  if (since < PollIntervalMs || UI().StartupCursorShown()) return;
  if (UI().PollInterrupt()) InterruptRequested = true;
  if (!AnimationRunning) CycleBusyCursor(now);
  CheckStopRequest();
  LastInterruptPoll = TickCount();
}

void CheckStopRequest() {
  if (!InterruptRequested) return;
  ErrorState = ErrUserCancelled;
  if (CurrentBlock != nullptr) CurrentBlock->LastEqnHndl = nullptr;
}

}  // namespace zol
