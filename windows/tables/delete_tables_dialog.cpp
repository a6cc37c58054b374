/*
 * Lists the tables of one kind and deletes the selected ones together. FormActivate must run
 * first, as it builds Lines and Selected from the window's tabs; entry i of both stands for table
 * i + 1. DeleteClick then works from Selected and afterwards either shows the first remaining
 * table or removes the empty window.
 */
#include "windows/tables/delete_tables_dialog.h"

#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "tables/table_events.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// The kind in the caption, a blank on either side.
std::string CaptionKindWord(int kind) {
  switch (kind) {
    case ParametricKind: return " Parametric ";
    case LookupKind: return " Lookup ";
    case ArraysKind: return " Arrays ";
    case IntegralKind: return " Integral ";
    default: return " ";
  }
}

}  // namespace

bool DeleteTableForm::FormActivate() {
  const TableForm* table = TN >= ParametricKind && TN <= IntegralKind ? TableWindows[TN] : nullptr;
  if (!table || table->Tabs.empty()) return false;
  Lines.clear();
  for (std::size_t i = 0; i < table->Tabs.size(); ++i)
    Lines.push_back(std::to_string(i + 1) + ". " + table->Tabs[i]);
  Selected.assign(Lines.size(), false);
  TopIndex = std::max(table->TabIndex, 0);
  if (static_cast<std::size_t>(TopIndex) < Selected.size()) Selected[TopIndex] = true;
  return true;
}

std::int32_t DeleteTableForm::SelectedCount() const {
  std::int32_t count = 0;
  for (bool chosen : Selected) count += chosen;
  return count;
}

std::string DeleteTableForm::Caption(bool activating) const {
  const std::int32_t n = SelectedCount();
  // With nothing selected the caption reads "Delete 0 Lookup table" on activation but "Delete 0
  // Lookup tables" later.
  const bool plural = n > 1 || (n == 0 && !activating);
  return "Delete " + std::to_string(n) + CaptionKindWord(TN) + " table" + (plural ? "s" : "");
}

void DeleteTableForm::DeleteClick() {
  TableForm* table = TableWindows[TN];
  if (!table) return;
  ErrorState = 0;
  // Runs backwards because a deletion renumbers the tables after it: with 1 and 3 selected,
  // deleting 3 first leaves 1 in its place. A set ErrorState ends the loop with the earlier tables
  // still there.
  for (auto i = static_cast<std::int32_t>(Selected.size()) - 1; i >= 0 && ErrorState == 0; --i) {
    if (!Selected[i] || static_cast<std::size_t>(i) >= table->Tabs.size()) continue;
    // Recorded before the deletion, while Tabs[i] still holds this table's name.
    if (TN == LookupKind) MacroMemoAdd("DELETELOOKUP '" + table->Tabs[i] + "'");
    table->DeleteSingleTable(i + 1);
  }
  DocumentSaved = false;
  if (!table->Tabs.empty()) {
    table->ShowTable(1);
    if (table->Screen) table->Screen->Repaint();
  } else {
    table->FirstDataLink = nullptr;
    table->RowInfo.clear();
    DestroyTableWindow(TN);
  }
  ClearCompiledModel(0);
  TableEventHandlers().Get().CheckHotWire();
}

}  // namespace zol
