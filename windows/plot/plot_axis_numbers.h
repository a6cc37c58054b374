// The numbers of a plot's four axes: the index into the axis arrays of the
// plot format (AxisColorNo, AxisFontNo, AxisSizeNo...).
#pragma once

namespace zol {

inline constexpr int UpperX = 0, LowerX = 1, LeftY = 2, RightY = 3;

}  // namespace zol
