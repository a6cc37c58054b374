// The built-in functions that share a code and tell themselves apart by a
// sub-code below their arguments: code 247 with one argument, 249 with two,
// 250 with three.  Each is evaluated by the family that registered its name.
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/string_pool.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"

namespace zol {

namespace {

// Names of the code-247 functions by sub-code, as error 261 names them.
constexpr const char* kOneArgumentNames[] = {"",
                                             "ROUND",
                                             "TRUNC",
                                             "ARCCOSH",
                                             "ARCSINH",
                                             "ARCTANH",
                                             "STRINGVAL",
                                             "STRING$",
                                             "ERF",
                                             "ERFC",
                                             "STEP",
                                             "LOWERCASE$",
                                             "UPPERCASE$",
                                             "STRINGLEN",
                                             "NTABLEROWS",
                                             "GAMMA_",
                                             "FLOOR",
                                             "SIGN",
                                             "DIAGRAMWIDTH",
                                             "DIAGRAMHEIGHT",
                                             "NLOOKUPCOLUMNS",
                                             "FACTORIAL",
                                             "EXTRACTFILENAME$",
                                             "UNITSOF$",
                                             "TRIM$",
                                             "CHR$",
                                             "CEIL",
                                             "NARRAYCOLUMNS",
                                             "NARRAYROWS",
                                             "NFILEROWS",
                                             "UNITSYSTEM$"};

constexpr const char* kTwoArgumentNames[] = {"",
                                             "CONCAT$",
                                             "STRINGPOS",
                                             "INTEGRALVALUE",
                                             "MOD",
                                             "UNCERTAINTYOF",
                                             "LOOKUPCOLNAME$",
                                             "chi_squared",
                                             "",
                                             "",
                                             "",
                                             "BESSELJ",
                                             "BESSELY",
                                             "BESSELI",
                                             "BESSELK"};

constexpr const char* kThreeArgumentNames[] = {"", "COPY$", "CONVERTTEMP", "RANDOM", "RGB"};

template <size_t N>
std::string NameOf(const char* const (&names)[N], int sub) {
  return sub >= 0 && static_cast<size_t>(sub) < N ? names[sub] : "";
}

// The sub-code lies below the call's argumentCount arguments.
template <size_t N>
void EvaluateSubCoded(BuiltinCall& call, int argumentCount, const char* const (&names)[N]) {
  if (!call.Need(argumentCount + 1)) return;
  // A marker byte typed into a statement can leave any value here; one out of
  // the int range names no sub-code.
  const Extended code = call.Arg(argumentCount);
  const int sub = std::fabs(code) < 1E9L ? static_cast<int>(code) : -1;
  if (call.f.Complex) {
    call.NotForComplex(NameOf(names, sub));
    return;
  }
  const BuiltinEvaluator evaluate = FindBuiltinEvaluator(call.Code, sub);
  if (!evaluate) {
    // The table, diagram and file functions are evaluated by
    // their own libraries; until then they are unknown here.
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  evaluate(call);
}

}  // namespace

std::string TextArgument(Extended id) {
  std::string text;
  PoolText(std::nearbyint(id), text);
  return text;
}

Extended InternedText(const std::string& text) { return InternString(text); }

void EvaluateOneArgumentFunction(BuiltinCall& call) {
  EvaluateSubCoded(call, 1, kOneArgumentNames);
}
void EvaluateTwoArgumentFunction(BuiltinCall& call) {
  EvaluateSubCoded(call, 2, kTwoArgumentNames);
}
void EvaluateThreeArgumentFunction(BuiltinCall& call) {
  EvaluateSubCoded(call, 3, kThreeArgumentNames);
}

}  // namespace zol
