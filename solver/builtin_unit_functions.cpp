// The unit functions that share the sub-coded calls: UNITSOF$, UNITSYSTEM$
// and CONVERTTEMP.
#include <cmath>
#include <string>
#include <utility>

#include "core/model.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "solver/builtin_families.h"
#include "solver/evaluator_helpers.h"

namespace zol {

namespace {

// UNITSOF$: the units of the variable (block equations) or the routine's
// parameter (routine statements) whose number the compiler passed.
std::string UnitsOfNumber(const EvaluationFrame& f, Extended number) {
  const long n = std::lround(number);
  if (f.Routine > 0) {
    const UserFunctionRec* routine = UserFunctions[f.Routine];
    if (routine && n >= 0 && n < static_cast<long>(routine->LocalIndex.size()) &&
        routine->LocalIndex[n]) {
      return routine->LocalIndex[n]->Units;
    }
    return "";
  }
  if (CurrentBlock && n >= 1 && n <= CurrentBlock->NVars &&
      n < static_cast<long>(CurrentBlock->Variable.size()) && CurrentBlock->Variable[n]) {
    return CurrentBlock->Variable[n]->Units;
  }
  return "";
}

// UNITSYSTEM$: the units of the quantity whose name begins the text.
std::string UnitSystemText(std::string quantity) {
  TrimShortString(quantity, 255);
  quantity = UpperCase(quantity);
  static constexpr std::pair<const char*, int> kQuantities[] = {
      {"TEMP", 1}, {"PRES", 2}, {"ENERGY", 3}, {"ENTROPY", 5},
      {"VOL", 6},  {"VISC", 9}, {"COND", 10},  {"TRIG", 19}};
  for (const auto& [start, kind] : kQuantities) {
    if (quantity.rfind(start, 0) == 0) return PropertyUnitsText(kind);
  }
  if (quantity.rfind("MASS", 0) == 0) {
    const bool molar = UnitSettings.Specific == Molar;
    if (UnitSettings.Units == SI) return molar ? "kmol" : "kg";
    return molar ? "lbmol" : "lb_m";
  }
  return "";
}

constexpr BuiltinEvaluatorRow kUnitFunctionRows[] = {
    {"UNITSOF$", [](BuiltinCall& c) { c.Result(1, InternedText(UnitsOfNumber(c.f, c.Arg(0)))); }},
    {"UNITSYSTEM$",
     [](BuiltinCall& c) { c.Result(1, InternedText(UnitSystemText(TextArgument(c.Arg(0))))); }},
    {"CONVERTTEMP",
     [](BuiltinCall& c) { c.Result(3, ConvertTemperature(c.Arg(2), c.Arg(1), c.Arg(0))); }},
};

}  // namespace

void RegisterUnitFunctions() { RegisterBuiltinEvaluators(kUnitFunctionRows); }

}  // namespace zol
