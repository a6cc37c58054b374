/*
 * Supplies the character sets and text searches the rewriting passes work with. The context is
 * built from the two separators and handed to the passes; the searches keep no state and report a
 * miss as npos.
 */
#include "reports/latex_line_context.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/types.h"

namespace zol {

LatexLineContext MakeLatexLineContext(char decimalChar, char argSeparator) {
  // The list character: "," unless it is the decimal separator.
  const char list = decimalChar == ',' ? '.' : ',';
  LatexLineContext context;
  // Parentheses, braces and square brackets end a word but not an operand, so an operand may run
  // on through a bracketed group.
  context.TermDelimiters = std::string(" =+-*/^{}()") + list + ":;[]" + UnaryMinusChar + "\r\"";
  context.OperandDelimiters = std::string(" =+-*/^") + list + ":;?" + UnaryMinusChar + "\r\"";
  context.DecimalChar = decimalChar;
  context.ArgSeparator = argSeparator;
  return context;
}

const std::array<GreekName, 26> GreekNames = {{
    {"ALPHA", false},   {"BETA", false},  {"CHI", false},  {"DELTA", true}, {"EPSILON", false},
    {"PHI", true},      {"GAMMA", true},  {"ETA", false},  {"IOTA", false}, {"JTHETA", false},
    {"KAPPA", false},   {"LAMBDA", true}, {"MU", false},   {"NU", false},   {"", false},
    {"PI", false},      {"THETA", true},  {"RHO", false},  {"SIGMA", true}, {"TAU", false},
    {"UPSILON", false}, {"", false},      {"OMEGA", true}, {"XI", true},    {"PSI", true},
    {"ZETA", false},
}};

bool IsGreekName(const std::string& upperName) {
  // The table has empty names for two letters, so without this test an empty name would count as
  // Greek.
  return !upperName.empty() &&
         std::any_of(GreekNames.begin(), GreekNames.end(),
                     [&](const GreekName& greek) { return upperName == greek.Name; });
}

bool IsNumberChar(char c, const LatexLineContext& context) {
  return IsDigit(c) || c == context.DecimalChar;
}

std::size_t MatchingClose(const std::string& text, std::size_t open) {
  const char opening = text[open];
  const char closing = opening == '(' ? ')' : opening == '[' ? ']' : '}';
  int depth = 0;
  // The bracket at open is counted first: in "(a(b)c)" from position 0 the depth goes 1, 2, 1 and
  // reaches 0 at position 6.
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == opening) ++depth;
    if (text[i] == closing && --depth == 0) return i;
  }
  return std::string::npos;
}

std::size_t FindNoCase(const std::string& text, const std::string& upperName, std::size_t from) {
  // Compared in place: the passes search every line for many names, and an
  // upper-case copy of the line for each search cost more than the search.
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  const std::size_t n = upperName.size();
  // An empty name is refused here because the loop reads upperName[0]. The name must already be
  // upper case, as just the text's letters are folded.
  if (n == 0) return std::string::npos;
  for (std::size_t i = from; i + n <= text.size(); ++i) {
    if (upper(text[i]) != upperName[0]) continue;
    std::size_t k = 1;
    while (k < n && upper(text[i + k]) == upperName[k]) ++k;
    if (k == n) return i;
  }
  return std::string::npos;
}

}  // namespace zol
