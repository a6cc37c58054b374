/*
 * Checks the sizes and positions worked out for a plot window: its first client size, the bands
 * round the plot, what a paint has to draw, the place of the corner grip and the size given to all
 * plots. Most inputs are globals (FormatInfo, PlotList, WorkingPlot), so a test sets them up
 * before the call that reads them.
 */
#include "windows/plot/plot_window_geometry.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "plot/plot_list.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

bool Same(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST(PlotWindowGeometry, TheWindowAndItsBandsStandRoundThePlot) {
  FormatInfo.PlotLeft = 50;
  FormatInfo.PlotTop = 30;
  FormatInfo.PlotWidth = 400;
  FormatInfo.PlotHeight = 300;
  const PlotViewSize inside = InitialClientSize(10, 10, 1920, 1080);
  EXPECT_EQ(inside.Width, 520);
  EXPECT_EQ(inside.Height, 390);
  // From the window's corner only 1920 - 1600 = 320 by 1080 - 900 = 180 pixels of the screen are
  // left, so the size is cut to that.
  const PlotViewSize cut = InitialClientSize(1600, 900, 1920, 1080);
  EXPECT_EQ(cut.Width, 320);
  EXPECT_EQ(cut.Height, 180);

  const PlotBands b = MakeResizeRect(50, 50, 450, 350);
  EXPECT_TRUE(Same(b.ReSizeRect, {445, 345, 455, 355}));
  EXPECT_TRUE(Same(b.X1AxisRect, {50, 350, 450, 375}));
  EXPECT_TRUE(Same(b.X2AxisRect, {50, 25, 450, 50}));
  EXPECT_TRUE(Same(b.Y1AxisRect, {10, 50, 50, 350}));
  EXPECT_TRUE(Same(b.Y2AxisRect, {450, 50, 490, 350}));
}

TEST(PlotWindowGeometry, ThePaintFollowsTheFirstCurve) {
  test::RecordingPlotView view;
  EXPECT_EQ(PreparePlotPaint(), PlotPaintKind::Close) << "no plot";
  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  EXPECT_EQ(PreparePlotPaint(), PlotPaintKind::Close) << "no curve";
  auto* curve = new PlotInfoRec;
  WorkingPlot.PlotWInfo.FirstPlotInfo = curve;
  PlotList[0]->PlotWInfo.FirstPlotInfo = curve;
  WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
  struct Case {
    PlotTypeInd kind;
    PlotPaintKind paint;
    SmallInt bottom;
  };
  for (const Case& c : {Case{PlotTypeInd::Constructing, PlotPaintKind::Blank, 0},
                        Case{PlotTypeInd::Plot3D, PlotPaintKind::Message3D, 0},
                        Case{PlotTypeInd::Lines, PlotPaintKind::Plot, 350},
                        Case{PlotTypeInd::PolarPlot, PlotPaintKind::Plot, 450}}) {
    curve->PlotType = c.kind;
    EXPECT_EQ(PreparePlotPaint(), c.paint) << static_cast<int>(c.kind);
    // A bottom of 0 marks a case without this check. The polar plot takes its width, 450 - 50 =
    // 400, as its height too, so its bottom moves from 350 to 50 + 400 = 450.
    if (c.bottom) {
      EXPECT_EQ(WorkingPlot.V0, c.bottom) << "a polar plot is square";
    }
  }
  // The polar case ran last, so the working plot still ends at 450 when the grip is placed.
  EXPECT_EQ(CornerGripPosition(10, 10, {0, 5}).X, 442);
  EXPECT_EQ(CornerGripPosition(10, 10, {0, 5}).Y, 435);
}

TEST(PlotWindowGeometry, CtrlResizeGivesEveryPlotTheWindowsSize) {
  test::RecordingPlotView view;
  CreateMPRPtr();
  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  GiveAllPlotsWindowSize(true, {400, 60}, 700, 500);
  for (const auto& plot : PlotList) {
    EXPECT_EQ(plot->PlotWInfo.PlotWindowWidth, 700);
    EXPECT_EQ(plot->PlotWInfo.ToolBar_Left, 400);
    EXPECT_TRUE(plot->PlotWInfo.ShowToolBar);
  }
  // WorkingPlot is a copy apart from the list's records, so it has to be given the size as well.
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotWindowHeight, 500);
}

}  // namespace
}  // namespace zol
