/*
 * Keeps a list in which entry 0 stands for all tables of a kind and entry i for the table on tab
 * i, so a table number counted from 1 indexes Items directly. Fill rebuilds the list from the open
 * window's tabs, clicks change the marks, and the counts, flags and closed text are worked out
 * from the marks on demand. Loops over the marks start at 1, which keeps entry 0 out of the count.
 */
#include "windows/tables/table_choice.h"

#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

std::string TableChoice::AllItemText(int kind) {
  return kind == LookupKind ? "All Lookup Tables" : "All Parametric Tables";
}

void TableChoice::Fill(int kind) {
  Items.clear();
  Items.push_back({AllItemText(kind), ChoiceMark::All});
  const TableForm* table =
      kind >= ParametricKind && kind <= LookupKind ? TableWindows[kind] : nullptr;
  if (table)
    for (const std::string& tab : table->Tabs) Items.push_back({tab, ChoiceMark::NotChosen});
  // Without a window only item 0 exists, so Current stays 0 and no mark is set.
  Current = table ? table->TabIndex + 1 : 0;
  if (Current > 0 && Current <= TableCount()) Items[Current].Mark = ChoiceMark::Chosen;
  Enabled = TableCount() > 1;
}

void TableChoice::Click(std::int32_t index, bool shift) {
  if (index < 0 || index >= static_cast<std::int32_t>(Items.size())) return;
  Current = index;
  if (index == 0) {
    if (Items.size() > 1) ChooseAll();
    return;
  }
  TableChoiceItem& item = Items[index];
  if (shift) {
    // Toggling may leave nothing chosen; AllowsOK is then false until ChooseCurrentWhenNone or
    // another click.
    item.Mark = item.Mark == ChoiceMark::Chosen ? ChoiceMark::NotChosen : ChoiceMark::Chosen;
    return;
  }
  for (std::size_t i = 1; i < Items.size(); ++i) Items[i].Mark = ChoiceMark::NotChosen;
  item.Mark = ChoiceMark::Chosen;
}

void TableChoice::ChooseCurrentWhenNone() {
  if (ChosenCount() == 0) Click(Current, false);
}

void TableChoice::ChooseAll() {
  for (std::size_t i = 1; i < Items.size(); ++i) Items[i].Mark = ChoiceMark::Chosen;
}

std::int32_t TableChoice::ChosenCount() const {
  std::int32_t count = 0;
  for (std::size_t i = 1; i < Items.size(); ++i) count += Items[i].Mark == ChoiceMark::Chosen;
  return count;
}

bool TableChoice::Chosen(std::int32_t table) const {
  return table >= 1 && table <= TableCount() && Items[table].Mark == ChoiceMark::Chosen;
}

std::vector<bool> TableChoice::ChosenTables() const {
  std::vector<bool> chosen;
  for (std::int32_t t = 1; t <= TableCount(); ++t) chosen.push_back(Chosen(t));
  return chosen;
}

std::string TableChoice::ClosedText() const {
  const std::int32_t s = ChosenCount();
  const std::int32_t t = TableCount();
  if (s == 0) return "none of the tables is selected";
  if (s == 1) {
    // The one chosen table's caption (the current item normally is it).
    if (Chosen(Current)) return Items[Current].Text;
    for (std::int32_t i = 1; i <= t; ++i)
      if (Chosen(i)) return Items[i].Text;
  }
  // With three tables, two chosen give "2 (of 3) tables selected" and three give "All (3) tables
  // selected".
  if (s < t) return std::to_string(s) + " (of " + std::to_string(t) + ") tables selected";
  return "All (" + std::to_string(s) + ") tables selected";
}

}  // namespace zol
