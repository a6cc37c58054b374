// The Solution window's Copy as text: the variables of the shown tab (only
// the selected ones when some are), each "name=value [units]" on a line of
// its own ended by CR LF, under a heading when none is selected.
#pragma once

#include <string>

#include "windows/solution/solution_view.h"

namespace zol {

// The text of the tab with that caption (tab index 0 is the main tab; "Main"
// when the window shows no tabs).
std::string SolutionClipboardText(const std::string& caption, int tabIndex);

// Puts that text on the clipboard; false when the clipboard took nothing.
bool CopySolutionText(const std::string& caption, int tabIndex);

}  // namespace zol
