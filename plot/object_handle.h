// The part of a graphic object (of a plot or a diagram) under the pointer.
#pragma once

#include <cstdint>

namespace zol {

// Which part of an object a press picked: a line's body or one of its ends,
// the body or one of the eight resize handles of a box, ellipse or picture,
// or a point or the body of a poly-line.
enum class TObjectID : std::uint8_t {
  Line,
  Corner1,
  Corner2,
  Box,
  Box1,
  Box2,
  Box3,
  Box4,
  Box5,
  Box6,
  Box7,
  Box8,
  Circle,
  Meta,
  RTF,
  PolyLinePt
};

}  // namespace zol
