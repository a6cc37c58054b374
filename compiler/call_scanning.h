// Reading the argument list of a built-in call in the working text while the
// call compiles: counting the arguments, taking a quoted text out as a string
// id, collecting the arguments of a list call, and resolving the unit
// arguments of CONVERT and CONVERTTEMP.  Text positions are 0-based.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zol {

// Compiled unit arguments carry their string id plus this offset.
inline constexpr std::int32_t CompiledStringIdOffset = 216006;

struct CallScan {
  int Count = 0;                     // top-level separators plus one
  std::int32_t Id = 0;               // a quoted text taken out; -1 a string first argument
  size_t Start = 0;                  // the first character after the "("
  size_t Close = std::string::npos;  // the ")" that closes the call
  size_t LastSeparator = std::string::npos;
};

// Walks the argument list from start (after the call's "(") to its ")".
// With takeQuoted the first quoted text is interned and deleted from the
// text with the separator that parts it from the other arguments.  With a record, each argument is
// counted into it, an element range X[a..b] as one argument per element.
// Errors: 162 (no closing quote), 1 (no closing parenthesis), 3.
CallScan ScanCallArguments(std::string& text, size_t start, bool takeQuoted,
                           FunctionRefRec* record);

// CONVERT(a, b) becomes CONVERT(factor, a', b') with a' and b' the unit
// texts' ids plus 216006 (a string variable not known yet keeps its name and
// the factor is 9999).  Errors 303 and those of the unit conversion.
void CompileConvertArguments(std::string& text, CallScan& scan);

// CONVERTTEMP(a, b, t) becomes CONVERTTEMP(a', b', t).  Errors 497 and 3.
void CompileConvertTempArguments(std::string& text, CallScan& scan);

}  // namespace zol
