// The Search menu's commands: Find, Replace and Next on the window in
// front, and the bookmark items.  The dialogs themselves are shown by the
// main window through SearchDialogShell.
#pragma once

#include <cstdint>

#include "app/edit_menu.h"

namespace zol {

// Next repeats the last of Find (FindMode) and Replace (ReplaceMode).
extern bool FindMode;
extern bool ReplaceMode;

// Shows the Find or the Replace dialog modally; the defaults show nothing.
class SearchDialogShell {
 public:
  virtual ~SearchDialogShell() = default;
  virtual void ShowFindDialog() {}
  virtual void ShowReplaceDialog() {}
};
void SetSearchDialogShell(SearchDialogShell* shell);

// Next takes at most this much of the text searched for.
inline constexpr size_t MaxNextFindText = 255;

void Find1Click(FrontWindowRef front);
void Replace1Click(FrontWindowRef front);
void Next1Click(FrontWindowRef front);
// A bookmark item of the Search menu: its line at the top of the Equations
// or the Formatted Equations window.
void BookmarkItemClick(FrontWindowRef front, std::int32_t line);

}  // namespace zol
