/*
 * Builds the context popup for a grid position and runs the Lookup table's special paste.
 * GridContextPopup first fits the selection to the clicked header, then derives captions and
 * enabled flags from the table kind and that selection, so building a popup also changes the
 * table. A position that gets no menu returns the TablePopup as constructed.
 */
#include "windows/tables/table_popup.h"

#include <algorithm>

#include "core/program_flags.h"
#include "core/user_interface.h"
#include "tables/table_back_colors.h"
#include "windows/tables/table_clipboard.h"
#include "windows/tables/table_editing.h"

namespace zol {

namespace {

bool InsideColumns(const TRect& s, std::int32_t col) { return col >= s.Left && col <= s.Right; }
bool InsideRows(const TRect& s, std::int32_t row) { return row >= s.Top && row <= s.Bottom; }

}  // namespace

// Numbers outside the list take the nearest end: -1 gives entry 0 and 9 gives entry 7.
RgbColor RowColor(int colorNo) { return TableBackColors[std::clamp(colorNo, 0, 7)].Color; }

// Matches the exact caption, so an item whose caption changes, such as "Add Border" and "Remove
// Border", is found only under the one now shown. The pointer refers into Items and lasts only
// while that list is unchanged.
const TablePopupItem* TablePopup::Item(const std::string& caption) const {
  for (const TablePopupItem& item : Items)
    if (item.Caption == caption) return &item;
  return nullptr;
}

TablePopup GridContextPopup(TableForm& table, std::int32_t col, std::int32_t row, bool editorOpen) {
  TablePopup popup;
  // Stays 0 for column and cell popups; only the row popup sets it, to the clicked row.
  table.SelRowInfo = 0;
  table.TableChangeColumn = col;
  TRect& s = table.Grid.Selection;
  const bool parametric = table.TN == ParametricKind, lookup = table.TN == LookupKind;
  if (row == 0 && col > 0) {
    // A click inside a selection of several columns keeps them all: with 2 to 4 selected, column 3
    // changes nothing, while column 6 selects 6 alone. The rows are then widened to the whole
    // column.
    if (!InsideColumns(s, col)) s.Left = s.Right = col;
    s.Top = 1;
    s.Bottom = table.Grid.RowCount - 1;
    if (!parametric && !lookup) {
      popup.Kind = TablePopupKind::ColumnFormat;
      return popup;
    }
    popup.Kind = TablePopupKind::Column;
    const bool single = s.Left == s.Right && table.theDataLink(col) != nullptr;
    popup.Items = {{"Alter Values", single},
                   {"Properties", true},
                   {"Sort", true},
                   {"Insert Column to the Left", true},
                   {"Insert Column to the Right", true},
                   {"Delete column", true}};
    return popup;
  }
  if (col > 0 && row > 0) {
    // With the editor open on a single cell, no grid items are offered.
    if (s.Left == s.Right && s.Top == s.Bottom && editorOpen) return popup;
    popup.Kind = TablePopupKind::Cell;
    const TDataLink* link = table.theDataLink(s.Left);
    // The null test on link must come before the string test, which reads through it. String
    // columns and selections over several columns leave "Alter Values" disabled.
    const bool alter = (parametric || lookup) && s.Left == s.Right && s.Top >= 1 && link &&
                       !(link->isStrVar || link->LForm.Style == StrVar);
    const bool paste = UI().ClipboardHasText() && !DistributableMode;
    popup.Items = {{"Cut", parametric || lookup, "Ctrl+X"},
                   {"Copy", true, "Ctrl+C"},
                   {"Copy (E-format)", true},
                   {"Copy with Headers", true, "Ctrl+H"},
                   {"Paste", paste, "Ctrl+V"},
                   {"Alter Values", alter},
                   {"Print Selection", true}};
    return popup;
  }
  if (col == 0 && row > 0) {
    // A row outside the selection replaces its rows but keeps its columns, held to column 1 or
    // more: columns 2 to 4 over rows 3 to 5, clicked at row 7, become columns 2 to 4 of row 7.
    if (!InsideRows(s, row)) {
      const std::int32_t left = std::max(s.Left, 1);
      const std::int32_t right = std::max(s.Right, left);
      s = {left, row, right, row};
    }
    if (s.Bottom < 1) return popup;
    popup.Kind = TablePopupKind::Row;
    const bool rows = parametric || lookup;
    const std::string word = parametric ? "Runs" : lookup ? "Rows" : "Row(s)";
    popup.Items = {{BottomRowHasBorder(table) ? "Remove Border" : "Add Border", true},
                   {BackgroundColorCaption, true},
                   {"Insert " + word, rows},
                   {"Delete " + word, rows},
                   {"Clear " + word, rows},
                   {parametric && table.NExtraRows > 0 ? "Hide Sum" : "Show Sum", parametric}};
    table.SelRowInfo = row;
  }
  return popup;
}

void PasteSpecial(TableForm& table, const LookupTablePaste& choice) {
  if (table.TN != LookupKind) return;
  const std::int32_t col =
      std::clamp(choice.RowEdit, LookupTablePaste::MinColumn, LookupTablePaste::MaxColumn);
  // Set before Paste and back to 0 after it, so the option covers this one paste and later
  // ordinary pastes do not inherit it.
  table.doingLookupPasteSpecial = choice.Option;
  table.Grid.Selection = {col, 1, col, 1};
  Paste(table);
  table.doingLookupPasteSpecial = 0;
}

}  // namespace zol
