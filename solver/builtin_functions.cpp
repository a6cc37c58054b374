/*
 * Runs built-in function calls on the evaluation frame's value stack. EvaluateBuiltinFunction
 * rejects foreign codes, balances the stacks in complex mode, then wraps the frame in a
 * BuiltinCall and picks a handler by code; codes without a case of their own go to the registered
 * evaluators. A handler reads its arguments down from the top and overwrites the deepest slot it
 * owns with the result. Failures travel through the global ErrorState, and some also end the
 * evaluation at once. Angles and unit queries depend on the global UnitSettings.
 */
#include "solver/builtin_functions.h"
#include "solver/builtin_families.h"

#include <cmath>

#include "core/builtin_codes.h"
#include "core/function_table.h"
#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "solver/array_element.h"
#include "solver/builtin_call.h"
#include "solver/complex_math.h"
#include "solver/higher_functions.h"
#include "solver/recent_results.h"
#include "units/unit_conversion.h"

namespace zol {

namespace {

// Relies on the numbering of the codes: a new code placed inside either range would be taken for
// one-argument mathematics, and EvaluateMathReal would return its argument unchanged.
bool IsOneArgumentMath(int code) {
  return (code >= ExpCode && code <= AbsCode) || (code >= ArcSinCode && code <= TanhCode);
}

// Must list each code that EvaluateBuiltinFunction has a case for, since a code missing here is
// turned away before that switch. The table codes have no case there and reach its default branch.
bool IsBuiltinCode(int code) {
  switch (code) {
    case ArrayElementCode:
    case UserMessageCode:
    case BesselCode:
    case ConvertCode:
    case ComplexPartCode:
    case PolarToRectCode:
    case IfCode:
    case ListCode:
    case OneArgumentCode:
    case UnitSystemCode:
    case TwoArgumentCode:
    case ThreeArgumentCode:
    case LookupCode:
    case LookupColCode:
    case LookupRowCode:
    case TableValueCode:
    case InterpolateCode:
    case TableStatisticsCode:
    case Interpolate2DCode: return true;
    default: return IsOneArgumentMath(code);
  }
}

// exp x, taken from the last two calls when one had the same argument.
Extended RecentExp(Extended x) {
  static RecentResults<2> kept;
  Extended result;
  // A hit skips ExpWithinRange altogether, which is sound because only results obtained with no
  // error pending are kept.
  if (kept.Find(x, result)) return result;
  result = ExpWithinRange(x);
  // A result that came with an error only stands in for exp x.
  if (ErrorState <= 0) kept.Keep(x, result);
  return result;
}

// Computes in real mode and writes the result over the argument. The early returns leave the
// argument in its slot, so the caller has to look at ErrorState.
void EvaluateMathReal(BuiltinCall& call) {
  const Extended x = call.Arg(0);
  const Extended rd = UnitSettings.RDConv;
  Extended r = x;
  switch (call.Code) {
    case ExpCode: r = RecentExp(x); break;
    case Log10Code:
    case LnCode:
      if (x <= 0) {
        call.EndAtOnce(ErrLogOfNonPositive, 388);
        return;
      }
      r = call.Code == LnCode ? std::log(x) : Log10(x);
      break;
    case SinCode:
    case CosCode:
    case TanCode:
      UnitDependentCall = true;
      // RDConv turns the user's angle unit into radians: in degrees, SIN(30) becomes sin(30 *
      // pi/180) = 0.5.
      r = call.Code == SinCode   ? std::sin(rd * x)
          : call.Code == CosCode ? std::cos(rd * x)
                                 : Tangent(rd * x);
      break;
    case SqrtCode:
      if (x < 0) {
        call.EndAtOnce(ErrSqrtOfNegative, 388);
        return;
      }
      r = std::sqrt(x);
      break;
    case AbsCode: r = std::fabs(x); break;
    case ArcSinCode:
    case ArcCosCode:
      UnitDependentCall = true;
      // Unlike the logarithm and square root errors, this one does not set EndAtOnce.
      if (std::fabs(x) > 1) {
        ErrorState = ErrArcsinArccosRange;
        return;
      }
      // Dividing by rd turns radians back into the user's unit: ARCSIN(0.5) is pi/6, which in
      // degrees gives 30.
      r = (call.Code == ArcSinCode ? ArcSine(x) : ArcCosine(x)) / rd;
      break;
    case ArcTanCode:
      UnitDependentCall = true;
      r = std::atan(x) / rd;
      break;
    case SinhCode: r = (SafeExp(x) - SafeExp(-x)) * 0.5L; break;
    case CoshCode: r = (SafeExp(x) + SafeExp(-x)) * 0.5L; break;
    case TanhCode: {
      const Extended e = SafeExp(x), f = SafeExp(-x);
      r = (e - f) / (e + f);
      break;
    }
    default: break;
  }
  call.Result(0, r);
}

ComplexValue Scale(ComplexValue z, Extended s) { return {z.Re * s, z.Im * s}; }
ComplexValue Add(ComplexValue a, ComplexValue b) { return {a.Re + b.Re, a.Im + b.Im}; }
ComplexValue Subtract(ComplexValue a, ComplexValue b) { return {a.Re - b.Re, a.Im - b.Im}; }

ComplexValue ComplexSinh(ComplexValue z) {
  return Scale(Subtract(ComplexExp(z), ComplexExp(Scale(z, -1))), 0.5L);
}
ComplexValue ComplexCosh(ComplexValue z) {
  return Scale(Add(ComplexExp(z), ComplexExp(Scale(z, -1))), 0.5L);
}

// arcsin z = -i ln(iz + sqrt(1 - z^2)).
ComplexValue ComplexArcSin(ComplexValue z) {
  // Multiplying by i swaps the parts and negates the new real one: i(a + bi) = -b + ai.
  const ComplexValue iz{-z.Im, z.Re};
  const ComplexValue root = ComplexSqrt(Subtract({1, 0}, ComplexMultiply(z, z)));
  const ComplexValue ln = ComplexLn(Add(iz, root));
  // Multiplying by -i maps a + bi to b - ai. For z = 1, iz is i and the root is 0, so ln is i pi/2
  // and the result is pi/2.
  return {ln.Im, -ln.Re};
}

// Complex counterpart of EvaluateMathReal. ARCCOS and ARCTAN end the evaluation without a result;
// the other functions write one even when a helper has set ErrorState.
void EvaluateMathComplex(BuiltinCall& call) {
  ComplexValue z{call.Arg(0), call.ImagArg(0)};
  // SIN, COS and TAN take their angle in the user's unit.
  const ComplexValue angle = Scale(z, UnitSettings.RDConv);
  ComplexValue r;
  switch (call.Code) {
    case ExpCode: r = ComplexExp(z); break;
    case LnCode: r = ComplexLn(z); break;
    case Log10Code:
      r = Scale(ComplexLn(z), 1 / std::log(10.0L));
      // The magnitude's own base-10 logarithm is exact at powers of ten.
      if (ErrorState <= 0) r.Re = Log10(std::sqrt(z.Re * z.Re + z.Im * z.Im));
      break;
    case SqrtCode: r = ComplexSqrt(z); break;
    case SinCode: r = ComplexSin(angle); break;
    case CosCode: r = ComplexCos(angle); break;
    case TanCode: r = ComplexDivide(ComplexSin(angle), ComplexCos(angle)); break;
    case SinhCode: r = ComplexSinh(z); break;
    case CoshCode: r = ComplexCosh(z); break;
    case TanhCode: r = ComplexDivide(ComplexSinh(z), ComplexCosh(z)); break;
    case ArcSinCode: r = ComplexArcSin(z); break;
    case AbsCode: r = {std::sqrt(z.Re * z.Re + z.Im * z.Im), 0}; break;
    case ArcCosCode: call.NotForComplex("ARCCOS is"); return;
    case ArcTanCode: call.NotForComplex("ARCTAN is"); return;
    default: break;
  }
  // The range test needs the codes of SIN, COS and TAN to be consecutive.
  if (call.Code >= SinCode && call.Code <= TanCode) UnitDependentCall = true;
  call.Result(0, r.Re, r.Im);
}

// Code 202: a part of a complex value (sub-code below the argument).
void EvaluateComplexPart(BuiltinCall& call) {
  if (!call.f.Complex) {
    call.EndAtOnce(ErrComplexModeOnly, 207);
    return;
  }
  if (!call.Need(2)) return;
  const Extended re = call.Arg(0), im = call.ImagArg(0);
  Extended radius, angle;
  RectToPolar(re, im, radius, angle);
  Extended rr = 0, ri = 0;
  // Sub-codes: 1 real part, 2 imaginary part, 3 magnitude, 4 angle in the user's unit, 5 angle in
  // degrees, 6 angle in radians, 7 conjugate, 8 cos t + i sin t. For 1 + i, sub-code 3 gives about
  // 1.414 and sub-code 5 gives 45. Another sub-code gives 0.
  switch (static_cast<int>(call.Arg(1))) {
    case 1: rr = re; break;
    case 2: ri = im; break;
    case 3: rr = std::sqrt(re * re + im * im); break;
    case 4: rr = angle / UnitSettings.RDConv; break;
    case 5: rr = angle * 180 / EquationPi; break;
    case 6: rr = angle; break;
    case 7:
      rr = re;
      ri = -im;
      break;
    case 8: {
      // Only the real part serves as the angle; with degrees set, 90 gives about 0 + 1i.
      const Extended t = UnitSettings.Trig == Degrees ? re * EquationPi / 180 : re;
      rr = std::cos(t);
      ri = std::sin(t);
      break;
    }
    default: break;
  }
  // Popping one slot puts the result where the sub-code was.
  call.Result(1, rr, ri);
}

// Code 203: POLARTORECT(magnitude, angle) with sub-code 1.
void EvaluatePolarToRect(BuiltinCall& call) {
  if (!call.f.Complex) {
    call.EndAtOnce(ErrComplexModeOnly, 207);
    return;
  }
  if (!call.Need(3)) return;
  if (call.Arg(2) != 1) {
    call.Result(1, call.Arg(1), call.ImagArg(1));
    return;
  }
  Extended x, y;
  // PolarToRect takes the angle first, in radians, then the magnitude. Magnitude 2 at 90 degrees
  // gives about 0 + 2i.
  PolarToRect(call.Arg(0) * UnitSettings.RDConv, call.Arg(1), x, y);
  call.Result(2, x, y);
}

// Code 204: IF(A, B, X, Y, Z) is X when A < B, Y when A = B, Z when A > B.
void EvaluateIf(BuiltinCall& call) {
  if (!call.Need(5)) return;
  const Extended a = call.Arg(4), b = call.Arg(3);
  // The index counts from the top, where Z is 0, Y is 1 and X is 2: IF(1, 2, X, Y, Z) has A < B
  // and picks X. All five values are already on the stack, and complex values are compared by
  // their real parts alone.
  const int chosen = a < b ? 2 : a == b ? 1 : 0;
  call.Result(4, call.Arg(chosen), call.f.Complex ? call.ImagArg(chosen) : 0);
}

// Code 248: 1 when the unit system has the setting numbered by the argument.
void EvaluateUnitSystem(BuiltinCall& call) {
  if (!call.Need(1)) return;
  const UnitInfoRec& u = UnitSettings;
  const bool si = u.Units == SI;
  bool match = false;
  // The argument is rounded to the nearest setting number, so 2.7 asks for setting 3. Numbers
  // outside 1 to 18 give 0. Settings 7 to 14 test a pressure or temperature unit together with SI
  // or its absence.
  switch (static_cast<int>(std::lround(call.Arg(0)))) {
    case 1: match = si; break;
    case 2: match = u.Units == Eng; break;
    case 3: match = u.Specific == Mass; break;
    case 4: match = u.Specific == Molar; break;
    case 5: match = u.Trig == Degrees; break;
    case 6: match = u.Trig == Radians; break;
    case 7: match = u.PUnits == kP && si; break;
    case 8: match = u.PUnits == baratm && si; break;
    case 9: match = u.PUnits == kP && !si; break;
    case 10: match = u.PUnits == baratm && !si; break;
    case 11: match = u.TUnits == CF && si; break;
    case 12: match = u.TUnits == KR && si; break;
    case 13: match = u.TUnits == CF && !si; break;
    case 14: match = u.TUnits == KR && !si; break;
    case 15: match = u.PUnits == Pa; break;
    case 16: match = u.PUnits == MPa; break;
    case 17: match = u.EUnits == kJoule; break;
    case 18: match = u.EUnits == Joule; break;
    default: break;
  }
  call.Result(0, match ? 1 : 0);
}

// Code 201: CONVERT(factor, from, to).  Units known when the equation was
// compiled come with their factor; a unit held by a string variable is
// converted now.
void EvaluateConvert(BuiltinCall& call) {
  if (!call.Need(3)) return;
  Extended from = call.Arg(1), to = call.Arg(0);
  Extended factor = call.Arg(2);
  // An id below the offset is a plain string id, known only at run time. One such unit is enough
  // to discard the compiled factor and convert again from both texts.
  if (from < CompiledStringOffset || to < CompiledStringOffset) {
    // Brings a compiled unit back to its string id, 216050 becoming 44; an id that is already
    // plain stays as it is.
    if (from > CompiledStringOffset) from -= CompiledStringOffset;
    if (to > CompiledStringOffset) to -= CompiledStringOffset;
    std::string fromText, toText, text;
    PoolText(from, fromText);
    PoolText(to, toText);
    UnitConversionFactor(fromText, toText, factor, text);
    if (ErrorState > 0) {
      // The text is fetched before SetError records the general evaluation error, which carries
      // the original message as its argument.
      const std::string message = GetMessageText(ErrorState);
      SetError(ErrUnexpectedEvaluation, message);
      factor = -999;
    }
  }
  call.Result(2, factor);
}

// Code 233: MIN, MAX, AVERAGE, SUM and PRODUCT of a list (sub-code, the
// values, their count on top).
void EvaluateListCall(BuiltinCall& call) {
  if (call.f.Complex) {
    call.NotForComplex(" PRINT, MIN, MAX, and AVERAGE are");
    return;
  }
  if (!call.Need(3)) return;
  const long n = std::lround(call.Arg(0));
  // The sub-code, n values and the count take n + 2 slots, so three values need a stack of at
  // least five. Checking this first keeps the reads below within the stack.
  if (n < 1 || n + 2 > call.f.Top) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const Extended sub = call.Arg(static_cast<int>(n) + 1);
  // A sub-code with no function behind it comes back as the result.
  Extended r = sub;
  if (sub >= 1 && sub <= 5) {
    // The extremes start at opposite ends, so the first value replaces both as long as it lies
    // between -UnsetValue and UnsetValue.
    Extended sum = 0, product = 1, least = UnsetValue, most = -UnsetValue;
    for (long k = 1; k <= n; ++k) {  // from the last value to the first
      const Extended a = call.Arg(static_cast<int>(k));
      sum += a;
      product *= a;
      if (a < least) least = a;
      if (a > most) most = a;
    }
    // Ordered by sub-code from 1 to 5. MAX(4, 9, 2) stacks 2, 4, 9, 2, 3 with the count on top: n
    // is 3, the sub-code is Arg(4) = 2, and results[1] is 9.
    const Extended results[] = {least, most, sum / n, sum, product};
    r = results[static_cast<int>(sub) - 1];
  } else if (sub == 9) {
    // EvaluatePrint gets the stack with nothing popped, and the Result call below is skipped.
    EvaluatePrint(call, static_cast<int>(n));
    return;
  }
  call.Result(static_cast<int>(n) + 1, r);
}

}  // namespace

bool PoolText(Extended id, std::string& text) {
  // Ids count from 1. The range is tested before the cast, because converting a floating value
  // that does not fit an integer type is undefined.
  const bool valid = id >= 1 && id <= static_cast<Extended>(StringValues.size());
  text = valid ? GetPoolString(static_cast<std::int32_t>(id)) : "??";
  return valid;
}

// True means only that the code belongs here, even when the call failed; the caller learns of a
// failure from ErrorState or EndAtOnce.
bool EvaluateBuiltinFunction(EvaluationFrame& frame, int code) {
  if (!IsBuiltinCode(code)) return false;
  // Arg and ImagArg index both stacks from the same Top, so the stacks have to be balanced before
  // a handler reads them.
  if (frame.Complex && !BalanceComplexStacks(frame)) {
    frame.EndAtOnce = true;
    return true;
  }
  BuiltinCall call(frame, code);
  if (IsOneArgumentMath(code)) {
    if (!call.Need(1)) return true;
    if (frame.Complex) {
      EvaluateMathComplex(call);
    } else {
      EvaluateMathReal(call);
    }
    return true;
  }
  switch (code) {
    case UserMessageCode: EvaluateUserMessage(call); break;
    case BesselCode: EvaluateIntegerOrderBessel(call); break;
    case ConvertCode: EvaluateConvert(call); break;
    case ComplexPartCode: EvaluateComplexPart(call); break;
    case PolarToRectCode: EvaluatePolarToRect(call); break;
    case IfCode: EvaluateIf(call); break;
    case ListCode: EvaluateListCall(call); break;
    case ArrayElementCode: EvaluateArrayElement(call); break;
    case OneArgumentCode: EvaluateOneArgumentFunction(call); break;
    case UnitSystemCode: EvaluateUnitSystem(call); break;
    case TwoArgumentCode: EvaluateTwoArgumentFunction(call); break;
    case ThreeArgumentCode: EvaluateThreeArgumentFunction(call); break;
    // If no evaluator is registered for the code, the stack and ErrorState stay untouched and the
    // call still counts as handled.
    default:
      // The table reads are evaluated by their family.
      if (const BuiltinEvaluator evaluate = FindBuiltinEvaluator(code, 0)) evaluate(call);
      break;
  }
  return true;
}

}  // namespace zol
