#include "reports/latex_line_context.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/types.h"

namespace zol {

LatexLineContext MakeLatexLineContext(char decimalChar, char argSeparator) {
  // The list character: "," unless it is the decimal separator.
  const char list = decimalChar == ',' ? '.' : ',';
  LatexLineContext context;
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
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == opening) ++depth;
    if (text[i] == closing && --depth == 0) return i;
  }
  return std::string::npos;
}

std::size_t FindNoCase(const std::string& text, const std::string& upperName, std::size_t from) {
  if (upperName.empty()) return std::string::npos;
  return UpperCase(text).find(upperName, from);
}

}  // namespace zol
