// Reading the main-block variables that Diagram items refer to.  A
// reference outside 1 to the main block's variable count, or a variable
// without a value, gives nothing, so that no item reads past the variables
// or rounds the not-set marker.
#pragma once

#include <cstdint>
#include <optional>

#include "core/palette.h"
#include "core/types.h"

namespace zol {

// The value of variable varNo when it is one of the main block's and has a
// value.
std::optional<Extended> VariableValue(std::int32_t varNo);
// That value rounded, when it lies within the range of a screen position.
std::optional<long long> RoundedVariable(std::int32_t varNo);

// A colour value as stored in documents and variables (0x00BBGGRR: 255 is
// red); any other number keeps fallback.
TColor ColorFromValue(long long value, TColor fallback);

}  // namespace zol
