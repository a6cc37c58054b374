// A plot whose axes change: the only plot, shown, with `curves`
// curves on X 0..10 and Y 0..100 and the plot rectangle 50..450 by 350..50.
#pragma once

#include "plot/plot_list.h"

namespace zol::test {

inline void MakeAxisPlot(int curves = 2) {
  DisposeAll();
  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  PlotWorkingCopy& w = WorkingPlot;
  w.H0 = 50;
  w.HMax = 450;
  w.V0 = 350;
  w.VMax = 50;
  w.PlotWInfo.PlotClipRect = {0, 0, 500, 400};
  w.PlotWInfo.AxisSizeNo = {9, 9, 9, 9};
  PlotInfoRec** link = &w.PlotWInfo.FirstPlotInfo;
  for (int i = 1; i <= curves; ++i, link = &(*link)->next) {
    *link = new PlotInfoRec;
    PlotInfoRec& c = **link;
    c.PlotNo = static_cast<SmallInt>(i);
    c.NPts = 2;
    c.XYData[1] = std::vector<Extended>{0, 10};
    c.XYData[2] = std::vector<Extended>{0, 100};
    c.MinV = {0, 0, 0};
    c.MaxV = {0, 10, 100};
    c.MajorTicks = {0, 5, 5};
    c.Style = {Auto, Auto, Auto};
    c.PlotDigits = {0, 4, 4};
  }
  MPRFreshen(1);
}

}  // namespace zol::test
