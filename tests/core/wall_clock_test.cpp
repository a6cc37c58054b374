#include "core/wall_clock.h"

#include <gtest/gtest.h>

#include <clocale>

#include "tests/support/manual_clock.h"

namespace zol {
namespace {

// 5 March 2024, 14:07:09 in the local time zone.
std::time_t FixedClock() {
  std::tm local{};
  local.tm_year = 124;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 14;
  local.tm_min = 7;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// What the locale writes in UTF-8 becomes program text: here an accented
// word of the format stands in for a locale's month or day-time name.
TEST(WallClock, TextIsProgramText) {
  std::setlocale(LC_TIME, "C");
  test::UseWallClockFunction(FixedClock);
  EXPECT_EQ("\xE9t\xE9 14:07:09", WallClockText("\xC3\xA9t\xC3\xA9 %X"));
}

}  // namespace
}  // namespace zol
