/*
 * Keeps one handler slot for the whole program, made on first use.
 */
#include "tables/table_events.h"

namespace zol {

HandlerSlot<TableEvents>& TableEventHandler() {
  static HandlerSlot<TableEvents> slot;
  return slot;
}

}  // namespace zol
