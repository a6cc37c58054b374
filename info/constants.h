// The named constants of the constants list, as the compiler asks for them.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// The value of the named constant (name compared in upper case) in the
// current unit system, with its units; UnsetValue and NeedSecondPass set
// when no constant has that name.
Extended LookupConstant(const std::string& name, std::string& units);

// 0-based position in the constants list of the constant with this
// upper-case name; -1 when there is none.
int FindNamedConstant(const std::string& upperName);

// The value of the constant at that position in the current unit system,
// with its units; UnsetValue when there is no such constant.
Extended ConstantValueInUnits(int index, std::string& units);

}  // namespace zol
