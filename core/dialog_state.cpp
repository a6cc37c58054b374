/*
 * Holds the dialog flag and clears it on reset.
 */
#include "core/dialog_state.h"

#include "core/global_reset.h"

namespace zol {

bool DialogActive = false;

static void ResetDialogState() { DialogActive = false; }
ZOL_RESET_HOOK(ResetDialogState)

}  // namespace zol
