// The windows that "$SHOWWINDOW" and "$HIDEWINDOW" ask for after a
// calculation.
#include "app/qt/main_window.h"
#include "compiler/window_directives.h"
#include "core/windows/window_slots.h"
#include "tables/table_form.h"
#include "windows/tables/table_commands.h"

namespace zol {

void TZOL_D::CheckShowWindow(TGForm* /*holdFrontWindow*/) {
  for (int slot = 0; slot < WindowSlotCount; ++slot) {
    if (!ShowWindowRequests[slot] || WindowTable[slot] == nullptr) continue;
    TGForm* form = forms_[slot];
    if (form) form->ShowInFront();
    // A table window shows the tab that ShowWindowNames gives.
    const int kind = WindowNoToTableKind(slot + 1);
    if (kind >= ParametricKind && kind <= ArraysKind && TableWindows[kind] &&
        !ShowWindowNames[slot].empty() &&
        ShowTableTabNamed(*TableWindows[kind], ShowWindowNames[slot]) && form)
      form->ShowInFront();
  }
}

void TZOL_D::CheckHideWindow() {
  for (int slot = 0; slot < WindowSlotCount; ++slot)
    if (HideWindowRequests[slot] && WindowTable[slot] != nullptr) WindowTable[slot]->Hide();
}

}  // namespace zol
