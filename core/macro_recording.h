// Where recorded macro lines go while the Macro window records: the Macro
// window registers a recorder; without one the lines are dropped.
#pragma once

#include <string>

namespace zol {

class MacroRecorder {
 public:
  virtual ~MacroRecorder() = default;
  virtual void Add(const std::string& /*line*/) {}
};
// Registers recorder (not owned; nullptr: the lines are dropped again).
void SetMacroRecorder(MacroRecorder* recorder);

// Adds one line to the recorded macro when MacroRecording is set.
void MacroMemoAdd(const std::string& line);

}  // namespace zol
