// "ZOL.ini": where the main window stood when the program last ended.  Line 1
// holds "1"; line 2 the window state (0 normal, 1 minimized, 2 maximized),
// left, top, width and height in screen pixels, separated by single blanks.
#pragma once

#include <optional>
#include <string>

namespace zol {

inline constexpr const char* WindowGeometryFileName = "ZOL.ini";

struct WindowGeometry {
  int state = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowGeometry&) const = default;
};

// A monitor's available area.
struct MonitorArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The placement a file's text holds; none when its second line is not five
// integers or the width or height is not above 0.
std::optional<WindowGeometry> ParseWindowGeometry(const std::string& text);

// The stored placement, from the configuration folder's file, else the
// program folder's.  None when there is no file, its second line is not five
// integers, or the stored width or height is not above 0: the main window
// then keeps its maximized default.
std::optional<WindowGeometry> ReadWindowGeometry();

// Moves a stored window back onto its monitor: an edge beyond the monitor's
// goes to the monitor's left or top edge.
WindowGeometry ClampToMonitor(WindowGeometry window, const MonitorArea& monitor);

// At the end of the program, while DefaultsWritable and no macro runs: the
// configuration folder's file is deleted and, unless the window is maximized
// or the run is hidden, written anew.  Nothing is reported.
void SaveWindowGeometry(const WindowGeometry& window, bool maximized);

}  // namespace zol
