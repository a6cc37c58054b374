/*
 * Converts between 16-bit and 32-bit rectangles; both ways of changing a stored rectangle end in
 * RectToSmallRect, so its clamping applies to them too.
 */
#include "core/small_rects.h"

#include <algorithm>
#include <limits>

namespace zol {

namespace {
SmallInt ToSmallInt(std::int64_t v) {
  return static_cast<SmallInt>(std::clamp<std::int64_t>(v, std::numeric_limits<SmallInt>::min(),
                                                        std::numeric_limits<SmallInt>::max()));
}
}  // namespace

TRect SmallRectToRect(const SmallRect& rect) {
  return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

SmallRect RectToSmallRect(const TRect& rect) {
  return {ToSmallInt(rect.Left), ToSmallInt(rect.Top), ToSmallInt(rect.Right),
          ToSmallInt(rect.Bottom)};
}

// The sums are formed in int: an edge at 32000 moved by 1000 becomes 33000 and is stored as 32767.
void OffsetSmallRect(SmallRect& rect, int dx, int dy) {
  SetSmallRect(rect, rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy);
}

void SetSmallRect(SmallRect& rect, int left, int top, int right, int bottom) {
  rect = RectToSmallRect({left, top, right, bottom});
}

}  // namespace zol
