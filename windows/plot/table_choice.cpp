/*
 * Maps the entries of the table boxes to table windows, tabs and columns. FillKinds lists the
 * existing windows and records their kinds, Kind and Window turn the chosen entry back into a
 * window, and FillTabs lists that window's tabs, so it has to follow FillKinds. Columns are
 * identified by variable number in Parametric and Integral tables and by column number in the
 * others.
 */
#include "windows/plot/table_choice.h"

#include "core/model.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

int FillTableKinds(SetupList& box, std::vector<int>& kinds, int kind) {
  box.Clear();
  kinds.clear();
  for (int k = ParametricKind; k <= IntegralKind; ++k) {
    // Kinds without a window are skipped, so a box position is not a kind. If only the Integral
    // window exists, entry 0 stands for IntegralKind through kinds[0].
    if (!TableWindows[k]) continue;
    const std::string& caption = TableWindows[k]->Caption;
    box.Add(caption.empty() ? TableKindName(k) : caption);
    kinds.push_back(k);
    if (k == kind) box.ItemIndex = box.Count() - 1;
  }
  if (box.ItemIndex < 0 && !kinds.empty()) box.ItemIndex = 0;
  return box.ItemIndex < 0 ? 0 : kinds[static_cast<std::size_t>(box.ItemIndex)];
}

int TableChoice::FillKinds(int kind) { return FillTableKinds(WhichTableBox, Kinds, kind); }

int TableChoice::Kind() const {
  const int i = WhichTableBox.ItemIndex;
  return i >= 0 && i < static_cast<int>(Kinds.size()) ? Kinds[static_cast<std::size_t>(i)] : 0;
}

TableForm* TableChoice::Window() const {
  const int kind = Kind();
  return kind >= ParametricKind && kind <= IntegralKind ? TableWindows[kind] : nullptr;
}

void TableChoice::FillTabs(int tab) {
  TableIDBox.Clear();
  TableIDBox.Visible = true;
  if (const TableForm* window = Window())
    for (const std::string& caption : window->Tabs) TableIDBox.Add(caption);
  // tab counts from 1 and ItemIndex from 0: with three tabs, tab 3 chooses entry 2, tab 4 falls
  // back to entry 0, and a window without tabs gives -1.
  TableIDBox.ItemIndex = tab >= 1 && tab <= TableIDBox.Count() ? tab - 1
                         : TableIDBox.Count() > 0              ? 0
                                                               : -1;
}

void TableChoice::ShowChosenTab() const {
  TableForm* window = Window();
  // A tab that is already shown is left alone, so TabControl1Change runs only for a real switch.
  if (!window || TableIDBox.ItemIndex < 0 || TableIDBox.ItemIndex == window->TabIndex) return;
  window->TabIndex = TableIDBox.ItemIndex;
  window->TabControl1Change();
}

int TableChoice::TableID() const {
  // Without a chosen entry ItemIndex is -1, which makes the result 0.
  if (TableIDBox.Visible) return TableIDBox.ItemIndex + 1;
  const TableForm* window = Window();
  return window && window->TabIndex >= 0 ? window->TabIndex + 1 : 0;
}

namespace {

const VariableRec* TableColumnVariable(int kind, const TDataLink* link) {
  // The variable behind a column, or nullptr for kinds whose columns are not variables, without a
  // main block, or when VarNo lies outside 1 to NVars.
  if (kind != ParametricKind && kind != IntegralKind) return nullptr;
  return MainBlock && link->VarNo >= 1 && link->VarNo <= MainBlock->NVars
             ? MainBlock->Variable[link->VarNo]
             : nullptr;
}

}  // namespace

std::string ColumnName(int kind, const TDataLink* link) {
  if (!link) return {};
  if (kind != ParametricKind && kind != IntegralKind) return DataLinkColumnName(link);
  const VariableRec* v = TableColumnVariable(kind, link);
  return v ? v->Name : "";
}

void FillColumnNames(int kind, SetupList& list) {
  // Read before the list is cleared, so that the position can be restored once the new names are
  // in.
  const int kept = list.ItemIndex;
  list.Clear();
  const TableForm* window =
      kind >= ParametricKind && kind <= IntegralKind ? TableWindows[kind] : nullptr;
  for (const TDataLink* l = window ? window->FirstDataLink : nullptr; l; l = l->Next) {
    const VariableRec* v = TableColumnVariable(kind, l);
    list.Add(ColumnName(kind, l),
             kind == ParametricKind ? v && v->isStringVar : kind != IntegralKind && l->isStrVar);
  }
  if (kept >= 0 && kept < list.Count())
    list.Choose(kept);
  else if (list.Count() > 0)
    list.Choose(0);
}

TDataLink* CurveColumn(const TableForm& window, int kind, int axisVar) {
  // The two numberings differ: a variable keeps its number wherever its column stands, while
  // Lookup and Arrays columns are known by their column number.
  const bool byVariable = kind == ParametricKind || kind == IntegralKind;
  for (TDataLink* l = window.FirstDataLink; l; l = l->Next)
    if ((byVariable ? l->VarNo : l->Column) == axisVar) return l;
  return nullptr;
}

}  // namespace zol
