/*
 * Turns the choice of a table and a tab into a call of SaveLookupFile. Activate lists the open
 * windows and settles the kind in TN, TableIDFill loads that kind's tabs, and TableIDBoxChange
 * makes the table window show the chosen one. Save then builds a file request from this state and
 * settles the flags from the answer. SaveLookupFile is given the kind but no tab, so the window
 * has to be on the chosen tab before Save runs. TN is 0 while no table window is open, and the
 * methods test for that.
 */
#include "windows/tables/save_table_dialog.h"

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"

namespace zol {

namespace {

// Compared directly with the dialog's filterIndex, so the order must stay that of the entries in
// SaveTableFilter.
enum SaveTableType { DataTxt = 1, DataCsv = 2, LookupLkt = 3, NamesTxt = 4, LookupTxt = 5 };

// The Integral window shows one tab a run of the last table run.
bool IntegralRunTabs(const TableForm& integral) {
  // The link is tested first because an Integral window may have no data yet; without a run list
  // the dialog treats the window as one table without tabs.
  return integral.FirstDataLink != nullptr && !integral.FirstDataLink->IntegralDataList.empty();
}

// A state that carries fewer boxes than the enum is left as it is.
void SetBox(FileDialogState& state, SaveTableBox box, bool visible) {
  if (static_cast<std::size_t>(box) < state.checkBoxes.size())
    state.checkBoxes[static_cast<std::size_t>(box)].visible = visible;
}

}  // namespace

// The steps run from the ticked boxes to the overrules of the extension. With all three boxes
// ticked, a .CSV name leaves only Transpose and a .LKT name leaves nothing. For a .TXT name the
// file type matters as well: type 5 gives {true, true, false} whatever was ticked.
SaveTableFlags SettleSaveTableFlags(const std::string& fileName, int fileType,
                                    SaveTableFlags boxes) {
  const std::string extension = FileExtension4(fileName);
  SaveTableFlags flags = boxes;
  if (extension == ".CSV") flags.ColumnNames = flags.LookupFormat = false;
  if (extension == ".LKT") flags = {};
  // Stands after the .CSV rule on purpose: there LookupFormat is already off, so a ticked
  // Transpose survives. Before it, a hidden LookupFormat tick would take Transpose away.
  if (flags.LookupFormat) flags.Transpose = false;
  if (extension == ".TXT") {
    flags.ColumnNames = flags.LookupFormat = false;
    if (fileType == LookupTxt) flags = {true, true, false};
    if (fileType == NamesTxt) flags.ColumnNames = true;
  }
  return flags;
}

// The order must match SaveTableBox, whose values index both the boxes in SaveTableBoxRule and the
// ticks in Save.
std::vector<FileDialogCheckBox> SaveTableBoxes() {
  return {{"Include column header information", false, true},
          {"Use ZOL Lookup file text format", false, true},
          {"Transpose rows and columns", false, true}};
}

// A changedBox of -1 stands for a change of file type; a box number only reaches the rule for the
// transpose box.
void SaveTableBoxRule(FileDialogState& state, int changedBox) {
  if (changedBox == LookupFormatBox && state.checkBoxes.size() > TransposeBox)
    SetBox(state, TransposeBox, !state.checkBoxes[LookupFormatBox].checked);
  if (changedBox != -1) return;
  switch (state.filterIndex) {
    case DataTxt:
      for (const SaveTableBox box : {ColumnNamesBox, LookupFormatBox, TransposeBox})
        SetBox(state, box, true);
      state.defaultExtension = "txt";
      break;
    case DataCsv:
      SetBox(state, ColumnNamesBox, false);
      SetBox(state, LookupFormatBox, false);
      SetBox(state, TransposeBox, true);
      state.defaultExtension = "csv";
      break;
    case LookupLkt:
      for (const SaveTableBox box : {ColumnNamesBox, LookupFormatBox, TransposeBox})
        SetBox(state, box, false);
      state.defaultExtension = "lkt";
      break;
    default: break;
  }
}

// Starts afresh each time: the remembered tabs are dropped and the window list is rebuilt in order
// of kind. A front window that is no listed table makes the first listed one the choice.
void SaveTableDialog::Activate(int frontWindowNo) {
  TN = WindowNoToTableKind(frontWindowNo);
  TableIDBoxIndex = {};
  Windows.clear();
  WindowIndex = -1;
  for (int kind = ParametricKind; kind <= IntegralKind; ++kind) {
    const TableForm* table = TableWindows[static_cast<std::size_t>(kind)];
    if (!table) continue;
    if (kind == TN) WindowIndex = static_cast<int>(Windows.size());
    Windows.push_back({kind, table->Caption.empty() ? TableKindName(kind) : table->Caption});
  }
  // With TN at 0, Save returns at once and TableIDBoxChange ignores its index.
  if (Windows.empty()) {
    TN = 0;
    TabsVisible = SaveEnabled = false;
    return;
  }
  if (WindowIndex < 0) {
    WindowIndex = 0;
    TN = Windows.front().Kind;
  }
  TableIDFill(true);
}

// With remember set, the tab comes from the table window and is stored for the kind; otherwise the
// stored tab is used. An index outside the current tabs becomes 0, since the tabs may have changed
// since it was stored.
void SaveTableDialog::TableIDFill(bool remember) {
  const TableForm& table = *TableWindows[static_cast<std::size_t>(TN)];
  TabsVisible = TN != IntegralKind || IntegralRunTabs(table);
  Tabs.clear();
  if (!TabsVisible) {
    TabIndex = -1;
    SaveEnabled = true;
    return;
  }
  Tabs = table.Tabs;
  // Activation takes the window's own tab; a later choice the one chosen for
  // the kind before, the first one the first time.
  int index = remember ? table.TabIndex : TableIDBoxIndex[static_cast<std::size_t>(TN)];
  if (index < 0 || index >= static_cast<int>(Tabs.size())) index = 0;
  if (remember && TN != IntegralKind) TableIDBoxIndex[static_cast<std::size_t>(TN)] = index;
  // Goes through the same path as a user's choice, so the window shows the tab the list names.
  TableIDBoxChange(index);
}

void SaveTableDialog::WhichTableBoxChange(int index) {
  if (index < 0 || index >= static_cast<int>(Windows.size())) return;
  // Must come before TN changes: TabIndex still belongs to the old kind. Leaving a kind on tab 2
  // and coming back to it finds tab 2 again.
  if (TN > 0 && TabsVisible) TableIDBoxIndex[static_cast<std::size_t>(TN)] = TabIndex;
  WindowIndex = index;
  TN = Windows[static_cast<std::size_t>(index)].Kind;
  TableIDFill(false);
  SaveEnabled = true;
}

void SaveTableDialog::TableIDBoxChange(int index) {
  TableForm* table = TN > 0 ? TableWindows[static_cast<std::size_t>(TN)] : nullptr;
  if (!table || index < 0 || index >= static_cast<int>(Tabs.size())) return;
  TabIndex = index;
  // List indexes count from 0, ShowTable from 1.
  table->ShowTable(index + 1);
  SaveEnabled = true;
}

// For kind name K and tab T the title is "Save K:T" and the proposed file name T; without tabs the
// title is "Save K" and the name K.
FileDialogRequest SaveTableDialog::SaveRequest() const {
  FileDialogRequest request;
  const std::string kindName = TableKindName(TN);
  const std::string tab = TabsVisible && TabIndex >= 0 && TabIndex < static_cast<int>(Tabs.size())
                              ? Tabs[static_cast<std::size_t>(TabIndex)]
                              : std::string();
  request.title = "Save " + kindName + (TabsVisible ? ":" + tab : std::string());
  request.filter = SaveTableFilter;
  request.defaultExtension = "txt";
  request.filterIndex = TN == LookupKind ? LookupLkt : DataTxt;
  request.initialName = TabsVisible ? tab : kindName;
  request.confirmOverwrite = true;
  request.checkBoxes = SaveTableBoxes();
  request.onChange = SaveTableBoxRule;
  return request;
}

void SaveTableDialog::Save() {
  if (TN == 0) return;
  const std::optional<FileDialogAnswer> answer = UI().SaveFileDialog(SaveRequest());
  if (!answer || answer->files.empty()) return;
  const std::string& fileName = answer->files.front();
  SaveTableFlags boxes;
  // A box missing from the answer counts as unticked.
  const auto ticked = [&answer](SaveTableBox box) {
    return static_cast<std::size_t>(box) < answer->checked.size() && answer->checked[box];
  };
  boxes.ColumnNames = ticked(ColumnNamesBox);
  boxes.LookupFormat = ticked(LookupFormatBox);
  boxes.Transpose = ticked(TransposeBox);
  const SaveTableFlags flags = SettleSaveTableFlags(fileName, answer->filterIndex, boxes);
  // An error left by an earlier command (a save that failed, shown then)
  // would stop this write without a word.
  ErrorState = 0;
  SaveLookupFile(fileName, TN, false, flags.LookupFormat, flags.ColumnNames, flags.Transpose, false,
                 false);
  RememberFolder(FolderPart(fileName));
}

}  // namespace zol
