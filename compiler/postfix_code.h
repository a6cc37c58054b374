// The postfix code of an equation and its generator.
//
// EquationRec.PolArray is a flat array of 32-bit elements read left to right
// by the evaluator with a stack of values:
//   -1        next numeric constant of ConArray
//   -2 n      value (real part in complex mode) of variable n of the block
//   -12 n     imaginary part of variable n
//   -3 p      local variable or parameter p of the routine being compiled
//   -4 label  GOTO (the statement's whole code)
//   -5        next string constant of StrArray
//   -6 TABLERUN#, -7 k named constant k, -8 TABLENAME$, -9 LOOP#,
//   -10 imaginary unit, -13/-14 the constant just pushed is in DEG/RAD,
//   -21 ... -22 argument code of a Module call, -31 PIXELSPERINCH#
//   1..12     operator class: 4 separator, 5 +, 6 -, 7 =, 8 *, 9 /,
//             10 unary minus, 11 ^
//   195..255  calls: 195 SUM, 196 PRODUCT, 197 SUM/PRODUCT term separator,
//             199 relational test, 208 user Function, the rest built-in,
//             property, table, Module (253) and external (255) codes.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/model.h"

namespace zol {

// The rest of a tokenised text too long for one chunk; the token 0xC2 at the
// end of a text says that it goes on in the first chunk.
extern std::deque<std::string> ContinuationChunks;
void FreeContinuationChunks();

// Call records prepared for the 0xD0 tokens of the equation being compiled:
// the newest in front, which is the next 0xD0 to be met.
extern FunctionRefRec* PendingFunctionRefs;
void FreePendingFunctionRefs();

// Converts one tokenised equation text (ending with 0xC1) into code appended
// to CurrentEquation.  The text is consumed.  Result through ErrorState.
void ToPostfix(std::string& text);

// Post-compile steps: units a constant gives its variable, and the
// assignment of constants at compile time.
void FinishEquationCode();

// Solves CurrentEquation, of the form variable = constant, at compile time.
void AssignConstantAtCompile(Extended value);

// The same for local variable parNo of CurrentRoutine; false when it has
// no such local.
bool AssignLocalAtCompile(std::int32_t parNo, Extended value);

// Copies the values of the variables named by LowerVarNo and UpperVarNo of
// variable n into its Lower and Upper.
void RefreshLimitsFromVariables(std::int32_t n);

// True when CurrentEquation has exactly one occurrence of a variable not yet
// known (and no Min/Max, COMMON or integration variable).
bool CountUnknownOccurrences();

}  // namespace zol
