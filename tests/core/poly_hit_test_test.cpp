#include <gtest/gtest.h>

#include <vector>

#include "core/poly_hit_test.h"

namespace zol {
namespace {

TEST(PolyHitTest, BoundsOfThePoints) {
  SmallRect bounds{1, 1, 1, 1};
  UpdatePolyBounds({{3, 4}, {10, -2}, {7, 9}}, bounds);
  EXPECT_EQ(bounds.Left, 3);
  EXPECT_EQ(bounds.Top, -2);
  EXPECT_EQ(bounds.Right, 10);
  EXPECT_EQ(bounds.Bottom, 9);

  SmallRect untouched{1, 2, 3, 4};
  UpdatePolyBounds({{50, 60}}, untouched);
  EXPECT_EQ(untouched.Left, 1);
  EXPECT_EQ(untouched.Bottom, 4);
}

TEST(PolyHitTest, PointsAgainstASquareAndAConcavePolygon) {
  // Closed square, clockwise on the screen (y down).
  const std::vector<SmallPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  // The same square the other way round, open (the routine closes it).
  const std::vector<SmallPoint> squareBackwards{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  // A "U": the notch from x 4 to 6 reaches down to y 6.
  const std::vector<SmallPoint> u{{0, 0}, {4, 0},  {4, 6},   {6, 6},
                                  {6, 0}, {10, 0}, {10, 10}, {0, 10}};
  const SmallRect bounds{0, 0, 10, 10};

  const struct {
    const char* what;
    const std::vector<SmallPoint>* polygon;
    SmallPoint point;
    bool hit;
  } cases[] = {
      {"inside", &square, {5, 5}, true},
      {"outside the bounds", &square, {-1, 5}, false},
      {"on the right edge of the bounds", &square, {10, 5}, false},
      {"on the bottom edge of the bounds", &square, {5, 10}, false},
      {"open polygon, inside", &squareBackwards, {5, 5}, true},
      {"in the concave notch", &u, {5, 3}, false},
      {"in a leg of the U", &u, {2, 3}, true},
      {"below the notch", &u, {5, 8}, true},
      // On the left edge the side test puts the point to the edge's right:
      // going up, the edge counts as crossed (and so does the right edge);
      // going down it does not.
      {"on the left edge, edge going up", &square, {0, 5}, false},
      {"on the left edge, edge going down", &squareBackwards, {0, 5}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointInPolyObject(c.point, *c.polygon, bounds), c.hit) << c.what;
  }
}

}  // namespace
}  // namespace zol
