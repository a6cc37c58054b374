// Text items and graphic objects carried along when the shown plot's
// rectangle changes size: each keeps its place relative to the rectangle.
#pragma once

#include "plot/plot_records.h"

namespace zol {

// After the working copy's PlotClipRect changed from oldRect: every text
// item's top-left corner keeps its relative place, its size and the axis
// font sizes scale with the square root of the area ratio (unless
// keepSizes), and its extent is measured again at the next drawing.
void MapPlotText(const SmallRect& oldRect, bool keepSizes = false);

// The same for the objects that are not locked: a line's end points and
// curvature, the rectangle of a box, an ellipse or a picture, and every
// point of a poly-line or polygon.  For both, nothing moves when oldRect has
// no width or height.
void MapObjects(const SmallRect& oldRect);

}  // namespace zol
