// The Windows menu: its enabled states and the sub-menus of Solution tabs,
// Parametric and Lookup tables and plots, built each time the menu opens,
// and the commands that bring a window (or one of its tabs) forward,
// recording the line that the macro command SHOWWINDOW plays back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// A sub-menu item: its caption, its 1-based tab number and its shortcut in
// portable key text ("Ctrl+1"; empty: none).
struct WindowSubItem {
  std::string caption;
  std::int32_t tag = 0;
  std::string shortcut;
  bool operator==(const WindowSubItem&) const = default;
};

// An item that may open a sub-menu: with sub-items it is a sub-menu whose
// own command does nothing.
struct WindowMenuItem {
  bool enabled = false;
  std::string shortcut;
  std::vector<WindowSubItem> subItems;
  bool operator==(const WindowMenuItem&) const = default;
};

struct WindowsMenuState {
  WindowMenuItem solution, parametric, lookup, plots;
  // Offered unless a distributable program's model switches them off.
  bool equations = true, formatted = true, report = true;
  bool residuals = false, arrays = false, integral = false, warnings = false, macroWindow = false,
       debug = false;
  std::string debugCaption = "Debug Window";
  bool operator==(const WindowsMenuState&) const = default;
};

// Opening the Windows menu.  macroWindowExists: the main window holds a
// Macro window.  In a distributable program the open model's switches
// decide the Equations, Formatted, Solution, Residuals, Arrays, Integral,
// Lookup and Report items.
WindowsMenuState OpenWindowsMenu(bool macroWindowExists);

// The windows the items show, by window number (core/windows/window_slots.h
// slot + 1), and what each records.
enum class WindowItem {
  Equations,
  Solution,
  Residuals,
  Arrays,
  Parametric,
  Integral,
  Lookup,
  Plots,
  Report,
  Debug,
};

// An item's own command: shows its window in front when the window exists
// and records its line.  The Parametric, Lookup and Plots items do nothing
// while they hold sub-items (they are sub-menus then).
void ShowWindowItem(WindowItem item);

// The sub-menu items' commands: tab `tag` (1-based) of the window is shown
// in front.  Solution tabs record nothing.
void ShowSolutionWindow(std::int32_t tag);
void ShowParametricTable(std::int32_t tag);
void ShowLookupTable(std::int32_t tag);
void ShowPlotWindow(std::int32_t tag);

// SelectPlot: 2 and current plot number 0 when the Plot window has no tab;
// otherwise the Plot window is shown (unless it is in front), the selected
// tab's plot becomes the current plot, is3DPoints tells whether it holds
// 3-D points, and 1 is returned.
int SelectPlot(bool& is3DPoints, bool plotInFront);

}  // namespace zol
