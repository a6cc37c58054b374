// The heads that a line of a plot or diagram may end in.  The stored byte is
// the kind's number, which is also the kind that DrawArrowHead draws.
#pragma once

#include <cstdint>

namespace zol {

// Filled: a triangle in the line's colour; Open: the same triangle filled
// white; Simple: a filled dot; Stick: a notched head.
enum class ArrowHeadType : std::uint8_t { none = 0, Filled = 1, Open = 2, Simple = 3, Stick = 4 };

}  // namespace zol
