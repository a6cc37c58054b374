/*
 * Keeps the registered Min/Max dialog handler in one slot, through which the solve step reaches
 * it.
 */
#include "compiler/minmax_dialog_handler.h"

#include "core/handler_slot.h"

namespace zol {

static HandlerSlot<MinMaxDialogHandler> MinMaxDialogSlot;
MinMaxDialogHandler& MinMaxDialogWork() { return MinMaxDialogSlot.Get(); }
void SetMinMaxDialogHandler(MinMaxDialogHandler* handler) { MinMaxDialogSlot.Set(handler); }

}  // namespace zol
