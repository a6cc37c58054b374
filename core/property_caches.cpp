#include "core/property_caches.h"

#include <vector>

namespace zol {

namespace {
// A function-local list, so registrations from other files' static
// initialisers never meet an unconstructed vector.
std::vector<PropertyCacheInvalidator>& Invalidators() {
  static std::vector<PropertyCacheInvalidator> list;
  return list;
}
}  // namespace

bool RegisterPropertyCacheInvalidator(PropertyCacheInvalidator fn) {
  Invalidators().push_back(fn);
  return true;
}

void InvalidatePropertyCaches() {
  for (PropertyCacheInvalidator fn : Invalidators()) fn();
}

}  // namespace zol
