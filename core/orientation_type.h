// How a text item of a plot or a diagram runs.
#pragma once

#include <cstdint>

namespace zol {

enum class OrientationType : std::uint8_t { Horizontal, Vertical, Inclined };

}  // namespace zol
