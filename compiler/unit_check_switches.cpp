/*
 * Parses the first unit-check directive in a text and switches checking off for the equations on
 * the lines it names. FindUnitCheckSwitches only reads the text, while SwitchOffUnitChecks needs
 * the compiled equations in BlockList, because it matches on their LineNo.
 */
#include "compiler/unit_check_switches.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/model.h"
#include "core/model_status.h"

namespace zol {

namespace {

constexpr std::string_view Mark = "{$NC$";
// A line number is read from at most this many characters.
constexpr std::size_t LongestNumber = 10;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

EquationRec* EquationOnLine(std::int32_t line) {
  for (std::size_t b = 0; b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    if (block == nullptr) continue;
    if (b > 0 && !(block->isSubProgram && block->inUse && !block->isExternal)) continue;
    for (EquationRec* eqn = block->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
      if (eqn->LineNo == line) return eqn;
  }
  return nullptr;
}

}  // namespace

std::optional<UnitCheckSwitches> FindUnitCheckSwitches(std::string_view text) {
  const std::size_t start = text.find(Mark);
  if (start == std::string_view::npos) return std::nullopt;
  UnitCheckSwitches found;
  found.start = start;
  std::string_view rest = text.substr(start + Mark.size());
  const std::size_t close = rest.find('}');
  if (close != std::string_view::npos) {
    // For "{$NC$3 7}" at position 0 this is 0 + 5 + 3 + 1 = 9, just past the brace.
    found.end = start + Mark.size() + close + 1;
    rest = rest.substr(0, close);
  }
  for (;;) {
    while (!rest.empty() && IsSeparator(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) break;
    std::size_t length = 0;
    while (length < rest.size() && length < LongestNumber && !IsSeparator(rest[length])) ++length;
    std::int32_t line = 0;
    const char* first = rest.data();
    const auto [stop, error] = std::from_chars(first, first + length, line);
    // The whole entry has to be a number: "12a" stops after 12 and ends the list, as does a value
    // too large for 32 bits. Numbers read before it are kept.
    if (error != std::errc() || stop != first + length) break;
    found.lines.push_back(line);
    rest.remove_prefix(length);
  }
  return found;
}

void SwitchOffUnitChecks(const std::vector<std::int32_t>& lines) {
  for (const std::int32_t line : lines) {
    EquationRec* eqn = EquationOnLine(line);
    if (eqn == nullptr) return;
    eqn->DoCheckUnits = false;
    // The document's list keeps the switch through the next compile.
    std::string text = eqn->PEqn;
    while (!text.empty() && text.front() == '~') text.erase(0, 1);
    if (text.empty()) text = " ";
    // A text is listed once, even when the directive repeats a line or the list already holds it.
    if (std::find(UncheckedEquations.begin(), UncheckedEquations.end(), text) ==
        UncheckedEquations.end())
      UncheckedEquations.push_back(text);
  }
}

}  // namespace zol
