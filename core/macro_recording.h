// Where recorded macro lines go while the Macro window records: the Macro
// window installs the sink; without one the lines are dropped.
#pragma once

#include <functional>
#include <string>

namespace zol {

// Installs the receiver of recorded lines (an empty function removes it).
void SetMacroRecordingSink(std::function<void(const std::string&)> sink);

// Adds one line to the recorded macro when MacroRecording is set.
void MacroMemoAdd(const std::string& line);

}  // namespace zol
