/*
 * Checks the geometry of a plot copied as a picture, and that the plot survives it. Constructing
 * PlotPictureCopy measures the extent into PlotMinMax, MapForPicture then moves and scales the
 * working plot in place and returns the picture size, and the destructor puts plot, items and
 * drawing flags back. The mapped state can therefore be checked only while the copy object lives.
 */
#include "windows/plot/plot_picture_copy.h"

#include <gtest/gtest.h>

#include "plot/picture_kinds.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "tests/plot/axis_plot_fixture.h"
#include "windows/plot/plot_items.h"

namespace zol {
namespace {

TRect R(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

class PlotPictureCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeAxisPlot(1);
    WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
  }
  static TRect Plot() { return WorkingPlot.PlotRect(); }
};

TEST_F(PlotPictureCopyTest, BitmapGeometryByResolution) {
  struct Case {
    int copyRes;
    PlotTypeInd first;
    int width, height;
    TRect plot;
  };
  // A banded first curve adds 80 to the width and leaves the plot where it was. At copyRes 2 the
  // 400 by 300 plot becomes 1250 by 937, a factor of 3.125.
  const Case cases[] = {
      {1, PlotTypeInd::Both, 520, 400, {60, 40, 460, 340}},
      {1, PlotTypeInd::BandedPlot, 600, 400, {60, 40, 460, 340}},
      {2, PlotTypeInd::Both, 1539, 1206, {144, 124, 1394, 1061}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copyRes);
    WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType = c.first;
    // Made inside the loop so that its destructor restores the plot before the next case measures
    // it. The extent is the clip rectangle widened by 25 on each side.
    PlotPictureCopy copy;
    EXPECT_EQ(PlotMinMax, (TRect{25, 25, 475, 375}));
    const PictureSize2D size = copy.MapForPicture(PictureDrawScale(c.copyRes, 96, true), true);
    EXPECT_EQ(size.Width, c.width);
    EXPECT_EQ(size.Height, c.height);
    EXPECT_EQ(Plot(), c.plot);
    EXPECT_EQ(R(WorkingPlot.PlotWInfo.PlotClipRect), c.plot);
    EXPECT_TRUE(DrawingBitmap && doingBitMap && CopyingPicture);
  }
}

TEST_F(PlotPictureCopyTest, ItemsFollowThePlotAndEverythingComesBack) {
  auto text = std::make_unique<PlotTextRec>();
  text->theRect = text->myCopyRect = {100, 20, 180, 36};
  // Differs from theRect, so the last checks can tell that each rectangle gets its own value back.
  text->myCopyRect = {1, 2, 3, 4};
  WorkingPlot.PlotTextList->push_back(std::move(text));
  auto line = std::make_unique<PlotObjectRec>();
  line->ObjectType = PlotObjecttype::PPolyLine;
  line->theRect = {200, 100, 300, 200};
  line->NPts = 2;
  line->Pts.emplace();
  (*line->Pts)[0] = {200, 100};
  (*line->Pts)[1] = {300, 200};
  WorkingPlot.PlotObjectList->push_back(std::move(line));
  WorkingPlot.PlotWindowNo = 1;
  LastCopyTextObjectWindow = -1;
  {
    PlotPictureCopy copy;
    EXPECT_EQ(LastCopyTextObjectWindow, 1);
    // The text's top (20 - 25 above the plot's 25) widens the extent.
    EXPECT_EQ(PlotMinMax, (TRect{25, 20, 475, 375}));
    copy.MapForPicture(1, true);
    // Every point moved by 250, then by the shift that puts the extent at
    // (20, 0): the extent starts at (10, 10) + 250.
    const PlotTextRec& t = *(*WorkingPlot.PlotTextList)[0];
    // Only the top left corner moves with the plot; right and bottom come out as 999.
    EXPECT_EQ(R(t.theRect), (TRect{100 + 250 - 240, 20 + 250 - 260, 999, 999}));
    const PlotObjectRec& o = *(*WorkingPlot.PlotObjectList)[0];
    EXPECT_EQ(R(o.theRect), (TRect{210, 90, 310, 190}));
    EXPECT_EQ((*o.Pts)[1], (PlotPoint{310, 190}));
    EXPECT_EQ(Plot(), (TRect{60, 40, 460, 340}));
  }
  // The copy has been destroyed here, so these checks see the restored state, polyline points
  // included.
  EXPECT_EQ(DrawScale, 1);
  EXPECT_FALSE(CopyingPicture || DrawingBitmap || doingBitMap || ToClip);
  const PlotTextRec& t = *(*WorkingPlot.PlotTextList)[0];
  EXPECT_EQ(R(t.theRect), (TRect{100, 20, 180, 36}));
  EXPECT_EQ(R(t.myCopyRect), (TRect{1, 2, 3, 4}));
  EXPECT_EQ((*(*WorkingPlot.PlotObjectList)[0]->Pts)[1], (PlotPoint{300, 200}));
  EXPECT_EQ(Plot(), (TRect{50, 50, 450, 350}));
}

}  // namespace
}  // namespace zol
