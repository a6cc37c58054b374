// Helpers for the tables of LaTeX pass cases: marker bytes written as <XX>
// (hex) so that expectations stay readable, the common tail that resolves
// the list, infinity and bar markers, and the two decimal conventions.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "reports/latex_line_context.h"

namespace zol::test {

// "T_{sat<18>2}" -> "T_{sat" + 0x18 + "2}".
inline std::string Marked(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<' && i + 3 < text.size() && text[i + 3] == '>') {
      out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// What the line driver does to every line at its end.
inline std::string CommonTail(std::string text, const LatexLineContext& context) {
  std::string out;
  for (char c : text) {
    if (c == LatexListSeparator) {
      out += context.ArgSeparator;
    } else if (c == LatexInfinity) {
      out += "\\infty";
    } else if (c == LatexConvertBar) {
      out += '|';
    } else {
      out += c;
    }
  }
  return out;
}

using Pass = std::function<std::string(const std::string&)>;

struct PassCase {
  const char* Input;     // markers as <XX>
  const char* Expected;  // markers as <XX>
};

inline void ExpectCases(const Pass& pass, const std::vector<PassCase>& cases) {
  for (const PassCase& c : cases)
    EXPECT_EQ(pass(Marked(c.Input)), Marked(c.Expected)) << "input: " << c.Input;
}

inline LatexLineContext DecimalPoint() { return MakeLatexLineContext('.', ','); }
inline LatexLineContext DecimalComma() { return MakeLatexLineContext(',', ';'); }
// The decimal-point convention most cases are read in.
inline const LatexLineContext point = DecimalPoint();

}  // namespace zol::test
