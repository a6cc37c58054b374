/*
 * Checks numbered colours inside and just outside the palette, where black comes back, and greys
 * mixed from the three channels.
 */
#include <gtest/gtest.h>

#include "core/palette.h"

namespace zol {
namespace {

TEST(Palette, NumbersAndGreys) {
  const struct {
    int colorNo;
    RgbColor rgb;
  } cases[] = {
      {0, {0, 0, 0}},      {17, {0, 0, 0}},      {-1, {0, 0, 0}},       {1, {0, 0, 255}},
      {13, {0, 128, 128}}, {15, {255, 128, 64}}, {16, {255, 255, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorNoToRGB(c.colorNo), c.rgb) << c.colorNo;

  // The greys fit weights 0.3, 0.6 and 0.1: the next mix gives 76.5 + 76.8 + 6.4 = 159.7.
  EXPECT_EQ(ColorToGray({0, 255, 0}), (RgbColor{153, 153, 153}));
  EXPECT_EQ(ColorToGray({255, 128, 64}), (RgbColor{160, 160, 160}));  // 159.7 rounded
  EXPECT_EQ(ColorToGray({255, 255, 255}), (RgbColor{255, 255, 255}));
  EXPECT_EQ(ColorToGray({255, 0, 0}), (RgbColor{76, 76, 76}));  // 76.5, half to even
}

}  // namespace
}  // namespace zol
