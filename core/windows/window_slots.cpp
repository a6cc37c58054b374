/*
 * Holds the table of open windows; a reset empties its slots without deleting windows.
 */
#include "core/windows/window_slots.h"

#include "core/global_reset.h"

namespace zol {

std::array<WindowModel*, WindowSlotCount + 1> WindowTable{};

static void ResetWindowTable() { WindowTable.fill(nullptr); }
ZOL_RESET_HOOK(ResetWindowTable)

}  // namespace zol
