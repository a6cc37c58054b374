// Alerts: the message box of ten kinds with its event sound, the lines that
// alerts leave in the macro log, and the "Error" dialog with its Traceback
// button while user routine calls are nested.
#pragma once

#include <string>

#include "core/user_interface.h"

namespace zol {

// Shows text as an alert of the given kind and returns the button pressed
// (ModalResult).  Kinds, by icon and buttons:
//   0 error OK; 1 information OK; 2 warning OK Cancel; 3 error Yes No;
//   4 warning OK; 5 information Yes No; 6 warning Yes No;
//   7 information Yes No All; 8 information Yes No Cancel; 9 question Yes No;
//   any other: error without buttons.
// A negative kind is its absolute value without letting pending window
// messages through first.  With sound the icon's event sound plays.  During
// a macro file run nothing shows: the text goes to the macro log and the
// answer is the default button.
int ShowAlert(const std::string& text, int kind, bool sound);

// The macro-log prefix of an icon: "Warning: ", "Information: " or "Error: ".
std::string AlertLogPrefix(AlertIcon icon);

}  // namespace zol
