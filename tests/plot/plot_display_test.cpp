/*
 * Runs DisplayPlot on whole plots and checks what reaches the recording canvas, and what it
 * changes in curves and globals on the way. Small helpers fill WorkingPlot with curves, objects
 * and text items before the call. The cases cover the drawing order, axis limits taken from
 * variables, black copies, repaints and spoiled data, and end with the plot types that go to
 * separate special drawers.
 */
#include "plot/plot_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/settings.h"
#include "plot/curve_drawing.h"
#include "plot/plot_drawing_state.h"
#include "plot/scale_numbers.h"
#include "plot/contour_polar_curves.h"
#include "tests/plot/plot_drawing_fixture.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

using test::AddCurve;
using test::Drawn;
using Lines = std::vector<std::string>;

class PlotDisplayTest : public test::PlotDrawingTest {};

// The index of the first line holding part; lines.size() when none does.
std::size_t FirstHolding(const Lines& lines, const std::string& part) {
  const auto found = std::find_if(lines.begin(), lines.end(), [&part](const std::string& line) {
    return line.find(part) != std::string::npos;
  });
  return static_cast<std::size_t>(found - lines.begin());
}

void AddTextItem(const std::string& text) {
  auto item = std::make_unique<PlotTextRec>();
  // The item is owned by the plot's list once it is moved there, as the box is below.
  item->theText = text;
  item->theRect = {200, 150, 999, 999};
  WorkingPlot.PlotTextList->push_back(std::move(item));
}

void AddBox() {
  auto box = std::make_unique<PlotObjectRec>();
  box->ObjectType = PlotObjecttype::PBox;
  box->LineNo = 1;
  box->theRect = {210, 160, 260, 190};
  WorkingPlot.PlotObjectList->push_back(std::move(box));
}

TEST_F(PlotDisplayTest, DrawsEverythingInItsOrder) {
  // X has 400 / 15 pixels a unit, so -2 and 5 fall on columns 180 and 367. Y has 2.5, which puts
  // -10 on row 375 and 50 on row 225. An uncertainty of 1 reaches 2.5 rows each way: 372.5 gives
  // 372 and 377.5 gives 378, halves going to the even row.
  PlotInfoRec& curve = AddCurve({-2, 5}, {-10, 50});
  curve.MinV = {0, -5, -20};
  curve.SymbolNo = 1;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 1;
  curve.DoUncertainty[2] = true;
  curve.Uncertainty[2] = std::vector<Extended>{1, 1};
  curve.ZeroLine = {0, 1, 0};
  AddBox();
  AddTextItem("Legend");
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  const Lines& lines = canvas.Lines;
  // Columns: X -5 .. 10 over 400 pixels; rows: Y -20 .. 100 over 300.
  const char* const steps[] = {"rect 100 100 500 400",      // the white plot rectangle
                               "'-4'",                      // X numbers
                               "'-20'",                     // Y numbers
                               "polyline 180,375 367,225",  // the line
                               "line 180 372 180 378",      // an error bar
                               "ellipse",                   // a symbol
                               "polyline 100,400 500,400",  // the border
                               "line 233 400 233 100",      // the line X = 0
                               "rect 210 160 260 190",      // the object
                               "'Legend'"};                 // the text item
  std::size_t previous = 0;
  for (const char* step : steps) {
    const std::size_t at = FirstHolding(lines, step);
    // A step that was not drawn has the index lines.size(). Stopping here names it before it can
    // spoil the comparisons after it.
    ASSERT_LT(at, lines.size()) << step;
    // The comparison is strict and previous starts at 0, so even the white rectangle needs a line
    // before it, and no two steps can share one line.
    EXPECT_GT(at, previous) << step;
    previous = at;
  }
  // This is the plot rectangle widened by 25 pixels on each side.
  EXPECT_EQ(PlotMinMax, (TRect{75, 75, 525, 425})) << "the room of the numbers";
}

TEST_F(PlotDisplayTest, APlotWithoutCurvesDrawsNothing) {
  AddBox();
  AddTextItem("Legend");
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  // Even the box and the text item stay away, though neither belongs to a curve.
  EXPECT_TRUE(canvas.Lines.empty());
}

TEST_F(PlotDisplayTest, AxisLimitsBoundToVariables) {
  if (!MainBlock) CreateMainBlock();
  // MainBlock owns the variable from the next line on. The plain pointer is kept so that each case
  // can change its value.
  auto* bound = new VariableRec;
  MainBlock->Variable.push_back(std::unique_ptr<VariableRec>(bound));
  MainBlock->NVars = 1;
  WorkingPlot.PlotWInfo.MinMaxVarNo[4] = 1;  // entry 5: the X maximum
  struct Case {
    Extended value;
    int inUse;
    Extended maximum;
  };
  // Only an ordinary value of a variable in use replaces the maximum. For -9999, the two unset
  // marks and a variable not in use, the curve keeps its 10.
  for (const Case& t : {Case{7, 1, 7}, Case{-9999, 1, 10}, Case{UnsetValue, 1, 10},
                        Case{LocalUnsetValue, 1, 10}, Case{7, 0, 10}}) {
    SCOPED_TRACE(static_cast<double>(t.value));
    // DisplayPlot writes the limit into the curve itself, so each case needs a new one that starts
    // at 10 again.
    FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
    PlotInfoRec& curve = AddCurve({1, 2}, {3, 4});
    bound->Value = t.value;
    bound->InUse = static_cast<SmallInt>(t.inUse);
    RecordingCanvas canvas;
    DisplayPlot(canvas);
    EXPECT_EQ(curve.MaxV[1], t.maximum);
  }
}

// The numbers drawn: those of the X axis (rows 403 and 87) and of the Y
// axis (right-aligned at column 99).
struct AxisNumbers {
  Lines X, Y;
};

AxisNumbers DrawnNumbers() {
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  AxisNumbers numbers;
  for (const std::string& line : Drawn(canvas, "text")) {
    if (line.find(" 403 1 1 ") != std::string::npos || line.find(" 87 1 1 ") != std::string::npos)
      numbers.X.push_back(line);
    // Only the number 0 is collected, so the size of Y tells how often the Y axis was drawn, not
    // how many numbers it has.
    if (line == "text 89 394 1 1 '0'") numbers.Y.push_back(line);
  }
  return numbers;
}

TEST_F(PlotDisplayTest, TheFirstCurveOfTheChainDrawsTheMainAxes) {
  // Curves numbered from 2, as isolines are: the first still draws them.
  AddCurve({1, 2}, {3, 4}).PlotNo = 2;
  AddCurve({1, 2}, {3, 4}).PlotNo = 3;
  AxisNumbers numbers = DrawnNumbers();
  EXPECT_EQ(numbers.X.size(), 6u);
  EXPECT_EQ(numbers.Y.size(), 1u);

  // A first curve with X limits 0 and 0 draws nothing; the next draws no X
  // axis unless it uses X2.
  FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  // The minimum is 0 already, so this makes both X limits 0.
  AddCurve({1, 2}, {3, 4}).MaxV[1] = 0;
  PlotInfoRec& next = AddCurve({1, 2}, {3, 4});
  EXPECT_TRUE(DrawnNumbers().X.empty());
  next.XScale = 2;
  numbers = DrawnNumbers();
  EXPECT_EQ(numbers.X.size(), 6u) << "on top";
  EXPECT_EQ(numbers.X[0], "text 95 87 1 1 '0'");
}

TEST_F(PlotDisplayTest, CopiesWithoutColourDrawAxesGridAndNumbersBlack) {
  PlotWInfoRec& s = WorkingPlot.PlotWInfo;
  // Nothing here is set to black, so any setting that skips the conversion shows up in the checks
  // below.
  s.AxisColorNo = {2, 2, 2, 2};
  s.BorderColorNo = 2;
  s.GridLineColorNo = 3;
  s.ScaleAxisBy[1] = 3;
  PlotInfoRec& curve = AddCurve({1, 2}, {3, 4});
  curve.ColorNo = 2;
  curve.GridLines = {false, true, true};
  // X gets minor ticks and Y, through the negative count, minor grid lines, so the pens of both
  // are checked.
  curve.MinorTicks = {0, 2, -2};
  CopyingPicture = true;
  FormatInfo.CopyPlotInColor = false;
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  // Without this the loop over the fonts could pass by finding none.
  ASSERT_FALSE(Drawn(canvas, "font").empty());
  // Searching back from the third character from the end passes over the last space and finds the
  // one before it, which leaves the last two fields. Both have to be 0.
  for (const std::string& font : Drawn(canvas, "font"))
    EXPECT_EQ(font.substr(font.rfind(' ', font.size() - 3)), " 0 0") << font;
  // White is allowed beside black because the plot rectangle is painted white.
  for (const std::string& pen : Drawn(canvas, "pen"))
    EXPECT_TRUE(pen.find("00000000") != std::string::npos ||
                pen.find("00FFFFFF") != std::string::npos)
        << pen;
}

TEST_F(PlotDisplayTest, SmoothingCellsFollowTheCaller) {
  AddCurve({1, 2}, {3, 4});
  RecordingCanvas canvas;
  SmoothingSampleCount = 200;
  DisplayPlot(canvas);
  // There is one cell more than samples: 200 give 201 and 205 give 206. A changed count serves a
  // single call, and DisplayPlot sets it back to 200 afterwards.
  EXPECT_EQ(SmoothingCellCount, 201);
  SmoothingSampleCount = 205;
  DisplayPlot(canvas);
  EXPECT_EQ(SmoothingCellCount, 206);
  EXPECT_EQ(SmoothingSampleCount, 200);
}

TEST_F(PlotDisplayTest, ALabelThatMovedThePlotAsksForARepaint) {
  // The view is not passed to DisplayPlot but counts its repaints all the same, so it has to exist
  // before the call and outlast it.
  test::RecordingPlotView view;
  // The top at row 30 leaves too little room for the label, and the plot's top edge moves to 40.
  test::SetPlotRectangle(100, 500, 300, 30);
  WorkingPlot.PlotWInfo.ScaleAxisBy[2] = 3;
  AddCurve({1, 2}, {3, 4});
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  EXPECT_FALSE(forceRedraw);
  EXPECT_EQ(view.repaints, 2) << "the move's and the whole window's";
  EXPECT_EQ(WorkingPlot.VMax, 40);
}

TEST_F(PlotDisplayTest, BadCurvesDrawNothingWrong) {
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended inf = std::numeric_limits<Extended>::infinity();
  // Each case starts from a sound curve and spoils one aspect of it.
  struct Case {
    const char* name;
    std::function<void(PlotInfoRec&)> spoil;
  };
  const Case cases[] = {
      {"X limits not numbers", [nan](PlotInfoRec& c) { c.MinV[1] = c.MaxV[1] = nan; }},
      {"infinite Y limits", [inf](PlotInfoRec& c) { c.MinV[2] = -inf, c.MaxV[2] = inf; }},
      {"equal Y limits", [](PlotInfoRec& c) { c.MinV[2] = c.MaxV[2] = 5; }},
      {"logarithmic X below 0",
       [](PlotInfoRec& c) { c.LogLinear[1] = 1, c.MinV[1] = -3, c.MaxV[1] = -1; }},
      {"logarithmic Y from 0", [](PlotInfoRec& c) { c.LogLinear[2] = 1, c.MinV[2] = 0; }},
      {"an interval not a number", [nan](PlotInfoRec& c) { c.Interval[2] = nan; }},
      {"more points than values", [](PlotInfoRec& c) { c.NPts = 500; }},
      {"no values", [](PlotInfoRec& c) { c.XYData[2].reset(); }},
      {"values not numbers",
       [nan, inf](PlotInfoRec& c) {
         *c.XYData[2] = {nan, inf, -inf};
       }},
      {"smoothing through values not numbers",
       [nan](PlotInfoRec& c) {
         *c.XYData[2] = {nan, 1, 2}, c.DoSpline = 1;
       }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
    PlotInfoRec& curve = AddCurve({1, 2, 3}, {10, 20, 30});
    // Symbols and uncertainties are switched on so that spoiled data also passes through their
    // drawing, not only through the line.
    curve.SymbolNo = 1;
    curve.SymbolShowEvery = 1;
    curve.DoUncertainty[2] = true;
    curve.Uncertainty[2] = std::vector<Extended>{1, 1, 1};
    t.spoil(curve);
    RecordingCanvas canvas;
    DisplayPlot(canvas);
    for (const std::string& line : Drawn(canvas, "text")) {
      // These are the traces that a number which cannot be formatted would leave in the axis
      // texts.
      EXPECT_EQ(line.find("???"), std::string::npos) << line;
      EXPECT_EQ(line.find("INF"), std::string::npos) << line;
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
    for (const std::string& line : Drawn(canvas, "ellipse")) {
      // Skips "ellipse " to read the left column, which may lie up to 10 pixels outside the plot's
      // 100 to 500.
      const int x = std::stoi(line.substr(8));
      EXPECT_TRUE(x >= 90 && x <= 510) << line;
    }
  }
}

// Notes each call as a word and, for curves, the curve's number, so one comparison checks which
// drawer was chosen, for which curve and in what order. Nothing is drawn on the canvas.
class RecordingSpecialCurves : public SpecialCurveDrawing {
 public:
  void DrawPolarGrid(PlotCanvas&) override { calls.push_back("grid"); }
  void DrawPolarCurve(PlotCanvas&, PlotInfoRec& c) override { calls.push_back("polar " + Of(c)); }
  void DrawPolarSymbols(PlotCanvas&, PlotInfoRec& c) override {
    calls.push_back("symbols " + Of(c));
  }
  void DrawContourSegments(PlotCanvas&, PlotInfoRec& c) override {
    calls.push_back("isolines " + Of(c));
  }
  void DrawBandedCurve(PlotCanvas&, PlotInfoRec& c) override { calls.push_back("bands " + Of(c)); }
  static std::string Of(const PlotInfoRec& c) { return std::to_string(c.PlotNo); }
  Lines calls;
};

TEST_F(PlotDisplayTest, IsolinesBandsAndPolarPlotsAreHandedOn) {
  RecordingSpecialCurves special;
  // The registry keeps a plain pointer to this local object, so it has to be cleared before the
  // test ends.
  SpecialCurveDrawers().Set(&special);
  AddCurve({1, 2}, {3, 4}).PlotType = PlotTypeInd::ContourPlot;
  AddCurve({1, 2}, {3, 4}).PlotType = PlotTypeInd::BandedPlot;
  AddCurve({1, 2}, {3, 4}).PlotType = PlotTypeInd::Plot3D;
  RecordingCanvas canvas;
  DisplayPlot(canvas);
  // The third curve, a Plot3D one, is handed to none of these functions.
  EXPECT_EQ(special.calls, (Lines{"isolines 1", "bands 2"}));

  FreeCurveChain(WorkingPlot.PlotWInfo.FirstPlotInfo);
  special.calls.clear();
  AddCurve({1, 2}, {3, 4}).PlotType = PlotTypeInd::PolarPlot;
  AddCurve({1, 2}, {3, 4}).PlotType = PlotTypeInd::PolarPlot;
  canvas.Lines.clear();
  DisplayPlot(canvas);
  // The grid comes once, ahead of the first curve, and each curve's symbols follow its line
  // directly. Numbering starts at 1 again because the chain was emptied.
  EXPECT_EQ(special.calls, (Lines{"grid", "polar 1", "symbols 1", "polar 2", "symbols 2"}));
  EXPECT_EQ(FirstHolding(canvas.Lines, "rect 100 100 500 400"), canvas.Lines.size())
      << "no white rectangle under a polar grid";
  SpecialCurveDrawers().Set(nullptr);
}

}  // namespace
}  // namespace zol
