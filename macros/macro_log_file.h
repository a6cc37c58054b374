// The macro log "ZOLMacro.log": rewritten at the start of every run in the
// folder of the macro, one line per command, flushed line by line; a loop's
// repeated lines are counted rather than written.  While it
// is open it is also the sink of the alerts written during the run; an error
// reported and then named by the run's stop line is written once.
#pragma once

#include <string>

namespace zol {

inline constexpr const char* MacroLogName = "ZOLMacro.log";
// The line of the error that stops a run begins with this.
inline constexpr const char* MacroStopErrorPrefix = "*** Error *** ";

// Creates (rewrites) the log in the folder and installs it as the macro log
// sink.  On failure nothing is open and reason says why.
bool OpenMacroLog(const std::string& folder, std::string& reason);

// Writes one line and flushes it (a repetition is held back and counted);
// nothing happens while no log is open.
void WriteMacroLog(const std::string& line);

// Removes the sink and closes the log.
void CloseMacroLog();

// The date and time the log's start and stop lines show: the locale's short
// date and time.
std::string MacroLogTimeText();

}  // namespace zol
