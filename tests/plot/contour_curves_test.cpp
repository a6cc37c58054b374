#include "plot/contour_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/settings.h"
#include "plot/plot_colors.h"
#include "plot/plot_display.h"
#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

using test::AddCurve;
using test::Drawn;
using Lines = std::vector<std::string>;

class ContourCurvesTest : public test::PlotDrawingTest {
 protected:
  void SetUp() override {
    PlotDrawingTest::SetUp();
    WorkingPlot.PlotWInfo.BandedLegend = false;
  }
};

// Y array elements (from 1) of a banded curve beyond the grid and levels.
struct BandSettings {
  Extended FullSpectrum = 1;
  Extended ArrowEvery = 0;  // element 12
  Extended ArrowLength = 20;
  Extended HeadSize = 3;
  Extended BandsUnderArrows = 0;  // element 16
};

// A banded curve of n x n cells over (x0, y0) .. (x1, y1) with node values
// z(x, y), appended to the plot; its axes run over the grid's corners.
PlotInfoRec& AddBandedCurve(int n, Extended x0, Extended y0, Extended x1, Extended y1,
                            const std::function<Extended(Extended, Extended)>& z, Extended zMin,
                            Extended zMax, Extended dz, BandSettings s = {}) {
  std::vector<Extended> x = {static_cast<Extended>(n), x0, x1};
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) x.push_back(z(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * j / n));
  std::vector<Extended> y(16, 0);
  y[0] = n, y[1] = y0, y[2] = y1, y[3] = zMin, y[4] = zMax, y[5] = dz, y[6] = s.FullSpectrum;
  y[11] = s.ArrowEvery, y[13] = s.ArrowLength, y[14] = s.HeadSize, y[15] = s.BandsUnderArrows;
  PlotInfoRec& curve = AddCurve(x, y);
  curve.PlotType = PlotTypeInd::BandedPlot;
  curve.MinV = {0, x0, y0};
  curve.MaxV = {0, x1, y1};
  curve.Interval = {0, (x1 - x0) / 2, (y1 - y0) / 2};
  return curve;
}

using test::Hex;

// The polygons drawn, each after the colour of the brush it was filled with.
Lines FilledPolygons(const RecordingCanvas& canvas) {
  Lines found;
  std::string brush;
  for (const std::string& line : canvas.Lines) {
    if (line.rfind("brush solid ", 0) == 0) brush = line.substr(12);
    if (line.rfind("polygon ", 0) == 0) found.push_back(brush + " " + line.substr(8));
  }
  return found;
}

RgbColor Rgb(TColor color) { return TColorToRgb(color); }

TEST_F(ContourCurvesTest, BandColours) {
  struct Case {
    bool fullSpectrum;
    int p;
    RgbColor rgb;
  };
  const Case cases[] = {
      {true, 0, {0, 0, 255}},      {true, 85, {0, 255, 0}},    {true, 170, {255, 255, 0}},
      {true, 255, {255, 0, 0}},    {true, 128, {129, 255, 0}}, {false, 0, {0, 0, 255}},
      {false, 100, {100, 0, 155}}, {false, 255, {255, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p) + (c.fullSpectrum ? " full" : " blue to red"));
    FullSpectrumBands = c.fullSpectrum;
    EXPECT_EQ(Rgb(BandColor(c.p)), c.rgb);
  }
  FullSpectrumBands = true;
  // Bands of 10: band 0 at position 0, band 5 at 128, bands 10 and 11 red.
  EXPECT_EQ(BandFillColor(0, 10), BandColor(0));
  EXPECT_EQ(BandFillColor(5, 10), BandColor(128));
  EXPECT_EQ(BandFillColor(10, 10), BandColor(255));
  EXPECT_EQ(BandFillColor(11, 10), BandColor(255));

  // Printed without colour: a grey ramp from black to white.
  Printing = true;
  FormatInfo.PrintColor = false;
  EXPECT_EQ(Rgb(BandFillColor(0, 10)), (RgbColor{0, 0, 0}));
  EXPECT_EQ(Rgb(BandFillColor(1, 10)), (RgbColor{1, 1, 1}));
  EXPECT_EQ(Rgb(BandFillColor(5, 10)), (RgbColor{102, 102, 102}));
  EXPECT_EQ(Rgb(BandFillColor(11, 10)), (RgbColor{255, 255, 255}));
  EXPECT_EQ(Rgb(BandFillColor(1, 0)), (RgbColor{1, 1, 1})) << "no division by 0 bands";
}

TEST_F(ContourCurvesTest, BandCountAndStepsThatDrawNoBands) {
  struct Case {
    const char* name;
    Extended zMin, zMax, dz;
    bool valid;
    int n;
  };
  const Case cases[] = {
      {"quarters", 0, 1, 0.25L, true, 4},
      {"falling", 1, 0, 0.25L, true, 4},
      {"part of a band", 0, 1, 0.3L, true, 3},
      {"a thousand", 0, 1000, 1, true, 1000},
      {"zero step", 0, 1, 0, false, 0},
      {"tiny step", 0, 1, 1E-6L, false, 0},
      {"one past the limit", 0, 1001, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotInfoRec curve;
    curve.XYData[2] = std::vector<Extended>{1, 0, 1, c.zMin, c.zMax, c.dz};
    const BandLevels levels = BandLevelsOf(curve);
    EXPECT_EQ(levels.Valid, c.valid);
    if (c.valid) {
      EXPECT_EQ(levels.N, c.n);
    }
  }

  // A plot whose band curve has no usable step still draws its axes.
  WorkingPlot.PlotWInfo.BandedLegend = true;
  for (Extended dz : {0.0L, 1E-6L}) {
    SCOPED_TRACE(static_cast<double>(dz));
    FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
    AddBandedCurve(
        4, 0, 0, 2, 2, [](Extended x, Extended y) { return x * y; }, 0, 1, dz);
    RecordingCanvas canvas;
    DisplayPlot(canvas);
    EXPECT_TRUE(Drawn(canvas, "polygon").empty());
    EXPECT_FALSE(Drawn(canvas, "text").empty()) << "the axis numbers";
  }
}

TEST_F(ContourCurvesTest, TrianglesAreFilledStripByStrip) {
  // Columns: X 0 .. 2 over 400 pixels; rows: Y 0 .. 2 over 300.
  const auto sum = [](Extended x, Extended y) { return x + y; };
  AddBandedCurve(2, 0, 0, 2, 2, sum, 0, 4, 1);
  RecordingCanvas canvas;
  DrawBandedCurve(canvas, *WorkingPlot.PlotWInfo.FirstPlotInfo);
  const Lines polygons = FilledPolygons(canvas);
  ASSERT_GE(polygons.size(), 2u);
  // The triangle (0, 0), (1, 1), (1, 0) with the values 0, 2 and 1: band 1
  // over (0, 0), (1, 0), (0.5, 0.5), then band 2 up to (1, 1) round the
  // corner (1, 0).
  EXPECT_EQ(polygons[0], Hex(BandColor(64)) + " 100,400 300,400 200,325");
  EXPECT_EQ(polygons[1], Hex(BandColor(128)) + " 200,325 300,400 300,400 300,250");
  EXPECT_TRUE(Drawn(canvas, "text").empty()) << "no legend unless asked";

  // A level equal to the two upper corners fills the whole triangle up to
  // them: the triangle (0, 0), (1, 1), (0, 1) with the values 0, -0.5, 0.
  FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  AddBandedCurve(
      1, 0, 0, 1, 1, [](Extended x, Extended y) { return x == 1 ? (y == 1 ? -0.5L : 0.5L) : 0; },
      -1, 1, 1);
  canvas.Lines.clear();
  DrawBandedCurve(canvas, *WorkingPlot.PlotWInfo.FirstPlotInfo);
  EXPECT_EQ(FilledPolygons(canvas).back(), Hex(BandColor(128)) + " 500,100 100,400 100,100");

  struct Case {
    const char* name;
    Extended zMin, zMax;
    int band;
  };
  // Printed in greys, band N (4, grey 191) differs from band N + 1 (white).
  Printing = true;
  FormatInfo.PrintColor = false;
  const Case wholeTriangles[] = {
      {"all below zmin", 10, 14, 0}, {"all above zmax", -10, -6, 5}, {"lowest at zmax", -4, 0, 4}};
  for (const Case& c : wholeTriangles) {
    SCOPED_TRACE(c.name);
    FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
    AddBandedCurve(2, 0, 0, 2, 2, sum, c.zMin, c.zMax, 1);
    canvas.Lines.clear();
    DrawBandedCurve(canvas, *WorkingPlot.PlotWInfo.FirstPlotInfo);
    const Lines filled = FilledPolygons(canvas);
    ASSERT_EQ(filled.size(), 8u) << "one polygon a triangle";
    std::size_t i = 0;
    if (c.band == 4) {
      // The two triangles at (0, 0) have their lowest corner on zmax.
      EXPECT_EQ(filled[0], Hex(BandFillColor(4, 4)) + " 100,400 300,400 300,250");
      EXPECT_EQ(filled[1], Hex(BandFillColor(4, 4)) + " 100,400 100,250 300,250");
      i = 2;
    }
    for (; i < filled.size(); ++i)
      EXPECT_EQ(filled[i].substr(0, 8), Hex(BandFillColor(c.band == 4 ? 5 : c.band, 4)));
  }
}

// Whether the pixel (x, y) lies inside the polygon of "x,y" corners.
bool Inside(const std::string& corners, double x, double y) {
  std::vector<std::pair<double, double>> p;
  std::istringstream in(corners);
  std::string corner;
  while (in >> corner) {
    const std::size_t comma = corner.find(',');
    p.emplace_back(std::stod(corner.substr(0, comma)), std::stod(corner.substr(comma + 1)));
  }
  bool inside = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].second > y) != (p[j].second > y) && x < p[j].first + (y - p[j].second) *
                                                                       (p[i].first - p[j].first) /
                                                                       (p[i].second - p[j].second))
      inside = !inside;
  }
  return inside;
}

TEST_F(ContourCurvesTest, EveryPointOfACellShowsTheBandOfItsValue) {
  // One cell over X and Y 0 .. 1 (columns 100 .. 500, rows 400 .. 100),
  // levels 0 .. 4 by 1, its corners taking every combination of values on,
  // between, below and above the levels.  Printed in greys, each band has a
  // colour of its own.
  Printing = true;
  FormatInfo.PrintColor = false;
  const Extended values[] = {-1, 0, 0.5L, 2, 4, 4.5L};
  for (const Extended z00 : values)
    for (const Extended z10 : values)
      for (const Extended z01 : values)
        for (const Extended z11 : values) {
          FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
          const auto z = [&](Extended x, Extended y) {
            return x == 0 ? (y == 0 ? z00 : z01) : (y == 0 ? z10 : z11);
          };
          AddBandedCurve(1, 0, 0, 1, 1, z, 0, 4, 1);
          RecordingCanvas canvas;
          DrawBandedCurve(canvas, *WorkingPlot.PlotWInfo.FirstPlotInfo);
          const Lines polygons = FilledPolygons(canvas);
          for (int a = 1; a < 16; ++a) {
            for (int b = 1; b < 16; ++b) {
              const Extended u = a / 16.0L, v = b / 16.0L;
              if (u == v) continue;
              // The triangles (0, 0), (1, 1), (1, 0) and (0, 0), (1, 1), (0, 1).
              const Extended value = u > v ? z00 + (z10 - z00) * u + (z11 - z10) * v
                                           : z00 + (z01 - z00) * v + (z11 - z01) * u;
              // Near a level the rounding of the corners to pixels decides.
              if (std::fabs(value - std::nearbyint(value)) < 0.05L) continue;
              int band = value <= 0 ? 0 : value > 4 ? 5 : static_cast<int>(std::ceil(value));
              // A triangle whose lowest corner lies on zmax shows band N.
              if (std::min({z00, z11, u > v ? z10 : z01}) == 4) band = 4;
              const double x = 100 + 400 * static_cast<double>(u);
              const double y = 400 - 300 * static_cast<double>(v);
              std::string shown = "nothing";
              for (const std::string& polygon : polygons)
                if (Inside(polygon.substr(9), x, y)) shown = polygon.substr(0, 8);
              ASSERT_EQ(shown, Hex(BandFillColor(band, 4)))
                  << "corners " << static_cast<double>(z00) << " " << static_cast<double>(z10)
                  << " " << static_cast<double>(z01) << " " << static_cast<double>(z11) << " at "
                  << static_cast<double>(u) << ", " << static_cast<double>(v);
            }
          }
        }
}

TEST_F(ContourCurvesTest, DamagedGridsDrawNoBands) {
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Extended> x;
  };
  const Case cases[] = {
      {"no cells", {0, 0, 1, 5}},
      {"fewer nodes than cells", {2, 0, 1, 1, 2, 3, 4, 5}},
      {"cells beyond any array", {1E30L, 0, 1, 1, 2, 3, 4}},
      {"cells not a number", {nan, 0, 1, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotInfoRec curve;
    curve.PlotType = PlotTypeInd::BandedPlot;
    curve.NPts = static_cast<SmallInt>(c.x.size());
    curve.XYData[1] = c.x;
    curve.XYData[2] = std::vector<Extended>{1, 0, 1, 0, 4, 1, 1, 0, 0, 0, 0, 1};
    RecordingCanvas canvas;
    DrawBandedCurve(canvas, curve);
    EXPECT_TRUE(Drawn(canvas, "polygon").empty());
    EXPECT_TRUE(Drawn(canvas, "arrow").empty());
  }
  // Node values that are not numbers fill nothing, and the rest as usual.
  // On z = x + y the middle node (1, 1) is the middle value of two of its
  // triangles, where an unordered sort would reach its crossings.
  for (const std::size_t node : {3u, 7u}) {
    for (const Extended bad : {nan, std::numeric_limits<Extended>::infinity()}) {
      SCOPED_TRACE("node element " + std::to_string(node + 1));
      FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
      PlotInfoRec& curve = AddBandedCurve(
          2, 0, 0, 2, 2, [](Extended x, Extended y) { return x + y; }, 0, 4, 1);
      (*curve.XYData[1])[node] = bad;
      RecordingCanvas canvas;
      DrawBandedCurve(canvas, curve);
      const Lines polygons = Drawn(canvas, "polygon");
      EXPECT_FALSE(polygons.empty()) << "the triangles away from the node";
      for (const std::string& polygon : polygons)
        EXPECT_EQ(polygon.find("32600"), std::string::npos) << polygon;
      if (node == 7) {
        // Only the two triangles without the middle node, (1, 0)-(2, 1)-(2, 0)
        // and (0, 1)-(1, 2)-(0, 2), are filled: values 1 .. 3 and 1 .. 3.
        for (const std::string& polygon : polygons)
          EXPECT_EQ(polygon.find("300,250"), std::string::npos) << polygon;
      }
    }
  }
}

TEST_F(ContourCurvesTest, IsolinesArePairsOfPoints) {
  PlotInfoRec& curve = AddCurve({0, 5, 5, 10, 2}, {0, 50, 50, 100, 20});
  curve.PlotType = PlotTypeInd::ContourPlot;
  curve.ContourColorVarNo = -1;
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  const Lines segments = {"line 100 400 300 250", "line 300 250 500 100"};
  Lines drawn;
  for (const std::string& line : Drawn(canvas, "line "))
    if (line == segments[0] || line == segments[1]) drawn.push_back(line);
  EXPECT_EQ(drawn, segments) << "the fifth point is ignored";
  EXPECT_TRUE(Drawn(canvas, "pen 000000FF").empty());

  curve.ContourColorVarNo = 255;
  canvas.Lines.clear();
  DrawContourSegments(canvas, curve);
  EXPECT_EQ(canvas.Lines, (Lines{"pen 000000FF 1 solid", segments[0], segments[1]}));
}

TEST_F(ContourCurvesTest, GradientArrows) {
  const PlaneSlope slope = PlaneGradient({0, 0, 0}, {1, 0, 2}, {0, 1, 3});
  EXPECT_NEAR(static_cast<double>(slope.X), 2, 1E-15);
  EXPECT_NEAR(static_cast<double>(slope.Y), 3, 1E-15);
  EXPECT_NEAR(static_cast<double>(slope.Size), std::sqrt(13.0), 1E-15);

  BandSettings arrows;
  arrows.ArrowEvery = 5;
  arrows.HeadSize = 3;
  const auto square = [](Extended x, Extended) { return x * x; };
  AddBandedCurve(50, 0, 0, 2, 2, square, 0, 4, 1, arrows);
  RecordingCanvas canvas;
  DrawBandedCurve(canvas, *WorkingPlot.PlotWInfo.FirstPlotInfo);
  const Lines heads = Drawn(canvas, "arrow");
  EXPECT_EQ(heads.size() + Drawn(canvas, "ellipse").size(), 100u);
  EXPECT_EQ(Drawn(canvas, "ellipse").size(), 10u) << "the smallest slopes, at x = 0";
  for (const std::string& head : heads) {
    int tailX = 0, tailY = 0, tipX = 0, tipY = 0, size = 0;
    ASSERT_EQ(
        std::sscanf(head.c_str(), "arrow %d,%d %d,%d %d", &tailX, &tailY, &tipX, &tipY, &size), 5);
    EXPECT_LT(tipX, tailX) << head << ": toward falling values";
    EXPECT_EQ(tipY, tailY) << head;
    EXPECT_TRUE(head.ends_with(" 3 00000000 1 1")) << head << ": a filled black head of size 3";
  }
  EXPECT_TRUE(Drawn(canvas, "polygon").empty()) << "no bands without Show contours";

  // Equal slopes everywhere: dots, circles of the head's size.
  FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  AddBandedCurve(
      50, 0, 0, 2, 2, [](Extended x, Extended y) { return x + y; }, 0, 4, 1, arrows);
  canvas.Lines.clear();
  DrawBandedCurve(canvas, *WorkingPlot.PlotWInfo.FirstPlotInfo);
  EXPECT_TRUE(Drawn(canvas, "arrow").empty());
  for (const std::string& circle : Drawn(canvas, "ellipse")) {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::sscanf(circle.c_str(), "ellipse %d %d %d %d", &left, &top, &right, &bottom);
    EXPECT_EQ(right - left, 6) << circle;
    EXPECT_EQ(bottom - top, 6) << circle;
  }

  // Show contours: bands under the arrows, and the legend.
  arrows.BandsUnderArrows = 1;
  WorkingPlot.PlotWInfo.BandedLegend = true;
  FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  AddBandedCurve(50, 0, 0, 2, 2, square, 0, 4, 1, arrows);
  canvas.Lines.clear();
  DrawBandedCurve(canvas, *WorkingPlot.PlotWInfo.FirstPlotInfo);
  const auto at = [&canvas](const std::string& kind) {
    for (std::size_t i = 0; i < canvas.Lines.size(); ++i)
      if (canvas.Lines[i].rfind(kind, 0) == 0) return i;
    return canvas.Lines.size();
  };
  EXPECT_LT(at("polygon"), at("arrow"));
  EXPECT_EQ(Drawn(canvas, "text").size(), 5u) << "the legend's labels";
}

TEST_F(ContourCurvesTest, Legend) {
  BandLevels levels;
  levels.ZMin = 0;
  levels.ZMax = 1;
  levels.Step = 0.25L;
  levels.N = 4;
  levels.Valid = true;
  RecordingCanvas canvas;
  DrawBandLegend(canvas, levels);
  // Six boxes of 47.5 rows over 0.95 of the 300 rows from 100 down.
  const Lines boxes = FilledPolygons(canvas);
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[0], Hex(BandFillColor(5, 4)) + " 520,100 540,100 540,148 520,148");
  EXPECT_EQ(boxes[5], Hex(BandFillColor(0, 4)) + " 520,338 540,338 540,386 520,386");
  // Labels centred on the borders between boxes (10 pixels high).
  EXPECT_EQ(Drawn(canvas, "text"),
            (Lines{"text 550 143 1 1 '1'", "text 550 190 1 1 '0.75'", "text 550 237 1 1 '0.5'",
                   "text 550 285 1 1 '0.25'", "text 550 333 1 1 '0'"}));

  // Forty bands do not fit 300 rows: the top, middle and bottom labels.
  levels.Step = 0.025L;
  levels.N = 40;
  canvas.Lines.clear();
  DrawBandLegend(canvas, levels);
  Lines texts;
  for (const std::string& text : Drawn(canvas, "text"))
    texts.push_back(text.substr(text.find('\'')));
  EXPECT_EQ(texts, (Lines{"'1'", "'0.5'", "'0'"}));
}

}  // namespace
}  // namespace zol
