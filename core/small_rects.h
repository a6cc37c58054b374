// The 16-bit rectangles that drawn objects and diagram items store, and their
// conversions to the 32-bit rectangles that drawing uses.
#pragma once

#include <cstdint>
#include <utility>

#include "core/types.h"

namespace zol {

TRect SmallRectToRect(const SmallRect& rect);
// Each coordinate is clamped to the 16-bit range rather than wrapped, so a
// far-off rectangle stays far off on the same side.
SmallRect RectToSmallRect(const TRect& rect);

void OffsetSmallRect(SmallRect& rect, int dx, int dy);
void SetSmallRect(SmallRect& rect, int left, int top, int right, int bottom);

inline void SwapInt(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
inline void SwapSmallInt(SmallInt& a, SmallInt& b) { std::swap(a, b); }

}  // namespace zol
