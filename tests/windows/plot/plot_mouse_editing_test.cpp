/*
 * Drives the editing of a plot with the mouse and checks what each gesture changes. A press picks
 * one mode from what lies under the pointer, the modifier keys and the tool bar buttons; moves
 * carry that mode on, and the release completes it and stores the working copy in PlotList. A
 * gesture therefore has to run as press, moves, release, and tests that stop halfway look at the
 * mode flags or the overlay. The selection outlives a gesture, so one drag can set up the next,
 * and a drag is undone as a whole.
 */
#include "windows/plot/plot_mouse_editing.h"

#include <gtest/gtest.h>

#include "core/equation_fonts.h"
#include "core/program_flags.h"
#include "plot/metafile_header.h"
#include "plot/plot_undo.h"
#include "tests/support/metafile_fixture.h"
#include "tests/windows/plot/plot_editing_fixture.h"
#include "windows/plot/plot_items.h"

namespace zol {
namespace {

using test::PlotEditing;

// The edges are compared one by one, so an inverted rectangle differs from its upright form.
bool SameRect(const SmallRect& a, const SmallRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST_F(PlotEditing, APressPicksTheModeAndTheCursor) {
  AddObject(PlotObjecttype::PBox, {100, 100, 200, 150});
  AddObject(PlotObjecttype::PLine, {300, 100, 350, 120});
  // The four edges have to stay in this order and next to each other, because the expected ZoomIt
  // is computed from them: Edge3, the bottom edge, gives 3.
  enum Mode { Object, Resize, Move, Edge1, Edge2, Edge3, Edge4, None };
  struct Case {
    PlotPoint at;
    PlotModifiers mods;
    Mode mode;
    PlotCursor cursor;
  };
  // The first six points lie on the two objects, the next on the plot's lower right corner, then
  // one on each edge, and the last two on empty ground, where Ctrl moves the plot and a plain
  // press starts a band.
  for (const Case& c : {
           Case{{100, 100}, {}, Object, PlotCursor::SizeNWSE},
           Case{{200, 100}, {}, Object, PlotCursor::SizeNESW},
           Case{{150, 100}, {}, Object, PlotCursor::SizeVer},
           Case{{200, 125}, {}, Object, PlotCursor::SizeHor},
           Case{{300, 100}, {}, Object, PlotCursor::SizeAll},
           Case{{150, 130}, {}, Object, PlotCursor::Drag},
           Case{{449, 349}, {}, Resize, PlotCursor::SizeNWSE},
           Case{{51, 200}, {}, Edge1, PlotCursor::SizeHor},
           Case{{449, 200}, {}, Edge2, PlotCursor::SizeHor},
           Case{{250, 351}, {}, Edge3, PlotCursor::SizeVer},
           Case{{250, 49}, {}, Edge4, PlotCursor::SizeVer},
           Case{{250, 250}, {false, true}, Move, PlotCursor::SizeAll},
           Case{{250, 250}, {}, None, PlotCursor::Arrow},
       }) {
    SCOPED_TRACE(testing::Message() << c.at.X << "," << c.at.Y);
    // A press on empty ground is expected to show the arrow, which a cursor left from the case
    // before would spoil.
    view.cursor = PlotCursor::Arrow;
    editor.Press(PlotMouseButton::Left, c.at, c.mods);
    EXPECT_EQ(view.cursor, c.cursor);
    EXPECT_EQ(editor.MoveObject, c.mode == Object);
    EXPECT_EQ(editor.Resizeit, c.mode == Resize);
    EXPECT_EQ(editor.Moveit, c.mode == Move);
    EXPECT_EQ(editor.ZoomIt, c.mode >= Edge1 && c.mode <= Edge4 ? c.mode - Edge1 + 1 : 0);
    EXPECT_EQ(editor.BandRunning(), c.mode == None);
    // Released where it was pressed, so nothing moves and the next case finds the same positions.
    editor.Release(PlotMouseButton::Left, c.at, c.mods);
    EXPECT_FALSE(editor.BandRunning());
  }
  // The Move Plot button does what Ctrl does, and goes up at the release.
  view.movePlotDown = true;
  editor.Press(PlotMouseButton::Left, {250, 250}, {});
  EXPECT_TRUE(editor.Moveit);
  editor.Release(PlotMouseButton::Left, {250, 250}, {});
  EXPECT_TRUE(view.movePlotDown) << "a click that moves nothing keeps the mode";
  // A real move of 10 pixels takes the left edge from 50 to 60 and lets the button up.
  Drag({250, 250}, {{260, 250}});
  EXPECT_FALSE(view.movePlotDown);
  EXPECT_EQ(WorkingPlot.H0, 60);
}

TEST_F(PlotEditing, LockedObjectsStayAndShiftTakesOffTheOnlyText) {
  PlotObjectRec& locked = AddObject(PlotObjecttype::PBox, {100, 100, 200, 150});
  locked.Locked = true;
  Drag({150, 130}, {{170, 130}});
  EXPECT_EQ(locked.theRect.Left, 100);

  PlotObjectRec& free = AddObject(PlotObjecttype::PBox, {300, 100, 400, 150});
  // The press lands on the object that can move, which starts a drag for the group; the locked one
  // stays behind.
  locked.Selected = free.Selected = true;
  editor.Press(PlotMouseButton::Left, {350, 130}, {});
  ASSERT_TRUE(editor.MoveObject);
  editor.Move({360, 130}, {});
  const std::vector<OverlayShape> overlay = editor.Overlay();
  ASSERT_EQ(overlay.size(), 1u) << "a locked object in a group is not framed";
  // The frame shows where the object would go, 300 + 10, before the release.
  EXPECT_EQ(overlay[0].outline.rect.Left, 310);
  editor.Release(PlotMouseButton::Left, {360, 130}, {});
  EXPECT_EQ(locked.theRect.Left, 100);

  UnselectAll();
  PlotTextRec& text = AddText({100, 300, 150, 320});
  text.Selected = true;
  const int repaints = plotView.repaints;
  // Shift on a text that is already selected takes it off, and neither a drag nor a band starts
  // from that press. The repaint is needed to show that it is no longer selected.
  editor.Press(PlotMouseButton::Left, {110, 310}, {true});
  EXPECT_FALSE(text.Selected);
  EXPECT_FALSE(editor.MoveText);
  EXPECT_FALSE(editor.BandRunning());
  EXPECT_GT(plotView.repaints, repaints);
}

TEST_F(PlotEditing, DraggingObjectsAndTextItems) {
  // A group stops at the left edge of the window; a single object does not.
  PlotObjectRec& a = AddObject(PlotObjecttype::PBox, {10, 400, 40, 420});
  PlotObjectRec& b = AddObject(PlotObjecttype::PBox, {30, 430, 60, 450});
  a.Selected = b.Selected = true;
  // Each object of the group is stopped at the edge on its own: for a drag of 20 to the left, the
  // first goes from 10 to 0 with its width of 30 kept, while the second goes the full way from 30
  // to 10. The gap between them changes.
  Drag({25, 410}, {{5, 410}});
  EXPECT_EQ(a.theRect.Left, 0);
  EXPECT_EQ(b.theRect.Left, 10);
  EXPECT_EQ(a.theRect.Right, 30);
  UnselectAll();
  a.theRect = {10, 400, 40, 420};
  Drag({25, 410}, {{5, 410}});
  // The same drag on a single object is not held back: 10 - 20 = -10.
  EXPECT_EQ(a.theRect.Left, -10);
  EXPECT_FALSE(DocumentSaved);

  // A box's corner handle with Shift keeps the proportions.
  WorkingPlot.PlotObjectList->clear();
  PlotObjectRec& box = AddObject(PlotObjecttype::PBox, {100, 400, 200, 450});
  editor.Press(PlotMouseButton::Left, {200, 450}, {});
  // The box is 100 x 50. The pull makes it 150 wide, so its height becomes 75 and its bottom 475,
  // though the pointer stays at 450. Shift comes with the move, since on a press it toggles the
  // selection.
  editor.Move({250, 450}, {true});
  editor.Release(PlotMouseButton::Left, {250, 450}, {true});
  EXPECT_TRUE(SameRect(box.theRect, {100, 400, 250, 475}));

  // A picture is drawn at its metafile's size, which follows its handles.
  box.ObjectType = PlotObjecttype::PMeta;
  box.aMeta = test::FilledRectangleMetafile(150, 75, 0xFF);
  // The corner moves by (50, 25), so the picture grows from 150 x 75 to 200 x 100, and the bytes
  // in aMeta have to report the new size.
  Drag({250, 475}, {{300, 500}});
  const auto header = ReadMetafileHeader(*box.aMeta);
  ASSERT_TRUE(header);
  EXPECT_EQ(MetafilePixelSize(*header, ScreenPPI).Width, 200);
  EXPECT_EQ(MetafilePixelSize(*header, ScreenPPI).Height, 100);
  WorkingPlot.PlotObjectList->clear();

  // The selected point of a poly-line moves alone.
  PlotObjectRec& poly = AddPoly({{300, 400}, {350, 420}, {400, 400}});
  Drag({350, 420}, {{360, 430}});
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{360, 430}));
  EXPECT_EQ((*poly.Pts)[0], (PlotPoint{300, 400}));

  // An anchored text item's offsets grow by what its corner really moved.
  WorkingPlot.PlotObjectList->clear();
  PlotTextRec& text = AddText({10, 370, 60, 385});
  text.PointNo = 1;
  text.PointOffsetX = 5;
  // The drag asks for 20 to the left, but the text stops at the edge after 10. Its offsets follow
  // the real move: 5 - 10 = -5 across and 0 + 10 = 10 down.
  Drag({20, 375}, {{0, 385}});
  EXPECT_EQ(text.theRect.Left, 0);
  EXPECT_EQ(text.theRect.Top, 380);
  EXPECT_EQ(text.PointOffsetX, -5);
  EXPECT_EQ(text.PointOffsetY, 10);
  EXPECT_EQ(PlotList[0]->PlotTextList[0]->theRect.Left, 0) << "the release stores the plot";
}

TEST_F(PlotEditing, UndoBringsBackWhatADragMoved) {
  AddObject(PlotObjecttype::PBox, {100, 100, 150, 130});
  AddObject(PlotObjecttype::PBox, {200, 100, 250, 130});
  AddText({300, 100, 340, 115});
  // Reads the positions from the lists on each call, as a reference to an item may not outlive an
  // Undo.
  const auto lefts = [] {
    const PlotWorkingCopy& w = WorkingPlot;
    return std::vector<int>{(*w.PlotObjectList)[0]->theRect.Left,
                            (*w.PlotObjectList)[1]->theRect.Left,
                            (*w.PlotTextList)[0]->theRect.Left};
  };
  // The band leaves a selection, so the drag starts on selected items.
  Drag({90, 90}, {{260, 140}});
  ASSERT_EQ(NObjectItemsSelected(), 2);
  // The drag has two moves, and the Undo has to take back all 20 pixels, not just the last 10.
  Drag({125, 115}, {{135, 115}, {145, 115}});
  EXPECT_EQ(lefts(), (std::vector<int>{120, 220, 300}));
  doUndo();
  EXPECT_EQ(lefts(), (std::vector<int>{100, 200, 300}));

  // A click that moves nothing keeps that Undo: the second Undo redoes.
  Drag({320, 105}, {});
  // Undo switches between two states, so the second call brings the drag back.
  doUndo();
  EXPECT_EQ(lefts(), (std::vector<int>{120, 220, 300}));

  // Dragging the selected text item again is undone on its own.
  Drag({320, 105}, {{330, 105}});
  EXPECT_EQ(lefts(), (std::vector<int>{120, 220, 310}));
  // The boxes keep their earlier move; the text alone goes back from 310 to 300.
  doUndo();
  EXPECT_EQ(lefts(), (std::vector<int>{120, 220, 300}));
}

TEST_F(PlotEditing, AnObjectDraggedWithTextMovesWhole) {
  PlotObjectRec& box = AddObject(PlotObjecttype::PBox, {100, 100, 200, 150});
  PlotTextRec& text = AddText({300, 100, 340, 115});
  // A click on the box's corner handle selects it and leaves that handle in
  // ObjectID; Shift then adds the text item, and the drag moves both whole,
  // with no overlay drawn in between.
  Drag({200, 150}, {});
  ASSERT_TRUE(box.Selected);
  Drag({320, 105}, {{340, 115}}, {true});
  // All four edges move by (20, 10). If the handle left in ObjectID still counted, the lower right
  // corner would move alone.
  EXPECT_TRUE(SameRect(box.theRect, {120, 110, 220, 160}));
  EXPECT_EQ(text.theRect.Left, 320);
}

TEST_F(PlotEditing, ShiftKeepsALineEndToFixedSlopes) {
  struct Case {
    PlotPoint offset, end;  // from the fixed end (200, 200)
  };
  // The end snaps to a slope of 0, 1/2, 1, 2 or to the vertical. An offset of (10, -25) has slope
  // 2.5 and becomes (10, -20), keeping X; (2, -10) is steep enough to become (0, -10), keeping Y.
  for (const Case& c :
       {Case{{10, -2}, {210, 200}}, Case{{10, -5}, {210, 195}}, Case{{10, -10}, {210, 190}},
        Case{{10, -25}, {210, 180}}, Case{{2, -10}, {200, 190}}, Case{{-10, 10}, {190, 210}}}) {
    WorkingPlot.PlotObjectList->clear();
    PlotObjectRec& line = AddObject(PlotObjecttype::PLine, {200, 200, 260, 260});
    editor.Press(PlotMouseButton::Left, {260, 260}, {});
    const PlotPoint to{200 + c.offset.X, 200 + c.offset.Y};
    editor.Move(to, {true});
    editor.Release(PlotMouseButton::Left, to, {true});
    EXPECT_EQ((PlotPoint{line.theRect.Right, line.theRect.Bottom}), c.end)
        << c.offset.X << "," << c.offset.Y;
    EXPECT_EQ((PlotPoint{line.theRect.Left, line.theRect.Top}), (PlotPoint{200, 200}));
  }
  // The first end, against the second.
  WorkingPlot.PlotObjectList->clear();
  PlotObjectRec& line = AddObject(PlotObjecttype::PLine, {150, 150, 200, 200});
  editor.Press(PlotMouseButton::Left, {150, 150}, {});
  // Measured from the other end at (200, 200) this is (10, -5), already a slope of 1/2, so the
  // point stays. Measured from where the end started it would be (60, 45), which is none of the
  // slopes.
  editor.Move({210, 195}, {true});
  editor.Release(PlotMouseButton::Left, {210, 195}, {true});
  EXPECT_EQ((PlotPoint{line.theRect.Left, line.theRect.Top}), (PlotPoint{210, 195}));
}

TEST_F(PlotEditing, TheBandSelectsWhatLiesInside) {
  PlotTextRec& text = AddText({100, 100, 150, 120});
  PlotObjectRec& inside = AddObject(PlotObjecttype::PBox, {200, 200, 250, 250});
  PlotObjectRec& across = AddObject(PlotObjecttype::PBox, {240, 100, 500, 150});
  // Both sides of the band have to be large enough: the height of 21 does not make up for the
  // width of 19.
  Drag({90, 90}, {{109, 111}});
  EXPECT_FALSE(text.Selected) << "19 x 21 pixels is too small";
  Drag({90, 90}, {{250, 250}});
  EXPECT_TRUE(text.Selected);
  EXPECT_TRUE(inside.Selected) << "edges included";
  // The third object starts inside the band but reaches to 500, and an overlap is not enough.
  EXPECT_FALSE(across.Selected);
  EXPECT_EQ(WorkingPlot.FirstSelected, 0);
  // With a text and an object both selected, the text is recorded as the first.
  EXPECT_EQ(WorkingPlot.FirstSelectedType, PSelectType::PText);
  EXPECT_EQ(PlotSelectionKind, 1);
  EXPECT_TRUE(view.alignEnabled);

  // Shift keeps the plot area's proportions (300 high for 400 wide).
  editor.Press(PlotMouseButton::Left, {100, 400}, {});
  editor.Move({200, 600}, {true});
  ASSERT_FALSE(editor.Overlay().empty());
  // The band is 100 wide, so its height is 100 * 300 / 400 = 75, wherever the pointer is below.
  EXPECT_EQ(editor.Overlay().back().outline.rect.Bottom, 475);
  // Esc cancels it.
  editor.Move({460, 500}, {});
  EXPECT_TRUE(editor.BandKey(27));
  EXPECT_FALSE(editor.BandRunning());
  EXPECT_EQ(NTextItemsSelected() + NObjectItemsSelected(), 0);
  EXPECT_FALSE(editor.BandKey(37)) << "no band, no key taken";

  // A double click cancels it.
  editor.Press(PlotMouseButton::Left, {90, 90}, {});
  editor.Move({250, 250}, {});
  editor.DoubleClick();
  // The band covered the same items that were selected before, so this release would select them
  // again if the double click had not ended it.
  editor.Release(PlotMouseButton::Left, {250, 250}, {});
  EXPECT_FALSE(editor.BandRunning());
  EXPECT_EQ(NTextItemsSelected() + NObjectItemsSelected(), 0);
  editor.Press(PlotMouseButton::Left, {90, 90}, {});
  EXPECT_TRUE(editor.BandRunning()) << "the next press draws a band again";
  editor.Release(PlotMouseButton::Left, {90, 90}, {});
}

TEST_F(PlotEditing, MovingThePlot) {
  PlotTextRec& text = AddText({100, 100, 150, 120});
  PlotObjectRec& poly = AddPoly({{100, 200}, {150, 250}});
  const PlotModifiers ctrl{false, true};
  Drag({250, 250}, {{250, 251}}, ctrl);
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Top, 50) << "one pixel down is ignored";
  // Unlike one pixel down, one pixel to the right counts, and the clip rectangle, the axis
  // position and the items all follow it.
  Drag({250, 250}, {{251, 250}}, ctrl);
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Left, 51);
  EXPECT_EQ(WorkingPlot.H0, 51);
  EXPECT_EQ(text.theRect.Left, 101);
  EXPECT_EQ((*poly.Pts)[1].X, 151);
  // A pull of 150 pixels left and up goes too far both ways; the plot stops at 50 on the left and
  // just below the tabs at the top, and these limits are what gets stored.
  Drag({250, 250}, {{100, 100}}, ctrl);
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Left, 50);
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Top, PlotTabHeight + 15);
  EXPECT_EQ(PlotList[0]->PlotWInfo.PlotClipRect.Top, PlotTabHeight + 15);
}

TEST_F(PlotEditing, ResizingThePlotScalesItsItems) {
  // Each drag changes the plot, so every part starts from here. The clip rectangle and the four
  // axis positions describe the same edges and are set together.
  const auto setUp = [this] {
    WorkingPlot.PlotTextList->clear();
    WorkingPlot.PlotObjectList->clear();
    WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
    WorkingPlot.H0 = 50, WorkingPlot.VMax = 50, WorkingPlot.HMax = 450, WorkingPlot.V0 = 350;
    WorkingPlot.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
  };
  setUp();
  PlotTextRec& text = AddText({250, 200, 300, 215});
  AddObject(PlotObjecttype::PLine, {100, 100, 150, 150}).Curvature = 3;
  AddObject(PlotObjecttype::PLine, {100, 300, 150, 300}).Curvature = 6;
  AddSecondCurve(false, false).SymbolSize = 10;
  // The plot grows from 400 x 300 to 800 x 600. The scale of 2 comes from the final point; the
  // move on the way there must not add to it.
  Drag({450, 350}, {{700, 500}, {850, 650}});
  EXPECT_EQ(WorkingPlot.PlotWInfo.AxisSizeNo[1], 20);
  EXPECT_EQ(text.SizeNo, 24);
  // The text's corner keeps its place in the plot: 50 + (250 - 50) * 2 = 450 and 50 + (200 - 50) *
  // 2 = 350. The other two edges are not scaled but set to 999.
  EXPECT_TRUE(SameRect(text.theRect, {450, 350, 999, 999}));
  EXPECT_EQ(curve->SymbolSize, 12);
  // Doubling would give 20, but a symbol size stops at 18; in the same way the second line's
  // Curvature of 6 stops at 10 and not 12.
  EXPECT_EQ(curve->next->SymbolSize, 18);
  EXPECT_EQ((*WorkingPlot.PlotObjectList)[0]->Curvature, 6);
  EXPECT_EQ((*WorkingPlot.PlotObjectList)[1]->Curvature, 10);
  EXPECT_EQ(PlotList[0]->PlotWInfo.PlotClipRect.Right, 850);
  EXPECT_FALSE(plotView.caption.empty()) << "the caption is restored";

  // Ctrl keeps the text sizes.
  setUp();
  PlotTextRec& kept = AddText({250, 200, 300, 215});
  Drag({450, 350}, {{850, 650}}, {false, true});
  EXPECT_EQ(kept.SizeNo, 12);
  EXPECT_EQ(WorkingPlot.PlotWInfo.AxisSizeNo[1], 10);

  // Text pushed left of the window moves the plot right by the overshoot.
  setUp();
  PlotTextRec& left = AddText({10, 100, 40, 115});
  // Scaling puts the text at 50 + (10 - 50) * 2 = -30. It is moved back to 0, and the plot's left
  // edge goes from 50 to 80 by the same 30 pixels.
  Drag({450, 350}, {{850, 650}});
  EXPECT_EQ(left.theRect.Left, 0);
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Left, 80);

  // Dragged past the left edge the rectangle keeps a width of 10.
  setUp();
  Drag({450, 350}, {{0, 0}});
  // The left and top edges stay at 50, so the smallest size of 10 puts the opposite edges at 60.
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Right, 60);
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Bottom, 60);
}

}  // namespace
}  // namespace zol
