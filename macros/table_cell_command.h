// The macro line that writes one cell of a named Parametric or Lookup table:
// PARAMETRIC['table', row, column] = value, or LOOKUP[...] = value.
#pragma once

#include <string>

namespace zol {

// Not taken (handled stays false) when the line names no table of an
// existing window, so that it ends as an unrecognised command.
void TableCellCommand(const std::string& command, bool& handled);

}  // namespace zol
