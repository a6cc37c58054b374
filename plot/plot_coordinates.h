// Values of a curve as pixels of the plot rectangle: the guarded logarithm
// and power of the axes, and the mapping of a value onto its axis.
#pragma once

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// A pixel far outside any window: where a value that cannot be mapped goes,
// and the bound of every pixel.
inline constexpr int FarPixel = 32600;

// Common logarithm that takes values of 0 or less as 1E-9.
Extended PlotLog10(Extended x);
// base^exponent for a positive base, else 0.
Extended PlotPower(Extended base, Extended exponent);

// The axis index of a curve's coordinate c (1 X, 2 Y): 0 the top axis, 1 the
// bottom, 2 the left, 3 the right.
int AxisOf(const PlotInfoRec& curve, int c);

// Where an axis lies in the working copy's plot rectangle: the pixel of its
// minimum and the signed pixel distance to its maximum, for coordinate c
// (1 X, 2 Y) of axis index axis (reversed as the plot asks).
struct AxisSpan {
  int Start = 0;
  int Extent = 0;
};
AxisSpan AxisSpanOf(int axis, int c);

// The pixel column (c = 1) or row (c = 2) of a value of the curve in the
// working copy's plot rectangle, on a logarithmic or reversed axis as the
// curve and the plot ask.  A value that cannot be mapped (a zero range, a
// value not finite) gives FarPixel; every pixel lies within -FarPixel ..
// FarPixel, a value far beyond the axis at the bound on its side.
int ValueToPixel(const PlotInfoRec& curve, int c, Extended value);
// The same for a value already on the axis's scale (its PlotLog10 on a
// logarithmic axis).  fault, when given, tells whether the value could not
// be mapped (a zero range, a value not finite).
int ScaledToPixel(const PlotInfoRec& curve, int c, Extended scaled, bool* fault = nullptr);
// A value's pixel, and whether it could be mapped at all.
int CheckedValueToPixel(const PlotInfoRec& curve, int c, Extended value, bool& fault);

// The mapping of one coordinate of a curve, fixed for the drawing of many
// of its values: Pixel gives what CheckedValueToPixel gives.
class AxisMapping {
 public:
  AxisMapping(const PlotInfoRec& curve, int c);
  int Pixel(Extended value, bool& fault) const {
    return ScaledPixel(logarithmic_ ? PlotLog10(value) : value, fault);
  }
  // For a value already on the axis's scale.
  int ScaledPixel(Extended scaled, bool& fault) const;

 private:
  int start_ = 0;
  int extent_ = 0;
  Extended low_ = 0;
  Extended range_ = 0;
  bool logarithmic_ = false;
};

// Value n (1-based) of coordinate c of the curve; 0 without a curve or
// without such a value.
Extended PlotValue(int c, int n, const PlotInfoRec* curve);

// Nearest integer (halves to even) of a value that may be far out of
// range: limited to -FarPixel .. FarPixel, 0 when not a number.
int BoundedRound(Extended v);

}  // namespace zol
