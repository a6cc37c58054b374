/*
 * Checks the numbers, ticks, grid lines, border and zero lines of plot axes by reading back what a
 * recording canvas kept. Curves are added to the chain in WorkingPlot, adjusted, and handed to the
 * axis functions, whose last argument says whether the curve draws the main axis or one on X2 or
 * Y2. In the per-axis arrays used here, entry 1 belongs to X and entry 2 to Y. The default
 * rectangle spans columns 100 to 500 and rows 100 to 400, with X from 0 to 10 and Y from 0 to 100,
 * so most expected pixels can be worked out by hand.
 */
#include "plot/plot_axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/scale_numbers.h"
#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

using test::AddCurve;
using test::Drawn;
using Lines = std::vector<std::string>;

class PlotAxesTest : public test::PlotDrawingTest {};

bool Holds(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(PlotAxesTest, NumbersStandAtTheirTicks) {
  // The positions imply texts 6 pixels wide per digit plus 4. A '0' is 10 wide and starts at 95 to
  // be centred on 100; '10' is 16 wide and starts at 492 for 500. On the Y axis every text ends at
  // column 99, or at 94 when the ticks point outside.
  struct Case {
    const char* name;
    int majorTickSize;
    bool secondCurve;  // the axis of a second curve on X2 or Y2
    bool xAxis;
    Lines texts;
  };
  // clang-format off
  const Case cases[] = {
      {"X centred below", 5, false, true,
       {"text 95 403 1 1 '0'", "text 175 403 1 1 '2'", "text 255 403 1 1 '4'",
        "text 335 403 1 1 '6'", "text 415 403 1 1 '8'", "text 492 403 1 1 '10'"}},
      {"X with outside ticks", -5, false, true,
       {"text 95 406 1 1 '0'", "text 175 406 1 1 '2'", "text 255 406 1 1 '4'",
        "text 335 406 1 1 '6'", "text 415 406 1 1 '8'", "text 492 406 1 1 '10'"}},
      {"X2 above, shifted by 2", 5, true, true,
       {"text 95 89 1 1 '0'", "text 175 89 1 1 '2'", "text 255 89 1 1 '4'",
        "text 335 89 1 1 '6'", "text 415 89 1 1 '8'", "text 492 89 1 1 '10'"}},
      {"Y right-aligned", 5, false, false,
       {"text 89 394 1 1 '0'", "text 83 334 1 1 '20'", "text 83 274 1 1 '40'",
        "text 83 214 1 1 '60'", "text 83 154 1 1 '80'", "text 77 94 1 1 '100'"}},
      {"Y with outside ticks", -5, false, false,
       {"text 84 394 1 1 '0'", "text 78 334 1 1 '20'", "text 78 274 1 1 '40'",
        "text 78 214 1 1 '60'", "text 78 154 1 1 '80'", "text 72 94 1 1 '100'"}},
      {"Y2 left-aligned, shifted by 4", 5, true, false,
       {"text 507 394 1 1 '0'", "text 507 334 1 1 '20'", "text 507 274 1 1 '40'",
        "text 507 214 1 1 '60'", "text 507 154 1 1 '80'", "text 507 94 1 1 '100'"}},
  };
  // clang-format on
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    WorkingPlot.PlotWInfo.MajorTickSize = static_cast<SmallInt>(t.majorTickSize);
    // The first entry shifts the X2 axis and the last the Y2 axis. Numbers on the main axes must
    // not move with them.
    WorkingPlot.PlotWInfo.ShiftAxis = {2, 0, 0, 4};
    // These flags outlive a case, so they are cleared before the next second axis is drawn.
    ProcessedX2Scale = ProcessedY2Scale = false;
    PlotInfoRec* curve = &AddCurve();
    if (t.secondCurve) {
      // A second axis needs a curve behind the first, so the pointer moves on to a new one that
      // uses scale 2.
      curve = &AddCurve();
      (t.xAxis ? curve->XScale : curve->YScale) = 2;
    }
    RecordingCanvas canvas;
    if (t.xAxis) {
      DrawXAxis(canvas, *curve, !t.secondCurve);
    } else {
      DrawYAxis(canvas, *curve, !t.secondCurve);
    }
    EXPECT_EQ(Drawn(canvas, "text"), t.texts);
    // The chain is emptied so that the next case's first AddCurve starts it again. The curve
    // pointer must not be used after this.
    FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  }
}

// Curves on the right scale that show no numbers (a property plot's lines)
// leave the right axis to a later curve on it that shows them.
TEST_F(PlotAxesTest, TheRightAxisIsDrawnForTheCurveThatShowsIt) {
  AddCurve();
  PlotInfoRec& hidden = AddCurve();
  hidden.YScale = 2;
  hidden.Style[2] = NoShow;
  PlotInfoRec& shown = AddCurve();
  shown.YScale = 2;
  shown.MaxV[2] = 50;
  shown.Interval[2] = 10;
  RecordingCanvas canvas;
  DrawYAxis(canvas, hidden, false);
  EXPECT_TRUE(Drawn(canvas, "text").empty());
  EXPECT_TRUE(Drawn(canvas, "line").empty()) << "no ticks of its own on the right";
  DrawYAxis(canvas, shown, false);
  const Lines texts = Drawn(canvas, "text");
  // Limits 0 to 50 in steps of 10 give six numbers, so these can only come from the second curve
  // on the right axis.
  ASSERT_EQ(texts.size(), 6u);
  // The number is the last field of the line, quotes included.
  EXPECT_EQ(texts.back().substr(texts.back().rfind(' ') + 1), "'50'");
}

TEST_F(PlotAxesTest, MajorTicksInsideOrOutside) {
  PlotInfoRec& curve = AddCurve();
  RecordingCanvas canvas;
  // X runs at 40 pixels a unit, so the tick for 2 stands at column 180; the Y tick for 20 stands
  // at row 340. Without an X2 or Y2 curve both also appear on the opposite side, and 5 pixels
  // inwards means up from the bottom but down from the top.
  DrawXAxis(canvas, curve, true);
  DrawYAxis(canvas, curve, true);
  Lines lines = Drawn(canvas, "line");
  for (const char* line : {"line 180 400 180 395", "line 180 100 180 105", "line 100 340 105 340",
                           "line 500 340 495 340"})
    EXPECT_TRUE(Holds(lines, line)) << line;

  // An X2 curve takes the top; grid lines with outside ticks keep the
  // left and bottom ticks, outside.
  AddCurve().XScale = 2;
  curve.GridLines = {false, true, true};
  WorkingPlot.PlotWInfo.MajorTickSize = -5;
  canvas.Lines.clear();
  DrawXAxis(canvas, curve, true);
  DrawYAxis(canvas, curve, true);
  lines = Drawn(canvas, "line");
  for (const char* line : {"line 180 400 180 405", "line 100 340 95 340"})
    EXPECT_TRUE(Holds(lines, line)) << line;
  // Neither direction may appear at the top, since that side now belongs to the X2 curve.
  for (const char* line : {"line 180 100 180 95", "line 180 100 180 105", "line 500 340 505 340"})
    EXPECT_FALSE(Holds(lines, line)) << line;
}

// Whether sequence stands in lines, one line after another.
bool HoldsInOrder(const Lines& lines, const Lines& sequence) {
  // An empty sequence is found at once, so cases without one pass as long as lines itself is not
  // empty.
  return std::search(lines.begin(), lines.end(), sequence.begin(), sequence.end()) != lines.end();
}

TEST_F(PlotAxesTest, MinorTicksAndGridLines) {
  // A positive count sets minor ticks, a negative one minor grid lines. Three of them split the 80
  // pixels between two major ticks into four steps of 20: columns 120, 140 and 160.
  struct Case {
    const char* name;
    int minorTicks, gridLineNo;
    bool gridLines, logarithmic;
    Lines between;   // the lines strictly between the ticks at 100 and 180
    Lines sequence;  // calls that follow one another
  };
  // clang-format off
  const Case cases[] = {
      {"three minor ticks", 3, 1, false, false,
       {"line 120 400 120 397", "line 120 100 120 103", "line 140 400 140 397",
        "line 140 100 140 103", "line 160 400 160 397", "line 160 100 160 103"},
       {}},
      {"three minor grid lines", -3, 2, false, false,
       {"line 120 100 120 399", "line 140 100 140 399", "line 160 100 160 399"},
       {"pen 00008080 0 solid", "mode mask", "line 120 100 120 399", "mode copy"}},
      {"grid lines at the ticks", 0, 1, true, false,
       {},
       {"pen 00008080 0 dot", "mode mask", "line 180 100 180 399", "mode copy"}},
      {"none on a logarithmic axis", 3, 1, false, true, {}, {}},
      {"more than the pixels: each column once", 32767, 1, false, false,
       [] {
         // With 32767 ticks in 80 pixels many fall on the same column. Each of the 79 columns from
         // 101 to 179 may still get just one tick at the bottom and one at the top.
         Lines each;
         for (int x = 101; x < 180; ++x) {
           each.push_back("line " + std::to_string(x) + " 400 " + std::to_string(x) + " 397");
           each.push_back("line " + std::to_string(x) + " 100 " + std::to_string(x) + " 103");
         }
         return each;
       }(),
       {}},
  };
  // clang-format on
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    WorkingPlot.PlotWInfo.GridLineNo = static_cast<SmallInt>(t.gridLineNo);
    WorkingPlot.PlotWInfo.GridLineColorNo = 8;
    PlotInfoRec& curve = AddCurve();
    curve.MinorTicks[1] = static_cast<SmallInt>(t.minorTicks);
    curve.GridLines[1] = t.gridLines;
    if (t.logarithmic) {
      curve.LogLinear[1] = 1;
      curve.MinV[1] = 1;
      curve.MaxV[1] = 1000;
    }
    RecordingCanvas canvas;
    DrawXAxis(canvas, curve, true);
    Lines between;
    for (const std::string& line : Drawn(canvas, "line ")) {
      // The text after "line " starts with the column, and stoi stops at the space behind it.
      const int x = std::stoi(line.substr(5));
      if (x > 100 && x < 180) between.push_back(line);
    }
    EXPECT_EQ(between, t.between);
    EXPECT_TRUE(HoldsInOrder(canvas.Lines, t.sequence));
    const Lines lines = Drawn(canvas, "line ");
    EXPECT_FALSE(Holds(lines, "line 100 100 100 399")) << "no grid line on the border";
    EXPECT_FALSE(Holds(lines, "line 500 100 500 399")) << "no grid line on the border";
    FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  }
}

TEST_F(PlotAxesTest, CrowdedNumbersAreLeftOut) {
  // Y: a number closer than 10 pixels to the last one is skipped.
  PlotInfoRec& curve = AddCurve();
  curve.Interval[2] = 2;  // 6 pixels a tick
  RecordingCanvas canvas;
  DrawYAxis(canvas, curve, true);
  const Lines y = Drawn(canvas, "text");
  // The 51 ticks lie 6 pixels apart. One step is too close and two steps, 12 pixels, are enough,
  // so every second number remains: 26.
  ASSERT_EQ(y.size(), 26u);
  EXPECT_EQ(y[1], "text 89 382 1 1 '4'");
  EXPECT_EQ(y[2], "text 89 370 1 1 '8'");

  // X: a number that would overlap the last one is hidden, except in a
  // picture.
  test::SetPlotRectangle(100, 300, 400, 100);
  curve.MaxV[1] = 10000;
  // Eleven ticks now stand 20 pixels apart. '0' ends at column 105 and '1000', 28 wide around 120,
  // starts at 106 and fits. '2000' would start at 126, before 134 where '1000' ends, and is
  // hidden.
  curve.Interval[1] = 1000;
  curve.Style[1] = FixedDecimal;
  curve.PlotDigits[1] = 0;
  FormatInfo.DoThousandsSeparator = false;
  // The curve is captured by reference and the canvas is new for each call, so later changes to
  // the settings show up without older numbers mixed in.
  const auto numbers = [&curve] {
    RecordingCanvas x;
    DrawXAxis(x, curve, true);
    std::string shown;
    for (const std::string& line : Drawn(x, "text"))
      shown += line.substr(line.find('\'') + 1, line.size() - line.find('\'') - 2) + " ";
    return shown;
  };
  EXPECT_EQ(numbers(), "0 1000 3000 5000 7000 9000 ");
  // A reversed axis runs right to left: the same numbers keep clear.
  WorkingPlot.PlotWInfo.ReverseScale[1] = true;
  EXPECT_EQ(numbers(), "0 1000 3000 5000 7000 9000 ");
  // The axis is still reversed here, and with ToClip set all eleven numbers appear although they
  // overlap.
  ToClip = true;
  EXPECT_EQ(numbers(), "0 1000 2000 3000 4000 5000 6000 7000 8000 9000 10000 ");
}

TEST_F(PlotAxesTest, BadLimitsDrawNothingWrong) {
  struct Case {
    const char* name;
    Extended low, high, interval;
    bool logarithmic;
    // Left empty where only the positions of the lines are checked, not the numbers.
    std::optional<Lines> texts;
  };
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Case cases[] = {
      {"a negative interval ends after 1001 ticks", 0, 10, -1, false, Lines{"text 95 403 1 1 '0'"}},
      {"equal limits", 3, 3, 0, false, Lines{}},
      {"limits not a number", nan, nan, 2, false, Lines{}},
      {"logarithmic from 0", 0, 100, 0, true, std::nullopt},
      {"logarithmic below 0", -10, -1, 0, true, Lines{}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    PlotInfoRec& curve = AddCurve();
    curve.MinV[1] = t.low;
    curve.MaxV[1] = t.high;
    curve.Interval[1] = t.interval;
    curve.LogLinear[1] = t.logarithmic ? 1 : 0;
    RecordingCanvas canvas;
    DrawXAxis(canvas, curve, true);
    if (t.texts) {
      EXPECT_EQ(Drawn(canvas, "text"), *t.texts);
    }
    // Whatever the limits are, a line may not start outside the plot's columns.
    for (const std::string& line : Drawn(canvas, "line ")) {
      const int x = std::stoi(line.substr(5));
      EXPECT_TRUE(x >= 100 && x <= 500) << line;
    }
    FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  }
}

TEST_F(PlotAxesTest, BorderAndZeroLines) {
  PlotInfoRec& curve = AddCurve();
  curve.MinV = {0, -5, -50};
  curve.MaxV = {0, 5, 50};
  curve.ZeroLine = {0, 1, 1};
  WorkingPlot.PlotWInfo.BorderPenThick = true;
  RecordingCanvas canvas;
  DrawPlotBorder(canvas);
  DrawZeroLines(canvas, curve);
  // The whole record is compared, so order counts as well: two bent lines make the border, then
  // the zero lines follow without another pen line. Zero lies halfway on both axes, at column 300
  // and row 250.
  EXPECT_EQ(canvas.Lines, (Lines{"pen 00000000 2 solid", "polyline 100,400 500,400 500,100",
                                 "polyline 100,400 100,100 500,100", "line 300 400 300 100",
                                 "line 100 250 500 250"}));
  curve.MinV = {0, 1, 1};
  curve.MaxV = {0, 5, 50};
  canvas.Lines.clear();
  DrawZeroLines(canvas, curve);
  EXPECT_TRUE(canvas.Lines.empty()) << "zero lies off both axes";
}

}  // namespace
}  // namespace zol
