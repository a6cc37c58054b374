/*
 * Opens the Debug window on demand through a registered maker and releases it.
 */
#include "core/windows/debug_window.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"

namespace zol {

static HandlerSlot<DebugWindowMaker> Maker;

void SetDebugWindowMaker(DebugWindowMaker* maker) { Maker.Set(maker); }

static void ResetDebugWindowMaker() { Maker.Set(nullptr); }
ZOL_RESET_HOOK(ResetDebugWindowMaker)

DebugWindow& OpenDebugWindow() {
  if (!WindowOpen<DebugWindow>()) Maker.Get().MakeDebugWindow();
  // The maker returns nothing, so the window is read from its slot.
  return WindowOf<DebugWindow>();
}

void ReleaseDebugWindow() {
  if (WindowModel* debug = WindowTable[DebugWindowSlot]) {
    debug->Hide();
    // Clears the slot without deleting the window; the next open calls the maker again.
    WindowTable[DebugWindowSlot] = nullptr;
  }
}

}  // namespace zol
