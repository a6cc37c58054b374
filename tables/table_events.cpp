#include "tables/table_events.h"

#include "core/handler_slot.h"

namespace zol {

namespace {

HandlerSlot<TableEvents> Events;

}  // namespace

void SetTableEvents(TableEvents* handler) { Events.Set(handler); }
TableEvents& TableEventHandler() { return Events.Get(); }

}  // namespace zol
