// Whole plots drawn through the QPainter canvas, compared with their golden
// pictures and saved for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/equation_fonts.h"
#include "core/settings.h"
#include "plot/plot_display.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/qt/painter_canvas.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// Colour numbers as the plot records store them, not TColor values.
constexpr int BlackNo = 0, BlueNo = 1, RedNo = 2, GreenNo = 3;

// DisplayPlot gets just a canvas, so a test describes its plot in the global WorkingPlot first:
// SetUp sets the frame and axis styles, Curve and Text add the contents, and Check draws and
// compares. The helpers are public and static because free functions further down call Curve
// without a fixture object.
class PlotDisplayGoldenTest : public ::testing::Test {
 public:
  void SetUp() override {
    test::EnsureQtApplication();
    EquationLineHeight = 16;
    FormatInfo.ShowSubscripts = true;
    PlotWorkingCopy& w = WorkingPlot;
    // Pixel rows grow downwards, so V0, the lower end of the y axis, is larger than VMax. The plot
    // area is 460 wide and 350 high.
    w.H0 = 90;
    w.HMax = 550;
    w.V0 = 410;
    w.VMax = 60;
    PlotWInfoRec& s = w.PlotWInfo;
    s.PlotClipRect = {w.H0, w.VMax, w.HMax, w.V0};
    s.AxisFontNo = {0, 0, 0, 0};
    s.AxisSizeNo = {10, 10, 10, 10};
    s.AxisColorNo = {BlackNo, BlackNo, BlackNo, RedNo};
    s.BorderColorNo = BlackNo;
    s.MajorTickSize = 6;
    s.MinorTickSize = 3;
    s.GridLineNo = 1;
    s.GridLineColorNo = 10;
  }

  // A curve of n points x(i), f(x(i)) over the limits, appended to the plot.
  static PlotInfoRec& Curve(int n, Extended x0, Extended x1,
                            const std::function<Extended(Extended)>& f, Extended xLow,
                            Extended xHigh, Extended yLow, Extended yHigh) {
    auto* curve = new PlotInfoRec;
    std::vector<Extended> x(n), y(n);
    for (int i = 0; i < n; ++i) {
      // Both ends are included: 21 points over 0 .. 10 lie 0.5 apart. At least two points are
      // needed, because n - 1 is the divisor.
      x[i] = x0 + (x1 - x0) * i / (n - 1);
      y[i] = f(x[i]);
    }
    curve->NPts = static_cast<SmallInt>(n);
    // Index 1 belongs to x and index 2 to y, here and in the limits, styles and digits below,
    // where entry 0 is a filler.
    curve->XYData[1] = x;
    curve->XYData[2] = y;
    curve->MinV = {0, xLow, yLow};
    curve->MaxV = {0, xHigh, yHigh};
    curve->Style = {0, Auto, Auto};
    curve->PlotDigits = {0, 3, 3};
    curve->LineNo = 1;
    curve->ColorNo = BlueNo;
    // Following the address of the link instead of the record makes an empty list and a filled one
    // the same case. PlotNo becomes the position in the list counted from 1, so the order of the
    // Curve calls decides the number a legend has to name.
    PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
    int number = 1;
    for (; *link; link = &(*link)->next) ++number;
    curve->PlotNo = static_cast<SmallInt>(number);
    *link = curve;
    return *curve;
  }

  // A legend passes the PlotNo of its curve in legendOf, and other texts leave it at 0. Only left
  // and top vary; right and bottom are fixed numbers.
  static void Text(const std::string& text, int left, int top, int legendOf = 0,
                   OrientationType orientation = OrientationType::Horizontal) {
    auto item = std::make_unique<PlotTextRec>();
    item->theText = text;
    item->theRect = {static_cast<SmallInt>(left), static_cast<SmallInt>(top), 999, 999};
    item->SizeNo = 12;
    item->LegendPlotNo = static_cast<SmallInt>(legendOf);
    item->Orientation = orientation;
    WorkingPlot.PlotTextList->push_back(std::move(item));
  }

  static QImage Drawn() {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DisplayPlot(canvas);
    return image;
  }

  static void Check(const char* name) {
    const QImage image = Drawn();
    // The picture is saved before it is compared, and neither check stops the test, so a mismatch
    // still leaves a picture to look at.
    EXPECT_TRUE(test::SaveScreenshot(image, name));
    EXPECT_TRUE(test::MatchesGolden(image, name, 0.005, 48));
  }
};

TEST_F(PlotDisplayGoldenTest, LinearWithGridSecondYAxisSymbolsAndLegend) {
  PlotInfoRec& first = Curve(
      21, 0, 10, [](Extended x) { return 50 + 40 * std::sin(x); }, 0, 10, 0, 100);
  first.Interval = {0, 2, 20};
  first.GridLines = {false, true, true};
  first.MinorTicks = {0, 4, -2};
  first.SymbolNo = 1;
  first.SymbolSize = 8;
  first.SymbolShowEvery = 2;
  // These values rise to 1000 while the first curve's y limits end at 100, so the curve brings its
  // own y limits and is assigned to the second y scale.
  PlotInfoRec& second = Curve(
      11, 0, 10, [](Extended x) { return x * x * 10; }, 0, 10, 0, 1000);
  second.YScale = 2;
  second.Interval = {0, 2, 200};
  second.LineNo = 4;
  second.ColorNo = RedNo;
  second.SymbolNo = 3;
  second.SymbolSize = 8;
  second.SymbolShowEvery = 1;
  Text("sine", 130, 80, 1);
  Text("square", 130, 100, 2);
  Text("x [m]", 300, 440);
  Check("plot-linear");
}

TEST_F(PlotDisplayGoldenTest, LogLogWithEveryMantissaOnY) {
  // The curve is built over the exponent e, from 0 to 3 in steps of 0.1. The y values run from 0.1
  // to about 398, that is 10 to the power of 2.6.
  PlotInfoRec& curve = Curve(
      31, 0, 3, [](Extended e) { return std::pow(10.0L, 1.2L * e - 1); }, 1, 1000, 0.1L, 1000);
  // Turns the exponents into x values from 1 to 1000. It has to follow Curve, whose function took
  // the exponent itself. The points are then evenly spaced on a logarithmic axis and lie on a
  // straight line.
  for (Extended& x : *curve.XYData[1]) x = std::pow(10.0L, x);
  curve.LogLinear = {0, 1, 1};
  curve.Ticksat239 = {0, 0, 1};
  curve.SymbolNo = 2;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 3;
  curve.ColorNo = GreenNo;
  Check("plot-log");
}

TEST_F(PlotDisplayGoldenTest, ReversedTurnedOutsideTicksTopAxisAndScaledNumbers) {
  PlotWInfoRec& s = WorkingPlot.PlotWInfo;
  s.ReverseScale[1] = true;
  s.Angle = {0, 45, 45, 0};
  s.MajorTickSize = -5;
  s.ScaleAxisBy[2] = 3;
  // The two curves share the y limits but not the x limits, 0 .. 100 here and 0 .. 1 for the one
  // on the second x scale. Both reach 5000 at the right end of their own range.
  PlotInfoRec& first = Curve(
      11, 0, 100, [](Extended x) { return 50 * x; }, 0, 100, 0, 5000);
  first.Interval = {0, 20, 1000};
  first.MinorTicks = {0, 1, 1};
  PlotInfoRec& top = Curve(
      11, 0, 1, [](Extended x) { return 5000 * x * x; }, 0, 1, 0, 5000);
  top.XScale = 2;
  top.Interval = {0, 0.25L, 1000};
  top.LineNo = 3;
  top.ColorNo = RedNo;
  Check("plot-axes");
}

TEST_F(PlotDisplayGoldenTest, ErrorBarsMovingAverageAndSpline) {
  // The values stay between 12 and 88, inside the limits 0 .. 100. The fast wave has a period of
  // about 0.9: the curves with 11 points sample it about once per period, the one with 101 points
  // about nine times.
  const auto noisy = [](Extended x) { return 50 + 30 * std::sin(x) + 8 * std::sin(7 * x); };
  PlotInfoRec& bars = Curve(11, 0, 10, noisy, 0, 10, 0, 100);
  bars.LineNo = 0;
  bars.SymbolNo = 8;
  bars.SymbolSize = 6;
  bars.SymbolShowEvery = 1;
  bars.ColorNo = BlackNo;
  bars.DoUncertainty = {false, true, true};
  // Each array needs one entry per point, so the 11 must change along with the point count above.
  bars.Uncertainty[1] = std::vector<Extended>(11, 0.2L);
  bars.Uncertainty[2] = std::vector<Extended>(11, 6);
  // Given for y alone and with half the value of Uncertainty, so that swapping the two arrays
  // would change the picture.
  bars.MUncertainty[2] = std::vector<Extended>(11, 3);
  PlotInfoRec& average = Curve(101, 0, 10, noisy, 0, 10, 0, 100);
  average.DoSpline = 5;
  average.ColorNo = GreenNo;
  PlotInfoRec& spline = Curve(11, 0, 10, noisy, 0, 10, 0, 100);
  spline.DoSpline = 1;
  spline.LineNo = 2;
  spline.ColorNo = RedNo;
  Check("plot-curves");
}

// The value arrays of a colour-band curve: n x n cells over (x0, y0) ..
// (x1, y1) with node values z(x, y), levels zmin .. zmax by dz, full
// spectrum; the axes run over the grid.
PlotInfoRec& BandedCurve(int n, Extended x0, Extended y0, Extended x1, Extended y1,
                         const std::function<Extended(Extended, Extended)>& z, Extended zMin,
                         Extended zMax, Extended dz) {
  // Called for the limits and for linking the curve into the list; its two points are replaced
  // below.
  PlotInfoRec& curve = PlotDisplayGoldenTest::Curve(
      2, x0, x1, [](Extended) { return 0; }, x0, x1, y0, y1);
  // Three header values come before the nodes, and j runs fastest: node (i, j) is at index 3 + i *
  // (n + 1) + j. With n = 40 that makes 3 + 41 * 41 = 1684 values.
  std::vector<Extended> x = {static_cast<Extended>(n), x0, x1};
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) x.push_back(z(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * j / n));
  std::vector<Extended> y(16, 0);
  y[0] = n, y[1] = y0, y[2] = y1, y[3] = zMin, y[4] = zMax, y[5] = dz, y[6] = 1;
  curve.XYData[1] = x;
  curve.XYData[2] = y;
  // NPts is a SmallInt, so the count is capped below its largest value. From n = 181 on, with
  // 33127 values, the cap applies.
  curve.NPts = static_cast<SmallInt>(std::min<std::size_t>(x.size(), 32766));
  curve.PlotType = PlotTypeInd::BandedPlot;
  curve.Interval = {0, 1, 1};
  return curve;
}

// A product of a sine and a cosine stays within -1 .. 1, the level range both tests pass. Steps of
// 0.2 give ten bands and steps of 0.25 eight.
Extended Waves(Extended x, Extended y) { return std::sin(x) * std::cos(y); }

TEST_F(PlotDisplayGoldenTest, ColourBandsWithTheirLegend) {
  WorkingPlot.PlotWInfo.BandedLegend = true;
  BandedCurve(62, 0, 0, 6, 6, Waves, -1, 1, 0.2L);
  Check("plot-bands");
}

TEST_F(PlotDisplayGoldenTest, GradientArrowsOverBands) {
  WorkingPlot.PlotWInfo.BandedLegend = true;
  PlotInfoRec& curve = BandedCurve(40, 0, 0, 6, 6, Waves, -1, 1, 0.25L);
  // A reference, so the settings reach the curve's own array. BandedCurve made it 16 long and left
  // the entries from 7 on at 0, so index 15 is the last valid one.
  CurveValues& y = *curve.XYData[2];
  y[11] = 2;  // an arrow at every second node
  y[13] = 14;
  y[14] = 2;
  y[15] = 1;  // bands under the arrows
  Check("plot-gradient");
}

TEST_F(PlotDisplayGoldenTest, IsolinesWithALabel) {
  // The segments where the levels 1 .. 8 of x² + y² cross the triangles of
  // a 40 x 40 grid over -3 .. 3.
  const auto z = [](Extended x, Extended y) { return x * x + y * y; };
  std::vector<Extended> xs, ys;
  const int n = 40;
  // Node 0 lies at -3 and node 40 at 3, with 0.15 between neighbours. The largest circle, for
  // level 8, has a radius of about 2.83 and so closes inside the grid.
  const auto at = [n](int i) { return -3 + 6.0L * i / n; };
  for (int level = 1; level <= 8; ++level) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // The diagonal from (i, j) to (i + 1, j + 1) splits each cell into two triangles, written
        // as three node pairs each. Both contain that diagonal in the same direction, so they
        // compute the same crossing point on it and their segments meet.
        for (const auto& t : {std::array<int, 6>{i, j, i + 1, j + 1, i + 1, j},
                              std::array<int, 6>{i, j, i + 1, j + 1, i, j + 1}}) {
          std::vector<std::pair<Extended, Extended>> cut;
          for (int e = 0; e < 3; ++e) {
            const Extended ax = at(t[2 * e]), ay = at(t[2 * e + 1]);
            // The remainder closes the triangle: for the third edge, e = 2, the indices 6 and 7
            // become 0 and 1, the first corner.
            const Extended bx = at(t[(2 * e + 2) % 6]), by = at(t[(2 * e + 3) % 6]);
            const Extended za = z(ax, ay) - level, zb = z(bx, by) - level;
            // A node exactly on the level counts as above it. An edge is used only if its ends
            // differ in sign, so the divisor below can't be zero.
            if ((za < 0) == (zb < 0)) continue;
            // Linear interpolation along the edge: with za = -1 and zb = 3 the crossing lies at f
            // = 0.25, a quarter of the way from a to b.
            const Extended f = za / (za - zb);
            cut.push_back({ax + f * (bx - ax), ay + f * (by - ay)});
          }
          // A triangle has no crossed edge or two, so the points go in as pairs and each pair is
          // one segment.
          if (cut.size() != 2) continue;
          for (const auto& p : cut) {
            xs.push_back(p.first);
            ys.push_back(p.second);
          }
        }
      }
    }
  }
  PlotInfoRec& curve = Curve(
      2, -3, 3, [](Extended) { return 0; }, -3, 3, -3, 3);
  curve.NPts = static_cast<SmallInt>(xs.size());
  curve.XYData[1] = xs;
  curve.XYData[2] = ys;
  curve.PlotType = PlotTypeInd::ContourPlot;
  curve.ContourColorVarNo = -1;
  curve.Interval = {0, 1, 1};
  Text("x\\u2\\n + y\\u2\\n = 4", 330, 200);
  Check("plot-isolines");
}

// A square plot rectangle for the circle: radius 170 around (280, 230).
void PolarRectangle() {
  PlotWorkingCopy& w = WorkingPlot;
  w.H0 = 110;
  w.HMax = 450;
  w.VMax = 60;
  w.V0 = 400;
  // The clip rectangle holds copies of the limits SetUp stored, so it has to be set again after
  // they change.
  w.PlotWInfo.PlotClipRect = {w.H0, w.VMax, w.HMax, w.V0};
}

PlotInfoRec& PolarCurve(int n, Extended turn, const std::function<Extended(Extended)>& r,
                        Extended rMax) {
  // The angle takes the place of x and the radius that of y, so the limits are 0 .. turn and 0 ..
  // rMax.
  PlotInfoRec& curve = PlotDisplayGoldenTest::Curve(n, 0, turn, r, 0, turn, 0, rMax);
  curve.PlotType = PlotTypeInd::PolarPlot;
  return curve;
}

TEST_F(PlotDisplayGoldenTest, PolarInDegrees) {
  PolarRectangle();
  // One point every 3 degrees. The radius swings between 1 and 9, inside the limit of 10, and the
  // angle is converted to radians for the cosine.
  PlotInfoRec& rose = PolarCurve(
      121, 360,
      [](Extended t) { return 5 + 4 * std::cos(3 * t * std::numbers::pi_v<Extended> / 180); }, 10);
  rose.MajorTicks = {0, 12, 5};
  rose.GridLines = {false, true, true};
  rose.SymbolNo = 1;
  rose.SymbolSize = 6;
  rose.SymbolShowEvery = 10;
  // A spiral that runs out of the circle, where it is cut.
  PlotInfoRec& spiral = PolarCurve(
      91, 450, [](Extended t) { return t / 36; }, 10);
  spiral.ColorNo = RedNo;
  spiral.LineNo = 4;
  spiral.SymbolNo = 3;
  spiral.SymbolSize = 6;
  spiral.SymbolShowEvery = 15;
  Text("r [m]", 0, 0);
  // The front item is the label just added only while no other text was put into the list before
  // it.
  WorkingPlot.PlotTextList->front()->isPolarLabel = true;
  // Does the work of Check by hand, because the image is needed again for the count below.
  const QImage image = Drawn();
  EXPECT_TRUE(test::SaveScreenshot(image, "plot-polar-degrees"));
  EXPECT_TRUE(test::MatchesGolden(image, "plot-polar-degrees", 0.005, 48));
  // The spiral runs out to 12.5: nothing of it (red) shows outside the
  // circle of radius 170 around (280, 230).
  int outside = 0;
  // The limit of 171 leaves one pixel of room beyond the rim, and only pure red counts, the colour
  // of the spiral.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (std::hypot(x - 280, y - 230) > 171 && image.pixelColor(x, y) == QColor(255, 0, 0))
        ++outside;
  EXPECT_EQ(outside, 0);
}

TEST_F(PlotDisplayGoldenTest, PolarInRadiansZeroAtTop) {
  PolarRectangle();
  // The angle runs to 2π instead of 360, and the radius goes from 0 to 2, so the curve touches
  // both the centre and the rim.
  PlotInfoRec& curve = PolarCurve(
      201, 2 * std::numbers::pi_v<Extended>, [](Extended t) { return 1 + std::sin(2 * t); }, 2);
  curve.LogLinear[1] = 1;
  curve.ZeroLine[1] = 1;
  curve.MajorTicks = {0, 8, 4};
  curve.GridLines = {false, true, true};
  curve.ColorNo = GreenNo;
  curve.LineNo = 3;
  Check("plot-polar-radians");
}

}  // namespace
}  // namespace zol
