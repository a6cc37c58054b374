// The "not found" position of the string searches that scan equation text.
#pragma once

#include <string>

namespace zol {

inline constexpr auto npos = std::string::npos;

}  // namespace zol
