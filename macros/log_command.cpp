/*
 * Writes what ResolveMacroString makes of the text after "LOG " to the macro log, or nothing if an
 * error is pending.
 */
#include "macros/log_command.h"

#include "core/error_state.h"
#include "core/types.h"
#include "macros/macro_helpers.h"

namespace zol {

void LogCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("LOG ")) return;
  handled = true;
  const std::string text = ResolveMacroString(command.substr(4));
  if (ErrorState > 0) return;
  LogMacroLine(text);
}

}  // namespace zol
