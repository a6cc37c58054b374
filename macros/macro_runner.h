// Running a macro: the lines of a macro file (or of the Macro window) are
// read one by one, their labels collected first, each line executed, REPEAT
// loops run pass after pass, and the run written to the macro log.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// Runs a macro file, or the Macro window's lines for "MACROWINDOW".  Leaves
// ErrorState as the run left it; the first error is reported by the run
// itself (in the log for a file, as an alert for the Macro window).
void RunMacro(const std::string& source);

// Runs MacroLines as they stand (a blank line is appended): labels, lines,
// REPEAT loops and the error report; RunMacro calls it once the log is open
// and the file read.
void RunLoadedMacro();

// The next line to run: the queued branch of an IF, else line index (which
// then moves on) with its "//" comment cut and its "%%n" arguments filled in.
void ReadMacroLine(std::int32_t& index, std::string& line);

// The label pre-pass over MacroLines: "10: SOLVE" and "LABEL 10" lines.
void CollectMacroLabels();
void RegisterMacroLabel(const std::string& line, std::int32_t index);

// Whether index is past the last line of the macro being run.
bool MacroAtEnd(std::int32_t index);

// A pass over the REPEAT body is running.
extern bool RepeatPassRunning;

}  // namespace zol
