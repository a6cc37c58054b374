/*
 * Checks how font numbers turn into face names and pixel heights, and how style bits turn into
 * flags and back. Heights also depend on ScreenPPI, which one test changes halfway.
 */
#include <gtest/gtest.h>

#include "core/equation_fonts.h"
#include "core/font_numbers.h"

namespace zol {
namespace {

TEST(FontNumbers, FaceNamesLeaveUnknownNumbersToTheCaller) {
  const struct {
    int fontNo;
    const char* face;
  } cases[] = {
      {0, "Arial"},         {2, "Times New Roman"}, {4, "Symbol"},   {5, "Century SchoolBk"},
      {7, "MS Sans Serif"}, {8, "Symbol"},          {9, "caller's"}, {-1, "caller's"}};
  for (const auto& c : cases) {
    std::string name = "caller's";
    // The name is passed in already filled, because numbers 9 and -1 must leave it untouched.
    FontNoToName(c.fontNo, name);
    EXPECT_EQ(name, c.face) << c.fontNo;
  }
}

TEST(FontNumbers, SizeNumbersGiveRoundedPixelHeights) {
  const struct {
    int sizeNo, height;
  } cases[] = {{1, -11}, {2, -12}, {3, -13}, {4, -15}, {5, -16}, {6, -19}, {0, -12}, {7, -12}};
  for (const auto& c : cases) EXPECT_EQ(FontSizeNoToHeight(c.sizeNo), c.height) << c.sizeNo;
  ScreenPPI = 144;
  // 16 pixels at 144 per inch are 8 points. At 96 that makes 10.67, which rounds to the 11
  // expected above.
  EXPECT_EQ(FontSizeNoToHeight(1), -16);
  EXPECT_EQ(FontSizeNoToHeight(6), -28);
}

TEST(FontNumbers, StyleBits) {
  EXPECT_EQ(UnpackTextStyle(7), (TextStyle{true, true, true}));
  EXPECT_EQ(UnpackTextStyle(0), TextStyle{});
  EXPECT_EQ(UnpackTextStyle(5), (TextStyle{true, false, true}));
  EXPECT_EQ(PackTextStyle({false, true, false}), 2);
  // All eight combinations survive the round trip, so a stored style loses nothing.
  for (int bits = 0; bits < 8; ++bits) EXPECT_EQ(PackTextStyle(UnpackTextStyle(bits)), bits);
}

}  // namespace
}  // namespace zol
