/*
 * Turns the macro commands IMPORT and EXPORT into calls of the compiler's directives. ArgumentsOf
 * recognizes the command word and cuts it off, and the directive gets the remaining text.
 */
#include "macros/import_export_commands.h"

#include "compiler/export_directive.h"
#include "compiler/import_directive.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "macros/macro_helpers.h"

namespace zol {

namespace {

// The command word, with or without "$", then the directive's arguments.
bool ArgumentsOf(const std::string& command, const char* keyword, std::string& arguments) {
  const std::string upper = UpperCase(command);
  if (!upper.starts_with(keyword) && !upper.starts_with(std::string("$") + keyword)) return false;
  // The arguments start after the first blank; a command without one passes an empty text on to
  // the directive.
  const std::size_t blank = command.find(' ');
  arguments = blank == std::string::npos ? std::string() : command.substr(blank + 1);
  TrimLeft(arguments);
  return true;
}

}  // namespace

void ImportCommand(const std::string& command, bool& handled) {
  std::string arguments;
  if (!ArgumentsOf(command, "IMPORT", arguments)) return;
  handled = true;
  LogMacroLine(command);
  ImportDirective(arguments, true);
}

void ExportCommand(const std::string& command, bool& handled) {
  std::string arguments;
  if (!ArgumentsOf(command, "EXPORT", arguments)) return;
  handled = true;
  LogMacroLine(command);
  // The export runs with the main program as CurrentBlock, and the block that was current before
  // returns afterwards.
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  constexpr std::int32_t MacroRun = -1;
  ExportDirective(MacroRun, {arguments});
}

}  // namespace zol
