// The built-in functions that share a code and tell themselves apart by a
// sub-code below their arguments: code 247 with one argument, 249 with two,
// 250 with three.
#include <cmath>
#include <fstream>
#include <utility>

#include "core/file_names.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "solver/builtin_call.h"
#include "solver/evaluator_helpers.h"
#include "solver/random_values.h"

namespace zol {

namespace {

// Names of the code-247 functions by sub-code, as error 261 names them.
constexpr const char* kOneArgumentNames[] = {
    "",           "ROUND",      "TRUNC",      "ARCCOSH",     "ARCSINH",       "ARCTANH",
    "STRINGVAL",  "STRING$",    "ERF",        "ERFC",        "STEP",          "LOWERCASE$",
    "UPPERCASE$", "STRINGLEN",  "NTABLEROWS", "GAMMA_",      "FLOOR",         "SIGN",
    "DIAGRAMWIDTH", "DIAGRAMHEIGHT", "NLOOKUPCOLUMNS", "FACTORIAL", "EXTRACTFILENAME$",
    "UNITSOF$",   "TRIM$",      "CHR$",       "CEIL",        "NARRAYCOLUMNS", "NARRAYROWS",
    "NFILEROWS",  "UNITSYSTEM$"};

constexpr const char* kTwoArgumentNames[] = {
    "",    "CONCAT$",       "STRINGPOS",      "INTEGRALVALUE", "MOD",     "UNCERTAINTYOF",
    "LOOKUPCOLNAME$", "chi_squared", "", "", "", "BESSELJ", "BESSELY", "BESSELI", "BESSELK"};

constexpr const char* kThreeArgumentNames[] = {"", "COPY$", "CONVERTTEMP", "RANDOM", "RGB"};

template <size_t N>
std::string NameOf(const char* const (&names)[N], int sub) {
  return sub >= 0 && static_cast<size_t>(sub) < N ? names[sub] : "";
}

// ROUND: above 0 a fraction below one half is dropped and a half goes to the
// even neighbour; at or below 0 a fraction of -0.5 or above is dropped.
Extended RoundHalfToEven(Extended x) {
  const Extended whole = std::trunc(x);
  const Extended fraction = x - whole;
  if (x > 0) return fraction < 0.5L ? whole : std::nearbyint(x);
  if (fraction >= -0.5L) return whole;
  return -std::nearbyint(std::fabs(x));
}

// The text of a string argument ("??" for an id beyond the strings).
std::string TextArg(Extended id) {
  std::string text;
  PoolText(std::nearbyint(id), text);
  return text;
}

Extended Interned(const std::string& text) { return InternString(text); }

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

// NFILEROWS: the lines of a text file, the last one counted without its line
// end; 0 when the file cannot be read.
Extended CountFileLines(std::string name) {
  TrimShortString(name, 255);
  std::ifstream in(ResolveFilePath(name), std::ios::binary);
  if (!in) return 0;
  Extended lines = 0;
  std::string line;
  while (std::getline(in, line)) ++lines;
  return in.bad() ? 0 : lines;
}

Extended Factorial(Extended x) {
  const Extended n = std::nearbyint(x);
  Extended product = 1;
  // Past 1800 the product has long overflowed; the guarded evaluation reports it.
  for (Extended k = 2; k <= n && k <= 1800; ++k) product *= k;
  return product;
}

}  // namespace

void EvaluateOneArgumentFunction(BuiltinCall& call) {
  if (!call.Need(2)) return;
  const int sub = static_cast<int>(call.Arg(1));
  if (call.f.Complex) {
    call.NotForComplex(NameOf(kOneArgumentNames, sub));
    return;
  }
  const Extended x = call.Arg(0);
  Extended r = x;
  switch (sub) {
    case 1: r = RoundHalfToEven(x); break;
    case 2: r = std::trunc(x); break;
    case 3:
      if (std::fabs(x) < 1) {
        SetErrorArg(1, "Arccosh");
        call.EndAtOnce(ErrArccoshRange);
        return;
      }
      r = std::log(x + std::sqrt(x * x - 1));
      break;
    case 4: r = std::log(x + std::sqrt(x * x + 1)); break;
    case 5:
      if (std::fabs(x) >= 1) {
        SetErrorArg(1, "Arctanh");
        call.EndAtOnce(ErrArccoshRange);
        return;
      }
      r = (std::log(1 + x) - std::log(1 - x)) * 0.5L;
      break;
    case 6: {
      Extended id = std::nearbyint(x);
      if (id >= 36002) id -= TableStringOffset;
      std::string text;
      if (!PoolText(id, text)) {
        call.EndAtOnce(ErrStringValSyntax);
        return;
      }
      TrimShortString(text, 255);
      int errorPos = 0;
      r = TextToReal(text, errorPos);
      if (errorPos != 0 || text.empty()) {
        SetErrorArg(1, text);
        call.EndAtOnce(ErrStringValConversion);
        return;
      }
      break;
    }
    case 7: r = Interned(ValueToText({Auto, 4}, x)); break;
    case 10: r = x >= 0 ? 1 : 0; break;
    case 11: r = Interned(LowerCase(TextArg(x))); break;
    case 12: r = Interned(UpperCase(TextArg(x))); break;
    case 13: {
      std::string text;
      r = PoolText(std::nearbyint(x), text) ? static_cast<Extended>(text.size()) : 0;
      break;
    }
    case 16: r = std::floor(x); break;
    case 17: r = SignReal(x); break;
    case 21: r = Factorial(x); break;
    case 22: r = Interned(FilePart(TextArg(x))); break;
    case 23: r = Interned(UnitsOfNumber(call.f, x)); break;
    case 24: {
      std::string text = TextArg(x);
      TrimShortString(text, 255);
      r = Interned(text);
      break;
    }
    case 25: {
      const Extended c = std::nearbyint(x);
      if (x < 0 || x > 255) {
        ErrorState = ErrChrRange;
        return;
      }
      r = Interned(std::string(1, static_cast<char>(static_cast<unsigned char>(c))));
      break;
    }
    case 26: r = std::ceil(x); break;
    case 29: r = CountFileLines(TextArg(x)); break;
    case 30: r = Interned(UnitSystemText(TextArg(x))); break;
    default:
      // The special, table, diagram and file functions are evaluated by
      // their own libraries; until then they are unknown here.
      ErrorState = ErrSyntaxOrUnknownFunction;
      return;
  }
  call.Result(1, r);
}

void EvaluateTwoArgumentFunction(BuiltinCall& call) {
  if (!call.Need(3)) return;
  const int sub = static_cast<int>(call.Arg(2));
  if (call.f.Complex) {
    call.NotForComplex(NameOf(kTwoArgumentNames, sub));
    return;
  }
  const Extended y = call.Arg(1), x = call.Arg(0);
  Extended r = 0;
  switch (sub) {
    case 1: r = Interned(TextArg(y) + TextArg(x)); break;
    case 2: {
      std::string within;
      if (!PoolText(std::nearbyint(x), within)) {
        ErrorState = ErrStringIndexRange;
        return;
      }
      const size_t at = within.find(TextArg(y));
      r = at == std::string::npos ? 0 : static_cast<Extended>(at + 1);
      break;
    }
    case 4:
      if (x == 0) {
        ErrorState = ErrDivisionByZero;
        return;
      }
      r = y - std::trunc(y / x) * x;
      // What is left of a quotient just short of a whole number is rounding.
      if (std::fabs(r) > 0.999999999999999999L * std::fabs(x)) r = 0;
      break;
    default:
      // Evaluated by the table and special-function libraries.
      ErrorState = ErrSyntaxOrUnknownFunction;
      return;
  }
  call.Result(2, r);
}

void EvaluateThreeArgumentFunction(BuiltinCall& call) {
  if (!call.Need(4)) return;
  const int sub = static_cast<int>(call.Arg(3));
  if (call.f.Complex) {
    call.NotForComplex(NameOf(kThreeArgumentNames, sub));
    return;
  }
  const Extended a = call.Arg(2), b = call.Arg(1), c = call.Arg(0);
  Extended r = 0;
  switch (sub) {
    case 1: {
      const std::string text = TextArg(a);
      long start = std::lround(b);
      const long count = std::lround(c);
      if (start < 1) start = 1;
      std::string part;
      if (count > 0 && start <= static_cast<long>(text.size())) {
        part = text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
      }
      r = Interned(part);
      break;
    }
    case 2: r = ConvertTemperature(a, b, c); break;
    case 3: r = RandomForRun(a, b, c, *call.f.Equation, call.f.Routine); break;
    case 4: {
      auto channel = [](Extended v) {
        const long n = std::lround(v);
        return n < 0 || n > 255 ? 0 : n;
      };
      r = channel(a) + 256 * channel(b) + 65536 * channel(c);
      break;
    }
    default:
      ErrorState = ErrSyntaxOrUnknownFunction;
      return;
  }
  call.Result(3, r);
}

}  // namespace zol
