// The "{$NC$" directive typed into the Equations text: "{$NC$3 7}" switches
// unit checking off for the equations on lines 3 and 7.  It is read after a
// compile, since it names the compiled equations by their lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zol {

struct UnitCheckSwitches {
  std::size_t start = 0;  // where "{$NC$" begins
  // One past its "}"; nothing when the text ends before one, and then the
  // directive stays where it is.
  std::optional<std::size_t> end;
  // The line numbers, up to the first entry that is not an integer.
  std::vector<std::int32_t> lines;
};

// The first directive in text, or nothing.
std::optional<UnitCheckSwitches> FindUnitCheckSwitches(std::string_view text);

// Marks the first equation on each line (the main block, then each
// Subprogram in use that is not external) as not unit checked, and lists
// it in UncheckedEquations; a line that names no equation ends the list.
void SwitchOffUnitChecks(const std::vector<std::int32_t>& lines);

}  // namespace zol
