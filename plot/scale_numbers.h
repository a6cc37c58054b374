// The numbers of a plot's axes, plain, turned or as a mantissa with a raised
// power of ten, and the "x 10" label of an axis whose numbers are divided
// by a power of ten.
#pragma once

#include <string>

#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

// Where the last number of the curve's axes ended: the column after it (on
// a reversed X axis the column where it began), its row, and while copying
// a picture the column where the exponent of the last X number began.  The
// axes reset it; -1000 is none.
struct LastScaleNumberRec {
  int EndColumn = -1000;
  int Row = -1000;
  int ExponentColumn = -1000;
};
extern LastScaleNumberRec LastScaleNumber;

// The colour number of the last axis numbers drawn; the curve steps reset
// their pen to it.
extern int GlobalColor;
// A label moved the plot while it was drawn: DisplayPlot asks for a repaint.
extern bool forceRedraw;

// Selects the font of axis k (0 top, 1 bottom, 2 left, 3 right) at a size,
// turned by angle degrees.
void SelectAxisFont(PlotCanvas& canvas, int k, int size, int angle = 0);

// One number of axis k at the anchor (x, y) that the axis step computed; a
// plain X number over the previous one is left out, except while copying a
// picture.
void DrawScaleNumber(PlotCanvas& canvas, const PlotInfoRec& curve, int k, int x, int y,
                     const std::string& text);
// The "x 10" label of axis k with its ScaleAxisBy as the raised exponent.
// A label above row 20 moves the whole plot down first.
void DrawScaleExponent(PlotCanvas& canvas, const PlotInfoRec& curve, int k);

}  // namespace zol
