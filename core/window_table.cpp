#include "core/window_table.h"

#include "core/global_reset.h"

namespace zol {

std::array<void*, WindowSlotCount> WindowTable{};

static void ResetWindowTable() { WindowTable.fill(nullptr); }
ZOL_RESET_HOOK(ResetWindowTable)

}  // namespace zol
