/*
 * Checks that HiliteColor gives the table's colours for numbers 0 to 8, sampled at three places,
 * and one fallback colour outside them.
 */
#include "core/highlight_colors.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(HighlightColors, IndexOutsideTheTableCountsAsYellow) {
  EXPECT_EQ(HiliteColor(0), (RgbColor{255, 255, 255}));
  EXPECT_EQ(HiliteColor(3), (RgbColor{0, 255, 255}));
  EXPECT_EQ(HiliteColor(8), (RgbColor{206, 238, 255}));
  for (int outside : {-1, 9, 100}) EXPECT_EQ(HiliteColor(outside), (RgbColor{255, 255, 0}));
}

}  // namespace
}  // namespace zol
