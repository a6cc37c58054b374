/*
 * Hands out one program-wide slot, built at the first call and shared by later callers.
 */
#include "windows/dialogs/function_info/library_manager_access.h"

namespace zol {

HandlerSlot<LibraryManagerAccess>& LibraryManagerAccessSlot() {
  static HandlerSlot<LibraryManagerAccess> slot;
  return slot;
}

}  // namespace zol
