// How the Macro window reaches the macro runner, which lives in macros/
// above the windows: through this one slot, which macros/ registers.
// Without a runner Play does nothing.
#pragma once

namespace zol {

class MacroRunLink {
 public:
  virtual ~MacroRunLink() = default;
  // Runs the window's lines ("MACROWINDOW").
  virtual void Play() {}
  // The Stop button's state: down asks the run to stop.
  virtual void SetStopRequested(bool /*down*/) {}
  virtual bool StopRequested() { return false; }
};

MacroRunLink& MacroRunner();
// Registers link (not owned; nullptr: the defaults again).
void SetMacroRunner(MacroRunLink* link);

}  // namespace zol
