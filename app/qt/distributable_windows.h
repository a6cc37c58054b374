// A distributable program with windows: its greeting, the menu of its
// models in the book menu's place, and the Help menu's items for the open
// model.
#pragma once

#include <string>
#include <vector>

namespace zol {

class TZOL_D;

// The start's distributable steps: the tool bar hidden, the greeting, the
// Options menu disabled, the models' menu, and the model "/n" of args
// opened and compiled.
void StartDistributableWindows(TZOL_D& main, const std::vector<std::string>& args);

// Opens the model of the models' menu item tagged tag (its slot - 1).
void OpenDistributableMenuModel(TZOL_D& main, int tag);

// The Help menu's items for the open model.
void AddDistributableHelpMenu(TZOL_D& main);

}  // namespace zol
