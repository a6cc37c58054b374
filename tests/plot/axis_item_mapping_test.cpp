/*
 * Checks that texts and objects placed on a plot keep their axis values when the limits of an axis
 * change. Each test puts the new limits in the first curve, adds items to WorkingPlot at known
 * pixels and passes the old limits to the mapping, which moves the items in place. The expected
 * pixels follow from a plot rectangle that runs from 50 to 450 across and from 50 to 350 down.
 */
#include "plot/axis_item_mapping.h"

#include <gtest/gtest.h>

#include "plot/plot_list.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

class AxisItemMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeAxisPlot(1);
    first().MaxV[1] = 20;
  }
  static PlotInfoRec& first() { return *WorkingPlot.PlotWInfo.FirstPlotInfo; }
  // The list holds pointers, so the returned reference stays valid when more items are added.
  static PlotTextRec& AddText(SmallRect r) {
    WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
    WorkingPlot.PlotTextList->back()->theRect = r;
    return *WorkingPlot.PlotTextList->back();
  }
  static PlotObjectRec& AddObject(SmallRect r) {
    WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
    WorkingPlot.PlotObjectList->back()->theRect = r;
    return *WorkingPlot.PlotObjectList->back();
  }
  test::RecordingPlotView view;
};

TEST_F(AxisItemMappingTest, TextItemsKeepTheirValues) {
  // X 0..10 becomes 0..20 (the first curve's limits now).
  PlotTextRec& atEight = AddText({370, 100, 400, 120});
  PlotTextRec& outside = AddText({20, 100, 60, 120});
  PlotTextRec& nearEdge = AddText({440, 100, 500, 120});
  // Pixel 370 is (370 - 50) / 400 * 10 = 8 on the old axis, and 8 of 20 lies at 50 + 0.4 * 400 =
  // 210. Only the corner is mapped; the right edge follows at the old width of 30.
  MapPlotText(1, 0, 10);
  EXPECT_EQ(atEight.theRect.Left, 210);
  EXPECT_EQ(atEight.theRect.Right, 240) << "the width is kept";
  EXPECT_EQ(outside.theRect.Left, 20) << "its corner lies off the plot rectangle";
  EXPECT_EQ(nearEdge.theRect.Left, 245);

  // Along Y: the value 50 of 0..200 becomes 50 of 0..100.
  PlotTextRec& onY = AddText({100, 275, 140, 295});
  // Y grows upwards: 275 is (350 - 275) / 300 * 200 = 50, and 50 of 100 lies at 350 - 150 = 200.
  MapPlotText(2, 0, 200);
  EXPECT_EQ(onY.theRect.Top, 200);
  EXPECT_EQ(onY.theRect.Bottom, 220);

  // Unchanged or equal limits move nothing.
  MapPlotText(1, 0, 20);
  MapPlotText(1, 5, 5);
  EXPECT_EQ(atEight.theRect.Left, 210);
}

TEST_F(AxisItemMappingTest, LogarithmicAxesAndPolarPlots) {
  first().LogLinear[1] = 1;
  first().MinV[1] = 0;
  PlotTextRec& item = AddText({250, 100, 260, 110});
  MapPlotText(1, 1, 100);
  EXPECT_EQ(item.theRect.Left, 0) << "a new minimum of 0 maps to pixel 0";
  first().MinV[1] = 1;
  first().MaxV[1] = 100;
  item.theRect = {250, 100, 260, 110};
  // The value 1 is the new minimum, so the item lands on the left edge of the plot rectangle, at
  // 50.
  MapPlotText(1, 0, 1000);
  EXPECT_EQ(item.theRect.Left, 50) << "an old minimum of 0 reads every item as 1";

  first().PlotType = PlotTypeInd::PolarPlot;
  item.isPolarLabel = true;
  item.PolarMoved = true;
  WorkingPlot.PlotTextList->front().swap(WorkingPlot.PlotTextList->back());
  MapPlotText(1, 0, 500);
  // Mapping a polar label clears its moved mark.
  EXPECT_FALSE(item.PolarMoved);
  EXPECT_EQ(item.theRect.Left, 50);
}

TEST_F(AxisItemMappingTest, ObjectsAndPolyLines) {
  PlotObjectRec& locked = AddObject({370, 100, 410, 120});
  locked.Locked = true;
  PlotObjectRec& away = AddObject({600, 600, 700, 700});
  PlotObjectRec& box = AddObject({370, 100, 410, 120});
  PlotObjectRec& poly = AddObject({90, 100, 250, 150});
  poly.ObjectType = PlotObjecttype::PPolyLine;
  poly.NPts = 2;
  poly.Pts.emplace();
  (*poly.Pts)[0] = {90, 100};
  (*poly.Pts)[1] = {250, 150};
  // Unlike a text, an object has both edges mapped, so it shrinks with the scale: 410 is the value
  // 9 and goes to 230, which halves the width of 40 to 20. Locked objects stay where they are.
  MapPlotObjects(1, 0, 10);
  EXPECT_EQ(locked.theRect.Left, 370);
  EXPECT_EQ(away.theRect.Left, 600);
  EXPECT_EQ(box.theRect.Left, 210) << "mapped after an object off the plot area";
  EXPECT_EQ(box.theRect.Right, 230);
  // A polyline has each point mapped, 90 being the value 1 and 250 the value 5, and its rectangle
  // follows the points.
  EXPECT_EQ((*poly.Pts)[0].X, 70);
  EXPECT_EQ((*poly.Pts)[1].X, 150);
  EXPECT_EQ(poly.theRect.Right, 150);

  // Along Y an object above the plot rectangle comes down onto it.
  PlotObjectRec& high = AddObject({100, 60, 120, 80});
  MapPlotObjects(2, 0, 200);
  // The edges map to -230 and -190, above the plot rectangle. The object is shifted down until its
  // top is at 50 and keeps the doubled height of 40.
  EXPECT_EQ(high.theRect.Top, 50);
  EXPECT_EQ(high.theRect.Bottom, 90);
}

}  // namespace
}  // namespace zol
