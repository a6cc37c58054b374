// The pens of the numbered line kinds of curves, the dash patterns drawn
// segment by segment so that a pattern runs on around the corners of a
// poly-line, and the reset of the plot pen.
#pragma once

#include "core/types.h"
#include "plot/plot_canvas.h"

namespace zol {

// Curve line kinds: 1 solid, 2 dotted, 3 thick solid, 4 dashed, 5 thick
// dotted, 6 thick dashed, 7 dash-dot, 8 thick dash-dot, 15 a thin solid and
// 16 a thin dotted pen.
void SetPlotPen(PlotCanvas& canvas, int kind, int colorNo);
// The base and thick pen widths at DrawScale.
int BasePenWidth();
int ThickPenWidth();

// Where a dashed line drawn piece by piece stands: the length still owed to
// the dash (isSolid) or gap in progress (0 when a pattern starts afresh),
// and for dash-dot whether the long dash comes next.  A poly-line passes one
// state through all its segments; a new line starts from a fresh state.
struct DashState {
  Extended Finish = 0;
  bool isSolid = false;
  bool LastDash = false;
};

// Draws P1-P2 in the pattern of the canvas pen's style (Dot dotted, DashDot
// dash-dot, any other dashed), each dash a solid line, continuing state.
void DrawDottedLine(PlotCanvas& canvas, PlotPoint P1, PlotPoint P2, DashState& state);

// Pen width 1, black and solid, copy mode, brush white.
void PenNormal(PlotCanvas& canvas);

}  // namespace zol
