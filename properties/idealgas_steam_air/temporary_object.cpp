/*
 * Wraps a property object built by the given factory; each call loads indicators, inputs and their
 * count before running the operation.
 */
#include "properties/idealgas_steam_air/temporary_object.h"

#include "core/property_units.h"

namespace zol {

TemporaryObject::TemporaryObject(PropertyObjectPtr (*make)()) : object_(make()) {
  object_->Quiet = false;
}

Extended TemporaryObject::Call(StateOperationOf op, std::initializer_list<StateInput> inputs) {
  PropertyInputs in{};
  int k = 0;
  for (const StateInput& input : inputs) {
    object_->Indicator[k] = input.indicator;
    in[k++] = input.value;
  }
  object_->NInputs = k;
  PropUnitConversion = true;
  const Extended value = (object_.get()->*op)(in);
  // Set again in case the operation switched the flag off.
  PropUnitConversion = true;
  return value;
}

}  // namespace zol
