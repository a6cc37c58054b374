// Compile-time arithmetic on subscripts and loop limits: X[2*N+1] becomes
// X[7] when N is known, DUPLICATE, SUM and PRODUCT limits are worked out the
// same way, and values not known yet ask for a second pass.  Text positions
// are 0-based.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// Set while the range arguments of a call are compiled: "a..b" inside a
// subscript is then a range, not an array range assignment.
extern bool CompilingRangeArguments;

// The error of an element statement of an array range assignment
// (X[1..3] = [1, 2, 'a']): the range statement's own record is gone by then,
// so ResolveSubscript answers -900 and its error waits here for the
// statement compiler.
extern int RangeElementError;

// The error of a malformed subscript.
void SetSubscriptError();

// Evaluates each part of the subscript whose "[" stands at p and writes the
// values into text; p ends on the closing "]".  holdsNames tells whether a
// part named a variable.  Returns ErrorState; -900 when the statement was an
// array range assignment and has been compiled here completely.
int ResolveSubscript(std::string& text, size_t& p, bool& holdsNames);

// Integer value of text[first..last], one part of a subscript; -999 when
// nothing could be worked out.
long EvaluateSubscript(const std::string& text, size_t first, size_t last);

// Integer value of a DUPLICATE, SUM or PRODUCT limit; -999 on failure.  A
// limit, or a sum, difference or product of limits, beyond the range of a
// 32-bit whole number is error 2022.
long EvaluateLimit(const std::string& text);

// EvaluateLimit for the construct `name`: error 227 names it and gives -1.
long EvaluateLimitName(const std::string& text, const std::string& name);

}  // namespace zol
