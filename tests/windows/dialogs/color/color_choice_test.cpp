// The custom colours as the colour dialog takes and gives them back.
#include "windows/dialogs/color/color_choice.h"

#include <gtest/gtest.h>

#include "core/custom_colors.h"

namespace zol {
namespace {

TEST(ColorChoice, CustomColorsRoundTrip) {
  auto colors = CustomColorValues();
  EXPECT_EQ(0x000000u, colors[0]);
  EXPECT_EQ(0xFF0000u, colors[1]);
  EXPECT_EQ(0x4080FFu, colors[15]);
  colors[2] = 0xCEFFFF;
  TakeCustomColors(colors);
  ASSERT_EQ(16u, CustomColors.size());
  EXPECT_EQ("ColorC=CEFFFF", CustomColors[2]);
  EXPECT_EQ("ColorP=4080FF", CustomColors[15]);
  EXPECT_EQ(colors, CustomColorValues());
  // A damaged entry reads as white.
  CustomColors[4] = "ColorE";
  EXPECT_EQ(0xFFFFFFu, CustomColorValues()[4]);
  // Without a dialog nothing is chosen.
  EXPECT_FALSE(ColorChoosers().Get().ChooseColor(0).has_value());
}

}  // namespace
}  // namespace zol
