// Text layout of alerts shared by every user interface.
#pragma once

#include <string>
#include <vector>

namespace zol {

// The lines of an alert text: "||" and every line break (CR LF, LF or CR)
// separate lines.
std::vector<std::string> AlertLines(const std::string& text);

}  // namespace zol
