// Running small macros in-process from files of a temporary folder and
// reading back their log.
#pragma once

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "core/text_helpers.h"
#include "macros/macro_runner.h"
#include "tests/support/temp_folder.h"

namespace zol::test {

struct MacroRun {
  std::vector<std::string> log;  // every line of the log
  // The lines between the start line and the stop line.
  std::vector<std::string> Body() const {
    if (log.size() < 2) return {};
    return {log.begin() + 1, log.end() - 1};
  }
};

// The main program's variable of that name; null when there is none.
inline VariableRec* MainVariable(const std::string& name) {
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  return n > 0 ? MainBlock->Variable[n] : nullptr;
}

// The text of the error the last command left (a prepared text or a
// numbered message).
inline std::string PendingErrorText() {
  return ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState);
}

// Writes the text as NAME in the folder and runs it.
inline MacroRun RunMacroText(const TempFolder& folder, const std::string& text,
                             const std::string& name = "m.emf") {
  const std::string path = folder.Write(name, text);
  ErrorState = 0;
  RunMacro(path);
  MacroRun run;
  run.log = SplitLines(ReadFileBytes(folder.Path() / "ZOLMacro.log"));
  return run;
}

}  // namespace zol::test
