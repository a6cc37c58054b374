// The preferences' plot rectangle the plot tests share: 400 x 300 at (50, 30)
// below a tab band 20 high, so a new plot spans (50, 50, 450, 350).
#pragma once

#include "core/settings.h"
#include "plot/plot_view_link.h"

namespace zol::test {

inline void UseTestPlotRectangle() {
  FormatInfo.PlotLeft = 50;
  FormatInfo.PlotTop = 30;
  FormatInfo.PlotWidth = 400;
  FormatInfo.PlotHeight = 300;
  PlotTabHeight = 20;
}

}  // namespace zol::test
