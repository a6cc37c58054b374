/*
 * Changes the axis limits of the shown plot, either by zooming into a pixel band or by dragging
 * one end of an axis. ZoomPlot leaves the original plot in the list, makes a duplicate, shows it
 * and narrows the limits of that copy; DragAxisEdge changes the working copy in place and can be
 * undone. Both read pixels as values on the old limits, so those are saved before the curves
 * change and are used afterwards to move texts and objects along.
 */
#include "windows/plot/plot_zoom.h"

#include <algorithm>

#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "plot/axis_item_mapping.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_list.h"
#include "plot/plot_objects.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"

namespace zol {

bool AskZoomDuplicate = true;

namespace {

// The question returns after a reset; until then the user's choice not to be asked again holds.
void ResetZoomQuestion() { AskZoomDuplicate = true; }
ZOL_RESET_HOOK(ResetZoomQuestion)
ZOL_MODEL_RESET_HOOK(ResetZoomQuestion)

// Halvings of a tick interval at most: enough for any 80-bit interval to
// reach the span, and an end for intervals that never do.
constexpr int MaxIntervalHalvings = 60;

// Halves the interval until four of them fit into the span.
void FitInterval(Extended span, Extended& interval) {
  // The interval only shrinks: a span of 3 with interval 2 goes to 1 and then 0.5, where four
  // intervals take up 2. A span or interval of zero or less ends the loop at once.
  for (int n = 0; n < MaxIntervalHalvings && interval > 0 && span > 0 && span < 4 * interval; ++n)
    interval /= 2;
}

// The limits of coordinate c of a curve spanning the pixels a and b, the
// smaller value the minimum.
void SpanPixels(PlotInfoRec& curve, int c, int a, int b) {
  const int axis = AxisOf(curve, c);
  // Both pixels are converted before either limit is written, since the second conversion still
  // needs the old limits. Taking the smaller and larger value makes the order of a and b
  // irrelevant, also on a reversed axis.
  const Extended va = AxisPixelToValue(axis, a, curve.MinV[c], curve.MaxV[c]);
  const Extended vb = AxisPixelToValue(axis, b, curve.MinV[c], curve.MaxV[c]);
  curve.MinV[c] = std::min(va, vb);
  curve.MaxV[c] = std::max(va, vb);
  FitInterval(curve.MaxV[c] - curve.MinV[c], curve.Interval[c]);
}

bool InPlotRect(int x, int y) {
  const TRect r = WorkingPlot.PlotRect();
  return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
}

// A pixel read on the old limits and placed on the first curve's new ones.
struct ItemMover {
  // Coordinates are numbered 1 and 2, so element 0 is just a filler.
  Extended oldMin[3], oldMax[3];
  SmallInt X(int x) const { return Moved(1, x); }
  SmallInt Y(int y) const { return Moved(2, y); }
  SmallInt Moved(int c, int pixel) const {
    // The new limits are read at the time of the call, so a mover gives shifted pixels only once
    // the first curve has been changed. On a linear axis going from 0..10 to 0..5, the pixel of
    // value 2.5 moves from a quarter of the way along to the middle.
    const PlotInfoRec& first = *WorkingPlot.PlotWInfo.FirstPlotInfo;
    const int axis = AxisOf(first, c);
    const Extended value = AxisPixelToValue(axis, pixel, oldMin[c], oldMax[c]);
    return static_cast<SmallInt>(AxisValueToPixel(axis, value, first.MinV[c], first.MaxV[c]));
  }
};

void MoveZoomedItems(const ItemMover& move) {
  for (auto& object : *WorkingPlot.PlotObjectList) {
    object->IsZoomPlotObj = true;
    switch (object->ObjectType) {
      case PlotObjecttype::PLine:
      case PlotObjecttype::PBox:
      case PlotObjecttype::PCircle:
      case PlotObjecttype::PMeta: {
        SmallRect& r = object->theRect;
        r = {move.X(r.Left), move.Y(r.Top), move.X(r.Right), move.Y(r.Bottom)};
        FitPictureToRect(*object);
        break;
      }
      default: break;
    }
  }
  TextItemList& texts = *WorkingPlot.PlotTextList;
  // Going backwards keeps the remaining indexes valid when an item is erased.
  for (std::size_t i = texts.size(); i-- > 0;) {
    SmallRect& r = texts[i]->theRect;
    // A text that starts outside the plot rectangle, such as a title in the margin, keeps its
    // place.
    if (!InPlotRect(r.Left, r.Top)) continue;
    const SmallInt left = move.X(r.Left), bottom = move.Y(r.Bottom);
    // The bottom edge is mapped and the top shifts by the same amount, so the text's height is not
    // stretched: with top 100 and bottom 120, a bottom mapped to 200 gives top 180.
    const int top = r.Top + (bottom - r.Bottom);
    if (!InPlotRect(left, top)) {
      // Selection pointers to the item are cleared before it is erased, so that they do not
      // dangle.
      if (WorkingPlot.SelectedText == texts[i].get()) WorkingPlot.SelectedText = nullptr;
      if (WorkingPlot.FirstSelectedText == texts[i].get()) WorkingPlot.FirstSelectedText = nullptr;
      texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    r = {left, static_cast<SmallInt>(top), 999, 999};
  }
}

}  // namespace

bool ZoomPlot(const TRect& band, bool toolBarHidden, const ZoomQuestion& ask) {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (!first || PlotTabIndex < 0 || PlotTabIndex >= static_cast<std::int32_t>(PlotList.size()))
    return false;
  const bool polar = first->PlotType == PlotTypeInd::PolarPlot;
  // The old limits are copied by value here, before the duplicate is shown and its curves get new
  // ones.
  const ItemMover mover{{0, first->MinV[1], first->MinV[2]}, {0, first->MaxV[1], first->MaxV[2]}};
  if (toolBarHidden && AskZoomDuplicate && !polar) {
    YesNoChkQuestion question{MsgConfirmNewPlotWindow, MsgCreateZoomedView, MsgDoNotShowAgain,
                              false};
    // The question comes before any change, so No leaves the plots untouched. Without an ask
    // function the answer is Yes with the box unchecked, and the question stays on.
    const int answer = ask ? ask(question) : YesNoChkYes;
    if (answer == YesNoChkNo) return false;
    if (answer == YesNoChkYes) AskZoomDuplicate = !question.Chked;
  }
  MPRFreshen(WorkingPlot.PlotWindowNo);
  MultiplePlotRec* plot = PlotList[static_cast<std::size_t>(PlotTabIndex)].get();
  MakeDuplicate(plot, true);
  // The duplicate is taken to be the last plot in the list.
  PlotTabIndex = static_cast<std::int32_t>(PlotList.size()) - 1;
  PlotTabControlChange();
  for (PlotInfoRec* curve = WorkingPlot.PlotWInfo.FirstPlotInfo; curve; curve = curve->next) {
    SpanPixels(*curve, 1, band.Left, band.Right);
    SpanPixels(*curve, 2, band.Bottom, band.Top);
  }
  if (!polar) MoveZoomedItems(mover);
  DocumentSaved = false;
  // Storing again puts the new limits and moved items into the duplicate's record.
  MPRFreshen(WorkingPlot.PlotWindowNo);
  PlotView().Repaint();
  return true;
}

void DragAxisEdge(int zoomIt, int pixel) {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (!first || first->PlotType == PlotTypeInd::PolarPlot || zoomIt < 1 || zoomIt > 4) return;
  // One Undo brings back the limits and the items that followed them.
  StartUndo(UPlotText | UPlotObjects | UPlotPlots);
  const int c = zoomIt <= 2 ? 1 : 2;
  // Edges 1 and 2 are the low and high ends of coordinate 1, and 3 and 4 those of coordinate 2. On
  // a reversed axis edge 3 therefore sets the maximum.
  const bool lowEdge = zoomIt == 1 || zoomIt == 3;
  // The first curve is changed in the loop too, so its limits are saved for the mapping of texts
  // and objects below.
  const Extended holdMin = first->MinV[c], holdMax = first->MaxV[c];
  for (PlotInfoRec* curve = WorkingPlot.PlotWInfo.FirstPlotInfo; curve; curve = curve->next) {
    const int axis = AxisOf(*curve, c);
    const Extended value = AxisPixelToValue(axis, pixel, curve->MinV[c], curve->MaxV[c]);
    // The edge shows the minimum unless its axis runs the other way.
    if (lowEdge != static_cast<bool>(WorkingPlot.PlotWInfo.ReverseScale[axis]))
      curve->MinV[c] = value;
    else
      curve->MaxV[c] = value;
  }
  const int axisNo = AxisOf(*first, c);
  MapPlotText(axisNo, holdMin, holdMax);
  MapPlotObjects(axisNo, holdMin, holdMax);
  DocumentSaved = false;
  PlotView().Repaint();
}

}  // namespace zol
