// The named constants of the constants list, as the compiler asks for them.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// The value of the named constant (name compared in upper case) in the
// current unit system, with its units; UnsetValue and NeedSecondPass set
// when no constant has that name.
Extended LookupConstant(const std::string& name, std::string& units);

}  // namespace zol
