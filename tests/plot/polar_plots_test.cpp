/*
 * Checks where polar points, labels, grid lines and curves land in pixels, and in which order they
 * are drawn. The fixture fixes the circle and the text metrics; each test then sets the first
 * curve's axis fields, where index 1 belongs to the angle and index 2 to the radius. The
 * conversion and label functions are called directly, while DrawPolarGrid and DisplayPlot draw on
 * a canvas that records each call as a line of text. Those records pile up, so a test that draws
 * again and reads them from the start clears them first.
 */
#include "plot/polar_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/equation_fonts.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_display.h"
#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

using test::AddCurve;
using test::Drawn;
using Lines = std::vector<std::string>;

std::string RectText(const SmallRect& r) {
  return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) +
         " " + std::to_string(r.Bottom);
}

constexpr Extended Pi = 3.14159265358979323846L;

// A polar plot in the square H0 100, HMax 400, VMax 100: the circle of
// radius 150 around (250, 250), its radius 10.
class PolarPlotsTest : public test::PlotDrawingTest {
 protected:
  void SetUp() override {
    PlotDrawingTest::SetUp();
    test::SetPlotRectangle(100, 400, 400, 100);
    // The expected label positions depend on these two values: half a line is 8 rows and one
    // character 8 columns.
    EquationLineHeight = 16;
    EquationCharWidth = 8;
  }

  // A radius range of 10 on a circle of 150 pixels gives 15 pixels per unit. The grid tests need
  // only this scale, so the data may stay empty.
  static PlotInfoRec& AddPolarCurve(std::vector<Extended> theta = {},
                                    std::vector<Extended> r = {}) {
    PlotInfoRec& curve = AddCurve(std::move(theta), std::move(r));
    curve.PlotType = PlotTypeInd::PolarPlot;
    curve.MaxV[2] = 10;
    return curve;
  }

  static Lines Texts(const RecordingCanvas& canvas) {
    Lines texts;
    for (const std::string& line : Drawn(canvas, "text"))
      texts.push_back(line.substr(line.find('\'') + 1, line.size() - line.find('\'') - 2));
    return texts;
  }
};

TEST_F(PolarPlotsTest, PointsAsPixels) {
  struct Case {
    const char* name;
    bool radians;
    int orientation;
    Extended r, theta;
    int x, y;
  };
  // Orientation 0 counts counter-clockwise from the right, 1 puts zero at the top, 2 turns
  // clockwise and 3 does both. Rows grow downwards, so radius 10 at 90 degrees stands at 250 - 150
  // = 100, and radius 5 at 180 degrees in column 250 - 75 = 175.
  const Case cases[] = {
      {"right", false, 0, 10, 0, 400, 250},
      {"top", false, 0, 10, 90, 250, 100},
      {"centre", false, 0, 0, 45, 250, 250},
      {"half way, half a turn", false, 0, 5, 180, 175, 250},
      {"zero at top", false, 1, 10, 0, 250, 100},
      {"clockwise", false, 2, 10, 90, 250, 400},
      {"clockwise from the top", false, 3, 10, 90, 400, 250},
      {"beyond 3 acts as 3", false, 7, 10, 90, 400, 250},
      {"radians", true, 0, 10, Pi / 2, 250, 100},
      {"radians zero at top", true, 1, 10, 0, 250, 100},
  };
  PlotInfoRec& curve = AddPolarCurve();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both fields are set for each case, as the cases share one curve and would otherwise inherit
    // the previous setting.
    curve.LogLinear[1] = c.radians ? 1 : 0;
    curve.ZeroLine[1] = static_cast<SmallInt>(c.orientation);
    EXPECT_EQ(PolarToPixel(curve, 1, c.r, c.theta), c.x);
    EXPECT_EQ(PolarToPixel(curve, 2, c.r, c.theta), c.y);
  }
  // A radius range of 0 maps every point far outside, where it is clipped.
  curve.MaxV[2] = 0;
  // Radius 0 is tried as well, since 0 / 0 has no value while 3 / 0 is infinite; neither could be
  // turned into a pixel.
  for (Extended r : {0.0L, 3.0L}) {
    EXPECT_EQ(PolarToPixel(curve, 1, r, 30), FarPixel);
    EXPECT_EQ(PolarToPixel(curve, 2, r, 30), FarPixel);
  }
}

TEST_F(PolarPlotsTest, AngleLabelTexts) {
  struct Case {
    const char* name;
    bool radians;
    int orientation;
    Lines texts;
  };
  // The degree sign as a single byte, not as UTF-8.
  const std::string deg = "\xB0";
  Lines degrees;
  for (int d = 0; d < 360; d += 30) degrees.push_back(std::to_string(d) + deg);
  const Case cases[] = {
      {"8 in radians", true, 0, {"0", "p/4", "p/2", "3p/4", "p", "5p/4", "3p/2", "7p/4"}},
      {"12 in radians",
       true,
       0,
       {"0", "p/6", "p/3", "p/2", "2p/3", "5p/6", "p", "7p/6", "4p/3", "3p/2", "5p/3", "11p/6"}},
      {"12 in degrees", false, 0, degrees},
      // Counter-clockwise from the right: 0 at the right, 90 at the top.
      {"zero at top", false, 1, {"270" + deg, "300" + deg, "330" + deg, "0" + deg}},
      {"clockwise", false, 2, {"0" + deg, "330" + deg, "300" + deg, "270" + deg}},
      {"clockwise from the top", false, 3, {"90" + deg, "60" + deg, "30" + deg, "0" + deg}},
  };
  PlotInfoRec& curve = AddPolarCurve();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    curve.LogLinear[1] = c.radians ? 1 : 0;
    curve.ZeroLine[1] = static_cast<SmallInt>(c.orientation);
    // The number of labels comes from the first character of the case's name, so a renamed case
    // can change what is tested.
    const int n = c.name[0] == '8' ? 8 : 12;
    Lines texts;
    // The angle passed is the place on the circle, counter-clockwise from the right in radians,
    // whatever the orientation. A short list checks just the first labels: with zero at the top, i
    // = 1 stands at 30 degrees and reads 30 - 90 = -60, that is 300.
    for (std::size_t i = 0; i < c.texts.size(); ++i)
      texts.push_back(AngleLabelText(n, 2 * Pi * i / n));
    EXPECT_EQ(texts, c.texts);
  }
  curve.ZeroLine[1] = 2;
  EXPECT_EQ(AngleLabelText(12, 3 * Pi / 2), "90" + deg) << "clockwise, 90 at the bottom";
  curve.LogLinear[1] = 1;
  // The clockwise setting still holds here: 0 must not turn into a full 2p, and a half turn is the
  // same either way round.
  EXPECT_EQ(AngleLabelText(2, 0), "0");
  EXPECT_EQ(AngleLabelText(2, Pi), "p") << "one radian segment is a half turn";
}

TEST_F(PolarPlotsTest, AngleLabelsAroundTheCircle) {
  PlotInfoRec& curve = AddPolarCurve();
  // Four angle labels and no radius labels, so the recorded texts are the angles alone.
  curve.MajorTicks = {0, 4, 0};
  WorkingPlot.PlotWInfo.AxisFontNo[1] = 2;
  RecordingCanvas canvas;
  // The top label starts at row 100 + 8 - 10 = 98 and rises by 0.9 × 16, about 14, to 84; the
  // bottom one goes from 398 down to 412. At 6 columns a character, '90°' is 18 wide and starts at
  // 250 - 9 = 241, while '180°' is 24 wide and starts 1.2 × 24, about 29, left of column 100.
  DrawPolarGrid(canvas);
  // Bottom-left at: right of the right end by a character; centred over
  // the top end, 0.9 line higher; left of the left end by 1.2 widths.
  // Half a line below each end, less 10 rows for the bottom alignment.
  EXPECT_EQ(Drawn(canvas, "text"),
            (Lines{"text 408 248 1 1 '0\xB0'", "text 241 84 1 1 '90\xB0'",
                   "text 71 248 1 1 '180\xB0'", "text 238 412 1 1 '270\xB0'"}));
  EXPECT_EQ(Drawn(canvas, "font").front(), "font 2 1 12 0 0 0 0");

  // Radians are written in the Symbol font, where p is π.
  curve.LogLinear[1] = 1;
  canvas.Lines.clear();
  DrawPolarGrid(canvas);
  EXPECT_EQ(Drawn(canvas, "font").front(), "font 8 1 12 0 0 0 0");

  curve.Style[1] = NoShow;
  canvas.Lines.clear();
  DrawPolarGrid(canvas);
  EXPECT_TRUE(Drawn(canvas, "text").empty());
}

TEST_F(PolarPlotsTest, RadiusLabelsAndTheRadiusTitle) {
  PlotInfoRec& curve = AddPolarCurve();
  curve.MajorTicks = {0, 0, 4};
  auto title = std::make_unique<PlotTextRec>();
  title->theText = "r [m]";
  title->isPolarLabel = true;
  WorkingPlot.PlotTextList->push_back(std::move(title));
  RecordingCanvas canvas;
  // The title is not among the texts: DrawPolarGrid only places it. Labels step by 150 div 4 = 37,
  // so the first stands at 250 + 37 + 14 = 301; the last uses 150 - 8 = 142 and stands at 406.
  DrawPolarGrid(canvas);
  // Along the radius to the right, 14 columns out (16 + 10 - 12); the
  // outermost half a line in (142, not 148).
  EXPECT_EQ(Drawn(canvas, "text"), (Lines{"text 301 250 2 2 '2.5'", "text 338 250 2 2 '5'",
                                          "text 375 250 2 2 '7.5'", "text 406 250 2 2 '10'"}));
  EXPECT_EQ(Drawn(canvas, "font").front(), "font 0 1 10 -90 2 0 0") << "running down the page";

  // The title below the middle label, centred on the middle of the radius.
  PlotTextRec& placed = *WorkingPlot.PlotTextList->front();
  // The middle of the radius is column 325, and half of the title's 30 columns gives 325 - 15 =
  // 310.
  EXPECT_EQ(RectText(placed.theRect), "310 253 999 999");
  EXPECT_EQ(placed.Orientation, OrientationType::Horizontal);
  EXPECT_TRUE(placed.PolarMoved);
  // PolarMoved is set by now, so a position given later must survive the next drawing.
  placed.theRect = {20, 30, 80, 45};
  DrawPolarGrid(canvas);
  EXPECT_EQ(RectText(placed.theRect), "20 30 80 45") << "placed only once";

  curve.Style[2] = NoShow;
  canvas.Lines.clear();
  DrawPolarGrid(canvas);
  EXPECT_TRUE(Drawn(canvas, "text").empty());
}

TEST_F(PolarPlotsTest, CircleRadiusCirclesAndRadialLines) {
  PlotInfoRec& curve = AddPolarCurve();
  // Both kinds of labels are off, which leaves the shapes alone to be checked.
  curve.Style = {0, NoShow, NoShow};
  WorkingPlot.PlotWInfo.BorderColorNo = 2;
  curve.MajorTicks = {0, 4, 1};
  curve.GridLines = {false, false, true};
  RecordingCanvas canvas;
  DrawPolarGrid(canvas);
  // The filled circle has to come first, since it would paint over any grid drawn before it.
  EXPECT_EQ(Lines(canvas.Lines.begin(), canvas.Lines.begin() + 3),
            (Lines{"pen 000000FF 1 solid", "brush solid 00FFFFFF", "ellipse 100 100 400 400"}))
      << "filled white in the border's pen";
  EXPECT_EQ(Drawn(canvas, "ellipse").size(), 1u) << "one radius circle is the border";
  EXPECT_TRUE(Drawn(canvas, "line").empty()) << "no radial lines without grid lines";
  // Drawing the grid also leaves this clip behind, the same ellipse that the curve test finds
  // around its polyline.
  EXPECT_EQ(PolarClipRgn, (CanvasClip{ClipKind::Ellipse, {100, 100, 400, 400}}));

  curve.MajorTicks = {0, 4, 4};
  curve.GridLines = {false, true, true};
  canvas.Lines.clear();
  // The circles run inwards from the border. Four steps of 37 cover 148 of the 150 pixels, so the
  // last one is not a point but a circle of radius 2 around the centre.
  DrawPolarGrid(canvas);
  // A step of 150 div 4 = 37.
  EXPECT_EQ(Drawn(canvas, "ellipse"),
            (Lines{"ellipse 100 100 400 400", "ellipse 137 137 363 363", "ellipse 174 174 326 326",
                   "ellipse 211 211 289 289", "ellipse 248 248 252 252"}));
  EXPECT_EQ(Drawn(canvas, "line"), (Lines{"line 250 250 400 250", "line 250 250 250 100",
                                          "line 250 250 100 250", "line 250 250 250 400"}));
}

TEST_F(PolarPlotsTest, CurvesAreCutAtTheCircleAndCarrySymbols) {
  // The last point repeats the first to close the figure. Radius 20 at 90 degrees gives row 250 -
  // 300 = -50, above the plot, and the polyline keeps that point unchanged.
  AddPolarCurve({0, 90, 180, 270, 0}, {5, 20, 5, 5, 5});
  PlotInfoRec& curve = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  curve.SymbolNo = 1;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 2;
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  const Lines& lines = canvas.Lines;
  // Gives the index of the recorded line, or the number of lines if it is missing; the assertion
  // below must therefore come before the neighbours are read.
  const auto at = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  // The point of radius 20 lies beyond the circle: the clip cuts it.
  const auto line = at("polyline 325,250 250,-50 175,250 250,325 325,250");
  ASSERT_LT(line, std::ssize(lines));
  EXPECT_EQ(lines[line - 1], "clip ellipse 100 100 400 400");
  // The clip is lifted right after the curve, so it does not reach the drawing that follows.
  EXPECT_EQ(lines[line + 1], "clip none");
  // Points 1, 3 and 5.
  Lines symbols;
  // The border is an ellipse too and is left out. Size 6 reaches 3 columns to each side, from 322
  // to 328 around column 325; the first and last points coincide, yet both get their symbol.
  for (const std::string& l : Drawn(canvas, "ellipse"))
    if (l != "ellipse 100 100 400 400") symbols.push_back(l);
  EXPECT_EQ(symbols, (Lines{"ellipse 322 248 328 254", "ellipse 172 248 178 254",
                            "ellipse 322 248 328 254"}));
}

}  // namespace
}  // namespace zol
