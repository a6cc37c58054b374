// The plot symbols: 1 to 21 (larger numbers wrap, 22 is 1), and 99, the red
// marker of a moving point; 0 and below draw nothing.
#pragma once

#include "core/types.h"
#include "plot/plot_canvas.h"

namespace zol {

inline constexpr int MovingPointSymbol = 99;

// Draws the symbol centred on (x, y) with the pen of line kind 1 in the
// colour.  The bar symbols 16 to 21 use the last three arguments: with a bar
// count of 0 or less the bar fills the cell from its Left to its Right and
// Top + 1 to Bottom - 1; with n bars it runs from y to barBase (kept in the
// cell) and is size/18 of the cell's width over n wide.
void DrawPlotSymbol(PlotCanvas& canvas, int x, int y, int symbolNo, int colorNo, int size,
                    int barCount, const TRect& cell, int barBase);

}  // namespace zol
