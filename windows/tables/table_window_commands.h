// The table window's commands that the view gives on a user's clicks and
// drags, each through the window-command guard: while a calculation runs
// they are refused and the table stays as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/table_form.h"
#include "windows/dialogs/tab_info/tab_info.h"
#include "windows/tables/table_sort.h"

namespace zol {

// Commits the grid's pending edit (RegisterEdit); false when the text is
// not a number, or during a calculation, when the edit stays pending.
bool CommitEdit(TableForm& table);

// The user chose tab index: the pending edit is committed and that tab's
// table shown.
void SelectTab(TableForm& table, std::int32_t index);

// A dragged tab dropped on tab `to`: the shown table moves there; the
// compiled equations name Parametric and Lookup tables by position.
void DropTab(TableForm& table, std::int32_t to);

// The tab information dialog's fields for tab index, the shown one; none
// in the Integral window, for another tab, or during a calculation.
std::optional<TabInfo> OpenTabInfo(TableForm& table, std::int32_t index);
// The dialog closed with result on tab index; true when the window lost its
// last table and goes.
bool CloseTabInfo(TableForm& table, std::int32_t index, const TabInfo& info, int result);

// A column border dragged in the header row: the columns take the grid's
// widths in order up to the first one that changed (widthsBefore: the
// grid's widths when the drag began).  True when a width changed; during a
// calculation the grid gets its widths back and nothing is stored.
bool CommitColumnWidths(TableForm& table, const std::vector<std::int32_t>& widthsBefore);

// The header of column dragCol dropped on column col's: the column moves
// there and becomes the selection.
void DropColumn(TableForm& table, std::int32_t dragCol, std::int32_t col);

// The Sort dialog's OK: the rows are sorted as the form says and the table
// stored; the document changes.
void SortColumn(TableForm& table, SortForm& form);

}  // namespace zol
