// Unit checking meets named constants (g#, R# ...), which the info layer
// above keeps; that layer registers its list here.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

class NamedConstantList {
 public:
  virtual ~NamedConstantList() = default;
  // The value, units and name of the constant at that list position, in the
  // current unit system.  Without a list: UnsetValue, empty units and name.
  virtual Extended InUnits(std::int32_t index, std::string& units, std::string& name);
};

// Registers list (not owned; nullptr: none).  Set once while the program
// starts and never reset: the list lives as long as the program.
void SetNamedConstantList(NamedConstantList* list);

// Through the registered list.
Extended NamedConstantInUnits(std::int32_t index, std::string& units, std::string& name);

}  // namespace zol
