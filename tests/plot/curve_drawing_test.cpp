/*
 * Checks the drawing of a curve's line, symbols and error bars by comparing the commands recorded
 * on a canvas with exact pixels. Lines pass through three steps, preparing the smoothing points,
 * fitting and drawing, and a fit that fails changes the curve itself. Unless a test sets other
 * limits, X 0 .. 10 covers columns 100 to 500 and Y 0 .. 100 covers rows 400 up to 100, so a point
 * lies at 100 + 40x, 400 - 3y. Several tests switch global drawing settings such as the cell
 * count, the copy flags and the printing flag.
 */
#include "plot/curve_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/settings.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

using test::AddCurve;
using test::Drawn;
using Lines = std::vector<std::string>;

class CurveDrawingTest : public test::PlotDrawingTest {};

// Runs the three steps in the order they depend on each other and keeps just the poly-lines,
// leaving out pen and clip commands. The curve is passed by plain reference because fitting may
// clear its DoSpline and CanSmooth.
Lines DrawnCurve(PlotInfoRec& curve) {
  SmoothingPoints points;
  PrepareSmoothingPoints(curve, points);
  FitSmoothing(curve, points);
  RecordingCanvas canvas;
  DrawCurve(canvas, curve, points);
  return Drawn(canvas, "polyline");
}

// The poly-lines drawn, joined by "|".
std::string Joined(const Lines& lines) {
  std::string all;
  for (const std::string& line : lines) all += (all.empty() ? "" : "|") + line;
  return all;
}

TEST_F(CurveDrawingTest, StraightAndMovingAverageLines) {
  struct Case {
    const char* name;
    int lineNo, doSpline;
    std::vector<Extended> x, y;
    const char* drawn;
  };
  // The one peak makes the averaging weights visible: each averaged value is 3 times the peak's
  // weight, divided by the sum of the weights in reach. For the point at X 1 that is 1.5 / (1 +
  // 1/2 + 1/2 + 1/3) = 9/14. The first point stays at its own value, row 400.
  const std::vector<Extended> x = {0, 1, 2, 3, 4};
  const std::vector<Extended> peak = {0, 0, 3, 0, 0};
  const char* const raw = "polyline 100,400 140,400 180,100 220,400 260,400";
  // Weights 1/3, 1/2, 1, 1/2, 1/3: the peak's mean is 1.125, its
  // neighbours' 9/14, the last point's 6/11.
  const char* const averaged = "polyline 100,400 140,336 180,288 220,336 260,345";
  // Windows wider than the curve weigh the whole curve.
  const char* const whole = "polyline 100,400 140,342 180,288 220,342 260,356";
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended inf = std::numeric_limits<Extended>::infinity();
  // Even DoSpline values n from 2 up stand for a window of 2^(n - 2) points, so 64 and 240 try
  // sizes far beyond the curve and beyond common integer types. After the infinite point a single
  // point is left, which makes no poly-line, while the finite 1E30 stays in the line with its row
  // held at -32600.
  const Case cases[] = {
      {"one point", 1, 0, {5}, {1}, ""},
      {"no line kind", 0, 0, x, peak, ""},
      {"beyond the line kinds", 17, 0, x, peak, ""},
      {"straight", 1, 0, x, peak, raw},
      {"a window of one point", 1, 2, x, peak, raw},
      {"two neighbours a side", 1, 4, x, peak, averaged},
      {"window of 2^62 points", 1, 64, x, peak, whole},
      {"window of 2^238 points", 1, 240, x, peak, whole},
      {"a point not a number breaks the line",
       1,
       0,
       {0, 1, nan, 3, 4},
       {0, 1, 2, 3, 3},
       "polyline 100,400 140,300|polyline 220,100 260,100"},
      {"an infinite point too", 1, 0, {0, 1, 2, 3}, {0, 1, inf, 3}, "polyline 100,400 140,300"},
      {"a point far above runs off the top",
       1,
       0,
       {0, 1, 2},
       {0, 1E30L, 0},
       "polyline 100,400 140,-32600 180,400"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    PlotInfoRec& curve = AddCurve(t.x, t.y);
    // With Y 0 .. 3 a unit is 100 rows: the peak of 3 lies on row 100 and its mean of 1.125 on row
    // 288.
    curve.MaxV[2] = 3;
    curve.LineNo = static_cast<SmallInt>(t.lineNo);
    curve.DoSpline = static_cast<std::uint8_t>(t.doSpline);
    EXPECT_EQ(Joined(DrawnCurve(curve)), t.drawn);
  }
  PlotInfoRec& equal = AddCurve({5, 5}, {1, 2});
  // Both points are finite, so it is the empty X range alone that stops the line.
  equal.MinV[1] = equal.MaxV[1] = 5;
  EXPECT_TRUE(DrawnCurve(equal).empty()) << "equal X limits draw nothing";
}

TEST_F(CurveDrawingTest, ValuesOfZeroOnALogarithmicAxisFallFarBelow) {
  PlotInfoRec& curve = AddCurve({0, 1, 2}, {1, 0, 100});
  // Three decades over 300 rows give 100 rows a decade: 1 is on row 400 and 100 on row 200. Zero
  // counts as a logarithm of -9, so it lands at 400 + 900 = 1300.
  curve.LogLinear[2] = 1;
  curve.MinV[2] = 1;
  curve.MaxV[2] = 1000;
  EXPECT_EQ(DrawnCurve(curve), Lines{"polyline 100,400 140,1300 180,200"})
      << "and the plot rectangle's clip cuts it";
}

TEST_F(CurveDrawingTest, SmoothedCurvesAreThinnedAndSampled) {
  std::vector<Extended> x(5000), y(5000);
  for (int i = 0; i < 5000; ++i) {
    x[i] = i * 10.0L / 4999;
    y[i] = 50 + 40 * std::sin(x[i]);
  }
  PlotInfoRec& curve = AddCurve(x, y);
  curve.DoSpline = 1;
  // The flag just names the case in the trace; what changes between the passes is the cell count,
  // and the 5000 points must shrink to exactly that many.
  for (const auto& [cells, printing] : {std::pair{201, false}, std::pair{206, true}}) {
    SCOPED_TRACE(printing ? "printing" : "screen");
    SmoothingCellCount = cells;
    SmoothingPoints points;
    PrepareSmoothingPoints(curve, points);
    EXPECT_EQ(points.X.size(), static_cast<std::size_t>(cells));
    EXPECT_TRUE(std::is_sorted(points.X.begin(), points.X.end()));
  }
  // The loop leaves 206 in this global, so the screen's count is put back before drawing.
  SmoothingCellCount = 201;
  const Lines drawn = DrawnCurve(curve);
  ASSERT_EQ(drawn.size(), 1u) << "one poly-line";
  // Every point is written as "x,y", so counting the commas counts the points.
  EXPECT_EQ(std::count(drawn[0].begin(), drawn[0].end(), ','), 200) << "200 samples";
  EXPECT_EQ(curve.DoSpline, 1);

  // A spline cannot pass one X twice: the curve is drawn straight, for good.
  PlotInfoRec& repeated = AddCurve({0, 1, 1, 2}, {0, 10, 20, 30});
  repeated.DoSpline = 1;
  // Set beforehand so that the check below can see the failed fit clear it.
  repeated.CanSmooth = 1;
  EXPECT_EQ(DrawnCurve(repeated), Lines{"polyline 100,400 140,370 140,340 180,310"});
  EXPECT_EQ(repeated.DoSpline, 0);
  EXPECT_EQ(repeated.CanSmooth, 0);

  // A polynomial of order 1 through a straight line, on a logarithmic X.
  PlotInfoRec& line = AddCurve({1, 10, 100, 1000}, {10, 20, 30, 40});
  line.LogLinear[1] = 1;
  line.MinV[1] = 1;
  line.MaxV[1] = 1000;
  // Here 255 selects the polynomial of order 1. Y rises by 10 a decade, so in log X the points are
  // on a straight line, and the fit must run from row 370 at column 100 to row 280 at column 500.
  // The samples are 400 / 199 pixels apart, hence the second one at column 102.
  line.DoSpline = 255;
  const Lines fitted = DrawnCurve(line);
  ASSERT_EQ(fitted.size(), 1u);
  EXPECT_EQ(fitted[0].substr(0, 25), "polyline 100,370 102,370 ");
  EXPECT_EQ(fitted[0].substr(fitted[0].size() - 8), " 500,280");
}

TEST_F(CurveDrawingTest, DashesRunOnAndLinesAreCutAtTheRectangle) {
  PlotInfoRec& dotted = AddCurve({0, 1, 1}, {0, 0, 10});
  dotted.LineNo = 2;
  RecordingCanvas canvas;
  DrawCurve(canvas, dotted, {});
  // The expected commands are replayed on a second canvas in the order DrawCurve must use: clip,
  // pen, dashes, clip off.
  RecordingCanvas expected;
  expected.SetClip({ClipKind::Rect, {100, 100, 500, 400}});
  SetPlotPen(expected, 2, 0);
  // One dash state serves both segments, so the pattern goes on round the corner; a fresh state
  // for the second segment would start it again.
  DashState dashes;
  DrawDottedLine(expected, {100, 400}, {140, 400}, dashes);
  DrawDottedLine(expected, {140, 400}, {140, 370}, dashes);
  expected.SetClip({});
  EXPECT_EQ(canvas.Lines, expected.Lines);

  // The ends at X -5 and 15 keep their true columns, -100 and 700; the clip rectangle does the
  // cutting, which leaves the slope of a line unchanged.
  PlotInfoRec& across = AddCurve({-5, 15}, {50, 50});
  canvas.Lines.clear();
  DrawCurve(canvas, across, {});
  EXPECT_EQ(canvas.Lines, (Lines{"clip rect 100 100 500 400", "pen 00000000 1 solid",
                                 "polyline -100,250 700,250", "clip none"}));
}

TEST_F(CurveDrawingTest, SymbolsAtEveryNthPointInside) {
  // Every second point means the first, third and fifth. The fifth has X 11, beyond the axis, so
  // two squares remain, each 3 pixels either side of its point: the first is centred on 100,400.
  PlotInfoRec& curve = AddCurve({0, 1, 2, 3, 11}, {0, 10, 20, 30, 40});
  curve.SymbolNo = 2;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 2;
  RecordingCanvas canvas;
  DrawCurveSymbols(canvas, curve);
  EXPECT_EQ(Drawn(canvas, "polygon"), (Lines{"polygon 97,397 103,397 103,403 97,403 97,397",
                                             "polygon 177,337 183,337 183,343 177,343 177,337"}));
  curve.SymbolShowEvery = 0;
  canvas.Lines.clear();
  DrawCurveSymbols(canvas, curve);
  // Not even a pen or a clip is recorded.
  EXPECT_TRUE(canvas.Lines.empty());
}

// Points on the frame, left, right, top and bottom, keep their symbols in a
// copied picture as in the window.
TEST_F(CurveDrawingTest, SymbolsOnTheFrameInWindowAndPicture) {
  PlotInfoRec& curve = AddCurve({0, 10, 5, 5}, {50, 50, 0, 100});
  curve.SymbolNo = 2;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 1;
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "picture" : "window");
    ToClip = copy;
    RecordingCanvas canvas;
    DrawCurveSymbols(canvas, curve);
    EXPECT_EQ(Drawn(canvas, "polygon").size(), 4u);
  }
  // ToClip is global, so it is switched back once both passes are done.
  ToClip = false;
}

// A bar between the pixels high and low across the point (300, 250), with
// caps 3 pixels either side.
Lines Bar(int c, int high, int low) {
  const auto line = [](int x1, int y1, int x2, int y2) {
    return "line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
           " " + std::to_string(y2);
  };
  // For X the bar lies flat and the caps stand upright. A cap goes from 247 to 254, one more than
  // 250 + 3, which gives 3 pixels on both sides when a line leaves out its end pixel.
  if (c == 1)
    return {line(high, 250, low, 250), line(high, 247, high, 254), line(low, 247, low, 254)};
  return {line(300, high, 300, low), line(297, high, 304, high), line(297, low, 304, low)};
}

TEST_F(CurveDrawingTest, ErrorBars) {
  struct Case {
    const char* name;
    int c;
    Extended plus, minus;
    bool identical, logarithmic;
    int high, low;
    Extended storedPlus, storedMinus;
  };
  const Extended inf = std::numeric_limits<Extended>::infinity();
  // The point Y 50 is on row 250, and 10 units are 30 rows, so the bar ends at 220 and 280. With
  // identical uncertainties the plus value is used downward too, yet the stored minus value stays
  // 5. An unset value leaves its end at the point. On the logarithmic axis 10 + 20 = 30 gives row
  // 252.
  const Case cases[] = {
      {"Y, plus and minus 10", 2, 10, 10, false, false, 220, 280, 10, 10},
      {"Y, minus values of their own", 2, 10, 5, false, false, 220, 265, 10, 5},
      {"Y, minus values as the plus ones", 2, 10, 5, true, false, 220, 280, 10, 5},
      {"Y, unset plus value", 2, UnsetValue, 10, false, false, 250, 280, UnsetValue, 10},
      {"Y, a sum that overflows collapses", 2, inf, 10, false, false, 250, 250, 0, 0},
      // Y 10 on 1 .. 1000; below 0 PlotLog10 gives -9, far below the axis.
      {"Y, logarithmic below 0 runs off the bottom", 2, 20, 60, false, true, 252, 1300, 20, 60},
      {"X", 1, 1, 1, false, false, 340, 260, 1, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    PlotInfoRec& curve = AddCurve({5}, {t.logarithmic ? 10.0L : 50.0L});
    curve.SymbolShowEvery = 1;
    curve.DoUncertainty[t.c] = true;
    curve.Uncertainty[t.c] = std::vector<Extended>{t.plus};
    curve.MUncertainty[t.c] = std::vector<Extended>{t.minus};
    curve.IdenticalUpperandLowerUncertainty = t.identical;
    if (t.logarithmic) {
      curve.LogLinear[2] = 1;
      curve.MinV[2] = 1;
      curve.MaxV[2] = 1000;
    }
    RecordingCanvas canvas;
    DrawErrorBars(canvas, curve);
    EXPECT_EQ(Drawn(canvas, "line"), Bar(t.c, t.high, t.low));
    EXPECT_EQ(canvas.Lines[1], "clip rect 100 100 500 400");
    // Drawing may write to the curve: an overflowing sum sets both stored values to 0, the finite
    // 10 included, while the other cases keep theirs.
    EXPECT_EQ((*curve.Uncertainty[t.c])[0], t.storedPlus);
    EXPECT_EQ((*curve.MUncertainty[t.c])[0], t.storedMinus);
  }
}

TEST_F(CurveDrawingTest, CopiesAndPrintoutsWithoutColourAreBlack) {
  PlotInfoRec& curve = AddCurve({1, 2}, {10, 20});
  curve.ColorNo = 2;
  curve.SymbolNo = 1;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 1;
  curve.DoUncertainty[2] = true;
  curve.Uncertainty[2] = std::vector<Extended>{1, 1};
  // Draws line, error bars and symbols on a fresh canvas and gathers their pens and brushes, so
  // one check covers all three.
  const auto pens = [&curve] {
    RecordingCanvas canvas;
    DrawCurve(canvas, curve, {});
    DrawErrorBars(canvas, curve);
    DrawCurveSymbols(canvas, curve);
    Lines found = Drawn(canvas, "pen");
    for (const std::string& line : Drawn(canvas, "brush")) found.push_back(line);
    return found;
  };
  // Eight hexadecimal digits and the closing zero.
  char red[9];
  std::snprintf(red, sizeof red, "%08X", static_cast<unsigned>(ColorNoToTColor(2)));
  const Lines coloured = pens();
  // The curve's colour must show up first, otherwise the black checks below would also pass for a
  // curve that ignores its ColorNo.
  EXPECT_TRUE(std::any_of(coloured.begin(), coloured.end(), [&red](const std::string& pen) {
    return pen.find(red) != std::string::npos;
  }));
  // The first pass copies a picture and the second prints; both flags are set each time so that
  // one is on and the other off.
  for (int road = 0; road < 2; ++road) {
    CopyingPicture = road == 0;
    FormatInfo.CopyPlotInColor = false;
    Printing = road == 1;
    FormatInfo.PrintColor = false;
    // White is accepted beside black, so a fill may be white, but no other colour may remain.
    for (const std::string& pen : pens())
      EXPECT_TRUE(pen.find("00000000") != std::string::npos ||
                  pen.find("00FFFFFF") != std::string::npos)
          << road << " " << pen;
  }
}

}  // namespace
}  // namespace zol
