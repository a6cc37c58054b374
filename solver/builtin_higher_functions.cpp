// The built-ins of the special functions: ERF, ERFC and GAMMA_ (code 247),
// CHI_SQUARE and the fractional-order BESSELJ, BESSELY, BESSELI and BESSELK
// (code 249), and the integer-order BESSEL_I0 ... BESSEL_Y1 (code 200).
#include <cmath>
#include <optional>

#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"
#include "solver/higher_functions.h"

namespace zol {

namespace {

enum class BesselKind { J, Y, I, K };

// The function of order 0 comes from the integer-order routines.
Extended OrderZero(BesselKind kind, Extended x) {
  switch (kind) {
    case BesselKind::J: return BesselJ0(x);
    case BesselKind::Y: return BesselY0(x);
    case BesselKind::I: return BesselI0(x);
    case BesselKind::K: return BesselK0(x);
  }
  return -999;
}

// J, Y, I or K of order nu >= 0 with its partner; nothing after error 741.
struct BesselOfOrder {
  Extended Wanted;  // the function asked for
  Extended Other;   // its partner: Y for J, J for Y, K for I, I for K
};

std::optional<BesselOfOrder> FractionalOrder(BesselKind kind, Extended nu, Extended x) {
  if (kind == BesselKind::J || kind == BesselKind::Y) {
    BesselJYValues v;
    if (!BesselJY(nu, x, v)) return std::nullopt;
    return kind == BesselKind::J ? BesselOfOrder{v.J, v.Y} : BesselOfOrder{v.Y, v.J};
  }
  BesselIKValues v;
  if (!BesselIK(nu, x, v)) return std::nullopt;
  return kind == BesselKind::I ? BesselOfOrder{v.I, v.K} : BesselOfOrder{v.K, v.I};
}

// Order -nu from the order nu by the reflection formulas.
Extended Reflected(BesselKind kind, Extended nu, const BesselOfOrder& b) {
  const Extended c = std::cos(nu * EquationPi), s = std::sin(nu * EquationPi);
  switch (kind) {
    case BesselKind::J: return c * b.Wanted - s * b.Other;
    case BesselKind::Y: return s * b.Other + c * b.Wanted;
    case BesselKind::I: return b.Wanted + 2 / EquationPi * s * b.Other;
    case BesselKind::K: return b.Wanted;
  }
  return -999;
}

// BESSELJ(order, x) and its three siblings.
template <BesselKind kind>
void EvaluateBesselOfOrder(BuiltinCall& call) {
  const Extended order = call.Arg(1), x = call.Arg(0);
  if (order == 0) {
    call.Result(2, OrderZero(kind, x));
    return;
  }
  const bool errorPending = ErrorState != 0;
  const std::optional<BesselOfOrder> b = FractionalOrder(kind, std::fabs(order), x);
  if (!b) {
    // The routines take nu >= 0; the message names the order as written.
    if (order < 0 && !errorPending) {
      ErrorState = 0;
      ReportBesselArguments(order, x);
    }
    call.Result(2, -999);
    return;
  }
  const Extended value = order > 0 ? b->Wanted : Reflected(kind, -order, *b);
  // I beyond the largest number comes back infinite: an overflow.
  if (std::isinf(value)) {
    SetErrorIfNone(ErrOverflow);
    call.Result(2, -999);
    return;
  }
  call.Result(2, value);
}

constexpr BuiltinEvaluatorRow kSpecialFunctionRows[] = {
    {"ERF", [](BuiltinCall& c) { c.Result(1, ErrorFunction(c.Arg(0))); }},
    {"ERFC", [](BuiltinCall& c) { c.Result(1, ComplementaryErrorFunction(c.Arg(0))); }},
    {"GAMMA_", [](BuiltinCall& c) { c.Result(1, Gamma(c.Arg(0))); }},
    // CHI_SQUARE(x2, k).
    {"CHI_SQUARE", [](BuiltinCall& c) { c.Result(2, ChiSquareProbability(c.Arg(0), c.Arg(1))); }},
    {"BESSELJ", EvaluateBesselOfOrder<BesselKind::J>},
    {"BESSELY", EvaluateBesselOfOrder<BesselKind::Y>},
    {"BESSELI", EvaluateBesselOfOrder<BesselKind::I>},
    {"BESSELK", EvaluateBesselOfOrder<BesselKind::K>},
};

}  // namespace

void RegisterSpecialFunctions() { RegisterBuiltinEvaluators(kSpecialFunctionRows); }

void EvaluateIntegerOrderBessel(BuiltinCall& call) {
  if (call.f.Complex) {
    call.NotForComplex("Bessel functions are ");
    return;
  }
  if (!call.Need(2)) return;
  // By sub-code: 1 I0, 2 I1, 3 J0, 4 J1, 5 K0, 6 K1, 7 Y0, 8 Y1.
  using Routine = Extended (*)(Extended);
  constexpr Routine kBySubCode[] = {BesselI0, BesselI1, BesselJ0, BesselJ1,
                                    BesselK0, BesselK1, BesselY0, BesselY1};
  const Extended sub = call.Arg(1);
  if (!(sub >= 1 && sub <= 8)) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  call.Result(1, kBySubCode[static_cast<int>(sub) - 1](call.Arg(0)));
}

}  // namespace zol
