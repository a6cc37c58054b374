// Macro commands that manage plots without showing a window: rename,
// duplicate and delete a plot, place a text on it and change its size and
// grid colour, and change one of its axes.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// RENAMEPLOT plot, new name: the tab's new caption (an empty name changes
// nothing).
void RenamePlotCommand(const std::string& command, bool& handled);
// DUPLICATEPLOT [NAME] plot name, new tab name: a copy of the plot, shown.
void DuplicatePlotCommand(const std::string& command, bool& handled);
// DELETEPLOT [NAME] plot: removes the plot; a plot that does not exist is
// only logged.
void DeletePlotCommand(const std::string& command, bool& handled);
// ADDPLOTTEXT plot, x, y, text, [size], [style], [colour]: a text item at
// the fractions x and y of the plot rectangle (0 left and bottom).
void AddPlotTextCommand(const std::string& command, bool& handled);
// MODIFYAXIS X, Y or Y2 [NAME plot] [PLOT n] [AUTOSCALE] [MIN v] [MAX v]
// [INT v] [GRIDS ON|OFF] [SHOWSCALE ON|OFF] [LINEAR] [LOG] [TICKS239]
// [SIZE n] [COLOR c] [FORMAT f] [STYLE s]: fills the Modify Axis dialog
// without showing it and applies it to the plot.
void ModifyAxisCommand(const std::string& command, bool& handled);
// MODIFYPLOT NAME plot [WIDTH v unit] [HEIGHT v unit] [GRIDCOLOR c].
void ModifyPlotCommand(const std::string& command, bool& handled);

// The shown plot's rectangle gets the width and height (inches, or
// centimetres when the flag says so) at the screen's dots per inch; a size
// of 0 keeps that dimension.  Its texts and objects move with it.
void SetPlotSize(Extended height, Extended width, bool heightInCm, bool widthInCm);

}  // namespace zol
