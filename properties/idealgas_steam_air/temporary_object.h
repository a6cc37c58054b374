// A property object that one operation makes for another substance (Air,
// water vapour, steam), calls in the user's units and destroys before it
// returns, on every path.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/property_object.h"
#include "core/types.h"

namespace zol {

struct StateInput {
  std::int32_t indicator;
  Extended value;
};

using StateOperationOf = Extended (PropertyObject::*)(const PropertyInputs&);

class TemporaryObject {
 public:
  explicit TemporaryObject(PropertyObjectPtr (*make)());

  // The operation with these inputs, unit conversion on.
  Extended Call(StateOperationOf op, std::initializer_list<StateInput> inputs);

 private:
  PropertyObjectPtr object_;
};

}  // namespace zol
