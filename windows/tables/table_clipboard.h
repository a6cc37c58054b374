// The table window's clipboard: the selection copied as lines of
// tab-separated cells (with a line of names and one of units when asked),
// and clipboard text pasted at the current cell, converting numbers,
// accepting decimal commas, thousands separators, quoted strings and string
// columns, and growing the table when the data do not fit.
#pragma once

#include <string>

#include "tables/table_form.h"

namespace zol {

// Copies the grid's selection to the clipboard; numeric cells in the
// exponential format with EFormat (or Shift held).  The selection shrinks
// to its top-left cell.  False when the clipboard could not take the text.
bool CopyTtoClip(TableForm& table, bool withHeaders, bool EFormat);
// The text CopyTtoClip puts on the clipboard, without its other effects.
std::string SelectionText(TableForm& table, bool withHeaders);

// Pastes the clipboard text at the grid's current cell (its selection's
// top-left).  The window may be resized but never released.
void Paste(TableForm& table);
// Pastes text as Paste pastes the clipboard's.
void PasteText(TableForm& table, const std::string& text);

}  // namespace zol
