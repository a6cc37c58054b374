/*
 * Builds the choices and the example call shown for a property function: which independent
 * properties its two boxes offer, their unit texts and the finished call.
 * ChooseIndependentProperties sets up the boxes for a function and fluid,
 * IndependentPropertyChanged keeps them consistent after a choice, and PropertyExample turns what
 * they show into text. Entry numbers tie these steps together: the same number selects a label in
 * IndependentPropertyText and an argument in StateArgumentText. Functions are numbered from 1, and
 * 0 as an entry means that a box shows nothing.
 */
#include "windows/dialogs/function_info/property_examples.h"

#include <algorithm>

#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

namespace {

// The longest example the edit line takes.
constexpr std::size_t ExampleLimit = 255;

// Functions whose results carry the same unit texts share a group; a new group also needs its case
// in PropFuncUnits.
enum class UnitGroup {
  None,
  MolarMass,
  Temperature,
  Pressure,
  Density,
  Volume,
  Energy,
  Entropy,
  Fraction,
  Conductivity,
  Viscosity,
  HumidityRatio,
  Speed,
  SurfaceTension,
  Expansion,
  Dipole,
  LJEnergy,
  LJLength,
};

// The unit group of each property function, by number.
constexpr UnitGroup FunctionUnitGroups[] = {
    UnitGroup::None,          UnitGroup::MolarMass,    UnitGroup::Temperature,
    UnitGroup::Pressure,      UnitGroup::Density,      UnitGroup::Volume,
    UnitGroup::Energy,        UnitGroup::Energy,       UnitGroup::Entropy,
    UnitGroup::Fraction,      UnitGroup::Conductivity, UnitGroup::Entropy,
    UnitGroup::Viscosity,     UnitGroup::Temperature,  UnitGroup::Temperature,
    UnitGroup::HumidityRatio, UnitGroup::Fraction,     UnitGroup::Temperature,
    UnitGroup::Pressure,      UnitGroup::Volume,       UnitGroup::Fraction,
    UnitGroup::Fraction,      UnitGroup::Speed,        UnitGroup::SurfaceTension,
    UnitGroup::Expansion,     UnitGroup::Entropy,      UnitGroup::Entropy,
    UnitGroup::None,          UnitGroup::Pressure,     UnitGroup::Temperature,
    UnitGroup::Dipole,        UnitGroup::Temperature,  UnitGroup::Pressure,
    UnitGroup::Energy,        UnitGroup::LJEnergy,     UnitGroup::LJLength,
    UnitGroup::None,          UnitGroup::Temperature,  UnitGroup::None,
};
// The highest function number, not the length of the table above, which has 39 elements because
// index 0 is a filler for numbers that start at 1.
constexpr int FunctionCount = 38;

// The text of SI or English units.
std::string Pick(const UnitInfoRec& units, const char* si, const char* english) {
  return units.Units == SI ? si : english;
}

// The same, mass or molar.
std::string Pick(const UnitInfoRec& units, const char* siMass, const char* siMolar,
                 const char* englishMass, const char* englishMolar) {
  const bool mass = units.Specific == Mass;
  return units.Units == SI ? (mass ? siMass : siMolar) : (mass ? englishMass : englishMolar);
}

// Turns a number counted from 1 into a table index counted from 0. Gives null outside the table,
// which callers test before they use the result.
const PropertyFunctionDesc* Function(int functionNo) {
  if (functionNo < 1 || functionNo > static_cast<int>(PropertyFunctionTable.size())) return nullptr;
  return &PropertyFunctionTable[static_cast<std::size_t>(functionNo - 1)];
}

std::string FunctionUCName(int functionNo) {
  const PropertyFunctionDesc* function = Function(functionNo);
  return function ? function->UCName : std::string();
}

// Leaves shown as it is, so a caller that removes an entry at or before the shown one must call
// Show again.
void Remove(PropertyBox& box, int entry) {
  box.entries.erase(std::remove(box.entries.begin(), box.entries.end(), entry), box.entries.end());
}

// A position outside the list falls back to the first entry, and an empty list gives -1, so shown
// is valid or plainly none. MoveOn and ChooseIndependentProperties lean on this when they pass a
// position past the end.
void Show(PropertyBox& box, int position) {
  box.shown = position >= 0 && position < static_cast<int>(box.entries.size()) ? position
              : box.entries.empty()                                            ? -1
                                                                               : 0;
}

std::string ShownText(const PropertyBox& box, const UnitInfoRec& units) {
  return box.Entry() != 0 ? IndependentPropertyText(box.Entry(), units) : std::string();
}

// The box after a choice of the same property in the other one: its first
// entry when it showed its last, else the entry after position.
void MoveOn(PropertyBox& box, int position) {
  const int last = static_cast<int>(box.entries.size()) - 1;
  // Show turns a position + 1 beyond the end into the first entry, so the choice wraps round.
  Show(box, box.shown == last ? 0 : position + 1);
}

std::string Subscripted(std::string text, const std::string& subscript) {
  ReplaceAllText("@", subscript, text);
  return text;
}

}  // namespace

std::string PropFuncUnits(int functionNo, const UnitInfoRec& units) {
  // Keeps the index below inside the table of groups; other numbers have no unit text.
  if (functionNo < 1 || functionNo > FunctionCount) return {};
  const bool kJ = units.EUnits == kJoule;
  switch (FunctionUnitGroups[functionNo]) {
    case UnitGroup::MolarMass: return Pick(units, "[kg/kmol]", "[lbm/lbmol]");
    case UnitGroup::Temperature:
      return units.TUnits == CF ? Pick(units, "[C]", "[F]") : Pick(units, "[K]", "[R]");
    case UnitGroup::Pressure:
      // With English units kP stands for psia, and every other pressure setting reads as atm.
      if (units.Units != SI) return units.PUnits == kP ? "[psia]" : "[atm]";
      switch (units.PUnits) {
        case kP: return "[kPa]";
        case baratm: return "[bar]";
        case Pa: return "[Pa]";
        case MPa: return "[MPa]";
      }
      return {};
    case UnitGroup::Density: return Pick(units, "[kg/m3]", "[kmol/m3]", "[lbm/ft3]", "[lbmol/ft3]");
    case UnitGroup::Volume: return Pick(units, "[m3/kg]", "[m3/kmol]", "[ft3/lbm]", "[ft3/lbmol]");
    case UnitGroup::Energy:
      return Pick(units, kJ ? "[kJ/kg]" : " [J/kg]", kJ ? "[kJ/kmol]" : " [J/kmol]", "[Btu/lbm]",
                  "[Btu/lbmol]");
    case UnitGroup::Entropy:
      return Pick(units, kJ ? "[kJ/kg-K]" : " [J/kg-K]", kJ ? "[kJ/kmol-K]" : " [J/kgmol-K]",
                  "[Btu/lbm-R]", "[Btu/lbmol-R]");
    case UnitGroup::Fraction: return "[-]";
    case UnitGroup::Conductivity: return Pick(units, "[W/m-K]", "[Btu/hr-ft-R]");
    case UnitGroup::Viscosity: return Pick(units, "[kg/m-s]", "[lbm/ft-hr]");
    case UnitGroup::HumidityRatio: return Pick(units, "[kg/kg]", "[lbm/lbm]");
    case UnitGroup::Speed: return Pick(units, "[m/s]", "[ft/s]");
    case UnitGroup::SurfaceTension: return Pick(units, "[N/m]", "[lbf/ft]");
    case UnitGroup::Expansion: return Pick(units, "[1/K]", "[1/R]");
    case UnitGroup::Dipole: return "[debye]";
    case UnitGroup::LJEnergy: return Pick(units, "[K]", "[R]");
    case UnitGroup::LJLength: return Pick(units, "[m]", "[ft]");
    case UnitGroup::None: return {};
  }
  return {};
}

// The numbers passed to PropFuncUnits are functions whose result has the unit wanted: 2 for
// temperature, 3 for pressure, 5 for volume, 6 for energy and 8 for entropy. Changing the function
// numbering would change these labels.
std::string IndependentPropertyText(int entry, const UnitInfoRec& units) {
  switch (entry) {
    case 1: return "Temperature " + PropFuncUnits(2, units);
    case 2: return "Pressure " + PropFuncUnits(3, units);
    case 3: return "Spec. volume " + PropFuncUnits(5, units);
    case 4: return "Spec. int. energy " + PropFuncUnits(6, units);
    case 5: return "Spec. enthalpy " + PropFuncUnits(6, units);
    case 6: return "Spec. entropy " + PropFuncUnits(8, units);
    case 7: return "Quality [-]";
    case 8: return "Wetbulb " + PropFuncUnits(2, units);
    case 9: return "Dewpoint " + PropFuncUnits(2, units);
    case 10: return "Humidity ratio [-]";
    case 11: return "Rel. humidity [-]";
    case ConcentrationEntry: return "Concentration [%]";
    default: return {};
  }
}

// The "@" marks where Subscripted puts the subscript: entry 10 with subscript "1" becomes
// "w=omega1". The concentration entry has no text here, since PropertyExample writes the brine
// arguments itself.
std::string StateArgumentText(int entry) {
  static const char* const arguments[] = {"",     "T=T@", "P=P@",  "v=v@",  "u=u@",     "h=h@",
                                          "s=s@", "x=x@", "B=wb@", "D=DP@", "w=omega@", "r=rh@"};
  return entry >= 1 && entry <= 11 ? arguments[entry] : "";
}

// "Temperature [C]" gives "Temperature"; a text without units finds no bracket and comes back
// whole.
std::string CutUnits(const std::string& entryText) {
  return entryText.substr(0, entryText.find(" ["));
}

bool PropertyFunctionApplies(int functionNo, SubstanceKind kind) {
  const PropertyFunctionDesc* function = Function(functionNo);
  if (!function) return false;
  switch (kind) {
    case SubstanceKind::RealFluids: return function->Applies[ToRealFluids];
    case SubstanceKind::IdealGases: return function->Applies[ToIdealGases];
    case SubstanceKind::AirH2O: return function->Applies[ToAirH2O];
    case SubstanceKind::Nasa: return function->Applies[ToNasaSpecies];
    case SubstanceKind::Brines: return function->Applies[ToBrines];
  }
  return false;
}

// Gives 0 when nothing valid is shown, which cannot be mistaken for an entry because those start
// at 1.
int PropertyBox::Entry() const {
  return shown >= 0 && shown < static_cast<int>(entries.size())
             ? entries[static_cast<std::size_t>(shown)]
             : 0;
}

// Fills the first box with what the function can take, copies that list to the second, then trims
// and positions both for the fluid. Here fluidType 1 is an ideal gas, 3 is moist air, and 2 is the
// one that also offers quality. The early returns deal with functions whose arguments leave
// nothing to choose.
IndependentProperties ChooseIndependentProperties(int functionNo, SubstanceKind kind,
                                                  int fluidType) {
  IndependentProperties boxes;
  const PropertyFunctionDesc* function = Function(functionNo);
  if (!function) return boxes;
  PropertyBox& box1 = boxes.box1;
  PropertyBox& box2 = boxes.box2;
  const std::string name = function->UCName;
  boxes.groupVisible = function->NArgs != 0;
  if (kind == SubstanceKind::Brines) {
    // A brine's state is always temperature in the first box and concentration in the second.
    box1 = {{1}, 0, true, false};
    box2 = {{ConcentrationEntry}, 0, true, false};
    return boxes;
  }
  // The saturation functions take one argument of a fixed kind.
  if (name == "T_SAT" || name == "P_SAT" || name == "SURFACETENSION") {
    // T_SAT is given a pressure (entry 2); P_SAT and SURFACETENSION are given a temperature (entry
    // 1).
    box1 = {{name == "T_SAT" ? 2 : 1}, 0, true, false};
    box2.visible = false;
    return boxes;
  }
  if (function->NArgs <= 1) return boxes;

  const bool air = fluidType == 3;
  // Entries are added in rising number, and the positions used further down count on that order.
  auto offer = [&](int entry, bool condition) {
    if (condition) box1.entries.push_back(entry);
  };
  // A function is not offered its own result as an argument. ENTHALPY with fluidType 2 gets 1, 2,
  // 3, 4, 6 and 7, so the boxes open on temperature and pressure.
  offer(1, name != "TEMPERATURE");
  offer(2, name != "PRESSURE" && !air);
  offer(3, !air && name != "VOLUME" && name != "DENSITY");
  offer(4, !air && name != "INTENERGY");
  offer(5, name != "ENTHALPY");
  offer(6, !air && name != "ENTROPY");
  offer(7, fluidType == 2 && name != "QUALITY");
  if (air) {
    offer(8, name != "WETBULB");
    offer(9, name != "DEWPOINT");
    offer(10, name != "HUMRAT");
    offer(11, name != "RELHUM");
  }
  Show(box1, 0);
  // Must come before the trimming for moist air, which takes the humidity entries from the first
  // box and the leading ones from the second.
  box2.entries = box1.entries;
  if (air) {
    // The first box fixes temperature or enthalpy, the second the humidity.
    for (int entry = 8; entry <= 11; ++entry) Remove(box1, entry);
    // The list for air starts with temperature and enthalpy, less the function's own result, so
    // one or two entries go. For HUMRAT, 1, 5, 8, 9, 11 splits into 1, 5 for the first box and 8,
    // 9, 11 for the second.
    const int dropped = name == "ENTHALPY" || name == "TEMPERATURE" ? 1 : 2;
    box2.entries.erase(
        box2.entries.begin(),
        box2.entries.begin() +
            std::min<std::ptrdiff_t>(dropped, static_cast<std::ptrdiff_t>(box2.entries.size())));
  }
  // Opens on the second entry so that the two boxes start with different properties; a list of one
  // entry falls back to its first.
  Show(box2, 1);
  if (name == "QUALITY") {
    // With pressure gone the positions shift, so enthalpy is looked up anew. If it is not in the
    // list, the position found equals the size and Show picks the first entry.
    Remove(box2, 2);
    const auto enthalpy = std::find(box2.entries.begin(), box2.entries.end(), 5);
    Show(box2, static_cast<int>(enthalpy - box2.entries.begin()));
  }
  if (fluidType == 1) {
    if (name == "INTENERGY" || name == "ENTHALPY") {
      box2.visible = false;
    } else if (name == "TEMPERATURE") {
      // The list is 2, 3, 4, 5, 6 here, so position 3 is enthalpy, which alone fixes an ideal
      // gas's temperature.
      Show(box1, 3);
      box2.visible = false;
    } else if (name == "CP" || name == "CV" || name == "SPECHEAT" || name == "CONDUCTIVITY" ||
               name == "VISCOSITY" || name == "PRANDTL" || name == "SOUNDSPEED" ||
               name == "VOLEXPCOEF") {
      // An ideal gas's property that depends on temperature alone.
      box1.enabled = false;
      box2.visible = false;
    }
  }
  return boxes;
}

// To be called after the changed box has its new shown position. It first moves the other box off
// the same property, then decides whether an ideal gas needs that box at all.
void IndependentPropertyChanged(IndependentProperties& boxes, bool firstBox, int functionNo,
                                int fluidType, const UnitInfoRec& units) {
  PropertyBox& changed = firstBox ? boxes.box1 : boxes.box2;
  PropertyBox& other = firstBox ? boxes.box2 : boxes.box1;
  const std::string changedText = ShownText(changed, units);
  // Compares the labels without units. If both lists are 1, 2, 3, 4, 6, 7 and the first box
  // changes to pressure while the second shows it too, the second moves on to volume.
  if (!changedText.empty() && CutUnits(changedText) == CutUnits(ShownText(other, units)))
    MoveOn(other, firstBox ? boxes.box1.shown : other.shown);
  const std::string name = FunctionUCName(functionNo);
  // For these functions one of temperature, enthalpy or internal energy fixes an ideal gas's
  // state, so the other box is hidden; another choice, such as pressure, brings it back. Other
  // functions keep the visibility set by ChooseIndependentProperties.
  if (fluidType == 1 && (name == "TEMPERATURE" || name == "INTENERGY" || name == "ENTHALPY")) {
    const std::string upper = UpperCase(changedText);
    const bool fixesState = upper.find("TEMP") != std::string::npos ||
                            upper.find("ENTHALPY") != std::string::npos ||
                            upper.find("ENERGY") != std::string::npos;
    other.visible = !fixesState;
  }
}

// A blank or comma inside a bare name would read as part of the argument list, so such names get
// single quotes: "Air, dry" becomes "'Air, dry'".
std::string QuotedSubstance(const std::string& name) {
  return name.find_first_of(" ,") != std::string::npos ? "'" + name + "'" : name;
}

std::string PropertyExample(int functionNo, const std::string& substance, SubstanceKind kind,
                            int fluidType, const IndependentProperties& boxes,
                            const std::string& subscript, char separator) {
  const PropertyFunctionDesc* function = Function(functionNo);
  if (!function || substance.empty()) return {};
  const std::string t = QuotedSubstance(substance);
  const std::string c(1, separator);
  std::string example;
  if (kind == SubstanceKind::Brines) {
    // The brine call ignores the boxes and has no result variable in front. With subscript "1" and
    // a comma, its arguments after the substance are "T=T1,C=C1".
    example = function->Name + "(" + t + c + "T=T" + subscript + c + "C=C" + subscript + ")";
  } else {
    std::string arguments;
    for (const PropertyBox* box : {&boxes.box1, &boxes.box2}) {
      // A hidden box adds nothing even when it still holds an entry, whereas a disabled but
      // visible one does add its argument.
      if (box->visible && box->Entry() != 0)
        arguments += c + Subscripted(StateArgumentText(box->Entry()), subscript);
    }
    // Moist air's state takes the pressure as well.
    if (fluidType == 3) arguments += c + Subscripted("P=P@", subscript);
    example =
        Subscripted(function->Symbol, subscript) + "=" + function->Name + "(" + t + arguments + ")";
  }
  return example.substr(0, ExampleLimit);
}

// Replaces the commas between arguments but leaves those inside quotes, so with ";" the text
// "'Air, dry',T=T1" becomes "'Air, dry';T=T1".
std::string WithArgumentSeparator(const std::string& text, char separator) {
  std::string result = text;
  char quote = 0;
  for (char& c : result) {
    if (quote != 0) {
      // Only the character that opened the quote closes it, so an apostrophe within double quotes
      // changes nothing. A quote left open protects the rest of the text.
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ',') {
      c = separator;
    }
  }
  return result;
}

}  // namespace zol
