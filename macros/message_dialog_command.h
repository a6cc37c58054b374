// MESSAGEDIALOG: shows a text with up to three buttons and stores the
// number of the button pressed in a variable ("R = MESSAGEDIALOG [Yes,No]
// 'Go on?'").  Without a display the question cannot be asked and the run
// stops at the line.
#pragma once

#include <string>

#include "windows/dialogs/macro_message/macro_message.h"

namespace zol {

struct MessageDialogRequest {
  std::string resultName;  // empty: the answer is not stored
  MacroMessage message;
};

// Reads the command; false with ErrorState 754 when its syntax is wrong.
bool ParseMessageDialog(const std::string& command, MessageDialogRequest& request);

void MessageDialogCommand(const std::string& command, bool& handled);

}  // namespace zol
