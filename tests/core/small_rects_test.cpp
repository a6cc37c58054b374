#include <gtest/gtest.h>

#include "core/small_rects.h"

namespace zol {
namespace {

bool Same(const SmallRect& a, const SmallRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST(SmallRects, WidenNarrowAndMove) {
  const SmallRect small{-5, 10, 300, 400};
  EXPECT_EQ(SmallRectToRect(small), (TRect{-5, 10, 300, 400}));
  EXPECT_TRUE(Same(RectToSmallRect({-5, 10, 300, 400}), small));
  // Beyond the 16-bit range the edges stay at its ends, on their own side.
  EXPECT_TRUE(Same(RectToSmallRect({-40000, 0, 70000, 32767}), SmallRect{-32768, 0, 32767, 32767}));

  SmallRect moved = small;
  OffsetSmallRect(moved, 10, -20);
  EXPECT_TRUE(Same(moved, SmallRect{5, -10, 310, 380}));
  SetSmallRect(moved, 1, 2, 3, 4);
  EXPECT_TRUE(Same(moved, SmallRect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace zol
