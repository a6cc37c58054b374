// The parenthesis of a line that the Equations editor marks bold.
#pragma once

#include <string_view>

namespace zol {

// Column (from 1) of the first ")" with no "(" before it, else of the
// innermost "(" left open; 0 when the line balances.
int UnmatchedParenColumn(std::string_view line);

}  // namespace zol
