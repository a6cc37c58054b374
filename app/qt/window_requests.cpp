// The windows that "$SHOWWINDOW" and "$HIDEWINDOW" ask for after a
// calculation.
#include "app/qt/main_window.h"
#include "compiler/window_directives.h"
#include "core/windows/window_slots.h"

namespace zol {

void TZOL_D::CheckShowWindow(TGForm* /*holdFrontWindow*/) {
  for (int slot = 0; slot < WindowSlotCount; ++slot) {
    if (!ShowWindowRequests[slot] || WindowTable[slot] == nullptr) continue;
    // Windows made on demand show themselves, and select the tab that
    // ShowWindowNames gives, once they exist.
    if (TGForm* form = forms_[slot]) form->ShowInFront();
  }
}

void TZOL_D::CheckHideWindow() {
  for (int slot = 0; slot < WindowSlotCount; ++slot)
    if (HideWindowRequests[slot] && WindowTable[slot] != nullptr) WindowTable[slot]->Hide();
}

}  // namespace zol
