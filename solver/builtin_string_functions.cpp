// The string functions that share the sub-coded calls: conversions between
// numbers and strings, letter case, length, trimming, CHR$, CONCAT$,
// STRINGPOS and COPY$.  A string argument or result is a string id.
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "solver/builtin_families.h"

namespace zol {

namespace {

void StringVal(BuiltinCall& call) {
  Extended id = std::nearbyint(call.Arg(0));
  // Ids from 36002 up are brought down by TableStringOffset before the pool is asked; the other
  // functions here pass their ids on unshifted.
  if (id >= 36002) id -= TableStringOffset;
  std::string text;
  if (!PoolText(id, text)) {
    call.EndAtOnce(ErrStringValSyntax);
    return;
  }
  TrimShortString(text, 255);
  int errorPos = 0;
  const Extended r = TextToReal(text, errorPos);
  // Empty text is refused on its own account, even if TextToReal reports no error position.
  if (errorPos != 0 || text.empty()) {
    SetErrorArg(1, text);
    call.EndAtOnce(ErrStringValConversion);
    return;
  }
  call.Result(1, r);
}

// An id without pool text gives length 0, where StringVal and StringPos raise an error.
void StringLen(BuiltinCall& call) {
  std::string text;
  call.Result(1,
              PoolText(std::nearbyint(call.Arg(0)), text) ? static_cast<Extended>(text.size()) : 0);
}

void Trim(BuiltinCall& call) {
  std::string text = TextArgument(call.Arg(0));
  TrimShortString(text, 255);
  call.Result(1, InternedText(text));
}

void Chr(BuiltinCall& call) {
  const Extended x = call.Arg(0);
  const Extended c = std::nearbyint(x);
  // The range test takes the unrounded argument: 254.6 becomes code 255, but 255.3 is refused
  // although it would round to 255.
  if (x < 0 || x > 255) {
    ErrorState = ErrChrRange;
    return;
  }
  // The step through unsigned char lets codes 128 to 255 convert from floating point; a signed
  // char could not hold them.
  call.Result(1, InternedText(std::string(1, static_cast<char>(static_cast<unsigned char>(c)))));
}

// Arg(0) is the last argument, so the text searched comes second in the call and the text sought
// first. The match respects letter case and the position is 1-based: "c" in "abcd" gives 3, no
// match gives 0.
void StringPos(BuiltinCall& call) {
  std::string within;
  if (!PoolText(std::nearbyint(call.Arg(0)), within)) {
    ErrorState = ErrStringIndexRange;
    return;
  }
  const size_t at = within.find(TextArgument(call.Arg(1)));
  call.Result(2, at == std::string::npos ? 0 : static_cast<Extended>(at + 1));
}

void Copy(BuiltinCall& call) {
  const std::string text = TextArgument(call.Arg(2));
  long start = std::lround(call.Arg(1));
  const long count = std::lround(call.Arg(0));
  // A start below 1 moves to 1 without shortening the count: start -1 with count 2 on "abcd" gives
  // "ab".
  if (start < 1) start = 1;
  std::string part;
  // A start past the end would make substr throw, so it yields an empty string; a count past the
  // end is cut by substr itself.
  if (count > 0 && start <= static_cast<long>(text.size())) {
    part = text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
  }
  call.Result(3, InternedText(part));
}

constexpr BuiltinEvaluatorRow kStringFunctionRows[] = {
    {"STRINGVAL", StringVal},
    {"STRING$",
     [](BuiltinCall& c) {
       c.Result(1, InternedText(ValueToText({Auto, 4}, c.Arg(0))));
     }},
    {"LOWERCASE$",
     [](BuiltinCall& c) { c.Result(1, InternedText(LowerCase(TextArgument(c.Arg(0))))); }},
    {"UPPERCASE$",
     [](BuiltinCall& c) { c.Result(1, InternedText(UpperCase(TextArgument(c.Arg(0))))); }},
    {"STRINGLEN", StringLen},
    {"TRIM$", Trim},
    {"CHR$", Chr},
    {"CONCAT$",
     [](BuiltinCall& c) {
       c.Result(2, InternedText(TextArgument(c.Arg(1)) + TextArgument(c.Arg(0))));
     }},
    {"STRINGPOS", StringPos},
    {"COPY$", Copy},
};

}  // namespace

void RegisterStringFunctions() { RegisterBuiltinEvaluators(kStringFunctionRows); }

}  // namespace zol
