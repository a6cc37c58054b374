// A drop-down entry drawn with the diagram's formatting codes: a leading
// Greek name, "_" subscripts, "^" superscripts, accents ("\." a dot, "\:"
// two dots, "\_" a bar, "\^" a hat), "\s" the Symbol font and quoted text
// drawn as it stands.  The owner-drawn list and the printed item use it.
#pragma once

#include <string>

#include "core/palette.h"
#include "core/types.h"

namespace zol {

class PlotCanvas;
struct DiagramWindowState;

// The font the entry starts in: font number, size, style bits and colour.
struct FancyFont {
  int FontNo = 0;
  int Size = 12;
  int Style = 0;
  TColor Color = 0;
};

// Draws text from (rect.Left, rect.Top) and answers the width used: the
// pen's end less the left edge, plus 2.  In design mode the text is grey;
// printed without colour it is black.
int doFancyDraw(const DiagramWindowState& window, PlotCanvas& canvas, const FancyFont& font,
                const std::string& text, const TRect& rect);

// A dot of radius r centred at (x, y) in the colour, and two dots centred
// 2r left and right of x.  The canvas's pen and brush are restored.
void DrawDot(PlotCanvas& canvas, int x, int y, TColor color, int r);
void DrawDoubleDot(PlotCanvas& canvas, int x, int y, TColor color, int r);

}  // namespace zol
