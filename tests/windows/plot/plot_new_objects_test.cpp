/*
 * Drives ObjectDrawing, which turns mouse presses, moves and releases into new plot objects, and
 * checks what it leaves in WorkingPlot.PlotObjectList. A drawing begins with Start, which takes
 * the tool and a scroll offset, and runs until Active turns false. The fixture opens a plot tab
 * first, because finished objects go into the global working plot. Its helpers feed in a drag or a
 * run of clicks; the tests vary how a drawing ends, is cancelled or is undone.
 */
#include "windows/plot/plot_new_objects.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_items.h"

namespace zol {
namespace {

class NewObjects : public ::testing::Test {
 public:
  void SetUp() override {
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
  }
  // Draws with tool from `from` to `to` as one drag.
  const PlotObjectRec* Drag(DrawTool tool, PlotPoint from, PlotPoint to, bool shift) {
    EXPECT_TRUE(drawing.Start(tool, {}));
    // The flags stand for left button, inside the plot and on the tool bar, as the cancel cases
    // further down show; an ordinary press is true, true, false.
    drawing.Press(from, true, true, false);
    drawing.Move(to, shift);
    drawing.Release(to, 1000, shift);
    EXPECT_FALSE(drawing.Active());
    // The list owns the object, so the returned pointer is good only while the list keeps it.
    return WorkingPlot.PlotObjectList->empty() ? nullptr : WorkingPlot.PlotObjectList->back().get();
  }
  // Clicks at the points, time ms apart.
  void Clicks(const std::vector<PlotPoint>& points, std::uint64_t ms = 300) {
    for (const PlotPoint& p : points) {
      drawing.Press(p, true, true, false);
      // The clock runs on across calls, so the first click of a later call also follows the one
      // before by ms. Gaps of 300 count as separate clicks, a gap of 50 as a double click.
      drawing.Release(p, time += ms, false);
    }
  }
  test::RecordingPlotView view;
  ObjectDrawing drawing;
  std::uint64_t time = 5000;
};

TEST_F(NewObjects, ShiftConstrainsLinesAndBoxes) {
  struct Case {
    DrawTool tool;
    PlotPoint to, end;
  };
  // From (100, 100) a line snaps to horizontal, vertical or diagonal: the offset (60, 10) becomes
  // (60, 0) and (40, 30) becomes (40, 40). A box becomes a square on its shorter side, so (30, 80)
  // and (80, 30) both give 30 by 30.
  for (const Case& c :
       {Case{DrawTool::Line, {160, 110}, {160, 100}}, Case{DrawTool::Line, {110, 160}, {100, 160}},
        Case{DrawTool::Line, {140, 130}, {140, 140}}, Case{DrawTool::Box, {130, 180}, {130, 130}},
        Case{DrawTool::Box, {180, 130}, {130, 130}}}) {
    const PlotObjectRec* object = Drag(c.tool, {100, 100}, c.to, true);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->theRect.Right, c.end.X) << c.to.X << "," << c.to.Y;
    EXPECT_EQ(object->theRect.Bottom, c.end.Y) << c.to.X << "," << c.to.Y;
  }
}

TEST_F(NewObjects, BoxesCopyTheLastOfTheirKind) {
  const PlotObjectRec* box = Drag(DrawTool::Box, {10, 10}, {50, 50}, false);
  // Changed on the stored first box, so the second can have these values only by copying them.
  WorkingPlot.PlotObjectList->back()->FillColor = 0x0000FF;
  WorkingPlot.PlotObjectList->back()->Curvature = 10;
  (void)box;
  const PlotObjectRec* second = Drag(DrawTool::Box, {60, 60}, {90, 90}, false);
  EXPECT_EQ(second->FillColor, 0x0000FFu);
  EXPECT_EQ(second->Curvature, 10);
  // No ellipse exists yet, so this one takes defaults and ignores both boxes.
  const PlotObjectRec* ellipse = Drag(DrawTool::Ellipse, {60, 60}, {90, 90}, false);
  EXPECT_EQ(ellipse->ObjectType, PlotObjecttype::PCircle);
  EXPECT_EQ(ellipse->FillColor, 0xFFFFFFu);
  EXPECT_EQ(ellipse->Curvature, 0);
  EXPECT_EQ(ellipse->LineNo, 1);
}

TEST_F(NewObjects, APolygonClosesOnItsFirstPoint) {
  ASSERT_TRUE(drawing.Start(DrawTool::Polygon, {}));
  // The last click is 2 right and 1 below the first point, near enough to close the polygon. Point
  // 4 is stored as exactly (100, 100), not as clicked.
  Clicks({{100, 100}, {200, 100}, {200, 200}, {102, 101}});
  ASSERT_FALSE(drawing.Active());
  const PlotObjectRec& polygon = *WorkingPlot.PlotObjectList->back();
  ASSERT_EQ(polygon.NPts, 4);
  EXPECT_EQ((*polygon.Pts)[3], (PlotPoint{100, 100}));
  EXPECT_EQ(polygon.FillColor, 0x00FF00u);
  EXPECT_FALSE(polygon.SingleArrow);
  EXPECT_EQ(polygon.theRect.Right, 200);
}

TEST_F(NewObjects, APolyLineEnds) {
  struct Case {
    const char* how;
    std::function<void(NewObjects&)> end;
    int points;
  };
  for (const Case& c : {Case{"double click",
                             [](NewObjects& t) {
                               t.Clicks({{100, 100}, {150, 120}});
                               // Released 50 ms after the click before, this ends the line, and
                               // its own point is still kept as the third.
                               t.Clicks({{180, 100}}, 50);
                             },
                             3},
                        Case{"Enter",
                             [](NewObjects& t) {
                               t.Clicks({{100, 100}, {150, 120}});
                               t.drawing.Enter();
                             },
                             2},
                        Case{"a click on the last point",
                             [](NewObjects& t) {
                               // One pixel from the last point each way: it ends the line and is
                               // not stored.
                               t.Clicks({{100, 100}, {150, 120}, {151, 121}});
                             },
                             2}}) {
    WorkingPlot.PlotObjectList->clear();
    ASSERT_TRUE(drawing.Start(DrawTool::PolyLine, {}));
    c.end(*this);
    EXPECT_FALSE(drawing.Active()) << c.how;
    ASSERT_EQ(WorkingPlot.PlotObjectList->size(), 1u) << c.how;
    EXPECT_EQ(WorkingPlot.PlotObjectList->back()->NPts, c.points) << c.how;
  }
}

TEST_F(NewObjects, APolyLineStopsAt500Points) {
  ASSERT_TRUE(drawing.Start(DrawTool::PolyLine, {}));
  // X swings between 0 and 50, so successive clicks lie far apart and none ends the line as a
  // click on its last point.
  for (int i = 0; i < 501; ++i) Clicks({{i % 2 * 50, i * 3}});
  EXPECT_FALSE(drawing.Active());
  EXPECT_EQ(WorkingPlot.PlotObjectList->back()->NPts, 500);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Warning);
}

TEST_F(NewObjects, CancelledObjectsLeaveNothing) {
  struct Case {
    const char* how;
    std::function<void(ObjectDrawing&)> cancel;
  };
  for (const Case& c : {Case{"Escape", [](ObjectDrawing& d) { d.Escape(); }},
                        Case{"right press",
                             [](ObjectDrawing& d) {
                               d.Press({5, 5}, false, true, false);
                             }},
                        Case{"outside",
                             [](ObjectDrawing& d) {
                               d.Press({5, 5}, true, false, false);
                             }},
                        Case{"tool bar", [](ObjectDrawing& d) {
                               d.Press({5, 5}, true, true, true);
                             }}}) {
    ASSERT_TRUE(drawing.Start(DrawTool::Polygon, {}));
    c.cancel(drawing);
    // The button still comes up after a cancel; that release must not store an object.
    drawing.Release({5, 5}, 10, false);
    EXPECT_FALSE(drawing.Active()) << c.how;
    EXPECT_TRUE(WorkingPlot.PlotObjectList->empty()) << c.how;
  }
}

TEST_F(NewObjects, UndoRemovesANewLineAndASelectedLineOpensNoNewOne) {
  ASSERT_NE(Drag(DrawTool::Line, {10, 10}, {50, 50}, false), nullptr);
  EXPECT_FALSE(DocumentSaved);
  SelectObject(*WorkingPlot.PlotObjectList->back());
  EXPECT_FALSE(drawing.Start(DrawTool::Line, {}));
  EXPECT_EQ(NObjectItemsSelected(), 1) << "kept for the line dialog";
  UnselectAll();
  doUndo();
  EXPECT_TRUE(WorkingPlot.PlotObjectList->empty());
}

TEST_F(NewObjects, ScrolledWindowsStorePlotCoordinates) {
  ASSERT_TRUE(drawing.Start(DrawTool::Line, {30, 40}));
  // The offset (30, 40) is added to window points, so (10, 10) is stored as (40, 50). The release
  // alone sets the end, without a move.
  drawing.Press({10, 10}, true, true, false);
  drawing.Release({20, 20}, 1, false);
  const SmallRect r = WorkingPlot.PlotObjectList->back()->theRect;
  EXPECT_EQ(r.Left, 40);
  EXPECT_EQ(r.Top, 50);
  EXPECT_EQ(r.Right, 50);
  EXPECT_EQ(r.Bottom, 60);
}

}  // namespace
}  // namespace zol
