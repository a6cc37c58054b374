// What happens to tables that the plots must hear of.  tables/ owns the
// handler so that it and every layer above can call it; until the plots
// register theirs, the calls do nothing.
#pragma once

#include "core/handler_slot.h"

namespace zol {

class TableEvents {
 public:
  virtual ~TableEvents() = default;
  // The plots bring their curves up to date with the tables they draw
  // (before they are shown or printed).
  virtual void CheckHotWire() {}
};

HandlerSlot<TableEvents>& TableEventHandler();

}  // namespace zol
