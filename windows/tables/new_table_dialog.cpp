/*
 * Creates a parametric table from variables moved between two lists or, with InsertVars set,
 * changes the columns of existing tables. In that second mode FormActivate first copies the tables
 * into snapshots, because ApplyClick changes them at once and Cancel has to bring them back. A
 * successful OK runs CommonEnd in both modes, and FormDestroy then frees the snapshots. One table
 * of the window is shown at a time, and its columns are reached through FirstDataLink, so
 * ShowTable comes before work on another.
 */
#include "windows/tables/new_table_dialog.h"

#include <algorithm>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "tables/table_events.h"
#include "tables/table_form.h"
#include "tables/table_insert.h"
#include "tables/table_store.h"
#include "windows/tables/table_editing.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

namespace {

bool AnySelected(const std::vector<VariableItem>& list) {
  return std::any_of(list.begin(), list.end(), [](const VariableItem& i) { return i.Selected; });
}

// The columns shown in the grid take their own widths.
void GridTakesColumns(TableForm& table) {
  // One more than the data columns: grid column 0 has no data link, and the widths below start at
  // column 1.
  table.Grid.SetColCount(TableNC[table.TN] + 1);
  std::int32_t i = 0;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    table.Grid.SetColWidth(++i, link->ColWidth);
}

// Rebuilds the global list of variable numbers in the order of the column chain, so that the two
// agree after the chain has been replaced.
void ColumnVarsFromColumns(const TableForm& table) {
  ParametricColumnVars.clear();
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next)
    ParametricColumnVars.push_back(static_cast<SmallInt>(link->VarNo));
}

}  // namespace

bool CompileForNewTable() {
  if (!ModelCompiled) {
    // Cleared first, so that the test below sees only errors of this compilation. The three flags
    // are reset before that test and so don't stay set after a failure.
    ErrorState = 0;
    CompileOnlyMode = true;
    CompileIfChanged(false);
    CompileOnlyMode = false;
    CheckOnlyMode = false;
    CalcInProgress = false;
    if (ErrorState > 0) return false;
  }
  return MainBlock && MainBlock->NVars > 0;
}

// FormDestroy, not the destructor, clears this flag again.
NewTableForm::NewTableForm() { DialogActive = true; }

NewTableForm::~NewTableForm() = default;

void NewTableForm::FormActivate() {
  TableList.clear();
  FillVarList();
  TableForm* table = ParametricWindow();
  if (!InsertVars) {
    TableNameEdit = "Table " + std::to_string(table ? static_cast<int>(table->Tabs.size()) + 1 : 1);
    return;
  }
  // Copies the tables before an Apply can change them. VarList is already filled by now, as
  // ListShownColumns needs it to move items out of.
  TakeSnapshots();
  TableIDBox.Fill(ParametricKind);
  if (!TableNameBoxEnabled) TableIDBox.Enabled = false;
  ListShownColumns();
}

void NewTableForm::FillVarList() {
  VarList.clear();
  if (!MainBlock) return;
  const BlockRec& block = *MainBlock;
  // AlphaVar is read from index 1, and its order becomes the order of the list.
  for (std::int32_t i = 1; i <= block.NAlphaVar; ++i) {
    const std::int32_t varNo = block.AlphaVar[i];
    const VariableRec* var = ColumnMainVariable(varNo);
    if (!var) continue;
    std::string name = var->Name.substr(0, 30);
    // Variables without a name, with a name starting with @ or with InUse at -9 are not offered.
    if (name.empty() || name.front() == '@' || var->InUse == -9) continue;
    // A name ending in a bracket is an array element, offered only on request.
    if (!ShowArrayVars && name.back() == ']') continue;
    // A complex variable is offered once, by its stem standing for "_r".
    if (block.doComplex && name.size() > 2 && var->PVarNo != 0) {
      // X_r is offered as X and X_i is left out; upper-casing the tail makes the test ignore case.
      const std::string tail = UpperCase(name.substr(name.size() - 2));
      if (tail == "_I") continue;
      if (tail == "_R") name.resize(name.size() - 2);
    }
    // Names already in TableList are left out, so callers must bring that list up to date before
    // calling this method.
    const bool listed = std::any_of(TableList.begin(), TableList.end(),
                                    [&](const VariableItem& item) { return item.Text == name; });
    if (!listed) VarList.push_back({name, varNo, false});
  }
}

void NewTableForm::SetShowArrayVars(bool on) {
  ShowArrayVars = on;
  FillVarList();
}

// The shown table's columns in order go from the variable list to the
// table's list.
void NewTableForm::ListShownColumns() {
  const TableForm* table = ParametricWindow();
  if (!table) return;
  std::int32_t i = 0;
  // Ends at the end of the chain or after TableNC columns, whichever comes first.
  for (const TDataLink* link = table->FirstDataLink; link && i < TableNC[ParametricKind];
       link = link->Next, ++i) {
    const auto offered =
        std::find_if(VarList.begin(), VarList.end(),
                     [&](const VariableItem& item) { return item.VarNo == link->VarNo; });
    if (offered != VarList.end()) {
      TableList.push_back({offered->Text, offered->VarNo, false});
      VarList.erase(offered);
      continue;
    }
    // The column's variable is not on offer, for example an array element while those are hidden.
    // It is listed all the same, since ApplyToShownTable frees columns that are missing from
    // TableList.
    const VariableRec* var = ColumnMainVariable(link->VarNo);
    TableList.push_back({var ? var->Name : DataLinkColumnName(link), link->VarNo, false});
  }
}

bool NewTableForm::IncludeEnabled() const { return AnySelected(VarList); }

bool NewTableForm::ExcludeEnabled() const { return AnySelected(TableList); }

void NewTableForm::ClickItem(VariableListId list, std::int32_t index, bool shift) {
  std::vector<VariableItem>& items = list == VariableListId::Equations ? VarList : TableList;
  std::vector<VariableItem>& other = list == VariableListId::Equations ? TableList : VarList;
  // Only one list has a selection at a time; a click below the last item clears the other list
  // too.
  for (VariableItem& item : other) item.Selected = false;
  if (index < 0 || index >= static_cast<std::int32_t>(items.size())) return;
  if (!shift || list != VariableListId::Equations) {
    items[index].Selected = !items[index].Selected;
    return;
  }
  // Shift extends from the nearest selected item above, or else the nearest below. With items 2
  // and 6 selected, a shift-click on 4 selects 2 to 4 and leaves 6 selected. With nothing
  // selected, only the clicked item is taken.
  std::int32_t from = -1;
  for (std::int32_t i = index - 1; i >= 0 && from < 0; --i)
    if (items[i].Selected) from = i;
  for (std::int32_t i = index + 1; i < static_cast<std::int32_t>(items.size()) && from < 0; ++i)
    if (items[i].Selected) from = i;
  if (from < 0) from = index;
  for (std::int32_t i = std::min(from, index); i <= std::max(from, index); ++i)
    items[i].Selected = true;
}

void NewTableForm::MoveItems(std::vector<VariableItem>& from, std::vector<VariableItem>& to,
                             bool intoTable) {
  std::vector<VariableItem> moving;
  // The items are copied before they are erased, and they arrive unselected.
  for (const VariableItem& item : from)
    if (item.Selected) moving.push_back({item.Text, item.VarNo, false});
  std::erase_if(from, [](const VariableItem& item) { return item.Selected; });
  // With AddAfterColumn at 2, moving X and Y into A B C gives A B X Y C. A negative value appends,
  // as does every move back to the variable list.
  std::size_t at =
      intoTable && AddAfterColumn >= 0 ? static_cast<std::size_t>(AddAfterColumn) : to.size();
  for (const VariableItem& item : moving) {
    // Keeps the insertion point inside the list when AddAfterColumn is larger than its size.
    at = std::min(at, to.size());
    to.insert(to.begin() + static_cast<std::ptrdiff_t>(at++), item);
  }
}

void NewTableForm::IncludeBtnClick() { MoveItems(VarList, TableList, true); }

void NewTableForm::ExcludeBtnClick() { MoveItems(TableList, VarList, false); }

void NewTableForm::DropOn(VariableListId target, VariableListId source, std::int32_t row) {
  if (target == VariableListId::Equations) {
    if (source == VariableListId::Table) ExcludeBtnClick();
    return;
  }
  if (source == VariableListId::Equations) return IncludeBtnClick();
  // "Variables in table" on itself: the selected item moves to the row.
  std::vector<std::int32_t> selected;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(TableList.size()); ++i)
    if (TableList[i].Selected) selected.push_back(i);
  if (selected.empty()) return;
  // Only the first selected item moves.
  const std::int32_t moved = selected.front();
  const std::int32_t to = std::clamp(row, 0, static_cast<std::int32_t>(TableList.size()) - 1);
  if (to == moved) return;
  const VariableItem item = TableList[moved];
  // Erasing first makes the item end up exactly at index to: moving A from 0 to 2 in A B C D gives
  // B C A D.
  TableList.erase(TableList.begin() + moved);
  TableList.insert(TableList.begin() + to, item);
}

void NewTableForm::ShowChosenTable(std::int32_t n) {
  TableForm* table = ParametricWindow();
  if (!table || n < 1) return;
  table->ShowTable(n);
  // Emptied before FillVarList, which would otherwise hold back the names of the table shown
  // before.
  TableList.clear();
  FillVarList();
  ListShownColumns();
}

// Rebuilds the shown table's column chain to match TableList. Existing columns are matched by
// variable number and reused, missing ones are created, and those left over are freed.
bool NewTableForm::ApplyToShownTable() {
  TableForm& table = *ParametricWindow();
  const auto n = static_cast<std::int32_t>(TableList.size());
  std::vector<TDataLink*> old;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    link->Mark = 0;
    old.push_back(link);
  }
  // Mark holds the column's new position from 1, and 0 means not yet used. For a list 5, 7, 5 and
  // old columns 7, 5, the old 5 gets mark 1 and the 7 gets mark 2. The second 5 finds no free
  // column and is created.
  for (std::int32_t b = 0; b < n; ++b)
    for (TDataLink* link : old)
      if (link->VarNo == TableList[b].VarNo && link->Mark == 0) {
        link->Mark = b + 1;
        break;
      }
  // Kept columns move over whole (values, flags, format, widths); the others
  // are new and empty.
  TDataLink* first = nullptr;
  TDataLink* last = nullptr;
  ParametricColumnVars.assign(static_cast<std::size_t>(n), 0);
  bool complete = true;
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto kept = std::find_if(old.begin(), old.end(),
                                   [i](const TDataLink* link) { return link->Mark == i; });
    TDataLink* link = nullptr;
    if (kept != old.end()) {
      link = *kept;
      // Taken out of old because the new chain owns it now; whatever remains in old is freed
      // below.
      old.erase(kept);
    } else {
      link = NewDataLink(TableNR[ParametricKind] + 1, TableKindToWindowNo(ParametricKind));
      if (!link) {
        complete = false;
        break;
      }
      const VariableItem& item = TableList[i - 1];
      link->VarNo = item.VarNo;
      if (const VariableRec* var = ColumnMainVariable(item.VarNo)) {
        link->Title = var->Name;
        link->LForm = var->DisplayF;
        link->isStrVar = var->isStringVar;
      } else {
        link->Title = item.Text;
      }
      link->Mark = 0;
    }
    link->Column = i;
    link->Next = nullptr;
    ParametricColumnVars[i - 1] = static_cast<SmallInt>(link->VarNo);
    (last ? last->Next : first) = link;
    last = link;
  }
  for (TDataLink* link : old) {
    // Cut off first, because its old neighbour may now be part of the new chain.
    link->Next = nullptr;
    FreeDataLinks(link);
  }
  table.FirstDataLink = first;
  // Counted from the chain rather than taken from n, because a failed NewDataLink ends the loop
  // early. The list of variable numbers is cut to the same length.
  std::int32_t count = 0;
  for (const TDataLink* link = first; link; link = link->Next) ++count;
  TableNC[ParametricKind] = count;
  ParametricColumnVars.resize(static_cast<std::size_t>(count));
  GridTakesColumns(table);
  table.MultipleTableRefresh();
  return complete;
}

bool NewTableForm::ApplyClick() {
  TableForm* table = ParametricWindow();
  if (!table) return false;
  // An item with a negative variable number refuses the whole Apply before any table has been
  // changed.
  if (std::any_of(TableList.begin(), TableList.end(),
                  [](const VariableItem& item) { return item.VarNo < 0; }))
    return false;
  const std::vector<bool> chosen = TableIDBox.ChosenTables();
  for (std::size_t t = 0; t < chosen.size(); ++t) {
    if (!chosen[t]) continue;
    // Position t in the choice is table t + 1. It must be shown first, as the two calls below work
    // on the shown table.
    table->ShowTable(static_cast<std::int32_t>(t) + 1);
    DisposeUncertainty(*table);
    if (!ApplyToShownTable()) break;
  }
  DocumentSaved = false;
  return true;
}

NewTableForm::OKOutcome NewTableForm::OKBtnClick() {
  TableForm* table = ParametricWindow();
  if (InsertVars) {
    // In this mode OK applies the lists itself, so a separate Apply beforehand is not needed.
    if (!table || !ApplyClick()) return OKOutcome::StayOpen;
    if (table->Screen) {
      table->Screen->BringToFront();
      table->Screen->ShowFocus();
    }
    CommonEnd();
    return OKOutcome::Close;
  }
  if (table) DisposeUncertainty(*table);
  std::string name = TrimBlanks(TableNameEdit);
  if (name.empty()) {
    PlaySoundNumber(FormatInfo.Sounds[1]);
    return OKOutcome::NameMissing;
  }
  std::int32_t existing = 0;
  if (table) {
    table->MultipleTableRefresh();
    // A taken name is changed rather than refused: Table 1 becomes Table 1(copy).
    if (table->ExistingName(name, existing)) name += "(copy)";
  }
  ParametricColumnVars.clear();
  for (const VariableItem& item : TableList)
    ParametricColumnVars.push_back(static_cast<SmallInt>(item.VarNo));
  // CreateParametricTable is passed only the runs and the name, so the columns go into these
  // globals before the call.
  ParametricColumnCount = static_cast<std::int32_t>(TableList.size());
  CreateParametricTable(SpinRuns, name);
  // Fetched again, since there may have been no window before the call.
  table = ParametricWindow();
  if (!table) return OKOutcome::Close;
  if (table->Screen) {
    table->Screen->ShowFocus();
    table->Screen->BringToFront();
  }
  // The number of tabs is the last table's number from 1; FormDestroy shows that table when the
  // dialog goes.
  HoldTableID = static_cast<std::int32_t>(table->Tabs.size());
  // Gives a macro line such as NewTable 'Table 2'  Runs=10 x y, with the run count read back from
  // the created table.
  std::string line =
      "NewTable '" + name + "'  Runs=" + std::to_string(TableNR[ParametricKind]) + " ";
  for (const VariableItem& item : TableList) line += item.Text + " ";
  MacroMemoAdd(line);
  CommonEnd();
  return OKOutcome::Close;
}

// Both modes: the compiled model no longer matches the columns, the run
// numbers get their width, the table is stored.
void NewTableForm::CommonEnd() {
  ModelCompiled = false;
  TableForm* table = ParametricWindow();
  if (!table) return;
  FitRunNumberColumn(*table);
  table->MultipleTableRefresh();
  DocumentSaved = false;
  if (table->Screen) table->Screen->Repaint();
  TableEventHandlers().Get().CheckHotWire();
}

void NewTableForm::CancelBtnClick() {
  // Without InsertVars there is nothing to put back, because the table is created only by OK.
  if (InsertVars) RestoreSnapshots();
}

void NewTableForm::FormDestroy() {
  FreeSnapshots();
  DialogActive = false;
  TableForm* table = ParametricWindow();
  if (table && HoldTableID >= 0) table->ShowTable(HoldTableID);
}

void NewTableForm::TakeSnapshots() {
  TableForm* table = ParametricWindow();
  if (!table) return;
  // Copying shows each table in turn, so the tab is noted here and shown again at the end, plus
  // one because ShowTable counts from 1.
  const std::int32_t shown = table->TabIndex;
  const auto count =
      std::min<std::int32_t>(static_cast<std::int32_t>(table->Tabs.size()), MaxSnapshots);
  for (std::int32_t i = 0; i < count; ++i) {
    table->ShowTable(i + 1);
    auto snapshot = std::make_unique<UndoInfoRec>();
    snapshot->NR = TableNR[ParametricKind];
    snapshot->NC = TableNC[ParametricKind];
    snapshot->TN = ParametricKind;
    snapshot->RowCount = table->Grid.RowCount;
    snapshot->ColCount = table->Grid.ColCount;
    TDataLink* last = nullptr;
    for (const TDataLink* link = table->FirstDataLink; link; link = link->Next) {
      auto* copy = new TDataLink(*link);
      // The copied Next still points into the live table's chain, so it is cleared before the copy
      // joins the snapshot's own chain.
      copy->Next = nullptr;
      (last ? last->Next : snapshot->FirstDataLink) = copy;
      last = copy;
    }
    snapshots_.push_back(std::move(snapshot));
  }
  table->ShowTable(shown + 1);
}

void NewTableForm::RestoreSnapshots() {
  TableForm* table = ParametricWindow();
  if (!table) return;
  const std::int32_t shown = table->TabIndex;
  for (std::size_t i = 0; i < snapshots_.size() && i < table->Tabs.size(); ++i) {
    UndoInfoRec& s = *snapshots_[i];
    table->ShowTable(static_cast<std::int32_t>(i) + 1);
    table->Grid.RowCount = s.RowCount;
    TableNR[ParametricKind] = s.NR;
    // Set before GridTakesColumns, which takes the grid's column count from it.
    TableNC[ParametricKind] = s.NC;
    // The table gets its old columns back and the snapshot takes the edited ones, so each chain
    // keeps a single owner.
    std::swap(table->FirstDataLink, s.FirstDataLink);
    GridTakesColumns(*table);
    // The display format is stored in the variable as well as in the column, so it is put back
    // there too.
    for (const TDataLink* link = table->FirstDataLink; link; link = link->Next)
      if (VariableRec* var = ColumnMainVariable(link->VarNo)) var->DisplayF = link->LForm;
    ColumnVarsFromColumns(*table);
    table->ManageRowInfo();
    table->MultipleTableRefresh();
  }
  table->ShowTable(shown + 1);
  if (table->Screen) table->Screen->Repaint();
}

void NewTableForm::FreeSnapshots() { snapshots_.clear(); }

}  // namespace zol
