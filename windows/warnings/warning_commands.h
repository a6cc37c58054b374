// What the Warnings window does with its two settings and the mouse over a
// warning.  Each command runs through RunWindowCommand with its effect: the
// settings change the model and are refused while a calculation runs.
#pragma once

#include <cstddef>

namespace zol {

// "Always display warnings" (the setting the Equations window's status bar
// shows and switches too).
bool SetAlwaysDisplayWarnings(bool on);

// "Scroll to line in Equations window", kept as the window closes.
bool SetScrollToWarningLine(bool on);

// Selects the equation of warning line i in the Equations window; false when
// the line has none (or it is no longer one of the model's equations).
bool SelectWarningEquation(std::size_t i);

}  // namespace zol
