/*
 * Drives the keys of a plot window: arrows that nudge items, shift a second axis or change the
 * tab, Delete, Esc, and the cross hair shown while Ctrl and Shift are held. The keyboard handler
 * shares the fixture's mouse editor and recording view, so a cross hair started by a key is moved
 * by the editor and read back from the view. The nudge tests run on a manual clock, so the gaps
 * between repeated presses are known.
 */
#include "windows/plot/plot_keyboard.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/user_interrupt.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_undo.h"
#include "tests/support/manual_clock.h"
#include "tests/windows/plot/plot_editing_fixture.h"
#include "windows/plot/plot_animation.h"
#include "windows/plot/plot_items.h"

namespace zol {
namespace {

using test::PlotEditing;

class Keys : public PlotEditing {
 public:
  // Every key comes with the pointer at (200, 200), which is where a cross hair starts.
  void Press(int key, PlotModifiers mods = {}) { keyboard.KeyDown(key, mods, {200, 200}); }
  PlotKeyboard keyboard{editor, view};
};

TEST_F(Keys, ArrowsNudgeTheSelection) {
  test::UseManualClock(10000);
  PlotTextRec& text = AddText({100, 100, 150, 120});
  text.Selected = true;
  text.PointOffsetX = 7;
  PlotObjectRec& poly = AddPoly({{100, 200}, {150, 250}});
  poly.Selected = true;
  PlotObjectRec& locked = AddObject(PlotObjecttype::PBox, {300, 300, 350, 330});
  locked.Selected = locked.Locked = true;
  Press(VkRight);
  EXPECT_EQ(text.theRect.Left, 101);
  EXPECT_EQ(locked.theRect.Left, 300) << "a locked object stays";
  EXPECT_EQ(text.PointOffsetX, 0) << "not anchored to a point";
  EXPECT_EQ((*poly.Pts)[1].X, 151);
  // The key repeats: 5 pixels a step, 1 with Ctrl, 1 again after a release.
  for (int step : {5, 5}) {
    test::ManualNow += 30;
    const int before = text.theRect.Left;
    Press(VkRight);
    EXPECT_EQ(text.theRect.Left - before, step);
  }
  test::ManualNow += 30;
  // The text stood at 101 and two repeats brought it to 111; Ctrl holds this repeat to one pixel.
  Press(VkRight, {false, true});
  EXPECT_EQ(text.theRect.Left, 112);
  keyboard.KeyUp(VkRight, {});
  Press(VkDown);
  EXPECT_EQ(text.theRect.Top, 101);
  EXPECT_EQ((*poly.Pts)[0].Y, 201);
  EXPECT_FALSE(DocumentSaved);
  // The whole run is undone at once.
  doUndo();
  // Read through WorkingPlot and not through the references above, which may not outlive an Undo.
  EXPECT_EQ((*WorkingPlot.PlotTextList)[0]->theRect.Left, 100);
  EXPECT_EQ((*WorkingPlot.PlotTextList)[0]->theRect.Top, 100);
  EXPECT_EQ((*(*WorkingPlot.PlotObjectList)[0]->Pts)[1].X, 150);
}

TEST_F(Keys, UndoAfterNudgesGoesBackOnlyOverThem) {
  test::UseManualClock(10000);
  AddText({100, 100, 150, 120});
  const auto left = [] { return (*WorkingPlot.PlotTextList)[0]->theRect.Left; };
  // The drag also selects the text, so the nudges that follow act on it.
  Drag({110, 110}, {{140, 110}});
  ASSERT_EQ(left(), 130);
  Press(VkRight);
  // Without Ctrl this second press would count as a repeat and move the text by 5 pixels.
  Press(VkRight, {false, true});
  ASSERT_EQ(left(), 132);
  doUndo();
  EXPECT_EQ(left(), 130) << "the drag before the nudges stays";
  // After an Undo the next nudge starts a run of its own.
  (*WorkingPlot.PlotTextList)[0]->Selected = true;
  Press(VkDown);
  // Takes back the one step down and nothing else: Left stays at 130.
  doUndo();
  EXPECT_EQ(left(), 130);
  EXPECT_EQ((*WorkingPlot.PlotTextList)[0]->theRect.Top, 100);
}

TEST_F(Keys, WithNothingSelectedArrowsShiftAxesOrShowTabs) {
  Press(VkUp, {false, true});
  EXPECT_EQ(WorkingPlot.PlotWInfo.ShiftAxis[0], 0) << "no second X axis";
  AddSecondCurve(true, false);
  // The same press as before now has a second X axis to move, and up is negative.
  Press(VkUp, {false, true});
  EXPECT_EQ(WorkingPlot.PlotWInfo.ShiftAxis[0], -1);
  EXPECT_EQ(PlotList[0]->PlotWInfo.ShiftAxis[0], -1) << "stored";
  // Ctrl+Left and Ctrl+Right move a second Y axis.
  const PlotModifiers ctrl{false, true};
  Press(VkRight, ctrl);
  EXPECT_EQ(WorkingPlot.PlotWInfo.ShiftAxis[3], 0) << "no second Y axis";
  // ShiftAxis[3] responds once a curve uses the second Y scale; the top X axis from above stays in
  // place.
  curve->next->YScale = 2;
  Press(VkRight, ctrl);
  EXPECT_EQ(WorkingPlot.PlotWInfo.ShiftAxis[3], 1);
  Press(VkLeft, ctrl);
  // Two steps left from 1 pass through 0 to -1.
  Press(VkLeft, ctrl);
  EXPECT_EQ(WorkingPlot.PlotWInfo.ShiftAxis[3], -1);
  EXPECT_EQ(PlotList[0]->PlotWInfo.ShiftAxis[3], -1) << "stored";
  EXPECT_EQ(WorkingPlot.PlotWInfo.ShiftAxis[0], -1) << "the X axis stays";

  CreateMPRPtr();
  Press(VkLeft);
  EXPECT_EQ(PlotTabIndex, 0) << "no tab before the first";
  Press(VkRight);
  EXPECT_EQ(PlotTabIndex, 1);
  Press(VkRight);
  EXPECT_EQ(PlotTabIndex, 1) << "no tab after the last";
  // The second plot has no curves and so no second Y axis, which makes Ctrl+Left change the tab as
  // a plain Left does.
  Press(VkLeft, {false, true});
  EXPECT_EQ(PlotTabIndex, 0) << "Ctrl+Left without a second Y axis";
}

TEST_F(Keys, DeleteAndEscape) {
  AddText({100, 100, 150, 120}).Selected = true;
  AddText({200, 100, 250, 120});
  Press(VkDelete);
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), 1u);

  // With no calculation running, Esc records itself in HitEscape and clears both a pending error
  // and a pending interrupt.
  doingAnimation = true;
  ErrorState = 5;
  InterruptRequested = true;
  Press(VkEscape);
  EXPECT_TRUE(HitEscape);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(InterruptRequested);

  // While a calculation runs Esc asks it to stop and clears nothing.
  CalcInProgress = true;
  ErrorState = 5;
  Press(VkEscape);
  EXPECT_TRUE(InterruptRequested);
  EXPECT_EQ(ErrorState, 5);
  CalcInProgress = false;
}

TEST_F(Keys, CtrlAndShiftShowACrossHairUntilAKeyIsReleased) {
  const PlotModifiers both{true, true};
  Press(VkControl, both);
  ASSERT_TRUE(editor.KeyCrossHair());
  EXPECT_TRUE(view.statusShown);
  // The pointer is 150 of 400 pixels from the left edge, 37.5 of 100, and 150 of 300 above the
  // bottom, 5 of 10.
  EXPECT_EQ(view.status, " X=37.50   Y=5.000");
  editor.Move({450, 50}, both);
  EXPECT_EQ(view.status, " X=100.00   Y=10.000");
  const std::vector<OverlayShape> cross = editor.Overlay();
  ASSERT_EQ(cross.size(), 2u);
  // The second shape is the vertical line, at the pointer's X.
  EXPECT_EQ(cross[1].outline.rect.Left, 450);
  // Releasing one of the two keys is enough, even while the modifiers still report both.
  keyboard.KeyUp(VkShift, both);
  EXPECT_FALSE(editor.KeyCrossHair());
  EXPECT_TRUE(editor.Overlay().empty());
  EXPECT_EQ(view.status, " X=100.00   Y=10.000") << "the read-out stays";

  EXPECT_EQ(view.cursor, PlotCursor::Arrow) << "the pointer is back";

  // While it lasts the pointer is hidden and other keys do nothing.
  PlotTextRec& text = AddText({100, 100, 150, 120});
  text.Selected = true;
  Press(VkShift, both);
  EXPECT_EQ(view.cursor, PlotCursor::Hidden);
  HitEscape = false;
  // The selected text would be deleted or moved by the first two keys if they got through.
  for (int key : {VkDelete, VkRight, VkEscape}) Press(key, both);
  EXPECT_EQ(WorkingPlot.PlotTextList->size(), 1u);
  EXPECT_EQ(text.theRect.Left, 100);
  EXPECT_FALSE(HitEscape);
  // Losing the focus ends it, and presses work again.
  keyboard.FocusLost();
  EXPECT_FALSE(editor.KeyCrossHair());
  EXPECT_EQ(view.cursor, PlotCursor::Arrow);
  editor.Press(PlotMouseButton::Left, {110, 110}, {});
  EXPECT_TRUE(editor.MoveText);
  editor.Release(PlotMouseButton::Left, {110, 110}, {});

  // Two cases in which the keys start no cross hair; the button is let up again so that the second
  // is tested by itself.
  view.crossHairsDown = true;
  Press(VkControl, both);
  EXPECT_FALSE(editor.KeyCrossHair()) << "the Crosshairs button is down";
  view.crossHairsDown = false;
  curve->PlotType = PlotTypeInd::Plot3D;
  Press(VkControl, both);
  EXPECT_FALSE(editor.KeyCrossHair()) << "a 3-D plot";
}

}  // namespace
}  // namespace zol
