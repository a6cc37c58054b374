// The LaTeX rewriting passes for names and operators.  Each pass takes one
// line of 8-bit text and returns it rewritten; what a pass does not recognise
// goes through as it stands, and no pass reports an error.  The line driver
// runs them in its own order, and marker bytes set by one pass are resolved
// by a later step of the same order (see latex_line_context.h).
#pragma once

#include <string>

#include "reports/latex_line_context.h"

namespace zol {

enum class ProtectDirection { Protect, Restore };

// The user's $ % # & { } become the bytes 0x0E..0x13 (a final "&" stays a
// continuation mark), and come back as \$ \% \# \& \{ \}.
std::string ProtectSpecialChars(const std::string& text, ProtectDirection direction);

// The special characters escaped as the report writes them in names,
// values and units: ProtectSpecialChars forward, then back.
std::string EscapeSpecialChars(const std::string& text);

// Names of Greek letters standing alone become \alpha, \Delta ...; DELTA
// before further letters becomes {\Delta P}.
std::string TranslateGreekNames(const std::string& text, LatexMode mode,
                                const LatexLineContext& context);

// Each mark ("^" for powers, "|" for bar superscripts such as h|o) and its
// operand become ^{operand}.
std::string TranslateSuperscripts(const std::string& text, LatexMode mode, char mark,
                                  const LatexLineContext& context);

// The suffixes _PRIME, _DPRIME and _TPRIME ending a name become primes.
std::string TranslatePrimes(const std::string& text);

// A name with an accent suffix (m_dot) becomes command{name} (\dot {m}).
std::string TranslateAccent(const std::string& text, const std::string& suffix,
                            const std::string& command, LatexMode mode,
                            const LatexLineContext& context);

// "$}" becomes "\$}".
std::string EscapeDollarBeforeBrace(const std::string& text);

// Underscores become subscript groups: T_sat_2 gives T_{sat,2} once the
// list-separator marker is resolved.
std::string TranslateSubscripts(const std::string& text, LatexMode mode);

// X[3] becomes X_{3}; single-quoted text is left alone.
std::string TranslateArrayIndices(const std::string& text, const LatexLineContext& context);

// The first 51 argument separators get "\ " after them.
std::string SpaceArgumentSeparators(const std::string& text, const LatexLineContext& context);

// Numbers with an exponent letter: 1.5E-03 becomes 1.5\times 10^{-3}, or
// 1.5\mbox{E-3} when boxed.  At most 26 letters E are looked at.
std::string TranslateExponentNumbers(const std::string& text, bool boxed,
                                     const LatexLineContext& context);

// Names of two or more letters become \V{name} followed by a blank; a blank
// is appended to a text that is not empty.
std::string MarkLongNames(const std::string& text, const LatexLineContext& context);

// A typed backslash becomes "/", and a name dT\dt gets upright letters d.
std::string TranslateDerivativeNames(const std::string& text);

// The letter å becomes \mbox{\aa} (math) or \aa (text).
std::string TranslateRingA(const std::string& text, LatexMode mode);

// The name of a name=value argument is set upright: ,T=T1 gives ,\mbox{T}=T1.
std::string TranslateNamedArguments(const std::string& text, const LatexLineContext& context);

// A table heading of at most maxLength characters: blanks, parentheses, the
// accent suffixes (math mode) and "%" rewritten, each step cut to maxLength.
std::string TranslateColumnHeading(const std::string& text, std::size_t maxLength, LatexMode mode);

// "&" escaped and each underscore with the word after it written as a
// subscript in text mode: T_in & out gives T{$_{in}$} \& out.
std::string SubscriptInText(const std::string& text, std::size_t maxLength);

}  // namespace zol
