#include "core/window_table.h"

#include <cstdio>

#include "core/global_reset.h"
#include "platform/codepage.h"

namespace zol {

std::array<WindowModel*, WindowSlotCount + 1> WindowTable{};

static void ResetWindowTable() { WindowTable.fill(nullptr); }
ZOL_RESET_HOOK(ResetWindowTable)

void WarningsWindow::AddWarning(const std::string& text) {
  std::fprintf(stderr, "Warning: %s\n", Cp1252ToUtf8(text).c_str());
}

}  // namespace zol
