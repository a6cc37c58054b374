#include "units/unit_lookup.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/text_helpers.h"
#include "units/units_table.h"

namespace zol {

bool UnitSearchBackward = false;

namespace {

constexpr int UnknownUnitHelp = 182;

// Where each upper-case name first stands in the table, and where each name
// spelled exactly stands last: a unit check looks up every unit of every
// operand, and the table holds a few hundred.  Made again when the table
// changed since.
struct UnitIndex {
  std::uint64_t changes = 0;
  std::size_t size = 0;
  bool made = false;
  std::unordered_map<std::string, std::size_t> firstByUpperCase;
  std::unordered_map<std::string, std::size_t> lastByName;
};

const UnitIndex& CurrentUnitIndex() {
  static UnitIndex index;
  if (!index.made || index.changes != UnitsTableChanges || index.size != UnitsTable.size()) {
    index.firstByUpperCase.clear();
    index.lastByName.clear();
    for (std::size_t k = 0; k < UnitsTable.size(); ++k) {
      index.firstByUpperCase.emplace(UnitsTable[k].UCName, k);
      index.lastByName[UnitsTable[k].Name] = k;
    }
    index.changes = UnitsTableChanges;
    index.size = UnitsTable.size();
    index.made = true;
  }
  return index;
}

const UnitDefinitionRec* FindUnit(const std::string& ucName) {
  const UnitIndex& index = CurrentUnitIndex();
  const auto first = index.firstByUpperCase.find(ucName);
  if (first == index.firstByUpperCase.end()) return nullptr;
  const UnitDefinitionRec& unit = UnitsTable[first->second];
  if (!UnitSearchBackward) return &unit;
  // Only definitions spelled alike are told apart by the direction: "g"
  // (gram) and "G" (Gauss) compare equal in upper case.
  return &UnitsTable[index.lastByName.at(unit.Name)];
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
