/*
 * Keeps text and graphic objects at their data positions when an axis gets new limits. Both
 * mapping functions read pixels as values on the old limits and turn them into pixels on the new
 * ones, taken from the first curve of WorkingPlot; the caller therefore stores the new limits
 * there first and passes the old ones. Temporary curves from Probe carry either pair of limits
 * into the shared coordinate functions. Results are written straight into the working copy's
 * lists, so a second call would move the items again.
 */
#include "plot/axis_item_mapping.h"

#include <algorithm>
#include <cmath>

#include "plot/plot_coordinates.h"
#include "plot/plot_list.h"

namespace zol {

namespace {

const PlotInfoRec* FirstCurve() { return WorkingPlot.PlotWInfo.FirstPlotInfo; }

// A plot without curves and a polar plot count as linear.
bool LogarithmicAlong(int d) {
  const PlotInfoRec* first = FirstCurve();
  return first && first->PlotType != PlotTypeInd::PolarPlot && first->LogLinear[d] == 1;
}

// A curve on axis axisNo with the limits min .. max, for the core's mapping.
PlotInfoRec Probe(int axisNo, Extended min, Extended max) {
  PlotInfoRec probe;
  const int d = AxisDirection(axisNo);
  probe.XScale = axisNo == 0 ? 2 : 1;
  probe.YScale = axisNo == 3 ? 2 : 1;
  probe.MinV[d] = min;
  probe.MaxV[d] = max;
  probe.LogLinear[d] = LogarithmicAlong(d) ? 1 : 0;
  return probe;
}

struct Limits {
  Extended OldMin, OldMax, NewMin, NewMax;
  // Old or new limits equal: nothing can be mapped.
  bool Mappable() const { return OldMin != OldMax && NewMin != NewMax; }
  Extended Value(int axisNo, int pixel) const {
    return AxisPixelToValue(axisNo, pixel, OldMin, OldMax);
  }
  int Pixel(int axisNo, Extended value) const {
    return AxisValueToPixel(axisNo, value, NewMin, NewMax);
  }
  // On a linear axis from pixel 100 to 500, pixel 300 reads as 5 on old limits 0 .. 10; on new
  // limits 0 .. 20 that value lies a quarter along, at pixel 200.
  int Moved(int axisNo, int pixel) const { return Pixel(axisNo, Value(axisNo, pixel)); }
};

bool NewLimits(int axisNo, Extended oldMin, Extended oldMax, Limits& limits) {
  const PlotInfoRec* first = FirstCurve();
  if (!first) return false;
  const int d = AxisDirection(axisNo);
  limits = {oldMin, oldMax, first->MinV[d], first->MaxV[d]};
  return limits.Mappable();
}

SmallInt Small(int v) { return static_cast<SmallInt>(v); }

// Moves the side pair (low, high) by delta.
void Shift(SmallInt& low, SmallInt& high, int delta) {
  low = Small(low + delta);
  high = Small(high + delta);
}

// A side pair whose low side went below 0 comes back to 0; else one whose
// high side lies beyond the limit moves back by the excess.
void KeepInside(SmallInt& low, SmallInt& high, int limit) {
  // With limit 400, the pair 380, 430 becomes 350, 400. Only one side is corrected, and the pair
  // keeps its width.
  if (low < 0)
    Shift(low, high, -low);
  else if (high > limit)
    Shift(low, high, limit - high);
}

// Half-open: the right and bottom edges lie outside.
bool Inside(const SmallRect& r, int x, int y) {
  return x >= r.Left && y >= r.Top && x < r.Right && y < r.Bottom;
}

}  // namespace

int AxisDirection(int axisNo) { return axisNo <= 1 ? 1 : 2; }

Extended AxisPixelToValue(int axisNo, int pixel, Extended min, Extended max) {
  const int d = AxisDirection(axisNo);
  const AxisSpan span = AxisSpanOf(AxisOf(Probe(axisNo, min, max), d), d);
  const Extended fraction = static_cast<Extended>(pixel - span.Start) / span.Extent;
  if (!LogarithmicAlong(d)) return min + fraction * (max - min);
  if (!(min > 0)) return 1;
  const Extended low = PlotLog10(min);
  // Interpolates between logarithms: from 1 to 1000, a third of the way gives 10^1 = 10.
  return PlotPower(10, low + (PlotLog10(max) - low) * fraction);
}

int AxisValueToPixel(int axisNo, Extended value, Extended min, Extended max) {
  const int d = AxisDirection(axisNo);
  if (LogarithmicAlong(d) && !(min > 0)) return 0;
  return ValueToPixel(Probe(axisNo, min, max), d, value);
}

void MapPlotText(int axisNo, Extended oldMin, Extended oldMax) {
  PlotWorkingCopy& w = WorkingPlot;
  const PlotInfoRec* first = FirstCurve();
  if (first && first->PlotType == PlotTypeInd::PolarPlot) {
    if (!w.PlotTextList->empty() && w.PlotTextList->front()->isPolarLabel)
      w.PlotTextList->front()->PolarMoved = false;
    return;
  }
  Limits limits;
  if (!NewLimits(axisNo, oldMin, oldMax, limits)) return;
  const TRect plot = w.PlotRect();
  const bool alongX = AxisDirection(axisNo) == 1;
  for (auto& item : *w.PlotTextList) {
    SmallRect& r = item->theRect;
    if (r.Left < plot.Left || r.Left > plot.Right || r.Top < plot.Top || r.Top > plot.Bottom)
      continue;
    if (alongX) {
      // Only the corner is mapped; the opposite side follows by the same distance, so the text
      // keeps its size.
      Shift(r.Left, r.Right, limits.Moved(axisNo, r.Left) - r.Left);
      KeepInside(r.Left, r.Right, plot.Right);
    } else {
      Shift(r.Top, r.Bottom, limits.Moved(axisNo, r.Top) - r.Top);
      KeepInside(r.Top, r.Bottom, plot.Bottom);
    }
  }
}

void MapPlotObjects(int axisNo, Extended oldMin, Extended oldMax) {
  PlotWorkingCopy& w = WorkingPlot;
  Limits limits;
  if (!NewLimits(axisNo, oldMin, oldMax, limits)) return;
  const TRect plot = w.PlotRect();
  const SmallRect& clip = w.PlotWInfo.PlotClipRect;
  const bool alongX = AxisDirection(axisNo) == 1;
  for (auto& object : *w.PlotObjectList) {
    if (object->Locked) continue;
    SmallRect r = object->theRect;
    // Either corner on the clip rectangle is enough; an object with both outside stays put even if
    // it crosses the area.
    if (!Inside(clip, r.Left, r.Top) && !Inside(clip, r.Right, r.Bottom)) continue;
    const bool poly = object->ObjectType == PlotObjecttype::PPolyLine && object->Pts;
    const int points = poly ? std::min<int>(object->NPts, MaxPolyPoints) : 0;
    if (alongX) {
      // Both sides are mapped on their own, unlike text, so the object stretches or shrinks with
      // the data.
      r.Left = Small(limits.Moved(axisNo, r.Left));
      r.Right = Small(limits.Moved(axisNo, r.Right));
      for (int i = 0; i < points; ++i) {
        std::int32_t& x = (*object->Pts)[static_cast<std::size_t>(i)].X;
        x = limits.Moved(axisNo, x);
      }
      KeepInside(r.Left, r.Right, plot.Right);
    } else {
      r.Top = Small(limits.Moved(axisNo, r.Top));
      r.Bottom = Small(limits.Moved(axisNo, r.Bottom));
      for (int i = 0; i < points; ++i) {
        std::int32_t& y = (*object->Pts)[static_cast<std::size_t>(i)].Y;
        y = limits.Moved(axisNo, y);
      }
      // With a plot from 50 to 300, an object at 60 .. 320 goes to 40 .. 300 here, and the next
      // step brings it to 50 .. 310: when it is too tall, its top edge wins.
      if (r.Top >= plot.Top && r.Bottom > plot.Bottom)
        Shift(r.Top, r.Bottom, plot.Bottom - r.Bottom);
      // An object above the plot rectangle moves down onto it.
      if (r.Top < plot.Top) Shift(r.Top, r.Bottom, plot.Top - r.Top);
      if (r.Top < plot.Top) r.Top = Small(plot.Top);
      if (r.Bottom < plot.Top) r.Bottom = Small(plot.Top);
    }
    object->theRect = r;
  }
}

}  // namespace zol
