/*
 * Checks how plot objects are drawn, by passing them to DrawObject or DrawObjects with a canvas
 * that records each call as a line of text. Drawn then picks out the lines of one kind, such as
 * pen, rect or bezier, and the tests compare them with literal text. The result depends on the
 * object and also on globals such as DrawScale, Printing and doingAnimation. No fixture resets
 * these between tests, so a test that changes one affects those after it unless it puts the value
 * back.
 */
#include "plot/plot_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/recording_canvas.h"
#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

// The low byte of a TColor is red and the third byte is blue, so red is recorded as 000000FF and
// blue as 00FF0000.
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

using test::Drawn;

// The shared test object has a red line and a blue fill, so a recorded colour tells which of the
// two was used.
PlotObjectRec Object(PlotObjecttype type, int lineNo) {
  PlotObjectRec object;
  object.ObjectType = type;
  object.LineNo = static_cast<SmallInt>(lineNo);
  object.theRect = {10, 20, 110, 80};
  object.LineColor = Red;
  object.FillColor = Blue;
  return object;
}

// Point i lies at 10i, 5i. SingleArrow is the field that leaves a poly-line open; when it is false
// the object is drawn as a polygon. The number of points must fit the fixed array behind Pts.
PlotObjectRec PolyLine(int n, bool open, bool smooth) {
  PlotObjectRec object = Object(PlotObjecttype::PPolyLine, 1);
  object.Pts.emplace();
  for (int i = 0; i < n; ++i) (*object.Pts)[i] = {10 * i, 5 * i};
  object.NPts = static_cast<SmallInt>(n);
  object.SingleArrow = open;
  object.Smooth = smooth;
  return object;
}

// Each point is recorded as "x,y" with a single comma, so the number of commas is the number of
// points.
int LinePointCount(const std::string& line) {
  int count = 0;
  for (char c : line) count += c == ',';
  return count;
}

TEST(PlotObjects, LineKindsOutlinesAndWidths) {
  {
    SCOPED_TRACE("line without a line");
    RecordingCanvas canvas;
    // Line number 0 suppresses only the line itself; the arrow heads at both ends and the
    // selection marks are still drawn.
    PlotObjectRec line = Object(PlotObjecttype::PLine, 0);
    line.ArrowHead = ArrowHeadType::Filled;
    line.Curvature = 3;
    line.Selected = true;
    DrawObject(canvas, line, false);
    EXPECT_TRUE(Drawn(canvas, "line").empty());
    EXPECT_EQ(Drawn(canvas, "arrow"),
              (std::vector<std::string>{"arrow 10,20 110,80 3 000000FF 1 1",
                                        "arrow 110,80 10,20 3 000000FF 1 1"}));
    // A selected line has marks at its two ends only, each reaching 3 to every side: the end 10,
    // 20 gives 7 17 13 23.
    EXPECT_EQ(Drawn(canvas, "rect"),
              (std::vector<std::string>{"rect 7 17 13 23", "rect 107 77 113 83"}));
  }
  {
    SCOPED_TRACE("box without outline");
    RecordingCanvas canvas;
    // The meaning of a line number depends on the type: 4 gives a box no outline but, further
    // down, gives a line its dashes. The rectangle is still drawn, with an empty pen.
    DrawObject(canvas, Object(PlotObjecttype::PBox, 4), false);
    EXPECT_EQ(Drawn(canvas, "pen").back(), "pen 000000FF 1 none");
    EXPECT_EQ(Drawn(canvas, "rect"), std::vector<std::string>{"rect 10 20 110 80"});
  }
  struct Width {
    Extended Scale;
    int Thin, Thick;
  };
  // The thin width stays 1 at scales 1 and 2 and is 3 at scale 3; the thick width is twice the
  // thin one. Line number 6 selects the thick pen.
  for (const Width& w : {Width{1, 1, 2}, Width{2, 1, 2}, Width{3, 3, 6}}) {
    DrawScale = w.Scale;
    EXPECT_EQ(ThinObjectWidth(), w.Thin);
    EXPECT_EQ(ThickObjectWidth(), w.Thick);
    RecordingCanvas canvas;
    DrawObject(canvas, Object(PlotObjecttype::PCircle, 6), false);
    EXPECT_EQ(Drawn(canvas, "pen").back(), "pen 000000FF " + std::to_string(w.Thick) + " solid");
  }
  DrawScale = 1;
  {
    SCOPED_TRACE("dotted box outline, dashed line");
    RecordingCanvas canvas;
    DrawObject(canvas, Object(PlotObjecttype::PBox, 3), false);
    EXPECT_EQ(Drawn(canvas, "pen").back(), "pen 000000FF 1 dot");
    RecordingCanvas dashed;
    PlotObjectRec line = Object(PlotObjecttype::PLine, 4);
    // A dash is 12 long and a gap 4, so a length of 30 holds the dashes 0 to 12 and 16 to 28. The
    // next would start at 32, past the end.
    line.theRect = {0, 0, 30, 0};
    DrawObject(dashed, line, false);
    EXPECT_EQ(Drawn(dashed, "line"), (std::vector<std::string>{"line 0 0 12 0", "line 16 0 28 0"}));
  }
}

TEST(PlotObjects, TransparentObjectsUseNotXor) {
  RecordingCanvas canvas;
  PlotObjectRec box = Object(PlotObjecttype::PBox, 1);
  box.isTransparent = true;
  box.FillStyleNo = 1;
  DrawObject(canvas, box, false);
  // The mode must return to copy afterwards, or whatever is drawn next on the same canvas would be
  // combined with the background too.
  EXPECT_EQ(Drawn(canvas, "mode"), (std::vector<std::string>{"mode notxor", "mode copy"}));
}

TEST(PlotObjects, PolygonFillFollowsItsVariableOutsideEditMode) {
  if (!MainBlock) CreateMainBlock();
  // The block owns the variable; the plain pointer is kept so that each case can change the value
  // without building the model again.
  auto* colour = new VariableRec;
  colour->Value = 255;
  MainBlock->Variable.push_back(std::unique_ptr<VariableRec>(colour));
  MainBlock->NVars = 1;
  PlotObjectRec polygon = PolyLine(4, false, false);
  polygon.FillStyleNo = 1;
  polygon.FillColorVarNo = 1;
  struct Case {
    Extended Value;
    bool EditMode;
    std::string Brush;
  };
  // The variable's value replaces the fill colour only outside edit mode and only if it is a
  // colour. 16777216 is one above FFFFFF and -1 is below zero, so both fall back to the object's
  // own blue.
  for (const Case& c :
       {Case{255, false, "brush solid 000000FF"}, Case{255, true, "brush solid 00FF0000"},
        Case{16777216, false, "brush solid 00FF0000"}, Case{-1, false, "brush solid 00FF0000"}}) {
    colour->Value = c.Value;
    RecordingCanvas canvas;
    DrawObject(canvas, polygon, c.EditMode);
    EXPECT_EQ(Drawn(canvas, "brush").back(), c.Brush) << static_cast<double>(c.Value);
    EXPECT_EQ(Drawn(canvas, "polygon").size(), 1u);
  }
}

TEST(PlotObjects, SmoothedPolyLinesTakeWholeBezierGroups) {
  struct Case {
    int Points;
    bool EditMode;
    int BezierPoints;
    bool ControlPolygon;
  };
  // A Bezier curve takes one starting point and then groups of three. Six points make one whole
  // group, so 4 are used and 2 left out; seven make two groups and are all used. Edit mode adds a
  // dotted line through all the points.
  for (const Case& c :
       {Case{6, false, 4, false}, Case{7, false, 7, false}, Case{6, true, 4, true}}) {
    RecordingCanvas canvas;
    DrawObject(canvas, PolyLine(c.Points, true, true), c.EditMode);
    const auto bezier = Drawn(canvas, "bezier");
    ASSERT_EQ(bezier.size(), 1u);
    EXPECT_EQ(LinePointCount(bezier[0]), c.BezierPoints);
    const auto polylines = Drawn(canvas, "polyline");
    EXPECT_EQ(polylines.size(), c.ControlPolygon ? 1u : 0u);
    if (c.ControlPolygon) {
      EXPECT_EQ(LinePointCount(polylines[0]), c.Points);
      EXPECT_NE(std::find(canvas.Lines.begin(), canvas.Lines.end(), "pen 000000FF 1 dot"),
                canvas.Lines.end());
    }
  }
  RecordingCanvas none;
  PlotObjectRec missing = PolyLine(3, true, false);
  // The count still says 3 although the points are gone, so drawing has to look at the points and
  // not rely on NPts.
  missing.Pts.reset();
  DrawObject(none, missing, false);
  EXPECT_TRUE(Drawn(none, "polyline").empty());
  RecordingCanvas many;
  PlotObjectRec tooMany = PolyLine(3, true, false);
  // A count above the array's capacity is cut to MaxPolyPoints, which keeps the drawing from
  // reading past the end.
  tooMany.NPts = 900;
  DrawObject(many, tooMany, false);
  EXPECT_EQ(LinePointCount(Drawn(many, "polyline").at(0)), MaxPolyPoints);
}

TEST(PlotObjects, CopiesWithoutColourAreGrey) {
  // Grey needs both settings: a picture is being copied, and copies are not to be in colour.
  CopyingPicture = true;
  FormatInfo.CopyPlotInColor = false;
  RecordingCanvas box;
  DrawObject(box, Object(PlotObjecttype::PBox, 1), false);
  EXPECT_EQ(Drawn(box, "pen").back(), "pen 004C4C4C 1 solid") << "red is grey (76, 76, 76)";
  RecordingCanvas line;
  PlotObjectRec black = Object(PlotObjecttype::PLine, 1);
  black.LineColor = BlackTColor;
  DrawObject(line, black, false);
  EXPECT_EQ(Drawn(line, "pen").back(), "pen 00000000 1 solid");
}

TEST(PlotObjects, AnimationSkipsAndSelectionMarks) {
  PlotObjectRec box = Object(PlotObjecttype::PBox, 1);
  box.Selected = true;
  box.AnimateSkip = true;
  doingAnimation = true;
  RecordingCanvas skipped;
  DrawObject(skipped, box, false);
  EXPECT_TRUE(Drawn(skipped, "rect").empty());
  doingAnimation = false;

  RecordingCanvas canvas;
  // The same box is drawn now, with AnimateSkip still set, because the skip counts only during an
  // animation.
  DrawObject(canvas, box, false);
  // The box comes first, then eight marks clockwise from the top left corner. Those between the
  // corners sit at the middle of the sides: 10 and 110 give 60, hence 57 to 63.
  EXPECT_EQ(
      Drawn(canvas, "rect"),
      (std::vector<std::string>{"rect 10 20 110 80", "rect 7 17 13 23", "rect 57 17 63 23",
                                "rect 107 17 113 23", "rect 107 47 113 53", "rect 107 77 113 83",
                                "rect 57 77 63 83", "rect 7 77 13 83", "rect 7 47 13 53"}));
  // Selection marks belong to the screen alone. On paper and on the clipboard the one rectangle
  // left is the box itself.
  for (bool* flag : {&Printing, &ToClip}) {
    *flag = true;
    RecordingCanvas unmarked;
    DrawObject(unmarked, box, false);
    EXPECT_EQ(Drawn(unmarked, "rect").size(), 1u);
    *flag = false;
  }
}

TEST(PlotObjects, ListDrawsInOrderAndWidensTheExtent) {
  WorkingPlot.PlotObjectList->push_back(
      std::make_unique<PlotObjectRec>(Object(PlotObjecttype::PBox, 1)));
  auto zoomed = std::make_unique<PlotObjectRec>(Object(PlotObjecttype::PCircle, 1));
  // The circle reaches beyond the clip rectangle on purpose: being a zoom object it is drawn
  // clipped, yet its full rectangle counts for the extent.
  zoomed->theRect = {300, 10, 340, 400};
  zoomed->IsZoomPlotObj = true;
  WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 250, 250};
  WorkingPlot.PlotObjectList->push_back(std::move(zoomed));
  PlotMinMax = {100, 100, 100, 100};
  RecordingCanvas canvas;
  DrawObjects(canvas);
  EXPECT_EQ(Drawn(canvas, "rect").size(), 1u);
  EXPECT_EQ(Drawn(canvas, "ellipse").size(), 1u);
  EXPECT_NE(std::find(canvas.Lines.begin(), canvas.Lines.end(), "clip rect 50 50 250 250"),
            canvas.Lines.end());
  // The clipping has to be lifted at the end, or later drawing on the canvas would be cut as well.
  EXPECT_EQ(canvas.Lines.back(), "clip none");
  // From 100 on each side, the box moves left to 10, top to 20 and right to 110; the circle then
  // moves top to 10, right to 340 and bottom to 400.
  EXPECT_EQ(PlotMinMax, (TRect{10, 10, 340, 400}));
  // The working copy is global, so its objects are removed for the tests that follow.
  WorkingPlot.PlotObjectList->clear();
}

// A picture whose bytes have no readable header fills its rectangle, on
// the screen and on a printed page alike (where the rectangle is mapped
// already and DrawScale is the page's).
TEST(PlotObjects, PicturesWithoutAHeaderFillTheirRectangle) {
  PlotObjectRec picture = Object(PlotObjecttype::PMeta, 1);
  picture.aMeta = std::vector<std::uint8_t>{1, 0, 0, 0, 0x6C, 0, 0, 0};
  // The recorded rectangle must be the same at both scales, which shows that it is not multiplied
  // by DrawScale a second time.
  for (const Extended scale : {1.0L, 5.0L}) {
    DrawScale = scale;
    RecordingCanvas canvas;
    DrawObject(canvas, picture, false);
    EXPECT_EQ(Drawn(canvas, "picture"), std::vector<std::string>{"picture 10 20 110 80 8"});
  }
  DrawScale = 1;
}

}  // namespace
}  // namespace zol
