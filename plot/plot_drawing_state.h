// What the drawing of a plot reads besides the plot itself: where the drawing
// goes, its scale, the clip and the extent of what was drawn.  Printing and
// PrintCanvasMode are the program's (core/drawing_state.h).
#pragma once

#include <cmath>

#include "core/types.h"
#include "plot/plot_canvas.h"

namespace zol {

// Output units per screen pixel: 1 on the screen, the ratio of output to
// screen resolution while a plot is printed or drawn into a picture.
extern Extended DrawScale;
// A plot is being drawn into a picture, or into a bitmap: no selection
// marks are drawn.
extern bool CopyingPicture;
extern bool DrawingBitmap;

// The Plot window's own flags: drawing goes to a picture (ToClip, and
// doingBitMap for a bitmap), or an animation is running.
extern bool ToClip;
extern bool doingBitMap;
extern bool doingAnimation;
// A polar plot is being made: a new plot is square.
extern bool MakePolarPlot;

// The nearest whole output unit (halves to even) of a scaled length or
// position.
inline int NearestPixel(Extended v) { return static_cast<int>(std::nearbyint(v)); }

// The clip of the device being drawn on; none on the screen.
extern CanvasClip ClipRgn;

// The extent of the plot with all its text items and objects.
extern TRect PlotMinMax;

// Widens PlotMinMax to hold the point; nothing while Printing or doingBitMap
// is set.
void FillPlotMinMax(int x, int y);

}  // namespace zol
