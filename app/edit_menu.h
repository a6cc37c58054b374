// The captions and enabled states of the Edit and Search menus, set each
// time a menu opens from the window in front and the program's state, and
// the dispatch of the Edit commands to the Calculator or the window in
// front.  Each window answers for itself through its WindowModel
// (core/windows/window_edit.h); the rules of which item reads what live
// here, so the Qt main window only copies a state onto its actions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/window_edit.h"

namespace zol {

class WindowModel;

// The window in front as the menus see it: its number (the Macro window is
// 99) and its model; none: tag 0.
struct FrontWindowRef {
  int tag = 0;
  WindowModel* window = nullptr;
};

struct MenuItemState {
  std::string caption;
  bool enabled = false;
};

// The Edit menu as the form design has it; each opening changes it.
struct EditMenuState {
  MenuItemState undo{"&Undo"}, redo{"Redo"}, cut{"Cu&t"}, copy{"&Copy"},
      copyWithHeaders{"Copy Table with Headers"}, paste{"&Paste"}, clear{"&Delete"},
      selectAll{"Select &All"}, arrayEditor{"Array Editor"};
};

// Opening the Edit menu: the items follow the Calculator when it is active,
// else the window in front.  Items a window leaves alone keep their state
// from the last opening.
void OpenEditMenu(EditMenuState& menu, FrontWindowRef front);

// A bookmark item of the Search menu: its caption and the line it goes to.
struct BookmarkItem {
  std::string caption;
  std::int32_t line = 0;
};

struct SearchMenuState {
  bool find = false, replace = false, next = false;
  // Listed after a separator when there are any, by caption.
  std::vector<BookmarkItem> bookmarks;
};

SearchMenuState OpenSearchMenu(FrontWindowRef front);

// Passes an Edit command to the Calculator's editor or the window in front
//; nothing without a target.
// During a calculation the commands that change a window's content only ask
// it to stop; Copy and Select All still run.
void RunEditCommand(EditCommand command, FrontWindowRef front);

}  // namespace zol
