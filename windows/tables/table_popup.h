// Which pop-up menu a right click (or the context-menu key) opens over the
// table grid and how its items read: the column menu over a header, the
// cell menu over data, the row menu over a run number.  GridContextPopup
// also moves the selection as the click asks; the view builds the menu.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/palette.h"
#include "tables/table_form.h"

namespace zol {

enum class TablePopupKind { None, Column, Cell, Row, ColumnFormat };

struct TablePopupItem {
  TablePopupItem(std::string caption, bool enabled, std::string shortcut = {})
      : Caption(std::move(caption)), Enabled(enabled), Shortcut(std::move(shortcut)) {}
  std::string Caption;
  bool Enabled = true;   // by the menu's rules
  std::string Shortcut;  // "Ctrl+X" ...
  bool Usable() const { return Enabled; }
};

struct TablePopup {
  TablePopupKind Kind = TablePopupKind::None;
  std::vector<TablePopupItem> Items;
  const TablePopupItem* Item(const std::string& caption) const;
};

// The colour items of the row menu's "Background Color" submenu: caption
// and colour number (-1 "None"); the numbered ones are drawn as swatches.
struct RowColorItem {
  const char* Caption;
  int ColorNo;
};
inline constexpr RowColorItem RowColorItems[] = {{"None", -1}, {"White", 0},  {"Aqua", 1},
                                                 {"Gray", 2},  {"Yellow", 3}, {"", 4},
                                                 {"", 5},      {"", 6},       {"Lime", 7}};
inline constexpr const char* BackgroundColorCaption = "Background Color";
// The colour of a row colour number 0..7.
RgbColor RowColor(int colorNo);

// The menu for a right click on grid cell (col, row); editorOpen: the
// in-place editor is open.
TablePopup GridContextPopup(TableForm& table, std::int32_t col, std::int32_t row, bool editorOpen);

// The Lookup window's "Paste Special into Lookup Table" dialog
// (TLookupTablePaste): the first column of the paste and the option.
struct LookupTablePaste {
  static constexpr std::int32_t MinColumn = 1, MaxColumn = 99999999;
  std::int32_t RowEdit = 1;  // holds the first column of the paste
  // 0 data from row 1; 1 column names and data; 2 names, units and data.
  int Option = 0;
  void FormActivate() { Option = 0; }
};

// After OK: pastes the clipboard with the option, from row 1 of the column.
void PasteSpecial(TableForm& table, const LookupTablePaste& choice);

}  // namespace zol
