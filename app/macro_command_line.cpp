#include "app/macro_command_line.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>

#include "app/interrupt_signal.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "files/document_reader.h"
#include "core/user_interface.h"
#include "macros/macro_run_state.h"
#include "macros/macro_runner.h"
#include "macros/macro_table_helpers.h"
#include "platform/codepage.h"

namespace zol {

std::string MacroFileArgument(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    const std::string name = TrimBlanks(arg);
    if (UpperCase(name).ends_with(".EMF")) return name;
  }
  return {};
}

namespace {

// Whether a command of the macro file (upper-cased, comments left out)
// starts with one of the keywords.
bool MacroFileUses(const std::string& macroFile, std::initializer_list<const char*> keywords) {
  std::ifstream file(macroFile, std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    std::string rest = UpperCase(TrimBlanks(line));
    if (rest.starts_with(";")) continue;  // a comment
    const std::string command = NextMacroItem(rest);
    for (const char* keyword : keywords)
      if (command == keyword) return true;
  }
  return false;
}

}  // namespace

bool MacroFilePrints(const std::string& macroFile) {
  return MacroFileUses(macroFile, {"PRINT", "PRINTSETUP"});
}

bool MacroFileSavesPlots(const std::string& macroFile) {
  return MacroFileUses(macroFile, {"SAVEPLOT"});
}

int RunMacroCommandLine(const std::string& macroFile) {
  const std::string name = Utf8ToCp1252(macroFile);
  InterruptSignalCatcher catcher;
  InterruptibleUserInterface ui;
  SetUserInterface(&ui);
  MacroRunning = true;
  HiddenRun = true;
  MacroFileName = name;
  // The model named beside a macro is not opened; the greeting model is
  // (a distributable program has opened its own model instead).
  const std::string hello = DataFolder + "/HELLO.TXT";
  if (!DistributableMode && FileExistsOnSearchPath(hello)) {
    const std::string folder = CurrentFolder;
    OpenModelFile(false, hello);
    // The greeting is no document of the user's: SAVE alone names none.
    CurrentFolder = folder;
    DocumentFileName.clear();
    ErrorState = 0;
  }
  RunMacro(name);
  MacroRunning = false;
  SetUserInterface(nullptr);
  if (ErrorState <= 0) return 0;
  std::string report = ErrorMessageText;
  if (FailedMacroLine > 0)
    report = name + " line " + std::to_string(FailedMacroLine) + ": " + report;
  std::fprintf(stderr, "%s\n", Cp1252ToUtf8(report).c_str());
  return InterruptSignalled() ? InterruptedExitCode : 1;
}

}  // namespace zol
