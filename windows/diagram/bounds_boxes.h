// The location and size boxes of the button dialogs.  A box that holds no
// whole number plays the Error sound and keeps its dialog open with the box
// focused and selected, rather than raising out of the OK handler.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zol {

// Left, top, width and height, in the order of the dialogs' boxes.
using BoundsBoxes = std::array<std::string, 4>;
using BoundsValues = std::array<std::int32_t, 4>;

// The boxes' whole numbers (blanks around them ignored).  Answers the index
// of the first box that holds none, after the Error sound, or -1 when all
// do; values are only written when all do.
int ReadBoundsBoxes(const BoundsBoxes& boxes, BoundsValues& values);

}  // namespace zol
