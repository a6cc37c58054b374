// The Windows menu's Formatted Equations item (Ctrl+F) and its tool button:
// the model is compiled (not solved) and the window shows it, scrolled to
// the equation at the Equations editor's caret.
#pragma once

namespace zol {

void FormattedEquations1Click();

// The tool button opens the window through the command while the window
// exists (install) and does nothing after (not install).
void InstallFormattedEquationsButton(bool install);

}  // namespace zol
