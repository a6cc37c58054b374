/*
 * Keeps the registered shower of the macro message and turns three captions into placed buttons,
 * each with the result number of its caption.
 */
#include "windows/dialogs/macro_message/macro_message.h"

#include "core/handler_slot.h"

namespace zol {

namespace {
HandlerSlot<MacroMessageShower>& Slot() {
  static HandlerSlot<MacroMessageShower> slot;
  return slot;
}
}  // namespace

MacroMessageShower& MacroMessageDialog() { return Slot().Get(); }

void SetMacroMessageShower(MacroMessageShower* shower) { Slot().Set(shower); }

std::vector<MacroMessageButton> MacroMessageButtons(const MacroMessage& message) {
  const auto& [first, second, third] = message.captions;
  std::vector<MacroMessageButton> buttons;
  // Alone, the first button stands in the middle.
  const bool alone = second.empty() && third.empty();
  buttons.push_back({first, 1, alone ? ButtonPlace::Centre : ButtonPlace::Left});
  // The third caption is added before the second to keep the order left to right: A, B, C gives A
  // (1), C (3), B (2).
  if (!third.empty()) buttons.push_back({third, 3, ButtonPlace::Centre});
  if (!second.empty()) buttons.push_back({second, 2, ButtonPlace::Right});
  return buttons;
}

}  // namespace zol
