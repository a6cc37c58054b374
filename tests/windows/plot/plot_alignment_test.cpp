/*
 * These tests check how selected text items and drawn objects are moved against each other or
 * against the plot rectangle. The fixture makes one plot the working plot, and its helpers append
 * items that are selected as they are added, so the order of the calls is the order of selection.
 * DoAlign takes a horizontal and a vertical mode and moves the items directly, while
 * AlignSelection also provides for undo and ends the selection. The last test covers which choices
 * the alignment dialog offers for a given number of selected items.
 */
#include "windows/plot/plot_alignment.h"

#include <gtest/gtest.h>

#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_items.h"

namespace zol {
namespace {

class PlotAlignment : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
  }
  // The list holds pointers to the items, so the reference returned stays valid when further items
  // are added.
  static PlotTextRec& Text(SmallRect rect, bool select = true) {
    WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
    PlotTextRec& text = *WorkingPlot.PlotTextList->back();
    text.theRect = rect;
    if (select) SelectText(text);
    return text;
  }
  static PlotObjectRec& Object(PlotObjecttype kind, SmallRect rect, bool locked = false) {
    WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
    PlotObjectRec& object = *WorkingPlot.PlotObjectList->back();
    object.ObjectType = kind;
    object.theRect = rect;
    object.Locked = locked;
    SelectObject(object);
    return object;
  }
  test::RecordingPlotView view;
};

TEST_F(PlotAlignment, SpacingEquallyRunsFromTheFirstToTheFurthest) {
  PlotTextRec& a = Text({10, 0, 30, 10});
  PlotObjectRec& b = Object(PlotObjecttype::PBox, {50, 0, 60, 10}, true);
  PlotTextRec& c = Text({100, 0, 140, 10});
  // The left edges are spaced, not the gaps: from 10 to 100 is 90, half of it is 45, and the
  // middle item starts at 55.
  DoAlign(AlignSpaceEqually, AlignNone);
  EXPECT_EQ(a.theRect.Left, 10);
  EXPECT_EQ(b.theRect.Left, 55) << "a locked object is spaced too";
  EXPECT_EQ(b.theRect.Right, 65);
  EXPECT_EQ(c.theRect.Left, 100);
}

TEST_F(PlotAlignment, SidesSkipLockedObjectsAndLinesKeepTheirDirection) {
  PlotTextRec& reference = Text({40, 10, 80, 20});
  PlotObjectRec& locked = Object(PlotObjecttype::PBox, {70, 30, 90, 50}, true);
  PlotObjectRec& line = Object(PlotObjecttype::PLine, {200, 100, 150, 60});
  // The line covers 150 to 200 across and 60 to 100 down. Its left side moves by -110 to 40 and
  // its lower side by -80 to 20, and both ends shift by the same amount.
  DoAlign(AlignLeading, AlignTrailing);
  EXPECT_EQ(locked.theRect.Left, 70);
  EXPECT_EQ(reference.theRect.Left, 40);
  // The line runs right to left and bottom to top still.
  EXPECT_EQ(line.theRect.Left, 90);
  EXPECT_EQ(line.theRect.Right, 40);
  EXPECT_EQ(line.theRect.Top, 20);
  EXPECT_EQ(line.theRect.Bottom, -20);
  DoAlign(AlignCenters, AlignNone);
  EXPECT_GT(line.theRect.Left, line.theRect.Right);
}

TEST_F(PlotAlignment, CentringOnTheAxisUsesThePlotRectangle) {
  WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
  PlotTextRec& text = Text({0, 0, 40, 10});
  PlotObjectRec& poly = Object(PlotObjecttype::PPolyLine, {0, 0, 10, 10});
  poly.Pts.emplace();
  poly.NPts = 2;
  (*poly.Pts)[1] = {10, 10};
  // The rectangle's centre is (250, 200). The text, 40 by 10, therefore starts at (230, 195), and
  // the polyline's 10 by 10 bounds at (245, 195).
  DoAlign(AlignOnAxis, AlignOnAxis);
  EXPECT_EQ(text.theRect.Left, 230);
  EXPECT_EQ(text.theRect.Top, 195);
  // The points of a polyline move along with its bounds: (10, 10) shifted by (245, 195) is (255,
  // 205).
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{255, 205}));
}

TEST_F(PlotAlignment, UndoRestoresThePositionsAndLeavesTheCurves) {
  WorkingPlot.PlotWInfo.FirstPlotInfo = new PlotInfoRec;
  Text({10, 0, 20, 10});
  Object(PlotObjecttype::PBox, {70, 30, 90, 50});
  AlignSelection(AlignLeading, AlignNone);
  EXPECT_EQ((*WorkingPlot.PlotObjectList)[0]->theRect.Left, 10);
  EXPECT_EQ(NObjectItemsSelected(), 0);
  PlotInfoRec* curve = WorkingPlot.PlotWInfo.FirstPlotInfo;
  doUndo();
  EXPECT_EQ((*WorkingPlot.PlotObjectList)[0]->theRect.Left, 70);
  // The same pointer as before means that undo did not replace the curve list, so an alignment
  // doesn't touch the curves.
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo, curve);
}

TEST_F(PlotAlignment, TheDialogOffersWhatTheSelectionAllows) {
  PlotTextRec& text = Text({0, 0, 40, 10});
  AlignDialogSetup one = PlotAlignSetup();
  // A single item has nothing to line up with, so the plot's axis is proposed and the sides are
  // disabled.
  EXPECT_EQ(one.Horizontal, AlignOnAxis);
  EXPECT_EQ(one.Vertical, AlignNone);
  EXPECT_FALSE(one.SidesEnabled);
  Object(PlotObjecttype::PBox, {0, 0, 5, 5});
  // Two items can share a side, but equal spacing needs a third one between them.
  EXPECT_FALSE(PlotAlignSetup().SpaceEquallyEnabled);
  EXPECT_TRUE(PlotAlignSetup().SidesEnabled);
  Object(PlotObjecttype::PBox, {0, 0, 5, 5});
  EXPECT_TRUE(PlotAlignSetup().SpaceEquallyEnabled);
  EXPECT_FALSE(MakeAlignDialogSetup(1, true, false, true).AxisButtonsShown);
  (void)text;
}

}  // namespace
}  // namespace zol
