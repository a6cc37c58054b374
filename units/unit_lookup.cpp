#include "units/unit_lookup.h"

#include <algorithm>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/text_helpers.h"
#include "units/units_table.h"

namespace zol {

bool UnitSearchBackward = false;

namespace {

constexpr int UnknownUnitHelp = 182;

const UnitDefinitionRec* FindUnit(const std::string& ucName) {
  const auto first = std::find_if(UnitsTable.begin(), UnitsTable.end(),
                                  [&](const UnitDefinitionRec& u) { return u.UCName == ucName; });
  if (first == UnitsTable.end()) return nullptr;
  if (!UnitSearchBackward) return &*first;
  // Only definitions spelled alike are told apart by the direction: "g"
  // (gram) and "G" (Gauss) compare equal in upper case.
  const auto last = std::find_if(UnitsTable.rbegin(), UnitsTable.rend(),
                                 [&](const UnitDefinitionRec& u) { return u.Name == first->Name; });
  return &*last;
}

}  // namespace

Extended LookupUnit(std::string name, DimensionVector& dimensions) {
  std::erase(name, '(');
  std::erase(name, ')');
  name = TrimBlanks(name);
  dimensions.fill(0);
  if (name.empty() || name == "DIM") return 1;
  if (const UnitDefinitionRec* unit = FindUnit(name)) {
    dimensions = unit->Dimensions;
    return unit->Factor;
  }
  SetError(name.find('*') != std::string::npos ? ErrUnknownUnitUseHyphen : ErrUnknownUnit, name);
  ErrorHelpContext = UnknownUnitHelp;
  return 1;
}

static void ClearUnitSearchDirection() { UnitSearchBackward = false; }
ZOL_RESET_HOOK(ClearUnitSearchDirection)
ZOL_MODEL_RESET_HOOK(ClearUnitSearchDirection)

}  // namespace zol
