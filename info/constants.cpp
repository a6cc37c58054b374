#include "info/constants.h"

#include "core/model.h"

namespace zol {

// The constants list is not loaded yet: every name is unknown.
Extended LookupConstant(const std::string& /*name*/, std::string& units) {
  units.clear();
  NeedSecondPass = true;
  return UnsetValue;
}

}  // namespace zol
