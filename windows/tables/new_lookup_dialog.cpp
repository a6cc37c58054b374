/*
 * Proposes a title for a new lookup table, checks title and size, and creates the table.
 * FormActivate takes an undo snapshot if a lookup window exists, and CancelBtnClick disposes of
 * it. OKBtnClick makes all its checks before it changes any table.
 */
#include "windows/tables/new_lookup_dialog.h"

#include <new>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "tables/lookup_text_form.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/tables/table_editing.h"

namespace zol {

void NewLookupForm::FormActivate() {
  TitleEdit = "Lookup 1";
  TableForm* table = TableWindows[LookupKind];
  if (!table) return;
  MakeUndo(*table);
  const auto count = static_cast<std::int32_t>(table->Tabs.size());
  TitleEdit = "Lookup " + std::to_string(count + 1);
  std::int32_t n = 0;
  if (!table->ExistingName(TitleEdit, n)) return;
  // Reached only if the proposed name is taken. With two tables, one of them called Lookup 3, the
  // other can't use up both Lookup 1 and Lookup 2, so one is free.
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::string name = "Lookup " + std::to_string(i);
    if (!table->ExistingName(name, n)) {
      TitleEdit = name;
      return;
    }
  }
}

bool NewLookupForm::OKBtnClick() {
  TableForm* table = TableWindows[LookupKind];
  std::int32_t n = 0;
  if (TrimBlanks(TitleEdit).empty() || (table && table->ExistingName(TrimBlanks(TitleEdit), n))) {
    SetErrorArg(1, "Lookup Table");
    ShowAlert(GetMessageText(ErrIllegalTableName), AlertError, true);
    return false;
  }
  if (!LookupCellsAllowed(RowsEdit, ColumnsEdit)) {
    // ErrorState picks the message, so it is cleared only after the alert.
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    ErrorState = 0;
    return false;
  }
  if (table) table->MultipleTableRefresh();
  // NewTable is passed only the kind, so the size goes into these globals first.
  TableNR[LookupKind] = RowsEdit;
  TableNC[LookupKind] = ColumnsEdit;
  TableForm* made = nullptr;
  try {
    made = &NewTable(LookupKind);
    made->TableName = TitleEdit;
    made->MultipleTableRefresh();
  } catch (const std::bad_alloc&) {
    ShowAlert(GetMessageText(ErrOutOfMemory), AlertError, true);
    return false;
  }
  if (made->Screen) {
    made->Screen->ShowFocus();
    made->Screen->BringToFront();
  }
  DocumentSaved = false;
  return true;
}

void NewLookupForm::CancelBtnClick() {
  if (TableForm* table = TableWindows[LookupKind]) table->DisposeUndo();
}

}  // namespace zol
