// The lock of the Equations text: its author made it read-only under a
// password.  Model state, so a document keeps it whether or not a window
// shows it; the Equations window reads and changes it, and shows a change
// the core makes through its MakeReadOnly.
#pragma once

#include <string>

namespace zol {

inline constexpr size_t MaxPasswordLength = 30;

extern bool EquationsReadOnly;
// Case-sensitive; at most MaxPasswordLength characters, no blank and no "}".
extern std::string EquationsPassword;

// Locks the text under the password (cut to MaxPasswordLength) and lets the
// Equations window show it.
void LockEquations(const std::string& password);

}  // namespace zol
