// Small services every macro command handler uses: the log line, a ready
// error text, string-variable and numeric arguments and plot references.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// The answer of MacroNumericArgument when the text is no number.
inline constexpr Extended NoMacroNumber = -9.99999E-997L;

// Writes the line to the macro log, only while the dispatcher logs lines.
void LogMacroLine(const std::string& text);

// ErrorState 100 with the text, which is also logged whatever LogLines says.
void SetMacroErrorText(const std::string& text);

// A string variable's text (a name ending in "$" or holding "$[" that the
// main program knows), then every single quote removed (343 when they are
// unbalanced).
std::string ResolveMacroString(const std::string& text);

// A name whose first "$" is its last character names a string variable of
// the main program: its text.  Any other text, or an unknown name, as it is.
std::string StringVariableText(const std::string& name);

// A number ("2.5", ".5", "-5"), or the value of the main-program variable of
// that name rounded to an integer; NoMacroNumber otherwise.
Extended MacroNumericArgument(const std::string& text);

// The 1-based tab of a plot named in quotes, by number, or "0" for the
// current plot; 0 when no tab has the name, -1 for any other text.  A text
// holding "$" names a string variable whose text is the tab's caption.
std::int32_t MacroPlotNumber(const std::string& text);

// ErrorState 359 with the command (cut to 120 characters).
void MacroValueSyntaxError(const std::string& command);

// Whether c begins a number: a digit or the decimal character.
bool IsNumberStart(char c);

// The main-program variable of that name (0 when there is none).
std::int32_t FindMainVariable(const std::string& name);

// Commits a pending input of the Diagram window before a command acts on
// the model; a refused input ends the command with its message (437 or
// 438) as the error.
bool DiagramInputCommitted();

}  // namespace zol
