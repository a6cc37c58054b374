#include "units/named_constant_units.h"

namespace zol {

// Set once while the program starts; never reset, since the reader it names
// lives as long as the program.
static NamedConstantReader Reader = nullptr;

void SetNamedConstantReader(NamedConstantReader reader) { Reader = reader; }

Extended NamedConstantInUnits(std::int32_t index, std::string& units, std::string& name) {
  if (!Reader) {
    units.clear();
    name.clear();
    return UnsetValue;
  }
  return Reader(index, units, name);
}

}  // namespace zol
