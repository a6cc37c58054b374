// Plain LaTeX for the clipboard: the report's own macros expanded, so that
// the text pastes into any LaTeX document.
#pragma once

#include <string>

namespace zol {

// One line with the report macros replaced by plain LaTeX.
std::string ExpandReportMacros(std::string text);

// Expands every line of the file, puts the whole text on the clipboard and
// deletes the file; false when the file cannot be read.
bool ConvertTexFileForClipboard(const std::string& fileName);

}  // namespace zol
