/*
 * Checks which text item or object lies under a point, and what the search changes on the way.
 * Each test puts items into the working copy through the shared fixture, calls InTextRect or
 * OnObject with a point and the Shift state, and reads the list index that comes back, -1 for a
 * miss. The searches also write state: they set and clear Selected, and OnObject leaves the part
 * that was hit in the global ObjectID, so the order of the calls within a test matters.
 */
#include "windows/plot/plot_hit_test.h"

#include <gtest/gtest.h>

#include "plot/plot_list.h"
#include "tests/support/fixture.h"
#include "tests/windows/plot/plot_editing_fixture.h"
#include "windows/plot/plot_items.h"

namespace zol {
namespace {

using HitTest = test::PlotEditing;

TEST_F(HitTest, TextItemsAreHitAndSelected) {
  PlotTextRec& first = AddText({100, 100, 200, 120});
  PlotTextRec& second = AddText({150, 110, 250, 130});
  // The point lies in both rectangles, and the later item in the list wins.
  EXPECT_EQ(InTextRect({160, 115}, false), 1);
  EXPECT_FALSE(first.Selected);
  EXPECT_TRUE(second.Selected);
  first.Selected = true;
  // A hit on an item that is already selected leaves the others selected, so that a group can be
  // dragged.
  EXPECT_EQ(InTextRect({160, 115}, false), 1);
  EXPECT_TRUE(first.Selected && second.Selected);
  EXPECT_EQ(InTextRect({110, 105}, true), 0);
  EXPECT_FALSE(first.Selected);
  EXPECT_EQ(InTextRect({300, 300}, false), -1);

  // Stored upside down: hit in the rectangle moved down by its size, framed
  // 6 pixels below the stored one.
  PlotTextRec& flipped = AddText({100, 480, 160, 460});
  // The stored height is 20, so the hit area runs from 480 to 500: 490 hits, while 465 misses
  // though it lies between the stored edges.
  EXPECT_EQ(InTextRect({110, 490}, false), 2);
  flipped.Selected = false;
  EXPECT_EQ(InTextRect({110, 465}, false), -1);
  const TRect frame = FrameText({100, 80, 160, 60});
  EXPECT_EQ(frame, (TRect{100, 66, 160, 86}));
}

TEST_F(HitTest, LinesByEndAndBody) {
  PlotObjectRec& slanted = AddObject(PlotObjecttype::PLine, {100, 100, 200, 150});
  EXPECT_EQ(OnObject({97, 100}, false), 0);
  EXPECT_EQ(ObjectID, TObjectID::Corner1);
  // The end's handle reaches 3 pixels to the left but not 3 to the right; there the body is hit.
  EXPECT_EQ(OnObject({103, 100}, false), 0);
  EXPECT_EQ(ObjectID, TObjectID::Line);
  EXPECT_EQ(OnObject({200, 152}, false), 0);
  EXPECT_EQ(ObjectID, TObjectID::Corner2);
  EXPECT_TRUE(slanted.Selected);

  WorkingPlot.PlotObjectList->clear();
  AddObject(PlotObjecttype::PLine, {100, 100, 200, 100});
  for (int y : {97, 100, 102}) EXPECT_EQ(OnObject({150, y}, false), 0) << y;
  EXPECT_EQ(OnObject({150, 103}, false), -1);

  WorkingPlot.PlotObjectList->clear();
  AddObject(PlotObjecttype::PLine, {100, 100, 102, 200});
  // At y = 150 the line is at x = 101, so 2 pixels off is a hit and 3 a miss.
  EXPECT_EQ(OnObject({103, 150}, false), 0);
  const std::size_t sounds = test::FakeUI().sounds.size();
  EXPECT_EQ(OnObject({104, 150}, false), -1);
  EXPECT_EQ(test::FakeUI().sounds.size(), sounds + 1);
  EXPECT_EQ(SelectedObjectPtr, nullptr);
}

TEST_F(HitTest, BoxesEllipsesAndTheirHandles) {
  PlotObjectRec& back = AddObject(PlotObjecttype::PBox, {100, 100, 200, 200});
  PlotObjectRec& front = AddObject(PlotObjecttype::PBox, {250, 250, 150, 150});  // inverted
  back.Selected = true;
  EXPECT_EQ(OnObject({170, 170}, false), 1);
  EXPECT_EQ(ObjectID, TObjectID::Box);
  EXPECT_FALSE(back.Selected) << "a body hit on an unselected box clears the selection";
  // The search itself turns an inverted rectangle upright in the stored object.
  EXPECT_EQ(front.theRect.Left, 150);
  EXPECT_EQ(front.theRect.Right, 250);
  // Handle 1 of the back box unselects the front one.
  EXPECT_EQ(OnObject({100, 100}, false), 0);
  EXPECT_EQ(ObjectID, TObjectID::Box1);
  EXPECT_TRUE(back.Selected);
  EXPECT_FALSE(front.Selected);
  // The front box has to go, since its own handles at (200, 150) and (150, 200) coincide with
  // handles 4 and 6 of the back one.
  WorkingPlot.PlotObjectList->pop_back();
  struct Case {
    PlotPoint at;
    TObjectID id;
  };
  for (const Case& c : {Case{{150, 100}, TObjectID::Box2}, Case{{199, 101}, TObjectID::Box3},
                        Case{{200, 150}, TObjectID::Box4}, Case{{202, 202}, TObjectID::Box5},
                        Case{{150, 200}, TObjectID::Box6}, Case{{100, 200}, TObjectID::Box7},
                        Case{{100, 150}, TObjectID::Box8}}) {
    EXPECT_EQ(OnObject(c.at, false), 0);
    EXPECT_EQ(ObjectID, c.id) << c.at.X << "," << c.at.Y;
  }

  WorkingPlot.PlotObjectList->clear();
  PlotObjectRec& rounded = AddObject(PlotObjecttype::PBox, {100, 100, 200, 200});
  rounded.Curvature = 40;
  AddObject(PlotObjecttype::PCircle, {300, 100, 400, 200});
  // Inside the bounding rectangle but cut off by the rounded corner, and too far from (100, 100)
  // for handle 1.
  EXPECT_EQ(OnObject({104, 104}, false), -1);
  EXPECT_EQ(OnObject({120, 120}, false), 0);
  EXPECT_EQ(OnObject({310, 110}, false), -1);
  EXPECT_EQ(OnObject({350, 110}, false), 1);
  EXPECT_EQ(ObjectID, TObjectID::Circle);
}

TEST_F(HitTest, PolyLinesAndPolygons) {
  PlotObjectRec& open = AddPoly({{100, 100}, {200, 100}, {200, 200}}, true);
  EXPECT_EQ(OnObject({201, 99}, false), 0);
  EXPECT_EQ(ObjectID, TObjectID::PolyLinePt);
  // Points count from 1; 0 means that the line was hit between its points.
  EXPECT_EQ(open.SelectedPt, 2);
  EXPECT_EQ(OnObject({150, 101}, false), 0);
  EXPECT_EQ(open.SelectedPt, 0);

  WorkingPlot.PlotObjectList->clear();
  AddPoly({{100, 100}, {200, 100}, {150, 200}}, false);
  EXPECT_EQ(OnObject({150, 130}, false), 0);

  // Inside the grown bounds but off the poly-line: a miss that still clears
  // the rest of the selection, unless Shift is held or it was selected.
  WorkingPlot.PlotObjectList->clear();
  PlotObjectRec& box = AddObject(PlotObjecttype::PBox, {400, 400, 450, 450});
  box.Selected = true;
  PlotObjectRec& line = AddPoly({{100, 100}, {200, 100}, {200, 200}}, true);
  EXPECT_EQ(OnObject({120, 180}, true), -1);
  EXPECT_TRUE(box.Selected);
  EXPECT_EQ(OnObject({120, 180}, false), -1);
  EXPECT_FALSE(box.Selected);
  (void)line;

  PlotObjectRec& empty = AddPoly({}, true);
  EXPECT_EQ(OnObject({0, 0}, false), -1);
  const SmallRect bounds = PolyBounds(empty);
  EXPECT_EQ(bounds.Left, 32766);
  EXPECT_EQ(bounds.Top, 32766);
  EXPECT_EQ(bounds.Right, -32766);
  EXPECT_EQ(bounds.Bottom, -32766);
}

TEST_F(HitTest, ShiftTogglesAnObject) {
  PlotObjectRec& a = AddObject(PlotObjecttype::PBox, {0, 0, 50, 50});
  PlotObjectRec& b = AddObject(PlotObjecttype::PBox, {100, 100, 150, 150});
  a.Selected = true;
  // The index is 1 both when the object is added and when it is taken off, so a caller has to look
  // at Selected to tell the two apart.
  EXPECT_EQ(OnObject({120, 120}, true), 1);
  EXPECT_TRUE(a.Selected && b.Selected);
  EXPECT_EQ(OnObject({120, 120}, true), 1);
  EXPECT_FALSE(b.Selected);
  EXPECT_TRUE(a.Selected);
}

}  // namespace
}  // namespace zol
