/*
 * Draws the numbers and exponent labels of plot axes on a recording canvas and checks the lines it
 * writes. The drawing code reads its settings from the shared WorkingPlot and from a curve made by
 * AddCurve, so each test sets these first and then draws. The last test also follows a side
 * effect: a label without room above the plot shifts the whole plot, with its texts and objects,
 * and asks for a redraw.
 */
#include "plot/scale_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/equation_fonts.h"
#include "plot/plot_drawing_state.h"
#include "tests/plot/plot_drawing_fixture.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

using test::AddCurve;
using test::Drawn;
using Lines = std::vector<std::string>;

class ScaleNumbersTest : public test::PlotDrawingTest {};

// An upright label is drawn in pieces centred on x = 200. 1.5E+05 becomes 1.5, x, 10 and 5, seven
// characters of 6 units or 42 in all, so it starts at 200 - 21 = 179. The power stands at 401
// against 403 for the base, in a smaller font. A logarithmic axis drops the mantissa and power 0
// drops the power. A turned label is one string without the plus sign and the leading zero.
TEST_F(ScaleNumbersTest, PlainRaisedAndTurnedForms) {
  struct Case {
    const char* name;
    const char* text;
    bool logarithmic;
    int angle, size;
    Lines drawn;  // fonts and texts
  };
  // clang-format off
  const Case cases[] = {
      {"mantissa and power", "1.5E+05", false, 0, 10,
       {"font 0 1 10 0 0 0 0", "text 179 403 1 1 '1.5'", "font 0 1 8 0 0 0 0",
        "text 197 402 1 1 'x'", "font 0 1 10 0 0 0 0", "text 203 403 1 1 '10'",
        "font 0 1 8 0 0 0 0", "text 215 401 1 1 '5'", "font 0 1 10 0 0 0 0"}},
      {"a large axis font", "1.5E+05", false, 0, 18,
       {"font 0 1 18 0 0 0 0", "text 179 403 1 1 '1.5'", "font 0 1 12 0 0 0 0",
        "text 197 402 1 1 'x'", "font 0 1 18 0 0 0 0", "text 203 403 1 1 '10'",
        "font 0 1 12 0 0 0 0", "text 215 401 1 1 '5'", "font 0 1 18 0 0 0 0"}},
      {"a decade", "1E+03", true, 0, 10,
       {"font 0 1 10 0 0 0 0", "text 191 403 1 1 '10'", "font 0 1 8 0 0 0 0",
        "text 203 401 1 1 '3'", "font 0 1 10 0 0 0 0"}},
      {"power 0", "5.00E+00", false, 0, 10, {"font 0 1 10 0 0 0 0", "text 188 403 1 1 '5.00'"}},
      {"turned", "1.5E+05", false, 45, 10,
       {"font 0 1 10 0 0 0 0", "font 0 1 10 45 2 0 0", "text 181 424 1 1 '1.5E5'"}},
      {"turned, negative power", "1.5E-05", false, 45, 10,
       {"font 0 1 10 0 0 0 0", "font 0 1 10 45 2 0 0", "text 179 428 1 1 '1.5E-5'"}},
  };
  // clang-format on
  EquationLineHeight = 16;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    PlotInfoRec& curve = AddCurve();
    curve.LogLinear[1] = t.logarithmic ? 1 : 0;
    WorkingPlot.PlotWInfo.Angle[1] = static_cast<SmallInt>(t.angle);
    WorkingPlot.PlotWInfo.AxisSizeNo[1] = static_cast<SmallInt>(t.size);
    // This state outlives a case, so it is cleared before each one to keep the previous label from
    // influencing the next.
    LastScaleNumber = {};
    RecordingCanvas canvas;
    DrawScaleNumber(canvas, curve, 1, 200, 413, t.text);
    EXPECT_EQ(canvas.Lines, t.drawn);
  }
}

TEST_F(ScaleNumbersTest, ExponentLabelsStandBesideTheirAxes) {
  struct Case {
    int k;
    int left, top;
  };
  PlotInfoRec& curve = AddCurve();
  WorkingPlot.PlotWInfo.ScaleAxisBy = {3, 3, 3, 3};
  for (const Case& t : {Case{1, 470, 415}, Case{2, 70, 83}, Case{3, 505, 83}, Case{0, 470, 73}}) {
    SCOPED_TRACE(t.k);
    RecordingCanvas canvas;
    DrawScaleExponent(canvas, curve, t.k);
    const Lines texts = Drawn(canvas, "text");
    ASSERT_FALSE(texts.empty());
    // Searching backwards from position 0 can match only at the start, so this tests that the line
    // begins with the expected place, whatever text follows.
    EXPECT_EQ(texts[0].rfind("text " + std::to_string(t.left) + " " + std::to_string(t.top), 0), 0u)
        << texts[0];
    // The line under the label's measured box.
    const Lines lines = Drawn(canvas, "line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("line " + std::to_string(t.left) + " ", 0), 0u) << lines[0];
    EXPECT_TRUE(WorkingPlot.PlotTextList->empty()) << "the label is in no list";
  }
  // Hiding the axis numbers must also hide their exponent, although the axis still has its scale
  // of 3.
  curve.Style[1] = NoShow;
  RecordingCanvas canvas;
  DrawScaleExponent(canvas, curve, 1);
  EXPECT_TRUE(canvas.Lines.empty()) << "no numbers, no label";
}

TEST_F(ScaleNumbersTest, ALabelAboveTheWindowMovesThePlotDown) {
  test::RecordingPlotView view;
  test::SetPlotRectangle(100, 500, 300, 30);
  PlotInfoRec& curve = AddCurve();
  WorkingPlot.PlotWInfo.ScaleAxisBy[2] = 3;
  auto item = std::make_unique<PlotTextRec>();
  item->theRect = {10, 20, 50, 40};
  WorkingPlot.PlotTextList->push_back(std::move(item));
  auto object = std::make_unique<PlotObjectRec>();
  object->theRect = {0, 0, 20, 20};
  object->Pts.emplace();
  // With NPts at 2, element [1] counts as one of the object's points and element [2] does not,
  // which lets the test see where the shift stops.
  object->NPts = 2;
  (*object->Pts)[1] = {5, 7};
  WorkingPlot.PlotObjectList->push_back(std::move(object));
  RecordingCanvas canvas;
  DrawScaleExponent(canvas, curve, 2);
  EXPECT_TRUE(forceRedraw);
  EXPECT_EQ(view.repaints, 1);
  const PlotWorkingCopy& w = WorkingPlot;
  // The shift is 10 units and only vertical: the top goes from 30 to 40 and the bottom from 300 to
  // 310, while 100 and 500 stay. The clip rectangle, text and object below must move by the same
  // 10, or they would part from the plot.
  EXPECT_EQ((std::vector<int>{w.H0, w.VMax, w.HMax, w.V0}), (std::vector<int>{100, 40, 500, 310}));
  EXPECT_EQ(w.PlotWInfo.PlotClipRect.Top, 40);
  EXPECT_EQ((*w.PlotTextList)[0]->theRect.Top, 30);
  EXPECT_EQ((*w.PlotObjectList)[0]->theRect.Bottom, 30);
  EXPECT_EQ((*(*w.PlotObjectList)[0]->Pts)[1], (PlotPoint{5, 17}));
  EXPECT_EQ((*(*w.PlotObjectList)[0]->Pts)[2], (PlotPoint{0, 0})) << "only its points move";
}

}  // namespace
}  // namespace zol
