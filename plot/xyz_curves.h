// The curves an X-Y-Z plot is made of, built from its grid of heights
// (plot/xyz_gridding.h) and stored in the layouts that the drawing
// (plot/contour_curves.h), the crosshairs and the documents read:
// - isolines (ContourPlot): one curve a level, its points taken in pairs,
//   each pair a segment across one triangle of the grid;
// - colour bands and gradient plots (BandedPlot): one curve carrying the
//   grid and the band settings;
// - 3-D points (Plot3D): one curve of points normalised to a box.
// Value-array elements are counted from 1 in the comments, as the layouts
// are.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "plot/contour_curves.h"
#include "plot/plot_records.h"
#include "plot/xyz_gridding.h"

namespace zol {

// The levels of a plot: First, First + Interval, ... while not above Last
// (made by repeated addition).
struct ContourLevels {
  Extended First = 0, Last = 1, Interval = 0.1L;
};

// The segment points of the isoline at level, in data units, two a
// triangle crossed: for each cell (i outermost) its triangle below the
// diagonal, then the one above.  A level equal to a height is traced;
// triangles with an infinite height are left out.
std::vector<EdgePoint> TraceIsoline(const XYZGrid& grid, const GridLimits& limits, Extended level);

// The curve's points become the given ones (NPts their number).
void SetCurvePoints(PlotInfoRec& curve, std::vector<EdgePoint>::const_iterator first,
                    std::vector<EdgePoint>::const_iterator last);

// The label of an isoline: the level in the automatic format with 3 digits
// at the curve's middle point, as a text item of the plot shown.
void LabelIsoline(const PlotInfoRec& curve, Extended level);

// The level loop: the isolines of the levels traced into a chain of curves
// that starts with first (a copy of first for each further curve), curve
// numbers counted on from firstNumber + 1.  A level whose points make
// fewer than two segments gets no curve; a level with more points than a
// curve holds continues in the next curve.  labels: each curve made gets
// its level's label.  Returns the last number given.
int BuildIsolines(PlotInfoRec& first, const XYZGrid& grid, const GridLimits& limits,
                  const ContourLevels& levels, int firstNumber, bool labels);

// The sources of a plot's samples: X, Y, Z and colour (Y elements 8 to 11
// of a band curve; Z -99 for a table's block).
using ContourSources = std::array<Extended, 4>;

// Arrow spacing, length and head of a new gradient plot (Y elements 12,
// 14 and 15).
inline constexpr Extended GradientArrowSpacing = 5;
inline constexpr Extended GradientArrowLength = 60;
inline constexpr Extended GradientArrowHead = 3;

// The band curve of the grid: NPts (N + 1)^2 + 3, the grid and its limits
// in X, the levels and settings in Y.  A new plot's settings are the
// defaults, positive arrow spacing for a gradient plot; an update keeps
// the full-spectrum flag and the arrow settings of the curve it replaces,
// the spacing's sign following gradient.
void StoreBandGrid(PlotInfoRec& curve, const XYZGrid& grid, const GridLimits& limits,
                   const ContourLevels& levels, const ContourSources& sources, bool gradient,
                   const PlotInfoRec* updated);

// Elements 21 to 25 of a band curve's Y array, written after a successful
// set-up: 999, then the table tab and the X, Y and Z list indices.
void StoreBandChoices(PlotInfoRec& curve, int tab, int x, int y, int z);

// The box that 3-D points are normalised to, and the colour range.
struct Box3D {
  Extended XMin = 0, XMax = 1, YMin = 0, YMax = 1, ZMin = 0, ZMax = 1;
  Extended ColorMin = 0, ColorMax = 1;
};

// The samples inside the box, each coordinate mapped to -1 .. 1.
XYZSamples Normalise3DPoints(const XYZSamples& samples, const Box3D& box);

// The 3-D points curve (YScale 2): a header of 20 elements in each array,
// then the n points inside the box, x and y at 20 + m of X and Y and z at
// 20 + n + m of X.  legend: element 5 of X.
void Store3DData(PlotInfoRec& curve, const XYZSamples& samples, const Box3D& box,
                 const ContourLevels& levels, bool legend);

}  // namespace zol
