/*
 * Checks the units of calls to built-in functions on a stack of unit entries and leaves one entry
 * that describes the result. CheckBuiltinCallUnits picks a handler by function code; where a code
 * covers several functions, a sub-code in the Value of the call's lowest entry picks among them. A
 * handler first makes sure that the stack is deep enough, then writes the result into the lowest
 * entry of the call and lowers StackTop over the rest. Mismatches are reported through the shared
 * ErrorState, ErrorMessageText and ErrorHelpContext, often while the handler still returns Next,
 * so the returned step alone does not tell whether the units were right.
 */
#include "units/builtin_call_units.h"

#include <cmath>
#include <string>

#include "core/builtin_codes.h"
#include "core/property_object.h"
#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "units/dimension_vector.h"
#include "units/operand_unit_checks.h"
#include "units/unit_algebra.h"
#include "units/unit_strings.h"

namespace zol {

namespace {

// Help topics of argument messages: the angle units of trigonometry and the
// units a function needs.
constexpr int HelpArgumentUnits = 259;

// Indexed by code minus ExpCode, so the order must follow the function codes. The empty names hold
// the places of codes between TAN and ARCSIN that do not take their name from here.
constexpr const char* kMathNames[] = {"exp",    "Log10", "Ln",   "sin", "cos",    "tan",
                                      "",       "",      "",     "",    "arcsin", "arccos",
                                      "arctan", "sinh",  "cosh", "tanh"};
// The sub-codes start at 1, so place 0 is only a filler.
constexpr const char* kIntegerBesselNames[] = {"", "I0", "I1", "J0", "J1", "K0", "K1", "Y0", "Y1"};

const char* MathName(std::int32_t code) { return kMathNames[code - ExpCode]; }

// Nothing here looks at an error that is already set, so a second call replaces the message of the
// first.
void PrepareArgumentMessage(const std::string& function, const std::string& expected,
                            const std::string& actual, const std::string& ordinal, int help) {
  ErrorMessageText = FormatArgumentUnitsMessage(function, expected, actual, ordinal);
  ErrorState = ErrPreparedText;
  ErrorHelpContext = help;
}

// All nine exponents zero (a radian angle passes where angleTolerated);
// otherwise message 464 expecting "dim".
bool PassesDimensionless(const UnitStackEntry& arg, const std::string& function, int help,
                         const std::string& ordinal = "", bool angleTolerated = false) {
  // The first exponent that does not pass decides, so one call prepares at most one message.
  for (int d = 0; d < DimensionCount; ++d) {
    if (arg.Dims[d] == 0) continue;
    if (angleTolerated && UnitFactorsAgree(d, arg.Factor, 1)) continue;
    PrepareArgumentMessage(function, "dim", arg.Units, ordinal, help);
    return false;
  }
  return true;
}

// A dimensionless argument whose factor is not 1 (a percentage): message 474.
void CheckFactorIsOne(const UnitStackEntry& arg, const std::string& function, int help) {
  // The tolerance is absolute: a factor of 1.000001 passes, while 0.01 is off by 0.99 and gives
  // the message.
  if (std::fabs(arg.Factor - 1) <= 1E-5L) return;
  SetErrorArg(1, function);
  SetErrorArg(2, arg.Text);
  SetErrorArg(3, ValueToText(DecForm{Auto, 4}, arg.Factor));
  ErrorMessageText = GetMessageText(MsgArgumentUnitsFactor);
  ErrorState = ErrPreparedText;
  ErrorHelpContext = help;
}

// The factor is tested only after the dimensions have passed; otherwise its message would replace
// the one about the dimensions.
void CheckDimensionlessAndFactor(const UnitStackEntry& arg, const std::string& function,
                                 int dimensionHelp, int factorHelp) {
  if (PassesDimensionless(arg, function, dimensionHelp))
    CheckFactorIsOne(arg, function, factorHelp);
}

// A pure number named after the call, "sin(x)"; result may be the argument.
void MakeNamedResult(UnitStackEntry& result, const std::string& function,
                     const UnitStackEntry& arg) {
  // The text is put together before any field changes, because both references may name the same
  // entry. Dims is left alone, so a caller that must drop the argument's exponents clears them
  // itself, as CheckTrigonometric does.
  std::string text = ShortUnitText(function + "(" + arg.Text + ")");
  result.Units.clear();
  result.Value = 1;
  result.Factor = 1;
  result.Text = std::move(text);
  result.IsConstant = false;
}

// Marking the entry constant matters later: CombineAlikeArguments does not compare the dimensions
// of constants.
void MakeUnitlessConstant(UnitStackEntry& entry) {
  entry.Units.clear();
  entry.Dims = {};
  entry.Value = 1;
  entry.Factor = 1;
  entry.Text.clear();
  entry.IsConstant = true;
}

// Units, Dims and Factor describe one measure and have to move together. Value, Text and
// IsConstant keep what result held, so the caller sets them where needed.
void CopyMeasure(UnitStackEntry& result, const UnitStackEntry& arg) {
  result.Units = arg.Units;
  result.Dims = arg.Dims;
  result.Factor = arg.Factor;
}

// A zero b cannot be divided by, so then any nonzero a counts as different. Otherwise the ratio
// decides: against 1, 1.00002 differs and 1.000005 does not.
bool DiffersRelatively(Extended a, Extended b) {
  if (b == 0) return a != 0;
  return std::fabs(a / b - 1) > 1E-5L;
}

// EXP, LOG10, LN: a pure number; a radian angle passes.
void CheckExpOrLog(UnitCheckRun& run, std::int32_t code) {
  UnitStackEntry& arg = run.Right();
  const std::string name = MathName(code);
  if (PassesDimensionless(arg, name, run.HelpContext, "", true))
    CheckFactorIsOne(arg, name, run.HelpContext);
  MakeNamedResult(arg, name, arg);
}

// SIN, COS, TAN: an angle in the unit system's angle unit.
void CheckTrigonometric(UnitCheckRun& run, std::int32_t code) {
  UnitStackEntry& arg = run.Right();
  const std::string name = MathName(code);
  const std::string expected = UnitSettings.Trig == Radians ? "rad" : "deg";
  DimensionVector expectedDims{};
  const Extended expectedFactor = ParseUnitString(expected, expectedDims);
  // Without a parsed angle unit there is nothing to compare with, so the entry is left as it was.
  if (ErrorState > 0) return;
  // A plain constant carries no unit to test, so sin(30) passes in either angle setting.
  if (!arg.IsConstant) {
    if (!SameDimensions(arg.Dims, expectedDims)) {
      PrepareArgumentMessage(name, expected, arg.Units, "", HelpArgumentUnits);
    } else if (DiffersRelatively(arg.Factor, expectedFactor)) {
      // The message is the same as for wrong dimensions, but it leads to another help topic.
      PrepareArgumentMessage(name, expected, arg.Units, "", UnitsHelpTopic);
    }
  }
  MakeNamedResult(arg, name, arg);
  // The sine of an angle is a pure number, and MakeNamedResult does not clear the angle's
  // exponents.
  arg.Dims = {};
}

void TakeSquareRoot(UnitStackEntry& arg) {
  const std::string upper = UpperCase(arg.Units);
  if (!arg.Units.empty() && upper != "DIM" && upper != "1/DIM")
    arg.Units = ShortUnitText("(" + arg.Units + ")^0.5");
  arg.Value = std::sqrt(std::fabs(arg.Value));
  arg.Factor = std::sqrt(std::fabs(arg.Factor));
  for (Extended& d : arg.Dims) d /= 2;
}

// ARCSIN, ARCCOS, ARCTAN: a pure number in, an angle in the unit system's
// angle unit out.
void CheckInverseTrigonometric(UnitCheckRun& run, std::int32_t code) {
  UnitStackEntry& arg = run.Right();
  const std::string name = MathName(code);
  CheckDimensionlessAndFactor(arg, name, UnitsHelpTopic, UnitsHelpTopic);
  MakeNamedResult(arg, name, arg);
  // The angle unit can be set only now, because MakeNamedResult empties Units and resets Factor to
  // 1. Radians keep zero exponents and factor 1, so they go on as a pure number; degrees get the
  // angle exponent and the conversion factor.
  arg.Dims = {};
  if (UnitSettings.Trig == Radians) {
    arg.Units = "rad";
  } else {
    arg.Units = "deg";
    arg.Dims[AngleDimension] = 1;
    arg.Factor = UnitSettings.RDConv;
  }
}

void CheckHyperbolic(UnitCheckRun& run, std::int32_t code) {
  UnitStackEntry& arg = run.Right();
  const std::string name = MathName(code);
  CheckDimensionlessAndFactor(arg, name, HelpArgumentUnits, HelpArgumentUnits);
  MakeNamedResult(arg, name, arg);
}

// The functions without a sub-code: the result replaces the argument.
UnitCheckStep CheckOneArgumentMath(UnitCheckRun& run, std::int32_t code) {
  // Argument and result share one entry, so StackTop does not change in this group.
  if (!HasUnitEntries(run, 1)) return UnitCheckStep::EndLoop;
  switch (code) {
    case ExpCode:
    case Log10Code:
    case LnCode: CheckExpOrLog(run, code); break;
    case SinCode:
    case CosCode:
    case TanCode: CheckTrigonometric(run, code); break;
    case SqrtCode: TakeSquareRoot(run.Right()); break;
    // Only the value changes; units, exponents and factor of the argument stay valid.
    case AbsCode: run.Right().Value = std::fabs(run.Right().Value); break;
    case ArcSinCode:
    case ArcCosCode:
    case ArcTanCode: CheckInverseTrigonometric(run, code); break;
    case UnitSystemCode: MakeUnitlessConstant(run.Right()); break;
    // In the code ranges that CheckBuiltinCallUnits sends here, what remains is SINH, COSH and
    // TANH.
    default: CheckHyperbolic(run, code); break;
  }
  return UnitCheckStep::Next;
}

// BESSEL_I0 .. BESSEL_Y1: sub-code, argument.
UnitCheckStep CheckIntegerOrderBessel(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 2)) return UnitCheckStep::EndLoop;
  UnitStackEntry& result = run.FromTop(1);
  const UnitStackEntry& arg = run.Right();
  // Sub-codes travel as floating-point values in the entry below the arguments, hence the
  // rounding.
  const long sub = std::lround(result.Value);
  // The range test keeps the index inside the name table; an unknown sub-code gets an empty name.
  const std::string name = sub >= 1 && sub <= 8 ? kIntegerBesselNames[sub] : "";
  CheckDimensionlessAndFactor(arg, name, UnitsHelpTopic, run.HelpContext);
  MakeNamedResult(result, name, arg);
  // Dropping the argument comes last, after its text has gone into the entry that held the
  // sub-code.
  --run.StackTop;
  return UnitCheckStep::Next;
}

// The first four must stay consecutive from MinSub, because CombineAlikeArguments uses the
// sub-code as an index into its results.
enum ListSubCode : long {
  MinSub = 1,
  MaxSub = 2,
  AverageSub = 3,
  SumSub = 4,
  ProductSub = 5,
  PrintSub = 9,
};

// MIN, MAX, AVERAGE and SUM: arguments of one dimension.  They measure what
// the last one that is not a plain constant does, so that max(x, 0) and
// max(0, x) agree.  False with message 468 when one differs.
bool CombineAlikeArguments(UnitCheckRun& run, int count, long sub, UnitStackEntry& result) {
  // The search runs from the last argument back to the first. For max(x, 0) it skips the constant
  // and stops at x with reference 2; for max(0, x) it stops at once with 1. If all are constants,
  // the last argument is used.
  int reference = 1;
  while (reference < count && run.FromTop(reference).IsConstant) ++reference;
  if (run.FromTop(reference).IsConstant) reference = 1;
  const UnitStackEntry& last = run.FromTop(reference);
  // Starting from a real argument's value avoids an artificial smallest or largest number.
  Extended least = last.Value, most = last.Value, sum = 0;
  for (int k = count; k >= 1; --k) {  // from the first argument to the last
    const UnitStackEntry& arg = run.FromTop(k);
    // Constants are exempt, so a bare 0 can stand beside a quantity with units.
    if (!arg.IsConstant && !SameDimensions(arg.Dims, last.Dims)) {
      SetErrorArg(1, arg.Text + " [" + UnitTextOrDim(arg.Units) + "]");
      SetErrorArg(2, last.Text + " [" + UnitTextOrDim(last.Units) + "]");
      ErrorMessageText = GetMessageText(MsgInconsistentDimensions);
      ErrorState = MsgInconsistentDimensions;
      ErrorHelpContext = run.HelpContext;
      return false;
    }
    least = std::fmin(least, arg.Value);
    most = std::fmax(most, arg.Value);
    sum += arg.Value;
  }
  // The order is that of the sub-codes. Values 2 and 4 give 2, 4, 3 and 6. The division is sound
  // because CheckListCall has refused a count below 1.
  const Extended values[] = {least, most, sum / count, sum};
  const char* texts[] = {"Min( )", "Max( )", "Average( )", "Sum( )"};
  CopyMeasure(result, last);
  result.Value = values[sub - MinSub];
  result.Text = texts[sub - MinSub];
  return true;
}

// PRODUCT: the arguments' units multiplied, as "*" does.
void MultiplyArguments(UnitCheckRun& run, int count, UnitStackEntry& result) {
  std::string units;
  DimensionVector dims{};
  Extended factor = 1, value = 1;
  // Going from the first argument to the last keeps the units in the order written. A part that
  // comes out empty adds no "*", so N, nothing and m join to "N*m".
  for (int k = count; k >= 1; --k) {
    const UnitStackEntry& arg = run.FromTop(k);
    const std::string part = ParenthesizeProduct(arg.Units);
    if (!part.empty()) units += (units.empty() ? "" : "*") + part;
    AddDimensions(dims, arg.Dims, 1);
    factor *= arg.Factor;
    value *= arg.Value;
  }
  result.Units = ShortUnitText(units);
  result.Dims = dims;
  result.Factor = factor;
  result.Value = value;
  result.Text = "Product( )";
  result.IsConstant = false;
}

// MIN, MAX, AVERAGE, SUM, PRODUCT and PRINT: sub-code, the arguments, their
// count.
UnitCheckStep CheckListCall(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 1)) return UnitCheckStep::EndLoop;
  const long n = std::lround(run.Right().Value);
  // The call takes up n arguments, the sub-code below them and the count above them. Two arguments
  // thus need 4 entries, and the sub-code is then at FromTop(3).
  if (n < 1 || n + 2 > run.StackTop) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return UnitCheckStep::EndLoop;
  }
  const int count = static_cast<int>(n);
  UnitStackEntry& result = run.FromTop(count + 1);
  const long sub = std::lround(result.Value);
  // PRINT yields no entry for a surrounding expression, so the stack is not reduced.
  if (sub == PrintSub) return UnitCheckStep::EndAtOnce;
  if (sub >= MinSub && sub <= SumSub && !CombineAlikeArguments(run, count, sub, result))
    return UnitCheckStep::EndAtOnce;
  if (sub == ProductSub) MultiplyArguments(run, count, result);
  // Removes the count and the arguments, which leaves the former sub-code entry on top as the
  // result.
  run.StackTop -= count + 1;
  return UnitCheckStep::Next;
}

// IF(A, B, X, Y, Z): the entry chosen as the evaluator chooses its value.
UnitCheckStep CheckIf(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 5)) return UnitCheckStep::EndLoop;
  const Extended a = run.FromTop(4).Value, b = run.FromTop(3).Value;
  // A lies at FromTop(4) and Z at FromTop(0). With A=1 and B=2 the choice is 2, which is X; equal
  // values give 1, which is Y; a larger A gives 0, which is Z.
  const int chosen = a < b ? 2 : a == b ? 1 : 0;
  // The whole entry is copied, so the result has the units and text of the chosen branch. The copy
  // must come before the pop.
  run.FromTop(4) = run.FromTop(chosen);
  run.StackTop -= 4;
  return UnitCheckStep::Next;
}

// REAL .. CIS: sub-code, argument.
UnitCheckStep CheckComplexPart(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 2)) return UnitCheckStep::EndLoop;
  UnitStackEntry& result = run.FromTop(1);
  const UnitStackEntry& arg = run.Right();
  constexpr long AngleSubCode = 4, AngleDegSubCode = 5;
  const long sub = std::lround(result.Value);
  if (sub == AngleSubCode || sub == AngleDegSubCode) {
    // The exponents are cleared first so that only the angle one remains. Sub-code 4 is in radians
    // with factor 1, and 5 in degrees with a factor of about 0.01745.
    result.Dims = {};
    result.Dims[AngleDimension] = 1;
    // The evaluator's degrees come from its 12-digit pi.
    result.Factor = sub == AngleSubCode ? 1 : EquationPi / 180;
  } else {
    result.Dims = arg.Dims;
  }
  --run.StackTop;
  return UnitCheckStep::Next;
}

// Sub-codes missing here fall to the default of CheckOneArgumentFunction and become unitless
// constants.
enum OneArgumentSubCode : long {
  RoundSub = 1,
  TruncSub = 2,
  ArcCoshSub = 3,
  ArcSinhSub = 4,
  ArcTanhSub = 5,
  ErfSub = 8,
  ErfcSub = 9,
  GammaSub = 15,
  FloorSub = 16,
  SignSub = 17,
  DiagramWidthSub = 18,
  DiagramHeightSub = 19,
  CeilSub = 26,
};

// A new name here needs the matching case in CheckOneArgumentFunction, and the reverse: the caller
// turns the result into a std::string, which must not be built from a null pointer.
const char* PureNumberFunctionName(long sub) {
  switch (sub) {
    case ArcCoshSub: return "ArcCosh";
    case ArcSinhSub: return "ArcSinh";
    case ArcTanhSub: return "ArcTanh";
    case ErfSub: return "Erf";
    case ErfcSub: return "Erfc";
    default: return nullptr;
  }
}

// The functions of code 247: sub-code, argument.
UnitCheckStep CheckOneArgumentFunction(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 2)) return UnitCheckStep::EndLoop;
  UnitStackEntry& result = run.FromTop(1);
  const UnitStackEntry& arg = run.Right();
  const long sub = std::lround(result.Value);
  switch (sub) {
    case RoundSub:
    case TruncSub:
    case FloorSub:
    case CeilSub:
      // The result has the argument's units, and the value is passed on unrounded: 2.7 stays 2.7.
      CopyMeasure(result, arg);
      result.Value = arg.Value;
      break;
    case ArcCoshSub:
    case ArcSinhSub:
    case ArcTanhSub:
    case ErfSub:
    case ErfcSub:
      if (!SameDimensions(arg.Dims, DimensionVector{}))
        PrepareArgumentMessage(PureNumberFunctionName(sub), "dim", arg.Units, "",
                               HelpArgumentUnits);
      // Runs after a mismatch too, so the entry has no units text whether or not a message was
      // prepared.
      result.Units.clear();
      break;
    case GammaSub: PassesDimensionless(arg, "GAMMA_", run.HelpContext); break;
    case SignSub:
    case DiagramWidthSub:
    case DiagramHeightSub: break;
    default: MakeUnitlessConstant(result); break;  // the string and counting functions
  }
  --run.StackTop;
  return UnitCheckStep::Next;
}

enum TwoArgumentSubCode : long {
  IntegralValueSub = 3,
  ModSub = 4,
  UncertaintyOfSub = 5,
  ChiSquareSub = 7,
  BesselJSub = 11,
  BesselYSub = 12,
  BesselISub = 13,
  BesselKSub = 14,
};

// The functions of code 249: sub-code, two arguments.
UnitCheckStep CheckTwoArgumentFunction(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 3)) return UnitCheckStep::EndLoop;
  UnitStackEntry& result = run.FromTop(2);
  const UnitStackEntry& a = run.FromTop(1);
  const UnitStackEntry& b = run.Right();
  const long sub = std::lround(result.Value);
  switch (sub) {
    // Returns before the shared pop at the end, so the stack is left to the function called.
    case IntegralValueSub: return CheckIntegralValueUnits(run);
    case ModSub:
      CopyMeasure(result, a);
      // Truncation gives the remainder the sign of the first argument: 7 and 3 give 7 - 3*2 = 1,
      // and -7 and 3 give -1. A zero divisor gives 0 instead of a division by zero.
      result.Value = b.Value == 0 ? 0 : a.Value - b.Value * std::trunc(a.Value / b.Value);
      result.Text = ShortUnitText("MOD(" + a.Text + "," + b.Text + ")");
      result.IsConstant = false;
      break;
    case UncertaintyOfSub:
      CopyMeasure(result, a);
      result.Value = 0;
      result.Text = ShortUnitText("UNCERTAINTYOF(" + a.Text + ")");
      result.IsConstant = false;
      break;
    case ChiSquareSub: break;
    case BesselJSub:
    case BesselYSub:
    case BesselISub:
    case BesselKSub: {
      // Indexed from BesselJSub, so the four sub-codes 11 to 14 must stay consecutive and in this
      // order.
      const char* names[] = {"BesselJ", "BesselY", "BesselI", "BesselK"};
      const std::string name = names[sub - BesselJSub];
      // Both are tested: when both fail, the message names the second.
      PassesDimensionless(a, name, UnitsHelpTopic, "first");
      PassesDimensionless(b, name, UnitsHelpTopic, "second");
      result.Units.clear();
      result.Dims = {};
      result.Value = 1;
      result.Factor = 1;
      break;
    }
    default: MakeUnitlessConstant(result); break;  // CONCAT$, STRINGPOS, LOOKUPCOLNAME$
  }
  // Drops both arguments; the entry that held the sub-code is now the top.
  run.StackTop -= 2;
  return UnitCheckStep::Next;
}

enum ThreeArgumentSubCode : long {
  CopySub = 1,
  ConvertTempSub = 2,
  RandomSub = 3,
};

// The functions of code 250: sub-code, three arguments.
UnitCheckStep CheckThreeArgumentFunction(UnitCheckRun& run) {
  if (!HasUnitEntries(run, 4)) return UnitCheckStep::EndLoop;
  UnitStackEntry& result = run.FromTop(3);
  switch (std::lround(result.Value)) {
    // As with CheckIntegralValueUnits, the early return skips the pop below.
    case ConvertTempSub: return CheckConvertTempUnits(run);
    case CopySub: MakeUnitlessConstant(result); break;
    case RandomSub:
      // A random number is measured as a pure number, with 1 as its value; the three arguments are
      // not tested.
      result.Units.clear();
      result.Dims = {};
      result.Value = 1;
      result.Factor = 1;
      result.Text = "Random";
      break;
    default: break;  // RGB
  }
  run.StackTop -= 3;
  return UnitCheckStep::Next;
}

}  // namespace

// Must come before any FromTop of a handler, with n counting the sub-code as well as the
// arguments. A stack that is too short is reported as a syntax error, not as a units error.
bool HasUnitEntries(UnitCheckRun& run, int n) {
  if (run.StackTop >= n) return true;
  ErrorState = ErrSyntaxOrUnknownFunction;
  return false;
}

UnitCheckStep CheckBuiltinCallUnits(UnitCheckRun& run, std::int32_t code) {
  // The two ranges leave out the codes between ABS and ARCSIN, which go on to the switch and the
  // tests after it.
  if ((code >= ExpCode && code <= AbsCode) || (code >= ArcSinCode && code <= TanhCode) ||
      code == UnitSystemCode)
    return CheckOneArgumentMath(run, code);
  switch (code) {
    case BesselCode: return CheckIntegerOrderBessel(run);
    case ConvertCode: return CheckConvertUnits(run);
    case ComplexPartCode: return CheckComplexPart(run);
    case IfCode: return CheckIf(run);
    case ListCode: return CheckListCall(run);
    case ArrayElementCode: return CheckArrayElementUnits(run);
    case OneArgumentCode: return CheckOneArgumentFunction(run);
    case TwoArgumentCode: return CheckTwoArgumentFunction(run);
    case ThreeArgumentCode: return CheckThreeArgumentFunction(run);
    case IntegralCode: return CheckIntegralUnits(run);
    case UserRoutineCallCode: return CheckUserRoutineCallUnits(run);
    case BlockCallCode: return CheckBlockCallUnits(run);
    default: break;
  }
  if (code >= FirstPropertyCode && code <= LastPropertyCode)
    return CheckPropertyCallUnits(run, code);
  // Takes whatever code no earlier test claimed, so a new built-in code needs a case above unless
  // it is a table call.
  return CheckTableCallUnits(run, code);
}

}  // namespace zol
