/*
 * Works out the plot's rectangle, axis bands, corner grip and window size, and applies a new
 * rectangle to the plot. Nearly everything here reads or writes the global WorkingPlot, whose H0,
 * VMax, HMax and V0 are the left, top, right and bottom pixels taken from PlotClipRect. A paint
 * calls PreparePlotPaint first, which refreshes those four and PlotWindowBands, and goes on to
 * DrawShownPlot when the answer is Plot. ResizePlotRect sets the same edges itself, but leaves the
 * bands as they were until the next paint.
 */
#include "windows/plot/plot_window_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/global_reset.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "plot/curve_drawing.h"
#include "plot/plot_display.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_rect_mapping.h"

namespace zol {

PlotBands PlotWindowBands;

namespace {

void ResetBands() { PlotWindowBands = {}; }
ZOL_RESET_HOOK(ResetBands)

}  // namespace

PlotBands MakeResizeRect(SmallInt H0, SmallInt VMax, SmallInt HMax, SmallInt V0) {
  // The grip reaches 5 pixels to each side of the corner (HMax, V0). The X bands are 25 pixels
  // deep and the Y bands 40 wide; the X2 band lies above VMax, since y grows downwards.
  PlotBands b;
  b.ReSizeRect = {HMax - 5, V0 - 5, HMax + 5, V0 + 5};
  b.X1AxisRect = {H0, V0, HMax, V0 + 25};
  b.X2AxisRect = {H0, VMax - 25, HMax, VMax};
  b.Y1AxisRect = {H0 - 40, VMax, H0, V0};
  b.Y2AxisRect = {HMax, VMax, HMax + 40, V0};
  return b;
}

PlotViewSize InitialClientSize(int left, int top, int screenWidth, int screenHeight) {
  const int right = FormatInfo.PlotLeft + FormatInfo.PlotWidth;
  const int bottom = FormatInfo.PlotTop + FormatInfo.PlotHeight;
  const int width = right + 70, height = bottom + 60;
  // With left 100, a wanted width of 570 and a screen 640 wide, 670 passes the edge, so the width
  // becomes 540.
  return {left + width <= screenWidth ? width : screenWidth - left,
          top + height <= screenHeight ? height : screenHeight - top};
}

PlotPaintKind PreparePlotPaint() {
  PlotWorkingCopy& w = WorkingPlot;
  // The drawing state is set before the early returns, so it also holds when no plot is drawn.
  DrawScale = 1;
  SmoothingSampleCount = 200;
  ClipRgn = {};
  const PlotInfoRec* first = w.PlotWInfo.FirstPlotInfo;
  if (PlotList.empty() || !first) return PlotPaintKind::Close;
  if (first->PlotType == PlotTypeInd::Constructing) return PlotPaintKind::Blank;
  if (first->PlotType == PlotTypeInd::Plot3D) return PlotPaintKind::Message3D;
  const SmallRect& clip = w.PlotWInfo.PlotClipRect;
  w.H0 = clip.Left;
  w.VMax = clip.Top;
  w.HMax = clip.Right;
  w.V0 = clip.Bottom;
  // A polar plot takes its height from its width: a clip rectangle from (50, 40) to (450, 300)
  // gives V0 = 450 - 50 + 40 = 440. PlotClipRect itself stays unchanged.
  if (first->PlotType == PlotTypeInd::PolarPlot)
    w.V0 = static_cast<SmallInt>(w.HMax - w.H0 + w.VMax);
  PlotWindowBands = MakeResizeRect(w.H0, w.VMax, w.HMax, w.V0);
  return PlotPaintKind::Plot;
}

void DrawShownPlot(PlotCanvas& canvas) { DisplayPlot(canvas); }

bool ShownPlotIsPolar() {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  return first && first->PlotType == PlotTypeInd::PolarPlot;
}

bool WhitePlotWindow() { return WorkingPlot.PlotWInfo.PlotWindowBackgroundColor != 0; }

int PlotContentBottom() { return std::max<int>(WorkingPlot.V0 + 60, PlotMinMax.Bottom); }

SmallPoint CornerGripPosition(int width, int height, SmallPoint scroll) {
  // The widget's right edge ends 2 pixels past HMax and its bottom edge on V0.
  return {static_cast<SmallInt>(WorkingPlot.HMax - width + 2 - scroll.X),
          static_cast<SmallInt>(WorkingPlot.V0 - height - scroll.Y)};
}

void GiveAllPlotsWindowSize(bool toolBarVisible, SmallPoint toolBar, int width, int height) {
  const auto apply = [&](PlotWInfoRec& settings) {
    settings.ShowToolBar = toolBarVisible;
    settings.ToolBar_Left = toolBar.X;
    settings.ToolBar_Top = toolBar.Y;
    settings.PlotWindowWidth = static_cast<SmallInt>(width);
    settings.PlotWindowHeight = static_cast<SmallInt>(height);
  };
  for (auto& plot : PlotList) apply(plot->PlotWInfo);
  // The working copy holds its own PlotWInfo, so it needs the same values as the plots in the
  // list.
  apply(WorkingPlot.PlotWInfo);
}

void ResizePlotRect(const SmallRect& newRect, bool keepTextSizes) {
  PlotWorkingCopy& w = WorkingPlot;
  // The old rectangle is copied before it is overwritten, because the mapping calls below need
  // both the old and the new one.
  const SmallRect old = w.PlotWInfo.PlotClipRect;
  w.PlotWInfo.PlotClipRect = newRect;
  w.H0 = newRect.Left;
  w.VMax = newRect.Top;
  w.HMax = newRect.Right;
  w.V0 = newRect.Bottom;
  MapPlotText(old, keepTextSizes);
  MapObjects(old);
  const Extended oldArea = static_cast<Extended>(old.Right - old.Left) * (old.Bottom - old.Top);
  const Extended newArea =
      static_cast<Extended>(newRect.Right - newRect.Left) * (newRect.Bottom - newRect.Top);
  if (oldArea > 0 && newArea > 0) {
    // The root turns the ratio of areas into one of lengths: from 200 by 100 to 400 by 200 the
    // areas differ by 4, so f is 2 and a symbol of 6 becomes 12, while one of 12 stops at 18. An
    // empty old or new rectangle leaves the sizes alone.
    const Extended f = std::sqrt(newArea / oldArea);
    for (PlotInfoRec* c = w.PlotWInfo.FirstPlotInfo; c; c = c->next)
      c->SymbolSize =
          static_cast<SmallInt>(std::clamp<std::int64_t>(RoundReal(c->SymbolSize * f), 4, 18));
  }
  // The extent starts afresh from the new rectangle, and the text items, already mapped, widen it.
  // A Left of -15 then moves the plot 15 pixels to the right.
  PlotMinMax = {newRect.Left, newRect.Top, newRect.Right, newRect.Bottom};
  for (const auto& text : *w.PlotTextList) {
    FillPlotMinMax(text->theRect.Left, text->theRect.Top);
    FillPlotMinMax(text->theRect.Right, text->theRect.Bottom);
  }
  if (PlotMinMax.Left < 0) MovePlot(-PlotMinMax.Left, 0);
}

}  // namespace zol
