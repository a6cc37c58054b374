// The table window's editing commands on the shown table: the one-step
// undo, clearing cells and rows, inserting and deleting rows and columns,
// the sum row, the uncertainty data, selections, borders and row colours.
// A command that releases the window answers true: the table is gone and
// the caller must not touch it again.
#pragma once

#include <cstdint>

#include "tables/table_form.h"

namespace zol {

// Takes the undo snapshot of the shown table (Parametric and Lookup windows
// only); a snapshot that cannot be made completely is dropped.
void MakeUndo(TableForm& table);
// Exchanges the shown table with the snapshot, so that a second Undo redoes
// the change (Parametric and Lookup windows with a snapshot only).
void Undo(TableForm& table);

// The Clear command (the Delete key, the Edit menu's Delete) on the grid's
// selection: whole rows are deleted, whole columns deleted, a block of
// cells emptied, the whole table deleted after a question.  Arrays and
// Integral windows only play the unexpected sound.
bool Clear(TableForm& table);
// "Clear Row(s)": the selected rows' cells emptied, their entered flags kept.
void ClearRows(TableForm& table);
// Inserts NAddRows empty rows after row After, or deletes -NAddRows rows
// after it; false when the columns could not be had (the table unchanged).
bool InsertDeleteRows(TableForm& table, std::int32_t After, std::int32_t NAddRows);
// After the selection's bottom row, as many rows as the selection holds.
void InsertRowsBelowSelection(TableForm& table);
// Deletes one column of the shown table.
bool DeleteColumn(TableForm& table, TDataLink* DataLink);
// "Delete column": the selected whole columns, or the menu's column.
bool DeleteColumnCommand(TableForm& table);
// The Lookup window's "Insert Column to the Left" and "... to the Right".
void InsertLookupColumn(TableForm& table, bool right);
// "Show Sum" / "Hide Sum" of the Parametric window.
void ShowSumClick(TableForm& table);
// Every column's uncertainty data dropped.
void DisposeUncertainty(TableForm& table);
// With ShowUncertainty on, columns narrower than their widest text grow.
void SetUncertColWidths(TableForm& table);
// "Cut": a copy in the exponential format, then the selected cells emptied
// (Parametric and Lookup windows only).
void CutSelection(TableForm& table);

void SelectAll(TableForm& table);
void ClearSelection(TableForm& table);
// The selection shrinks to its top-left cell.
void ShrinkSelection(TableForm& table);
// "Add Border" / "Remove Border" on the selected rows; the border item's
// caption for the selection.
void SetBorder(TableForm& table);
bool BottomRowHasBorder(const TableForm& table);
// A row colour (-1 none, 0..7) for every selected row.
void SetRowColor(TableForm& table, int colorNo);

// The selection cut back to the table's data cells (rows 1..RowCount - 1,
// columns 1..ColCount - 1); Left > Right or Top > Bottom when empty.
TRect SelectionInTable(const TableForm& table);
// Frees the window of the table's kind with all its tables.
void ReleaseTableWindow(TableForm& table);

}  // namespace zol
