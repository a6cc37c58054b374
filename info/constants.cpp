#include "info/constants.h"

#include "core/model.h"

namespace zol {

// The constants list is not loaded yet: every name is unknown.
Extended LookupConstant(const std::string& /*name*/, std::string& units) {
  units.clear();
  NeedSecondPass = true;
  return UnsetValue;
}

int FindNamedConstant(const std::string& /*upperName*/) { return -1; }

Extended ConstantValueInUnits(int /*index*/, std::string& units) {
  units.clear();
  return UnsetValue;
}

}  // namespace zol
