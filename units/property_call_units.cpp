// Property-function calls on the unit stack: from the deepest, the sub-code
// entry (codes 214, 216, 217, 218, 223), the state inputs as written, and on
// top the substance.  Each call is matched with one of the equation's
// property objects, which knows the kind of each state input.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/property_object.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "units/builtin_call_units.h"
#include "units/dimension_vector.h"
#include "units/unit_algebra.h"
#include "units/unit_strings.h"
#include "units/units_table.h"

namespace zol {

namespace {

// Replaces a property call on the unit stack by a single entry that carries the units of its
// result, after comparing the state inputs with the units the current settings call for.
// CheckPropertyCallUnits finds the property object, reads the sub-code while the stack is still
// whole and picks the result from the tables below. CheckPropertyArgumentUnits then pops the
// substance and the inputs, the last one first. The two share run.StackTop and the global
// ErrorState, and a finding among the inputs leaves the result entry unwritten. Units texts are
// parsed through a small cache.
constexpr std::int32_t TemperatureKind = 1;
constexpr std::int32_t PressureKind = 2;
constexpr std::int32_t EnergyKind = 3;
constexpr std::int32_t EntropyKind = 5;
constexpr std::int32_t VolumeKind = 6;
constexpr std::int32_t DensityKind = 15;

// The result of one property function.
struct PropertyResult {
  std::string Name;   // as messages name the function
  std::string Units;  // in the current unit system
  // Becomes the operand text of the result entry and can differ from Name: messages say Cp where
  // the entry reads SpecHeat.
  std::string Text;
  bool IsConstant = false;
};

bool HasSubCode(std::int32_t code) {
  return code == VolumeCode || code == StatePropertyCode || code == SubstanceConstantCode ||
         code == SaturationCode || code == FamilyOperationCode;
}

bool English() { return UnitSettings.Units == Eng; }

std::string ByUnitSystem(const char* si, const char* english) { return English() ? english : si; }

// The choice between J and kJ is read only after the English case has returned, so it has no
// effect there. SI with Joule and Molar gives "J/kmol-K"; SI with any other energy setting and a
// mass basis gives "kJ/kg-K".
std::string SpecHeatUnits() {
  const bool molar = UnitSettings.Specific == Molar;
  if (English()) return molar ? "Btu/lbmol-R" : "Btu/lbm-R";
  const std::string energy = UnitSettings.EUnits == Joule ? "J" : "kJ";
  return energy + (molar ? "/kmol-K" : "/kg-K");
}

// The one setting baratm means atm in the English system and bar in SI, so the unit system has to
// be tested first.
std::string FugacityUnits() {
  if (English()) return UnitSettings.PUnits == baratm ? "atm" : "psia";
  switch (UnitSettings.PUnits) {
    case Pa: return "Pa";
    case MPa: return "MPa";
    case baratm: return "bar";
    default: return "kPa";
  }
}

// The units come from PropertyUnitsText, the same source the expected units of inputs are read
// from, so a result of one call fits an input of the same kind in another.
PropertyResult Kind(const char* name, std::int32_t kind, const char* text = nullptr) {
  return {name, PropertyUnitsText(kind), text ? text : name, false};
}

// An empty units text is valid here: CheckPropertyCallUnits then gives the entry a factor of 1 and
// no dimensions without calling the parser.
PropertyResult Fixed(const char* name, std::string units, const char* text = nullptr,
                     bool constant = false) {
  return {name, std::move(units), text ? text : name, constant};
}

PropertyResult StatePropertyResult(long sub) {
  switch (sub) {
    case 1: return Fixed("SpecHeat", SpecHeatUnits());
    case 2: return Fixed("Viscosity", ByUnitSystem("kg/m-s", "lb_m/ft-hr"));
    case 3: return Fixed("Conductivity", ByUnitSystem("W/m-K", "Btu/hr-ft-R"));
    case 4: return Fixed("Prandtl", ByUnitSystem("", "-"));
    case 5: return Fixed("SoundSpeed", ByUnitSystem("m/s", "ft/s"));
    case 6: return Fixed("SurfaceTension", ByUnitSystem("N/m", "lbf/ft"));
    case 7: return Fixed("VolExpCoef", ByUnitSystem("1/K", "1/R"));
    case 8: return Fixed("Cp", SpecHeatUnits(), "SpecHeat");
    case 9: return Fixed("Cv", SpecHeatUnits());
    case 10: return Fixed("Fugacity", FugacityUnits());
    case 11: return Fixed("Phase$", "");
    case 12: return Fixed("CompressibilityFactor", "");
    default: return Fixed("", "");
  }
}

PropertyResult SubstanceConstantResult(long sub) {
  switch (sub) {
    case 1: return Fixed("MolarMass", ByUnitSystem("g/gmol", "lbm/lbmol"));
    case 2: return Kind("T_crit", TemperatureKind, "T_Crit");
    case 3: return Kind("P_crit", PressureKind, "P_Crit");
    case 4: return Kind("v_crit", VolumeKind, "V_Crit");
    case 5: return Fixed("isIdealGas", "", "isIdeal");
    case 6: return Fixed("AcentricFactor", "-", "acentricfactor");
    case 7: return Kind("T_triple", TemperatureKind);
    case 8: return Fixed("Dipole", "Debye", "dipole");
    case 9: return Kind("Enthalpy_fusion", EnergyKind, "enthalpy_fusion");
    case 10: return Fixed("ek_LJ", ByUnitSystem("K", "R"));
    case 11: return Fixed("sigma_LJ", ByUnitSystem("m", "ft"));
    default: return Fixed("", "");
  }
}

PropertyResult ResultOf(std::int32_t code, long sub) {
  switch (code) {
    case TemperatureCode: return Kind("Temperature", TemperatureKind);
    case PressureCode: return Kind("Pressure", PressureKind);
    case EnthalpyCode: return Kind("Enthalpy", EnergyKind);
    // Internal energy borrows the units of the energy kind, as enthalpy does. Only
    // PropertyArgKindName tells the two apart, as kinds 3 and 4.
    case IntEnergyCode: return Kind("IntEnergy", EnergyKind);
    case EntropyCode: return Kind("Entropy", EntropyKind);
    case VolumeCode:
      return sub == DensitySubCode ? Kind("Density", DensityKind) : Kind("Volume", VolumeKind);
    case QualityCode: return Fixed("Quality", "", nullptr, true);
    case StatePropertyCode: return StatePropertyResult(sub);
    case SubstanceConstantCode: return SubstanceConstantResult(sub);
    case SaturationCode:
      return sub == 2 ? Kind("P_sat", PressureKind) : Kind("T_sat", TemperatureKind);
    case WetBulbCode: return Kind("WetBulb", TemperatureKind);
    case DewPointCode: return Kind("DewPoint", TemperatureKind, "DewPt");
    case HumRatCode: return Fixed("HumRat", "-", nullptr, true);
    case RelHumCode: return Fixed("RelHum", "-", nullptr, true);
    // FamilyOperationCode has no case of its own and ends here; its sub-code occupies a stack
    // entry but does not influence the result.
    default: return Kind("FreezingPt", TemperatureKind);
  }
}

// The name a property-indicator kind has in message 465.
std::string PropertyArgKindName(std::int32_t kind) {
  switch (kind) {
    case 1: return "temperature";
    case 2: return "pressure";
    case 3: return "enthalpy";
    case 4: return "internal energy";
    case 5: return "Entropy";
    case 6: return "volume";
    case 7: return "quality";
    case 11: return "wetbulb";
    case 12: return "dewpoint";
    case 13: return "humidity ratio";
    case 14: return "relative humidity";
    case 18: return "sound speed";
    case 102: return "composition";
    default: return "an input ";
  }
}

std::string WithoutDegreeSign(std::string units) {
  if (!units.empty() && units[0] == UnitDegreeSign) units.erase(0, 1);
  return units;
}

// The unit texts of property inputs and results, parsed once: a model's
// property calls name the same few texts line after line.  They hold while
// the units table stays as it was; a text that does not parse is not kept,
// so that it is read again with its message.
struct ParsedUnits {
  std::string Text;
  DimensionVector Dims{};
  Extended Factor = 1;
};

// The pointer leads into a static vector that may be cleared or moved by the next call, so copy
// Dims and Factor before asking for another text, as both callers do.
const ParsedUnits* ParsedPropertyUnits(const std::string& text) {
  static std::vector<ParsedUnits> parsed;
  static std::uint64_t tableChanges = 0;
  static std::size_t tableSize = 0;
  if (tableChanges != UnitsTableChanges || tableSize != UnitsTable.size()) {
    parsed.clear();
    tableChanges = UnitsTableChanges;
    tableSize = UnitsTable.size();
  }
  for (const ParsedUnits& units : parsed)
    if (units.Text == text) return &units;
  ParsedUnits units{text};
  units.Factor = ParseUnitString(text, units.Dims);
  // An error that was pending before the call would also look like a failed parse, so callers come
  // here only while ErrorState is not positive.
  if (ErrorState > 0) return nullptr;
  return &parsed.emplace_back(std::move(units));
}

// The object under the cursor when it is one of this code, else the first
// of this code in the equation's list; nullptr when none.
PropertyObject* MatchPropertyObject(const UnitCheckRun& run, std::int32_t code) {
  if (!run.PropertyCursor) return nullptr;
  if (run.PropertyCursor->FuncCode == code) return run.PropertyCursor;
  // The search starts at the head of the list, not at the cursor, so it can return an object the
  // cursor has already passed.
  for (PropertyObject* obj = run.Equation ? run.Equation->FirstPropFunc.get() : nullptr; obj;
       obj = obj->Next)
    if (obj->FuncCode == code) return obj;
  return nullptr;
}

}  // namespace

// SetError must come first because the message text is formatted from the parameters it stores.
// ErrorState is overwritten afterwards, so that the finished text is taken instead of being
// formatted again.
void ReportArgumentUnits(const UnitCheckRun& run, const std::string& function,
                         const std::string& kindName, const std::string& expected,
                         const std::string& actual) {
  SetError(MsgInputUnits, function, kindName, UnitTextOrDim(expected), UnitTextOrDim(actual));
  ErrorMessageText = GetMessageText(MsgInputUnits);
  ErrorState = ErrPreparedText;
  ErrorHelpContext = run.HelpContext;
}

void CheckPropertyArgumentUnits(UnitCheckRun& run, const std::string& function,
                                const PropertyObject& obj) {
  const int n = std::clamp(obj.NInputs, 0, 3);
  --run.StackTop;  // the substance
  for (int i = 1; i <= n && ErrorState <= 0; ++i) {
    // The last input lies on top, so the indicators are read backwards: with two inputs, the first
    // pass takes Indicator[1] and the second Indicator[0].
    const std::int32_t kind = obj.Indicator[n - i];
    std::string expected = PropertyUnitsText(kind);
    if (kind == TemperatureKind) {
      expected = WithoutDegreeSign(expected);
      // The call uses up this temperature, so scale letters noted earlier must not remain to be
      // compared with a later operand.
      run.RelativeTempLetter = 0;
      run.AbsoluteTempLetter = 0;
    }
    const UnitStackEntry& input = run.Right();
    const std::string actual = WithoutDegreeSign(input.Units);
    DimensionVector expectedDims{};
    Extended expectedFactor = 1;
    if (!expected.empty()) {
      const ParsedUnits* parsed = ParsedPropertyUnits(expected);
      if (parsed == nullptr || ErrorState > 0) return;
      expectedDims = parsed->Dims;
      expectedFactor = parsed->Factor;
    }
    bool wrong;
    if (actual.empty()) {
      wrong = false;  // a number without units is taken in the expected units
    } else if (SameDimensions(expectedDims, input.Dims)) {
      // A degree C and a K are the same size, so their factors cannot tell them apart and the
      // scale is compared as text, ignoring case. Other kinds compare factors: kPa given where MPa
      // is expected is off by a factor of 1000 and fails the relative limit of 1E-5.
      wrong = kind == TemperatureKind ? UpperCase(actual) != UpperCase(expected)
                                      : std::fabs(input.Factor / expectedFactor - 1) > 1E-5L;
    } else {
      wrong = true;
    }
    if (wrong) ReportArgumentUnits(run, function, PropertyArgKindName(kind), expected, actual);
    --run.StackTop;
  }
  // The loop has popped one slot more than the result needs. With two inputs and the substance on
  // top at slot 3, the top goes 2, 1, 0 and returns to 1, the slot of the first input.
  ++run.StackTop;
}

UnitCheckStep CheckPropertyCallUnits(UnitCheckRun& run, std::int32_t code) {
  PropertyObject* obj = MatchPropertyObject(run, code);
  if (!obj) return UnitCheckStep::Next;  // nothing to match: the call is passed over
  PropertyObject* const cursor = run.PropertyCursor;
  const bool withSub = HasSubCode(code);
  const int inputs = code == SubstanceConstantCode ? 0 : std::clamp(obj->NInputs, 0, 3);
  // A density call with two inputs needs four entries: the sub-code, both inputs and the
  // substance.
  if (!HasUnitEntries(run, 1 + inputs + (withSub ? 1 : 0))) return UnitCheckStep::EndLoop;
  // FromTop counts from the present top, so the sub-code has to be read before anything is popped.
  const long sub = withSub ? std::lround(run.FromTop(inputs + 1).Value) : 0;
  PropertyResult result = ResultOf(code, sub);
  if (code == SubstanceConstantCode) {
    --run.StackTop;  // the substance: the sub-code entry takes the result
  } else {
    CheckPropertyArgumentUnits(run, result.Name, *obj);
    if (withSub && ErrorState <= 0) --run.StackTop;
  }
  // The cursor moves on by one object even when the inputs gave a finding or the match came from
  // elsewhere in the list. Past the last object it is null, and further calls find no match.
  run.PropertyCursor = cursor->Next;
  if (ErrorState > 0) return UnitCheckStep::Next;

  UnitStackEntry& entry = run.Right();
  entry.Units = std::move(result.Units);
  entry.Text = std::move(result.Text);
  entry.IsConstant = result.IsConstant;
  if (code != SubstanceConstantCode) entry.Value = 1;
  if (entry.Units.empty()) {
    entry.Factor = 1;
    entry.Dims = {};
  } else if (const ParsedUnits* parsed = ParsedPropertyUnits(entry.Units)) {
    entry.Factor = parsed->Factor;
    entry.Dims = parsed->Dims;
  } else {
    return UnitCheckStep::Next;
  }
  // Only the whole texts "C" and "F" count as relative scales; any other text, such as "K" or "R",
  // leaves its first letter as the absolute scale.
  if ((code == TemperatureCode || code == FamilyOperationCode) && !entry.Units.empty()) {
    if (entry.Units == "C" || entry.Units == "F")
      run.RelativeTempLetter = entry.Units[0];
    else
      run.AbsoluteTempLetter = entry.Units[0];
  }
  return UnitCheckStep::Next;
}

}  // namespace zol
