/*
 * Replays an equation's stored code on a stack of units to judge whether its units agree.
 * CheckEquationUnits lets through equations with nothing to compare, then UnitChecker::Run takes
 * PolArray element by element: negative elements stand for operands, the others for operators and
 * calls that work on the entries on top. Each step answers whether to go on, stop or give no
 * verdict, while problems travel through the global ErrorState, which also ends the loop.
 * RecordEquationUnits clears that state beforehand, keeps the outcome in UnitsOK and returns the
 * message text.
 */
#include "units/equation_unit_check.h"

#include <cmath>

#include "core/error_state.h"
#include "core/equation_fonts.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "units/builtin_call_units.h"
#include "units/named_constant_units.h"
#include "units/operand_unit_checks.h"
#include "units/unit_algebra.h"
#include "units/unit_stack.h"
#include "units/unit_strings.h"

namespace zol {

namespace {

// Length of the note that names a variable with unreadable units. Its lead-in " appearing in
// variable " takes 23 characters, which leaves 30 for the name.
constexpr size_t MaxVariableNote = 53;
constexpr int HelpIfComparison = 150;

// Codes after which the equation is never reported: ERROR and WARNING,
// INTERPOLATE2D and the calls of external functions.
bool EndsUnreported(std::int32_t code) {
  // The loop reaches these codes with no error pending, and EndAtOnce skips the final stack test,
  // so the verdict is 0.
  return code == 198 || code == 242 || code == 254 || code == 255;
}

using Step = UnitCheckStep;

std::string ShortText(std::string text) { return ShortUnitText(std::move(text)); }

// Units cut to three upper-case characters, a leading degree sign dropped:
// how "-" and "/" recognise a relative temperature scale.
std::string ScaleText(const std::string& units) {
  // Three characters are enough to tell a bare scale from a compound unit: "C" stays "C", while
  // "C/W" stays "C/W" and does not match. After a degree sign a single letter is kept.
  std::string text = UpperCase(units.substr(0, 3));
  if (text.size() > 1 && text[0] == UnitDegreeSign) text = text.substr(1, 1);
  return text;
}

bool IsRelativeScale(const std::string& scale) { return scale == "C" || scale == "F"; }

// "left op right" built in the left operand's own text, as a product or a
// quotient shows its factors: a factor holding a sum goes in parentheses.
void JoinFactorTexts(std::string& left, char op, const std::string& right) {
  // Without the parentheses the shown text would change its meaning: a+b times c must read
  // (a+b)*c, not a+b*c.
  if (HoldsSumSign(left)) {
    left.insert(left.begin(), '(');
    left += ')';
  }
  left += op;
  if (HoldsSumSign(right)) {
    left += '(';
    left += right;
    left += ')';
  } else {
    left += right;
  }
  CutUnitText(left);
}

// One object serves one replay. pos_, conPos_ and strPos_ move forward through PolArray, ConArray
// and StrArray side by side, so a constant or string element must take its entry at the moment it
// is met, or later ones would pair with the wrong data.
class UnitChecker {
 public:
  UnitChecker(EquationRec& eqn, std::int32_t helpContext, std::int32_t routineNo,
              bool insertConvert)
      : eqn_(eqn) {
    run_.Equation = &eqn;
    run_.HelpContext = helpContext;
    run_.RoutineNo = routineNo;
    run_.InsertConvert = insertConvert;
    run_.PropertyCursor = eqn.FirstPropFunc;
  }

  // Runs the loop and the final test; false when not checked.
  bool Run() {
    // The smaller of the two lengths bounds the loop, so a count beyond the array cannot lead to a
    // read past its end.
    const std::int32_t n = std::min<std::int32_t>(eqn_.NPols, eqn_.PolArray.size());
    while (pos_ < n && ErrorState <= 0 && !run_.StringEquation) {
      const std::int32_t element = eqn_.PolArray[pos_++];
      const Step step = element < 0 ? DoOperand(element) : DoCode(element);
      if (step == Step::NotChecked) return false;
      if (step == Step::EndAtOnce) return true;
      if (step == Step::EndLoop) break;
    }
    // Operators fold two entries into one, so a complete equation ends at height 1: a=b pushes two
    // and "=" leaves one. Another height is reported as a syntax error, unless an earlier problem
    // already holds ErrorState. EndLoop comes through here; EndAtOnce and NotChecked do not.
    if (run_.StackTop != 1 && ErrorState <= 0) ErrorState = ErrSyntaxOrUnknownFunction;
    return true;
  }

 private:
  EquationRec& eqn_;
  UnitCheckRun run_;
  std::int32_t pos_ = 0;
  size_t conPos_ = 0;
  size_t strPos_ = 0;

  std::int32_t NextIndex() {
    // Past the end of the code the index reads as 0, which PushBlockVariable rejects because its
    // variables count from 1.
    return pos_ < static_cast<std::int32_t>(eqn_.PolArray.size()) ? eqn_.PolArray[pos_++] : 0;
  }

  // The next free entry, reset; nullptr when the stack is full (267).
  UnitStackEntry* Push() {
    UnitStackEntry* entry = run_.NextEntry();
    if (!entry) {
      ErrorState = ErrValueStackFull;
      return nullptr;
    }
    // Operators drop entries by lowering StackTop alone, so a slot taken again may still hold an
    // old operand's units and value.
    entry->Clear();
    return entry;
  }

  // Factor and dimensions of the entry's units; false with the parser's
  // message in ErrorState when they cannot be read.
  static bool ReadUnits(UnitStackEntry& entry) {
    // Set before the test for empty units, so an operand without units counts as dimensionless
    // with factor 1.
    entry.Factor = 1;
    entry.Dims = {};
    if (entry.Units.empty()) return true;
    entry.Factor = ParseUnitString(entry.Units, entry.Dims);
    return ErrorState <= 0;
  }

  // After a numeric constant or a variable that measures a temperature: the
  // scales it names, for the mixed-scale warning.
  void ScanTemperatureLetters(const UnitStackEntry& entry) {
    if (entry.Dims[TemperatureDimension] == 0) return;
    const std::string upper = UpperCase(entry.Units);
    if (upper == "W/K") return;
    for (size_t i = 0; i < entry.Units.size(); ++i) {
      if (run_.RelativeTempLetter != 0 && run_.AbsoluteTempLetter != 0) return;
      const char c = entry.Units[i];
      if (std::string("FCRK").find(c) == std::string::npos || !IsLoneLetter(upper, i)) continue;
      if (c == 'F' || c == 'C') {
        // F and C count when they are the whole unit or its plain reciprocal. In "kJ/kg-C" the C
        // stands for a temperature difference and says nothing about the scale of a reading, so it
        // is not recorded.
        if (entry.Units == std::string(1, c) || entry.Units == std::string("1/") + c)
          run_.RelativeTempLetter = c;
      } else {
        run_.AbsoluteTempLetter = c;
      }
    }
  }

  Step DoOperand(std::int32_t element) {
    switch (element) {
      case OperandConstant: return PushNumericConstant();
      case OperandNamedConstant: return PushNamedConstant(NextIndex());
      case OperandVariable: return PushBlockVariable(NextIndex());
      case OperandRoutineValue: return PushRoutineValue(NextIndex());
      // Nothing is pushed, but the index must still be consumed, or the loop would take it for the
      // next element of code.
      case OperandImagVariable: NextIndex(); return Step::Next;
      case OperandImaginaryUnit: {
        UnitStackEntry* entry = Push();
        if (!entry) return Step::EndAtOnce;
        entry->Text = "i";
        return Step::Next;
      }
      case OperandString: {
        UnitStackEntry* entry = Push();
        if (!entry) return Step::EndAtOnce;
        entry->Value = strPos_ < eqn_.StrArray.size() ? eqn_.StrArray[strPos_++] : 0;
        entry->IsConstant = true;
        return Step::Next;
      }
      case OperandTableRun: return PushSpecialName("TableRun#", 1);
      case OperandLoopCounter: return PushSpecialName("Loop#", 1);
      case OperandTableName: return PushSpecialName("TableName$", 1);
      case OperandPixelsPerInch: return PushSpecialName("PixelsPerInch#", ScreenPPI);
      case OperandEndOfCode: return Step::EndLoop;
      case OperandGotoLabel: return Step::EndAtOnce;
      default: return Step::Next;
    }
  }

  Step PushSpecialName(const char* text, Extended value) {
    UnitStackEntry* entry = Push();
    if (!entry) return Step::EndAtOnce;
    entry->Text = text;
    entry->Value = value;
    entry->IsConstant = true;
    return Step::Next;
  }

  Step PushNumericConstant() {
    UnitStackEntry* entry = Push();
    if (!entry) return Step::EndAtOnce;
    const size_t k = conPos_++;
    // A constant missing from the array counts as 0, and a missing units id as no units.
    entry->Value = k < eqn_.ConArray.size() ? eqn_.ConArray[k] : 0;
    const std::int32_t unitsId = k < eqn_.ConUnitsArray.size() ? eqn_.ConUnitsArray[k] : 0;
    if (unitsId >= 1) {
      entry->Units = GetPoolString(unitsId);
      // A lone hyphen marks a dimensionless constant; emptying it keeps the hyphen out of the unit
      // texts that Product and Quotient build.
      if (entry->Units == "-") entry->Units.clear();
    }
    entry->Text = ValueToText(DecForm{Auto, 4}, entry->Value);
    entry->IsConstant = true;
    if (ReadUnits(*entry)) ScanTemperatureLetters(*entry);
    return Step::Next;  // a failed parse ends the loop through ErrorState
  }

  Step PushNamedConstant(std::int32_t index) {
    UnitStackEntry* entry = Push();
    if (!entry) {  // a stack it cannot follow gives no verdict
      ErrorState = 0;
      return Step::NotChecked;
    }
    entry->Value = NamedConstantInUnits(index, entry->Units, entry->Text);
    entry->IsConstant = true;
    ReadUnits(*entry);
    return Step::Next;
  }

  // Units that cannot be read end the check with the parser's message,
  // naming the variable; a string's text that is no unit is passed over.
  Step CheckVariableUnits(UnitStackEntry& entry, bool isString) {
    if (ReadUnits(entry)) return Step::Next;
    if (isString) {
      ErrorState = 0;
      ErrorMessageText.clear();
      entry.Units.clear();
      entry.Factor = 1;
      entry.Dims = {};
      return Step::Next;
    }
    ErrorHelpContext = UnitsHelpTopic;
    ErrorMessageText =
        AppendToFirstArg((" appearing in variable " + entry.Text).substr(0, MaxVariableNote));
    return Step::EndAtOnce;
  }

  std::string NumericUnits(const std::string& units) {
    return NumericUnitsText(units, run_.RoutineNo);
  }

  Step PushBlockVariable(std::int32_t n) {
    if (!CurrentBlock || n < 1 || n >= static_cast<std::int32_t>(CurrentBlock->Variable.size()) ||
        !CurrentBlock->Variable[n]) {
      ErrorState = ErrSyntaxOrUnknownFunction;
      return Step::EndLoop;
    }
    const VariableRec& var = *CurrentBlock->Variable[n];
    UnitStackEntry* entry = Push();
    if (!entry) {  // a stack it cannot follow gives no verdict
      ErrorState = 0;
      return Step::NotChecked;
    }
    if (var.isStringVar) {
      entry->Text = var.Name;
      entry->Value = var.Value;
      // The content of a string is tried as units, so a string holding "kJ/kg" takes part with
      // those dimensions.
      entry->Units = StringOfValue(var.Value);
      // A string as the first operand stops Run after this step. The single entry on the stack
      // then satisfies the final height test.
      if (run_.StackTop == 1) run_.StringEquation = true;
      return CheckVariableUnits(*entry, true);
    }
    SetNumericVariableFields(*entry, var, run_.RoutineNo);
    const Step step = CheckVariableUnits(*entry, false);
    if (step == Step::Next) ScanTemperatureLetters(*entry);
    return step;
  }

  Step PushRoutineValue(std::int32_t k) {
    UnitStackEntry* entry = Push();
    if (!entry) return Step::EndAtOnce;
    // The sign selects the source: -7 means variable 7 of MainBlock, while other values index the
    // routine's own LocalIndex. A main variable that is not found enters as "?" without units,
    // hence dimensionless.
    if (k < 0) {  // a variable of the main program
      const std::int32_t n = -k;
      const bool known = MainBlock && n < static_cast<std::int32_t>(MainBlock->Variable.size()) &&
                         MainBlock->Variable[n];
      entry->Text = known ? MainBlock->Variable[n]->Name : "?";
      entry->Units = known ? MainBlock->Variable[n]->Units : "";
      return CheckVariableUnits(*entry, known && MainBlock->Variable[n]->isStringVar);
    }
    const UserFunctionRec* routine = run_.RoutineNo >= 1 && run_.RoutineNo <= MaxUserFunctions
                                         ? UserFunctions[run_.RoutineNo]
                                         : nullptr;
    if (!routine || k >= static_cast<std::int32_t>(routine->LocalIndex.size()) ||
        !routine->LocalIndex[k])
      return Step::EndLoop;
    const ParRec& par = *routine->LocalIndex[k];
    entry->Text = par.Name;
    entry->Value = par.Value;
    if (par.IsStringVar) {
      entry->Units = StringOfValue(par.Value);
      return CheckVariableUnits(*entry, true);
    }
    // A value shown as a time counts in hours, whatever its units text says.
    entry->Units = par.DisplayF.Style == TimeForm ? std::string("hr") : NumericUnits(par.Units);
    return CheckVariableUnits(*entry, false);
  }

  Step DoCode(std::int32_t code) {
    if (PassesOver(code)) return Step::Next;
    switch (code) {
      case UnitOpPlus:
      case UnitOpMinus:
      case UnitOpEquals: return SumOrEquation(code);
      case 8: return Product();
      case 9: return Quotient();
      case 10:
        // Negation leaves units and dimensions alone, but the value matters: in x^(-2) Power
        // multiplies the dimensions of x by this -2.
        if (run_.StackTop >= 1) run_.Right().Value = -run_.Right().Value;
        return Step::Next;
      case 11: return Power();
      case UnitOpIfComparison: return IfComparison();
      default: break;
    }
    if (EndsUnreported(code)) return Step::EndAtOnce;
    return CheckBuiltinCallUnits(run_, code);
  }

  bool HasTwoEntries() {
    if (run_.StackTop >= 2) return true;
    ErrorState = ErrSyntaxOrUnknownFunction;
    return false;
  }

  Step SumOrEquation(std::int32_t code) {
    if (!HasTwoEntries()) return Step::EndLoop;
    UnitStackEntry& left = run_.Left();
    const UnitStackEntry& right = run_.Right();
    if (code == UnitOpPlus) left.Value += right.Value;
    // "=" subtracts as well, so the entry's value becomes left minus right.
    if (code != UnitOpPlus) left.Value -= right.Value;
    // Subtracting two Celsius or Fahrenheit readings cancels the offset of the scale. The flag
    // keeps Quotient from warning about ratios of such differences.
    if (code == UnitOpMinus && IsRelativeScale(ScaleText(left.Units)))
      run_.RelativeDifferenceSeen = true;
    CheckOperandUnits(run_, code);
    if (ErrorState <= 0) {
      left.Text += code == UnitOpPlus ? '+' : code == UnitOpMinus ? '-' : '=';
      left.Text += right.Text;
      if (code == UnitOpEquals) left.Text = ParenthesizeProduct(left.Text);
      CutUnitText(left.Text);
    }
    --run_.StackTop;
    return Step::Next;
  }

  Step Product() {
    if (!HasTwoEntries()) return Step::EndLoop;
    UnitStackEntry& left = run_.Left();
    const UnitStackEntry& right = run_.Right();
    left.IsConstant = left.IsConstant && right.IsConstant;
    const std::string l = ParenthesizeProduct(left.Units);
    const std::string r = ParenthesizeProduct(right.Units);
    // When one side has no units the other's text passes through, so 3 times a length in m gives
    // "m" and not "*m".
    left.Units = ShortText(!l.empty() && !r.empty() ? l + "*" + r : l.empty() ? r : l);
    left.Factor *= right.Factor;
    left.Value *= right.Value;
    JoinFactorTexts(left.Text, '*', right.Text);
    AddDimensions(left.Dims, right.Dims, 1);
    --run_.StackTop;
    return Step::Next;
  }

  Step Quotient() {
    if (!HasTwoEntries()) return Step::EndLoop;
    UnitStackEntry& left = run_.Left();
    const UnitStackEntry& right = run_.Right();
    left.IsConstant = left.IsConstant && right.IsConstant;
    // Readings on a scale with an offset give no true ratio: 20 C over 10 C looks like 2, but
    // 293.15 K over 283.15 K is about 1.035.
    if (IsRelativeScale(ScaleText(left.Units)) && IsRelativeScale(ScaleText(right.Units)) &&
        !run_.RelativeDifferenceSeen) {
      SetErrorArg(1, left.Units);
      ErrorState = WarnTemperatureRatio;
      ErrorMessageText = GetMessageText(WarnTemperatureRatio);
    }
    // A zero divisor leaves the left number as it was, since a variable's value may still be a
    // guess and an infinite result could end up as an exponent in Power.
    if (right.Factor != 0) left.Factor /= right.Factor;
    if (right.Value != 0) left.Value /= right.Value;
    // m over s gives "(m)/(s)", and a number over s gives "1/s". The parentheses keep a compound
    // divisor such as kg-K wholly below the slash.
    if (!left.Units.empty() && !right.Units.empty())
      left.Units = ShortText("(" + left.Units + ")/(" + right.Units + ")");
    else if (!right.Units.empty())
      left.Units = ShortText("1/" + ParenthesizeProduct(right.Units));
    else
      left.Units = ParenthesizeProduct(left.Units);
    JoinFactorTexts(left.Text, '/', right.Text);
    AddDimensions(left.Dims, right.Dims, -1);
    --run_.StackTop;
    return Step::Next;
  }

  Step Power() {
    if (!HasTwoEntries()) return Step::EndLoop;
    UnitStackEntry& base = run_.Left();
    const UnitStackEntry& exponent = run_.Right();
    // "dim" is the text this method gives a base without units, so the inner power in 2^(2^3) is
    // accepted as an exponent.
    if (!exponent.Units.empty() && UpperCase(exponent.Units) != "DIM" &&
        HasDimension(exponent.Dims)) {
      SetErrorArg(1, exponent.Units);
      ErrorMessageText = GetMessageText(MsgExponentUnits);
      ErrorState = ErrPreparedText;
      ErrorHelpContext = run_.HelpContext;
      return Step::EndAtOnce;
    }
    // The exponent's value sets the dimensions of the result, so a variable exponent counts with
    // the value its entry holds during the check.
    const Extended e = exponent.Value;
    --run_.StackTop;
    // Handled apart because a zeroth power is the plain number 1, whatever units the base had.
    if (e == 0) {
      base.Units.clear();
      base.Value = 1;
      base.Factor = 1;
      base.Dims = {};
      return Step::Next;
    }
    const std::string power = ValueToText(DecForm{Auto, 4}, e);
    base.Units =
        base.Units.empty()
            ? std::string("dim")
            : ShortText(ParenthesizeProduct(base.Units) + "^" + ParenthesizeProduct(power));
    // Factor and dimensions follow the power together. With exponent 0.5, a factor of 100 becomes
    // 10 and a length exponent of 2 becomes 1.
    base.Factor = std::pow(base.Factor, e);
    base.Value = std::pow(base.Value, e);
    base.Text.insert(base.Text.begin(), '(');
    base.Text += ")^";
    base.Text += power;
    CutUnitText(base.Text);
    for (Extended& d : base.Dims) d *= e;
    return Step::Next;
  }

  // The comparison of an IF statement in a routine: the two compared sides
  // lie above the comparison's operator code.
  Step IfComparison() {
    if (run_.RoutineNo == 0) return Step::Next;
    if (run_.StackTop < 3) {
      ErrorHelpContext = HelpIfComparison;
      ErrorState = ErrUnknownBooleanOperator;
      return Step::EndAtOnce;
    }
    UnitStackEntry& left = run_.Left();
    const UnitStackEntry& right = run_.Right();
    left.Value += right.Value;
    const bool rightConstant = right.IsConstant;
    left.IsConstant = left.IsConstant && right.IsConstant;
    // A constant on the right is compared with the left side whatever its units, so IF (T>5)
    // raises nothing here.
    if (!rightConstant) CheckOperandUnits(run_, UnitOpIfComparison);
    if (ErrorState <= 0) left.Text = ShortText(left.Text + "+" + right.Text);
    // Two of the three entries go, so a lone comparison leaves height 1, as the final test in Run
    // requires.
    run_.StackTop -= 2;
    return Step::Next;
  }
};

// The table windows' selected tabs, put back after a check: table functions
// may switch them.
struct SelectedTabs {
  std::int32_t parametric = WindowOf<ParametricTableWindow>().TabIndex();
  std::int32_t lookup = WindowOf<LookupTableWindow>().TabIndex();
  void Restore() const {
    if (parametric >= 0) WindowOf<ParametricTableWindow>().SelectTab(parametric);
    if (lookup >= 0) WindowOf<LookupTableWindow>().SelectTab(lookup);
  }
};

}  // namespace

bool CheckEquationUnits(EquationRec* eqn, std::int32_t helpContext, std::int32_t routineNo,
                        bool insertConvert) {
  ErrorHelpContext = 0;
  // Equations exempt from the check answer true with no error set, so RecordEquationUnits stores 0
  // for them, not UnitsNotChecked.
  if (!eqn || eqn->EType == imagPart || !eqn->DoCheckUnits || eqn->isDiagramEqn ||
      eqn->isVarInfoEqn)
    return true;
  const SelectedTabs tabs;
  // One operand alone has nothing to disagree with, unless a call makes demands of its own on its
  // arguments.
  if (CountUnitOperands(*eqn, routineNo) < 2 && CountUnitSensitiveCalls(*eqn) == 0) return true;
  if (HoldsOnlyPureNumbers(*eqn, routineNo)) {
    tabs.Restore();  // as after a replay
    return true;
  }
  // Run does not enter its loop while ErrorState is above 0, so a caller must clear it first, as
  // RecordEquationUnits does.
  UnitChecker checker(*eqn, helpContext, routineNo, insertConvert);
  const bool checked = checker.Run();
  tabs.Restore();
  return checked;
}

std::string RecordEquationUnits(EquationRec& eqn, std::int32_t helpContext, std::int32_t routineNo,
                                bool insertConvert) {
  ErrorState = 0;
  ErrorMessageText.clear();
  if (!CheckEquationUnits(&eqn, helpContext, routineNo, insertConvert)) {
    ErrorState = 0;
    eqn.UnitsOK = UnitsNotChecked;
    return {};
  }
  // Values of 0 and below count as agreement, in line with the tests during the replay.
  const int verdict = ErrorState > 0 ? ErrorState : 0;
  eqn.UnitsOK = static_cast<SmallInt>(verdict);
  ErrorState = 0;  // the verdict is kept in UnitsOK: nothing is left pending
  if (verdict == 0) return {};
  // For these two codes the text was completed when the problem was found; for the others it is
  // looked up by number.
  const bool prepared = verdict == ErrPreparedText || verdict == ErrUnexpectedEvaluation;
  return prepared ? ErrorMessageText : GetMessageText(verdict);
}

}  // namespace zol
