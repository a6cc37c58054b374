/*
 * Keeps the list of named constants and turns an entry into a value and a unit text for the unit
 * settings in force. A search by name goes through FindNamedConstant, an access by position is
 * checked against the list's size, and both end in the ConstantValueInUnits that takes a record.
 * Conversion leaves the stored record alone and works on the returned value and the caller's units
 * text.
 */
#include "info/constants.h"

#include <charconv>

#include "core/charsets.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "units/named_constant_units.h"

namespace zol {

std::vector<ConstantRec> ConstantsList;
int ConstantSortDirection = 1;
bool ConstantsCommandEnabled = true;

static void ResetConstants() {
  ConstantsList.clear();
  ConstantSortDirection = 1;
  ConstantsCommandEnabled = true;
}
ZOL_RESET_HOOK(ResetConstants)

namespace {

// Factors of the unit settings: the constants are written in kPa and kJ.
constexpr Extended PsiaToAtm = 0.068046L;
constexpr Extended KiloPascalToPa = 1000;
constexpr Extended KiloPascalToBar = 0.01L;
constexpr Extended KiloPascalToMPa = 0.001L;
constexpr Extended KiloJouleToJoule = 1000;
constexpr Extended JouleToKiloJoule = 0.001L;

// The factor applies to a value in kPa, and units is overwritten with the text that belongs to it.
// For kP the switch falls out with factor 1 and units keeps its "kPa".
Extended PressureFactor(std::string& units) {
  switch (UnitSettings.PUnits) {
    case Pa: units = "Pa"; return KiloPascalToPa;
    case baratm: units = "bar"; return KiloPascalToBar;
    case MPa: units = "MPa"; return KiloPascalToMPa;
    case kP: break;
  }
  return 1;
}

// Units of energy per something: "kJ-..." or "kJ/...", "J-..." or "J/...".
bool StartsWithEnergyPer(const std::string& units, const std::string& energy) {
  return units.starts_with(energy + "-") || units.starts_with(energy + "/");
}

}  // namespace

bool IsStringConstant(const ConstantRec& constant) { return constant.Name.ends_with('$'); }

Extended ConstantValueInUnits(const ConstantRec& constant, std::string& units) {
  if (IsStringConstant(constant)) {
    units.clear();
    // A pool id must come back unscaled, since any factor would make it the id of another string.
    return constant.Value[SI];
  }
  const UnitType system = UnitSettings.Units;
  units = constant.Units[system] == "-" ? std::string() : constant.Units[system];
  Extended factor = 1;
  if (system == Eng) {
    // The setting baratm means bar in SI but atm here: 14.696 psia times 0.068046 gives about 1
    // atm.
    if (units == "psia" && UnitSettings.PUnits == baratm) {
      factor = PsiaToAtm;
      units = "atm";
    }
  } else {
    if (units == "kPa") factor = PressureFactor(units);
    // None of the pressure texts begins with "kJ" or "J", so at most one of the two conversions
    // sets the factor. With Joule set, 8.314 "kJ/kmol-K" becomes 8314 "J/kmol-K".
    if (UnitSettings.EUnits == Joule && StartsWithEnergyPer(units, "kJ")) {
      factor = KiloJouleToJoule;
      units.erase(0, 1);
    } else if (UnitSettings.EUnits == kJoule && StartsWithEnergyPer(units, "J")) {
      factor = JouleToKiloJoule;
      units.insert(0, "k");
    }
  }
  return factor * constant.Value[system];
}

Extended ConstantValueInUnits(int index, std::string& units) {
  if (index < 0 || static_cast<size_t>(index) >= ConstantsList.size()) {
    units.clear();
    return UnsetValue;
  }
  return ConstantValueInUnits(ConstantsList[index], units);
}

// Unit checking, in the layer below, reads constants through its slot.
namespace {
class ListedConstants : public NamedConstantList {
 public:
  Extended InUnits(std::int32_t index, std::string& units, std::string& name) override {
    const bool listed = index >= 0 && static_cast<size_t>(index) < ConstantsList.size();
    name = listed ? ConstantsList[index].Name : std::string();
    return ConstantValueInUnits(index, units);
  }
};
ListedConstants Listed;
// The variable exists to run the call during static initialisation; Listed is defined above it and
// so is constructed first.
const bool UnitCheckReadsConstants = [] {
  SetNamedConstantList(&Listed);
  return true;
}();
}  // namespace

Extended LookupConstant(const std::string& name, std::string& units) {
  units.clear();
  const int k = FindNamedConstant(name);
  if (k >= 0) return ConstantValueInUnits(ConstantsList[k], units);
  NeedSecondPass = true;
  return UnsetValue;
}

int FindNamedConstant(const std::string& name) {
  const std::string upper = UpperCase(CutName(name));
  for (size_t k = 0; k < ConstantsList.size(); ++k)
    if (UpperCase(ConstantsList[k].Name) == upper) return static_cast<int>(k);
  return -1;
}

std::string ExactValueText(Extended value) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    // to_chars ignores the locale: 1.5 arrives as "1.5e+00" and leaves as "1.5E+00", or "1,5E+00"
    // with a decimal comma.
    if (c == 'e') c = 'E';
    if (c == '.') c = DecimalChar;
  }
  return text;
}

}  // namespace zol
