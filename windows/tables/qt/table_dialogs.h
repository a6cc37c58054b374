// One opener for each table dialog, with the settings its commands give it:
// the main window's menu items, the table windows' items and the tests all
// open the dialogs through these.  Each shows its dialog modally and
// answers whether it closed with OK.
#pragma once

#include <cstdint>

class QWidget;

namespace zol {

class TableForm;

// "New Parametric Table": compiles when needed; nothing without variables.
bool OpenNewParametricTable(QWidget* parent);
// "Insert/Delete Variables": from the menu every table may be chosen and new
// variables are appended; from a Parametric column's "Insert Column to the
// Left" or "... Right" the shown table alone, new variables at
// addAfterColumn (from 0).
bool OpenInsertDeleteVariables(QWidget* parent, bool tableNameBoxEnabled = true,
                               std::int32_t addAfterColumn = -1);
// "Solve Table"; showUnitWarnings receives its "Show unit checking
// warnings" box.
bool OpenSolveTable(QWidget* parent, bool& showUnitWarnings);
// "Insert/Delete Runs" (kind 1) and "Insert/Delete Lookup Rows" (kind 2).
bool OpenInsertDeleteRows(QWidget* parent, int kind);
// The table window's "Insert Row(s)" (insert) and "Delete Row(s)" items
// over its selection.
bool OpenRowMenuDialog(TableForm& table, QWidget* parent, bool insert,
                       std::int32_t* lastInsertedRow = nullptr);
// "Insert/Delete Lookup Cols".
bool OpenInsertDeleteLookupColumns(QWidget* parent);
// "Delete Parametric Table" (kind 1), "Delete Lookup Table" (kind 2).
bool OpenDeleteTables(QWidget* parent, int kind);
// "New Lookup Table".
bool OpenNewLookupTable(QWidget* parent);

}  // namespace zol
