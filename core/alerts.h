// Alerts: the message box of ten kinds, with sounds, the macro log and the
// "Error" dialog while user routine calls are nested.
#pragma once

#include <string>

namespace zol {

// Shows text as an alert of the given kind (0..9; a negative kind skips the
// message pass); with sound the event sound of its icon plays first.
// Returns the button pressed (ModalResult).
int ShowAlert(const std::string& text, int kind, bool sound);

}  // namespace zol
