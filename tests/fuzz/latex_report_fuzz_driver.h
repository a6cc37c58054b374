// One fuzz input as the Equations text of a LaTeX report's Equations section.
// Shared by the libFuzzer target and the plain test that replays its corpus.
//
// The first byte picks the conditions: bit 0 the decimal comma, bit 1 several
// equations a line, bit 2 no line numbers, bit 3 colours, bit 4 comments on
// their own line.  The rest is the text.
//
// Every input: every equation environment the writer opens is closed before
// the next opens, no marker byte (0x0B to 0x1F; CR only before LF) reaches
// the report, and the section is at most LatexSectionGrowthFactor times the
// text plus LatexSectionGrowthAllowance characters.  The largest growth per
// character is an equation of one letter after each separator ("a;a;...":
// its environment and label lines), about 30 characters for two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/charsets.h"
#include "core/text_helpers.h"
#include "reports/latex_report.h"
#include "tests/fuzz/flag_byte.h"

namespace zol::fuzz {

inline constexpr std::size_t LatexSectionGrowthFactor = 64;
inline constexpr std::size_t LatexSectionGrowthAllowance = 4096;

inline void CheckSectionEnvironments(std::string out) {
  // A directive's "\end{verbatim}  " ends no line: what follows it (the next
  // environment) begins there.
  ReplaceAllText("\\end{verbatim}  ", "\\end{verbatim}\r\n", out);
  std::string open;  // the environment open at this point
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find("\r\n", start);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(start, end - start);
    start = end + 2;
    if (line == "\\begin{equation}" || line == "\\begin{displaymath} ") {
      if (!open.empty()) std::abort();
      open = line.substr(7, line.find('}') - 7);
    } else if (line.starts_with("\\end{equation}") || line.starts_with("\\end{displaymath}")) {
      if (line.substr(5, line.find('}') - 5) != open) std::abort();
      open.clear();
    }
  }
  if (!open.empty()) std::abort();
}

inline void CheckNoMarkerBytes(const std::string& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c == '\r' && i + 1 < out.size() && out[i + 1] == '\n') continue;
    if (c >= 0x0B && c <= 0x1F) std::abort();
  }
}

inline void RunLatexReportInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, text] = SplitFlagByte(data, size);
  const char decimal = flags & 1 ? ',' : '.';
  SetLanguageCharacters(decimal);
  DecimalChar = decimal;
  LatexReportOptions options;
  options.OneEquationperLine = !(flags & 2);
  options.HasEquationNumber = !(flags & 4);
  options.doColor = flags & 8;
  options.CommentsSeparate = flags & 16;
  std::string out;
  WriteEquationsSection(text, options, options.doColor, false, out);
  SetLanguageCharacters('.');
  DecimalChar = '.';
  CheckSectionEnvironments(out);
  CheckNoMarkerBytes(out);
  if (out.size() > LatexSectionGrowthFactor * text.size() + LatexSectionGrowthAllowance)
    std::abort();
}

}  // namespace zol::fuzz
