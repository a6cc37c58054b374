/*
 * Handles the macro commands that update or reset guess values and that release variables a macro
 * has set. The functions test only how the command begins, so the order in which they are tried
 * matters.
 */
#include "macros/guess_commands.h"

#include <algorithm>

#include "compiler/solve_command.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/variable_services.h"
#include "macros/macro_helpers.h"

namespace zol {

namespace {
constexpr const char* ResetLogLine = "Reseting guess values";
}

void UpdateGuessCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("UPDATEGUESS")) return;
  handled = true;
  LogMacroLine("Updating guess values");
  constexpr int AllBlocks = -1;
  UpdateGuesses(AllBlocks);
}

void ResetGuessCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("RESETGUESS")) return;
  handled = true;
  LogMacroLine(ResetLogLine);
  ResetGuessesCommand();
}

void ResetCommand(const std::string& command, bool& handled) {
  // RESETGUESS begins with RESET too, so ResetGuessCommand must get the command first.
  if (!UpperCase(command).starts_with("RESET")) return;
  handled = true;
  LogMacroLine(ResetLogLine);
  std::string rest = UpperCase(command);
  std::string item;
  // The first token is the command word itself and is dropped.
  NextToken(rest, item);
  while (true) {
    NextToken(rest, item);
    if (item.empty()) return;
    const std::int32_t n = FindMainVariable(item.substr(0, MaxNameLength));
    // An unknown name is skipped and the names after it are still reset.
    if (n == 0) continue;
    MainBlock->Variable[n]->InUse = 0;
    // Once off the list, the variable is no longer carried along by SaveMacroVariables.
    std::erase_if(AssignedMacroVariables,
                  [n](const AssignedMacroVariable& assigned) { return assigned.VarNo == n; });
  }
}

}  // namespace zol
