// Where the core writes lines for the macro log while a macro runs.  The
// macro runner registers the log file; without it the lines are dropped.
#pragma once

#include <string>

namespace zol {

class MacroLogSink {
 public:
  virtual ~MacroLogSink() = default;
  virtual void WriteLine(const std::string& /*line*/) {}
};

// Registers sink (not owned; nullptr removes it).
void SetMacroLogSink(MacroLogSink* sink);

void WriteMacroLogLine(const std::string& line);

}  // namespace zol
