// Where the core writes lines for the macro log while a macro runs.  The
// macro runner installs the sink; without one the lines are dropped.
#pragma once

#include <string>

namespace zol {

class MacroLogSink {
 public:
  virtual ~MacroLogSink() = default;
  virtual void WriteLine(const std::string& line) = 0;
};

// Installs sink (not owned; nullptr removes it).
void SetMacroLogSink(MacroLogSink* sink);

void WriteMacroLogLine(const std::string& line);

}  // namespace zol
