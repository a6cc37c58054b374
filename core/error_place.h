// The place an error message names: the line of the Equations text.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// "Line n: text" of the line where a selection of EquationsText starts
// (selEnd > selBeg + 1), else of line lineNo (1-based); empty when neither
// names a line.
std::string EquationsLinePlace(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo);

}  // namespace zol
