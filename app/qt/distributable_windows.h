// A distributable program with windows: its greeting, the menu of its
// models in the book menu's place, the menus and the Help menu's items
// that follow the open model, and its Help Index.
#pragma once

#include <string>
#include <vector>

namespace zol {

class TZOL_D;

// The start's distributable steps: the tool bar hidden, the greeting, the
// Options menu disabled, the models' menu, and the model "/n" of args
// opened and compiled.
void StartDistributableWindows(TZOL_D& main, const std::vector<std::string>& args);

// The Calculate, Tables and Plots menus and the Windows menu's items as the
// open model's switches say.
void FollowModelSwitches(TZOL_D& main);

// The Help menu's items for the open model.
void AddDistributableHelpMenu(TZOL_D& main);

// Help Index: the open model's help file, or THelpDistDlg without one.
void DistributableHelpIndex(TZOL_D& main);

}  // namespace zol
