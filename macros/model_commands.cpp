/*
 * Carries out the macro commands that open, solve, check, clear, quit, create and save the model.
 * Each handler tests the keyword first and leaves handled untouched when the line is not its own,
 * so a line can be offered to one after another. Matching differs: OPEN, SOLVE and QUIT go by how
 * the line begins, CHECK and SAVE by its first token, CLEAR and NEW by the whole trimmed line.
 * Failures are passed on through ErrorState, which several handlers test between steps.
 */
#include "macros/model_commands.h"

#include "compiler/compile_driver.h"
#include "compiler/setup_pass.h"
#include "compiler/solve_command.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/macro_log.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interrupt.h"
#include "files/model_document.h"
#include "files/text_file_losses.h"
#include "macros/macro_assignments.h"
#include "macros/macro_helpers.h"
#include "macros/macro_shell.h"
#include "tables/trace_table.h"

namespace zol {

bool MacroQuitRequested = false;

namespace {

void ResetModelCommandState() { MacroQuitRequested = false; }
ZOL_RESET_HOOK(ResetModelCommandState)

std::string FirstItemUpper(const std::string& command, std::string* rest = nullptr) {
  std::string text = command;
  std::string item;
  NextToken(text, item);
  if (rest) *rest = text;
  return UpperCase(item);
}

}  // namespace

// The macro's variables are put aside before the file is opened and brought back once the open has
// succeeded. A name that cannot be resolved, located or opened returns before the restoring step.
void OpenCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("OPEN ")) return;
  SaveMacroVariables();
  handled = true;
  std::string name = command.substr(4);
  TrimLeft(name);
  name = ResolveMacroString(name);
  if (ErrorState > 0) return;
  if (!LocateFile(name)) {
    SetError(ErrFileNotFound, name);
    return;
  }
  LogMacroLine("Opening " + name);
  OpenModelDocument(LocatedFileName(name));
  if (ErrorState > 0) return;
  RestoreMacroVariables();
}

void SolveMacroCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("SOLVE")) return;
  handled = true;
  LogMacroLine("Solving " + DocumentFileName);
  if (!DiagramInputCommitted()) return;
  SolveCommand();
  // The iterations that "$TRACE" recorded become the TRACE table, as after
  // the windowed Solve.
  BuildTraceTableFromSolve();
}

void CheckCommand(const std::string& command, bool& handled) {
  if (FirstItemUpper(command) != "CHECK") return;
  handled = true;
  LogMacroLine("CHECK");
  ErrorState = 0;
  if (!DiagramInputCommitted()) return;
  CompileIfChanged(true);
}

void ClearCommand(const std::string& command, bool& handled) {
  if (UpperCase(TrimBlanks(command)) != "CLEAR") return;
  handled = true;
  SetUpPass(false, true);
}

void QuitCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("QUIT")) return;
  handled = true;
  LogMacroLine("Quitting");
  if (MacroWindowRun) return;
  MacroShellHandler().ExitProgram();
  // The run ends in the same state as a user's cancel, so this flag is what tells the two apart. A
  // run from the Macro window has returned above, and the program stays open.
  MacroQuitRequested = true;
  InterruptRequested = true;
  ErrorState = ErrUserCancelled;
}

void NewCommand(const std::string& command, bool& handled) {
  if (UpperCase(TrimBlanks(command)) != "NEW") return;
  handled = true;
  LogMacroLine(command);
  NewModelDocument();
}

void SaveCommand(const std::string& command, bool& handled) {
  std::string rest;
  if (FirstItemUpper(command, &rest) != "SAVE") return;
  handled = true;
  // The name keeps the case typed: on this file system case names files.
  std::string name;
  NextToken(rest, name);
  name = StringVariableText(name);
  LogMacroLine("Saving " + name);
  // A missing name falls back to the document's own file. With none there either, a Macro window
  // run turns to SaveAs, and a true result from it ends the command here; otherwise the empty name
  // becomes an error below.
  if (name.empty()) name = DocumentFileName;
  if (name.empty() && MacroWindowRun && MacroShellHandler().SaveAs()) return;
  StripQuoteMarks(name);
  if (ErrorState > 0) return;
  if (name.empty()) {
    SetPreparedError(GetMessageText(ErrSaveNeedsFileName));
    return;
  }
  const std::string lost = IsTextFileName(name) ? PartsATextFileCannotHold() : std::string();
  // The warning is logged after a successful save that left something out. It goes to the log and
  // not into ErrorState, so the loss does not count as a failure.
  if (!SaveModelDocument(name) || lost.empty()) return;
  SetErrorArg(1, name);
  SetErrorArg(2, lost);
  WriteMacroLogLine(GetMessageText(WarnTextSaveLeftOut));
}

}  // namespace zol
