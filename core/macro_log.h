// Where the core writes lines for the macro log while a macro runs.  The
// macro runner registers the log file; without it the lines are dropped.
#pragma once

#include <string>

namespace zol {

class MacroLogSink {
 public:
  virtual ~MacroLogSink() = default;
  virtual void WriteLine(const std::string& /*line*/) {}
  // An error reported during the run.  When it stops the run the runner's
  // stop line names it again, so a sink may hold it back until it knows.
  virtual void WriteErrorLine(const std::string& line) { WriteLine(line); }
};

// Registers sink (not owned; nullptr removes it).
void SetMacroLogSink(MacroLogSink* sink);

void WriteMacroLogLine(const std::string& line);
void WriteMacroLogErrorLine(const std::string& line);

}  // namespace zol
