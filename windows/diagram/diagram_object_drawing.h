// Drawing the graphic objects of a diagram window (lines with arrow heads,
// boxes, ellipses, pictures, rich-text blocks, poly-lines and polygons) on
// any canvas: the window, a printed page, a picture.  In use mode an
// object's colour, line style, fill, transparency, angle, place, size and
// visibility follow the values of its variables.
#pragma once

#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

struct DiagramWindowState;

// The pen of line style number n at pen width w (DrawScale rounded); boxes
// and ellipses draw style 4 without an outline.  Any other number keeps
// currentWidth with a solid pen.
CanvasPen ObjectLineStyle(int n, int w, bool shape, int currentWidth);
// The brush of a stored fill style number (outside 0 to 7 none), or of a
// variable's value (outside 0 to 7 solid).
BrushStyle StoredFillStyle(long long n);
BrushStyle VariableFillStyle(long long n);

// Every object of the window in list order (first drawn lowest); with
// selectedOnly only the selected ones.
void DrawObjects(DiagramWindowState& window, PlotCanvas& canvas, bool selectedOnly);
// One object, with its selection marks when drawCorners.
void DrawObject(DiagramWindowState& window, PlotCanvas& canvas, PlotObjectRec& object,
                bool drawCorners);

// The smallest X and Y over a poly-line's points (99999 without points),
// and every point moved by (dx, dy).
PlotPoint PolyLineMinXY(const PlotObjectRec& object);
void ShiftPolyLine(PlotObjectRec& object, int dx, int dy);
// How far a poly-line bound to position variables moves in use mode.
PlotPoint PolyLineShift(const PlotObjectRec& object, bool design);

// The number of points a poly-line draws: NPts within 0 and 500, none
// without a point array.
int PolyPointCount(const PlotObjectRec& object);

}  // namespace zol
