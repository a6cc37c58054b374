// The drawing of a plot's graphic objects: lines and arrows, boxes, ellipses,
// pictures and poly-lines, with the marks of selected objects.
#pragma once

#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

// Object line kinds: 0 no line (a box outline solid), 1 solid, 2 thick, 3
// dotted, 4 dashed (a box without outline), 5 thick dotted, 6 thick dashed,
// 7 dash-dot, 8 thick dash-dot; box outlines of 5 to 8 are solid.
// The thin and thick widths of objects at DrawScale.
int ThinObjectWidth();
int ThickObjectWidth();

// A picture is drawn at its metafile's size: after its rectangle changed
// the metafile takes the rectangle's width and height.  Other objects are
// left alone.
void FitPictureToRect(PlotObjectRec& object);

// Draws every object of the working copy's plot in list order, later ones
// over earlier ones, and leaves the canvas unclipped.
void DrawObjects(PlotCanvas& canvas);
// One object; edit mode is the Plot window's drawing tool bar shown.
void DrawObject(PlotCanvas& canvas, const PlotObjectRec& object, bool editMode);

}  // namespace zol
