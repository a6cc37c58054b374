/*
 * Checks how objects, texts and axis sizes follow when the plot rectangle changes. The test puts
 * items into the global WorkingPlot, sets the new rectangle as its PlotClipRect and hands the old
 * one to MapObjects and MapPlotText, which change the items in place. The new rectangle must
 * therefore be stored before they run.
 */
#include "plot/plot_rect_mapping.h"

#include <gtest/gtest.h>

#include "plot/plot_list.h"

namespace zol {
namespace {

// The returned reference stays valid through later additions, since the list holds pointers and a
// growing list moves those, not the records.
PlotObjectRec& AddObject(PlotObjecttype type, SmallRect rect) {
  WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
  PlotObjectRec& o = *WorkingPlot.PlotObjectList->back();
  o.ObjectType = type;
  o.theRect = rect;
  return o;
}

// The rectangle (0, 0, 100, 100) doubles its width and triples its height.
TEST(PlotRectMapping, ObjectsAndTextsKeepTheirRelativePlaces) {
  const SmallRect old{0, 0, 100, 100};
  WorkingPlot.PlotWInfo.PlotClipRect = {0, 0, 200, 300};
  WorkingPlot.PlotWInfo.AxisSizeNo = {0, 10, 10, 10};
  PlotObjectRec& line = AddObject(PlotObjecttype::PLine, {10, 20, 50, 60});
  line.Curvature = 8;
  PlotObjectRec& locked = AddObject(PlotObjecttype::PBox, {10, 20, 50, 60});
  locked.Locked = true;
  PlotObjectRec& poly = AddObject(PlotObjecttype::PPolyLine, {0, 0, 0, 0});
  poly.NPts = 2;
  poly.Pts.emplace();
  (*poly.Pts)[0] = {10, 10};
  (*poly.Pts)[1] = {25, 33};
  WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
  PlotTextRec& text = *WorkingPlot.PlotTextList->back();
  text.theRect = {30, 40, 70, 56};
  text.SizeNo = 12;

  MapObjects(old);
  MapPlotText(old);

  EXPECT_EQ(line.theRect.Left, 20);
  EXPECT_EQ(line.theRect.Top, 60);
  EXPECT_EQ(line.theRect.Right, 100);
  EXPECT_EQ(line.theRect.Bottom, 180);
  EXPECT_EQ(line.Curvature, 10) << "8 x sqrt(6) limited to 10";
  EXPECT_EQ(locked.theRect.Right, 50) << "locked objects stay";
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{50, 99}));
  EXPECT_EQ(text.theRect.Left, 60);
  EXPECT_EQ(text.theRect.Top, 120);
  EXPECT_EQ(text.theRect.Right, 999) << "measured again when drawn";
  EXPECT_EQ(text.SizeNo, 29) << "12 x sqrt(6)";
  // Sizes grow by the root of the area's growth: 10 x sqrt(2 x 3) is 24.49, kept as 24.
  EXPECT_EQ(WorkingPlot.PlotWInfo.AxisSizeNo[1], 24);

  MapPlotText({0, 0, 200, 300}, true);
  EXPECT_EQ(text.SizeNo, 29) << "sizes kept when asked";

  // A rectangle without width gives no places to keep: nothing moves.
  text.theRect = {30, 40, 70, 56};
  // One side is zero in each call, the width for the texts and the height for the objects, so no
  // scale can be formed.
  MapPlotText({0, 0, 0, 100});
  MapObjects({0, 0, 100, 0});
  EXPECT_EQ(text.theRect.Left, 30);
  EXPECT_EQ(text.SizeNo, 29);
  EXPECT_EQ(line.theRect.Right, 100);
}

}  // namespace
}  // namespace zol
