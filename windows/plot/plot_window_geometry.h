// Where the Plot window's parts stand: the client area a new window asks
// for, the corner grip and axis bands of the shown plot, and what a paint
// shows.
#pragma once

#include "core/types.h"
#include "plot/plot_canvas.h"
#include "plot/plot_view_link.h"

namespace zol {

// The resize handle at the plot rectangle's bottom-right corner and the
// bands of the bottom, top, left and right axes that hit testing uses.
struct PlotBands {
  TRect ReSizeRect, X1AxisRect, X2AxisRect, Y1AxisRect, Y2AxisRect;
};
PlotBands MakeResizeRect(SmallInt H0, SmallInt VMax, SmallInt HMax, SmallInt V0);
// The bands of the working copy's plot, as the last paint left them.
extern PlotBands PlotWindowBands;

// The client area of the window at start-up: the plot rectangle of the
// preferences with room around it, cut at the screen's edge.
PlotViewSize InitialClientSize(int left, int top, int screenWidth, int screenHeight);

// What the paint of the shown plot draws: nothing and the window closes (no
// plot, or a plot without curves), nothing (a curve being made), the
// message that 3-D plots are not shown, or the plot.
enum class PlotPaintKind { Close, Blank, Message3D, Plot };
// Decides, sets the drawing state of the screen, and for a plot takes the
// working copy's rectangle from its clip rectangle (square for a polar
// plot) and makes the bands.
PlotPaintKind PreparePlotPaint();
// Draws the shown plot (after PreparePlotPaint answered Plot).
void DrawShownPlot(PlotCanvas& canvas);
// The shown plot's first curve is polar: it has no corner grip.
bool ShownPlotIsPolar();
// The window is white behind the plot (else the button face).
bool WhitePlotWindow();
// How far down the window's content reaches, for the wheel's scrolling.
int PlotContentBottom();

// Where the corner grip of a w × h widget stands for the working copy's
// plot, less the scroll positions.
SmallPoint CornerGripPosition(int width, int height, SmallPoint scroll);

// The working copy's plot rectangle becomes newRect (a template's, or the
// corner grip dragged): text items and unlocked objects keep their places
// relative to it, the symbols scale with its area (4 to 18), and a plot
// whose items reach left of the window moves right.  keepTextSizes: the
// text and axis font sizes stay (Ctrl held while resizing).
void ResizePlotRect(const SmallRect& newRect, bool keepTextSizes = false);

// Every plot opens at the window's size and with its tool bar where it is
// now (a resize with Ctrl held).
void GiveAllPlotsWindowSize(bool toolBarVisible, SmallPoint toolBar, int width, int height);

}  // namespace zol
