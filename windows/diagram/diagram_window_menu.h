// The Diagram Window item of the Windows menu: with hot areas a sub-menu of
// the main Diagram window and every child window, children right below
// their parent and indented by four blanks a level; the commands of the
// item and of its sub-items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

struct DiagramMenuEntry {
  std::string Caption;
  // 0 the main Diagram window, k hot area k.
  std::int32_t Tag = 0;
  bool operator==(const DiagramMenuEntry&) const = default;
};

// Empty without hot areas.  Hot areas that share a child window give it one
// entry.
std::vector<DiagramMenuEntry> DiagramWindowSubItems();

// A sub-item: the window comes to the front, or, already in front, switches
// between design and use mode.  A child window brought up records its line.
void ShowDiagramWindow(std::int32_t tag);

// The item itself, without hot areas: in front it switches the mode, else
// it records "ShowWindow Diagram", commits a pending input (a refused one
// ends the command), compiles when no solution is available and shows the
// window in front.
void DiagramWindowItem();

// The Options menu's "Show Diagram Tool Bar": the diagram window in front,
// the main one or a child window, switches between design and use mode;
// with none in front the main window is shown first.
void ShowDiagramToolBar();

// The tool bar's Diagram Window button: the diagram window in front switches
// its mode (not in a distributable program); with none in front the model
// is compiled and the main window shown in front.  Records nothing.
void DiagramWindowButton();

}  // namespace zol
