// Former stand-in for the string pool; forwards to it until its callers use
// core/string_pool.h directly.
#pragma once

#include <string>

#include "core/string_pool.h"

namespace zol::pending {

inline int StringValuesCount() { return static_cast<int>(StringValues.size()); }
inline int InternString(const std::string& text) { return zol::InternString(text); }
inline std::string GetPoolString(int id) { return zol::GetPoolString(id); }

}  // namespace zol::pending
