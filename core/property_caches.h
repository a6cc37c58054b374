// Property families remember the last states they computed.  A change of the
// unit system or a new model makes those memories stale, so each family
// registers a function that forgets them, beside the cache it owns.
#pragma once

namespace zol {

using PropertyCacheInvalidator = void (*)();

// Registers fn; returns a dummy so registration can run at static-init time.
bool RegisterPropertyCacheInvalidator(PropertyCacheInvalidator fn);

// Runs every registered invalidator: the UNITS directive and the clearing of
// a compiled model call this.
void InvalidatePropertyCaches();

}  // namespace zol

#define ZOL_PROPERTY_CACHE_CONCAT2(a, b) a##b
#define ZOL_PROPERTY_CACHE_CONCAT(a, b) ZOL_PROPERTY_CACHE_CONCAT2(a, b)
// Registers fn as the invalidator of a cache of this file.
#define ZOL_PROPERTY_CACHE(fn)                                                                     \
  [[maybe_unused]] static const bool ZOL_PROPERTY_CACHE_CONCAT(zol_property_cache_, __COUNTER__) = \
      ::zol::RegisterPropertyCacheInvalidator(fn);
