/*
 * Puts the changes a user's click or drag makes to a table window through RunWindowCommand, so a
 * refused command leaves the table alone. Results leave the lambdas through captured variables
 * that start at the refused answer, false or nullopt.
 */
#include "windows/tables/table_window_commands.h"

#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "core/window_commands.h"
#include "windows/tables/table_formats.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

bool CommitEdit(TableForm& table) {
  bool committed = false;
  RunWindowCommand(CommandEffect::ChangesModel, [&] { committed = table.RegisterEdit(); });
  return committed;
}

void SelectTab(TableForm& table, std::int32_t index) {
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    table.TabIndex = index;
    table.TabControl1Change();
  });
}

void DropTab(TableForm& table, std::int32_t to) {
  if (table.TN == IntegralKind) return;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    table.MoveTable(table.TabIndex, to);
    if (table.TN != ArraysKind) ClearCompiledModel(0);
  });
}

std::optional<TabInfo> OpenTabInfo(TableForm& table, std::int32_t index) {
  if (table.TN == IntegralKind || table.TabIndex != index) return std::nullopt;
  std::optional<TabInfo> info;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // The dialog shows and saves the table under its tab's caption.
    if (static_cast<std::size_t>(index) < table.Tabs.size()) table.TableName = table.Tabs[index];
    info = TableTabInfo(table, index);
  });
  return info;
}

bool CloseTabInfo(TableForm& table, std::int32_t index, const TabInfo& info, int result) {
  bool removed = false;
  RunWindowCommand(CommandEffect::ChangesModel,
                   [&] { removed = ApplyTableTabInfo(table, index, info, result); });
  return removed;
}

bool CommitColumnWidths(TableForm& table, const std::vector<std::int32_t>& widthsBefore) {
  bool changed = false;
  const bool ran = RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // Links before the first changed column store the width they had. With widths 64, 64, 64 from
    // column 1 and column 2 dragged to 90, link 1 stores 64, link 2 stores 90 and the loop ends. A
    // column beyond widthsBefore counts as changed.
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
      const std::int32_t width = table.Grid.ColWidth(link->Column);
      const bool differs = static_cast<std::size_t>(link->Column) >= widthsBefore.size() ||
                           widthsBefore[link->Column] != width;
      link->ColWidth = width;
      if (differs) {
        changed = true;
        break;
      }
    }
    DocumentSaved = false;
  });
  // The grid already has the dragged widths when the command is refused, so they are put back.
  if (!ran) table.Grid.ColWidths = widthsBefore;
  return changed;
}

void DropColumn(TableForm& table, std::int32_t dragCol, std::int32_t col) {
  if (dragCol == col || col < 1 || !table.theDataLink(dragCol)) return;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    Reorder(table, dragCol, col);
    // The whole moved column is selected from row 1 down; row 0 is the header.
    table.Grid.Selection = {col, 1, col, table.Grid.RowCount - 1};
    RepaintTable(table);
  });
}

void SortColumn(TableForm& table, SortForm& form) {
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // The sort comes first, so that the refresh and the repaint work on the sorted rows.
    form.OKClick();
    DocumentSaved = false;
    table.MultipleTableRefresh();
    RepaintTable(table);
  });
}

}  // namespace zol
