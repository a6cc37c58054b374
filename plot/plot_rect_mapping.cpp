/*
 * Moves and scales text items and graphic objects after the working plot's rectangle has changed.
 * Both entry points pair the caller's old rectangle with the new one already in
 * WorkingPlot.PlotWInfo, using Mapping for positions and AreaFactor for sizes. Items are rewritten
 * in place, so a second call for the same change applies it again.
 */
#include "plot/plot_rect_mapping.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "plot/plot_list.h"
#include "plot/plot_objects.h"

namespace zol {

namespace {

// A coordinate at its relative place between the old and the new far edge,
// the near edge (origin) staying put.  A collapsed old side leaves it.
std::int32_t MapCoordinate(std::int32_t value, std::int32_t origin, std::int32_t oldFar,
                           std::int32_t newFar) {
  if (oldFar == origin) return value;
  // With origin 100, old far edge 300 and new far edge 500, the value 150 becomes 400 * 50 / 200 +
  // 100 = 200. The product of two 16-bit spans can exceed 32 bits, hence the 64-bit factors.
  const Extended product = static_cast<Extended>(static_cast<std::int64_t>(newFar - origin) *
                                                 static_cast<std::int64_t>(value - origin));
  // Kept within the records' 16-bit coordinates.
  return static_cast<std::int32_t>(
      RoundReal(std::clamp<Extended>(product / (oldFar - origin) + origin, -32768, 32767)));
}

// Both axes take their origin from the new rectangle, so relative places hold only when from and
// to share their top left corner.
struct Mapping {
  SmallRect from;
  SmallRect to;
  SmallInt X(std::int32_t x) const {
    return static_cast<SmallInt>(MapCoordinate(x, to.Left, from.Right, to.Right));
  }
  SmallInt Y(std::int32_t y) const {
    return static_cast<SmallInt>(MapCoordinate(y, to.Top, from.Bottom, to.Bottom));
  }
};

// The square root of the new area over the old one; 1 unless both are
// positive.
Extended AreaFactor(const SmallRect& from, const SmallRect& to) {
  // From 200 by 100 to 400 by 200 the areas are 20000 and 80000, so the factor is 2 and a size of
  // 12 becomes 24.
  const Extended oldArea = static_cast<Extended>(from.Right - from.Left) * (from.Bottom - from.Top);
  const Extended newArea = static_cast<Extended>(to.Right - to.Left) * (to.Bottom - to.Top);
  return oldArea > 0 && newArea > 0 ? std::sqrt(newArea / oldArea) : 1;
}

SmallInt Scaled(SmallInt size, Extended factor) {
  return static_cast<SmallInt>(RoundReal(size * factor));
}

// An old rectangle without width or height gives no relative places.
bool Collapsed(const SmallRect& r) { return r.Right == r.Left || r.Bottom == r.Top; }

}  // namespace

void MapPlotText(const SmallRect& oldRect, bool keepSizes) {
  if (Collapsed(oldRect)) return;
  PlotWInfoRec& settings = WorkingPlot.PlotWInfo;
  const Mapping map{oldRect, settings.PlotClipRect};
  const Extended f = AreaFactor(oldRect, settings.PlotClipRect);
  if (!keepSizes)
    for (SmallInt& size : settings.AxisSizeNo) size = Scaled(size, f);
  for (auto& text : *WorkingPlot.PlotTextList) {
    SmallRect& r = text->theRect;
    r.Left = map.X(r.Left);
    r.Top = map.Y(r.Top);
    // Placeholders: until the next drawing measures the text, its right and bottom edges mean
    // nothing.
    r.Right = 999;
    r.Bottom = 999;
    if (!keepSizes) text->SizeNo = Scaled(text->SizeNo, f);
  }
}

void MapObjects(const SmallRect& oldRect) {
  if (Collapsed(oldRect)) return;
  const SmallRect& now = WorkingPlot.PlotWInfo.PlotClipRect;
  const Mapping map{oldRect, now};
  const Extended f = AreaFactor(oldRect, now);
  for (auto& object : *WorkingPlot.PlotObjectList) {
    if (object->Locked) continue;
    SmallRect& r = object->theRect;
    switch (object->ObjectType) {
      case PlotObjecttype::PLine:
        // At a factor of 2, a curvature of 3 becomes 6, while 6 gives 12 and is held at 10; 0
        // comes out as 1.
        object->Curvature =
            static_cast<SmallInt>(std::clamp<std::int64_t>(Scaled(object->Curvature, f), 1, 10));
        [[fallthrough]];
      case PlotObjecttype::PBox:
      case PlotObjecttype::PCircle:
      case PlotObjecttype::PMeta:
        r = {map.X(r.Left), map.Y(r.Top), map.X(r.Right), map.Y(r.Bottom)};
        FitPictureToRect(*object);
        break;
      case PlotObjecttype::PPolyLine:
      case PlotObjecttype::PPolyBox:
        if (object->Pts) {
          // The clamp keeps the index inside the array whatever NPts holds; points beyond NPts are
          // unused and stay unmapped.
          const int n = std::clamp<int>(object->NPts, 0, MaxPolyPoints);
          for (int i = 0; i < n; ++i) {
            PlotPoint& p = (*object->Pts)[i];
            p = {map.X(p.X), map.Y(p.Y)};
          }
        }
        break;
      default: break;
    }
  }
}

}  // namespace zol
