// What a family constructor makes until its family lands: a plain base
// object, so that calls of its substances report "not available".  Each
// constructor keeps its own newest-object slot (the template argument tells
// the constructors apart).
#pragma once

#include <memory>

#include "core/property_object.h"

namespace zol {

template <auto Constructor>
PropertyObjectPtr StubObject() {
  static NewestObjectSlot newest;
  auto obj = std::make_unique<PropertyObject>();
  newest.Set(obj.get());
  return obj;
}

}  // namespace zol
