/*
 * Holds the one shared slot for the dialog runner, created on first use.
 */
#include "windows/diagram/button_dialog_runners.h"

namespace zol {

HandlerSlot<ButtonDialogRunner>& ButtonDialogRunners() {
  static HandlerSlot<ButtonDialogRunner> slot;
  return slot;
}

}  // namespace zol
