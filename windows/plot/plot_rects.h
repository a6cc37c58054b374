// Rectangle tests the Plot window's mouse handling shares.
#pragma once

#include <utility>

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// The point lies inside, the right and bottom edges excluded.
inline bool InRect(PlotPoint p, const TRect& r) {
  return r.Left <= p.X && p.X < r.Right && r.Top <= p.Y && p.Y < r.Bottom;
}

// The rectangle with Left <= Right and Top <= Bottom.
inline TRect Normalised(TRect r) {
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  return r;
}

}  // namespace zol
