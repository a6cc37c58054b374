/*
 * Maps curve values to pixels by linear interpolation between the two ends of an axis. The curve's
 * scale picks an axis index, AxisSpanOf turns it into a start pixel and a signed extent, and
 * AxisMapping combines these with the curve's limits. The free functions build a new mapping for
 * each call, whereas a kept AxisMapping does not follow later changes.
 */
#include "plot/plot_coordinates.h"

#include <algorithm>
#include <cmath>

#include "plot/plot_list.h"

namespace zol {

Extended PlotLog10(Extended x) {
  if (x <= 0) x = 1E-9L;
  return std::log(x) / 2.3025851L;
}

Extended PlotPower(Extended base, Extended exponent) {
  return base > 0 ? std::exp(exponent * std::log(base)) : 0;
}

int AxisOf(const PlotInfoRec& curve, int c) {
  if (c == 1) return curve.XScale == 2 ? 0 : 1;
  return curve.YScale == 2 ? 3 : 2;
}

AxisSpan AxisSpanOf(int axis, int c) {
  const PlotWorkingCopy& w = WorkingPlot;
  AxisSpan span{c == 1 ? w.H0 : w.V0, c == 1 ? w.HMax - w.H0 : w.VMax - w.V0};
  // Rows grow downwards, so a Y extent is normally negative: V0 = 300 and VMax = 50 give start 300
  // and extent -250, and reversed 50 and +250.
  if (w.PlotWInfo.ReverseScale[axis]) {
    span.Start = c == 1 ? w.HMax : w.VMax;
    span.Extent = -span.Extent;
  }
  return span;
}

AxisMapping::AxisMapping(const PlotInfoRec& curve, int c) {
  const AxisSpan span = AxisSpanOf(AxisOf(curve, c), c);
  start_ = span.Start;
  extent_ = span.Extent;
  logarithmic_ = curve.LogLinear[c] == 1;
  low_ = curve.MinV[c];
  Extended high = curve.MaxV[c];
  // The limits go on the log scale too, so the range counts decades: 1 to 1000 gives range 3, and
  // 10 lies a third of the way along.
  if (logarithmic_) {
    low_ = PlotLog10(low_);
    high = PlotLog10(high);
  }
  range_ = high - low_;
}

int AxisMapping::ScaledPixel(Extended scaled, bool& fault) const {
  // A zero range or a value that is not a number shows as a result that is
  // not finite.  A value far beyond the axis stays on its own side, so that
  // a line towards it leaves the plot the way it runs.
  Extended offset = (scaled - low_) / range_ * extent_;
  fault = !std::isfinite(offset);
  if (fault) return FarPixel;
  // Bounded before rounding, because llrint has no defined result for a value that long long
  // cannot hold.
  offset = std::clamp<Extended>(offset, -4 * FarPixel, 4 * FarPixel);
  const long long pixel = start_ + std::llrint(offset);
  return static_cast<int>(std::clamp<long long>(pixel, -FarPixel, FarPixel));
}

int ScaledToPixel(const PlotInfoRec& curve, int c, Extended scaled, bool* fault) {
  bool failed = false;
  const int pixel = AxisMapping(curve, c).ScaledPixel(scaled, failed);
  if (fault) *fault = failed;
  return pixel;
}

int CheckedValueToPixel(const PlotInfoRec& curve, int c, Extended value, bool& fault) {
  return ScaledToPixel(curve, c, curve.LogLinear[c] == 1 ? PlotLog10(value) : value, &fault);
}

int ValueToPixel(const PlotInfoRec& curve, int c, Extended value) {
  bool fault = false;
  return CheckedValueToPixel(curve, c, value, fault);
}

Extended PlotValue(int c, int n, const PlotInfoRec* curve) {
  if (curve == nullptr || (c != 1 && c != 2)) return 0;
  const ValueArray& values = curve->XYData[c];
  if (!values || n < 1 || n > static_cast<int>(values->size())) return 0;
  return (*values)[n - 1];
}

int BoundedRound(Extended v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::llrint(std::clamp<Extended>(v, -FarPixel, FarPixel)));
}

}  // namespace zol
