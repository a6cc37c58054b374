#include "tables/table_events.h"

namespace zol {

HandlerSlot<TableEvents>& TableEventHandlers() {
  static HandlerSlot<TableEvents> handlers;
  return handlers;
}

}  // namespace zol
