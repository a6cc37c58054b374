// What a family constructor makes until its family lands: a plain base
// object, so that calls of its substances report "not available".  Each
// constructor keeps its own newest-object slot (the template argument tells
// the constructors apart), emptied at reset.
#pragma once

#include <memory>

#include "core/global_reset.h"
#include "core/property_object.h"

namespace zol {

template <auto Constructor>
PropertyObjectPtr StubObject() {
  static NewestObjectSlot newest;
  static const bool resets = RegisterResetHook([] { newest.Clear(); });
  (void)resets;
  auto obj = std::make_unique<PropertyObject>();
  newest.Set(obj.get());
  return obj;
}

}  // namespace zol
