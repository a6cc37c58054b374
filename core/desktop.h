// The clipboard and the key states, through the user interface.
#pragma once

#include <optional>
#include <string>

namespace zol {

// Puts text on the clipboard as plain text (emptying it first when asked);
// an empty text, or no clipboard, answers false.
bool CopyTextToClipboard(const std::string& text, bool emptyFirst);
// The clipboard's plain text; nothing when it holds no text or there is no
// clipboard.
std::optional<std::string> ClipboardText();

// True while that key is held down.
bool AltKeyDown();
bool CtrlKeyDown();
bool ShiftKeyDown();

}  // namespace zol
