// The major ticks of a curve's axis one after another: their values, pixels
// and the texts of their numbers.
#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// The decades of the current curve's logarithmic axes, by coordinate (1 X,
// 2 Y); set before its axes are drawn.
extern std::array<int, 3> NDecades;
// Sets NDecades for the logarithmic coordinates of the curve.
void CountDecades(const PlotInfoRec& curve);

struct AxisTick {
  bool Exists = false;  // false: an axis of zero range gives no tick at all
  Extended Value = 0;
  int Pixel = 0;
  bool doScale = false;  // the tick carries a number
  std::string Text;      // the number, when doScale
  bool Last = false;
};

// Tick i (from 1) of coordinate c (1 X, 2 Y) of the curve after the tick of
// value x.  Tick i of a linear axis is its first tick plus i - 1 intervals,
// and a tick within 1E-9 of an interval from zero is zero.  A zero interval
// of a linear axis becomes a fifth of its range and is stored in the curve;
// an axis of zero range beeps at tick 1.
AxisTick NextTick(PlotInfoRec& curve, int c, int i, Extended x);

// The text of an axis number of value v on coordinate c, as NextTick writes
// it.
std::string TickText(const PlotInfoRec& curve, int c, Extended v);

}  // namespace zol
