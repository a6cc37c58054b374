/*
 * Forwards clipboard and modifier-key requests to the user interface.
 */
#include "core/desktop.h"

#include "core/user_interface.h"

namespace zol {

bool CopyTextToClipboard(const std::string& text, bool emptyFirst) {
  // An empty text stops here, so the clipboard keeps its content even when emptyFirst is set.
  if (text.empty()) return false;
  return UI().CopyTextToClipboard(text, emptyFirst);
}

std::optional<std::string> ClipboardText() { return UI().ClipboardText(); }

bool AltKeyDown() { return UI().ModifierKeyDown(ModifierKey::Alt); }
bool CtrlKeyDown() { return UI().ModifierKeyDown(ModifierKey::Ctrl); }
bool ShiftKeyDown() { return UI().ModifierKeyDown(ModifierKey::Shift); }

}  // namespace zol
