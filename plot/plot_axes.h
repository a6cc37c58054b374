// The frame a curve is read against: the X and Y axes with their major and
// minor ticks, grid lines and numbers, the border of the plot rectangle and
// the lines X = 0 and Y = 0.  Everything is computed anew at each drawing.
#pragma once

#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

// Within one drawing of a plot: an X2 or a Y2 axis has been drawn, and a
// curve drawn so far had Y grid lines.
extern bool ProcessedX2Scale;
extern bool ProcessedY2Scale;
extern bool HasYGridLines;

// The ticks never run past this many on one axis.
inline constexpr int MaxAxisTicks = 1001;

// The X axis of the curve (bottom, or top for an X2 curve); firstCurve: the
// curve is the first of the plot's chain, whose axes are the main ones.
void DrawXAxis(PlotCanvas& canvas, PlotInfoRec& curve, bool firstCurve);
// The Y axis of the curve (left, or right for a Y2 curve).
void DrawYAxis(PlotCanvas& canvas, PlotInfoRec& curve, bool firstCurve);

// Grid lines across the plot rectangle, combined with what lies under them.
void VerticalGridLine(PlotCanvas& canvas, int x);
void HorizontalGridLine(PlotCanvas& canvas, int y);

void DrawPlotBorder(PlotCanvas& canvas);
// The lines X = 0 and Y = 0 of the curve that asks for them, in the pen in
// force.
void DrawZeroLines(PlotCanvas& canvas, const PlotInfoRec& curve);

}  // namespace zol
