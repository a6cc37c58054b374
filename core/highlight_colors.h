// The background colours of highlighting in the Equations window and the
// chosen one.  The highlight button's colour menu sets the index and the
// preferences file keeps it.
#pragma once

#include <array>
#include <cstdint>

#include "core/palette.h"

namespace zol {

inline constexpr int HiliteColorCount = 9;
// White (no highlight), yellow, buff, aqua, lime, gray, teal, fuchsia and
// light blue.
inline constexpr std::array<RgbColor, HiliteColorCount> HiliteColors{{{255, 255, 255},
                                                                      {255, 255, 0},
                                                                      {255, 255, 206},
                                                                      {0, 255, 255},
                                                                      {0, 255, 0},
                                                                      {192, 192, 192},
                                                                      {0, 128, 128},
                                                                      {255, 0, 255},
                                                                      {206, 238, 255}}};

extern std::int32_t HiliteColorIndex;

// The colour of an index; one outside 0 to 8 counts as 1.
RgbColor HiliteColor(std::int32_t index);

}  // namespace zol
