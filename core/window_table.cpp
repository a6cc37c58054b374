/*
 * Keeps the slots of the open windows, opens and releases the Debug window, and passes the
 * Warnings window's calls to the shared warning list.
 */
#include "core/window_table.h"

#include <string>

#include "core/global_reset.h"
#include "core/warning_list.h"

namespace zol {

std::array<WindowModel*, WindowSlotCount + 1> WindowTable{};

DebugWindow* (*DebugWindowMaker)() = nullptr;

static void ResetWindowTable() {
  WindowTable.fill(nullptr);
  DebugWindowMaker = nullptr;
}
ZOL_RESET_HOOK(ResetWindowTable)

DebugWindow& OpenDebugWindow() {
  if (!WindowOpen<DebugWindow>() && DebugWindowMaker) DebugWindowMaker();
  return WindowOf<DebugWindow>();
}

void ReleaseDebugWindow() {
  if (WindowModel* debug = WindowTable[DebugWindowSlot]) {
    debug->Hide();
    WindowTable[DebugWindowSlot] = nullptr;
  }
}

void WarningsWindow::AddWarning(const std::string& text) { zol::AddWarning(text); }

void WarningsWindow::Clear() { SetupForWarnings(); }

}  // namespace zol
