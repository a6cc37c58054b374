// Plot text: the text items of a plot with their inline markup (subscripts
// and superscripts, Greek letters, accents, line breaks, style, font, size
// and colour codes), measured and drawn through the plot canvas, and the
// small text primitives that the axes, curves and polar plots use too.
//
// The markup, read character by character:
//   _        starts a subscript (inside one: the argument separator); a
//            blank or "=" ends it, and so does ")" unless "(" came first
//   \<1>     marks the start of an accent span      \_ \^ \.  bar, hat, dot
//   \m \M    line break      \b \B  bold   \i \I  italic   \-  underline
//   \u \d    superscript, subscript    \n  back to normal   \s  Greek
//   \fnD \fsDD \fcDD   font number 0..7, size, colour number
// any other code ends a running subscript or superscript and selects the
// item's own font again.
#pragma once

#include <string>

#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

// The alignment of OutTextxyP: 1 left or top, 2 centre, 3 right or bottom.
extern int TextAlignH;
extern int TextAlignV;
void SetTextAlignment(int h, int v);

// The last font a plot text selected while drawing into a picture.
struct RememberedFontRec {
  int FontNo = 0;
  int Size = 0;
  int Style = 0;
  int Angle = 0;
  int Orientation = 0;
  int ColorNo = 0;
  bool operator==(const RememberedFontRec&) const = default;
};
extern RememberedFontRec RememberedFont;
void RememberFontSettings(int fontNo, int size, int style, int angle, int orientation, int colorNo);

// Text in the canvas's font at (x, y), placed by TextAlignH and TextAlignV
// (its width counted 4 pixels wider).
void OutTextxyP(PlotCanvas& canvas, int x, int y, const std::string& S, bool isOpaque);
// Size of a text in the canvas's font; 0 for an empty text.
int TextWidthP(PlotCanvas& canvas, const std::string& text);
int TextHeightP(PlotCanvas& canvas, const std::string& text);

// Draws one item with its opaque background, legend sample and frame; a box
// not yet measured (Right or Bottom 999) is measured first, keeping its Left
// and Top.  Drawing writes the item's box, its style bits and, for a
// variable item, its text.  rememberFont: every font selected goes to
// RememberedFont.
void DrawFormattedText(PlotCanvas& canvas, bool rememberFont, PlotTextRec& item);
// The item has not been measured yet: its Right or Bottom is 999.
bool IsUnmeasured(const PlotTextRec& item);
// Measures an item not yet measured as drawing it would, keeping its Left
// and Top; a measured item stays as it is.
void MeasureFormattedText(PlotCanvas& canvas, bool rememberFont, PlotTextRec& item);
// Draws every text item of the working copy's plot; hidden ones (negative
// MarkIt) still widen PlotMinMax.
void DrawText(PlotCanvas& canvas);

// A curve of the working copy's plot is a curve of 3-D points.
bool Has3DPoints();
// Repaints the Plot window when its plot has a curve.
void SInvalidate();

}  // namespace zol
