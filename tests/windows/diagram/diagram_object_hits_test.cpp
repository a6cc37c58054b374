// What lies under the pointer in design mode: objects and their handles,
// the warning of a nearly vertical line, poly-lines and hot areas.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/drawing_state.h"
#include "core/recording_user_interface.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "plot/diagram_objects.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_hit_test.h"

namespace zol::test {
namespace {

// Clicks on objects at known places and checks what the hit test finds. OnObject returns an index
// into the global DiagramObjects list, where later objects lie on top, and leaves the same answer
// in the window state as number, pointer and part. AddObject and the small builder functions fill
// that list, which owns the objects, so a returned reference lasts until the list is cleared.
// Sounds go to a recording interface, which makes the warning beep countable. Hot areas and rubber
// frames have tests of their own, the frames through the recorded canvas lines.
PlotObjectRec& AddObject(PlotObjecttype type, SmallRect rect, SmallInt curvature = 0) {
  auto object = std::make_unique<PlotObjectRec>();
  object->ObjectType = type;
  object->theRect = rect;
  object->Curvature = curvature;
  DiagramObjects.ObjectList.push_back(std::move(object));
  return *DiagramObjects.ObjectList.back();
}

class ObjectHits : public DiagramFixture {
 protected:
  RecordingUserInterface ui;
  void SetUp() override {
    DiagramFixture::SetUp();
    DiagramObjects.ObjectList.clear();
    Diagram.HotAreaList.clear();
    // Registered by address, so TearDown has to take it out again before the fixture and its ui
    // member are destroyed.
    SetUserInterface(&ui);
  }
  void TearDown() override {
    SetUserInterface(nullptr);
    DiagramObjects.ObjectList.clear();
    Diagram.HotAreaList.clear();
    DiagramFixture::TearDown();
  }
};

// Each case: the objects (built by the case), the click, and what it hits.
struct HitCase {
  const char* name;
  // A plain function pointer, run only after the loop has emptied the list, so each case numbers
  // its objects from 0.
  void (*build)();
  PlotPoint click;
  int object;  // -1 none
  // Compared only when an object is hit; in the rows that expect a miss, the value is a filler.
  TObjectID part;
  bool warns = false;
};

// The boxes overlap from 40 to 60, so the lower one's corner handle at 60,60 lies inside the upper
// one's body and loses to it. Its handle at the middle of the top edge, 35,10, is clear of the
// upper box and can be hit.
void TwoBoxes() {
  AddObject(PlotObjecttype::PBox, {10, 10, 60, 60});
  AddObject(PlotObjecttype::PBox, {40, 40, 100, 100});
}
// The end at 20,20 reaches further to the left than to the right or down: 17,20 is the handle,
// while 23,21 and 20,23 already count as the body.
void LineFrom20() { AddObject(PlotObjecttype::PLine, {20, 20, 80, 50}); }
// The reach is uneven here too: at y = 40, a click at 37 or 42 hits and one at 43 misses.
void FlatLine() { AddObject(PlotObjecttype::PLine, {20, 40, 80, 40}); }
// Only 3 across for 50 down, and at y = 30 the line is at x = 21.2. A click at 22 hits, while 24
// and 25 miss with a beep.
void SteepLine() { AddObject(PlotObjecttype::PLine, {20, 10, 23, 60}); }
// With no spread across at all, a miss at 23 stays silent, unlike the steep line.
void VerticalLine() { AddObject(PlotObjecttype::PLine, {20, 10, 20, 60}); }
// The click at 13,13 is inside the rectangle but outside the rounded outline, so it misses; the
// handle at the square corner still answers at 11,11.
void RoundedBox() { AddObject(PlotObjecttype::PBox, {10, 10, 110, 110}, 60); }
void EmptyPolyLine() { AddPolyLineItem({}, true); }
// The last argument true leaves the line open, so only vertices and segments can be hit. With
// false the shape is closed and its inside counts, as 30,40 shows for the two shapes.
void OpenPolyLine() { AddPolyLineItem({{10, 10}, {60, 10}, {60, 60}}, true); }
void Polygon() { AddPolyLineItem({{10, 10}, {60, 10}, {60, 60}, {10, 60}}, false); }

TEST_F(ObjectHits, FindsTheTopmostObjectAndItsPart) {
  const HitCase cases[] = {
      {"overlap selects the later box", TwoBoxes, {50, 50}, 1, TObjectID::Box},
      {"lower box's handle inside the upper body", TwoBoxes, {60, 60}, 1, TObjectID::Box},
      {"lower box's handle outside the upper", TwoBoxes, {35, 10}, 0, TObjectID::Box2},
      {"3 left of the first end", LineFrom20, {17, 20}, 0, TObjectID::Corner1},
      {"3 right of the first end: the body", LineFrom20, {23, 21}, 0, TObjectID::Line},
      {"3 below the first end: the body", LineFrom20, {20, 23}, 0, TObjectID::Line},
      {"second end", LineFrom20, {81, 51}, 0, TObjectID::Corner2},
      {"flat line, 3 above", FlatLine, {50, 37}, 0, TObjectID::Line},
      {"flat line, 2 below", FlatLine, {50, 42}, 0, TObjectID::Line},
      {"flat line, 3 below", FlatLine, {50, 43}, -1, TObjectID::Line},
      {"steep line within 3", SteepLine, {22, 30}, 0, TObjectID::Line},
      {"steep line 4 right warns", SteepLine, {24, 30}, -1, TObjectID::Line, true},
      {"steep line 5 right warns", SteepLine, {25, 30}, -1, TObjectID::Line, true},
      {"vertical line 3 left", VerticalLine, {17, 30}, 0, TObjectID::Line},
      {"vertical line 3 right misses quietly", VerticalLine, {23, 30}, -1, TObjectID::Line},
      {"rounded corner misses", RoundedBox, {13, 13}, -1, TObjectID::Line},
      {"rounded corner handle", RoundedBox, {11, 11}, 0, TObjectID::Box1},
      {"rounded box middle", RoundedBox, {60, 60}, 0, TObjectID::Box},
      {"poly-line without points", EmptyPolyLine, {0, 0}, -1, TObjectID::Line},
      {"poly-line vertex", OpenPolyLine, {61, 11}, 0, TObjectID::PolyLinePt},
      {"open poly-line segment", OpenPolyLine, {35, 12}, 0, TObjectID::PolyLinePt},
      {"open poly-line inside misses", OpenPolyLine, {30, 40}, -1, TObjectID::Line},
      {"polygon body", Polygon, {30, 40}, 0, TObjectID::PolyLinePt},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    DiagramObjects.ObjectList.clear();
    // Emptied so that a beep from an earlier case is not counted as this one's warning.
    ui.sounds.clear();
    // The beep that stands in for a missing sound file sounds once a second.
    LastBeepTime = 0;
    c.build();
    const int hit = model.OnObject(Main(), c.click, true);
    EXPECT_EQ(hit, c.object);
    // The answer is given twice, as return value and in the window, and the two must agree, for a
    // miss as well (-1 and a null pointer).
    EXPECT_EQ(Main().SelectedObjectNo, c.object);
    if (c.object >= 0) {
      EXPECT_EQ(Main().ObjectID, c.part);
      EXPECT_EQ(Main().SelectedObjectPtr, DiagramObjects.ObjectList[c.object].get());
    } else {
      EXPECT_EQ(Main().SelectedObjectPtr, nullptr);
    }
    // Checked both ways: a missing warning fails, and so does a sound where none is expected.
    EXPECT_EQ(!ui.sounds.empty(), c.warns);
  }
}

TEST_F(ObjectHits, PolyLineHitsSelectTheVertexOrTheWhole) {
  PlotObjectRec& line = AddPolyLineItem({{10, 10}, {60, 10}, {60, 60}}, true);
  model.OnObject(Main(), {59, 58}, true);
  EXPECT_TRUE(line.Selected);
  // Vertices count from 1, so the click near 60,60 gives 3. That leaves 0 for the line as a whole
  // and -1 for not hit.
  EXPECT_EQ(line.SelectedPt, 3);
  model.OnObject(Main(), {35, 11}, true);
  EXPECT_EQ(line.SelectedPt, 0);
  model.OnObject(Main(), {200, 200}, true);
  EXPECT_EQ(line.SelectedPt, -1);

  PlotObjectRec& empty = AddPolyLineItem({}, true);
  // Without points the bounds keep their inverted start values, left greater than right and top
  // greater than bottom, so no position can lie between them.
  EXPECT_EQ(empty.theRect.Left, 32766);
  EXPECT_EQ(empty.theRect.Top, 32766);
  EXPECT_EQ(empty.theRect.Right, -32766);
  EXPECT_EQ(empty.theRect.Bottom, -32766);
}

TEST_F(ObjectHits, ShiftAndNoClearKeepTheSelection) {
  PlotObjectRec& first = AddObject(PlotObjecttype::PBox, {10, 10, 50, 50});
  PlotObjectRec& second = AddObject(PlotObjecttype::PCircle, {100, 10, 150, 50});
  first.Selected = true;
  // The last argument is Shift, and the one before it allows the clearing of other selections; the
  // next click passes false there instead.
  model.OnObject(Main(), {125, 30}, true, true);
  EXPECT_TRUE(first.Selected);
  model.OnObject(Main(), {12, 12}, false);
  EXPECT_TRUE(first.Selected);
  // Without Shift a body click on an unselected object clears the rest.
  model.OnObject(Main(), {125, 30}, true);
  EXPECT_FALSE(first.Selected);
  EXPECT_EQ(Main().ObjectID, TObjectID::Circle);
  // A body click on a selected object keeps the others selected (a drag).
  first.Selected = second.Selected = true;
  model.OnObject(Main(), {125, 30}, true);
  EXPECT_TRUE(first.Selected);
}

TEST_F(ObjectHits, DisabledHotAreasNeedCtrlAndShiftAndPrintingFindsNone) {
  AddHotArea("Pump", {10, 10, 50, 50}, 0).Enabled = false;
  EXPECT_EQ(inHotArea(Main(), {20, 20}, false, false), -1);
  EXPECT_EQ(inHotArea(Main(), {20, 20}, true, false), -1);
  // The result counts from 1 although the list starts at 0, and -1 means none. Both keys are
  // needed to reach a disabled area; the one key tried alone is not enough.
  EXPECT_EQ(inHotArea(Main(), {20, 20}, true, true), 1);
  Diagram.HotAreaList[0]->Enabled = true;
  EXPECT_EQ(inHotArea(Main(), {20, 20}, false, false), 1);
  EXPECT_EQ(inHotArea(Main(), {60, 20}, false, false), -1);
  Printing = true;
  EXPECT_EQ(inHotArea(Main(), {20, 20}, false, false), -1);
  // Printing is global and this fixture's TearDown does not reset it, so a value left at true
  // would reach later tests.
  Printing = false;
}

TEST_F(ObjectHits, RubberFramesAreOutlinedLessTheScroll) {
  Main().DiagRect = {10, 20, 110, 70};
  Main().ScrollX = 5;
  Main().ScrollY = 10;
  FrameIt(Main(), canvas);
  Main().HotArea = {0, 0, 10, 10};
  FrameHotArea(Main(), canvas);
  // Each corner is moved by the scroll: 10,20 becomes 5,10 and 110,70 becomes 105,60. The path
  // goes down the left side first and ends where it began. The second frame shows that negative
  // coordinates are passed on unclipped.
  EXPECT_EQ(canvas.Lines, (std::vector<std::string>{"polyline 5,10 5,60 105,60 105,10 5,10",
                                                    "polyline -5,-10 -5,0 5,0 5,-10 -5,-10"}));
}

}  // namespace
}  // namespace zol::test
