// The eight resize handles of a graphic object's rectangle, where they are
// marked and hit: top-left, top-middle, top-right, right-middle,
// bottom-right, bottom-middle, bottom-left, left-middle.  A middle is the
// sum of the two coordinates halved, toward zero.
#pragma once

#include <array>

#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

inline std::array<PlotPoint, 8> BoxHandlePoints(const TRect& r) {
  const int midX = (r.Left + r.Right) / 2;
  const int midY = (r.Top + r.Bottom) / 2;
  return {{{r.Left, r.Top},
           {midX, r.Top},
           {r.Right, r.Top},
           {r.Right, midY},
           {r.Right, r.Bottom},
           {midX, r.Bottom},
           {r.Left, r.Bottom},
           {r.Left, midY}}};
}

}  // namespace zol
