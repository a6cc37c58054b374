// Polar plots: curves whose X values are angles and whose Y values are
// radii, inside a circle as wide as the plot rectangle.  The settings come
// from the plot's first curve: LogLinear[1] 0 degrees, 1 radians;
// ZeroLine[1] the orientation (0 angle 0 at the right, counter-clockwise;
// 1 at the top; 2 at the right, clockwise; 3 at the top, clockwise);
// MajorTicks[1] the radial lines, MajorTicks[2] the radius circles,
// GridLines[1] and [2] whether they are drawn, MaxV[2] the radius at the
// circle; Style[1] or Style[2] NoShow hides the angle or radius labels.
#pragma once

#include <string>

#include "core/types.h"
#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

// The angles of the polar plot drawn last are in degrees (from LogLinear[1]
// of its first curve).
extern bool PolarDegrees;
// The circle of the polar plot being drawn: curves and symbols are clipped
// to it.
extern CanvasClip PolarClipRgn;

// The circle of the working copy's plot: its centre and radius in pixels.
struct PolarCircle {
  int CenterX = 0, CenterY = 0, Half = 0;
};
PolarCircle PolarGeometry();

// The circle filled white, the radius circles, the radial lines, the angle
// and radius labels; sets PolarDegrees and PolarClipRgn.
void DrawPolarGrid(PlotCanvas& canvas);

// The pixel column (c = 1) or row (c = 2) of the point at radius r and
// angle theta of the curve, whose MaxV[2] is the radius at the circle; a
// radius range of 0 or a point that cannot be mapped gives FarPixel.
int PolarToPixel(const PlotInfoRec& curve, int c, Extended r, Extended theta);

// The label of the radial line that ends at (x, y), the grid angle a (a
// screen angle, counter-clockwise from the right, in radians) of n lines.
void DrawAngleLabel(PlotCanvas& canvas, int x, int y, int n, Extended a);
// The text of that label: degrees with "°", or radians as fractions of π
// written with "p" (drawn in the Symbol font).
std::string AngleLabelText(int n, Extended a);
// The label of radius value v on the radius axis; the middle label also
// places the radius axis's title the first time.
void DrawRadiusLabel(PlotCanvas& canvas, bool middle, Extended v);

// The line of a polar curve, cut at the circle, and its symbols.
void DrawPolarCurve(PlotCanvas& canvas, const PlotInfoRec& curve);
// The segments of the curve from its first point's pixel on, in the canvas
// pen, dashes running on from segment to segment.
void DrawPolarLines(PlotCanvas& canvas, const PlotInfoRec& curve, PlotPoint first);
void DrawPolarSymbols(PlotCanvas& canvas, const PlotInfoRec& curve);

}  // namespace zol
