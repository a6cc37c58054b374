// The one entry of plot drawing: the working copy's plot drawn onto a
// canvas (the window, a printed page or a picture) with its curves, axes,
// graphic objects and text items, in that order.
#pragma once

#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

// Draws the working copy's plot.  The caller sets DrawScale, the picture
// and printing flags and SmoothingSampleCount first.  A plot without curves
// draws nothing.
void DisplayPlot(PlotCanvas& canvas);

// One curve that is not polar, with its axes, line, error bars, symbols,
// the border over them and its zero lines; firstCurve: the first curve of
// the plot's chain, which draws the main axes.
void DrawCurveWithAxes(PlotCanvas& canvas, PlotInfoRec& curve, bool firstCurve);

}  // namespace zol
