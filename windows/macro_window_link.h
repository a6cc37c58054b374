// How the windows reach the Macro window, which lives in macros/ above them:
// through this one slot, which macros/ registers.  Without a Macro window
// nothing is found.
#pragma once

#include <string>

#include "core/windows/window_edit.h"

namespace zol {

class MacroWindowLink {
 public:
  virtual ~MacroWindowLink() = default;
  // The editor's caret one character on, and the next match from it.
  virtual void CaretOneOn() {}
  virtual bool Find(const std::string& /*text*/, SearchOptions /*options*/) { return false; }
};

MacroWindowLink& MacroLink();
// Registers link (not owned; nullptr: the defaults again).
void SetMacroWindowLink(MacroWindowLink* link);

}  // namespace zol
