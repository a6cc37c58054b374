#include <gtest/gtest.h>

#include "core/equation_fonts.h"
#include "core/font_numbers.h"

namespace zol {
namespace {

TEST(FontNumbers, FaceNamesLeaveUnknownNumbersToTheCaller) {
  const char* faces[] = {"Arial",
                         "Arial",
                         "Times New Roman",
                         "Courier New",
                         "Symbol",
                         "Century SchoolBk",
                         "Bookman Old Style",
                         "MS Sans Serif",
                         "Symbol"};
  for (int n = 0; n <= 8; ++n) {
    std::string name = "caller's";
    FontNoToName(n, name);
    EXPECT_EQ(name, faces[n]) << n;
  }
  for (int n : {9, -1}) {
    std::string name = "caller's";
    FontNoToName(n, name);
    EXPECT_EQ(name, "caller's") << n;
  }
}

TEST(FontNumbers, SizeNumbersGiveRoundedPixelHeights) {
  const struct {
    int sizeNo, height;
  } cases[] = {{1, -11}, {2, -12}, {3, -13}, {4, -15}, {5, -16}, {6, -19}, {0, -12}, {7, -12}};
  for (const auto& c : cases) EXPECT_EQ(FontSizeNoToHeight(c.sizeNo), c.height) << c.sizeNo;
  ScreenPPI = 144;
  EXPECT_EQ(FontSizeNoToHeight(1), -16);
  EXPECT_EQ(FontSizeNoToHeight(6), -28);
}

TEST(FontNumbers, StyleBits) {
  EXPECT_EQ(UnpackTextStyle(7), (TextStyle{true, true, true}));
  EXPECT_EQ(UnpackTextStyle(0), TextStyle{});
  EXPECT_EQ(UnpackTextStyle(5), (TextStyle{true, false, true}));
  EXPECT_EQ(PackTextStyle({false, true, false}), 2);
  for (int bits = 0; bits < 8; ++bits) EXPECT_EQ(PackTextStyle(UnpackTextStyle(bits)), bits);
}

}  // namespace
}  // namespace zol
