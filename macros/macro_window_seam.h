// What the macro runner needs of the Macro window: its lines, their count and
// the selection of a failed line.  Without the window (headless runs, tests)
// the stand-in has no lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/window_edit.h"

namespace zol {

class MacroWindowSeam {
 public:
  virtual ~MacroWindowSeam() = default;
  virtual std::vector<std::string> Lines() { return {}; }
  virtual std::int32_t LineCount() { return 0; }
  // Selects the line of the error (0-based).
  virtual void SelectLine(std::int32_t /*index*/) {}
  // The window made for recording into the macro file, the file loaded
  // into it, and its lines written back before it is freed.
  virtual void Create() {}
  virtual void LoadMacroFile(const std::string& /*fileName*/) {}
  virtual void SaveMacroFile() {}
  virtual void Free() {}
  // Search of the Find dialog and of Next: the caret one character on, and
  // the next match from it.
  virtual void CaretOneOn() {}
  virtual bool Find(const std::string& /*text*/, SearchOptions /*options*/) { return false; }
};

// The open Macro window, or the stand-in.
MacroWindowSeam& MacroWindow();
// The Macro window installs itself (nullptr when it closes).
void SetMacroWindow(MacroWindowSeam* window);

}  // namespace zol
