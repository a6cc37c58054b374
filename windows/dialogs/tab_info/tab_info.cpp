/*
 * Translates between a table window and the TabInfo that the dialog edits. TableTabInfo fills the
 * record from the table lists, and ApplyTableTabInfo later carries out the result code on the same
 * tab. Saving is separate: SaveTableFromTabInfo asks for a file name and writes the table. Tab
 * indexes count from 0 here, while the positions shown and the number given to DeleteSingleTable
 * count from 1. Changes to a table also mark the document unsaved or drop the compiled model, both
 * global state.
 */
#include "windows/dialogs/tab_info/tab_info.h"

#include <algorithm>

#include "core/equation_fonts.h"
#include "core/folders.h"
#include "core/macro_recording.h"
#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "tables/lookup_file_io.h"
#include "tables/table_store.h"
#include "windows/dialogs/tab_info/tab_info_paths.h"

namespace zol {

std::string LastTabHint;
std::int32_t TableSaveFilterIndex = 0;
// The order matters: SaveTableFromTabInfo tests the chosen entry by its number, counted from 1, so
// a new type in the middle would shift the meaning of 2 and 3.
const char* const TableSaveFilter =
    "Data only (*.txt)|*.txt|Column names and data (*.txt)|*.txt|ZOL Lookup File Format "
    "(*.txt)|*.txt|ZOL Lookup Table Format (*.lkt)|*.lkt|Data only (*.csv)|*.csv|";

namespace {

const char* KindWord(int kind) {
  switch (kind) {
    case ParametricKind: return "Parametric ";
    case LookupKind: return "Lookup ";
    case ArraysKind: return "Arrays ";
    default: return "Integral ";
  }
}

}  // namespace

TabInfo TableTabInfo(const TableForm& table, std::int32_t tabIndex) {
  TabInfo info;
  info.Caption = std::string("Information for ") + KindWord(table.TN) + "Table " +
                 std::to_string(tabIndex + 1);
  info.TN = table.TN;
  info.TitleEnabled = table.TN != ArraysKind;
  const auto& list = TableLists[table.TN];
  // An index outside the list still gives a usable record, with the caption set and the position
  // fixed at 1 of 1.
  if (tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= list.size()) return info;
  const MultipleTableRec& record = *list[tabIndex];
  info.Description = record.Description;
  info.Title = table.TableName;
  info.Position = tabIndex + 1;
  info.PositionMax = static_cast<std::int32_t>(list.size());
  // With a single table there is nowhere to move it, so the position is locked.
  info.PositionEnabled = list.size() > 1;
  info.PrintDescription = record.PrintDescription;
  info.Color = record.TabColor;
  return info;
}

void TabInfoDeleteClick() {
  ClearCompiledModel(0);
  DocumentSaved = false;
}

bool SaveTableFromTabInfo(TableForm& table, const std::string& title) {
  FileDialogRequest request;
  request.title = "Save Table as";
  request.filter = TableSaveFilter;
  // Filter numbers start at 1, so the initial 0 selects the first type.
  request.filterIndex = std::max(TableSaveFilterIndex, 1);
  request.initialName = title;
  request.defaultExtension = "txt";
  const auto answer = UI().SaveFileDialog(request);
  if (!answer || answer->files.empty()) return false;
  const std::string& name = answer->files.front();
  RememberFolder(FolderOfPath(name));
  const int type = answer->filterIndex;
  // Types 2 and 3 set the fifth argument and type 3 also the fourth; types 1, 4 and 5 leave both
  // false.
  SaveLookupFile(name, table.TN, false, type == 3, type == 2 || type == 3, false, false, false);
  TableSaveFilterIndex = type;
  return true;
}

bool ApplyTableTabInfo(TableForm& table, std::int32_t tabIndex, const TabInfo& info, int result) {
  auto& list = TableLists[table.TN];
  bool removed = false;
  // Checked once for OK and Delete, which index the list; Duplicate works on the shown table and
  // does not need it.
  const bool known = tabIndex >= 0 && static_cast<std::size_t>(tabIndex) < list.size();
  switch (result) {
    case TabInfoOK:
      if (!known) break;
      DocumentSaved = false;
      table.TableName = info.Title;
      list[tabIndex]->Description = info.Description.substr(0, 255);
      if (static_cast<std::size_t>(tabIndex) < table.Tabs.size()) table.Tabs[tabIndex] = info.Title;
      list[tabIndex]->Name = info.Title;
      list[tabIndex]->PrintDescription = info.PrintDescription;
      list[tabIndex]->TabColor = info.Color;
      // Comes last because a move may change which record stands at tabIndex. The dialog's
      // position 3 is index 2.
      table.MoveTable(tabIndex, info.Position - 1);
      break;
    case TabInfoDuplicate: table.DuplicateTable(); break;
    case TabInfoDelete: {
      if (!known) break;
      // Copied before the deletion, since the macro line needs the tab's name; the table's name
      // stands in when there is no such tab.
      const std::string caption = table.Tabs.size() > static_cast<std::size_t>(tabIndex)
                                      ? table.Tabs[tabIndex]
                                      : table.TableName;
      if (MacroRecording && table.TN == LookupKind) MacroMemoAdd("DELETELOOKUP '" + caption + "'");
      table.DeleteSingleTable(tabIndex + 1);
      DocumentSaved = false;
      if (!TableLists[table.TN].empty()) {
        // Tables remain, so the window shows its first tab, and the change handler is called
        // directly to load it.
        table.TabIndex = 0;
        table.TabControl1Change();
      } else {
        table.FirstDataLink = nullptr;
        table.RowInfo.clear();
        DestroyTableWindow(table.TN);  // frees the window: nothing may follow
        removed = true;
      }
      break;
    }
    default: break;
  }
  // Reached by every result, including Cancel. The table window may be gone by now, so nothing
  // from here on may use table; the returned true warns the caller of the same.
  ClearCompiledModel(0);
  return removed;
}

}  // namespace zol
