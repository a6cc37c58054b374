// "LOG text": writes a text, or a string variable's text, to the macro log.
#pragma once

#include <string>

namespace zol {

void LogCommand(const std::string& command, bool& handled);

}  // namespace zol
