// What lies under the pointer in a diagram window in design mode: which
// graphic object and which part of it (a line end, one of eight resize
// handles, a poly-line vertex or the body), and which hot area; and the
// outlines of the two rubber frames.  All points are diagram coordinates.
#pragma once

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

class PlotCanvas;
struct DiagramWindowState;

// A poly-line's rectangle becomes the bounds of its points; without points
// the inverted rectangle (32766, 32766, -32766, -32766).
void SetPolyLineRect(PlotObjectRec& object);

// DiagRect and HotArea outlined with the current pen, less the scroll
// positions.
void FrameIt(const DiagramWindowState& window, PlotCanvas& canvas);
void FrameHotArea(const DiagramWindowState& window, PlotCanvas& canvas);

// The 1-based place in the hot-area list of the window's hot area that
// holds pt, or -1; a disabled hot area counts while Ctrl and Shift are
// held, and nothing is found while printing.
std::int32_t inHotArea(const DiagramWindowState& window, PlotPoint pt, bool ctrl, bool shift);

}  // namespace zol
