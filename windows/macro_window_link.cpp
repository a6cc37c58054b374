#include "windows/macro_window_link.h"

#include "core/handler_slot.h"

namespace zol {

namespace {
// Made on first use: macros/ registers while static objects are made.
HandlerSlot<MacroWindowLink>& Slot() {
  static HandlerSlot<MacroWindowLink> slot;
  return slot;
}
}  // namespace

MacroWindowLink& MacroLink() { return Slot().Get(); }

void SetMacroWindowLink(MacroWindowLink* registered) { Slot().Set(registered); }

}  // namespace zol
