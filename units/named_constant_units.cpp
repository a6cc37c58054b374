/*
 * Passes each lookup of a named constant to the registered list; the base class supplies the
 * answer used when there is none.
 */
#include "units/named_constant_units.h"

#include "core/handler_slot.h"

namespace zol {

Extended NamedConstantList::InUnits(std::int32_t, std::string& units, std::string& name) {
  units.clear();
  name.clear();
  return UnsetValue;
}

static HandlerSlot<NamedConstantList> List;

void SetNamedConstantList(NamedConstantList* list) { List.Set(list); }

Extended NamedConstantInUnits(std::int32_t index, std::string& units, std::string& name) {
  return List.Get().InUnits(index, units, name);
}

}  // namespace zol
