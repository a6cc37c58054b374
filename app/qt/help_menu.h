// The Help menu of the main window: its items as it opens and their
// commands.
#pragma once

#include "app/qt/main_menu.h"

namespace zol {

class TZOL_D;

void ConnectHelpMenu(TZOL_D& main, const MainMenu& menu);

}  // namespace zol
