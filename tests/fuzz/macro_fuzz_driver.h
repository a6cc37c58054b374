// One fuzz input run as the lines of a macro file: the label pass, argument
// substitution with two fixed arguments, line splitting, dispatch, and the
// real IF, GOTO, REPEAT and assignments.  No file is read or written (the
// log has no file, and the rows that would touch files, processes or the
// open model end the run in this version).  A line budget stops endless
// GOTO and REPEAT loops.  Shared by the libFuzzer target and the plain test
// that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/model_reset.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "macros/macro_run_state.h"
#include "macros/macro_runner.h"

namespace zol::fuzz {

inline void RunMacroInput(const std::uint8_t* data, std::size_t size) {
  ResetModel();
  MacroLines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  MacroArguments = std::vector<std::string>{"X", "2"};
  MacroStopRequested = false;
  MacroLinesLeft = 2000;
  MacroRunning = true;
  ErrorState = 0;
  RunLoadedMacro();
  MacroRunning = false;
  MacroArguments.reset();
  MacroLines.clear();
  PendingMacroLines.clear();
  UntilCondition.reset();
  MacroLinesLeft = -1;
  ErrorState = 0;
}

}  // namespace zol::fuzz
