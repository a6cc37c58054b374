#include "units/operand_unit_checks.h"

#include <algorithm>
#include <cmath>

#include "core/builtin_codes.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "core/windows/equations_window.h"
#include "units/unit_algebra.h"

namespace zol {

namespace {

constexpr size_t MaxUnitsLength = 30;

bool DiffersRelatively(Extended a, Extended b, Extended tolerance) {
  if (b == 0) return a != 0;
  return std::fabs(a / b - 1) > tolerance;
}

void PrepareMessage(const UnitCheckRun& run, int number) {
  ErrorMessageText = GetMessageText(number);
  ErrorState = ErrPreparedText;
  ErrorHelpContext = run.HelpContext;
}

// "y [m]" as a message shows an operand.
std::string OperandArgument(const UnitStackEntry& entry) {
  return entry.Text + " [" + UnitTextOrDim(entry.Units) + "]";
}

void SetOperandArguments(const UnitStackEntry& left, const UnitStackEntry& right) {
  SetErrorArg(1, SpaceAroundStars(RemoveInnerParentheses(OperandArgument(left))));
  SetErrorArg(2, SpaceAroundStars(RemoveInnerParentheses(OperandArgument(right))));
}

// The first dimension where the two operands differ; -1 when none.  Angles
// differ only where one side has none and the factors differ: radians meet
// plain numbers freely, degrees do not.
int FirstDifferingDimension(const UnitStackEntry& left, const UnitStackEntry& right) {
  for (int d = 0; d < DimensionCount; ++d) {
    if (std::fabs(left.Dims[d] - right.Dims[d]) <= 1E-4L) continue;
    if (d == AngleDimension) {
      const bool oneWithout = left.Dims[d] == 0 || right.Dims[d] == 0;
      if (!oneWithout || !DiffersRelatively(left.Factor, right.Factor, 1E-5L)) continue;
    }
    return d;
  }
  return -1;
}

// A mismatch that is no finding: the right operand is taken as in the left
// one's units.
void Excuse(UnitStackEntry& left, UnitStackEntry& right) {
  ErrorState = 0;
  ErrorMessageText.clear();
  right.Factor = left.Factor;
}

void CheckDimensions(UnitCheckRun& run, int operation) {
  UnitStackEntry& left = run.Left();
  UnitStackEntry& right = run.Right();
  const std::string leftArg = OperandArgument(left);
  const std::string rightArg = OperandArgument(right);
  if (Contains(UpperCase(leftArg), "ANY") || Contains(UpperCase(rightArg), "ANY") ||
      (!left.Text.empty() && left.Text.back() == '$')) {
    Excuse(left, right);
    return;
  }
  SetOperandArguments(left, right);
  PrepareMessage(run, MsgInconsistentDimensions);
  if (ErrorArgs[1] == "0 [dim]" || ErrorArgs[2] == "0 [dim]") {
    Excuse(left, right);
    return;
  }
  if (TryAutoSetUnits(run, operation)) ErrorState = 0;
}

// Part of the factor check: with InsertConvert the line gets its convert call.
// True when the check ends here: a finding, or units set automatically.
bool CheckFactors(UnitCheckRun& run, int operation) {
  const UnitStackEntry& left = run.Left();
  const UnitStackEntry& right = run.Right();
  if (!DiffersRelatively(left.Factor, right.Factor, 1E-4L)) return false;
  SetOperandArguments(left, right);
  SetErrorArg(3, ValueToText(DecForm{Auto, 4}, left.Factor / right.Factor));
  if (run.InsertConvert && run.Equation)
    InsertConvertCall(run.Equation->LineNo, left.Text, right.Text, right.Units, left.Units);
  PrepareMessage(run, MsgUnitsDifferByFactor);
  if (TryAutoSetUnits(run, operation)) ErrorState = 0;
  return true;
}

void CheckTemperatureDifference(UnitCheckRun& run) {
  const UnitStackEntry& left = run.Left();
  const UnitStackEntry& right = run.Right();
  if (run.RelativeTempLetter == 0 || !IsPureTemperaturePair(left, right) || left.Units.size() >= 3)
    return;
  run.RelativeTempLetter = 0;
  const char leftScale = TemperatureScaleLetter(UpperCase(left.Units));
  const char rightScale = TemperatureScaleLetter(UpperCase(right.Units));
  const std::string scales = "FCRK";
  if (leftScale == rightScale || scales.find(leftScale) == std::string::npos ||
      scales.find(rightScale) == std::string::npos)
    return;
  SetErrorArg(1, left.Units);
  SetErrorArg(2, right.Units);
  PrepareMessage(run, WarnMixedTemperatureScales);
}

bool IsVariableNameCharacter(char c) {
  return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '#' ||
         static_cast<unsigned char>(c) > 127;
}

// Position of name in line standing as a whole name (compared upper-cased).
size_t FindWholeName(const std::string& line, const std::string& name) {
  if (name.empty()) return std::string::npos;
  const std::string upperLine = UpperCase(line);
  const std::string upperName = UpperCase(name);
  for (size_t p = upperLine.find(upperName); p != std::string::npos;
       p = upperLine.find(upperName, p + 1)) {
    const size_t end = p + upperName.size();
    const bool startsName = p == 0 || !IsVariableNameCharacter(line[p - 1]);
    const bool endsName = end >= line.size() || !IsVariableNameCharacter(line[end]);
    if (startsName && endsName) return p;
  }
  return std::string::npos;
}

// Whether the record takes proposed units: it has none of the user's own.
template <class Record>
bool TakesUnits(const Record& record) {
  return record.Units.empty() || record.AutoSetUnits;
}

// Writes the units into the variable when it has none of the user's own.
template <class Record>
bool GiveUnits(Record& record, const std::string& units) {
  if (!TakesUnits(record)) return false;
  record.Units = units.substr(0, MaxUnitsLength);
  record.AutoSetUnits = true;
  return true;
}

// The operand without units, when exactly one of the two has units other
// than "dim" (which every power of a plain number carries, and which always
// simplifies to "-").
bool OperandWithoutUnits(UnitCheckRun& run, std::string& name) {
  const UnitStackEntry& left = run.Left();
  const UnitStackEntry& right = run.Right();
  if (left.Units.empty() == right.Units.empty()) return false;
  const UnitStackEntry& withUnits = left.Units.empty() ? right : left;
  if (UpperCase(withUnits.Units) == "DIM") return false;
  name = left.Units.empty() ? left.Text : right.Text;
  return true;
}

// The units the operand with units proposes for the other; false when they
// simplify to nothing.  Simplifying costs most of a proposal, so it comes
// after the record to receive them is found.
bool ProposedUnits(UnitCheckRun& run, std::string& units) {
  const UnitStackEntry& withUnits = run.Left().Units.empty() ? run.Right() : run.Left();
  units = SimplifyUnitString(withUnits.Units);
  return !units.empty() && units != "-";
}

}  // namespace

void CheckOperandUnits(UnitCheckRun& run, int operation) {
  if (run.StackTop < 2) {
    ErrorState = ErrStack;
    return;
  }
  if (FirstDifferingDimension(run.Left(), run.Right()) >= 0) {
    CheckDimensions(run, operation);
    return;
  }
  if (IsDimensionless(run.Left().Dims)) TryAutoSetUnits(run, operation);
  if (CheckFactors(run, operation)) return;
  if (operation == UnitOpMinus) CheckTemperatureDifference(run);
  if (operation == UnitOpEquals && run.RelativeTempLetter != 0 && run.AbsoluteTempLetter != 0 &&
      !run.ConvertTempSeen) {
    SetErrorArg(1, std::string(1, run.RelativeTempLetter));
    SetErrorArg(2, std::string(1, run.AbsoluteTempLetter));
    PrepareMessage(run, WarnMixedTemperatureScales);
  }
}

bool TryAutoSetUnits(UnitCheckRun& run, int operation) {
  if (!FormatInfo.DoAutoSetUnits) return false;
  if (operation != UnitOpPlus && operation != UnitOpMinus && operation != UnitOpEquals)
    return false;
  return run.RoutineNo > 0 ? AutoSetLocalVariableUnits(run) : AutoSetMainVariableUnits(run);
}

bool AutoSetMainVariableUnits(UnitCheckRun& run) {
  std::string name, units;
  if (!CurrentBlock || !OperandWithoutUnits(run, name)) return false;
  const int heldState = ErrorState;  // a block's own name is no variable here
  const std::int32_t n = FindVariable(name);
  ErrorState = heldState;
  if (n <= 0 || !TakesUnits(*CurrentBlock->Variable[n]) || !ProposedUnits(run, units)) {
    return false;
  }
  return GiveUnits(*CurrentBlock->Variable[n], units);
}

bool AutoSetLocalVariableUnits(UnitCheckRun& run) {
  std::string name, units;
  if (run.RoutineNo < 1 || run.RoutineNo > MaxUserFunctions || !UserFunctions[run.RoutineNo] ||
      !OperandWithoutUnits(run, name))
    return false;
  const int heldState = ErrorState;
  std::int32_t inUse = 0;
  Extended value = 0;
  const std::int32_t n = FindLocalVariable(name, run.RoutineNo, inUse, value);
  ErrorState = heldState;
  if (n < 0) return false;
  UserFunctionRec& routine = *UserFunctions[run.RoutineNo];
  if (n >= static_cast<std::int32_t>(routine.LocalIndex.size()))
    BuildFunctionVarIndex(run.RoutineNo);
  if (n >= static_cast<std::int32_t>(routine.LocalIndex.size()) || !routine.LocalIndex[n])
    return false;
  if (!TakesUnits(*routine.LocalIndex[n]) || !ProposedUnits(run, units)) return false;
  return GiveUnits(*routine.LocalIndex[n], units);
}

bool IsPureTemperaturePair(const UnitStackEntry& left, const UnitStackEntry& right) {
  if (left.Dims != right.Dims) return false;
  for (int d = 0; d < DimensionCount; ++d)
    if (d != TemperatureDimension && left.Dims[d] != 0) return false;
  return left.Dims[TemperatureDimension] != 0;
}

void InsertConvertCall(std::int32_t lineNo, const std::string& leftText,
                       const std::string& rightText, const std::string& rightUnits,
                       const std::string& leftUnits) {
  if (lineNo < 1) return;
  EquationsEditorLines& lines = EquationsLines();
  std::string line = lines.Line(lineNo - 1);
  const std::string separator(1, ArgSeparator);
  auto replace = [&](const std::string& text, const std::string& from, const std::string& to) {
    const size_t p = FindWholeName(line, text);
    if (p == std::string::npos) return false;
    line.replace(p, text.size(), "(" + text + ")*convert(" + from + separator + to + ")");
    return true;
  };
  if (replace(rightText, rightUnits, leftUnits) || replace(leftText, leftUnits, rightUnits))
    lines.SetLine(lineNo - 1, line);
}

std::string FormatArgumentUnitsMessage(const std::string& function, const std::string& expected,
                                       const std::string& actual, const std::string& ordinal) {
  SetErrorArg(1, function);
  SetErrorArg(2, UnitTextOrDim(expected));
  SetErrorArg(3, UnitTextOrDim(actual));
  SetErrorArg(4, ordinal);
  return GetMessageText(MsgArgumentUnits);
}

bool UnitFactorsAgree(int dimension, Extended factor, Extended reference) {
  return dimension == AngleDimension && reference != 0 &&
         std::fabs(factor / reference - 1) <= 1E-5L;
}

std::string AppendToFirstArg(const std::string& text) {
  SetErrorArg(1, ErrorArgs[1] + text);
  return GetMessageText(ErrorState);
}

int CountUnitSensitiveCalls(const EquationRec& eqn) {
  int count = 0;
  const std::int32_t n = std::min<std::int32_t>(eqn.NPols, eqn.PolArray.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t code = eqn.PolArray[i];
    if ((code >= 208 && code <= 223) || code == 241 || (code >= 243 && code <= 246) ||
        code == 252 || code == OperandNamedConstant)
      ++count;
    if (OperandHasIndex(code)) ++i;
  }
  return count;
}

int CountUnitOperands(const EquationRec& eqn, std::int32_t routineNo) {
  const std::int32_t variableCode = routineNo > 0 ? OperandRoutineValue : OperandVariable;
  int count = 0;
  const std::int32_t n = std::min<std::int32_t>(eqn.NPols, eqn.PolArray.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t code = eqn.PolArray[i];
    if (code == variableCode) ++count;
    if (OperandHasIndex(code)) ++i;
  }
  for (std::int32_t id : eqn.ConUnitsArray) {
    if (id >= 1) {
      ++count;
      break;
    }
  }
  return count;
}

bool HoldsOnlyPureNumbers(const EquationRec& eqn, std::int32_t routineNo) {
  if (routineNo != 0 || !CurrentBlock) return false;
  // Each entry of the check's stack, as far as the check's verdict goes.
  struct Entry {
    // Its units text: empty, "dim" (a power of a pure number), or anything
    // else.  Automatic units look for a variable to give units to only when
    // one side of a sum holds units other than "dim".
    enum { Empty, Dim, Other } units = Empty;
    // A power multiplies its base's dimensions by the value the check gives
    // the exponent, which makes them NaN for an exponent the check takes as
    // NaN or infinite: only a finite number written as the exponent is sure
    // to leave them 0.
    bool finiteNumber = false;
  };
  Entry stack[UnitStackSize + 1];
  int depth = 0;
  std::size_t constant = 0;
  const std::int32_t n = std::min<std::int32_t>(eqn.NPols, eqn.PolArray.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t code = eqn.PolArray[i];
    if (code == OperandConstant || code == OperandVariable) {
      if (depth == UnitStackSize) return false;
      Entry& pushed = stack[++depth];
      pushed = {};
      if (code == OperandConstant) {
        if (constant >= eqn.ConArray.size()) return false;
        if (constant < eqn.ConUnitsArray.size() && eqn.ConUnitsArray[constant] != 0) return false;
        pushed.finiteNumber = std::isfinite(eqn.ConArray[constant++]);
      } else {
        if (++i >= n) return false;
        const std::int32_t varNo = eqn.PolArray[i];
        if (varNo < 1 || varNo >= static_cast<std::int32_t>(CurrentBlock->Variable.size()))
          return false;
        const VariableRec* var = CurrentBlock->Variable[varNo];
        if (!var || var->isStringVar || var->DisplayF.Style == TimeForm || !var->Units.empty())
          return false;
      }
    } else if (code >= UnitOpPlus && code <= 11 && code != 10) {  // + - = * / ^
      if (depth < 2) return false;
      const Entry right = stack[depth--];
      Entry& left = stack[depth];
      if (code == 11 && !right.finiteNumber) return false;
      left.finiteNumber = false;
      if (code <= UnitOpEquals) {
        if (left.units == Entry::Other || right.units == Entry::Other) return false;
      } else if (code == 8) {
        if (left.units == Entry::Empty)
          left.units = right.units;
        else if (right.units != Entry::Empty)
          left.units = Entry::Other;
      } else if (code == 9) {
        if (right.units != Entry::Empty) left.units = Entry::Other;
      } else {
        left.units = left.units == Entry::Empty ? Entry::Dim : Entry::Other;
      }
    } else if (code == 10 || code == AbsCode || code == SqrtCode) {  // the units stay
      if (depth < 1) return false;
      stack[depth].finiteNumber = false;
    } else if (code >= ExpCode && code <= LnCode) {  // a pure number of a pure number
      if (depth < 1) return false;
      stack[depth] = {};
    } else if (code < 0 || !PassesOver(code)) {
      return false;  // anything else is checked in full
    }
  }
  return depth == 1;
}

}  // namespace zol
