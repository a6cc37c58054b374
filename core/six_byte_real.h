// The six-byte real of older files and of the plot records: an exponent byte
// with bias 129 (0 for the value 0), then 39 bits of mantissa below an
// implied leading 1, least significant byte first, and the sign bit last.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zol {

using SixByteReal = std::array<std::uint8_t, 6>;

// Any bytes whose exponent byte is 0 read as 0.
Extended SixByteRealToExtended(const SixByteReal& bytes);

// The mantissa is rounded to nearest (halves to even).  A magnitude below
// the smallest six-byte real gives 0, one above the largest (infinity
// included) the largest of its sign; NaN gives 0.
SixByteReal ExtendedToSixByteReal(Extended value);

}  // namespace zol
