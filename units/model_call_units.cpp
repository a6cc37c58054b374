// The units of the built-in calls that look into the model: the unit texts
// of CONVERT and CONVERTTEMP, the integration variable of INTEGRAL, the
// Integral table of INTEGRALVALUE and the element ARRAYELMT names.
#include <cmath>
#include <string>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/windows/integral_table_window.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "units/builtin_call_units.h"
#include "units/unit_algebra.h"
#include "units/unit_conversion.h"
#include "units/unit_strings.h"

namespace zol {

namespace {

// The compiler marks the string ids of CONVERT and CONVERTTEMP arguments
// with this offset.
constexpr Extended UnitTextIdOffset = 216006;
constexpr std::int32_t CommonVariableMask = 0x3FFFFFFF;

bool IsMarkedUnitText(Extended value) { return value > UnitTextIdOffset; }

std::string UnitArgumentText(Extended value) {
  return StringOfValue(IsMarkedUnitText(value) ? value - UnitTextIdOffset : value);
}

bool IsScaleLetter(const std::string& upper) {
  return upper.size() == 1 && std::string("FCRK").find(upper[0]) != std::string::npos;
}

bool IsRelativeScaleLetter(char c) { return c == 'F' || c == 'C'; }

// A conversion between two temperature scales converts a difference: worth
// a warning unless it multiplies a quantity per degree (kJ/kg-C).
bool ConvertsTemperatureLevel(const std::string& from, const std::string& to,
                              const UnitStackEntry* multiplied) {
  const std::string f = UpperCase(from), t = UpperCase(to);
  if (!IsScaleLetter(f) || !IsScaleLetter(t) || f == t) return false;
  if (!IsRelativeScaleLetter(f[0]) && !IsRelativeScaleLetter(t[0])) return false;
  if (!multiplied) return true;
  const std::string units = UpperCase(multiplied->Units);
  return !Contains(units, "-F") && !Contains(units, "-C");
}

// A leading blank run and degree sign dropped, upper-cased: how CONVERTTEMP
// compares the scale it converts from with the value's units.
std::string ScaleOfTemperature(const std::string& units) {
  std::string text = units.substr(std::min(units.find_first_not_of(' '), units.size()));
  if (!text.empty() && text[0] == '\xB0') text.erase(0, 1);
  return UpperCase(text);
}

const IntegralTerm* FindIntegralTerm(const EquationRec* eqn, long marker) {
  for (const IntegralTerm* term = eqn ? eqn->FirstIntegral : nullptr; term; term = term->Next)
    if (term->TermNo == marker) return term;
  return nullptr;
}

bool IsIntegralMarker(Extended value) {
  return value > FirstIntegralTermNo - 1 && value <= FirstIntegralTermNo + 8;
}

const VariableRec* BlockVariable(const BlockRec* block, long n) {
  if (!block || n < 1 || n >= static_cast<long>(block->Variable.size())) return nullptr;
  return block->Variable[n];
}

// The local of a routine by its upper-case name: its hash slot, else its list.
ParRec* FindLocal(std::int32_t routineNo, const std::string& name) {
  if (routineNo < 1 || routineNo > MaxUserFunctions || !UserFunctions[routineNo]) return nullptr;
  UserFunctionRec& routine = *UserFunctions[routineNo];
  const std::int32_t slot = LocalNameHashSlot(name, routineNo);
  if (slot > 0 && slot < static_cast<std::int32_t>(routine.LocalHash.size()) &&
      routine.LocalHash[slot])
    return routine.LocalHash[slot];
  for (ParRec* par = routine.FirstParHndl.Head(); par; par = par->next)
    if (par->UCName == name) return par;
  return nullptr;
}

// "X[3,1]": the array's name and the index values, upper-cased.
std::string ArrayElementName(UnitCheckRun& run, int count) {
  std::string name = UnitArgumentText(run.FromTop(count).Value) + "[";
  for (int k = count - 1; k >= 1; --k) {
    name += std::to_string(std::llround(run.FromTop(k).Value));
    name += k > 1 ? std::string(1, ArgSeparator) : "]";
  }
  return UpperCase(name);
}

}  // namespace

bool ReadEntryUnits(UnitStackEntry& entry) {
  entry.Factor = 1;
  entry.Dims = {};
  if (entry.Units.empty()) return true;
  entry.Factor = ParseUnitString(entry.Units, entry.Dims);
  return ErrorState <= 0;
}

void SetNumericVariableFields(UnitStackEntry& entry, const VariableRec& var,
                              std::int32_t routineNo) {
  entry.Text = var.Name;
  if (var.DisplayF.Style == TimeForm) {
    entry.Units = "hr";
    entry.Value = var.Value;
  } else {
    entry.Units = NumericUnitsText(var.Units, routineNo);
    entry.Value = var.InUse == -1 ? var.Value : var.Guess;
  }
}

// CONVERT: the factor the compiler worked out, then the two unit texts.
UnitCheckStep CheckConvertUnits(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 3)) return UnitCheckStep::EndLoop;
  const std::string from = UnitArgumentText(run.FromTop(1).Value);
  const std::string to = UnitArgumentText(run.Right().Value);
  run.StackTop -= 2;
  UnitStackEntry& result = run.Right();
  result.Units = ShortUnitText(ParenthesizeProduct(to) + "/" + ParenthesizeProduct(from));
  Extended factor = 1;
  std::string display;
  UnitConversionFactor(from, to, factor, display);
  if (ErrorState <= 0 &&
      ConvertsTemperatureLevel(from, to, run.StackTop > 1 ? &run.FromTop(1) : nullptr)) {
    ErrorState = WarnConvertTemperatureDifference;
    ErrorMessageText = GetMessageText(WarnConvertTemperatureDifference);
  }
  if (ErrorState > 0) {
    // A conversion that failed shows why.
    if (ErrorState != WarnConvertTemperatureDifference)
      ErrorMessageText = GetMessageText(ErrorState);
    ErrorState = ErrUnexpectedEvaluation;
    SetErrorArg(1, display);
    return UnitCheckStep::EndAtOnce;
  }
  result.Text = ShortUnitText(display);
  if (factor != 0) {
    result.Factor /= factor;
    result.Value /= factor;
  }
  result.Dims = {};
  result.IsConstant = false;
  return UnitCheckStep::Next;
}

// CONVERTTEMP: sub-code, the scale converted from, the scale converted to,
// the temperature.
UnitCheckStep CheckConvertTempUnits(UnitCheckRun& run) {
  UnitStackEntry& result = run.FromTop(3);
  UnitStackEntry& from = run.FromTop(2);
  const UnitStackEntry& to = run.FromTop(1);
  const UnitStackEntry& value = run.Right();
  result.Value = 1;
  result.Factor = 1;
  result.Text.clear();
  if (IsMarkedUnitText(from.Value)) {
    from.Units = UnitArgumentText(from.Value);
    from.IsConstant = false;
  }
  if (IsMarkedUnitText(to.Value)) {
    result.Units = UnitArgumentText(to.Value);
    result.Text = "ConvertTemp";
    result.IsConstant = false;
    run.ConvertTempSeen = true;
  } else {
    const std::string scale = UpperCase(StringVariableUnits(to.Text, run.RoutineNo));
    result.Units = IsScaleLetter(scale) ? scale : "";
  }
  // A temperature, in the scale named when one is.
  if (!ReadEntryUnits(result)) return UnitCheckStep::EndAtOnce;
  if (result.Units.empty()) result.Dims[TemperatureDimension] = 1;
  const std::string fromUnits = from.Units, valueUnits = value.Units;
  run.StackTop -= 3;
  if (ScaleOfTemperature(fromUnits) != ScaleOfTemperature(valueUnits)) {
    SetError(MsgInputUnits, "ConvertTemp", "temperature", UnitTextOrDim(fromUnits),
             UnitTextOrDim(valueUnits));
    ErrorMessageText = GetMessageText(MsgInputUnits);
    ErrorState = ErrPreparedText;
    ErrorHelpContext = run.HelpContext;
  }
  return UnitCheckStep::Next;
}

// INTEGRAL: sub-code, integrand, the variable's number, the term's marker,
// and in the limits form the two limits and the step.
UnitCheckStep CheckIntegralUnits(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 1)) return UnitCheckStep::EndLoop;
  Extended marker = run.Right().Value;
  if (!IsIntegralMarker(marker)) marker = run.StackTop > 3 ? run.FromTop(3).Value : 0;
  const IntegralTerm* term = FindIntegralTerm(run.Equation, std::lround(marker));
  if (!IsIntegralMarker(marker) || !term) {
    ErrorState = ErrIntegralNesting;
    return UnitCheckStep::EndAtOnce;
  }
  const int removed = term->TableForm ? 3 : 6;
  if (!HasUnitEntries(run, removed + 1)) return UnitCheckStep::EndLoop;
  run.StackTop -= removed;
  UnitStackEntry& result = run.Right();
  const UnitStackEntry& integrand = run.Stack[run.StackTop + 1];
  const VariableRec* var =
      BlockVariable(CurrentBlock, std::lround(run.Stack[run.StackTop + 2].Value));
  if (!var) return UnitCheckStep::EndAtOnce;
  UnitStackEntry variable;
  SetNumericVariableFields(variable, *var, 0);
  if (!ReadEntryUnits(variable)) return UnitCheckStep::EndAtOnce;
  const std::string l = ParenthesizeProduct(integrand.Units);
  const std::string r = ParenthesizeProduct(variable.Units);
  result.Units = ShortUnitText(!l.empty() && !r.empty() ? l + "*" + r : l.empty() ? r : l);
  result.Factor = variable.Factor * integrand.Factor;
  result.Value *= integrand.Value;
  result.Dims = variable.Dims;
  AddDimensions(result.Dims, integrand.Dims, 1);
  result.Text = ShortUnitText("Integral(" + ParenthesizeSum(integrand.Text) + "," +
                              ParenthesizeSum(variable.Text) + ")");
  result.IsConstant = false;
  return UnitCheckStep::Next;
}

// INTEGRALVALUE: sub-code, the integration variable's value, the number of
// the variable whose Integral table column is read.
UnitCheckStep CheckIntegralValueUnits(UnitCheckRun& run) {
  const long n = std::lround(run.Right().Value);
  const VariableRec* var = BlockVariable(MainBlock, n);
  if (!var || WindowOf<IntegralTableWindow>().VariableColumn(static_cast<std::int32_t>(n)) <= 0)
    return UnitCheckStep::EndAtOnce;
  run.StackTop -= 2;
  UnitStackEntry& result = run.Right();
  SetNumericVariableFields(result, *var, 0);
  ReadEntryUnits(result);
  return UnitCheckStep::Next;
}

// ARRAYELMT: sub-code, the array's name, the index values, their count plus
// one.
UnitCheckStep CheckArrayElementUnits(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 1)) return UnitCheckStep::EndLoop;
  const long count = std::lround(run.Right().Value);
  if (count < 2) return UnitCheckStep::EndAtOnce;
  if (count > UnitStackSize || !HasUnitEntries(run, static_cast<int>(count) + 2))
    return UnitCheckStep::EndLoop;
  const int n = static_cast<int>(count);
  if (std::lround(run.FromTop(n + 1).Value) != 1) return UnitCheckStep::Next;
  const std::string name = ArrayElementName(run, n);
  run.StackTop -= n + 1;
  UnitStackEntry& result = run.Right();
  result.IsConstant = false;
  if (run.RoutineNo == 0) {
    const int heldState = ErrorState;
    const std::int32_t v = FindVariable(name);
    ErrorState = heldState;
    const VariableRec* var = BlockVariable(CurrentBlock, v);
    if (!var) {
      SetError(ErrNotDefined, name);
      return UnitCheckStep::EndAtOnce;
    }
    result.Text = var->Name;
    result.Value = var->Value;
    result.Units = var->Units;
  } else {
    ParRec* par = FindLocal(run.RoutineNo, name);
    if (!par) return UnitCheckStep::EndAtOnce;
    const VariableRec* main =
        par->ParVarNo < 0 ? BlockVariable(MainBlock, -par->ParVarNo & CommonVariableMask) : nullptr;
    result.Text = main ? main->Name : par->Name;
    result.Value = main ? main->Value : par->Value;
    result.Units = main ? main->Units : par->Units;
    if (run.Equation && !run.Equation->FirstDParHndl) run.Equation->FirstDParHndl = par;
  }
  ReadEntryUnits(result);
  return UnitCheckStep::Next;
}

}  // namespace zol
