// How the text item dialog reads the options of an input item: a slider
// limit (a number or a variable's name) and the typed allowable strings of
// a drop-down list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

// A number (VarNo 0), or the variable VarNo that gives the limit.
struct SliderLimit {
  Extended Value = 0;
  std::int32_t VarNo = 0;
};

// A text that begins with a digit or "." (after a sign) is a number,
// anything else names a variable; nothing when it is neither.
std::optional<SliderLimit> ReadSliderLimit(const std::string& entry);

// The lines of the strings dialog as drop-down entries: each cut to a
// short string, a quoted line loses its quotes, empty lines are dropped.
std::vector<std::string> AllowableStrings(const std::string& lines);

}  // namespace zol
