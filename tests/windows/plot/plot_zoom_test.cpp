/*
 * Drags a band or an edge across the plot and checks the new axis limits, the items that move with
 * them and the question that can come before a zoomed copy. The plot covers pixels 50 to 450
 * across and 50 to 350 down, with X from 0 to 100 and Y from 0 to 10, so values follow from pixels
 * by proportion. A band makes a duplicate plot and leaves the original's axes alone, while an edge
 * drag changes the plot itself and can be undone.
 */
#include "windows/plot/plot_zoom.h"

#include <gtest/gtest.h>

#include "core/global_reset.h"
#include "core/program_flags.h"
#include "plot/plot_undo.h"
#include "tests/windows/plot/plot_editing_fixture.h"

namespace zol {
namespace {

using test::PlotEditing;

class Zoom : public PlotEditing {
 public:
  void SetUp() override {
    PlotEditing::SetUp();
    AddObject(PlotObjecttype::PLine, {200, 110, 250, 290});
    AddText({200, 190, 240, 205});  // inside the band
    AddText({100, 300, 140, 315});  // inside the plot, outside the band
    AddText({200, 20, 260, 35});    // a title above the plot
    MPRFreshen(WorkingPlot.PlotWindowNo);
  }
  // Across, pixels 150 and 250 read X 25 and 50; down, 110 and 290 read Y 8 and 2, since pixels
  // grow downward.
  void Band() { Drag({150, 110}, {{250, 290}}); }
  const PlotInfoRec& Copy() const { return *PlotList.back()->PlotWInfo.FirstPlotInfo; }
};

TEST_F(Zoom, TheZoomButtonMakesAZoomedCopy) {
  view.zoomDown = true;
  Band();
  EXPECT_FALSE(view.zoomDown) << "the zoom releases the button";
  EXPECT_EQ(view.questions, 0);
  ASSERT_EQ(PlotList.size(), 2u);
  EXPECT_EQ(PlotTabIndex, 1);
  EXPECT_EQ(PlotList[1]->UserCaption, PlotList[0]->UserCaption + " (zoom)");
  const PlotInfoRec& zoomed = Copy();
  EXPECT_NEAR(static_cast<double>(zoomed.MinV[1]), 25, 1e-12);
  EXPECT_NEAR(static_cast<double>(zoomed.MaxV[1]), 50, 1e-12);
  EXPECT_EQ(zoomed.Interval[1], 5);
  EXPECT_NEAR(static_cast<double>(zoomed.MinV[2]), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(zoomed.MaxV[2]), 8, 1e-12);
  EXPECT_EQ(zoomed.Interval[2], 1);
  EXPECT_EQ(curve->MaxV[1], 100) << "the original keeps its axes";

  const MultiplePlotRec& copy = *PlotList[1];
  ASSERT_EQ(copy.PlotObjectList.size(), 1u);
  const PlotObjectRec& line = *copy.PlotObjectList[0];
  EXPECT_TRUE(line.IsZoomPlotObj);
  // The line's left end at pixel 200 is X 37.5, halfway between 25 and 50, so it lands at 250. Its
  // other three sides lie on the band and land on the plot's edges.
  EXPECT_EQ(line.theRect.Left, 250);
  EXPECT_EQ(line.theRect.Top, 50);
  EXPECT_EQ(line.theRect.Right, 450);
  EXPECT_EQ(line.theRect.Bottom, 350);
  ASSERT_EQ(copy.PlotTextList.size(), 2u) << "the item that would leave the area goes";
  EXPECT_EQ(copy.PlotTextList[0]->theRect.Left, 250);
  // The bottom edge, 205, maps to 208 and the height of 15 is kept, which gives 193; mapping the
  // top edge itself, 190, would give 183.
  EXPECT_EQ(copy.PlotTextList[0]->theRect.Top, 193);
  EXPECT_EQ(copy.PlotTextList[0]->theRect.Right, 999);
  EXPECT_EQ(copy.PlotTextList[1]->theRect.Left, 200) << "the title stays";
  EXPECT_EQ(PlotList[0]->PlotTextList.size(), 3u);
  EXPECT_FALSE(PlotList[0]->PlotObjectList[0]->IsZoomPlotObj);
}

TEST_F(Zoom, OnAReversedAxisTheSmallerValueIsTheMinimum) {
  // X runs from 100 at the left edge to 0 at the right: the band's pixels
  // 150 and 250 read 75 and 50.
  WorkingPlot.PlotWInfo.ReverseScale[1] = true;
  view.zoomDown = true;
  Band();
  ASSERT_EQ(PlotList.size(), 2u);
  EXPECT_NEAR(static_cast<double>(Copy().MinV[1]), 50, 1e-12);
  EXPECT_NEAR(static_cast<double>(Copy().MaxV[1]), 75, 1e-12);
  EXPECT_EQ(Copy().Interval[1], 5);
  EXPECT_NEAR(static_cast<double>(Copy().MinV[2]), 2, 1e-12) << "Y is not reversed";
  // The line from X 62.5 to 50 spans the middle to the right edge.
  const PlotObjectRec& line = *PlotList[1]->PlotObjectList[0];
  EXPECT_EQ(line.theRect.Left, 250);
  EXPECT_EQ(line.theRect.Right, 450);
}

// The tool bar is hidden, which for the fixture's usual plot brings up the question. The items
// keep their pixels here, so none is dropped for leaving the area.
TEST_F(Zoom, APolarPlotChangesItsAxesOnly) {
  curve->PlotType = PlotTypeInd::PolarPlot;
  plotView.toolBarVisible = false;
  Band();
  EXPECT_EQ(view.questions, 0) << "never asked for a polar plot";
  ASSERT_EQ(PlotList.size(), 2u);
  EXPECT_NE(Copy().MaxV[1], 100);
  EXPECT_EQ(PlotList[1]->PlotObjectList[0]->theRect.Left, 200);
  EXPECT_EQ(PlotList[1]->PlotTextList.size(), 3u);
}

// Questions and plots add up over four bands: No adds a question only, Yes adds both, and after
// the tick the last band adds a plot without a question. The reset hooks turn the question on
// again.
TEST_F(Zoom, TheHiddenToolBarAsksFirst) {
  plotView.toolBarVisible = false;
  view.answer = YesNoChkNo;
  Band();
  EXPECT_EQ(view.questions, 1);
  EXPECT_EQ(view.asked.MessageNo, 781);
  EXPECT_EQ(view.asked.CaptionNo, 782);
  EXPECT_EQ(view.asked.CBNo, 783);
  EXPECT_EQ(view.asked.Message(), "Create a zoomed view in duplicate plot window?");
  EXPECT_EQ(view.asked.Caption(), "Confirm creation of new plot window");
  EXPECT_EQ(view.asked.CheckText(), "Do not show this dialog again");
  EXPECT_FALSE(view.asked.Chked);
  EXPECT_EQ(PlotList.size(), 1u) << "No makes no copy";

  view.answer = YesNoChkYes;
  Band();
  EXPECT_EQ(PlotList.size(), 2u);
  view.tickBox = true;
  Band();
  EXPECT_EQ(view.questions, 3);
  EXPECT_FALSE(AskZoomDuplicate);
  Band();
  EXPECT_EQ(view.questions, 3) << "the ticked box stops the question";
  EXPECT_EQ(PlotList.size(), 4u);
  RunModelResetHooks();
  EXPECT_TRUE(AskZoomDuplicate);
}

TEST_F(Zoom, DraggingAnEdgeSetsItsLimit) {
  PlotInfoRec& second = AddSecondCurve(false, false);
  PlotTextRec& text = *(*WorkingPlot.PlotTextList)[1];
  text.theRect = {150, 200, 190, 215};
  DocumentSaved = true;
  // Pixel 300 on the way reads 62.5. The result of 50 shows that 250 is read on the scale from
  // before the drag; on one already cut to 62.5 it would read 31.25.
  Drag({449, 200}, {{300, 200}, {250, 200}});
  EXPECT_EQ(editor.ZoomIt, 0);
  EXPECT_NEAR(static_cast<double>(curve->MaxV[1]), 50, 1e-12);
  EXPECT_NEAR(static_cast<double>(second.MaxV[1]), 50, 1e-12);
  EXPECT_EQ(curve->MinV[1], 0);
  EXPECT_EQ(text.theRect.Left, 250) << "X 25 is now in the middle";
  EXPECT_FALSE(DocumentSaved);

  // On a reversed axis the right edge shows the minimum.
  curve->MaxV[1] = second.MaxV[1] = 100;
  WorkingPlot.PlotWInfo.ReverseScale[1] = true;
  Drag({449, 200}, {{250, 200}});
  EXPECT_NEAR(static_cast<double>(curve->MinV[1]), 50, 1e-12);
  EXPECT_EQ(curve->MaxV[1], 100);

  // A polar plot keeps its limits and the drag ends.
  curve->PlotType = PlotTypeInd::PolarPlot;
  curve->MinV[1] = 0;
  Drag({449, 200}, {{250, 200}});
  EXPECT_EQ(curve->MinV[1], 0);
  EXPECT_EQ(editor.ZoomIt, 0);
  EXPECT_TRUE(editor.Overlay().empty());
}

TEST_F(Zoom, AnEdgeDragIsUndoneWithItsItems) {
  (*WorkingPlot.PlotTextList)[1]->theRect = {150, 200, 190, 215};
  (*WorkingPlot.PlotObjectList)[0]->theRect = {150, 110, 250, 290};
  Drag({449, 200}, {{250, 200}});
  // Stops the test unless the drag took effect; otherwise the checks after the undo could pass
  // with nothing undone.
  ASSERT_NEAR(static_cast<double>(curve->MaxV[1]), 50, 1e-12);
  doUndo();
  // The curve is looked up again through WorkingPlot, so the checks hold whether the undo restores
  // the record in place or puts another there.
  const PlotWorkingCopy& w = WorkingPlot;
  EXPECT_EQ(w.PlotWInfo.FirstPlotInfo->MaxV[1], 100);
  EXPECT_EQ(w.PlotWInfo.FirstPlotInfo->MinV[1], 0);
  EXPECT_EQ((*w.PlotTextList)[1]->theRect.Left, 150);
  EXPECT_EQ((*w.PlotObjectList)[0]->theRect.Right, 250);
  EXPECT_EQ(PlotList[0]->PlotWInfo.FirstPlotInfo->MaxV[1], 100) << "stored";
}

}  // namespace
}  // namespace zol
