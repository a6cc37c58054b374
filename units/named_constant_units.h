// Unit checking meets named constants (g#, R# ...), which the info layer
// above keeps; that layer registers its reader here.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// The value, units and name of the constant at that list position, in the
// current unit system.
using NamedConstantReader = Extended (*)(std::int32_t index, std::string& units, std::string& name);

void SetNamedConstantReader(NamedConstantReader reader);

// Through the registered reader; UnsetValue, empty units and an empty name
// without one.
Extended NamedConstantInUnits(std::int32_t index, std::string& units, std::string& name);

}  // namespace zol
