/*
 * Checks the mapping from values to pixels and the guarded arithmetic beneath it. Columns grow to
 * the right and rows downwards, so a large Y value ends at a negative pixel. Results too far out
 * are held at FarPixel or its negative, and values that cannot be placed give FarPixel.
 */
#include "plot/plot_coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

using test::AddCurve;

class PlotCoordinatesTest : public test::PlotDrawingTest {};

TEST_F(PlotCoordinatesTest, ValuesMapOntoTheAxisOrFarOutside) {
  struct Case {
    const char* name;
    // 1 stands for X and 2 for Y. A quarter of the X axis is 100 + 400 / 4 = 200; a quarter of the
    // Y axis counts up from the bottom, 400 - 75 = 325.
    int c;
    bool logarithmic, reversed, topAxis;
    Extended low, high, value;
    int pixel;
  };
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Case cases[] = {
      {"linear X", 1, false, false, false, 0, 10, 2.5L, 200},
      {"logarithmic X", 1, true, false, false, 1, 1000, 10, 233},
      {"reversed X", 1, false, true, false, 0, 10, 2.5L, 400},
      {"Y", 2, false, false, false, 0, 100, 25, 325},
      {"reversed Y", 2, false, true, false, 0, 100, 25, 175},
      {"X2 reads the top axis's reversal", 1, false, true, true, 0, 10, 2.5L, 400},
      {"equal limits", 1, false, false, false, 3, 3, 3, FarPixel},
      {"far left", 1, false, false, false, 0, 10, -1E10L, -FarPixel},
      {"beyond rounding", 1, false, false, false, 0, 10, 1E30L, FarPixel},
      {"beyond rounding, to the left", 1, false, false, false, 0, 10, -1E30L, -FarPixel},
      {"far above", 2, false, false, false, 0, 100, 1E300L, -FarPixel},
      {"not a number", 2, false, false, false, 0, 100, nan, FarPixel},
      {"infinite", 2, false, false, false, 0, 100, -inf, FarPixel},
      {"logarithmic 0", 1, true, false, false, 1E-9L, 1, 0, 100},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // The reversal flags belong to the plot, not the curve, so they would carry over from the
    // previous case.
    WorkingPlot.PlotWInfo.ReverseScale = {};
    PlotInfoRec& curve = AddCurve();
    if (t.topAxis) curve.XScale = 2;
    // AxisOf is asked only after XScale is set, as the scale decides which axis's flag applies.
    WorkingPlot.PlotWInfo.ReverseScale[AxisOf(curve, t.c)] = t.reversed;
    curve.LogLinear[t.c] = t.logarithmic ? 1 : 0;
    curve.MinV[t.c] = t.low;
    curve.MaxV[t.c] = t.high;
    EXPECT_EQ(ValueToPixel(curve, t.c, t.value), t.pixel);
  }
}

TEST_F(PlotCoordinatesTest, GuardedLogarithmPowerAndValues) {
  // Zero and negative numbers share the floor of -9, which is why 0 lands on the left edge of an
  // axis that starts at 1E-9.
  EXPECT_NEAR(static_cast<double>(PlotLog10(0)), -9, 1E-7);
  EXPECT_NEAR(static_cast<double>(PlotLog10(-5)), -9, 1E-7);
  EXPECT_NEAR(static_cast<double>(PlotLog10(1000)), 3, 1E-7);
  EXPECT_NEAR(static_cast<double>(PlotPower(10, 3)), 1000, 1E-9);
  EXPECT_EQ(PlotPower(0, 3), 0);
  // A base that is not positive gives 0, even where the true power would be 4.
  EXPECT_EQ(PlotPower(-2, 2), 0);
  PlotInfoRec& curve = AddCurve({1, 2}, {3, 4});
  EXPECT_EQ(PlotValue(2, 2, &curve), 4);
  // A value the curve does not have, or a null curve, reads as 0.
  EXPECT_EQ(PlotValue(1, 3, &curve), 0);
  EXPECT_EQ(PlotValue(1, 1, nullptr), 0);
}

}  // namespace
}  // namespace zol
