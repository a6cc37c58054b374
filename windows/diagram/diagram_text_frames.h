// The small drawing helpers of text items: the opaque fill, the box and the
// selection frame (the window's normal pen is PenNormal of
// plot/line_styles.h).
#pragma once

#include "core/types.h"
#include "diagram/diagram_records.h"
#include "plot/line_styles.h"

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

}  // namespace zol
