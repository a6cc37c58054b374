// The curves of X-Y-Z plots: isolines (ContourPlot), and colour bands with
// their legend and the arrows of a gradient plot (BandedPlot).  DrawCurve
// hands such a curve here with its pen set and the plot rectangle clipped.
//
// A banded curve keeps a square grid and its settings in its value arrays,
// counted from 1: X[1] and Y[1] the cells along X and Y, X[2], X[3] and
// Y[2], Y[3] the first and last grid column and row, the node values from
// X[4] on (node (i, j) at 4 + (nx + 1) i + j), Y[4] the first level zmin,
// Y[5] the last level zmax, Y[6] the level step dz, Y[7] above 0.1 for the
// full spectrum of colours, Y[12] the density of the gradient arrows (above
// 0: arrows at every n-th node), Y[14] their length, Y[15] the size of their
// heads and Y[16] above 0 for bands under the arrows.
#pragma once

#include <vector>

#include "core/types.h"
#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

// The bands are coloured from blue through green and yellow to red, else
// from blue through purple to red; set whenever bands are drawn.
extern bool FullSpectrumBands;

// The isolines of a ContourPlot curve: its points taken in pairs, each pair
// one segment; an odd last point is ignored.  A ContourColorVarNo other
// than -1 is the colour value of the lines.
void DrawContourSegments(PlotCanvas& canvas, const PlotInfoRec& curve);

// The bands, gradient arrows and legend of a BandedPlot curve, as the
// plot's first curve asks (Y[12] arrows, Y[16] bands under them).
void DrawBandedCurve(PlotCanvas& canvas, const PlotInfoRec& curve);

// The levels of a banded curve: band 0 lies below zmin, band k (1 .. N)
// between levels k - 1 and k (level k is zmin + k dz), band N + 1 above
// level N.  Valid is false for a step of 0 or more than MaxBands bands:
// such a curve draws no bands and no legend.
struct BandLevels {
  Extended ZMin = 0;
  Extended ZMax = 0;
  Extended Step = 0;
  int N = 0;
  bool Valid = false;
};
inline constexpr int MaxBands = 1000;
BandLevels BandLevelsOf(const PlotInfoRec& curve);

// Every triangle of the grid filled with the strips of its bands.
void DrawColorBands(PlotCanvas& canvas, const PlotInfoRec& curve, const BandLevels& levels);
// The arrows of the slope at every n-th node, pointing toward falling
// values, their length by the slope's size.
void DrawGradientField(PlotCanvas& canvas, const PlotInfoRec& curve);
// N + 2 boxes right of the plot, the band above zmax on top, with the
// levels between them.
void DrawBandLegend(PlotCanvas& canvas, const BandLevels& levels);

// The colour of position 0 (blue) to 255 (red), as FullSpectrumBands asks.
TColor BandColor(int p);
// The colour of band k of n: a grey ramp while printing without colour.
TColor BandFillColor(int k, int n);
// Fills the polygon of pixel points in the colour of band k of n, outlined
// in the same colour; the canvas pen keeps that colour after.
void FillBandPolygon(PlotCanvas& canvas, const std::vector<PlotPoint>& points, int k, int n);

// A node of the grid in data units.
struct GridPoint {
  Extended X = 0, Y = 0, Z = 0;
};

// Where level crosses the edge from a to b: the fraction t of the way (0 at
// a, 1 at b, limited to 0 .. 1) and the point.
struct EdgePoint {
  Extended T = 0;
  Extended X = 0, Y = 0;
};
EdgePoint EdgeCrossing(const GridPoint& a, const GridPoint& b, Extended level);

// The slopes along X and Y of the plane through three points, and the size
// of the slope.
struct PlaneSlope {
  Extended X = 0, Y = 0, Size = 0;
};
PlaneSlope PlaneGradient(const GridPoint& p1, const GridPoint& p2, const GridPoint& p3);

// The lengths and heads of the arrows of one gradient field.
struct GradientArrowScale {
  Extended SmallestSlope = 0;
  Extended LargestSlope = 0;
  int Length = 5;
  int HeadSize = 2;
};
// One arrow at the middle of the triangle's pixels: from the rising side to
// a filled head on the falling side, or a circle of the head's size where
// the relative length is 0.
void DrawGradientArrow(PlotCanvas& canvas, const PlaneSlope& slope, const PlotPoint (&pixels)[3],
                       const GradientArrowScale& scale);

}  // namespace zol
