/*
 * Keeps the one DiagramShell slot, built on the first call.
 */
#include "windows/diagram/diagram_shell.h"

namespace zol {

HandlerSlot<DiagramShell>& DiagramShells() {
  static HandlerSlot<DiagramShell> slot;
  return slot;
}

}  // namespace zol
