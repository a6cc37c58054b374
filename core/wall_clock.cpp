#include "core/wall_clock.h"

#include "core/global_reset.h"
#include "platform/codepage.h"

namespace zol {

namespace {
std::time_t (*wall_clock_source)() = nullptr;

void ResetWallClockSource() { wall_clock_source = nullptr; }
ZOL_RESET_HOOK(ResetWallClockSource)
}  // namespace

std::time_t WallClockNow() { return wall_clock_source ? wall_clock_source() : std::time(nullptr); }

void SetWallClockSource(std::time_t (*source)()) { wall_clock_source = source; }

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
