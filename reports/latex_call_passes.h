// The LaTeX rewriting passes for calls and quotients: factorials, unit
// conversions, fractions, calls of built-in, user and external routines,
// property functions, integrals, sums and products, and square roots.  Like
// the passes for names, each takes one line of 8-bit text and returns it
// rewritten, leaves what does not match as it stands and reports no error.
#pragma once

#include <string>

#include "reports/latex_line_context.h"

namespace zol {

// At most 11 FACTORIAL calls: FACTORIAL(N) gives N!, FACTORIAL(N-1) (N-1)!.
std::string TranslateFactorial(const std::string& text, const LatexLineContext& context);

// CONVERT(from, to) becomes its factor with the two units; CONVERTTEMP comes
// out as ConvertTemp.  An error of the unit conversion is cleared.
std::string TranslateConvert(const std::string& text, const LatexLineContext& context);

// Quotients: simple operands stay inline (a/b), others give \frac.
std::string TranslateFractions(const std::string& text, const LatexLineContext& context);

// Calls of built-in functions (by their TeX style), user routines and
// external routines get their LaTeX names; the argument list is enclosed in
// the markers 0x1C and 0x1D.  At most 26 calls of each name.
std::string TranslateFunctionNames(const std::string& text, const LatexLineContext& context);

// Property-function calls (already written Name \left( ...) become the
// property macros, with the substance as \F{...}.
std::string TranslatePropertyNames(const std::string& text, const LatexLineContext& context);

// One INTEGRAL call (the second when there are two) becomes \int with its
// limits; rewrote tells whether one was found.  The caller runs it at most
// twice a line.
std::string TranslateIntegral(const std::string& text, const LatexLineContext& context,
                              bool& rewrote);

// The first call of the built-in or user SUM (name "SUM") or PRODUCT whose
// second argument holds "=" becomes \sum or \prod with its limits.
std::string TranslateSumProduct(const std::string& text, const std::string& name,
                                const LatexLineContext& context);

// The outer \left( \right) pair after the first \sqrt is deleted.
std::string StripRootParentheses(const std::string& text);

}  // namespace zol
