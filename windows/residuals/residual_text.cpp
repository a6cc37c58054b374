/*
 * Turns stored equation texts into readable ones and collects the variables an equation refers to.
 * FixCall goes back to the Equations text for the statement as typed, FixAtSigns looks block
 * numbers up in BlockList, and EquationVariableReferences walks the integral terms and the
 * compiled code. The two text functions return a new string and leave the stored text alone.
 */
#include "windows/residuals/residual_text.h"

#include <algorithm>
#include <cctype>

#include "core/equations_text.h"
#include "core/integral_term.h"
#include "core/model.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

inline constexpr char CallMarker = '\xFE';
inline constexpr int MaxAtReplacements = 101;

// Line n (1-based) of the Equations text, empty beyond it.
std::string EquationsTextLine(std::int32_t n) {
  size_t start = 0;
  for (std::int32_t line = 1; line < n; ++line) {
    start = EquationsText.find("\r\n", start);
    if (start == std::string::npos) return {};
    start += 2;
  }
  // On the last line find gives npos; npos less start is still at least the remaining length, so
  // substr runs to the end.
  return EquationsText.substr(start, EquationsText.find("\r\n", start) - start);
}

}  // namespace

// The editor's line numbers count the lines of the text, whether or not the
// editor wraps them, so a wrapped statement is found on its own line.
std::string FixCall(const std::string& text, const EquationRec& eqn) {
  if (text.find(CallMarker) == std::string::npos || eqn.LineNo <= 0) return text;
  const std::string line = EquationsTextLine(eqn.LineNo);
  // The upper-case copy has the same length, so a position found in it also holds in line.
  std::string upper = line;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const size_t call = upper.find("CALL");
  if (call == std::string::npos) return text;
  const size_t from = call > 0 ? call - 1 : 0;
  const size_t semicolon = line.find(';', from);
  return line.substr(from, semicolon == std::string::npos ? std::string::npos : semicolon - from);
}

std::string FixAtSigns(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  int replaced = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '@' || replaced >= MaxAtReplacements) {
      out += text[i++];
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // At most five digits are accepted, which keeps the number small enough for stoul. "@12\x"
    // becomes the name of block 12 followed by "\x"; "@12x" stays as it is.
    if (end == i + 1 || end >= text.size() || text[end] != '\\' || end - i > 6) {
      out += text[i++];
      continue;
    }
    const size_t number = std::stoul(text.substr(i + 1, end - i - 1));
    if (number < BlockList.size() && BlockList[number]) {
      out += BlockList[number]->Name;
      ++replaced;
    } else {
      out.append(text, i, end - i);
    }
    i = end;  // the "\" follows
  }
  return out;
}

std::vector<std::int32_t> EquationVariableReferences(const EquationRec& eqn) {
  std::vector<std::int32_t> refs;
  for (const IntegralTerm* term = eqn.FirstIntegral; term; term = term->Next)
    refs.push_back(term->VarNo);
  const std::int32_t n =
      std::min<std::int32_t>(eqn.NPols, static_cast<std::int32_t>(eqn.PolArray.size()));
  // Stops one short of the end, so that reading the operand at i + 1 stays inside the code.
  for (std::int32_t i = 0; i + 1 < n; ++i) {
    const std::int32_t code = eqn.PolArray[i];
    if (code == -21) break;
    if (code == -2 || code == -12) refs.push_back(eqn.PolArray[i + 1]);
    // These codes are followed by an operand, which must be skipped or it could be read as a code
    // itself. In -2, 5, -3, -2 the only reference is 5; the last -2 is the operand of -3.
    if (code == -2 || code == -3 || code == -4 || code == -7 || code == -12) ++i;
  }
  return refs;
}

}  // namespace zol
