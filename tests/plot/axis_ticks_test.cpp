/*
 * Checks where the ticks of an X axis fall and which numbers they carry. A table of axes is walked
 * from tick to tick, each value being fed back to find the next, and the whole walk is compared as
 * one string, so a missing, extra or shifted tick shows at once. Two further tests look at single
 * ticks and at the number text alone: a tick at zero must be exactly zero, and the text must
 * follow style, digits, interval and the plot's power of ten. The cases of a test add their curves
 * to one shared plot.
 */
#include "plot/axis_ticks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/recording_user_interface.h"
#include "tests/support/fixture.h"
#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

using test::AddCurve;

class AxisTicksTest : public test::PlotDrawingTest {};

// Every tick of the X axis as "value@pixel", with "=text" when numbered.
std::string Ticks(PlotInfoRec& curve) {
  std::string all;
  // The walk needs both the tick's count from 1 and the value of the tick before it; on the first
  // call there is none, so 0 stands in.
  Extended x = 0;
  // The limit of 100 ends the loop even if no tick is ever reported as the last; the longest case
  // here has 28.
  for (int i = 1; i <= 100; ++i) {
    const AxisTick tick = NextTick(curve, 1, i, x);
    if (!tick.Exists) break;
    char text[64];
    std::snprintf(text, sizeof text, "%s%Lg@%d", all.empty() ? "" : " ", tick.Value, tick.Pixel);
    all += text;
    if (tick.doScale) all += "=" + tick.Text;
    x = tick.Value;
    // Tested after the tick is added, so the last tick is part of the string.
    if (tick.Last) break;
  }
  return all;
}

TEST_F(AxisTicksTest, TicksPixelsAndNumbers) {
  struct Case {
    const char* name;
    Extended low, high, interval;
    bool logarithmic, allMantissas;
    int style;
    const char* ticks;
  };
  // Columns run from 100 to 500. On 0.3 .. 10 the first tick is the multiple of 2 below the limit:
  // 0 lies at 100 - 0.3 * 400 / 9.7, column 88. Linear walks end with one unnumbered tick past the
  // upper limit. On 1 .. 1000 a decade takes 400 / 3 pixels, which puts 10 at 233.
  const Case cases[] = {
      {"every 2", 0, 10, 2, false, false, Auto,
       "0@100=0 2@180=2 4@260=4 6@340=6 8@420=8 10@500=10 12@580"},
      {"first tick off the axis", 0.3L, 10, 2, false, false, Auto,
       "0@88=0 2@170=2 4@253=4 6@335=6 8@418=8 10@500=10 12@582"},
      {"no interval: a fifth", 0, 5, 0, false, false, Auto,
       "0@100=0 1@180=1 2@260=2 3@340=3 4@420=4 5@500=5 6@580"},
      {"no range", 3, 3, 0, false, false, Auto, ""},
      {"decades", 1, 1000, 0, true, false, Auto, "1@100=1 10@233=10 100@367=100 1000@500=1000"},
      {"every mantissa", 1, 1000, 0, true, true, Auto,
       "1@100=1 2@140 3@164 4@180 5@193 6@204 7@213 8@220 9@227 10@233=10 20@273 30@297 "
       "40@314 50@327 60@337 70@346 80@354 90@361 100@367=100 200@407 300@430 400@447 500@460 "
       "600@470 700@479 800@487 900@494 1000@500=1000"},
      {"one decade", 1, 10, 0, true, true, Auto,
       "1@100=1 2@220=2 3@291 4@341 5@380=5 6@411 7@438 8@461 9@482 10@500=10"},
      // No integer mantissa follows 9.995: the mantissa stays, a decade on.
      {"a mantissa too close to 10", 9.995L, 1000, 0, true, false, Auto,
       "9.995@100=9.995 99.95@300=99.95 999.5@500=999.5 1000@500=1000"},
      {"numbers not shown", 0, 4, 2, false, false, NoShow, "0@100 2@300 4@500 6@700"},
      {"string style shows none", 0, 4, 2, false, false, StrVar, "0@100 2@300 4@500 6@700"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    PlotInfoRec& curve = AddCurve();
    curve.MinV[1] = t.low;
    curve.MaxV[1] = t.high;
    curve.Interval[1] = t.interval;
    curve.LogLinear[1] = t.logarithmic ? 1 : 0;
    curve.Ticksat239[1] = t.allMantissas ? 1 : 0;
    curve.Style[1] = static_cast<std::uint8_t>(t.style);
    CountDecades(curve);
    EXPECT_EQ(Ticks(curve), t.ticks);
  }
  // The third curve is the case without an interval, so this check depends on the order of the
  // table: 5 / 5 gives 1.
  const PlotInfoRec* third = WorkingPlot.PlotWInfo.FirstPlotInfo->next->next;
  EXPECT_EQ(third->Interval[1], 1) << "stored in the curve";
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u) << "the axis of no range beeps";
}

// An axis from -0.01 to 0.05 whose interval is a sixth of the range: added
// to the first tick, the interval leaves 8.5E-22 where zero belongs.
TEST_F(AxisTicksTest, TheZeroTickIsZeroInEveryStyle) {
  for (const int style : {Auto, FloatDecimal, FixedDecimal}) {
    SCOPED_TRACE(style);
    PlotInfoRec& curve = AddCurve();
    curve.MinV[1] = -0.01L;
    curve.MaxV[1] = 0.05L;
    curve.Interval[1] = (curve.MaxV[1] - curve.MinV[1]) / 6;
    curve.Style[1] = static_cast<std::uint8_t>(style);
    curve.PlotDigits[1] = 2;
    // The second tick, one interval of 0.01 after -0.01.
    const AxisTick zero = NextTick(curve, 1, 2, -0.01L);
    EXPECT_EQ(zero.Value, 0);
    EXPECT_EQ(zero.Text, TickText(curve, 1, 0));
    // The seventh tick is -0.01 + 6 * 0.01; adding to the 0.04 passed in could carry its rounding
    // along.
    const AxisTick last = NextTick(curve, 1, 7, 0.04L);
    EXPECT_EQ(last.Value, curve.MinV[1] + 6 * curve.Interval[1]) << "counted from the first tick";
    EXPECT_TRUE(last.doScale);
  }
}

TEST_F(AxisTicksTest, NumberTexts) {
  struct Case {
    const char* name;
    int style, digits;
    Extended interval;
    int scaleBy;
    Extended value;
    const char* text;
  };
  // The interval decides what counts as noise: 1E-17 reads 0 on an axis stepping by 0.1, but keeps
  // its digits where the step is 1E-7.
  const Case cases[] = {
      {"-0.00 loses its sign", FixedDecimal, 2, 0.1L, 0, -1E-17L, "0.00"},
      {"-0 loses its sign", FixedDecimal, 0, 1, 0, -0.3L, "0"},
      {"a negative number keeps it", FixedDecimal, 1, 1, 0, -0.3L, "-0.3"},
      {"rounding noise is 0", Auto, 4, 0.1L, 0, 1E-17L, "0"},
      {"a fine axis shows it", Auto, 3, 1E-7L, 0, 1E-17L, "1.000E-17"},
      {"divided by a power of ten", Auto, 4, 1000, 3, 4500, "4.5"},
      {"floating", FloatDecimal, 1, 1, 0, 150000, "1.5E+05"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    PlotInfoRec& curve = AddCurve();
    curve.Style[1] = static_cast<std::uint8_t>(t.style);
    curve.PlotDigits[1] = static_cast<SmallInt>(t.digits);
    curve.Interval[1] = t.interval;
    // This power of ten belongs to the plot and not to the curve, so each case sets it, also to 0,
    // or the 3 of an earlier case would carry over.
    WorkingPlot.PlotWInfo.ScaleAxisBy[1] = static_cast<SmallInt>(t.scaleBy);
    EXPECT_EQ(TickText(curve, 1, t.value), t.text);
  }
}

}  // namespace
}  // namespace zol
