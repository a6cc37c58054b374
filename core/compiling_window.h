// The "Compiling" window of a set-up pass: the number of the line being
// compiled and an Abort button, through the user interface.
#pragma once

#include <cstdint>

namespace zol {

// The window is in use for this pass.
extern bool CompilingShowIt;

// At the start of a pass: shown with line 0 unless a library loads, a
// calculation progress window is up, a macro or data-exchange request runs.
void OpenCompilingWindow();

// Shows the line number and lets waiting input through; a stop request
// becomes ErrorState 58 and the current block forgets its last equation.
void UpdateCompilingWindow(std::int32_t lineNo);

void HideCompilingWindow();

}  // namespace zol
