// The number functions that share the sub-coded calls: rounding, the
// inverse hyperbolic functions, STEP, SIGN, FACTORIAL, MOD, RANDOM and RGB.
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "solver/builtin_families.h"
#include "solver/random_values.h"

namespace zol {

namespace {

// ROUND: above 0 a fraction below one half is dropped and a half goes to the
// even neighbour; at or below 0 a fraction of -0.5 or above is dropped.
Extended RoundHalfToEven(Extended x) {
  const Extended whole = std::trunc(x);
  const Extended fraction = x - whole;
  if (x > 0) return fraction < 0.5L ? whole : std::nearbyint(x);
  if (fraction >= -0.5L) return whole;
  return -std::nearbyint(std::fabs(x));
}

Extended Factorial(Extended x) {
  const Extended n = std::nearbyint(x);
  Extended product = 1;
  // Past 1800 the product has long overflowed; the guarded evaluation reports it.
  for (Extended k = 2; k <= n && k <= 1800; ++k) product *= k;
  return product;
}

// The library's inverse hyperbolic functions keep their accuracy where the
// logarithm formulas lose it: far from 0 (x*x overflows) and near 0.
void Arccosh(BuiltinCall& call) {
  const Extended x = call.Arg(0);
  if (x < 1) {
    SetErrorArg(1, "Arccosh");
    call.EndAtOnce(ErrArccoshRange);
    return;
  }
  call.Result(1, std::acosh(x));
}

void Arctanh(BuiltinCall& call) {
  const Extended x = call.Arg(0);
  if (std::fabs(x) >= 1) {
    SetErrorArg(1, "Arctanh");
    call.EndAtOnce(ErrArccoshRange);
    return;
  }
  call.Result(1, std::atanh(x));
}

void Mod(BuiltinCall& call) {
  const Extended y = call.Arg(1), x = call.Arg(0);
  if (x == 0) {
    ErrorState = ErrDivisionByZero;
    return;
  }
  Extended r = y - std::trunc(y / x) * x;
  // What is left of a quotient just short of a whole number is rounding.
  if (std::fabs(r) > 0.999999999999999999L * std::fabs(x)) r = 0;
  call.Result(2, r);
}

void Rgb(BuiltinCall& call) {
  auto channel = [](Extended v) {
    const long n = std::lround(v);
    return n < 0 || n > 255 ? 0 : n;
  };
  call.Result(3, channel(call.Arg(2)) + 256 * channel(call.Arg(1)) + 65536 * channel(call.Arg(0)));
}

constexpr BuiltinEvaluatorRow kNumberFunctionRows[] = {
    {"ROUND", [](BuiltinCall& c) { c.Result(1, RoundHalfToEven(c.Arg(0))); }},
    {"TRUNC", [](BuiltinCall& c) { c.Result(1, std::trunc(c.Arg(0))); }},
    {"ARCCOSH", Arccosh},
    {"ARCSINH", [](BuiltinCall& c) { c.Result(1, std::asinh(c.Arg(0))); }},
    {"ARCTANH", Arctanh},
    {"STEP", [](BuiltinCall& c) { c.Result(1, c.Arg(0) >= 0 ? 1 : 0); }},
    {"FLOOR", [](BuiltinCall& c) { c.Result(1, std::floor(c.Arg(0))); }},
    {"CEIL", [](BuiltinCall& c) { c.Result(1, std::ceil(c.Arg(0))); }},
    {"SIGN", [](BuiltinCall& c) { c.Result(1, SignReal(c.Arg(0))); }},
    {"FACTORIAL", [](BuiltinCall& c) { c.Result(1, Factorial(c.Arg(0))); }},
    {"MOD", Mod},
    {"RANDOM",
     [](BuiltinCall& c) {
       c.Result(3, RandomForRun(c.Arg(2), c.Arg(1), c.Arg(0), *c.f.Equation, c.f.Routine));
     }},
    {"RGB", Rgb},
};

}  // namespace

void RegisterNumberFunctions() { RegisterBuiltinEvaluators(kNumberFunctionRows); }

}  // namespace zol
