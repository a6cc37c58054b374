// The tab information dialog as numbers and texts: what it shows for a
// table's tab, and what each of its results does to the table.  The Plot
// window opens the same dialog on its own tabs with its plot groups shown.
#pragma once

#include <cstdint>
#include <string>

#include "tables/table_form.h"

namespace zol {

enum TabInfoResult : int {
  TabInfoCancel = 0,
  TabInfoOK = 1,
  TabInfoSave = 3,
  TabInfoDuplicate = 4,
  TabInfoDelete = 6,
};

struct TabInfo {
  std::string Caption;
  int HelpTopic = 6;
  bool isPlotWindow = false;
  int TN = 0;  // the table kind; 0 for plots
  std::string Title;
  bool TitleEnabled = true;
  std::string Description;  // at most 255 characters
  bool PrintDescription = false;
  std::string PrintCaption = "Print Description when printing table";
  std::int32_t Position = 1;
  std::int32_t PositionMax = 1;
  bool PositionEnabled = false;
  std::uint32_t Color = ButtonFaceTColor;
  bool PlotGroupsVisible = false;
  // The plot side: the time sequence display (0 off, 1 on, 2 on and
  // looping), its speed 1 to 100, and the tab's caption, which names a
  // saved picture.
  std::uint8_t Animate = 0;
  std::int32_t AInterval = 0;
  std::string FileName;
};

// The description last shown as a tab hint.
extern std::string LastTabHint;
// The file type last chosen in "Save Table as" (0: none yet).
extern std::int32_t TableSaveFilterIndex;
// The file types of "Save Table as", in order.
extern const char* const TableSaveFilter;

// The dialog for tab tabIndex of the window (its table shown).
TabInfo TableTabInfo(const TableForm& table, std::int32_t tabIndex);
// The Delete button: the compiled model goes and the document changes.
void TabInfoDeleteClick();
// The Save button: "Save Table as" with the title proposed; writes the
// shown table and keeps the chosen type; false when cancelled.
bool SaveTableFromTabInfo(TableForm& table, const std::string& title);
// Acts on the dialog's result for tab tabIndex; true when the window lost
// its last table and is removed (after the caller's event handling).
bool ApplyTableTabInfo(TableForm& table, std::int32_t tabIndex, const TabInfo& info, int result);

}  // namespace zol
