/*
 * Answers from the TableWindows slots, where null means that no such window exists; repainting
 * also passes over windows without a Screen.
 */
#include "windows/tables/table_dialog_windows.h"

#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

bool ParametricWindowExists() { return TableWindows[ParametricKind] != nullptr; }

bool LookupWindowExists() { return TableWindows[LookupKind] != nullptr; }

void RepaintTableWindows() {
  for (int kind : {ParametricKind, LookupKind})
    if (TableForm* table = TableWindows[kind]; table && table->Screen) table->Screen->Repaint();
}

}  // namespace zol
