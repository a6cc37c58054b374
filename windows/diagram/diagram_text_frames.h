// The small drawing helpers of text items: the opaque fill, the box, the
// selection frame, and the window's normal pen.
#pragma once

#include "core/types.h"
#include "diagram/diagram_records.h"

namespace zol {

class PlotCanvas;

// Fills rect grown by 2 pixels in the item's FillColor (white when printing
// without colour); nothing for a rectangle not yet measured.
void FillText(PlotCanvas& canvas, const DiagramTextRec& item, const TRect& rect);
// Outlines the item's rectangle 2 pixels outside it.
void BoxText(PlotCanvas& canvas, const DiagramTextRec& item);
// The dotted red selection frame round rect; a very narrow or low rectangle
// is widened so that the frame shows.
void FrameSelectedText(PlotCanvas& canvas, TRect rect);
// Pen black, 1 pixel, solid; brush white; copy mode.
void PenNormal(PlotCanvas& canvas);

}  // namespace zol
