// The table selection box's model: item 0 stands for every table of a kind,
// items 1.. for the kind's tables in tab order, each chosen or not.  The
// dialogs that act on one, several or all tables of a kind share it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// The picture code of an item: a table not chosen, a chosen one, the item
// for every table.
enum class ChoiceMark : int { NotChosen = 1, Chosen = 2, All = 3 };

struct TableChoiceItem {
  std::string Text;
  ChoiceMark Mark = ChoiceMark::NotChosen;
};

class TableChoice {
 public:
  // The kind's tables as items, the shown one current and chosen; the box
  // is disabled with a single table.
  void Fill(int kind);
  // The texts of item 0: "All Parametric Tables" and "All Lookup Tables".
  static std::string AllItemText(int kind);

  // A click (or a choice by keys) on item index: item 0 chooses every
  // table; with Shift an item toggles; without Shift it alone is chosen.
  // The click also makes the item current.
  void Click(std::int32_t index, bool shift);
  // With nothing chosen, the current item is taken as chosen by the click
  // rule (what the closed box does before it draws its count).
  void ChooseCurrentWhenNone();

  std::int32_t ChosenCount() const;
  std::int32_t TableCount() const { return static_cast<std::int32_t>(Items.size()) - 1; }
  bool Chosen(std::int32_t table) const;  // table from 1
  // One flag per table, in tab order.
  std::vector<bool> ChosenTables() const;
  bool AllChosen() const { return TableCount() > 1 && ChosenCount() == TableCount(); }
  void ChooseAll();
  // The closed box's text.
  std::string ClosedText() const;
  // OK (and Apply) may be pressed.
  bool AllowsOK() const { return ChosenCount() > 0; }

  std::vector<TableChoiceItem> Items;
  std::int32_t Current = 0;
  bool Enabled = true;
};

}  // namespace zol
