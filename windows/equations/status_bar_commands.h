// The Equations window's settings that a click on its status bar changes,
// and its "Protected" lock.  Each runs through the window-command guard:
// during a calculation or a print job nothing changes.
#pragma once

#include <functional>
#include <string>

namespace zol {

enum class StatusSetting {
  WordWrap,      // the editor's word wrap
  Warnings,      // warnings always shown
  UnitChecking,  // units checked after each solve
  ComplexMode,   // off, then "i", then "j", then off again
};

// Toggles the setting (steps the complex mode, which frees the compiled
// model); false when refused.
bool ToggleStatusSetting(StatusSetting setting);

// Asks for a password (twice when confirm); false when cancelled.
using PasswordAsker = std::function<bool(bool confirm, std::string& entry)>;

// "Protected": locking asks for a new password, unlocking for the password
// until it matches (after a wrong one the user may try again or give up).
// True when the lock changed; the document changes then.
bool ToggleProtection(const PasswordAsker& ask);

}  // namespace zol
