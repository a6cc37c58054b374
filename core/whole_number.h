// The quick reading of a whole number, the common constant of a model.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// A whole number of at most 18 digits with an optional sign is exact in the
// 64-bit mantissa: it is read here with the value strtold gives ("-0"
// included), without the library's general conversion.  False, and value
// unchanged, for any other text.
bool ReadWholeNumber(const std::string& text, Extended& value);

}  // namespace zol
