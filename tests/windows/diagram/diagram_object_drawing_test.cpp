// Drawing graphic objects on the recording canvas: visibility, place, size,
// line styles, fills, arrow heads, turned shapes, printing without colour,
// selection marks and colours that follow variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/settings.h"
#include "plot/diagram_objects.h"
#include "plot/plot_drawing_state.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/rotate_bitmap.h"

namespace zol::test {
namespace {

// Draws one object at a time through DrawObject onto a canvas that records drawing calls as lines
// of text, and compares those lines with the expected ones. A case adds an object to the global
// DiagramObjects list, changes its fields or the drawing state, and reads the result through
// Drawn. DrawScale, Printing and FormatInfo are global as well, so TearDown puts them back; a
// value left changed would alter the next case. The 500-point limit of poly-lines and the turning
// of bitmaps are checked by direct calls.
class ObjectDrawing : public DiagramFixture {
 public:
  // For the cases' set-up.
  DiagramWindowState& Window() { return Main(); }
  void Use() { UseMode(Main()); }

 protected:
  void SetUp() override {
    DiagramFixture::SetUp();
    DiagramObjects.ObjectList.clear();
  }
  void TearDown() override {
    DiagramObjects.ObjectList.clear();
    DrawScale = 1;
    Printing = false;
    FormatInfo.PrintColor = true;
    DiagramFixture::TearDown();
  }
  // Line and fill get different colours, so a recorded pen (000000FF) cannot be mistaken for a
  // brush (00FF0000).
  PlotObjectRec& Add(PlotObjecttype type, SmallRect rect) {
    PlotObjectRec& object = AddObjectItem(type, rect);
    object.LineColor = 0x0000FF;
    object.FillColor = 0xFF0000;
    return object;
  }
  std::vector<std::string> Drawn(PlotObjectRec& object) {
    // Lines pile up on the canvas, so it is emptied first and the returned copy holds the output
    // of this one draw.
    canvas.Lines.clear();
    DrawObject(Main(), canvas, object, true);
    return canvas.Lines;
  }
};

// With start position 0, rfind can match only at the beginning, so "rect " does not count a line
// such as "roundrect 10 10 60 40 0 0".
int Count(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

struct DrawCase {
  const char* name;
  // Sets up the object (the fixture's box or line) and the drawing state.
  std::function<void(ObjectDrawing&, PlotObjectRec&)> setUp;
  PlotObjecttype type;
  // Lines named in neither list are tolerated and order is not checked, so a case lists just what
  // decides it.
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// Left, top, right, bottom: 50 wide, 30 high, with its centre at 35,25. The coordinates expected
// below are derived from these numbers.
constexpr SmallRect BoxRect{10, 10, 60, 40};

TEST_F(ObjectDrawing, FollowsVariablesStylesAndTargets) {
  const auto use = [](ObjectDrawing& t) { t.Use(); };
  // Gives back the variable's number, which the object's VarNo fields store; 0 in such a field
  // stands for no variable.
  const auto var = [](const char* name, Extended value) { return AddMainVariable(name, value); };
  // The turned box shows how place and size are derived: at 30 degrees, 50 by 30 needs 50*0.866 +
  // 30*0.5 = 58 across and 50*0.5 + 30*0.866 = 51 down. Centred on 35,25, that puts the bitmap's
  // corner at 6,0.
  const std::vector<DrawCase> cases = {
      {"hide 0.0005 shows",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         // A hide variable is compared with a small tolerance, not with zero: 0.0005 still shows
         // the object, while 0.0011 hides it in use mode.
         o.HideVarNo = var("h", 0.0005L);
       },
       PlotObjecttype::PBox,
       {"roundrect 10 10 60 40 0 0"},
       {}},
      {"hide 0.0011 in design mode shows",
       [&](ObjectDrawing&, PlotObjectRec& o) { o.HideVarNo = var("h", 0.0011L); },
       PlotObjecttype::PBox,
       {"roundrect 10 10 60 40 0 0"},
       {}},
      {"position making the box vanish",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         // The variable moves the left edge to -50 and the width of 50 is kept, so the right edge
         // lands on 0 and nothing of the box is left to see.
         o.VarNo[1] = var("x", -50);
       },
       PlotObjecttype::PBox,
       {},
       {"roundrect -50 10 0 40 0 0"}},
      {"the line in that place is drawn",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         // For a line the same variable moves only the first end; the second stays at 60,40, so
         // part of the line remains in view.
         o.VarNo[1] = var("x", -50);
       },
       PlotObjecttype::PLine,
       {"line -50 10 60 40"},
       {}},
      {"size variable of 0 keeps the stored size",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         // A width of 0 from a variable is ignored, and the right edge stays at 10 + 50 = 60.
         o.VarNo[3] = var("w", 0);
       },
       PlotObjecttype::PBox,
       {"roundrect 10 10 60 40 0 0"},
       {}},
      {"size scaled, position not",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         DrawScale = 2;
         o.VarNo[1] = var("x", 30);
         // The variable's width is multiplied by DrawScale, its position is not: left is 30 and
         // right is 30 + 20*2 = 70.
         o.VarNo[3] = var("w", 20);
       },
       PlotObjecttype::PBox,
       {"roundrect 30 10 70 40 0 0"},
       {}},
      {"style 4 line dashed",
       [](ObjectDrawing&, PlotObjectRec& o) { o.LineNo = 4; },
       PlotObjecttype::PLine,
       {"pen 000000FF 1 dash"},
       {"line 10 10 60 40"}},
      {"style 4 box without outline",
       [](ObjectDrawing&, PlotObjectRec& o) { o.LineNo = 4; },
       PlotObjecttype::PBox,
       {"pen 000000FF 1 none"},
       {}},
      {"style 0 line draws only its heads",
       [](ObjectDrawing&, PlotObjectRec& o) {
         o.LineNo = 0;
         o.ArrowHead = ArrowHeadType::Filled;
         // With SingleArrow one arrow is expected; the case of heads at both ends leaves it unset
         // and gets one in each direction.
         o.SingleArrow = true;
       },
       PlotObjecttype::PLine,
       {"arrow 10,10 60,40 0 000000FF 1 1"},
       {"line 10 10 60 40"}},
      {"style 2 at scale 1.5 is 4 wide",
       [](ObjectDrawing&, PlotObjectRec& o) {
         o.LineNo = 2;
         DrawScale = 1.5L;
       },
       PlotObjecttype::PLine,
       {"pen 000000FF 4 solid"},
       {}},
      {"fill variable -1 fills solid",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         o.FillStyleVarNo = var("f", -1);
       },
       PlotObjecttype::PBox,
       {"brush solid 00FF0000"},
       {}},
      {"fill variable 12 fills solid",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         // The source of the number matters: 12 from a variable fills solid, while 12 stored in
         // FillStyleNo, in the next case, gives no brush.
         o.FillStyleVarNo = var("f", 12);
       },
       PlotObjecttype::PCircle,
       {"brush solid 00FF0000", "ellipse 10 10 60 40"},
       {}},
      {"stored fill 12 leaves it unfilled",
       [](ObjectDrawing&, PlotObjectRec& o) { o.FillStyleNo = 12; },
       PlotObjecttype::PBox,
       {"brush none"},
       {"brush solid 00FF0000"}},
      {"heads at both ends",
       [](ObjectDrawing&, PlotObjectRec& o) { o.ArrowHead = ArrowHeadType::Filled; },
       PlotObjecttype::PLine,
       {"arrow 10,10 60,40 0 000000FF 1 1", "arrow 60,40 10,10 0 000000FF 1 1"},
       {}},
      {"clipboard corners of 1",
       [](ObjectDrawing& t, PlotObjectRec&) { t.Window().toClip = true; },
       PlotObjecttype::PBox,
       {"roundrect 10 10 60 40 1 1"},
       {}},
      {"turned box keeps its centre, corners transparent",
       [](ObjectDrawing&, PlotObjectRec& o) { o.Angle = 30; },
       PlotObjecttype::PBox,
       {"into 50 30", "roundrect 0 0 50 30 0 0", "bitmap 6 0 58 51 transparent"},
       {"roundrect 10 10 60 40 0 0"}},
      {"black-and-white print",
       [](ObjectDrawing&, PlotObjectRec& o) {
         Printing = true;
         // Both settings are needed for this: the line turns black and the fill white, whatever
         // colours the object holds.
         FormatInfo.PrintColor = false;
         o.FillStyleNo = 1;
         // Selected on purpose, so the absent "rect 7 7 13 13", the first selection mark, shows
         // that marks stay off paper.
         o.Selected = true;
       },
       PlotObjecttype::PBox,
       {"pen 00000000 1 solid", "brush solid 00FFFFFF"},
       {"pen 000000FF 1 solid", "rect 7 7 13 13"}},
      {"transparent box not-xor",
       [](ObjectDrawing&, PlotObjectRec& o) { o.isTransparent = true; },
       PlotObjecttype::PBox,
       {"mode notxor"},
       {}},
      {"colour variable 65280 is green",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         // 65280 is 0x00FF00, which the canvas records as 0000FF00.
         o.LineColorVarNo = var("c", 65280);
       },
       PlotObjecttype::PBox,
       {"pen 0000FF00 1 solid"},
       {}},
      {"colour beyond 24 bits keeps the stored one",
       [&](ObjectDrawing& t, PlotObjectRec& o) {
         use(t);
         // 16777216 is 2 to the power 24, the first value that no longer fits in 24 bits.
         o.LineColorVarNo = var("c", 16777216);
       },
       PlotObjecttype::PBox,
       {"pen 000000FF 1 solid"},
       {}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Window flags are set afresh for each case, because the clipboard case turns toClip on and
    // this class's TearDown does not touch it.
    Main().ToolBarVisible = true;
    Main().toClip = false;
    PlotObjectRec& object = Add(c.type, BoxRect);
    c.setUp(*this, object);
    const std::vector<std::string> lines = Drawn(object);
    for (const std::string& line : c.present) EXPECT_TRUE(ContainsLine(lines, line)) << line;
    for (const std::string& line : c.absent) EXPECT_FALSE(ContainsLine(lines, line)) << line;
    // Back to a clean start.
    TearDown();
    // Runs after the last case too, so the TearDown that the test framework calls itself meets a
    // fixture that is set up. The reference to the object is dead from here on, since the list
    // that owned it was emptied.
    SetUp();
  }
}

TEST_F(ObjectDrawing, HiddenObjectsDrawNothingInUseModeOnly) {
  PlotObjectRec& box = Add(PlotObjecttype::PBox, BoxRect);
  box.Selected = true;
  box.HideVarNo = AddVariable("h", 0.0011L);
  UseMode(Main());
  // Set again after the switch of mode, so the empty result also covers the selection marks,
  // whatever the switch did to the flag.
  box.Selected = true;
  EXPECT_TRUE(Drawn(box).empty());
  // Taking the variable away leaves the Hide flag as the only reason for drawing nothing.
  box.HideVarNo = 0;
  box.Hide = true;
  EXPECT_TRUE(Drawn(box).empty());
}

TEST_F(ObjectDrawing, SelectionMarksOnTheWindowOnly) {
  PlotObjectRec& box = Add(PlotObjecttype::PBox, BoxRect);
  box.Selected = true;
  std::vector<std::string> rects;
  for (const std::string& line : Drawn(box))
    if (line.rfind("rect ", 0) == 0) rects.push_back(line);
  // Eight squares of 6 by 6, centred on the corners and edge middles, clockwise from the top left.
  // The middle of the top edge is x = (10 + 60) / 2 = 35, hence 32 to 38. Comparing whole vectors
  // fixes the order as well.
  EXPECT_EQ(rects,
            (std::vector<std::string>{"rect 7 7 13 13", "rect 32 7 38 13", "rect 57 7 63 13",
                                      "rect 57 22 63 28", "rect 57 37 63 43", "rect 32 37 38 43",
                                      "rect 7 37 13 43", "rect 7 22 13 28"}));
  Main().toClip = true;
  EXPECT_EQ(Count(Drawn(box), "rect "), 0);
  Main().toClip = false;
  Printing = true;
  EXPECT_EQ(Count(Drawn(box), "rect "), 0);
}

TEST_F(ObjectDrawing, AspectRatioFollowsTheDrawnRectangleExceptWhileDragged) {
  PlotObjectRec& box = Add(PlotObjecttype::PBox, BoxRect);
  Drawn(box);
  EXPECT_FLOAT_EQ(box.AspectRatio, 30.0f / 50.0f);
  // Zero width: the ratio is height over width, so 30 / 0 must come out as infinity in floating
  // point and not fail. Adding this object leaves the reference to the box valid, as the list
  // holds pointers.
  PlotObjectRec& flat = Add(PlotObjecttype::PBox, {10, 10, 10, 40});
  Drawn(flat);
  EXPECT_EQ(flat.AspectRatio, std::numeric_limits<float>::infinity());
  // The box is now 100 wide, which would give 0.3; while MoveObject is set, the earlier 0.6 must
  // survive.
  box.theRect.Right = 110;
  Main().MoveObject = true;
  Drawn(box);
  EXPECT_FLOAT_EQ(box.AspectRatio, 30.0f / 50.0f);
}

TEST_F(ObjectDrawing, PolyLinesFollowTheirVariablesAndStayPut) {
  PlotObjectRec& line = Add(PlotObjecttype::PPolyLine, {});
  line.SingleArrow = true;
  // Pts is empty until emplaced, so this has to come before the points are written.
  line.Pts.emplace();
  (*line.Pts)[0] = {20, 30};
  (*line.Pts)[1] = {50, 60};
  line.NPts = 2;
  // The variables place the first point and the others follow by the same shift: 20,30 to 100,200
  // is 80,170, so 50,60 is drawn at 130,230. The stored points must not change, or each redraw
  // would start from moved ones.
  line.VarNo[1] = AddVariable("px", 100);
  line.VarNo[2] = AddVariable("py", 200);
  UseMode(Main());
  EXPECT_TRUE(ContainsLine(Drawn(line), "polyline 100,200 130,230"));
  EXPECT_EQ((*line.Pts)[0], (PlotPoint{20, 30}));
  // Too many points draw at most 500; a negative count none.
  line.NPts = 600;
  EXPECT_EQ(PolyPointCount(line), 500);
  line.NPts = -3;
  EXPECT_EQ(Count(Drawn(line), "polyline"), 0);
}

TEST(RotateBitmap, TurnsBySizeAndLeavesUncoveredPixelsWhite) {
  RgbBitmap source(10, 4);
  // Steps of 7 wrap at 256 but do not repeat within 256 bytes, so a pixel put in the wrong place
  // shows up in the comparisons.
  for (std::size_t i = 0; i < source.Pixels.size(); ++i)
    source.Pixels[i] = static_cast<std::uint8_t>(i * 7);
  const RgbBitmap quarter = RotateBitmap(source, 90);
  EXPECT_EQ(quarter.Width, 4);
  EXPECT_EQ(quarter.Height, 10);
  EXPECT_EQ(RotateBitmap(source, 0), source);
  EXPECT_EQ(RotateBitmap(source, 360), source);
  EXPECT_EQ(RotateBitmap(source, -90), RotateBitmap(source, 270));
  // Angles count modulo 360: 810 is the same as 90, just as -90 is the same as 270.
  EXPECT_EQ(RotateBitmap(source, 720 + 90), quarter);

  RgbBitmap black(20, 20);
  std::fill(black.Pixels.begin(), black.Pixels.end(), 0);
  // The diagonal of a 20 by 20 square is 28.28, which gives a width of 28; pixel 14,14 is then at
  // the centre and must still be black.
  const RgbBitmap turned = RotateBitmap(black, 45);
  EXPECT_EQ(turned.Width, 28);
  // A corner of the result lies outside the turned square: white.
  for (int byte = 0; byte < 3; ++byte) EXPECT_EQ(turned.Pixels[turned.At(0, 0) + byte], 0xFF);
  for (int byte = 0; byte < 3; ++byte) EXPECT_EQ(turned.Pixels[turned.At(14, 14) + byte], 0x00);
}

}  // namespace
}  // namespace zol::test
