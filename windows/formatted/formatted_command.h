// The Windows menu's Formatted Equations item (Ctrl+F) and its tool button:
// the model is compiled (not solved) and the window shows it, scrolled to
// the equation at the Equations editor's caret.
#pragma once

namespace zol {

void FormattedEquations1Click();

}  // namespace zol
