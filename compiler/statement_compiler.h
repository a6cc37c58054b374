// Compiling one statement into the current block.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// Compiles the line into CurrentBlock; the equation made is CurrentEquation
// and the result is in ErrorState.
void CompileStatement(const std::string& line, std::int32_t selBeg, std::int32_t selEnd,
                      std::int32_t lineNo);

}  // namespace zol
