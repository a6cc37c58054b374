/*
 * Defines the state that plot drawing shares and restores its start values through a reset hook.
 */
#include "plot/plot_drawing_state.h"

#include <algorithm>

#include "core/drawing_state.h"
#include "core/global_reset.h"

namespace zol {

Extended DrawScale = 1;
bool CopyingPicture = false;
bool DrawingBitmap = false;
bool ToClip = false;
bool doingBitMap = false;
bool doingAnimation = false;
bool MakePolarPlot = false;
CanvasClip ClipRgn;
TRect PlotMinMax;

namespace {

// Has to list each variable above with the same start value, or a reset would leave state behind.
void ResetPlotDrawingState() {
  DrawScale = 1;
  CopyingPicture = false;
  DrawingBitmap = false;
  ToClip = false;
  doingBitMap = false;
  doingAnimation = false;
  MakePolarPlot = false;
  ClipRgn = {};
  PlotMinMax = {};
}
ZOL_RESET_HOOK(ResetPlotDrawingState)

}  // namespace

void FillPlotMinMax(int x, int y) {
  if (Printing || doingBitMap) return;
  // A point inside the extent changes nothing; the rectangle only grows here.
  PlotMinMax.Left = std::min(PlotMinMax.Left, x);
  PlotMinMax.Top = std::min(PlotMinMax.Top, y);
  PlotMinMax.Right = std::max(PlotMinMax.Right, x);
  PlotMinMax.Bottom = std::max(PlotMinMax.Bottom, y);
}

}  // namespace zol
