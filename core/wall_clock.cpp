#include "core/wall_clock.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "platform/codepage.h"

namespace zol {

namespace {
HandlerSlot<WallClock> WallClockSlot;

void ResetWallClock() { WallClockSlot.Set(nullptr); }
ZOL_RESET_HOOK(ResetWallClock)
}  // namespace

void SetWallClock(WallClock* clock) { WallClockSlot.Set(clock); }

std::time_t WallClockNow() { return WallClockSlot.Get().Now(); }

std::string WallClockText(const char* format) {
  const std::time_t now = WallClockNow();
  std::tm local{};
  localtime_r(&now, &local);
  char text[128] = {};
  std::strftime(text, sizeof text, format, &local);
  // A locale's own words (month names, AM and PM) come in its UTF-8.
  return Utf8ToCp1252(text);
}

}  // namespace zol
