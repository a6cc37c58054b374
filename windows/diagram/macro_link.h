// A link button that plays a macro file: "RUN.EMF X, 'abc' [1,2]" runs
// RUN.EMF with its arguments (a variable of the main block passes its
// value), which the macro reads as "%%1", "%%2" ...
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/handler_slot.h"

namespace zol {

using MacroArgumentList = std::optional<std::vector<std::string>>;

// How the Diagram window reaches the macro runner (macros/ lies above it):
// the file runs with MacroArguments holding arguments, which are gone
// afterwards.  The macros layer registers it; without it nothing runs.
class DiagramMacroRunner {
 public:
  virtual ~DiagramMacroRunner() = default;
  virtual void RunMacro(const std::string& /*file*/, const MacroArgumentList& /*arguments*/) {}
};

HandlerSlot<DiagramMacroRunner>& DiagramMacroRunners();

// Cuts the next argument off rest: blanks and the argument separator
// separate outside square brackets.  A parenthesis is message 16:
// the argument stays empty and rest is left as it is.
void NextMacroArgument(std::string& rest, std::size_t maxLength, std::string& argument);

// Runs the macro that text names with the arguments found, MacroRunning
// and DiagramMacroRunning set while it runs.
void RunMacroWithArguments(const std::string& text);

}  // namespace zol
