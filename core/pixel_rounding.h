// Rounding of scaled drawing lengths to whole pixels.
#pragma once

#include <cmath>

namespace zol {

inline int RoundedToPixel(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace zol
