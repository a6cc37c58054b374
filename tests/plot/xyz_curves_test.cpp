/*
 * Turns grids of heights into curve records: level lines traced through triangles, a band plot's
 * packed grid, and 3D points scaled to a box. Most grids come from simple formulas, so positions
 * and counts can be worked out by hand. Level lines pass from TraceIsoline, which gives pairs of
 * points, to BuildIsolines, which chains a curve for each level it keeps. The packed curves are
 * checked entry by entry, since their settings share the arrays with the data.
 */
#include "plot/xyz_curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/plot_list.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// The grid of n intervals over 0..span on both axes with heights f(x, y).
template <class F>
XYZGrid GridOf(int n, Extended span, F f) {
  // n intervals need n + 1 nodes a side, so n = 2 gives 9 heights.
  XYZGrid g;
  g.N = n;
  g.Z.resize(static_cast<std::size_t>((n + 1) * (n + 1)));
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) g.At(i, j) = f(span * i / n, span * j / n);
  return g;
}

TEST(XYZCurves, TraceIsolineCrossesTrianglesInOrder) {
  const XYZGrid g = GridOf(2, 2, [](Extended x, Extended y) { return x + 2 * y; });
  const GridLimits limits{0, 2, 0, 2};
  const std::vector<EdgePoint> points = TraceIsoline(g, limits, 1.5L);
  // Every two points are one segment through one triangle, and each cell is split along the
  // diagonal from its lower left node. In the first cell that diagonal rises from 0 to 3, so level
  // 1.5 cuts it halfway at (0.5, 0.5), which begins both of its segments.
  const Extended expected[][2] = {
      {0.5L, 0.5L},         {1, 0.25L}, {0.5L, 0.5L},         {0, 0.75L},
      {7.0L / 6, 1.0L / 6}, {1.5L, 0},  {7.0L / 6, 1.0L / 6}, {1, 0.25L}};
  ASSERT_EQ(points.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_NEAR(points[k].X, expected[k][0], 1E-15) << k;
    EXPECT_NEAR(points[k].Y, expected[k][1], 1E-15) << k;
    EXPECT_NEAR(points[k].X + 2 * points[k].Y, 1.5L, 1E-15) << k;
  }
  // A node's height is traced (inclusive tests); a level above every node
  // gives nothing.
  const std::vector<EdgePoint> atNode = TraceIsoline(g, limits, 0);
  // Node (0, 0) belongs to two triangles, and each gives a segment of no length there.
  ASSERT_EQ(atNode.size(), 4u);
  for (const EdgePoint& p : atNode)
    EXPECT_EQ(std::pair(p.X, p.Y), std::pair(Extended{0}, Extended{0}));
  EXPECT_TRUE(TraceIsoline(g, limits, 7).empty());
  // Infinite heights leave their triangles out.
  XYZGrid holes = g;
  // The two triangles of the first cell meet at this node, so half of the 8 points go.
  holes.At(0, 0) = InfinityValue;
  EXPECT_EQ(TraceIsoline(holes, limits, 1.5L).size(), 4u);
}

class IsolineLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMPRPtr();
    ShowPlot(1);
    first_.MinV = {0, 0, 0};
    first_.MaxV = {0, 2, 2};
  }
  // The first curve is a member of the fixture; only those chained behind it were allocated and
  // need freeing.
  void TearDown() override { FreeCurveChain(first_.next); }
  PlotInfoRec first_;
};

TEST_F(IsolineLoopTest, ALevelCrossingOneTriangleIsDropped) {
  // Only the corner node (2, 0) is raised, and it belongs to a single triangle. One segment is too
  // short for a curve, so the record stays empty and the number passed in, 1, comes back.
  const XYZGrid g = GridOf(2, 2, [](Extended x, Extended y) { return x == 2 && y == 0 ? 1 : 0; });
  EXPECT_EQ(BuildIsolines(first_, g, {0, 2, 2}, {0.5L, 0.5L, 1}, 1, false), 1);
  EXPECT_EQ(first_.NPts, 0);
  EXPECT_EQ(first_.next, nullptr);
}

TEST_F(IsolineLoopTest, AStepThatCannotMoveTheLevelEndsTheLoop) {
  const XYZGrid g = GridOf(2, 2, [](Extended x, Extended) { return x; });
  // The two levels are neighbouring numbers, so adding a quarter of their distance rounds back to
  // the first. A loop that only waited for the last level would never end.
  const Extended first = 1E20L, last = std::nextafter(first, 2 * first);
  EXPECT_EQ(BuildIsolines(first_, g, {0, 2, 0, 2}, {first, last, (last - first) / 4}, 1, false), 1);
}

TEST_F(IsolineLoopTest, LevelsAreNumberedFromTwoAndLabelledOnce) {
  // Heights 0 .. 1 over the grid; levels 0 to 1 in steps of 0.25.
  const XYZGrid g = GridOf(4, 2, [](Extended x, Extended y) { return (x + y) / 4; });
  // The list is shared with other tests, and the labels are checked by index from its start.
  WorkingPlot.PlotTextList->clear();
  const int last = BuildIsolines(first_, g, {0, 2, 0, 2}, {0, 1, 0.25L}, 1, true);
  // Every level is kept, the ends at the corner nodes too; one label a
  // level, the level with 3 digits at the curve's middle point.
  std::vector<int> numbers;
  for (const PlotInfoRec* c = &first_; c; c = c->next) {
    numbers.push_back(c->PlotNo);
    EXPECT_GE(c->NPts, 4);
    EXPECT_EQ(c->NPts % 2, 0);
  }
  EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(last, 6);
  const char* const labels[] = {"0", "0.25", "0.5", "0.75", "1"};
  ASSERT_EQ(WorkingPlot.PlotTextList->size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ((*WorkingPlot.PlotTextList)[k]->theText, labels[k]);
}

TEST(XYZCurves, BandCurveLayout) {
  const XYZGrid g = GridOf(62, 1, [](Extended x, Extended y) { return x * 100 + y; });
  PlotInfoRec curve;
  StoreBandGrid(curve, g, {0, 1, 5, 6}, {0, 1, 0.1L}, {3, 4, -99, -99}, false, nullptr);
  // 63 * 63 = 3969 heights follow three leading entries.
  ASSERT_EQ(curve.NPts, 3972);
  // The x array holds the interval count, the x limits and then the heights with x outermost: node
  // (7, 30) is at 4 + 63 * 7 + 30 - 1 = 474. The y array holds the settings.
  const CurveValues& x = *curve.XYData[1];
  const CurveValues& y = *curve.XYData[2];
  const Extended header[] = {62, 5, 6, 0, 1, 0.1L, 1, 3, 4, -99, -99, -5, 10, 60, 3, 1};
  for (std::size_t e = 0; e < std::size(header); ++e) EXPECT_EQ(y[e], header[e]) << e + 1;
  EXPECT_EQ(x[0], 62);
  EXPECT_EQ(x[1], 0);
  EXPECT_EQ(x[2], 1);
  for (int i : {0, 7, 62})
    for (int j : {0, 30, 62})
      EXPECT_EQ(x[static_cast<std::size_t>(4 + 63 * i + j - 1)], g.At(i, j));
  StoreBandChoices(curve, 0, 1, 2, 3);
  EXPECT_EQ(y[20], 999);
  EXPECT_EQ(y[24], 3);

  // An update keeps the spectrum and arrow settings; the sign follows the
  // Gradient choice.
  CurveValues& old = *curve.XYData[2];
  // These three must survive the update, but -8 returns as 8, because this call passes true where
  // the first passed false and stored -5. The 2 at [4] comes from the new levels.
  old[6] = 0;
  old[11] = -8;
  old[13] = 33;
  PlotInfoRec updated;
  StoreBandGrid(updated, g, {0, 1, 5, 6}, {0, 2, 0.5L}, {3, 4, 5, -99}, true, &curve);
  const CurveValues& u = *updated.XYData[2];
  EXPECT_EQ(u[6], 0);
  EXPECT_EQ(u[11], 8);
  EXPECT_EQ(u[13], 33);
  EXPECT_EQ(u[4], 2);
}

TEST(XYZCurves, ThreeDPointsAreNormalisedToTheBox) {
  XYZSamples s;
  s.Add(5, 0, 10);
  s.Add(11, 5, 5);  // outside the box
  s.Add(10, 10, 0);
  PlotInfoRec curve;
  Box3D box{0, 10, 0, 10, 0, 10, 2, 7};
  Store3DData(curve, s, box, {0, 10, 1}, true);
  // The sample with x = 11 is left out. The others are scaled from 0..10 to -1..1, so 5 becomes 0
  // and 10 becomes 1. The x and y values start at [20] of their arrays, the heights n entries
  // later in the x array.
  const std::size_t n = 2;
  ASSERT_EQ(curve.NPts, static_cast<SmallInt>(20 + 2 * n));
  const CurveValues& x = *curve.XYData[1];
  const CurveValues& y = *curve.XYData[2];
  EXPECT_EQ(x[20], 0);
  EXPECT_EQ(y[20], -1);
  EXPECT_EQ(x[20 + n], 1);
  EXPECT_EQ(x[21], 1);
  EXPECT_EQ(x[21 + n], -1);
  const Extended headX[] = {2, 0, 10, 0, 1, 3, 4, 8, -1, 1, 2};
  const Extended headY[] = {2, 0, 10, 10, 1, 1, 1, 1, -1, 1, 7};
  for (std::size_t e = 0; e < std::size(headX); ++e) {
    EXPECT_EQ(x[e], headX[e]) << e + 1;
    EXPECT_EQ(y[e], headY[e]) << e + 1;
  }
}

}  // namespace
}  // namespace zol
